/*
 * Opens the talk box and holds the mission until the guarded callback clears m_running, which
 * update returns.
 */
#include "story/CCommonTalk.h"

#include "story/MissionScreens.h"

void CCommonTalk::enter()
{
    // Set before the call, so a callback that ran during it would not be overwritten.
    m_running = 1;
    missionscreens::screens()->commonTalk(getInt(operand(kIcon)), getText(operand(kText)),
                                          guard([this] { m_running = 0; }));
}

void CCommonTalk::leave()
{
    missionscreens::screens()->hideCommonTalk();
}
