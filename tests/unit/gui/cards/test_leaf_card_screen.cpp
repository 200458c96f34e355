/*
 * Plays leaf-card matches on the real screen by touching the first strip of the hand and pressing
 * Play whenever the table waits for a choice. The fixture seeds the shared generator and steps the
 * global node and the director until a condition holds. The tests then check the reported code,
 * the pause while the help is open, and that closing empties the picture and geometry caches.
 * Closing a match hides the screen and keeps the object, so one pointer serves for a whole test.
 */
#include "../PageFixture.h"

#include "common/EffectTextureCache.h"
#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "game/works/AwayServices.h"
#include "general/CGeneral.h"
#include "gui/cards/CLeafCardCanvas.h"
#include "gui/cards/CLeafCardUI.h"
#include "launch/CampaignWindowScreens.h"
#include "leafcard/CAITable.h"
#include "render/CGeometryRegistry.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace cocos2d;

namespace {

// Drives the global node and the clock of playUntil alike: its default limit of 60 seconds is
// about 1800 frames.
constexpr float kLeafFrame = 1.f / 30;
// The first strip of the player's hand, in design units.
constexpr float kFirstStripX = 1535.f;
// Both values go through windowPoint before a touch is sent, so the touches do not depend on the
// size of the window.
constexpr float kFirstStripY = 915.f;

class LeafCardScreen : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        pagetest::PageTest::SetUp();
        first = general(300);
        second = general(301);
        // Seeded before each test, so whatever draws from the shared generator repeats from run to
        // run.
        seedRandom(9);
    }
    void TearDown() override
    {
        if (CLeafCardUI* screen = CLeafCardUI::existing()) {
            // Cleared before closing, since the callback refers to a vector of the test body that
            // no longer exists.
            screen->m_onResult = nullptr;
            screen->closeWithoutResult();
        }
        pagetest::PageTest::TearDown();
    }
    void frame()
    {
        CGlobalNode::getInstance()->update(kLeafFrame);
        director.frames(1);
    }
    // Frames until done(); whenever the player may choose, the first strip is touched and Play pressed.
    bool playUntil(const std::function<bool()>& done, float seconds = 60.f)
    {
        CLeafCardUI* screen = CLeafCardUI::existing();
        for (float t = 0; t < seconds; t += kLeafFrame) {
            if (done())
                return true;
            CTable* table = screen ? screen->canvas()->table() : nullptr;
            // The strip can be chosen only in this state and while the canvas is not paused; in
            // other frames the table is just left to run.
            if (table && table->state() == TABLE_CHOOSING && !screen->canvas()->paused()) {
                // The strip is touched only while Play is disabled. Play is then asked again, so
                // choosing and playing can fall in the same frame, and a touch that had no effect
                // is repeated in the next one.
                if (!screen->playButton()->isEnabled())
                    screen->onTableTouchEnded(screen->canvas()->windowPoint(kFirstStripX, kFirstStripY));
                if (screen->playButton()->isEnabled())
                    screen->onPlayClicked();
            }
            frame();
        }
        return done();
    }
    CLeafCardUI* start(std::vector<int>& results)
    {
        CLeafCardUI* screen = CLeafCardUI::getInstance();
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr)
            return nullptr;
        screen->startGame(0, first, second);
        screen->m_onResult = [&results](int r) { results.push_back(r); };
        return screen;
    }
    CGeneral* first = nullptr;
    CGeneral* second = nullptr;
};

TEST_F(LeafCardScreen, AMatchPlayedByTouchesReportsItsCodeOnceWhenTheResultIsClosed)
{
    std::vector<int> results;
    CLeafCardUI* screen = start(results);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(playUntil([screen] { return screen->resultPanel()->isVisible(); }));
    // The outcome is not fixed in advance: the marker count and the result code are both checked
    // against this number of round wins, so the test holds whoever wins.
    const int wins = screen->lastResult();
    int lit = 0;
    for (int i = 0; i < 5; ++i)
        lit += screen->playerMarker(i)->getTextureFile() == "elements/a1/public_24.png" ? 1 : 0;
    EXPECT_EQ(lit, wins) << "the player's markers count his round wins";
    EXPECT_TRUE(results.empty()) << "not before the close";
    screen->onResultClosed();
    EXPECT_EQ(results, std::vector<int>{leafMatchResultCode(static_cast<unsigned>(wins))});
    EXPECT_FALSE(screen->isVisible());
    // The hidden screen still takes the call, which must not report the match a second time.
    screen->onResultClosed();
    EXPECT_EQ(results.size(), 1u) << "a second close tells nobody";
}

TEST_F(LeafCardScreen, WithTheHelpOpenNothingMovesAndTheTimerStandsStill)
{
    std::vector<int> results;
    CLeafCardUI* screen = start(results);
    ASSERT_NE(screen, nullptr);
    // Two thirds of a second of play first, so the help interrupts a running table.
    for (int f = 0; f < 20; ++f)
        frame();
    // The timer is read through CAITable, so this relies on the canvas having created that type of
    // table.
    auto* table = static_cast<CAITable*>(screen->canvas()->table());
    screen->onHelpClicked();
    const float timer = table->timer();
    const int state = table->state();
    // 200 frames are more than six seconds. The exact comparison of the timer afterwards is
    // intended, as even one counted frame would change it.
    for (int f = 0; f < 200; ++f)
        frame();
    EXPECT_EQ(table->timer(), timer);
    EXPECT_EQ(table->state(), state);
    screen->onTableTouchEnded(screen->canvas()->windowPoint(kFirstStripX, kFirstStripY));
    EXPECT_EQ(table->state(), state);
    screen->onHelpClosed();
    frame();
    EXPECT_GT(table->timer(), timer) << "closed, the sequence goes on";
}

TEST_F(LeafCardScreen, TenMatchesKeepTwoHeadsAndLeaveNoPicturesBehind)
{
    for (int match = 0; match < 10; ++match) {
        std::vector<int> results;
        CLeafCardUI* screen = start(results);
        ASSERT_NE(screen, nullptr);
        frame();
        // A start that added heads without removing the previous pair would show 4 in the second
        // match.
        EXPECT_EQ(screen->headCount(), 2) << match;
        screen->closeWithoutResult();
        // Both caches have to be empty after each close, not just at the end, so the message names
        // the first match that left something.
        EXPECT_EQ(getLeafCardGeometries()->size(), 0u) << match;
        EXPECT_EQ(CEffectTextureCache::getLeafCardCache()->size(), 0u) << match;
    }
}

// With the window's screens installed and the leaf-card game chosen, a contest's game is played on the
// leaf-card screen and the caller hears the screen's code, not the instant loss.
TEST_F(LeafCardScreen, TheWindowsScreensPlayTheLeafCardGameOnItsScreen)
{
    installCampaignWindowScreens();
    std::vector<int> results;
    // Here false selects the leaf-card game. The callback must stay silent until the result panel
    // is closed.
    awayservices::screens()->startCardGame(false, first, second, 0, [&results](int r) { results.push_back(r); });
    CLeafCardUI* screen = CLeafCardUI::existing();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(playUntil([screen] { return screen->resultPanel()->isVisible(); }));
    screen->onResultClosed();
    EXPECT_EQ(results, std::vector<int>{leafMatchResultCode(static_cast<unsigned>(screen->lastResult()))});
    removeCampaignWindowScreens();
}

} // namespace
