#pragma once

// The computer side's turn: every unit of side 1 that has not acted, in the layer's order. A unit with an
// extra action left (special skills 39, 53 or 108 of its own, 141 or 142 of its side) spends it and may act
// again instead of being marked.

#include "ai/battle/AiUnitWalk.h"

class CBlueSpriteAIAction : public CAiUnitWalk {
public:
    explicit CBlueSpriteAIAction(CBattleAIManager& manager) : CAiUnitWalk(manager, false) {}

protected:
    bool Takes(const CMapSprite& unit) const override { return unit.m_side == kSideSecond; }
    void Finish(CMapSprite& unit) override;
};
