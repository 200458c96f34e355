#pragma once

// The fire drawn on a burning boat: the burning picture of the boat's type on the tile it stands on, kept
// with the unit that burns. The boat-fire buff shows it and holds it while the boat burns.

#include "map/CMapEffectSprite.h"

class CBoatFireEffect : public CMapEffectSprite {
public:
    CBoatFireEffect() : CMapEffectSprite(kEffectBoatFire) {}

    void Reset() override;
    // Plays the fire of the boat type on the tile's screen position; a type without a fire shows nothing.
    void ShowForBoat(const CMapTile* tile, CMapSprite* unit, int boatType);
    // The fire file of a boat type (the fire ship burns like the smallest boat); null for any other type.
    static const char* FireFile(int boatType);

    int m_boatType = 0;
    CMapSprite* m_unit = nullptr;
};
