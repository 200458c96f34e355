#pragma once

#include "2d/CCLayer.h"
#include "gui/elements/RecordCellText.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <string>
#include <vector>

class CCamp;
class CCampFlagIcon;
class CGameElementList;
class CGameListVertical5;
class CGeneralHead;
class CSubcamp;

namespace cocos2d::ui {
class Button;
class CheckBox;
class ScrollView;
class Text;
} // namespace cocos2d::ui

// The sub-camps of any camp, one at a time: leader, seat, economy, policy and how far its plans have come, with
// tables of its cities, troops and generals; the camps to browse on the left, a tab per sub-camp. What another
// camp shows depends on how well the player knows its capital.
class CSubCampDetailUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "subcampdetailinfo.csb";
    static constexpr int kTabs = 6;
    static constexpr int kPlanRows = 10;

    static CSubCampDetailUI* getInstance();
    static CSubCampDetailUI* existingInstance();
    static void destroyInstance();

    void showCamps(const std::vector<CCamp*>& camps, CCamp* camp);
    void onCampClicked(CCamp* camp);
    void refreshCamp();
    void onTabClicked(int tab);
    void showSubcamp(CSubcamp* subcamp);
    void onListButtonClicked(int tag);
    void close();

    // The ten plan rows of five cells of a sub-camp.
    static std::vector<std::array<std::string, 5>> collectPlanRows(CSubcamp* subcamp);
    // The camp's sub-camps as the tabs show them: the main one, then the others by id.
    static std::vector<CSubcamp*> tabSubcamps(CCamp* camp);

    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    CCamp* currentCamp() const { return m_camp; }
    CSubcamp* currentSubcamp() const { return m_subcamp; }
    cocos2d::ui::CheckBox* tab(int n) const { return m_tabs[static_cast<std::size_t>(n)]; }
    cocos2d::ui::Button* tableButton(int tag) const;
    std::string textAt(std::initializer_list<int> path) const;
    // The plan rows as drawn, cell by cell.
    std::vector<std::string> drawnPlanCells() const;
    CGameListVertical5* campList() const { return m_camps; }

private:
    CSubCampDetailUI() = default;
    bool initScreen();
    void onCityPicked(CGameElementList* table, int result, int* keepOpen);
    void onGeneralPicked(CGameElementList* table, int result, int* keepOpen);
    void openPickedDetails(CGameElementList* table, int result, int* keepOpen, bool city);

    CCamp* m_camp = nullptr;
    CSubcamp* m_subcamp = nullptr;
    std::vector<CSubcamp*> m_shown;
    cocos2d::Node* m_panel = nullptr;
    CGameListVertical5* m_camps = nullptr;
    CCampFlagIcon* m_flag = nullptr;
    CGeneralHead* m_head = nullptr;
    std::array<cocos2d::ui::CheckBox*, kTabs> m_tabs{};
    cocos2d::ui::ScrollView* m_planView = nullptr;
};
