/*
 * Runs a fight between two computer camps without any display: the base class keeps the days and
 * reinforcements, and each day's fighting is one call to the camp AI module. At the end prisoners
 * and experience are dealt out before the result is settled.
 */
#include "game/CAutoFightWorkForAI.h"

#include "ai/CampFightDay.h"
#include "game/CCombatStatistics.h"
#include "common/XMLDocment.h"
#include "general/CWork.h"

#include <string_view>
#include <vector>

namespace {

// The first two fought days only close the distance.
constexpr int kFirstLossDay = 4;

} // namespace

void CAutoFightWorkForAI::init(CWork* attacker, CWork* defender, int type)
{
    CAutoFightWorkInterface::init(attacker, defender, type);
    setUpStatistics();
}

int CAutoFightWorkForAI::dayStep(float /*frameSeconds*/)
{
    // start sets the day to 1 and beginDay raises it before the fighting, so days 2 and 3 pass
    // without losses and day 4 is the first with them.
    if (m_fightDay >= kFirstLossDay)
        fightWorksOneDay(fightingWorks(kAttackerSide), fightingWorks(kDefenderSide), m_attackerPosition,
                         m_defenderPosition, m_bfMap);
    return kDayOver;
}

void CAutoFightWorkForAI::finish()
{
    if (m_attacker && m_defender) {
        m_attacker->capturePrisoners(m_defender, m_fightResult, m_statistics.get());
        if (m_statistics)
            m_statistics->awardBattleExp(m_attacker, m_defender, m_fightResult);
    }
    settle(m_fightResult);
}

void CAutoFightWorkForAI::save(CTextBuffer& out) const
{
    saveFight(out, kElementName, nullptr);
}

bool CAutoFightWorkForAI::load(const CXMLNode& element)
{
    // Either the fight's own element or the work element that holds it.
    if (element.name() && std::string_view(element.name()) == kElementName)
        return loadFight(element);
    return loadFight(element.firstChild(kElementName));
}
