#include "story/CAddTaskMission.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "story/MissionScreens.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

namespace {

// A class-9 mission is done the moment it is taken: no general goes and nothing is paid.
constexpr int kDoneWhenTaken = 9;

} // namespace

void CAddTaskMission::enter()
{
    TMissionInfo* d = definition();
    if (!d)
        return;
    if (d->missionClass == kDoneWhenTaken) {
        d->publish = 0;
        d->complate = 1;
    } else {
        CGeneral* general = CGeneralManager::getInstance()->getGeneral(getInt(operand(0)));
        if (!general)
            return; // nobody to take it: the mission stays as it was
        general->startMissionWork(d);
    }
    IMissionScreens* screens = missionscreens::screens();
    screens->refreshMissionList();
    screens->refreshTaskMarkers();
    const CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    screens->refreshMainForCity(camp ? camp->getCapital() : nullptr);
}
