// The open field's tree and the special troops' trees.
#include <gtest/gtest.h>

#include "BehaverTreeFixtures.h"
#include "common/GameRandom.h"

namespace {

// Checks the decision trees at two levels. Small predicates such as the success floors, the
// ability lead and the strength ratio are called directly with values on either side of their
// limits. Whole trees are run on a unit and then asked for the tile, target and action kind they
// settled on. Where a decision draws a random number, the test seeds the generator before each one
// and either expects the same result for several seeds or counts results over hundreds.
class FieldTrees : public BehaverTreeTest {
protected:
    // Looks through the chosen list and not at the final action, so the answer does not depend on
    // which listed option is taken in the end.
    bool chose(const CChoosingTree& tree, int kind) const { return HasOptionOfKind(kind, tree.Chosen()); }
};

TEST_F(FieldTrees, TheSuccessFloorsKeepARateThatMeetsThem)
{
    struct Case {
        int kind;
        float rate;
        bool keeps;
    };
    // The limits sit a hair under 0.3 for kinds 1 and 6 and under 0.5 for kinds 7 and 18, where
    // 0.29999 and 0.49999 still pass. Kinds 0, 19 and 20 are kept even at a rate of 0.
    const Case cases[] = {
        {1, 0.29999f, true}, {1, 0.29998f, false}, {6, 0.29999f, true},  {6, 0.1f, false},
        {7, 0.49999f, true}, {7, 0.49998f, false}, {18, 0.49999f, true}, {18, 0.49998f, false},
        {0, 0.0f, true},     {19, 0.0f, true},     {20, 0.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepsSuccessRate(c.kind, c.rate), c.keeps) << c.kind << " at " << c.rate;
}

TEST_F(FieldTrees, AnAbilityLeadOfExactlyTenKeepsKind17)
{
    struct Case {
        int lead8;
        int lead9;
        bool stays;
    };
    // Both leads must reach 10 on their own: 40 in the second does not make up for -5 in the
    // first.
    const Case cases[] = {{10, 10, true}, {9, 10, false}, {10, 9, false}, {30, 25, true}, {-5, 40, false}};
    CBattleUnit* unit = unitAt(1, 5, 5);
    CBattleUnit* target = unitAt(0, 6, 5);
    for (const Case& c : cases) {
        // The target stays at 50 in both abilities, so a lead of 9 means 59 against 50.
        member(target)->setAbility(8, 50);
        member(target)->setAbility(9, 50);
        member(unit)->setAbility(8, 50 + c.lead8);
        member(unit)->setAbility(9, 50 + c.lead9);
        EXPECT_EQ(HasAbilityLead(*unit, *target), c.stays) << c.lead8 << "/" << c.lead9;
    }
}

TEST_F(FieldTrees, Kind15IsAdmittedAgainstATargetAtMostFourFifthsAsStrong)
{
    // Same troops and generals: the strengths go as (weight 2 + soldiers / 1000).
    CBattleUnit* unit = unitAt(1, 5, 5, 1, 1, 8000);
    CBattleUnit* target = unitAt(0, 6, 5, 1, 1, 6000);
    EXPECT_TRUE(AdmitsKind15(*unit, *target)) << "8 against 10: exactly 0.8";
    // The target now has 2 + 6.1 = 8.1 against the unit's 10, a ratio of 0.81 and just over the
    // limit.
    member(target)->soldiers = 6100;
    EXPECT_FALSE(AdmitsKind15(*unit, *target));
    // There is no lower limit: 2.1 against 10 is admitted too.
    member(target)->soldiers = 100;
    EXPECT_TRUE(AdmitsKind15(*unit, *target));
    member(target)->soldiers = 20000;
    EXPECT_FALSE(AdmitsKind15(*unit, *target)) << "the unit is the weaker";
    // The pinned unit's comparison holds for no pair of real strengths.
    for (int soldiers : {100, 6000, 8000, 20000}) {
        // With 100 and 6000 soldiers AdmitsKind15 says yes, so those two values show where the
        // functions differ.
        member(target)->soldiers = soldiers;
        EXPECT_FALSE(AdmitsKind15Literally(*unit, *target)) << soldiers;
    }
}

TEST_F(FieldTrees, OnABurningTileTheFieldTreeFightsTheFire)
{
    CBattleUnit* unit = unitAt(1, 10, 10, 3);
    // Without move points, and with the only enemy 20 steps away, the unit has little to do but
    // deal with its own tile.
    unit->m_movePoints = 0;
    unitAt(0, 20, 20);
    burn(10, 10);
    // Ten is the least energy that allows the action; 9 is refused further down.
    member(unit)->energy = 10;
    // Army type 3 does not depend on the draw, so different seeds must agree.
    for (int seed = 1; seed <= 5; ++seed) {
        seedRandom(seed);
        auto tree = decide<CBehaverTree30>(unit);
        EXPECT_EQ(tree->m_pMoveTargetTitle, unit->m_tile);
        EXPECT_EQ(tree->m_nActionKind, 18) << "army type 3 always";
        // The unit is its own target, since the action is aimed at the tile it stands on.
        EXPECT_EQ(tree->Target(), unit);
    }
    member(unit)->energy = 9;
    EXPECT_NE(decide<CBehaverTree30>(unit)->m_nActionKind, 18) << "too tired";
    member(unit)->energy = 10;
    unit->m_armyType = 1;
    int fights = 0;
    const int draws = 300;
    for (int seed = 1; seed <= draws; ++seed) {
        seedRandom(seed);
        fights += decide<CBehaverTree30>(unit)->m_nActionKind == 18 ? 1 : 0;
    }
    // One in five of 300 is 60; the bounds are 36 and 84, wide enough for chance, and the fixed
    // seeds make the count repeatable.
    EXPECT_GT(fights, draws * 12 / 100);
    EXPECT_LT(fights, draws * 28 / 100) << "about one in five";
}

TEST_F(FieldTrees, TheActivityMapBlocksTheSelfCastOfSkill48)
{
    useSkillTable();
    // Late enough for the cast, as the yes on the second map shows, so a missing option on the
    // first comes from the map.
    layer->m_round = 30;
    CBattleUnit* unit = unitAt(1, 10, 10);
    member(unit)->specialSkill = 48;
    unitAt(0, 20, 20);
    layer->m_mapFileName = "activitie1.sgm";
    EXPECT_TRUE(SelfCastBlockedOnMap(*unit));
    EXPECT_FALSE(chose(*decide<CBehaverTree30>(unit), 20));
    layer->m_mapFileName = "battlefiled1.sgm";
    EXPECT_FALSE(SelfCastBlockedOnMap(*unit));
    EXPECT_TRUE(chose(*decide<CBehaverTree30>(unit), 20));
    layer->m_mapFileName = "activitie1.sgm";
    // Same map with another skill: the block belongs to the pair of map and skill, not to the map
    // alone.
    member(unit)->specialSkill = 47;
    EXPECT_FALSE(SelfCastBlockedOnMap(*unit));
    member(unit)->specialSkill = 300;
    EXPECT_FALSE(SelfCastBlockedOnMap(*unit)) << "a missing record does not block";
}

TEST_F(FieldTrees, OnlyTheFieldTreeWaitsForTheSkillRound)
{
    useSkillTable();
    struct Case {
        int type;
        int round;
        bool casts;
    };
    // In round 4 the skill is open, yet tree 30 holds it back and casts only in the row for round
    // 10. The other six types cast in round 4.
    const Case cases[] = {{30, 4, false}, {30, 10, true}, {33, 4, true}, {34, 4, true},
                          {35, 4, true},  {36, 4, true},  {37, 4, true}, {38, 4, true}};
    CBattleUnit* unit = unitAt(1, 10, 10);
    member(unit)->specialSkill = 3; // cast from round 4 on
    unit->m_skillLabelSet = 1; // it still holds the skill it cast last
    unitAt(0, 22, 22);
    for (const Case& c : cases) {
        // Packs both values into one number: 3004 is type 30 in round 4.
        SCOPED_TRACE(c.type * 100 + c.round);
        layer->m_round = c.round;
        // The type is known only at run time here, so the factory builds the tree in place of the
        // templated helper.
        std::unique_ptr<CBehaverTree> tree = makeGameBehaverTree(c.type);
        tree->Think(unit);
        EXPECT_EQ(tree->m_nActionKind == 20, c.casts) << tree->m_nActionKind;
    }
}

TEST_F(FieldTrees, TheSpecialTroopsDrawPlainChargeOrVolley)
{
    CMapTile* a = tile(1, 1);
    CMapTile* b = tile(2, 2);
    const TOptionList all = {{a, b, 0}, {a, b, 4}, {a, b, 3}};
    // Kind 4 comes first on purpose: the draw 0.05 must give kind 0, so the pick does not simply
    // fall to the first entry.
    const TOptionList noVolley = {{a, b, 4}, {a, b, 0}};
    struct Case {
        float x;
        const TOptionList* options;
        int kind;
    };
    // Draws up to 0.1 ask for kind 3, up to 0.3 for kind 4, and the rest for kind 0, both limits
    // included. If the kind drawn is not listed, 0.05 without kind 3 falls back to kind 0, not on
    // to kind 4.
    const Case cases[] = {{0.0f, &all, 3},     {0.1f, &all, 3},  {0.10001f, &all, 4},   {0.3f, &all, 4},
                          {0.30001f, &all, 0}, {0.99f, &all, 0}, {0.05f, &noVolley, 0}, {0.2f, &noVolley, 4}};
    for (const Case& c : cases) {
        const TAICanAttackInfo* o = PickOptionByDraw(c.x, *c.options);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->nActionKind, c.kind) << c.x;
    }
    // Kind 7 is none of the three, so there is nothing to fall back on and the caller gets null.
    EXPECT_EQ(PickOptionByDraw(0.5f, {{a, b, 7}}), nullptr);
}

TEST_F(FieldTrees, ALargeSpecialTroopIgnoresItsSkillOptions)
{
    useSkillTable();
    layer->m_round = 1; // the skill is not cast yet: only the listed options could give kind 20
    CBattleUnit* unit = unitAt(1, 10, 10, 50);
    member(unit)->specialSkill = 3;
    unitAt(0, 12, 10);
    // One soldier below the limit; at 150000 the options of kind 20 are left out.
    member(unit)->soldiers = 149999;
    EXPECT_TRUE(chose(*decide<CNearestUnitTree>(unit, 34), 20));
    member(unit)->soldiers = 150000;
    EXPECT_FALSE(chose(*decide<CNearestUnitTree>(unit, 34), 20));
}

TEST_F(FieldTrees, Tree35HoldsItsTile)
{
    CBattleUnit* unit = unitAt(1, 10, 10, 52);
    // The enemy is only 3 columns off, so holding the tile is not for want of a target.
    unitAt(0, 13, 10);
    auto tree = decide<CBehaverTree35>(unit);
    EXPECT_EQ(tree->m_pMoveTargetTitle, unit->m_tile);
    EXPECT_EQ(tree->m_nActionKind, -1);
    EXPECT_TRUE(tree->m_lstOptions.empty()) << "it lists no options";
}

TEST_F(FieldTrees, WithNoOtherSideTheNearestUnitTreesDoNothing)
{
    CBattleUnit* unit = unitAt(1, 10, 10, 55);
    // The second unit is on the same side, so it must not be taken as a target.
    unitAt(1, 12, 12);
    for (int type : {34, 37, 38}) {
        SCOPED_TRACE(type);
        auto tree = decide<CNearestUnitTree>(unit, type);
        EXPECT_EQ(tree->m_pMoveTargetTitle, unit->m_tile);
        EXPECT_EQ(tree->Target(), nullptr);
        EXPECT_EQ(tree->m_nActionKind, -1);
        EXPECT_EQ(tree->Execute(unit, 0.1f), 3) << "the turn ends at once";
    }
    // Checked after all three types: running the empty decisions must not have started any action.
    EXPECT_TRUE(actions.calls.empty());
}

} // namespace

namespace {

// The final choice over a chosen list the test fills.
class ChoosingProbe : public CChoosingTree {
public:
    ChoosingProbe() : CChoosingTree(30) {}
    // The list comes by value and is moved in, so a caller can pass the same row hundreds of
    // times. It stands in for what a tree would have gathered, which lets the final choice be
    // tested alone.
    void Choose(CMapSprite& unit, TOptionList chosen, const TFinalRule& rule)
    {
        m_lstChosen = std::move(chosen);
        FinalChoice(unit, rule);
    }
    using CChoosingTree::TFinalRule;
};

TEST_F(FieldTrees, WithOnlyOtherActionsLeftAboutHalfTheDecisionsAreNone)
{
    CBattleUnit* unit = unitAt(1, 5, 5);
    CBattleUnit* target = unitAt(0, 6, 5);
    // Kinds 7 and 12 are neither a plain attack (0) nor a tactic (3), the two kinds that rule out
    // a decision for nothing in the rows below.
    const TOptionList actions = {{target->m_tile, unit->m_tile, 7}, {target->m_tile, unit->m_tile, 12}};
    struct Case {
        const char* what;
        TOptionList chosen;
        bool ladder;
        // The bounds are inclusive: 160 to 240 allows 40 either side of the expected 200, and 0 to
        // 0 demands that no decision is empty.
        int lowNone; // of 400 decisions
        int highNone;
    };
    const Case cases[] = {
        {"only actions", actions, false, 160, 240},
        {"only actions, on a ladder", actions, true, 0, 0},
        {"a plain attack among them", {{target->m_tile, unit->m_tile, 0}, actions[0]}, false, 0, 0},
        {"a tactic among them", {{target->m_tile, unit->m_tile, 3}, actions[0]}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.ladder)
            give(unit, kBuffLadder);
        ChoosingProbe::TFinalRule rule;
        // Set for every row, but the first row still waits about half the time, so the flag works
        // only together with the ladder buff.
        rule.ladderNeverWaits = true;
        int none = 0;
        for (int seed = 1; seed <= 400; ++seed) {
            seedRandom(seed);
            // A new probe for each seed, so no action kind is left over from the decision before.
            ChoosingProbe probe;
            probe.Choose(*unit, c.chosen, rule);
            none += probe.m_nActionKind == -1 ? 1 : 0;
        }
        EXPECT_GE(none, c.lowNone);
        EXPECT_LE(none, c.highNone);
        // The unit is shared by all rows. With the buff left on, the rows after this one would
        // reach 0 because of the ladder and not because of their lists.
        if (c.ladder)
            unit->RemoveBuff(kBuffLadder);
    }
}

} // namespace
