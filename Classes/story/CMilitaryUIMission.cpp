/*
 * Replaces the mission screen with the troop dispatch screen of the player's capital, in a mode
 * chosen from the mission type. Without a camp or capital the mission screen still closes and
 * nothing opens.
 */
#include "story/CMilitaryUIMission.h"

#include "story/MissionScreens.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

CMilitaryUIMission::CMilitaryUIMission(CMission& mission, const TMissionStepInfo& step) : CSubMission(mission, step)
{
    m_type = definition() ? definition()->type : 0;
}

void CMilitaryUIMission::enter()
{
    IMissionScreens* screens = missionscreens::screens();
    screens->closeMissionScreen();
    const CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = camp ? camp->getCapital() : nullptr;
    if (!capital)
        return;
    // Types 99 and 101 have modes of their own; the rest share mode 5 and pass their distance from
    // 102, so type 104 passes 2.
    if (m_type == 99)
        screens->openMilitary(capital, 3, 0);
    else if (m_type == 101)
        screens->openMilitary(capital, 4, 0);
    else
        screens->openMilitary(capital, 5, m_type - 102);
}
