/*
 * Forwards the big map menu's calls to the main screen, the settings screen, the map frame and the
 * turn control through one stateless object.
 */
#include "city/MapMenuAnswers.h"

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
        // Asks for the desk that exists; without one the call does nothing.
        if (CMainUI* desk = CMainUI::existing())
            desk->openMilitaryUI(city);
    }
    void showSettings(int tabMask) override
    {
        CSetSystemUI* screen = CSetSystemUI::getInstance();
        if (screen == nullptr)
            return;
        // Empty callbacks replace those an earlier user of the shared screen may have set.
        screen->onConfirmCallback = [] {};
        screen->onCancelCallback = [] {};
        screen->showSettings(tabMask);
    }
    void openMapFrame(int row, CCity* city, bool keepOpen) override
    {
        // The frame is opened first, then told to stay open on confirm.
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

GameMenuCalls s_game;

} // namespace

IBigMapMenuCalls& gameBigMapMenuCalls()
{
    return s_game;
}
