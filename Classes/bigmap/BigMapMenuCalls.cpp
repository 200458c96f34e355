#include "bigmap/BigMapMenuCalls.h"

#include "city/CMainUI.h"
#include "game/CTurnBased.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/setsystemui/CSetSystemUI.h"

namespace {

// The game's own screens and the main screen's dispatcher.
class GameMenuCalls final : public IBigMapMenuCalls {
public:
    void runMainCommand(int command) override { CMainUI::runCommand(command); }
    void openMilitaryUI(CCity* city) override
    {
        if (CMainUI* desk = CMainUI::existing())
            desk->openMilitaryUI(city);
    }
    void showSettings(int tabMask) override
    {
        CSetSystemUI* screen = CSetSystemUI::getInstance();
        if (screen == nullptr)
            return;
        screen->onConfirmCallback = [] {};
        screen->onCancelCallback = [] {};
        screen->showSettings(tabMask);
    }
    void openMapFrame(int row, CCity* city, bool keepOpen) override
    {
        openMapFrameMenu(row, city, 0);
        if (keepOpen)
            if (CBaseLayerMapUI* frame = CBaseLayerMapUI::getInstance())
                frame->setCloseOnConfirm(false);
    }
    void bindEndTurnPanel() override
    {
        if (CMainUI* desk = CMainUI::existing())
            CTurnBased::getInstance()->bindEndTurnButton(desk->turnNode());
    }
};

// Runs nothing: the menu of a run without the game's screens.
class QuietMenuCalls final : public IBigMapMenuCalls {
public:
    void runMainCommand(int) override {}
    void openMilitaryUI(CCity*) override {}
    void showSettings(int) override {}
    void openMapFrame(int, CCity*, bool) override {}
    void bindEndTurnPanel() override {}
};

GameMenuCalls s_game;
QuietMenuCalls s_quietCalls;
IBigMapMenuCalls* s_calls = &s_quietCalls;

} // namespace

IBigMapMenuCalls& bigMapMenuCalls()
{
    return *s_calls;
}

IBigMapMenuCalls& gameBigMapMenuCalls()
{
    return s_game;
}

IBigMapMenuCalls* setBigMapMenuCalls(IBigMapMenuCalls* calls)
{
    IBigMapMenuCalls* old = s_calls;
    s_calls = calls ? calls : &s_quietCalls;
    return old == &s_quietCalls ? nullptr : old;
}
