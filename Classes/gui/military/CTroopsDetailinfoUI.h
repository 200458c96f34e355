#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <vector>

class CCampFlagIcon;
class CGameElementList;
class CGameListVertical5;
class CGeneralHead;
class CTroops;

namespace cocos2d::ui {
class Button;
class Text;
} // namespace cocos2d::ui

// One marching force: its leader, camp and city, its units with their generals and its totals, beside a list
// of the forces to browse. What the leader's city lets the player know decides which tables open.
class CTroopsDetailinfoUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "troopsdetailinfo.csb";
    static constexpr int kUnitsButtonTag = 1000;
    static constexpr int kGeneralsButtonTag = 1001;
    static constexpr int kInfoLabels = 7;
    static constexpr int kUnitRows = 6;
    static constexpr int kTotals = 12;

    static CTroopsDetailinfoUI* getInstance();
    static void destroyInstance();

    // Fills the browse list with the forces, the force chosen, shows its details and opens the screen.
    void showTroops(const std::vector<CTroops*>& forces, CTroops* troops);
    void showDetails(CTroops* troops);
    void close();
    // The units (1000) and generals (1001) buttons.
    void onDetailButton(int tag);
    // The generals table's answer: the chosen general's details, the table's generals to browse.
    void onGeneralPicked(CGameElementList* table, int button, int* keepOpen);

    CTroops* currentTroops() const { return m_troops; }
    cocos2d::ui::Button* button(int tag) const;
    cocos2d::ui::Text* infoLabel(int n) const { return m_info[static_cast<std::size_t>(n)]; }
    cocos2d::ui::Text* totalLabel(int n) const { return m_totals[static_cast<std::size_t>(n)]; }
    cocos2d::ui::Text* forceName() const { return m_forceName; }
    cocos2d::ui::Text* leaderLine() const { return m_leaderLine; }
    cocos2d::Node* unitRow(int i) const { return m_rows[static_cast<std::size_t>(i)].node; }
    cocos2d::ui::Text* unitText(int i, int n) const;
    CGameListVertical5* browseList() const { return m_browse; }

private:
    struct UnitRow {
        cocos2d::Node* node = nullptr;
        CGeneralHead* head = nullptr;
        cocos2d::ui::Text* name = nullptr;
        std::array<cocos2d::ui::Text*, 4> texts{};
    };

    CTroopsDetailinfoUI() = default;
    bool initScreen();
    bool initRows(cocos2d::Node* units);

    CTroops* m_troops = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    CGameListVertical5* m_browse = nullptr;
    CCampFlagIcon* m_flag = nullptr;
    cocos2d::ui::Text* m_forceName = nullptr;
    cocos2d::ui::Text* m_leaderLine = nullptr;
    CGeneralHead* m_leaderHead = nullptr;
    std::array<cocos2d::ui::Text*, kInfoLabels> m_info{};
    std::array<UnitRow, kUnitRows> m_rows{};
    std::array<cocos2d::ui::Text*, kTotals> m_totals{};
};
