// The dispatch boards of the hall content: the troop slots open as the player's leader gains prestige, and
// each area where the player holds a city draws a new set of tasks when its refresh month has come.
#include "game/MonthRules.h"

#include "common/GameRandom.h"
#include "world/CampaignInPlay.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <vector>

namespace monthrules {
namespace {

using Counters = CCampaignCounters;

void openPrestigeGrades(const TDispatchTables& tables, Counters& counters, int prestige)
{
    for (int grade = 1; grade <= Counters::kDispatchAreas; ++grade) {
        const auto row = tables.dispatchTroops.find(grade);
        // A slot without an open condition names no threshold to reach.
        if (row == tables.dispatchTroops.end() || row->second.openConditions.empty())
            continue;
        int& state = counters.dispatchtroopsstate[grade - 1];
        if (state == 0 && prestige >= row->second.openConditions.front().second)
            state = 1;
    }
}

void refreshBoard(const TDispatchInfo& board, int area, Counters& counters, int monthsElapsed)
{
    int& nextRefresh = counters.dispatchrefreshtime[area];
    if (nextRefresh != 0 && monthsElapsed < nextRefresh)
        return;
    int* slots = counters.dispatchAreaTasks[area];
    std::fill(slots, slots + Counters::kDispatchTasks, 0);
    nextRefresh = monthsElapsed + board.refreshTime;
    std::vector<int> ids = board.taskIds;
    shuffleWithGameRandom(ids.data(), static_cast<int>(ids.size()));
    const int count = std::clamp(std::min(board.taskCount, static_cast<int>(ids.size())), 0, Counters::kDispatchTasks);
    std::copy(ids.begin(), ids.begin() + count, slots);
}

} // namespace

void marketRows()
{
    CCampManager* camps = CCampManager::getInstance();
    const CCamp* player = camps->getPlayerCamp();
    if (!player || !player->getLeader())
        return;
    const TDispatchTables& tables = CGameItemManager::getInstance()->getDispatchTables();
    Counters& counters = camps->counters;
    openPrestigeGrades(tables, counters, player->getLeader()->getTotalPrestige());
    const int monthsElapsed = campaignInPlay().getMonthsElapsed();
    const CCityManager* cities = CCityManager::getInstance();
    for (int area = 0; area < Counters::kDispatchAreas; ++area) {
        const auto board = tables.dispatchBoards.find(area + 1);
        if (board != tables.dispatchBoards.end() && cities->areaHasPlayerCity(area))
            refreshBoard(board->second, area, counters, monthsElapsed);
    }
}

} // namespace monthrules
