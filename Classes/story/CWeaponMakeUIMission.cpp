/*
 * Opens the page if the operand names an NPC record; without one the step passes with nothing
 * opened.
 */
#include "story/CWeaponMakeUIMission.h"

#include "story/CNpcInfoManager.h"
#include "story/MissionScreens.h"

void CWeaponMakeUIMission::enter()
{
    if (CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(getInt(operand(kNpcGuid))))
        missionscreens::screens()->openWeaponMake(npc);
}

void CWeaponMakeUIMission::leave()
{
    missionscreens::screens()->hideCommonTalk();
}
