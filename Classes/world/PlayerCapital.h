#pragma once

#include "common/ReportLog.h"
#include "world/CCampManager.h"

// The capital of the player's camp; null while no camp is the player's or the camp holds no city.
inline CCity* playerCapital()
{
    const CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    return camp ? camp->getCapital() : nullptr;
}

// A line of the report log's kind, filed under the player's capital (under no city while there is none).
inline void reportToPlayerCapital(const char* text, int kind)
{
    CReportLog::getInstance()->addReport(playerCapital(), kind, text, false);
}
