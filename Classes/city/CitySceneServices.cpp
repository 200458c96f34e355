#include "city/CitySceneServices.h"

#include "city/CCityScence.h"
#include "common/SoundManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

namespace cityscene {
namespace {

constexpr NpcSlots kLists[kNpcLists] = {{0, 6}, {7, 12}, {13, 15}, {16, 22}, {23, 25}, {26, 29}};

// The NPC manager's scene list of each list, in the lists' order.
using NpcListGetter = int (CNpcInfoManager::*)(std::vector<CNpcInfo*>&, const CCity*);
constexpr NpcListGetter kGetters[kNpcLists] = {&CNpcInfoManager::getMarketNpcs,   &CNpcInfoManager::getAcademyNpcs,
                                               &CNpcInfoManager::getTavernNpcsA,  &CNpcInfoManager::getTavernNpcsB,
                                               &CNpcInfoManager::getWorkshopNpcs, &CNpcInfoManager::getTavernNpcsC};

int collectList(int list, const CCity* city, std::vector<CNpcInfo*>& out)
{
    out.clear();
    if (list < 0 || list >= kNpcLists || !city)
        return 0;
    return (CNpcInfoManager::getInstance()->*kGetters[list])(out, city);
}

ISceneServices s_default;
ISceneServices* s_installed = nullptr;

} // namespace

NpcSlots npcSlotsOf(int list)
{
    return list >= 0 && list < kNpcLists ? kLists[list] : NpcSlots{0, -1};
}

void ISceneServices::playBuildingSound(const char* path)
{
    SoundManager::getInstance()->playEffect(path);
}

void ISceneServices::playClickSound()
{
    SoundManager::getInstance()->playUISound(0);
}

void ISceneServices::openBuildingMenu(int row, CCity* city)
{
    openBaseFrame2Menu(row, city, 0, 0);
}

void ISceneServices::setMenuTabEnabled(int tab, bool enabled)
{
    setFrameTabEnabled(tab, enabled ? 1 : 0);
}

void ISceneServices::talk(const char* text, bool markup)
{
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    if (!box)
        return;
    box->setSpeakerByOffice(CCampManager::getInstance()->getPlayerCamp(), 0);
    if (markup)
        box->setMarkup(text);
    else
        box->setText(text);
    // No close callback of its own: the box's default close action applies.
    box->show(nullptr, true);
}

std::vector<TMissionInfo*> ISceneServices::collectOfferedMissions()
{
    std::vector<TMissionInfo*> offered;
    CMissionManager::getInstance()->collectOfferedMissions(offered);
    return offered;
}

TMissionInfo* ISceneServices::findMission(const std::string& name)
{
    return CMissionManager::getInstance()->findMissionByName(name);
}

void ISceneServices::startMission(TMissionInfo* mission, const std::vector<std::string>* values)
{
    if (mission)
        CMissionManager::getInstance()->startMission(mission, values);
}

bool ISceneServices::isNpcListEmpty(int list, const CCity* city)
{
    std::vector<CNpcInfo*> npcs;
    return collectList(list, city, npcs) == 0;
}

int ISceneServices::countTaskNpcs(int figure)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    std::vector<CNpcInfo*> npcs;
    collectList(figure - CCityScence::kFirstFigure, player ? player->getCapital() : nullptr, npcs);
    int count = 0;
    for (const CNpcInfo* npc : npcs)
        count += npc->hasOpenTask() ? 1 : 0;
    return count;
}

void setServices(ISceneServices* services)
{
    s_installed = services;
}

ISceneServices& services()
{
    return s_installed ? *s_installed : s_default;
}

} // namespace cityscene
