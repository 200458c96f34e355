#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/pages/CComboProtocol.h"

#include <array>
#include <vector>

class CCommonCellList;

namespace cocos2d::ui {
class CheckBox;
}

// The player's achievements and the two collections, by type on five tabs and by class on a bar of up to
// eight buttons, in a two-column list. It only reads the records; every tab or class change rebuilds from
// them, so it always shows their current state. The page factory hands out the same page for its kind, which
// keeps every tab-page operation empty: the page runs on its own.
class CAchievementUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr int kPageKind = 39;
    static constexpr const char* kScreenFile = "achievementui.csb";
    static constexpr const char* kCellFile = "achievement_class_list.csb";
    static constexpr int kTabs = 5;
    static constexpr int kClassButtons = 8;
    // The classes that list the collections instead of achievement records.
    static constexpr int kGeneralClass = 17;
    static constexpr int kItemClass = 18;
    // What the list holds: achievement records, catalogue generals or items.
    enum ViewMode { kAchievements, kGenerals, kItems };

    static CAchievementUI* getInstance();
    static void destroyInstance();
    static void registerPage();
    static void unregisterPage();

    // Opens on tab 0 and its first class.
    void open();
    void close();
    // Tab 0..3 or 5 (the achievement type it shows).
    void selectAchievementTab(int tab);
    void selectAchievementClass(int n);

    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    int currentTab() const { return m_tab; }
    int currentClass() const { return m_class; }
    int viewMode() const { return m_viewMode; }
    const std::vector<int>& classIds() const { return m_classIds; }
    cocos2d::ui::CheckBox* tabBox(int index) const { return m_tabBoxes[static_cast<std::size_t>(index)]; }
    cocos2d::ui::CheckBox* classButton(int j) const { return m_classBoxes[static_cast<std::size_t>(j)]; }
    CCommonCellList* list() const { return m_list; }
    // The list's cell callbacks: a new cell gets a copy of the template, a cell shows one element.
    void createAchievementCell(cocos2d::Node* cell);
    void fillAchievementCell(void* element, cocos2d::Node* cell);

private:
    CAchievementUI() = default;
    ~CAchievementUI() override;
    bool initPage();
    void buildClassBar(int tab);
    void rebuildAchievementList();

    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_cellTemplate = nullptr;
    CCommonCellList* m_list = nullptr;
    std::array<cocos2d::ui::CheckBox*, kTabs> m_tabBoxes{};
    std::array<cocos2d::Node*, kTabs> m_highlights{};
    std::array<cocos2d::ui::CheckBox*, kClassButtons> m_classBoxes{};
    int m_tab = 0;
    int m_class = 0;
    std::vector<int> m_classIds;
    int m_viewMode = kAchievements;
};
