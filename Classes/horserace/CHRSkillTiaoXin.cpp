#include "horserace/CHRSkillTiaoXin.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillTiaoXin::OnActionDone(std::string)
{
    m_targets = rivalsByLane(m_caster);
    if (m_targets.size() > 2) {
        shuffleRiders(m_targets);
        m_targets.resize(2);
    }
    m_targetCount = static_cast<int>(m_targets.size());
    Apply();
}

void CHRSkillTiaoXin::Apply()
{
    const float power = skillPowerOf(m_caster);
    m_caster->AddMana(manaShare(m_caster->getMaxMana(), power / 2000000.0f));
    playOneShot("addmp", m_caster);
    for (CHorseRacePlayer* target : m_targets)
        addHostileBuff(target, "subspeed", kBuffSpeedDown, 50000, power / 200000.0f);
    logCast(m_kind, m_caster, m_targets);
    m_alive = 0;
}
