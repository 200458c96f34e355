/*
 * Checks the controls around the big map, from the speed button and the day dial to the satrap and
 * status panels, and then how the desk and the map swap places over a turn. The tests call the
 * screen's handlers directly or fire the day listeners of CTurnBased, then read the widgets. Turn
 * state lives in the shared CTurnBased instance, so a test sets phase or day before the call that
 * depends on it.
 */
#include "BigMapScreenFixture.h"

#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapUI.h"
#include "common/BgMusicConfigManager.h"
#include "common/FormatText.h"
#include "common/SoundManager.h"
#include "game/CTurnBased.h"
#include "gui/framework/DateLine.h"
#include "gui/widgets/CCampFlagIcon.h"

#include "cocostudio/CCActionTimeline.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <string>

namespace {

using cocos2d::Node;
using BigMapControlsTest = BigMapScreenTest;

TEST_F(BigMapControlsTest, SpeedButtonCyclesTheDayLengthAndItsPicture)
{
    EXPECT_EQ(screen->speedStep(), 1);
    EXPECT_EQ(screen->speedPicture()->getTextureFile(), "elements/a1/big_map_4.png");
    struct Case {
        int step;
        const char* picture;
    };
    const Case cases[] = {
        {2, "elements/a1/big_map_4_1.png"}, {3, "elements/a1/big_map_4_2.png"}, {1, "elements/a1/big_map_4.png"}};
    for (const Case& c : cases) {
        screen->onSpeedButton(screen);
        EXPECT_EQ(screen->speedStep(), c.step);
        EXPECT_EQ(screen->speedPicture()->getTextureFile(), c.picture);
    }
    // One more press leaves step 2, so the return to step 1 after the load is a real change.
    screen->onSpeedButton(screen);
    screen->loadMapResources();
    EXPECT_EQ(screen->speedStep(), 1) << "a load starts at the normal day length";
    EXPECT_EQ(screen->speedPicture()->getTextureFile(), "elements/a1/big_map_4.png");
}

TEST_F(BigMapControlsTest, DayDialAndDayTextFollowTheDays)
{
    struct Case {
        unsigned day;
        int frame;
    };
    // The three pairs fit day * 3 / 2 in whole numbers: 1 gives 1, 20 gives 30 and 30 gives 45.
    for (const Case& c : {Case{1, 1}, Case{20, 30}, Case{30, 45}}) {
        CTurnBased::getInstance()->dayBeginListeners.fire(210, 4, c.day);
        ASSERT_NE(screen->dialTimeline(), nullptr);
        EXPECT_EQ(screen->dialTimeline()->getCurrentFrame(), c.frame) << "day " << c.day;
        char expected[128];
        // The expected text is built from the language entry itself, so the check does not depend
        // on its wording.
        formatText(expected, sizeof expected, CMainUI::languageText(164), static_cast<int>(c.day));
        EXPECT_EQ(screen->dayText()->getString(), expected);
        EXPECT_TRUE(screen->dayText()->isVisible());
    }
    char date[128];
    formatDateLine(210, 4, date, sizeof date);
    EXPECT_EQ(screen->dateText()->getString(), date);
}

TEST_F(BigMapControlsTest, LoadingTwiceListensOnce)
{
    screen->loadMapResources();
    int calls = 0;
    // A second listener after the screen's counts the days the screen was told of.
    CTurnBased::getInstance()->dayBeginListeners.add(
        new galehold::CFunctionDelegate<unsigned, unsigned, unsigned>([&](unsigned, unsigned, unsigned) { ++calls; }));
    // Emptied first, so that text found after the event must have been written by the screen's day
    // listener.
    screen->dayText()->setString("");
    CTurnBased::getInstance()->dayBeginListeners.fire(210, 4, 5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(screen->dayText()->getString().empty());
}

TEST_F(BigMapControlsTest, TurnButtonByTurnState)
{
    CTurnBased* turn = CTurnBased::getInstance();
    CBigMapDrawer::getInstance()->setPendingAction(4);
    // In phase 2 the press drops the pending action to browsing and shows the dial, but changes
    // neither the phase nor the pause. In phase 3 the same button toggles the pause, 0 to 1 and
    // back, and the marker goes and comes with it.
    turn->phase = 2;
    screen->onTurnButton(screen);
    EXPECT_TRUE(screen->dayDial()->isVisible());
    EXPECT_EQ(CBigMapDrawer::getInstance()->pendingAction(), CBigMapDrawer::kBrowsing);
    EXPECT_EQ(turn->phase, 2);
    EXPECT_EQ(turn->isPaused(), 0);
    turn->phase = 3;
    screen->onTurnButton(screen);
    EXPECT_EQ(turn->isPaused(), 1);
    EXPECT_EQ(screen->markerHost()->getChildByTag(CBigMapUI::kMarkerTag), nullptr) << "no marker while held";
    screen->onTurnButton(screen);
    EXPECT_EQ(turn->isPaused(), 0);
    EXPECT_NE(screen->markerHost()->getChildByTag(CBigMapUI::kMarkerTag), nullptr) << "the marker while running";
}

TEST_F(BigMapControlsTest, SatrapPanelWithNoCityFreesTheBackButtonOnlyOnTheFirstDay)
{
    CTurnBased* turn = CTurnBased::getInstance();
    for (int day : {7, 1}) {
        // The lock is set again on both passes, so the enabled button on day 1 comes from
        // clearSatrapPanel() and not from the pass before. The day is written before that call
        // because the outcome depends on it.
        screen->setSatrapPanelLockBack(city(1));
        EXPECT_FALSE(screen->backButton()->isEnabled());
        turn->day = day;
        screen->clearSatrapPanel();
        EXPECT_EQ(screen->backButton()->isEnabled(), day == 1) << "day " << day;
        EXPECT_EQ(screen->prestigeText()->getString(), "");
        // Without a satrap the captions would name nothing.
        for (const char* caption : {"cap_prestige", "cap_notoriety"})
            EXPECT_FALSE(screen->prestigeText()->getParent()->getChildByName(caption)->isVisible()) << caption;
    }
}

TEST_F(BigMapControlsTest, StatusPanelShowsTheActingCampThenTheHeldText)
{
    screen->showCampTurn(camp(1));
    EXPECT_TRUE(screen->statusFlag()->isVisible());
    EXPECT_FALSE(screen->statusText()->isVisible());
    screen->refreshContinueControl();
    EXPECT_TRUE(screen->statusText()->isVisible());
    EXPECT_FALSE(screen->statusFlag()->isVisible());
}

// The desk and the map's controls hand the screen to each other at the turn's ends.
class BigMapTurnCycleTest : public mainscreentest::MainScreenTest {
protected:
    void SetUp() override
    {
        MainScreenTest::SetUp();
        map = CBigMapUI::getInstance();
        ASSERT_NE(map, nullptr);
        // The base SetUp has a scene running by now. The map joins it and loads its resources
        // before the desk and the turn code are given a pointer to it.
        director.runningScene()->addChild(map);
        map->loadMapResources();
        mainscreen::setBigMap(map);
        turnservices::setBigMap(map);
    }
    void TearDown() override
    {
        // Both pointers to the map are replaced before the instance is destroyed, so neither is
        // left on a deleted map. The main screen gets the base fixture's recorder again, not null.
        turnservices::setBigMap(nullptr);
        mainscreen::setBigMap(&recorder);
        CBigMapUI::destroyInstance();
        MainScreenTest::TearDown();
    }

    CBigMapUI* map = nullptr;

private:
    TempFolder m_folder{"bigmapturncycle"};
    TestFlagPictures m_pictures{m_folder.path()};
};

TEST_F(BigMapTurnCycleTest, TurnEndShowsTheMapWithTheMarkerAndTurnStartGivesTheDeskBack)
{
    // Cleared here so that the value 1 read after the turn start shows that onPlayerTurnStart()
    // set the flags.
    for (int i = 0; i < CMainUI::kDynamicCount; ++i)
        desk->setDynamicNewFlag(i, 0);
    CTurnBased::getInstance()->newGame = 0;
    desk->onPlayerTurnEnd(210, 4, 1);
    std::string track;
    // The number passed for the track follows warState: 2 gives 0, 1 gives 1 and anything else
    // gives 2.
    CBgMusicConfigManager::getInstance()->getBigMapMusic(track, CTurnBased::getInstance()->warState == 2   ? 0
                                                                : CTurnBased::getInstance()->warState == 1 ? 1
                                                                                                           : 2);
    EXPECT_EQ(SoundManager::getInstance()->currentMusic().path, track) << "the map's music while the camps move";
    EXPECT_FALSE(desk->isVisible());
    EXPECT_TRUE(map->isVisible());
    const Node* marker = map->markerHost()->getChildByTag(CBigMapUI::kMarkerTag);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getNumberOfRunningActions(), 1) << "the marker turns on the desk's effect sheet";
    CTurnBased::getInstance()->dayBeginListeners.fire(210, 4, 20);
    EXPECT_EQ(map->dialTimeline()->getCurrentFrame(), 30);

    // The day must be 1 before the turn starts, since clearing the satrap panel frees the back
    // button on that day and leaves it locked on day 7.
    CTurnBased::getInstance()->day = 1;
    desk->onPlayerTurnStart(210, 5, 1);
    EXPECT_TRUE(desk->isVisible());
    EXPECT_FALSE(map->isVisible());
    EXPECT_EQ(map->markerHost()->getChildByTag(CBigMapUI::kMarkerTag), nullptr);
    EXPECT_TRUE(map->backButton()->isEnabled()) << "the first day frees the way back the panel locked";
    for (int i = 0; i < CMainUI::kDynamicCount; ++i)
        EXPECT_EQ(desk->dynamicNewFlag(i), 1) << "dynamic button " << i;
    CBgMusicConfigManager::getInstance()->getCityMusic(track, CMainUI::seasonMusicIndex(5));
    EXPECT_EQ(SoundManager::getInstance()->currentMusic().path, track) << "the city's season music again";
    char date[128];
    formatDateLine(210, 5, date, sizeof date);
    EXPECT_EQ(map->dateText()->getString(), date);
}

} // namespace
