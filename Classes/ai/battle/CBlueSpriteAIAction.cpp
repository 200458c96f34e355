/*
 * Lets a scripted unit's turn be announced only when its own condition holds, and gives an
 * extra-action unit another turn while it has points left.
 */
#include "ai/battle/CBlueSpriteAIAction.h"

#include "map/CBattleFieldMessageManager.h"
#include "map/CMapLayer.h"

bool CBlueSpriteAIAction::LogsTurn(const CMapLayer& layer, const CMapSprite& unit)
{
    const int general = unit.MainGeneralId();
    // For army type 51 the general picks the condition: 9598 is logged at a tracked force of
    // 350000 and not at 350001.
    if (unit.m_armyType == 51) {
        if (general == 9598 || general == 9599)
            return unit.m_trackedMainForce <= 350000;
        if (general == 9600 || general == 9601)
            return unit.m_trackedMainForce <= 250000;
        if (general == 9602 || general == 9603)
            return layer.m_secondPhase == 1;
        return false;
    }
    if (unit.m_armyType == 50)
        return general == 9597 && layer.m_round >= 6;
    return true;
}

void CBlueSpriteAIAction::Announce(const CMapLayer& layer, const CMapSprite& unit) const
{
    if (LogsTurn(layer, unit))
        CAiUnitWalk::Announce(layer, unit);
}

void CBlueSpriteAIAction::Finish(CMapSprite& unit)
{
    const bool extra = unit.HasSpecialSkill(39) || unit.HasSpecialSkill(53) || unit.HasSpecialSkill(108) ||
                       unit.SideHasSpecialSkill(141) || unit.SideHasSpecialSkill(142);
    if (!(extra && unit.m_skillCounter > 0)) {
        CAiUnitWalk::Finish(unit);
        return;
    }
    // The base Finish is skipped here; with a counter of 2 the unit can pass this branch twice
    // before the base call ends its turn.
    --unit.m_skillCounter;
    battleRoundParts()->ResetTint(unit);
    ForgetDone(unit);
}
