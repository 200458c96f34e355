/*
 * Drops stones on the riders who are behind when the cast action ends, then applies the mana loss
 * and the slow together once the volley has landed.
 */
#include "horserace/CHRSkillHunLuan.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillHunLuan::OnActionDone(std::string)
{
    m_volley.targets = ridersBehind(m_caster);
    logCast(m_kind, m_caster, m_volley.targets);
    // With no effect to wait for, Apply runs at once; over an empty target list it only ends the
    // skill.
    if (!m_volley.fire("fallstone", effectDone()))
        Apply();
}

void CHRSkillHunLuan::OnEffectDone(unsigned)
{
    if (m_volley.land())
        Apply();
}

void CHRSkillHunLuan::Apply()
{
    const float power = skillPowerOf(m_caster);
    for (CHorseRacePlayer* target : m_volley.targets) {
        // Tested at the landing, so a rider who became defended during the fall loses nothing.
        if (target->HasState(kRiderDefended))
            continue;
        // A power of 1,000,000 gives a share of 0.2 here and a slow of about 3.3 s below.
        target->SubMana(manaShare(target->getMaxMana(), power / 5000000.0f));
        playOneShot("submp", target);
        addHostileBuff(target, "subspeed", kBuffSpeedDown, 50000, power / 300000.0f);
    }
    m_alive = 0;
}
