#pragma once

#include "gui/elements/ElementRecords.h"
#include "gui/elements/RecordCellText.h"
#include "gui/pages/TabPageBase.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

class CCamp;
class CCampFlagIcon;
class CGameElementList;
class CGeneral;
class CGeneralHead;
class CGeneralListVertical;
class COfficial;
class MyRichText;
struct CampItemEntry;
struct RichTextSegment;

namespace cocos2d::ui {
class Button;
class CheckBox;
class ImageView;
class Slider;
class Text;
} // namespace cocos2d::ui

// The court page (tab page kind 15): the camp earns standing at court by a monthly tribute of money and a
// treasure and spends it on fame for its leader, the next court office, enemies of the court and armistices.
// Every action takes effect on the frame's confirm; an envoy of the capital lowers a cost or raises a gain.
class CTributaryuiUI : public TabPageBase<CTributaryuiUI> {
public:
    static constexpr const char* kScreenFile = "tributary_ui.csb";
    static constexpr int kPageKind = 15;
    static constexpr int kTabs = 5;
    enum Tab { kTribute = 0, kFame = 1, kOffice = 2, kCourtEnemy = 3, kArmistice = 4 };
    static constexpr int kRulerOffice = 335;
    static constexpr int kKingOffice = 336;
    static constexpr int kEmperorOffice = 337;
    static constexpr int kKingIllustration = 118;
    static constexpr int kEmperorIllustration = 119;

    void selectTab(int tab);
    void resetAndSelectTab(int tab);
    void showPanel(int tab);
    void fillEnvoyList();
    void fillLeaderList();
    void refreshTab();
    // The points the current tab's action earns (tribute) or costs before the envoy's bonus.
    int getActionPoints() const;
    void executeAction();
    void clearChoices();

    // The inputs, as their widgets call them.
    void onEnvoyChosen(CGeneral* general);
    void onLeaderChosen(CGeneral* general);
    void onMoneySlider(int percent);
    void onMoneyEntered(int value);
    // The number pad from 0 to most; what is entered goes to entered.
    void openPad(int most, int iconKind, void (CTributaryuiUI::*entered)(int));
    void openMoneyPad();
    void openItemTable();
    void onItemChosen(CGameElementList* table, int* keepOpen);
    void clearItem();
    // A fame slider at percent of limit sets amount, while there are points to spend.
    void onFameSlider(int percent, int& amount, int limit);
    void onPrestigeSlider(int percent);
    void onPrestigeEntered(int value);
    void openPrestigePad();
    void onNotorietySlider(int percent);
    void onNotorietyEntered(int value);
    void openNotorietyPad();
    void openOfficeTable();
    void onOfficeChosen(CGameElementList* table, int* keepOpen);
    void openCountryTable();
    void onCountryChosen(CGameElementList* table, int* keepOpen);
    void clearOffice();
    void openSideTable(int side);
    void onSideChosen(int side, CGameElementList* table, int* keepOpen);

    // The offices the court sells that the table has, in the court's order, and the one the leader may buy.
    std::vector<COfficial*> saleOffices() const;
    COfficial* nextOffice() const;
    // The most the tribute may pay now, the prestige and notoriety limits of the fame tab.
    int moneyLimit() const;
    int prestigeLimit() const;
    int notorietyLimit() const;

    bool confirmAllowed() const override;
    // The right button takes the page's choices back.
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    int currentTab() const { return m_tab; }
    CGeneral* chosenGeneral() const { return m_general; }
    CGeneral* sideLeader(int side) const { return m_sides[static_cast<std::size_t>(side)]; }
    int money() const { return m_money; }
    int prestige() const { return m_prestige; }
    int notoriety() const { return m_notoriety; }
    CampItemEntry* tributeItem() const { return m_item; }
    COfficial* chosenOffice() const { return m_office; }
    int countryId() const { return m_countryId; }
    void setTributeItem(CampItemEntry* entry) { m_item = entry; refreshTab(); }
    CGeneralListVertical* envoyList() const { return m_envoys; }
    CGeneralListVertical* leaderList() const { return m_leaders; }
    cocos2d::ui::CheckBox* tabBox(int tab) const { return m_tabBoxes[static_cast<std::size_t>(tab)]; }
    cocos2d::Node* panel(int tab) const { return m_panels[static_cast<std::size_t>(tab)]; }
    cocos2d::ui::Slider* slider(int tab, int row) const;
    cocos2d::ui::Button* amountButton(int tab, int row) const;
    cocos2d::ui::Button* officeButton(int which) const;
    cocos2d::ui::Button* sideButton(int side) const;
    cocos2d::ui::ImageView* itemPicture() const { return m_itemPicture; }
    // The words of the tab's points or cost line and of a text at a path below the root.
    std::string lineWords(int tab) const;
    std::string textAt(std::initializer_list<int> path) const;

    void writeEnvoyRow(void* general, int line, std::vector<RichTextSegment>& out) const;
    void writeLeaderRow(void* general, int line, std::vector<RichTextSegment>& out) const;

protected:
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override;

private:
    friend class TabPageBase<CTributaryuiUI>;
    CTributaryuiUI() = default;

    void resetTab(int tab);
    void refreshTabContent(int tab);
    void refreshTribute();
    void refreshFame();
    void refreshOffice();
    void refreshEnemy();
    void refreshArmistice();
    void showActionResult();
    void speakFigurehead(const std::string& words);
    void announceTitle();
    void afterAction();
    cocos2d::ui::Text* textNode(std::initializer_list<int> path) const;
    MyRichText* line(int tab) const { return m_lines[static_cast<std::size_t>(tab)]; }

    CGeneralListVertical* m_envoys = nullptr;
    CGeneralListVertical* m_leaders = nullptr;
    std::array<cocos2d::Node*, kTabs> m_panels{};
    cocos2d::Node* m_envoyHolder = nullptr;
    cocos2d::ui::ImageView* m_itemPicture = nullptr;
    CGeneral* m_general = nullptr;
    int m_tab = 0;
    int m_prestige = 0;
    int m_notoriety = 0;
    int m_money = 0;
    CampItemEntry* m_item = nullptr;
    COfficial* m_office = nullptr;
    int m_countryId = 0;
    CGeneralHead* m_targetHead = nullptr;
    CCampFlagIcon* m_targetFlag = nullptr;
    std::array<CGeneral*, 2> m_sides{};
    std::array<CGeneralHead*, 2> m_sideHeads{};
    std::array<cocos2d::ui::CheckBox*, kTabs> m_tabBoxes{};
    CGeneralHead* m_figureheadHead = nullptr;
    // The points line of tab 0 and the cost lines of tabs 1, 2 and 4 (tab 3 has none).
    std::array<MyRichText*, kTabs> m_lines{};
    // The records the pick tables list: the storehouse's treasures and the country titles.
    std::deque<TItemHolderRecord> m_itemChoices;
    std::vector<CampItemEntry*> m_itemEntries;
    std::deque<TCountryTitleRecord> m_titles;
    // What the last action was, for its announcement.
    int m_resultPrestige = 0;
    int m_resultNotoriety = 0;
    CCamp* m_resultTarget = nullptr;
};
