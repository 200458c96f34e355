#include "WorksFixture.h"

namespace {

class WorkMotion : public WorksFixture {
protected:
    // A walking work whose figure stands at (x, y) at the start of the day and whose logical position moves
    // to (x + dx, y + dy).
    CWork& dayMove(float x, float y, int dx, int dy)
    {
        CWork& w = workOf(officer(1));
        w.setType(17);
        w.posx = static_cast<int>(x);
        w.posy = static_cast<int>(y);
        w.resetMotion();
        w.beginDay(1);
        w.setPosition(w.posx + dx, w.posy + dy);
        w.endDay(1);
        return w;
    }
};

TEST_F(WorkMotion, ShortMovesAreNotAnimated)
{
    struct Case {
        int dx, dy;
        bool moves;
    };
    // d2 = 200 is the last distance that stays still.
    const Case cases[] = {{10, 10, false}, {14, 2, false}, {14, 3, true}, {36, 0, true}, {0, -15, true}};
    for (const Case& c : cases) {
        CWork& w = dayMove(360, 180, c.dx, c.dy);
        EXPECT_EQ(w.isMoving(), c.moves) << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(w.targetdistance, static_cast<float>(c.dx * c.dx + c.dy * c.dy));
    }
}

TEST_F(WorkMotion, FacingFollowsTheDirectionOfTheMove)
{
    struct Case {
        int dx, dy, facing;
    };
    const Case cases[] = {{36, 0, 2}, {36, 36, 3}, {0, 36, 4}, {-36, 36, 5}, {-36, 0, 6},
                          {-36, -36, 7}, {0, -36, 0}, {36, -36, 1}, {36, -5, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(dayMove(360, 360, c.dx, c.dy).getFacing(), c.facing) << c.dx << "," << c.dy;
}

TEST_F(WorkMotion, TheFigureCoversTheMoveInOneDay)
{
    CWork& w = dayMove(360, 180, 72, 0);
    EXPECT_FLOAT_EQ(w.movespeed, 72.0f);
    EXPECT_FLOAT_EQ(w.movedeltax, 1.0f);
    EXPECT_FLOAT_EQ(w.movedeltay, 0.0f);
    w.animate(0.5f);
    EXPECT_FLOAT_EQ(w.curposx, 396.0f);
    EXPECT_TRUE(w.isMoving());
    for (int k = 0; k < 10 && w.isMoving(); ++k)
        w.animate(0.25f);
    EXPECT_FALSE(w.isMoving()) << "it stops once it no longer comes closer";
    EXPECT_NEAR(w.curposx, 432.0f, 20.0f) << "within 20 px of the end it stays where it stopped";
}

// What the last order left of its motion is not saved with an idle work: a new order starts still where its
// figure stands, so its first day's speed is the same after a restore.
TEST_F(WorkMotion, ANewOrderStartsStillWhateverTheLastOneLeft)
{
    CWork& w = dayMove(360, 180, 72, 0);
    ASSERT_TRUE(w.isMoving());
    w.reset();
    w.curposx = 2000; // a figure left far away
    w.setType(21);
    EXPECT_FALSE(w.isMoving());
    EXPECT_FLOAT_EQ(w.movespeed, 0.0f);
    EXPECT_FLOAT_EQ(w.curposx, static_cast<float>(w.posx));
    EXPECT_FLOAT_EQ(w.curposy, static_cast<float>(w.posy));
    w.beginDay(1);
    w.endDay(1);
    EXPECT_FLOAT_EQ(w.movespeed, 0.0f) << "a work that stays in its city does not move on its first day";
    w.reset();
}

TEST_F(WorkMotion, AFigureFarFromTheDaysStartJumpsThere)
{
    CWork& w = workOf(officer(1));
    w.setType(17);
    w.posx = 360;
    w.posy = 180;
    w.resetMotion();
    w.curposx = 300; // 60 px short of today's start
    w.beginDay(2);
    w.endDay(2);
    EXPECT_FLOAT_EQ(w.curposx, 360.0f);

    w.resetMotion();
    w.curposx = 345; // 15 px: stays
    w.beginDay(3);
    w.endDay(3);
    EXPECT_FLOAT_EQ(w.curposx, 345.0f);
    EXPECT_TRUE(w.isMoving()) << "d2 225 toward the end point animates";
}

TEST_F(WorkMotion, AnOvershootFarFromTheEndJumpsOntoIt)
{
    CWork& w = dayMove(360, 180, 72, 0);
    w.animate(3.0f); // 216 px: far past the end
    EXPECT_FALSE(w.isMoving());
    EXPECT_FLOAT_EQ(w.curposx, 432.0f);
    EXPECT_FLOAT_EQ(w.curposy, 180.0f);
}

TEST_F(WorkMotion, ResetMotionStandsTheFigureOnTheLogicalPosition)
{
    CWork& w = dayMove(360, 180, 72, 0);
    w.resetMotion();
    EXPECT_FALSE(w.isMoving());
    EXPECT_EQ(w.getFacing(), 4);
    EXPECT_FLOAT_EQ(w.curposx, 432.0f);
    EXPECT_FLOAT_EQ(w.startx, 432.0f);
    EXPECT_FLOAT_EQ(w.endposx, 432.0f);
    EXPECT_FLOAT_EQ(w.movespeed, 0.0f);
}

} // namespace
