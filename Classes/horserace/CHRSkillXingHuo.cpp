#include "horserace/CHRSkillXingHuo.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillXingHuo::OnActionDone(std::string)
{
    m_volley.targets = rivalsByLane(m_caster);
    logCast(m_kind, m_caster, m_volley.targets);
    if (!m_volley.fire("sparkfire", effectDone()))
        Apply();
}

void CHRSkillXingHuo::OnEffectDone(unsigned)
{
    if (m_volley.land())
        Apply();
}

void CHRSkillXingHuo::Apply()
{
    const float power = skillPowerOf(m_caster);
    for (CHorseRacePlayer* target : m_volley.targets) {
        if (target->HasState(kRiderDefended))
            continue;
        target->SubMana(manaShare(target->getMaxMana(), power / 5000000.0f));
        playOneShot("submp", target);
        addHostileBuff(target, "subspeed", kBuffSpeedDown, 40000, power / 200000.0f);
    }
    m_alive = 0;
}
