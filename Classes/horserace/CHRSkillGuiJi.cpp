#include "horserace/CHRSkillGuiJi.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHorseRacePlayer.h"

void CHRSkillGuiJi::OnActionDone(std::string)
{
    const HRRiders ranking = raceRanking();
    const bool leads = !ranking.empty() && ranking.front() == m_caster;
    const std::size_t place = leads ? 1 : 0;
    m_target = place < ranking.size() ? ranking[place] : nullptr;
    if (!m_target) {
        Apply();
        return;
    }
    logCast(m_kind, m_caster, {m_target});
    HRVolley{{m_target}}.fire(leads ? "arrow_to_back" : "arrow_to_front", effectDone());
}

void CHRSkillGuiJi::Apply()
{
    // The buff manager would take a stamina drain even on a defended rider: the skill checks first.
    if (m_target && !m_target->HasState(kRiderDefended))
        CHRBuffManager::getInstance()->CopyHostileBuffs(m_caster, m_target);
    m_alive = 0;
}
