#include "launch/MainScreenSetup.h"

#include "bigmap/BigMapScreen.h"
#include "bigmap/BigMapTurnCalls.h"
#include "bigmap/BigMapWorldScreen.h"
#include "bigmap/CBigMapUI.h"
#include "bigmap/CWorldUI_0.h"
#include "bigmap/WorldScreenPicks.h"
#include "city/CCityScence.h"
#include "city/CMainUI.h"
#include "city/MainScreenLinks.h"
#include "city/MilitaryLinks.h"
#include "gui/pages/PageOpener.h"
#include "common/DebugLog.h"
#include "game/CTurnBased.h"
#include "game/TurnServices.h"
#include "gui/flow/CArchiveFileUI.h"
#include "launch/CSection.h"
#include "launch/CommandPageOpener.h"
#include "launch/StageGame.h"

#include <memory>

namespace {

// Leaving the campaign for the title: the world screen goes, the title menu comes, and the world is emptied
// as before a new game.
class TitleLeaving final : public mainscreen::ILeaving {
public:
    void tearDownCampaign() override
    {
        // The map's screen goes with the world; the month's marks still reach the map's sprites.
        mainscreen::setBigMap(nullptr);
        turnservices::setBigMap(&bigMapTurnCalls());
        setBigMapScreen(nullptr);
        if (CBigMapUI* map = CBigMapUI::existing()) {
            map->clearWorldMessages();
            map->releaseMapResources();
        }
        // The world screen loads the map's pictures and sprites without the big-map screen too: the sprites
        // name this campaign's cities, so they go before its records.
        bigmapworld::releaseResources();
        CBigMapUI::destroyInstance();
        CWorldUI_0::destroyInstance();
    }
    void showTitle() override { changeSection(CSection::kLaunch); }
    void resetGameTables() override { resetWorldState(); }
};

TitleLeaving s_leaving;

// The desk's city scene: its walker table is read once, the first time a desk is made.
CCityScence& cityScene()
{
    static std::unique_ptr<CCityScence> scene;
    if (!scene) {
        scene = std::make_unique<CCityScence>();
        scene->loadWalkerTable();
    }
    return *scene;
}

} // namespace

CMainUI* installMainScreen()
{
    mainscreen::setLeaving(&s_leaving);
    mainscreen::setCityScene(&cityScene());
    pages::setPageOpener(&gamePageOpener());
    militaryui::setWorldPicks(&worldScreenPicks());
    // A desk of an earlier campaign listens to a turn object that is gone: the new campaign builds its own.
    if (CMainUI::existing())
        CMainUI::clearGameState();
    // Loading a save from the campaign tears it down first, the main screen included.
    CArchiveFileUI::setLeaveWorld([] { CMainUI::clearGameState(); });
    CMainUI* desk = CMainUI::getInstance();
    fatalFileError(desk == nullptr, CMainUI::kScreenFile, CMainUI::loadError());
    if (desk)
        CTurnBased::getInstance()->bindEndTurnButton(desk->turnNode());
    return desk;
}

void removeMainScreen()
{
    CMainUI::clearGameState();
    mainscreen::setLeaving(nullptr);
    mainscreen::setCityScene(nullptr);
    pages::setPageOpener(nullptr);
    militaryui::setWorldPicks(nullptr);
}
