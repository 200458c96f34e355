#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

class CNpcTaskSelectList;

// The NPCs of one group who stay in the player's capital with a task on offer. It never shows: the finished
// task's script refreshes its list, and a row, clicked, would start its NPC's task at once with no check.
class CNPCTaskUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "npctaskui.csb";
    static constexpr int kListHolderTag = 500;
    static constexpr int kListX = 104;
    static constexpr int kListY = 65;
    static constexpr int kListWidth = 780;
    static constexpr int kListHeight = 841;

    // Made hidden on first use; null when its screen file cannot be read.
    static CNPCTaskUI* getInstance();
    static CNPCTaskUI* existing();
    static void destroyInstance();

    // Fills the list again for the group: the group's NPCs in table order that stay in the capital, carry no
    // work and have a task on offer.
    void refreshList();
    // A row's click: the NPC's task starts, unchecked and unpaid (the script decides the costs).
    void startTaskOf(void* npc);

    int group() const { return m_group; }
    CNpcTaskSelectList* npcList() const { return m_list; }

private:
    CNPCTaskUI() = default;
    bool initScreen();

    CNpcTaskSelectList* m_list = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    // Nothing changes it: the script's refresh lists the market's NPCs.
    int m_group = 0;
};
