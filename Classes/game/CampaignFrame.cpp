/*
 * Holds back the turn's answer until both mission managers have run, so they advance whatever it
 * is.
 */
#include "game/CampaignFrame.h"

#include "game/CTurnBased.h"
#include "story/CMissionManager.h"
#include "story/CNpcTaskManager.h"

int stepCampaignFrame(float dt)
{
    const int answer = CTurnBased::getInstance()->update(dt);
    CMissionManager::getInstance()->update(dt);
    CNpcTaskManager::getInstance()->update(dt);
    return answer;
}
