/*
 * Adds stamina at once and a timed charge bonus; only the stamina grows with the caster's skill
 * power.
 */
#include "horserace/CHRSkillGuWu.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillGuWu::Apply()
{
    m_caster->AddStamina(wholeAmount(skillPowerOf(m_caster) / 10.0f));
    playOneShot("addsp", m_caster);
    addOwnBuff(m_caster, "addspeed", kBuffChargeBonus, 50000, 4.0f);
    m_alive = 0;
}
