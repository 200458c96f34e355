/*
 * Picks the nearest rider ahead once the cast action has played, then changes both riders' speed
 * when the projectile effect ends.
 */
#include "horserace/CHRSkillGanRao.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillGanRao::OnActionDone(std::string)
{
    const HRRiders ahead = ridersAhead(m_caster);
    m_target = ahead.empty() ? nullptr : ahead.back();
    if (!m_target) {
        // With nobody ahead no effect will report back, so the result comes at once and only the
        // caster gets a buff.
        Apply();
        logCast(m_kind, m_caster, {});
        return;
    }
    logCast(m_kind, m_caster, {m_target});
    // The volley can be a temporary: with a single target there are no landings to count, and
    // OnEffectDone applies directly.
    HRVolley{{m_target}}.fire("arrow_to_front", effectDone());
}

void CHRSkillGanRao::Apply()
{
    const float seconds = skillPowerOf(m_caster) / 200000.0f;
    addOwnBuff(m_caster, "addspeed", kBuffSpeedUp, 100000, seconds);
    if (m_target)
        addHostileBuff(m_target, "subspeed", kBuffSpeedDown, 50000, seconds);
    m_alive = 0;
}
