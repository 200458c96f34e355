// The window's month screens: the turn's talk and the frame's talk line wait in the talk box until it is
// closed, and the questions wait in the query box for the player's answer, which closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GuiFixture.h"
#include "gui/framework/CPublicLayer.h"
#include "game/DayEvents.h"
#include "game/TurnServices.h"
#include "game/works/AwayServices.h"
#include "common/ReportLog.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "launch/CampaignWindowScreens.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "game/CFightWorkServices.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/state/CPolicyUI.h"
#include "gui/buildings/CTreasureRewardUI.h"
#include "gui/officers/CLfg_JiYuanUI.h"
#include "gui/officers/CLfg_RuGeUI.h"
#include "world/CCity.h"
#include "general/CGeneral.h"
#include "gui/dialogs/MissionWindowScreens.h"
#include "gui/duel/CAutoSoloBattleUI.h"
#include "gui/duel/CSoloReadyUI.h"
#include "gui/duel/QuickDuel.h"
#include "story/MissionScreens.h"
#include "system/SetInfo.h"

namespace {

class WindowScreensTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        installCampaignWindowScreens();
        talkBox = CCommonTalkUI::getInstance();
        queryBox = CQueryMissionUI::getInstance();
        ASSERT_NE(talkBox, nullptr);
        ASSERT_NE(queryBox, nullptr);
    }
    void TearDown() override
    {
        removeCampaignWindowScreens();
        talkBox->hide();
        queryBox->closeQuery();
        CAutoSoloBattleUI::destroyInstance();
        GuiTest::TearDown();
    }

    CCommonTalkUI* talkBox = nullptr;
    CQueryMissionUI* queryBox = nullptr;
};

TEST_F(WindowScreensTest, TalkWaitsInTheTalkBoxUntilItIsClosed)
{
    int closed = 0;
    turnservices::screens()->talkText("The roads are quiet.", nullptr, [&] { ++closed; });
    EXPECT_TRUE(talkBox->isVisible());
    EXPECT_EQ(closed, 0);
    talkBox->closeBox();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(talkBox->isVisible());

    // The frame's talk line speaks in the same box and closes by itself.
    showFrameTalk(141);
    EXPECT_TRUE(talkBox->isVisible());
    EXPECT_TRUE(talkBox->isTimerArmed());
}

TEST_F(WindowScreensTest, AQuestionWaitsInTheQueryBoxAndTheAnswerClosesIt)
{
    struct Case {
        const char* asker;
        std::function<void(std::function<void(int)>)> ask;
        int button;
        int answer;
    };
    const std::vector<Case> cases = {
        {"a day event's proposal",
         [](std::function<void(int)> onAnswer) {
             dayevents::proposalScreen().ask(nullptr, "Will you take him in?", std::move(onAnswer), {});
         },
         CQueryMissionUI::kOkTag, 1},
        {"an away work's question",
         [](std::function<void(int)> onAnswer) {
             awayservices::screens()->askQuestion(nullptr, reportLineMarkup("Shall we go on?"), std::move(onAnswer));
         },
         CQueryMissionUI::kCancelTag, 0},
    };
    for (const Case& c : cases) {
        std::vector<int> answers;
        c.ask([&](int answer) { answers.push_back(answer); });
        EXPECT_TRUE(queryBox->isVisible()) << c.asker;
        EXPECT_TRUE(answers.empty()) << c.asker;
        queryBox->pressButton(c.button);
        EXPECT_EQ(answers, std::vector<int>{c.answer}) << c.asker;
        EXPECT_FALSE(queryBox->isVisible()) << c.asker;
    }
}

// A march that garrisoned a city waits on the city's policy page in its frame; leaving the page lets it go.
TEST_F(WindowScreensTest, AGarrisonedMarchWaitsOnThePolicyPageInItsFrame)
{
    EXPECT_TRUE(hasTabPage(CPolicyUI::kPageKind));
    IGarrisonPolicyScreen* screen = fightworkservices::policyScreen();
    ASSERT_NE(screen, nullptr);
    CCity city;
    city.id = 2;
    int released = 0;
    screen->open(&city, [&] { ++released; });
    CPolicyUI* page = CPolicyUI::existingInstance();
    ASSERT_TRUE(page && page->isVisible());
    EXPECT_EQ(page->currentCity(), &city);
    EXPECT_EQ(released, 0);
    CBaseLayerMapUI::getInstance()->closeFrame(nullptr);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(page->hasCloseDelegate());
    destroyTabFrames();
    resetTabPageDescriptors();
    CPolicyUI::destroyInstance();
    removeCampaignWindowScreens();
    EXPECT_EQ(fightworkservices::policyScreen(), nullptr);
    EXPECT_FALSE(hasTabPage(CPolicyUI::kPageKind));
}

// The treasure page under both its kinds and the hall plate's two children's pages come from the page
// factory of the assembled game, and leave it with the window's screens.
TEST_F(WindowScreensTest, TheTreasureAndChildrenPagesAreMadeByKind)
{
    const int kinds[] = {CTreasureRewardUI::kPageKind, CTreasureRewardUI::kSecondPageKind, CLfg_JiYuanUI::kPageKind,
                         CLfg_RuGeUI::kPageKind};
    EXPECT_EQ(kinds[0], 22);
    EXPECT_EQ(kinds[1], 23);
    EXPECT_EQ(kinds[2], 65);
    EXPECT_EQ(kinds[3], 66);
    cocos2d::Node* pages[4] = {};
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(hasTabPage(kinds[k])) << kinds[k];
        CComboProtocol* pageInterface = nullptr;
        createTabPage(kinds[k], pages[k], pageInterface);
        EXPECT_NE(pages[k], nullptr) << kinds[k];
        EXPECT_NE(pageInterface, nullptr) << kinds[k];
    }
    EXPECT_EQ(pages[0], CTreasureRewardUI::existingInstance());
    EXPECT_EQ(pages[1], pages[0]) << "kinds 22 and 23 are the same page";
    EXPECT_EQ(pages[2], CLfg_JiYuanUI::existingInstance());
    EXPECT_EQ(pages[3], CLfg_RuGeUI::existingInstance());
    destroyTabFrames();
    resetTabPageDescriptors();
    CTreasureRewardUI::destroyInstance();
    CLfg_JiYuanUI::destroyInstance();
    CLfg_RuGeUI::destroyInstance();
    removeCampaignWindowScreens();
    for (int kind : kinds)
        EXPECT_FALSE(hasTabPage(kind)) << kind;
}

} // namespace

namespace {

// The window's duels: the away works' duel, the battle map's duel and a mission's duel all open the duel
// preparation screen with their callers' values, and its result comes back through their callbacks once.
TEST_F(WindowScreensTest, EveryDuelSeamOpensThePreparationScreen)
{
    CGeneral first(501);
    CGeneral second(502);
    CSoloReadyUI* ready = CSoloReadyUI::getInstance();
    ASSERT_NE(ready, nullptr);
    int results = 0;
    awayservices::screens()->showDuelReady(&first, &second, [&](int) { ++results; });
    EXPECT_TRUE(ready->isVisible());
    EXPECT_EQ(ready->playerGeneral(), &first);
    EXPECT_EQ(ready->request().heavyInjury, 1);
    EXPECT_TRUE(ready->hasResultCallback());
    ready->resetAfterDuel();

    awayservices::screens()->showBattleDuelReady(&first, true, &second, false, [&](int) { ++results; });
    EXPECT_TRUE(ready->isVisible());
    EXPECT_EQ(ready->request().opponentMayCapture, 1) << "the player's general is not the commander";
    EXPECT_EQ(ready->request().playerMayCapture, 0);

    missionscreens::setScreens(&windowMissionScreens());
    missionscreens::screens()->showDuelReady(&first, &second, [&](int) { ++results; });
    EXPECT_TRUE(ready->isVisible());
    // The quick path plays the duel back and hands the result back once, on the end box's click.
    theSetInfo().functionMode = 0;
    ready->fillRandomRounds();
    ready->confirmDuelRounds();
    theSetInfo().functionMode = 1;
    CAutoSoloBattleUI* quick = CAutoSoloBattleUI::existing();
    ASSERT_NE(quick, nullptr);
    quick->advance(30.f);
    quick->onFinish();
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(ready->isVisible());
    missionscreens::setScreens(nullptr);
}

// A duel the player does not watch plays back on the quick duel's screen, opened at once with functionMode 0
// and after the declined question with 1; its result comes back once, when the end box is clicked.
TEST_F(WindowScreensTest, AnUnwatchedDuelPlaysBackOnTheQuickDuelScreen)
{
    CGeneral first(501);
    CGeneral second(502);
    ASSERT_NE(dynamic_cast<QuickDuelScreen*>(QuickDuel::getInstance()), nullptr) << "installed with the window";
    CSoloReadyUI* ready = CSoloReadyUI::getInstance();
    ASSERT_NE(ready, nullptr);
    const int savedMode = theSetInfo().functionMode;
    for (const int mode : {0, 1}) {
        theSetInfo().functionMode = mode;
        std::vector<int> results;
        awayservices::screens()->showDuelReady(&first, &second, [&](int result) { results.push_back(result); });
        ready->fillRandomRounds();
        ready->confirmDuelRounds();
        EXPECT_EQ(queryBox->isVisible(), mode == 1) << "functionMode " << mode << " asks whether to watch";
        if (mode == 1)
            queryBox->pressButton(CQueryMissionUI::kCancelTag);
        CAutoSoloBattleUI* quick = CAutoSoloBattleUI::existing();
        ASSERT_NE(quick, nullptr) << mode;
        EXPECT_TRUE(quick->isVisible()) << mode;
        EXPECT_TRUE(results.empty()) << mode << ": nothing is handed back before the playback ends";
        quick->advance(30.f);
        ASSERT_TRUE(quick->finished()) << mode;
        EXPECT_TRUE(ready->isVisible()) << mode << ": the preparation stays behind the playback";
        quick->onFinish(); // the end box's click
        ASSERT_EQ(results.size(), 1u) << mode;
        EXPECT_GE(results[0], 1);
        EXPECT_LE(results[0], 5);
        EXPECT_FALSE(quick->isVisible()) << mode;
        EXPECT_FALSE(ready->isVisible()) << mode;
        EXPECT_FALSE(ready->hasResultCallback()) << mode;
    }
    theSetInfo().functionMode = savedMode;
    removeCampaignWindowScreens();
    EXPECT_EQ(dynamic_cast<QuickDuelScreen*>(QuickDuel::getInstance()), nullptr) << "left with the window";
}

} // namespace
