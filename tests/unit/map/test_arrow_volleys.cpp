/*
 * Checks who shoots in an arrow volley, when the volley ends and what a shot costs the target. The
 * roster is asked for directly through Shooters, while whole volleys run through BeginAction and
 * repeated StepAction calls, with units, effects and clock moved on in between so that arrows can
 * land. The last two cases start the same action 5 from a boat, where it becomes a combined volley
 * with an action kind of its own.
 */
#include <gtest/gtest.h>

#include "AttackFixtures.h"
#include "map/mapsprite/CVolleysAction.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CMoveBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"

namespace {

// An archer at (10, 7) calls a volley on the enemy at (10, 10); its allies stand where the case puts them.
class ArrowVolleys : public AttackTest {
protected:
    void SetUp() override
    {
        AttackTest::SetUp();
        caster = troop<CBowMen>(kSideFirst, 25, 10, 7);
        // The last argument is the soldier count; 50000 lets the target outlive the shots so that
        // its losses can be counted.
        target = troop<CRifleMan>(kSideSecond, 1, 10, 10, 50000);
    }
    CMapTile* targetTile() const { return grid->GetTile(10, 10); }
    bool joins(const CMapSprite* unit) const
    {
        // The roster is worked out anew at each call, so a change made to an ally just before is
        // taken into account.
        const auto shooters = CVolleysAction::Shooters(*caster, caster->m_tile, targetTile());
        return std::find(shooters.begin(), shooters.end(), unit) != shooters.end();
    }
    // The caster's volley through its own step, run to its end; answers the frames it took.
    int volley(int frames = 4000)
    {
        caster->BeginAction(5, targetTile());
        for (int frame = 0; frame < frames; ++frame) {
            // A nonzero answer ends the action, so a volley that is over at its first step returns
            // 0. Otherwise the units move by 0.05 s and the clock by 50 ms, the same span, which
            // keeps animations and timed waits together.
            if (caster->StepAction(0))
                return frame;
            frameOfUnitsAndEffects(0.05f);
            advanceClock(50);
        }
        // ADD_FAILURE does not leave the function, hence the return after it.
        ADD_FAILURE() << "the volley never ended";
        return frames;
    }

    TestTroop<CBowMen>* caster = nullptr;
    TestTroop<CRifleMan>* target = nullptr;
};

} // namespace

TEST_F(ArrowVolleys, WhoJoinsTheVolley)
{
    struct Case {
        const char* who;
        int armyType;
        int column, row;
        // Runs after the ally is placed and before the roster is asked for. Being a plain function
        // pointer, it accepts only lambdas without captures, which is why the grid is passed in.
        void (*prepare)(CMapSprite& ally, CTileManager* grid);
        bool joins;
    };
    const auto nothing = [](CMapSprite&, CTileManager*) {};
    const Case cases[] = {
        {"a free archer in reach", 25, 13, 10, nothing, true},
        {"a hidden archer", 25, 13, 10, [](CMapSprite& a, CTileManager* g) { (new CHideBuff(g))->Attach(&a); }, false},
        {"an archer in chaos", 25, 13, 10, [](CMapSprite& a, CTileManager* g) { (new CChaosBuff(g))->Attach(&a); },
         false},
        {"an archer that already helped this round", 25, 13, 10,
         [](CMapSprite& a, CTileManager*) { a.m_canSupport = 0; }, false},
        {"foot on land", 1, 13, 10, nothing, false},
        {"horse on land", 13, 13, 10, nothing, false},
        {"an archer beside the target", 25, 11, 10, nothing, false},
        {"an archer of the other side", 25, 13, 10, [](CMapSprite& a, CTileManager*) { a.m_side = kSideSecond; },
         false},
    };
    for (const Case& c : cases) {
        // The casts give the branches one common type; the conditional operator cannot join
        // pointers to sibling classes by itself.
        CMapSprite* ally = c.armyType == 25 ? static_cast<CMapSprite*>(troop<CBowMen>(kSideFirst, 25, c.column, c.row))
                           : c.armyType == 1
                               ? static_cast<CMapSprite*>(troop<CRifleMan>(kSideFirst, 1, c.column, c.row))
                               : troop<CCavalryMan>(kSideFirst, c.armyType, c.column, c.row);
        c.prepare(*ally, grid);
        EXPECT_EQ(joins(ally), c.joins) << c.who;
        EXPECT_TRUE(joins(caster)) << "the caster shoots with " << c.who;
        // Most cases reuse tile (13, 10), so the ally leaves the field before the next one is
        // placed.
        ally->SetTile(-1, -1);
    }
}

TEST_F(ArrowVolleys, TheVolleyWaitsUntilEverySupporterHasShot)
{
    auto* ally = troop<CBowMen>(kSideFirst, 25, 13, 10);
    EXPECT_EQ(caster->CanVolley(caster->m_tile, targetTile()), 1);
    volley();
    EXPECT_EQ(lossesOf(target).size(), 2u) << "both arrows land before the volley ends";
    EXPECT_EQ(ally->m_canSupport, 0) << "a helper is not asked again this round";
    EXPECT_EQ(ally->m_volleyFlag, 0) << "and shoots with its full force again";
    EXPECT_EQ(caster->m_volleyAction.held, nullptr);
}

TEST_F(ArrowVolleys, AVolleyWithoutSupportersStillShootsWithTheCasterAlone)
{
    volley();
    EXPECT_EQ(lossesOf(target).size(), 1u);
}

TEST_F(ArrowVolleys, AStrongVolleyShotIsCutByFifteenPercent)
{
    struct Case {
        const char* what;
        int soldiers;
    };
    for (const Case& c : {Case{"a weak shot is dealt as evaluated", 200}, Case{"a strong one is cut", 60000}}) {
        memberOf(caster)->soldiers = c.soldiers;
        // The unit begins action 0 and its kind is then set to 5 by hand, so that VolleyShot can
        // be driven directly below instead of through StepAction.
        caster->BeginAction(0, targetTile());
        caster->m_actionKind = 5;
        seedRandom(17);
        // The shot evaluates twice: the first value only decides whether to cut, the second is the
        // one dealt. With 400 and then 410 the target loses 348, as 410 * 0.85 = 348.5 is
        // truncated; with a first value of 100 the second is dealt whole.
        const int first = CalcSkillHurtValue(5, caster, target, 1, 0, 0.0f);
        const int second = CalcSkillHurtValue(5, caster, target, 1, 0, 0.0f);
        const int expected = first <= 100 ? second : static_cast<int>(second * 0.85);
        // Guards the case itself: 200 soldiers must stay at or below the limit of 100 and 60000
        // must pass it, or a branch would go untested.
        EXPECT_EQ(first <= 100, c.soldiers == 200) << c.what;
        // Going back to the same seed makes the shot draw what the two evaluations above drew. An
        // extra draw before them would shift the expected value.
        seedRandom(17);
        feedback.numbers.clear();
        // VolleyShot answers 3 when the shot is finished; the frame limit keeps a shot that never
        // gets there from hanging the test.
        for (int frame = 0; frame < 4000 && caster->VolleyShot() != 3; ++frame) {
            frameOfUnitsAndEffects(0.05f);
            advanceClock(50);
        }
        EXPECT_EQ(lossesOf(target), std::vector<int>{expected}) << c.what;
    }
}

TEST_F(ArrowVolleys, ACombinedVolleyOfBoatsWithNoOneInReachEndsAtOnceWithoutAShot)
{
    for (int c = 0; c < kBattleMapSide; ++c)
        grid->GetTile(c, 20)->terrain = kTerrainWater;
    caster->SetTile(-1, -1); // the archer is off the field
    auto* boat = troop<CRifleMan>(kSideFirst, 1, 2, 20);
    // On water, boat type 33 turns action 5 into kind 30, while type 32 in the next case gives
    // kind 26.
    memberOf(boat)->boatType = 33;
    boat->BeginAction(5, targetTile());
    ASSERT_EQ(boat->m_actionKind, 30);
    // The very first step ends the action, with no frame or clock time in between.
    EXPECT_EQ(boat->StepAction(0), 1);
    EXPECT_TRUE(lossesOf(target).empty());
    EXPECT_TRUE(boat->m_supporters.empty());
}

TEST_F(ArrowVolleys, ACombinedVolleyOfBoatsTakesTheArchersInReachAlong)
{
    for (int c = 0; c < kBattleMapSide; ++c)
        grid->GetTile(c, 12)->terrain = kTerrainWater;
    // At (10, 12) the boat is two tiles from the target, inside its reach of three. The fixture's
    // archer at (10, 7) is three tiles away on the other side and is the one expected to join.
    auto* boat = troop<CRifleMan>(kSideFirst, 1, 10, 12);
    memberOf(boat)->boatType = 32; // its bows reach three tiles
    boat->BeginAction(5, targetTile());
    ASSERT_EQ(boat->m_actionKind, 26);
    int frame = 0;
    for (; frame < 4000 && !boat->StepAction(0); ++frame) {
        frameOfUnitsAndEffects(0.05f);
        advanceClock(50);
    }
    EXPECT_EQ(caster->m_canSupport, 0) << "the archer joined";
    EXPECT_EQ(lossesOf(target).size(), 2u) << "the boat and the archer both shot";
}
