#pragma once

// The vice general joins his main general's blow: he calls out, the main general answers, the log names both.
// The attack action raises the blow's damage; this action only shows the joining.

#include "map/CFollowUpAction.h"
#include "map/WeakLink.h"

class CMapSprite;

class CInlineaAction : public CFollowUpAction {
public:
    void SetUnit(CMapSprite* unit);
    int Step(CMapLayer* layer, float dt) override;

    // The chance that the vice general joins: nothing without him or without a relation above 0 toward the
    // main general; else the better of the relation's and the compatibility's parts, 0.1 more, at most 0.3.
    static double ViceGeneralJoinChance(const CMapSprite& unit);
    // The roll on that chance, half as likely again for a main general outside the player's camp.
    static int ViceGeneralJoinRoll(const CMapSprite& unit);

private:
    TWeakLink<CMapSprite> m_unit;
};
