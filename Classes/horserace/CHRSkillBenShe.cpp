/*
 * Fires a volley of arrows and applies the result once the volley reports that it has landed.
 * Start fixes direction and targets by rank, so overtaking during the cast action changes neither.
 */
#include "horserace/CHRSkillBenShe.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"

int CHRSkillBenShe::Start(CHorseRacePlayer* caster)
{
    CHRSkillBase::Start(caster);
    m_backward = raceRankOf(caster) == 0 ? 1 : 0;
    m_volley.targets = m_backward ? rivalsByRank(caster) : ridersAhead(caster);
    playCastAction(m_backward ? "b_turnroundarrow" : "b_arrow");
    return 1;
}

void CHRSkillBenShe::OnActionDone(std::string)
{
    logCast(m_kind, m_caster, m_volley.targets);
    // When nothing is fired, no effect will report back; without this call the skill would stay
    // alive and its caster stuck in the casting state.
    if (!m_volley.fire(m_backward ? "arrow_to_back" : "arrow_to_front", effectDone()))
        Apply();
}

void CHRSkillBenShe::OnEffectDone(unsigned)
{
    if (m_volley.land())
        Apply();
}

void CHRSkillBenShe::Apply()
{
    const float power = skillPowerOf(m_caster);
    for (CHorseRacePlayer* target : m_volley.targets) {
        // A defended rider is spared, but the caster's own bonus below does not depend on any hit.
        if (target->HasState(kRiderDefended))
            continue;
        target->SubStamina(wholeAmount(power / 10.0f));
        playOneShot("subsp", target);
    }
    // A power of 1,000,000 makes the bonus last 5 s.
    addOwnBuff(m_caster, "addspeed", kBuffSpeedUp, 50000, power / 200000.0f);
    m_alive = 0;
}
