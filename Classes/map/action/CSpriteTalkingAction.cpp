/*
 * Sets a deadline on the first step, answers 0 until it passes, waits again for as long as a
 * nonzero extra delay is given, then answers kDone.
 */
#include "map/action/CSpriteTalkingAction.h"
#include "map/BattlePacing.h"

#include "common/GlobalNode.h"

int CSpriteTalkingAction::Step(CMapLayer*, float)
{
    if (m_step == 0) {
        m_wakeTime = BattlePauseEnd(m_delay);
        m_step = 1;
        return 0;
    }
    if (elapsedMilliseconds() < m_wakeTime)
        return 0;
    if (const int extra = ProgramExtraDelay(); extra != 0) {
        m_delay = extra;
        m_wakeTime = BattlePauseEnd(m_delay);
        return 0;
    }
    m_step = 0;
    return kDone;
}
