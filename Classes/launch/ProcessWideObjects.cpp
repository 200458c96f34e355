#include "launch/ProcessWideObjects.h"

#include "common/BannedWordFilter.h"
#include "game/OfficerRatio.h"
#include "game/WorkAwards.h"
#include "system/SetInfo.h"
#include "world/CCityManager.h"
#include "world/InitMapPolygon.h"

void createProcessWideObjects()
{
    // Each accessor builds its object in its start state on the first call; none reads another.
    theSetInfo();
    bannedWords();
    CAffairExpTable::getInstance();
    COfficeRatioTable::getInstance();
    InitMapPolygon::getInstance();
    CCityManager::getInstance();
}
