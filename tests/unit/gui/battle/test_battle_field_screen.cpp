// The campaign's battle screen and its loading screens: the day and its pictures, the forecast, closing
// without a battle, a battle whose map does not load, and the loading screens' polls.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include "../GuiFixture.h"

#include "battlefield/CArmyCorps.h"
#include "battlefield/CBattleFieldManager.h"
#include "bigmap/WorldDesk.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "game/AffairsServices.h"
#include "game/TurnServices.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/battle/BattleFieldScreens.h"
#include "gui/battle/CBattleFieldUI.h"
#include "gui/battle/CBattlefieldLoading.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/IBattleHud.h"

#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCTouch.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// Fixture for the tests that drive the shared battle screen. It starts each test without a map
// layer and with the battle dated month 3, day 10, and afterwards puts back the global pointers
// and pooled generals the test touched.
class BattleFieldScreen : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        // The current layer and HUD are process-wide pointers that opening a battle replaces, so
        // both are remembered before anything here changes them.
        previousLayer = CurrentMapLayer();
        previousHud = CurrentBattleHud();
        // CMapLayer keeps one instance at a time, so a layer left over from earlier would be
        // handed to this test's battle instead of a fresh one.
        CMapLayer::DestroyInstance();
        CMapLayer::SetBattleDate(3, 10);
        screen = CBattleFieldUI::getInstance();
    }
    void TearDown() override
    {
        // TearDown also runs after a fatal assertion, so the screen may be null here. The battle
        // is closed first, while its layer still exists.
        if (screen)
            screen->closeBattle();
        SoundManager::getInstance()->stopAllSounds();
        // The order matters: the layer goes before the pooled map objects, and the remembered
        // pointers are set last because destroying the layer leaves no current one.
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        SetCurrentMapLayer(previousLayer);
        SetCurrentBattleHud(previousHud);
        CMapLayer::SetBattleDate(1, 1);
        // The generals come from the manager's pool and are not deleted here. Emptying the troops
        // and the slot keeps later tests from finding them, which also lets two tests use the ids
        // 9103 and 9104.
        for (CGeneral* g : made) {
            g->getWork()->troops.reset();
            CGeneralManager::getInstance()->getSlots()[static_cast<std::size_t>(g->getId())] = nullptr;
        }
        GuiTest::TearDown();
    }

    // A work of the general with one unit of army type 2.
    CWork* workWith(int generalId, int soldiers)
    {
        // The id doubles as the index into the manager's slots, so it must lie within them. The
        // returned work belongs to the general, and the caller does not free it.
        CGeneralManager* generals = CGeneralManager::getInstance();
        CGeneral* g = generals->getPooledGeneral(generalId);
        g->reset();
        // The general stands outside the campaign, with neither camp nor city.
        g->camp = nullptr;
        g->city = nullptr;
        generals->getSlots()[static_cast<std::size_t>(generalId)] = g;
        made.push_back(g);
        CWork* work = g->getWork();
        // Idle and facing 0, whatever an earlier test's march left in the pooled record.
        work->initPosed(g, 0.0f, 0);
        work->troops.reset();
        CArmyUnit unit;
        unit.armyType = 2;
        unit.general = g;
        unit.soldiers = soldiers;
        unit.morale = 70;
        work->troops.addArmy(unit);
        return work;
    }

    // The battle layer's frames and the results it hands on after them.
    void step(int frames)
    {
        // The current layer is looked up again in every frame because a callback run by the
        // scheduler may close the battle and destroy it. From then on the scheduler alone
        // advances. Three frames make 0.3 seconds.
        for (int i = 0; i < frames; ++i) {
            if (CMapLayer* layer = CMapLayer::GetCurrent())
                layer->Update(0.1f);
            Director::getInstance()->getScheduler()->update(0.1f);
        }
    }

    CBattleFieldUI* screen = nullptr;
    IMapLayerQueries* previousLayer = nullptr;
    IBattleHud* previousHud = nullptr;
    // Generals handed out by workWith, kept so that TearDown can empty their slots.
    std::vector<CGeneral*> made;
};

// The desk as the battle screen sees it: only its answers to the question of leaving for the title menu.
class TitleAnswerDesk final : public worlddesk::IDesk {
public:
    void updateFrame(float) override {}
    void hideForWorld() override {}
    void backToMainScreen() override {}
    void playSeasonMusic(int, int) override {}
    void onSatrapIcon(cocos2d::Ref*) override {}
    void enterCity(CCity*) override {}
    void returnToTitle(int answer) override { answers.push_back(answer); }
    // Answers in the order they arrive: 0 for cancel and 1 for OK.
    std::vector<int> answers;
};

TEST_F(BattleFieldScreen, TheQuitQuestionsAnswerGoesToTheDesk)
{
    ASSERT_NE(screen, nullptr);
    TitleAnswerDesk desk;
    worlddesk::IDesk* previous = worlddesk::desk();
    worlddesk::setDesk(&desk);
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_NE(box, nullptr);
    // One press answers the question, so it is asked again before the second button. Cancel and
    // then OK must reach the desk as 0 and 1, in that order.
    screen->askQuitToTitle();
    box->pressButton(CQueryMissionUI::kCancelTag);
    screen->askQuitToTitle();
    box->pressButton(CQueryMissionUI::kOkTag);
    EXPECT_EQ(desk.answers, (std::vector<int>{0, 1}));
    box->closeQuery();
    worlddesk::setDesk(previous);
}

TEST_F(BattleFieldScreen, ClosingWithNoBattleOnlyHidesTheScreen)
{
    ASSERT_NE(screen, nullptr);
    screen->bringToFront();
    EXPECT_TRUE(screen->isVisible());
    // No battle was opened, so closing must cope with a null manager and still hide the screen.
    screen->closeBattle();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(screen->manager, nullptr);
    EXPECT_EQ(CBattleFieldManager::getCurrent(), nullptr);
}

TEST_F(BattleFieldScreen, ADayShowsItsNumberAndConditionsAndTheForecastAtMostFiveDays)
{
    ASSERT_NE(screen, nullptr);
    CWork* first = workWith(9101, 2000);
    CWork* second = workWith(9102, 1500);
    screen->resultDelegate = [](int) {};
    // The empty map name makes the manager fall back to its default field map, checked below. Both
    // works face 0, and still the two corps must get different sides, 1 and 2.
    screen->openBattle(-1, 1, first, second, "", "The Ford", 0, 0, 1, -1, nullptr, nullptr);
    ASSERT_NE(screen->manager, nullptr);
    ASSERT_FALSE(screen->manager->setupFailed()) << "the default field map opens";
    EXPECT_EQ(screen->manager->mapFile(), "battlefiled1.sgm");
    EXPECT_EQ(screen->manager->firstSide(), 1);
    EXPECT_EQ(screen->manager->secondSide(), 2) << "both works face the same way";
    screen->setDay(3);
    char expected[64];
    // The expected text is formatted from the same language entry the screen uses, so the check
    // does not depend on the wording.
    std::snprintf(expected, sizeof expected, CLanguageManager::getInstance()->getText(CBattleFieldUI::kDayText), 3);
    EXPECT_EQ(screen->roundText->getString(), expected);
    EXPECT_EQ(screen->day, 3);
    // The layer's own plan for day 3 tells which pictures to expect, so the test holds for
    // whatever weather that day was given.
    int kind = -1;
    int wind = -1;
    screen->manager->mapLayer()->GetRoundWeather(3, kind, wind);
    ASSERT_NE(CBattleFieldUI::weatherPicture(kind), nullptr);
    EXPECT_EQ(screen->currentWeatherIcon->getTextureFile(), CBattleFieldUI::weatherPicture(kind));
    EXPECT_EQ(screen->currentWindIcon->getTextureFile(), CBattleFieldUI::windPicture(wind));
    screen->showForecast();
    // Opened on day 3, the forecast fills its limit of five days.
    EXPECT_EQ(screen->forecastShown, 5);
    EXPECT_TRUE(screen->forecastPanel->isVisible());
    EXPECT_FALSE(screen->currentWeatherIcon->getParent()->isVisible()) << "the day panel gives way";
    screen->hideForecast();
    EXPECT_FALSE(screen->forecastPanel->isVisible());
    EXPECT_TRUE(screen->currentWeatherIcon->getParent()->isVisible());
    // Numbers without a picture, here weather 6 and wind 9, give null rather than a substitute, so
    // callers have to check the result.
    EXPECT_EQ(CBattleFieldUI::weatherPicture(6), nullptr);
    EXPECT_EQ(CBattleFieldUI::windPicture(9), nullptr);
    EXPECT_STREQ(CBattleFieldUI::windPicture(5), "elements/a1/new_battlefield_04.png");
}

// The battle screen's end-phase button belongs to the open battle's layer, which enables it in the player's
// phase; a press ends the player's phase and leaves the battle on the map.
TEST_F(BattleFieldScreen, TheEndPhaseButtonEndsThePlayersPhaseOfTheOpenBattle)
{
    ASSERT_NE(screen, nullptr);
    screen->resultDelegate = [](int) {};
    // C++ does not fix the order in which the two workWith calls run. That does no harm, since
    // they prepare different generals.
    screen->openBattle(-1, 1, workWith(9103, 2000), workWith(9104, 1500), "", "The Ford", 0, 0, 1, -1, nullptr,
                       nullptr);
    ASSERT_NE(screen->manager, nullptr);
    CMapLayer* layer = screen->manager->mapLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(screen->endPhaseButton, nullptr);
    EXPECT_EQ(layer->m_endPhaseButton, screen->endPhaseButton) << "the layer holds the screen's button";
    EXPECT_FALSE(screen->endPhaseButton->isEnabled()) << "disabled until the player's phase";
    // Both flags are cleared so that the checks below see the effect of this press alone.
    layer->m_phaseEndRequested = 0;
    layer->m_endRequested = 0;
    // No player's phase is reached in this test, so the button is enabled by hand.
    screen->endPhaseButton->setEnabled(true);
    Touch touch;
    touch.setTouchInfo(0, 0, 0);
    // A cocos2d widget counts a touch end as a click when it is highlighted; without this line the
    // release would be treated as cancelled. The touch goes straight to the button, past the event
    // dispatcher.
    screen->endPhaseButton->setHighlighted(true);
    screen->endPhaseButton->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(layer->m_phaseEndRequested, 1) << "the player's phase is asked to end";
    EXPECT_EQ(layer->m_endRequested, 0) << "the battle is not left";
}

// The end-of-phase prompt's two buttons answer it, and the result panel's button leaves the battle: each is
// bound to the open battle's layer, so a battle in the window goes past its prompt and its result.
TEST_F(BattleFieldScreen, ThePromptAndTheResultPanelAnswerTheBattleThroughTheirButtons)
{
    ASSERT_NE(screen, nullptr);
    screen->resultDelegate = [](int) {};
    screen->openBattle(-1, 1, workWith(9105, 2000), workWith(9106, 1500), "", "The Ford", 0, 0, 1, -1, nullptr,
                       nullptr);
    ASSERT_NE(screen->manager, nullptr);
    CMapLayer* layer = screen->manager->mapLayer();
    ASSERT_NE(layer, nullptr);
    Node* forecast = screen->ForecastGroup();
    ASSERT_NE(forecast, nullptr);
    ASSERT_EQ(layer->m_endPromptNode, forecast->getChildByTag(249)) << "the layer shows the HUD's prompt";
    // Presses the button found two tags below the parent. It returns false if the holder or button
    // is missing or is another type of widget, so that the surrounding assertion fails instead of
    // a null pointer being followed.
    auto press = [](Node* parent, int group, int tag) {
        Node* holder = parent ? parent->getChildByTag(group) : nullptr;
        auto* button = holder ? dynamic_cast<ui::Button*>(holder->getChildByTag(tag)) : nullptr;
        if (button == nullptr)
            return false;
        button->setEnabled(true);
        Touch touch;
        touch.setTouchInfo(0, 0, 0);
        button->setHighlighted(true);
        button->onTouchEnded(&touch, nullptr);
        return true;
    };
    layer->m_promptAnswer = 0;
    // In the prompt's group 0, button 1 stores the answer 1 and button 2 stores 2. The zero set
    // before shows that the first press wrote its value.
    ASSERT_TRUE(press(layer->m_endPromptNode, 0, 1));
    EXPECT_EQ(layer->m_promptAnswer, 1) << "yes, the phase is over";
    ASSERT_TRUE(press(layer->m_endPromptNode, 0, 2));
    EXPECT_EQ(layer->m_promptAnswer, 2) << "no, the phase goes on";
    layer->m_endRequested = 0;
    layer->m_phaseEndRequested = 0;
    // Button 903 of the result panel 914 raises both flags, whereas the end-phase button raises
    // the phase flag alone.
    ASSERT_TRUE(press(forecast, 914, 903));
    EXPECT_EQ(layer->m_endRequested, 1) << "the result picture is left";
    EXPECT_EQ(layer->m_phaseEndRequested, 1);
}

// A battle still on the field at the month's end steps aside for the month's turn and comes back after it:
// back, the battle screen is the top open screen again, whatever the turn showed and closed on the way, so
// the presses on the field reach the battle (an empty stack lets the big map claim them).
TEST_F(BattleFieldScreen, ABattleBackFromTheMonthsTurnIsTheTopOpenScreenAgain)
{
    ASSERT_NE(screen, nullptr);
    TBattleSite site;
    site.inField = 1;
    ASSERT_TRUE(battleFieldAffairsScreen().openBattle(site, true, workWith(9107, 2000), workWith(9108, 1500),
                                                      nullptr, [](int) {}));
    ASSERT_NE(topOpenScreen(), nullptr);
    EXPECT_EQ(topOpenScreen()->screen, screen);
    // The first pass takes the desk off the stack before the battle returns; the second leaves it
    // there, so the battle screen has to rise above it.
    for (const bool deskStaysOpen : {false, true}) {
        SCOPED_TRACE(deskStaysOpen ? "the desk stays open under it" : "the turn left no screen open");
        ITurnBattle& turn = battleFieldTurnCalls();
        // Leaving for the turn hides the screen but does not close the battle, so the same screen
        // can come back below.
        turn.leaveBattleMap();
        EXPECT_FALSE(screen->isVisible());
        Node* desk = Node::create();
        // Node::create returns an autoreleased node. The extra reference keeps it alive until the
        // matching release, whatever the stack does with it.
        desk->retain();
        pushOpenScreen(desk, nullptr);
        turn.openBigMap();
        if (!deskStaysOpen)
            removeOpenScreen(desk);
        turn.returnToBattleMap();
        EXPECT_TRUE(screen->isVisible());
        ASSERT_NE(topOpenScreen(), nullptr);
        EXPECT_EQ(topOpenScreen()->screen, screen);
        // This matters for the second pass; in the first the desk has already been removed.
        removeOpenScreen(desk);
        desk->release();
    }
    // Shown again by the fight's own call after a pause, it is on top as well.
    screen->setHidden(1);
    EXPECT_FALSE(screen->isVisible());
    Node* page = Node::create();
    page->retain();
    // A page opened during the pause takes the top place, so making the screen visible again is
    // not enough: setHidden(0) must also raise it.
    pushOpenScreen(page, nullptr);
    screen->setHidden(0);
    ASSERT_NE(topOpenScreen(), nullptr);
    EXPECT_EQ(topOpenScreen()->screen, screen);
    removeOpenScreen(page);
    page->release();
}

TEST_F(BattleFieldScreen, AMapThatDoesNotLoadEndsTheBattleAfterItOpenedWithTheCorpsWrittenBack)
{
    ASSERT_NE(screen, nullptr);
    CWork* first = workWith(9103, 2000);
    CWork* second = workWith(9104, 1500);
    std::vector<int> modes;
    TBattleSite site;
    // No map of this name exists, so the layer's set-up fails although openBattle itself still
    // returns true.
    site.mapFile = "nowhere.sgm";
    site.inField = 1;
    IAffairsBattleScreen& battles = battleFieldAffairsScreen();
    // The callback holds references to locals of this test, which is fine because the steps that
    // trigger it run before the test returns. It closes the battle from inside the notification,
    // so the code that calls it must survive that.
    ASSERT_TRUE(battles.openBattle(site, true, first, second, nullptr, [&modes, &battles](int mode) {
        modes.push_back(mode);
        // As the affairs do: a battle without a decision goes on automatically, and its screen closes.
        if (mode == 3)
            battles.closeBattle();
    }));
    EXPECT_TRUE(modes.empty()) << "nothing is answered within the opening";
    ASSERT_NE(CBattleFieldManager::getCurrent(), nullptr);
    // While the battle is open, the campaign unit's link points at the matching unit inside the
    // manager's corps. It has to be cleared before the manager goes, or it would dangle.
    EXPECT_EQ(first->troops.units[0].link, &CBattleFieldManager::getCurrent()->firstCorps()->member(0)->unit());
    step(3);
    EXPECT_EQ(modes, std::vector<int>{3});
    EXPECT_EQ(CBattleFieldManager::getCurrent(), nullptr) << "the manager is gone";
    EXPECT_EQ(screen->manager, nullptr);
    // No fighting took place, so writing the corps back must leave morale and soldiers at the
    // figures workWith was given, with the links cut.
    for (const CWork* work : {first, second}) {
        EXPECT_EQ(work->troops.units[0].link, nullptr);
        EXPECT_EQ(work->troops.units[0].morale, 70);
    }
    EXPECT_EQ(first->troops.units[0].soldiers, 2000);
    EXPECT_EQ(second->troops.units[0].soldiers, 1500);
}

TEST_F(BattleFieldScreen, TheLoadingScreensAreReadyFromTheSixtyFirstPollAndIndependent)
{
    CBattlefieldLoading* entering = CBattlefieldLoading::getInstance();
    CBattlefieldLoading* leaving = CBattlefieldLoading::getSecondInstance();
    ASSERT_NE(entering, nullptr);
    ASSERT_NE(leaving, nullptr);
    EXPECT_NE(entering, leaving);
    EXPECT_EQ(entering, CBattlefieldLoading::getInstance());
    entering->showAgain();
    leaving->showAgain();
    EXPECT_TRUE(entering->isVisible());
    ASSERT_NE(entering->tipText(), nullptr);
    EXPECT_FALSE(entering->tipText()->getString().empty()) << "a loading tip";
    // isReady counts its own calls, so each check here is one poll. Polls 1 to 60 answer false and
    // the call after the loop is the 61st; another call in between would shift the limit.
    for (int poll = 1; poll <= 60; ++poll)
        ASSERT_FALSE(entering->isReady()) << poll;
    EXPECT_TRUE(entering->isReady());
    EXPECT_EQ(leaving->ticks(), 0) << "the other instance counts its own polls";
    EXPECT_FALSE(leaving->isReady());
    entering->hide();
    EXPECT_FALSE(entering->isVisible());
    // Hiding sets the count back to zero, so the next showing waits its full length again.
    EXPECT_EQ(entering->ticks(), 0);
    leaving->hide();
    // Of the values tried, 6 has a picture of its own while 0 and 5 share the ordinary one.
    EXPECT_EQ(CBattlefieldLoading::pictureStyleFor(6), 186);
    EXPECT_EQ(CBattlefieldLoading::pictureStyleFor(0), 185);
    EXPECT_EQ(CBattlefieldLoading::pictureStyleFor(5), 185);
}

// Ties the style numbers returned by pictureStyleFor to the data file. Rows are counted from zero,
// so style 185 is the file's 186th line.
TEST(BattleFieldData, TheLoadingBackdropsArePictureStyles185And186)
{
    std::ifstream in(std::string(VARKELM_SOURCE_DIR) + "/res/picturestyleconfig.txt");
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(in, line))
        rows.push_back(line);
    // Stops the test before rows 185 and 186 are indexed. A file that cannot be opened gives no
    // rows and fails here too.
    ASSERT_GT(rows.size(), 186u);
    // The tab after the name matters: without it, the row of battlefield_loading_6 would match as
    // well.
    EXPECT_NE(rows[185].find("battlefield_loading\t"), std::string::npos) << rows[185];
    EXPECT_NE(rows[186].find("battlefield_loading_6"), std::string::npos) << rows[186];
}

} // namespace
