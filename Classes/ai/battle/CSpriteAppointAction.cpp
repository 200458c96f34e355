/*
 * Checks the side first, then applies one mode's test only, so the building mode ignores the seven
 * statuses listed below.
 */
#include "ai/battle/CSpriteAppointAction.h"

bool CSpriteAppointAction::Takes(const CMapSprite& unit) const
{
    if (unit.m_side != m_side)
        return false;
    if (m_building)
        return unit.HasBuff(kBuffBuilding);
    for (int buff : {kBuffInfighting, kBuffEscape, kBuffDupe, kBuffChaos, kBuffProvocation, kBuffAppoint, kBuffFrantic})
        if (unit.HasBuff(buff))
            return true;
    return false;
}
