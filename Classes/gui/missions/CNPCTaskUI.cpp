/*
 * Keeps a list of the idle NPCs of one group who are in the player's capital with an open task.
 * The singleton loads its screen file, stays invisible and hangs itself on the public layer.
 * refreshList() refills the list from the NPC table, and a toggled row hands its NPC pointer back
 * through the delegate to startTaskOf().
 */
#include "gui/missions/CNPCTaskUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "general/CGeneral.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/lists/CNpcTaskSelectList.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "world/PlayerCapital.h"

#include <new>
#include <vector>

using namespace cocos2d;

namespace {

CNPCTaskUI* s_npcTaskUI = nullptr;

} // namespace

CNPCTaskUI* CNPCTaskUI::getInstance()
{
    return screenSingleton(
        s_npcTaskUI, [] { return new (std::nothrow) CNPCTaskUI(); },
        [](CNPCTaskUI* screen) { return screen->initScreen(); });
}

CNPCTaskUI* CNPCTaskUI::existing()
{
    return s_npcTaskUI;
}

void CNPCTaskUI::destroyInstance()
{
    dropScreenSingleton(s_npcTaskUI);
}

bool CNPCTaskUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    const ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    Node* holder = nodes.panel ? nodes.panel->getChildByTag(kListHolderTag) : nullptr;
    // The list holder is as necessary as the two screen nodes; a missing one fails the build
    // before any member is set.
    if (!nodes.complete() || holder == nullptr)
        return false;
    m_backdrop = nodes.backdrop;
    m_panel = nodes.panel;
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    m_list = CNpcTaskSelectList::create(kListX, kListY, kListWidth, kListHeight, this);
    if (m_list == nullptr)
        return false;
    m_list->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void* npc) { startTaskOf(npc); }));
    holder->addChild(m_list);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CNPCTaskUI::refreshList()
{
    const CCity* capital = playerCapital();
    CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
    std::vector<void*> items;
    // A group's row may end early at kGroupEnd, while a slot above kLastNpc is only skipped and
    // the walk goes on.
    for (int slot : CNpcTaskSelectList::kGroups[m_group]) {
        if (slot == CNpcTaskSelectList::kGroupEnd)
            break;
        CNpcInfo* npc = slot <= CNpcTaskSelectList::kLastNpc ? npcs->getNpc(slot) : nullptr;
        const CGeneral* general = npc ? npc->getGeneral() : nullptr;
        if (general == nullptr || general->isBusy())
            continue;
        // Without a capital no NPC passes, and the list is still set, to no rows.
        if (capital != nullptr && npc->city == capital && npc->hasOpenTask())
            items.push_back(npc);
    }
    TGameListItems record;
    record.items = &items;
    record.limit = 1;
    m_list->setItems(record);
}

void CNPCTaskUI::startTaskOf(void* npc)
{
    // The cast holds because refreshList() puts nothing but CNpcInfo pointers into the list.
    if (npc != nullptr)
        static_cast<CNpcInfo*>(npc)->startTask();
}
