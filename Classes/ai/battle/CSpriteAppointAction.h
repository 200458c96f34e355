#pragma once

// A side's units that act by themselves: those under a status that takes them out of the player's hands
// (escape, deception, chaos, provocation, infighting, frenzy) or appointed to the AI; in the building mode,
// those under the building status.

#include "ai/battle/AiUnitWalk.h"

class CSpriteAppointAction : public CAiUnitWalk {
public:
    CSpriteAppointAction(CBattleAIManager& manager, int side, bool building)
        : CAiUnitWalk(manager, true), m_side(side), m_building(building)
    {
    }

protected:
    bool Takes(const CMapSprite& unit) const override;

private:
    int m_side;
    bool m_building;
};
