/*
 * Keeps a bounded in-memory list of settled fights, oldest first, which add, all and clear share
 * through one function-local static.
 */
#include "game/BattleReportList.h"

#include "game/CCombatStatistics.h"
#include "general/CWork.h"
#include "world/CCity.h"

namespace {

std::deque<TBattleReport>& reports()
{
    static std::deque<TBattleReport> list;
    return list;
}

} // namespace

namespace battlereports {

void add(const CCombatStatistics& statistics, int result)
{
    TBattleReport report;
    report.attackerGeneral = statistics.firstWork ? statistics.firstWork->getGeneralId() : 0;
    report.defenderGeneral = statistics.secondWork ? statistics.secondWork->getGeneralId() : 0;
    report.cityId = statistics.city ? statistics.city->getId() : -1;
    report.result = result;
    const CWork* sides[2] = {statistics.firstWork, statistics.secondWork};
    for (int side = 0; side < 2; ++side) {
        // A fresh sum for each side, so a missing work is recorded with the sum's initial values
        // rather than the other side's figures.
        CCombatStatistics::TArmyInfo sum;
        if (sides[side])
            statistics.sumArmyInfo(sides[side], sum);
        report.origin[side] = sum.origin;
        report.kill[side] = sum.kill;
        report.prison[side] = sum.prison;
    }
    std::deque<TBattleReport>& list = reports();
    list.push_back(report);
    // Trimming after the push means a 65th report drops the oldest.
    while (list.size() > kMaxReports)
        list.pop_front();
}

const std::deque<TBattleReport>& all()
{
    // This is the live list, not a copy: a later add or clear changes it and can invalidate
    // iterators held by the caller.
    return reports();
}

void clear()
{
    reports().clear();
}

} // namespace battlereports
