/*
 * Raises the mission's end flag, which CMission::Update tests after leaving this step and before
 * following any jump.
 */
#include "story/CEndMission.h"

#include "story/CMission.h"

void CEndMission::enter()
{
    m_mission.setEnd();
}
