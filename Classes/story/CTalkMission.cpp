#include "story/CTalkMission.h"

#include "story/MissionScreens.h"

void CTalkMission::enter()
{
    m_running = 1;
    missionscreens::screens()->talk(getInt(operand(kIcon)), getText(operand(kText)), guard([this] { m_running = 0; }));
}

void CTalkMission::leave()
{
    missionscreens::screens()->hideTalk();
}
