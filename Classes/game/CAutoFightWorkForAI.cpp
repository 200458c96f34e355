#include "game/CAutoFightWorkForAI.h"

#include "ai/CampFightDay.h"
#include "game/CCombatStatistics.h"
#include "common/XMLDocment.h"
#include "game/CWork.h"

#include <string_view>
#include <vector>

namespace {

// The first two fought days only close the distance.
constexpr int kFirstLossDay = 4;
constexpr int kDayOver = 4;

bool hasSoldiers(const CWork* work)
{
    return work && work->troops.getSoldierTotal() > 0;
}

void applyRecord(CWork* work, const TFightDayRecord& record)
{
    CArmyUnit* units[CTroops::kMaxArmies] = {};
    const int n = work->troops.usedCount();
    for (int i = 0; i < n; ++i)
        units[i] = &work->troops.units[i];
    applyFightDayRecord(units, n, record);
}

} // namespace

void CAutoFightWorkForAI::init(CWork* attacker, CWork* defender, int type)
{
    CAutoFightWorkInterface::init(attacker, defender, type);
    setUpStatistics();
}

int CAutoFightWorkForAI::dayStep(float /*frameSeconds*/)
{
    std::vector<CWork*> attacking;
    std::vector<CWork*> defending;
    for (CWork* work : {m_attacker, m_attackerReinforcement})
        if (hasSoldiers(work))
            attacking.push_back(work);
    for (CWork* work : {m_defender, m_defenderReinforcement})
        if (hasSoldiers(work))
            defending.push_back(work);
    if (attacking.empty() || defending.empty() || m_fightDay < kFirstLossDay)
        return kDayOver;
    // One against one fights (0, 0); a side of two sends its reinforcement first; two against two, only the
    // reinforcements meet.
    std::vector<std::pair<int, int>> pairs;
    if (attacking.size() == 2 && defending.size() == 2)
        pairs = {{1, 1}};
    else if (defending.size() == 2)
        pairs = {{0, 1}, {0, 0}};
    else if (attacking.size() == 2)
        pairs = {{1, 0}, {0, 0}};
    else
        pairs = {{0, 0}};
    for (const auto& [a, d] : pairs) {
        TFightDayRecord first;
        TFightDayRecord second;
        campFightDay().fightDay(attacking[a], defending[d], m_attackerPosition, m_defenderPosition, m_bfMap, first,
                                second);
        applyRecord(attacking[a], first);
        applyRecord(defending[d], second);
    }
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
