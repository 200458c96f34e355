// The city manager's month-end trace of every city's stores.
#include "world/CCityManager.h"

#include "common/DebugLog.h"
#include "world/CampaignInPlay.h"
#include "platform/Platform.h"

void CCityManager::writeRoundLog() const
{
    // A line for every city each month: with nobody reading the output it is not even formatted.
    if (!platform::isDebugOutputRead())
        return;
    debugLog("<round num=\"%d\">", campaignInPlay().getMonthsElapsed());
    for (const auto& city : m_cities)
        if (city && city->id != 0)
            city->traceStores();
    debugLog("</round>");
}

void CCityManager::runSpecialAttributeChecks()
{
    for (const auto& city : m_cities)
        if (city && city->id != 0)
            city->checkSpecialAttributeUnlocks();
}
