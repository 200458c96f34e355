/*
 * Gives the caster a lasting stamina buff that is stronger when he is last in the ranking.
 */
#include "horserace/CHRSkillFenQi.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillFenQi::Apply()
{
    const HRRiders ranking = raceRanking();
    const bool last = !ranking.empty() && ranking.back() == m_caster;
    const float power = skillPowerOf(m_caster);
    // With power 100,000 each tick adds 5,000 from last place and 2,000 from any other.
    addOwnBuff(m_caster, "addsp_persist", kBuffStamina, wholeAmount(last ? power / 20.0f : power / 50.0f), 10.0f);
    m_alive = 0;
}
