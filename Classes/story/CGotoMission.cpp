/*
 * Stores the first number as the pending jump, followed once this step is left; 0 means simply the
 * next step.
 */
#include "story/CGotoMission.h"

#include "story/CMission.h"

void CGotoMission::enter()
{
    m_mission.setJump(number(0));
}
