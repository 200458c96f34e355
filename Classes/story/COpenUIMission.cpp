/*
 * Opening the screen is the whole step; no answer is awaited.
 */
#include "story/COpenUIMission.h"

#include "story/MissionScreens.h"

void COpenUIMission::enter()
{
    missionscreens::screens()->openMonthFollowUp();
}
