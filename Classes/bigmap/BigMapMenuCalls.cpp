#include "bigmap/BigMapMenuCalls.h"

#include "city/CMainUI.h"
#include "game/CTurnBased.h"
#include "gui/CBaseLayerMapUI.h"
#include "gui/CCityDetailInfoUI.h"
#include "gui/CGernalDetailsUI.h"
#include "gui/TabFrameMenus.h"
#include "gui/setsystemui/CSetSystemUI.h"

#include "base/CCConsole.h"

#include <vector>

namespace {

// The game's own screens and the main screen's dispatcher.
class GameMenuCalls final : public IBigMapMenuCalls {
public:
    void runMainCommand(int command) override { cocos2d::log("big-map menu: main command %d", command); }
    void openMilitaryUI(CCity* city) override
    {
        if (CMainUI* desk = CMainUI::existing())
            desk->openMilitaryUI(city);
    }
    void showCityDetails(CCity* city) override
    {
        if (CCityDetailInfoUI* screen = CCityDetailInfoUI::getInstance())
            screen->showCity(std::vector<CCity*>{city}, city);
    }
    void showGeneralDetails(CGeneral* general) override
    {
        if (CGernalDetailsUI* screen = CGernalDetailsUI::getInstance())
            screen->showGeneral(std::vector<CGeneral*>{general}, general, true);
    }
    void showTroopsDetails(CTroops*) override { cocos2d::log("big-map menu: troops details"); }
    void showRemoveTask(CCity*) override { cocos2d::log("big-map menu: task removal"); }
    void showSettings(int tabMask) override
    {
        if (CSetSystemUI* screen = CSetSystemUI::getInstance())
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

GameMenuCalls s_game;
IBigMapMenuCalls* s_calls = &s_game;

} // namespace

IBigMapMenuCalls& bigMapMenuCalls()
{
    return *s_calls;
}

IBigMapMenuCalls* setBigMapMenuCalls(IBigMapMenuCalls* calls)
{
    IBigMapMenuCalls* old = s_calls;
    s_calls = calls ? calls : &s_game;
    return old == &s_game ? nullptr : old;
}
