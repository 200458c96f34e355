#include "ai/battle/CBlueSpriteAIAction.h"

#include <algorithm>

void CBlueSpriteAIAction::Finish(CMapSprite& unit)
{
    const bool extra = unit.HasSpecialSkill(39) || unit.HasSpecialSkill(53) || unit.HasSpecialSkill(108) ||
                       unit.SideHasSpecialSkill(141) || unit.SideHasSpecialSkill(142);
    if (!(extra && unit.m_extraActions > 0)) {
        CAiUnitWalk::Finish(unit);
        return;
    }
    --unit.m_extraActions;
    battleRoundParts()->ResetTint(unit);
    ForgetDone(unit);
}
