#include "story/CTradeUIMission.h"

#include "story/CNpcInfoManager.h"
#include "story/MissionScreens.h"

void CTradeUIMission::enter()
{
    // An index outside 0..29 names no record: the page is not opened.
    if (CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(getInt(operand(kNpcGuid))))
        missionscreens::screens()->openCaravanVisit(npc);
}

void CTradeUIMission::leave()
{
    missionscreens::screens()->hideCommonTalk();
}
