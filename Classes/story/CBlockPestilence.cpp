/*
 * When the step is left, it marks the plague as dealt with, closes the plague missions and, if the
 * player has a camp, reports which of its cities still carry a pestilence value.
 */
#include "story/CBlockPestilence.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "story/CMissionManager.h"
#include "story/MissionScreens.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <string>

namespace {

constexpr int kPlagueEndedText = 71640;
constexpr int kReportKind = 2;

} // namespace

void CBlockPestilence::leave()
{
    CCampManager* camps = CCampManager::getInstance();
    camps->counters.isdealwithpestilence = 1;
    // The plague missions close; a mission that runs (this one, perhaps) goes on.
    CMissionManager::getInstance()->closePestilenceMissions();
    // The flag and the missions are settled before this check, so they change even when there is
    // no player camp to report for.
    const CCamp* camp = camps->getPlayerCamp();
    if (!camp)
        return;
    std::string names;
    int count = 0;
    for (const CCity* city : camp->getCities()) {
        if (!CCity::isValid(city) || city->pestilence == 0)
            continue;
        // Only the first two names are listed, but the count goes on: struck cities A, B and C
        // give "A,B" and 3.
        if (count < 2)
            names.append(count ? "," : "").append(city->getName());
        ++count;
    }
    // Stays an empty text when the camp has no leader, so the format still gets a valid string.
    char leader[256] = "";
    if (camp->getLeader())
        camp->getLeader()->getFullName(leader, sizeof leader);
    char line[kFormatBufferSize];
    formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kPlagueEndedText), leader, names.c_str(),
               count);
    CReportLog::getInstance()->addReport(camp->getCapital(), kReportKind, line, false);
    missionscreens::screens()->refreshTaskMarkers();
}
