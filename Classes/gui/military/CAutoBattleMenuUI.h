#pragma once

#include "2d/CCLayer.h"
#include "duel/CAutoBattleFiled.h"
#include "game/CAutoBattleUI.h"
#include "gui/framework/CMouseProtocol.h"

#include <functional>

namespace cocos2d::ui {
class Button;
class Slider;
} // namespace cocos2d::ui

class CAutoBattleCanvas;
class CAutoBattleSelectList;
class CAutoFightWorkInterface;
class CCampFlagIcon;
class CGeneralHead;
class CTroops;
class MyRichText;

// The viewer of the player's automatic fight: both sides' leaders, flags, soldiers, food and units still
// standing, the win-chance bar, the units of each side in two lists and the battle's last log line, over the
// field's canvas. While it is shown the day step waits until it counts as finished or is closed.
class CAutoBattleMenuUI : public cocos2d::Layer, public CMouseProtocol, public CAutoBattleUI {
public:
    static constexpr const char* kScreenFile = "autobattlemenuui.csb";
    static constexpr int kBackdropTag = 1000;
    static constexpr int kPanelTag = 1231;

    static CAutoBattleMenuUI* getInstance();
    static CAutoBattleMenuUI* existing();
    static void destroyInstance();
    ~CAutoBattleMenuUI() override;

    // ---- the seam the fights use
    bool isShowing() const override { return isVisible(); }
    // The fights show the day they fight with the result marker -1: the day step does not wait for the player.
    void show(CWork* attacker, CWork* defender, int attackerSoldiers, int defenderSoldiers, int mode,
              kiwa::mebattle::CAutoBattleFiled* field, std::function<void(unsigned)> onEndFight) override;
    // A negative result marker refreshes the panels and counts as finished at once; 0 or more holds the day
    // step while the screen is shown, until the player closes it.
    void showFight(CWork* attacker, CWork* defender, int resultMarker, kiwa::mebattle::CAutoBattleFiled* field,
                   std::function<void(unsigned)> onEndFight);
    void close() override;
    // As close, for the big map freeing its resources: no music change, the log kept.
    void detach();

    bool isFinished() const { return m_finished != 0; }
    // The attacker's chance in percent, 0..100; 50 when neither side has any power.
    static int winChance(const CTroops* a, const CTroops* b);
    // One side's fighting power: soldiers x the leader's factor for the first unit's class x its coefficient.
    static float power(const CTroops* troops);
    void onBattleLog(const char* text);
    void onClose(cocos2d::Ref* sender);
    void onEndFight(cocos2d::Ref* sender);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    void resetDisplay();
    void refresh();
    void refreshInfo();
    void fillArmyLists();

    CWork* attackerWork() const { return m_attacker; }
    CWork* defenderWork() const { return m_defender; }
    const CTroops* attackerTroops() const { return m_attackerTroops; }
    kiwa::mebattle::CAutoBattleFiled* linkedField() const { return m_canvas.linkedField(); }
    // The canvas that draws the animated field over the placeholder.
    CAutoBattleCanvas* fieldCanvas() const { return m_fieldCanvas; }
    cocos2d::Node* panel() const { return m_panel; }
    cocos2d::Node* info() const { return m_info; }
    cocos2d::ui::Slider* slider() const { return m_slider; }
    // The control that ends the automatic fight and takes it to the battle map.
    cocos2d::ui::Button* endFightButton() const { return m_endButton; }
    MyRichText* battleLog() const { return m_log; }
    const std::string& lastLogLine() const { return m_lastLog; }
    CAutoBattleSelectList* armyList(int side) const { return side == 0 ? m_leftList : m_rightList; }

private:
    CAutoBattleMenuUI() = default;
    bool initScreen();
    CAutoFightWorkInterface* fightOf() const;
    void showColumn(bool attackerSide);
    void unlinkField();
    void offerEndFight();
    void putBigMapRightPanelAside();
    void giveBigMapRightPanelBack();

    CWork* m_attacker = nullptr;
    CWork* m_defender = nullptr;
    CTroops* m_attackerTroops = nullptr;
    CTroops* m_attackerReinforcements = nullptr;
    CTroops* m_defenderTroops = nullptr;
    CTroops* m_defenderReinforcements = nullptr;
    std::function<void(unsigned)> m_endFight;
    int m_finished = 1;
    // Whether the big map's right panel is put aside by this viewer, and whether it stood shown before.
    bool m_rightPanelAside = false;
    bool m_rightPanelWasShown = false;
    std::string m_lastLog;
    kiwa::mebattle::CAutoBattleWatch m_canvas;
    CAutoBattleCanvas* m_fieldCanvas = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_info = nullptr;
    cocos2d::ui::Slider* m_slider = nullptr;
    cocos2d::ui::Button* m_endButton = nullptr;
    MyRichText* m_log = nullptr;
    CAutoBattleSelectList* m_leftList = nullptr;
    CAutoBattleSelectList* m_rightList = nullptr;
    CGeneralHead* m_heads[2] = {nullptr, nullptr};
    CCampFlagIcon* m_flags[2] = {nullptr, nullptr};
};
