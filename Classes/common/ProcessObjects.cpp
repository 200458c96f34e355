#include "common/ProcessObjects.h"

#include "common/BannedWordFilter.h"
#include "game/OfficerRatio.h"
#include "game/WorkAwards.h"
#include "system/SetInfo.h"
#include "world/CCityManager.h"
#include "world/InitMapPolygon.h"

#include <utility>

bool CProcessObjects::handOverDuelLoading(ITask* task)
{
    if (!duelLoadingHandOver)
        return false;
    // Cleared before the call, so a hand-over that sets a new one keeps it.
    std::function<void(ITask*)> handOver = std::move(duelLoadingHandOver);
    duelLoadingHandOver = nullptr;
    handOver(task);
    return true;
}

CProcessObjects& processObjects()
{
    static CProcessObjects objects;
    return objects;
}

void createProcessWideObjects()
{
    // Each accessor builds its object in its start state on the first call; none reads another.
    theSetInfo();
    processObjects();
    bannedWords();
    CAffairExpTable::getInstance();
    COfficeRatioTable::getInstance();
    InitMapPolygon::getInstance();
    CCityManager::getInstance();
}
