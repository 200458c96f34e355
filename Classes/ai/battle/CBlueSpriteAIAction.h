#pragma once

// The computer side's turn: every unit of side 1 that has not acted, in the layer's order. A unit with skill
// points left and an extra-action skill (special skills 39, 53 or 108 of its own, 141 or 142 of its side)
// spends a point and acts again later in the phase instead of being marked.

#include "ai/battle/AiUnitWalk.h"

class CBlueSpriteAIAction : public CAiUnitWalk {
public:
    explicit CBlueSpriteAIAction(CBattleAIManager& manager) : CAiUnitWalk(manager, false) {}
    // Whether the unit's turn is logged: the scripted battles' own units only at their moments.
    static bool LogsTurn(const CMapLayer& layer, const CMapSprite& unit);

protected:
    bool Takes(const CMapSprite& unit) const override { return unit.m_side == kSideSecond; }
    void Announce(const CMapLayer& layer, const CMapSprite& unit) const override;
    void Finish(CMapSprite& unit) override;
    bool IllustratesBlow() const override { return true; }
};
