#include "horserace/CHRSkillTuXi.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillTuXi::Apply()
{
    m_targets = rivalsByLane(m_caster);
    shuffleRiders(m_targets);
    if (m_targets.size() > static_cast<std::size_t>(m_maxTargets))
        m_targets.resize(static_cast<std::size_t>(m_maxTargets));
    const float seconds = skillPowerOf(m_caster) / 200000.0f;
    for (CHorseRacePlayer* target : m_targets) {
        if (target->HasState(kRiderDefended))
            continue;
        addHostileBuff(target, "fog", kBuffSpeedDown, 0, seconds);
        addHostileBuff(target, "subspeed", kBuffSpeedDown, 50000, seconds);
    }
    logCast(m_kind, m_caster, m_targets);
    m_alive = 0;
}
