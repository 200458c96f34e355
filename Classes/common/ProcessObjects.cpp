#include "common/ProcessObjects.h"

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
