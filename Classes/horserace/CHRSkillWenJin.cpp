#include "horserace/CHRSkillWenJin.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillWenJin::Apply()
{
    addOwnBuff(m_caster, "addspeed", kBuffSpeedUp, 50000, skillPowerOf(m_caster) / 100000.0f);
    m_alive = 0;
}
