#include "horserace/CHRSkillXunJie.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillXunJie::Apply()
{
    addOwnBuff(m_caster, "charge", kBuffSpeedUp, m_caster->getChargeBonus(), skillPowerOf(m_caster) / 200000.0f);
    m_alive = 0;
}
