#include "horserace/CHRSkillTieBi.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillTieBi::Apply()
{
    addOwnBuff(m_caster, "defence", kBuffState, kRiderDefended, skillPowerOf(m_caster) / 200000.0f);
    m_alive = 0;
}
