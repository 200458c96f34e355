#include "launch/MainScreenSetup.h"

#include "bigmap/CWorldUI_0.h"
#include "city/CMainUI.h"
#include "city/MainScreenLinks.h"
#include "common/DebugLog.h"
#include "game/CTurnBased.h"
#include "gui/CArchiveFileUI.h"
#include "launch/CSection.h"
#include "launch/StageGame.h"

namespace {

// Leaving the campaign for the title: the world screen goes, the title menu comes, and the world is emptied
// as before a new game.
class TitleLeaving final : public mainscreen::ILeaving {
public:
    void tearDownCampaign() override { CWorldUI_0::destroyInstance(); }
    void showTitle() override { changeSection(CSection::kLaunch); }
    void resetGameTables() override { resetWorldState(); }
};

TitleLeaving s_leaving;

} // namespace

CMainUI* installMainScreen()
{
    mainscreen::setLeaving(&s_leaving);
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
}
