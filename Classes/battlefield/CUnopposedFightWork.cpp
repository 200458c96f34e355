/*
 * Keeps the record of a city taken without a fight: init builds the statistics, and
 * reportStatistics later passes them on as a win, or does nothing if init has not run.
 */
#include "battlefield/CUnopposedFightWork.h"

#include "game/BattleReportList.h"
#include "game/WarSpoils.h"
#include "game/CCombatStatistics.h"
#include "general/CWork.h"

CUnopposedFightWork::CUnopposedFightWork() = default;
CUnopposedFightWork::~CUnopposedFightWork() = default;

void CUnopposedFightWork::init(CWork* attacker, CWork* defender, int type)
{
    m_type = type;
    m_attacker = attacker;
    m_defender = defender;
    CCity* city = nullptr;
    // Whichever work the city is read from may be null, which leaves the city null too.
    if (type == 1)
        city = attacker ? attacker->targetCity : nullptr;
    else
        city = defender ? defender->getCity() : nullptr;
    m_statistics = std::make_unique<CCombatStatistics>(attacker, defender, city);
}

void CUnopposedFightWork::settle()
{
    if (m_attacker)
        m_attacker->capturedNow.clear();
}

void CUnopposedFightWork::reportStatistics() const
{
    constexpr int kAttackerWon = 3;
    if (!m_statistics)
        return;
    battlereports::add(*m_statistics, kAttackerWon);
    battlespoils::copyLastCombatStatistics(*m_statistics);
}
