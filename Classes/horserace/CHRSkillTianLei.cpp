#include "horserace/CHRSkillTianLei.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillTianLei::OnActionDone(std::string)
{
    m_volley.targets = rivalsByLane(m_caster);
    logCast(m_kind, m_caster, m_volley.targets);
    if (!m_volley.fire("thunder", effectDone()))
        Apply();
}

void CHRSkillTianLei::OnEffectDone(unsigned)
{
    if (m_volley.land())
        Apply();
}

void CHRSkillTianLei::Apply()
{
    const float power = skillPowerOf(m_caster);
    for (CHorseRacePlayer* target : m_volley.targets) {
        if (target->HasState(kRiderDefended))
            continue;
        playOneShot("subsp", target);
        playOneShot("submp", target);
        target->SubMana(manaShare(target->getMaxMana(), power / 2000000.0f));
        target->SubStamina(wholeAmount(power / 10.0f));
    }
    m_alive = 0;
}
