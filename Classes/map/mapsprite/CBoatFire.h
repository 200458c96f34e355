#pragma once

// A fire ship: a burning hulk of army type 36 on the neutral side. It drifts with the water like a boat, sets
// the boats beside it alight every round and rams what its drift runs into. It owns the member behind it, a
// piece of 1,000 soldiers the battle makes for it.

#include "map/mapsprite/CBattleUnit.h"

#include <memory>

class CWeaponMember;

class CBoatFire : public CBattleUnit {
public:
    static constexpr int kSoldiers = 1000;

    explicit CBoatFire(CTileManager* tiles);
    ~CBoatFire() override;

    void InitFromMember(CCorpsMember* member, int direction, int column, int row) override;
    // A new fire ship with its own member, put on the tile and into the layer's units; null without a layer
    // or a free tile.
    static CBoatFire* Launch(CMapTile* tile);
    // Once a round: each tile beside it (row -1, column +1, row +1, column -1) draws, and with a draw of at
    // most 0.8 a boat there that does not burn yet catches fire.
    void SpreadFire();

private:
    std::unique_ptr<CWeaponMember> m_ownMember;
};
