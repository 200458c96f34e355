#pragma once

#include "2d/CCLayer.h"
#include "game/WarSpoils.h"
#include "gui/framework/CMouseProtocol.h"

#include <functional>
#include <string>

namespace cocos2d::ui {
class Button;
class Slider;
class Text;
} // namespace cocos2d::ui

class CBattleStatementUI;
class CCity;
class CWork;
class MyRichText;

// After the player's force has won a siege: carry off some of the city's stores (the loot panel), or sack it
// (the sack panel, with what it costs the city and the leaders and the chance of an uprising). Either confirm
// answers the fight work with 8 through the first statement's delegate; cancel returns to the first statement.
// Driven by its buttons alone, off the open-screen stack.
class CBattleStatementUI_1 : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "battlestatement_1.csb";
    static constexpr int kLootPanel = 1;
    static constexpr int kSackPanel = 2;
    static constexpr int kConfirm = 100;
    static constexpr int kCancel = 101;
    static constexpr int kSpare = 102;
    static constexpr int kMoneyPad = 110;
    static constexpr int kFoodPad = 111;
    static constexpr int kMoneySlider = 300;
    static constexpr int kFoodSlider = 301;
    static constexpr int kGainsTag = 1100;
    static constexpr int kValuesTag = 1200;
    static constexpr int kUprisingTag = 1300;
    static constexpr float kSackConfirmX = 960.f;

    static CBattleStatementUI_1* getInstance();
    static CBattleStatementUI_1* existing();
    static void destroyInstance();

    void setFightWorks(CWork* attacker, CWork* defender, int isSiege, CBattleStatementUI* first);
    // 0 the loot panel, 1 the sack panel; other values change neither.
    void showStatement(int panel);
    void closeStatement();

    // The loot panel's controls.
    void moveMoneySlider(float percent);
    void moveFoodSlider(float percent);
    void openMoneyPad();
    void openFoodPad();
    void openPad(int limit, int taken, int kind, const std::function<void(int)>& entered);
    void onMoneyEntered(int value);
    void onFoodEntered(int value);
    void confirmLoot();
    void cancelLoot();
    // The sack panel's.
    void confirmSack();
    void cancelSack();

    const battlespoils::SackPlan& plan() const { return m_plan; }
    int moneyTaken() const;
    int foodTaken() const;
    CCity* conqueredCity() const { return m_plan.city; }
    cocos2d::Node* panel(int tag) const;
    cocos2d::ui::Button* button(int panelTag, int tag) const;
    cocos2d::ui::Slider* slider(int tag) const;
    std::string lootText(int tag) const;
    std::string gainText(int index) const;
    std::string valueMarkup(int row) const { return m_rowMarkup[row - 1]; }
    std::string uprisingText() const;
    std::string cityTitle() const;

private:
    CBattleStatementUI_1() = default;
    bool initScreen();
    void showSackPreview();
    void showLootFigures();
    void backToFirst();
    void finish();

    CWork* m_attacker = nullptr;
    CWork* m_defender = nullptr;
    CBattleStatementUI* m_first = nullptr;
    battlespoils::SackPlan m_plan;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    MyRichText* m_rows[7] = {};
    std::string m_rowMarkup[7];
};
