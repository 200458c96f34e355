#pragma once

#include "bigmap/BigMapPopmenuLink.h"

#include <utility>
#include <vector>

class CBigMapSprite;
class CCamp;
class CCity;
class CGameElementList;
class CNumberInputdlgUI;
class CWork;

// The command menu of the big map: a tap on a city or a general opens the menu that fits the object and the
// moment of the turn, and the menu bar opens the information and the system menus. The menus are rows of
// one table (bigmapmenu::menuRow) shown as buttons in the big-map screen's chooser panel; submenus replace
// them there and the panel's back button goes back up. Kept for the run once made.
class CBigMapPopmenu final : public IBigMapPopmenu {
public:
    // What the menu is showing.
    enum State : int { kNone = 0, kMainMenu = 1, kSubmenu = 2 };

    static CBigMapPopmenu* getInstance();

    void init();

    // IBigMapPopmenu
    void openFor(CBigMapSprite* sprite) override;
    void close() override;
    void openMenuBar(int kind) override;
    void onBackButton() override;
    void setState(int state) override { m_state = state; }

    void openMenu(int index);
    void openSubmenu(int index);
    void showMenu(int count, int index);
    // A click of a menu button; the command is the button's tag.
    void onMenuItem(int command);
    void openCitySubmenu(int command, CBigMapSprite* sprite);

    // The menu a sprite gets now, -1 for none; a march's menu notes the march and the player's city near it.
    int chooseMenu(CBigMapSprite* sprite);
    // The row of the submenu that command (33..36) opens for the city, -1 for another command.
    static int citySubmenu(int command, const CCity* city, int turnState);
    // The first of the player's cities (table order) close enough to the march for its food and garrison.
    static CCity* nearestPlayerCity(const CWork* work);

    // ---- the commands, by group
    void runSystemCommand(int command);
    void runCityCommand(int command, CBigMapSprite* sprite);
    void runWorkCommand(int command, CBigMapSprite* sprite);
    void runMarchCommand(int command, CBigMapSprite* sprite);
    void runVisitorCommand(int command, CBigMapSprite* sprite);

    // ---- the answers that come back later
    void onWithdrawAnswer(int answer);
    void onTakeOverAnswer(int answer);
    int onCampChosen(CGameElementList* list);
    void onRouteChosen(CWork* work, int cellX, int cellY);
    void onAttackConfirm(int answer);
    void openSupplyInput(CWork* work);
    void onSupplyChosen(int value);

    // The camps the player may take over: valid ones that have a capital.
    static std::vector<CCamp*> takeOverCandidates();
    // The supply dialog's figures for a force: the most food it may carry, the city's stock and the daily
    // need; false when the force has no units.
    struct SupplyLimits {
        int maximum = 0;
        int stock = 0;
        int dailyNeed = 0;
    };
    static bool supplyLimits(const CWork* work, const CCity* city, SupplyLimits& out);
    // The cells a march may be sent to (the cities its camp reaches), those of its own camp among them and
    // those of camps it would rather not attack; answers the march's own cell.
    using Cell = std::pair<int, int>;
    static Cell collectRouteChoices(const CWork* work, std::vector<Cell>& destinations, std::vector<Cell>& own,
                                    std::vector<Cell>& friendly);

    CBigMapSprite* selectedSprite() const { return m_selected; }
    CWork* menuWork() const { return m_menuWork; }
    CCity* nearestCity() const { return m_nearestCity; }
    int state() const { return m_state; }
    int menuIndex() const { return m_menuIndex; }
    // The menu last shown: its row and the commands of its buttons.
    int shownRow() const { return m_shownRow; }

private:
    CBigMapPopmenu() = default;

    // The drawer's next pending action (its codes).
    static void requestDrawerAction(int code);

    void showCityTips(CCity* city);
    void showBattleTips(CWork* work);
    void showWorkTips(CWork* work, const char* target);
    void showTipsAtSelected(const char* text, int kind);
    void showRouteOf(CWork* work);

    CBigMapSprite* m_selected = nullptr;
    CWork* m_queryWork = nullptr;
    CCity* m_nearestCity = nullptr;
    CWork* m_menuWork = nullptr;
    int m_state = kNone;
    int m_menuIndex = 0;
    int m_shownRow = -1;
    // The retarget that waits for the attack question: the march, the city and its cell.
    CWork* m_attackWork = nullptr;
    CCity* m_attackCity = nullptr;
    int m_attackCellX = 0;
    int m_attackCellY = 0;
};
