/*
 * Answers where an NPC is, what reaching him costs and whether his task is open, and carries out
 * his journeys and tasks. Position and movement come from the general who plays him: while that
 * general is busy his work's position counts, otherwise the NPC's city does. Tasks are shared
 * records of the task manager, found through currentTask, so finishing one changes that record as
 * well as the NPC.
 */
#include "story/CNpcInfo.h"

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "story/CNpcTaskManager.h"
#include "story/TMissionInfo.h"
#include "world/CCity.h"
#include "world/CWorldRoad.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kRoadCellPixels = 36;
constexpr int kMaxIntimacy = 100;
constexpr int kMissionArguments = 10; // values passed after the general and the kind

int routeSteps(CWorldRoad::Cell from, CWorldRoad::Cell to)
{
    // Answered before the search, because a step count of 0 is read below as no route.
    if (from == to)
        return 0;
    const int steps = CWorldRoad::getInstance()->findRoute(from, to, nullptr);
    return steps > 0 ? steps : CNpcInfo::kNoRouteCost;
}

} // namespace

CGeneral* CNpcInfo::getGeneral() const
{
    return generalId > 0 ? CGeneralManager::getInstance()->getGeneral(generalId) : nullptr;
}

bool CNpcInfo::hasOpenTask() const
{
    // The number is compared first, so tasks 56 and 57 are never looked up.
    return currentTask <= kLastListedTask && CNpcTaskManager::getInstance()->isTaskOpen(currentTask);
}

bool CNpcInfo::isStaying() const
{
    const CGeneral* general = getGeneral();
    return general && (general->isIdle() || general->getWork()->state == 0);
}

bool CNpcInfo::isStayingIn(const CCity* where) const
{
    return where && city == where && isStaying();
}

bool CNpcInfo::isPresentIn(const CCity* where) const
{
    // Unlike isStaying, a missing general doesn't count as absence here; the city alone then
    // decides.
    const CGeneral* general = getGeneral();
    if (general && general->isBusy() && general->getWork()->state != 0)
        return false;
    return where != nullptr && city == where;
}

int CNpcInfo::getRouteCost(const CCity* target) const
{
    if (!target)
        return kNoRouteCost;
    const CWorldRoad::Cell to{target->PosX, target->PosY};
    const CGeneral* general = getGeneral();
    if (general && general->isBusy()) {
        const CWork* work = general->getWork();
        // A work holds pixels and the route search wants cells: pixel 180 lies in cell 5.
        return routeSteps({work->posx / kRoadCellPixels, work->posy / kRoadCellPixels}, to);
    }
    // A coordinate of 0 counts as having no position on the map.
    if (!city || city->PosX == 0 || city->PosY == 0)
        return kNoRouteCost;
    return routeSteps({city->PosX, city->PosY}, to);
}

float CNpcInfo::getExchangeRate() const
{
    // A stored 250 gives 2.5; a stored 100 gives 1.0, which is not above 1 and so becomes 2.
    const float rate = static_cast<float>(values[17]) / 100.0f;
    return rate > 1.0f ? rate : 2.0f;
}

void CNpcInfo::addIntimacy(int delta)
{
    intimacy = std::clamp(intimacy + delta, 0, kMaxIntimacy);
}

void CNpcInfo::raiseIntimacyTo(int value)
{
    if (intimacy < 50)
        intimacy = value;
}

void CNpcInfo::travel(CCity* from, CCity* to)
{
    if (CGeneral* general = getGeneral()) {
        // His route starts where he leaves: the work keeps that position while he travels.
        if (from) {
            general->getWork()->posx = from->getMapPosition().first;
            general->getWork()->posy = from->getMapPosition().second;
        }
        general->startPresentWork();
    }
    // The city changes at departure, not on arrival, and also when there is no general to send.
    city = to;
}

void CNpcInfo::startTask()
{
    if (!hasOpenTask())
        return;
    std::vector<std::string> arguments{std::to_string(generalId), std::to_string(id)};
    for (int i = 0; i < kMissionArguments; ++i)
        arguments.push_back(std::to_string(values[static_cast<std::size_t>(i)]));
    CNpcTaskManager* tasks = CNpcTaskManager::getInstance();
    tasks->startTask(tasks->getTask(currentTask), arguments);
}

void CNpcInfo::finishTask()
{
    // Has to run before currentTask is reset, since that number finds the record.
    if (TMissionInfo* task = CNpcTaskManager::getInstance()->getTask(currentTask)) {
        task->complate = 1;
        task->publish = 0;
    }
    currentTask = kNoTask;
}
