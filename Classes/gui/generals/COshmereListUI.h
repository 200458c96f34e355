#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <string>
#include <vector>

class CCommonCellList;

namespace cocos2d::ui {
class CheckBox;
}

// The content's heroes by force on four tabs. Opening it puts their records from the heroes file into the
// general slots 1407..1449; closing it empties those slots again, so browsing leaves no general in the world.
class COshmereListUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "oshmere_listui.csb";
    static constexpr const char* kRowFile = "oshmere_list_item.csb";
    static constexpr const char* kHeroesFile = "config/general/generalmodelstate.xml";
    static constexpr int kTabs = 4;

    static COshmereListUI* getInstance();
    static void destroyInstance();

    // Loads the heroes and opens on tab 0.
    void show();
    void selectTab(int tab);
    void onClose();
    // Puts the heroes of the file's text into their slots: only ids 1407..1449, the slots the close empties.
    // A text that does not parse changes nothing.
    static void loadHeroRosterText(const std::string& text);
    static void loadHeroRoster();

    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    const std::vector<int>& rosterIds() const { return m_ids; }
    CCommonCellList* list() const { return m_list; }
    cocos2d::ui::CheckBox* tabBox(int tab) const { return m_tabs[static_cast<std::size_t>(tab)]; }
    // The list's cell callbacks.
    void createRow(cocos2d::Node* cell);
    void fillRow(cocos2d::Node* cell, int index);

private:
    COshmereListUI() = default;
    ~COshmereListUI() override;
    bool initScreen();

    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_rowTemplate = nullptr;
    CCommonCellList* m_list = nullptr;
    std::array<cocos2d::ui::CheckBox*, kTabs> m_tabs{};
    std::vector<int> m_ids;
};
