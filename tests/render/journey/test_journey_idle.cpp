// A player who leaves the game at its title menu: the background scrolls while someone is at the game, rests
// once nobody has touched mouse or keys for a while, and from then on the window is not drawn again until the
// next input, which sets it moving. The same player leaves a campaign at the desk, whose city scene walks and
// turns while he is there, and at the world map.
#include "JourneyHarness.h"

#include "common/IdleWatch.h"
#include "launch/CLaunchUI.h"

#include "base/CCDirector.h"
#include "ui/UIImageView.h"

#include <gtest/gtest.h>

namespace {

// Frames of a tenth of a second: the scroll's steps are counted by game time, so a coarse frame is enough.
constexpr float kStep = 0.1f;

struct DrawnFrames {
    unsigned drawn;
    float x;
};

DrawnFrames runFor(journey::Journey& j, CLaunchUI* title, float seconds)
{
    const float x = title->backgroundPicture(0)->getPositionX();
    const unsigned drawn = j.framesDrawnIn(seconds, kStep);
    return {drawn, title->backgroundPicture(0)->getPositionX() - x};
}

} // namespace

TEST(Journey, TheTitleMenuRestsWhileNobodyIsAtTheGameAndMovesOnTheNextInput)
{
    journey::Journey j("title_idle");
    ASSERT_TRUE(j.started());
    auto* title = dynamic_cast<CLaunchUI*>(j.topScreen());
    ASSERT_NE(title, nullptr) << j.topScreenName();
    ASSERT_NE(title->backgroundPicture(0), nullptr);
    // The harness runs the frames as the program's loop does: one that would show the same picture again is
    // not drawn.

    j.moveTo({200, 200});
    const DrawnFrames watched = runFor(j, title, CLaunchUI::kScrollRestSeconds - 2.f);
    EXPECT_NE(watched.x, 0.f) << "the background did not scroll while the player was there";
    EXPECT_GT(watched.drawn, 50u);
    EXPECT_FALSE(title->backgroundResting());

    // Past the rest, nothing changes on the window and no frame is drawn.
    runFor(j, title, 3.f);
    EXPECT_TRUE(title->backgroundResting());
    const DrawnFrames resting = runFor(j, title, 10.f);
    EXPECT_EQ(resting.drawn, 0u) << "the title kept drawing while nobody was at the game";
    EXPECT_EQ(resting.x, 0.f);
    j.shot("resting");

    // A key wakes it as a mouse move does.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "mouse");
        if (byKey) {
            runFor(j, title, CLaunchUI::kScrollRestSeconds + 1.f);
            ASSERT_TRUE(title->backgroundResting());
            j.pressKey(SDLK_LSHIFT, "a key at the resting title");
        } else {
            j.moveTo({640, 300});
        }
        const DrawnFrames woken = runFor(j, title, 1.f);
        EXPECT_FALSE(title->backgroundResting());
        EXPECT_NE(woken.x, 0.f) << "the background did not move again on input";
        EXPECT_GT(woken.drawn, 5u);
    }
    j.shot("moving again");
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheDeskAndTheWorldMapRestWhileNobodyIsAtTheGame)
{
    journey::Journey j("desk_idle");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    // While the player is there the city scene's walkers and markers move, and the frames are drawn.
    j.moveTo({300, 300});
    EXPECT_GT(j.framesDrawnIn(2.f, kStep), 5u) << "the city scene did not move while the player was there";
    j.framesDrawnIn(IdleWatch::kRestSeconds, kStep);
    EXPECT_EQ(j.framesDrawnIn(5.f, kStep), 0u) << "the desk kept drawing while nobody was at the game";
    j.shot("desk resting");
    j.moveTo({320, 300});
    EXPECT_GT(j.framesDrawnIn(1.f, kStep), 5u) << "the city scene did not move again on input";

    // The world map draws what changes under the player's hand and nothing while he is away.
    ASSERT_TRUE(j.pressText("Map", "desk map button"));
    ASSERT_EQ(j.topScreenName(), "CWorldUI_0");
    j.settle();
    j.framesDrawnIn(IdleWatch::kRestSeconds, kStep);
    EXPECT_EQ(j.framesDrawnIn(5.f, kStep), 0u) << "the world map kept drawing while nobody was at the game";
    j.shot("world map resting");
    EXPECT_EQ(j.missingTexts(), 0u);
}
