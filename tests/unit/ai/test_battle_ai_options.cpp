// The battle AI's attack options: which kinds a unit collects, the layered chooser with its bucket draw, and
// the single-criterion choosers.
#include <gtest/gtest.h>

#include "BattleAiFixtures.h"
#include "ai/battle/AiAttackOptions.h"
#include "ai/battle/AiTileScoring.h"
#include "common/GameRandom.h"
#include "general/CBattleSkillTable.h"
#include "general/CSpecialSkillManager.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Covers the way from the kinds of action a unit has, through the options built from stand tiles
// and targets, to the choosers that pick one. The chooser is a fake unit placed on the real grid
// at (10, 10), and its skills are set so that kinds 0, 1 and 2 have the skill type of the same
// number; an option's kind therefore names its bucket. Choosers that draw are checked by counting
// many results, the others by the exact option they return. The last test runs a whole turn and
// looks at the tree's options at the moment of each attack.
class AttackOptionsTest : public BattleAiTest {
protected:
    void SetUp() override
    {
        BattleAiTest::SetUp();
        for (int type : {0, 1, 2}) {
            skills[type].SkillType1 = type;
            chooser.actionSkills[type] = &skills[type];
        }
        chooser.m_side = kSideSecond;
        chooser.m_armyClass = 1;
        chooser.m_tileManager = grid;
        placeUnit(*grid, chooser, 10, 10);
    }
    void TearDown() override
    {
        // The chooser is a member of the fixture and not a unit of the layer, so its tile must let
        // go of it before the base class takes the battle down.
        tile(10, 10)->unit = nullptr;
        BattleAiTest::TearDown();
    }
    // An option of the kind (and so of its skill type) against the unit, from the chooser's tile.
    TAICanAttackInfo against(CMapSprite* target, int kind) const { return {target->m_tile, chooser.m_tile, kind}; }
    // How often each target is chosen over n draws.
    std::map<CMapSprite*, int> tally(int n, const std::vector<TAiOptionTest>& tests, TAiOptionList& options)
    {
        std::map<CMapSprite*, int> counts;
        for (int i = 0; i < n; ++i) {
            // A draw that finds no option is counted under the null key, so a test can ask for a
            // missing choice as for any target.
            TAICanAttackInfo* o = ChooseOptionByPreference(&chooser, tests, options);
            ++counts[o ? o->pTargetTile->unit : nullptr];
        }
        return counts;
    }
    static TAiOptionTest targetIs(const CMapSprite* unit)
    {
        return [unit](const TAICanAttackInfo& o) { return o.pTargetTile->unit == unit; };
    }
    static bool anyOption(const TAICanAttackInfo&) { return true; }
    // Accepts a count within 4.5 standard deviations of the binomial mean. For n = 10000 and p =
    // 50/99 the mean is about 5050 and the deviation about 50, so counts some 225 to either side
    // pass.
    static bool within(int count, int n, double p)
    {
        const double sd = std::sqrt(n * p * (1 - p));
        return std::abs(count - n * p) < 4.5 * sd;
    }

    // The chooser holds pointers to these entries, so they live in the fixture beside it for the
    // length of a test.
    TBattleSkill skills[3];
    FakeUnit chooser{kSideSecond};
};

TEST_F(AttackOptionsTest, TheKindsAUnitCollects)
{
    CBattleUnit* unit = unitAt(1, 5, 5);
    CBattleUnit* enemy = unitAt(0, 6, 5);
    // The two values for ability 14 matter at the end of the test, where the enemy's 90 against
    // the unit's 10 makes it the stronger one.
    member(unit)->setAbility(14, 10);
    member(enemy)->setAbility(14, 90);
    // Army types without options at all.
    for (int type : {36, 42, 43, 44, 45}) {
        unit->m_armyType = type;
        EXPECT_TRUE(UnitActionKinds(*unit).empty()) << type;
    }
    unit->m_armyType = 1;
    EXPECT_EQ(UnitActionKinds(*unit), (std::vector<int>{0, 18}));
    member(unit)->skillLevels[0] = 49;
    EXPECT_EQ(UnitActionKinds(*unit), (std::vector<int>{0, 18})) << "skill level 49 unlocks nothing";
    // Level 50 is the first that counts. Together with the second officer's skill and the special
    // skill set below, it adds the kinds 1, 2, 19 and 20 to the plain 0 and 18.
    member(unit)->skillLevels[0] = 50;
    member(unit)->viceSkillLevels[1] = 50;
    // The sample's skill 1 is cast by category 1 and on a target.
    const TSpecialSkill* row = CSpecialSkillManager::getInstance()->getSkill(1);
    ASSERT_TRUE(row && row->ArmyClass == 1 && row->SelectTarget == 1);
    member(unit)->specialSkill = 1;
    EXPECT_EQ(UnitActionKinds(*unit), (std::vector<int>{0, 1, 2, 18, 19, 20}));
    // Army type 48 has the same skills but loses kind 18.
    unit->m_armyType = 48;
    EXPECT_EQ(UnitActionKinds(*unit), (std::vector<int>{0, 1, 2, 19, 20}));
    unit->m_armyType = 1;
    unit->m_category = 3;
    EXPECT_EQ(UnitActionKinds(*unit), (std::vector<int>{0, 1, 2, 18, 19})) << "an archer does not aim a foot skill";
    // The category goes back to 1, so the shorter list below is due to the enemy's skill and not
    // to the archer rule.
    unit->m_category = 1;
    // A stronger enemy's kind-20 skill takes the tactics away, and the special skill with them.
    unit->m_armyType = 1;
    auto* seal = new CSpecialSkill(20);
    // The skill counts for the side of its owner, so it is linked to the enemy before the layer
    // takes it over. The test does not delete it.
    seal->m_owner.Link(enemy);
    layer->AddSpecialSkill(seal);
    EXPECT_EQ(UnitActionKinds(*unit), (std::vector<int>{0}));
}

TEST_F(AttackOptionsTest, OptionsComeFromFreeStandTilesForEveryKind)
{
    CBattleUnit* unit = unitAt(1, 5, 5);
    CBattleUnit* enemy = unitAt(0, 7, 5);
    CBattleUnit* ally = unitAt(1, 5, 6);
    member(unit)->skillLevels[0] = 50;
    parts.useTargets = true;
    // The enemy's tile is the one scripted target, so the number of options is the number of
    // usable stand tiles times the kinds that can be aimed at an enemy.
    parts.targets = {enemy->m_tile};
    // One tile carries the move-range mark, one is held by the ally, and the last is the unit's
    // own, which counts as free for it. One stand tile with the kinds 0 and 1 gives two options.
    std::vector<CMapTile*> stands{tile(6, 5), ally->m_tile, unit->m_tile};
    tile(6, 5)->inMoveRange = 1;
    // The list starts with a blank entry. Collecting has to replace the contents, or the count
    // below would be 3.
    TAiOptionList options{{}};
    CollectUnitActionOptions(unit, stands, options);
    // The tile action is never aimed at an enemy; the held and the pass-marked tiles give nothing.
    ASSERT_EQ(options.size(), 2u);
    for (const TAICanAttackInfo& o : options) {
        EXPECT_EQ(o.pStandTile, unit->m_tile);
        EXPECT_EQ(o.pTargetTile, enemy->m_tile);
    }
    EXPECT_EQ(options[0].nActionKind, 0);
    EXPECT_EQ(options[1].nActionKind, 1);
    // Without the mark the tile (6, 5) is usable as well: two stand tiles with two kinds each give
    // four options, of which the unit's own tile keeps two.
    tile(6, 5)->inMoveRange = 0;
    CollectUnitActionOptions(unit, stands, options);
    EXPECT_EQ(options.size(), 4u);
    KeepOptionsFromTile(unit->m_tile, options);
    EXPECT_EQ(options.size(), 2u);
    // The list still holds two options on the first round, so an army type without options must
    // also empty what it is given.
    for (int type : {36, 42, 43, 44, 45}) {
        unit->m_armyType = type;
        CollectUnitActionOptions(unit, stands, options);
        EXPECT_TRUE(options.empty()) << type;
    }
}

TEST_F(AttackOptionsTest, TheBucketsAreDrawnFiftyThirtyNineteen)
{
    CBattleUnit* a = unitAt(0, 11, 10);
    CBattleUnit* b = unitAt(0, 9, 10);
    CBattleUnit* c = unitAt(0, 10, 11);
    seedRandom(11);
    const int n = 10000;
    // The kinds 1, 0 and 2 carry the weights 50, 30 and 19, which add up to 99 and not 100.
    TAiOptionList all{against(a, 1), against(b, 0), against(c, 2)};
    auto counts = tally(n, {anyOption}, all);
    EXPECT_TRUE(within(counts[a], n, 50.0 / 99)) << counts[a];
    EXPECT_TRUE(within(counts[b], n, 30.0 / 99)) << counts[b];
    EXPECT_TRUE(within(counts[c], n, 19.0 / 99)) << counts[c];
    // An option without tiles has to be dropped before the draw, although the test function
    // accepts it. If it were chosen, the tally would follow its null target tile.
    TAICanAttackInfo none{};
    // With no option of type 1 the draw runs over the remaining weights, 30 + 19 = 49, so their
    // shares rise to about 61 % and 39 %.
    TAiOptionList twoBuckets{against(b, 0), against(c, 2), none};
    counts = tally(n, {anyOption}, twoBuckets);
    EXPECT_TRUE(within(counts[b], n, 30.0 / 49)) << counts[b];
    EXPECT_TRUE(within(counts[c], n, 19.0 / 49)) << counts[c];
    EXPECT_EQ(counts[nullptr], 0);
}

TEST_F(AttackOptionsTest, ATestWithOnlyOtherSkillTypesIsPassedOver)
{
    CBattleUnit* a = unitAt(0, 11, 10);
    CBattleUnit* c = unitAt(0, 10, 11);
    // The first test matches an option of skill type 2 and nothing else, so it decides nothing and
    // the second test gets its turn. When it stands alone there is no fallback and the result is
    // null.
    TAiOptionList options{against(c, 2), against(a, 0)};
    const auto counts = tally(50, {targetIs(c), targetIs(a)}, options);
    EXPECT_EQ(counts.at(a), 50);
    const auto alone = tally(5, {targetIs(c)}, options);
    EXPECT_EQ(alone.at(nullptr), 5);
}

TEST_F(AttackOptionsTest, InsideABucketTheWeakestTargetAndTheTowersRowRule)
{
    // The chooser stands in row 10. The weakest unit is in row 12, and the two of equal strength
    // are in row 8, so the tower rule has to change the answer.
    CBattleUnit* behind = unitAt(0, 10, 12, 1, 1, 100);
    CBattleUnit* ahead = unitAt(0, 10, 8, 1, 1, 5000);
    CBattleUnit* twin = unitAt(0, 9, 8, 1, 1, 5000);
    TAiOptionList options{against(behind, 0), against(ahead, 0), against(twin, 0)};
    std::vector<TAICanAttackInfo*> bucket{&options[0], &options[1], &options[2]};
    EXPECT_EQ(PickWeakestOptionInBucket(&chooser, bucket)->pTargetTile->unit, behind);
    chooser.m_armyType = kArmyTypeSiegeTower;
    EXPECT_EQ(PickWeakestOptionInBucket(&chooser, bucket)->pTargetTile->unit, twin)
        << "the tower never turns to a larger row; on a full tie the later option wins";
    EXPECT_EQ(PickWeakestOptionInBucket(nullptr, bucket), nullptr);
}

TEST_F(AttackOptionsTest, TheSoldierChooserKeepsTheFirstOfEqualTargets)
{
    CBattleUnit* first = unitAt(0, 11, 10, 1, 1, 5000);
    CBattleUnit* second = unitAt(0, 9, 10, 1, 1, 5000);
    // The first target appears with two kinds, the second is equally strong but comes later. The
    // target must stay the same over all draws while the kind varies between 0 and 1.
    TAiOptionList options{against(first, 0), against(second, 0), against(first, 1)};
    std::map<int, int> kinds;
    for (int i = 0; i < 200; ++i) {
        TAICanAttackInfo* o = ChooseOptionMostSoldiers(&chooser, options);
        ASSERT_NE(o, nullptr);
        ASSERT_EQ(o->pTargetTile->unit, first);
        ++kinds[o->nActionKind];
    }
    EXPECT_GT(kinds[0], 0);
    EXPECT_GT(kinds[1], 0);
    TAiOptionList empty;
    EXPECT_EQ(ChooseOptionMostSoldiers(&chooser, empty), nullptr);
}

TEST_F(AttackOptionsTest, TheNearestAndTheWeakestTarget)
{
    CBattleUnit* near = unitAt(0, 11, 10);
    CBattleUnit* far = unitAt(0, 14, 10, 1, 1, 100);
    CBattleUnit* engine = unitAt(0, 13, 10, 37, kArmyClassEngine);
    // The nearest unit is listed behind a weaker one and with two kinds, so neither list order nor
    // strength can explain its being chosen.
    TAiOptionList options{against(far, 0), against(near, 3), against(near, 0), against(engine, 0)};
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(ChooseNearestOption(&chooser, options)->pTargetTile->unit, near);
    // A frantic unit leaves out what does not fight and strikes only with the plain attack.
    chooser.buffs.insert(kBuffFrantic);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(ChooseNearestOption(&chooser, options)->nActionKind, 0);
    // Leaving out the engine shortens the caller's own list from four to three. The kind 3 option
    // on the near unit stays in it and is merely not picked.
    EXPECT_EQ(options.size(), 3u);
    chooser.buffs.clear();
    // 100 soldiers beat the engine's 499, so the far unit wins in spite of its distance.
    EXPECT_EQ(ChooseWeakestTargetTile(&chooser, {against(near, 0), against(engine, 0), against(far, 0)}), far->m_tile);
    EXPECT_EQ(ChooseWeakestTargetTile(&chooser, {against(engine, 0)}), engine->m_tile) << "an engine counts 499";
    EXPECT_EQ(ChooseWeakestTargetTile(&chooser, {}), nullptr);
}

// The chain attack of the execution machine gathers the unit's stand tiles and its options from where it
// stands through these routines, before its further strikes.
TEST_F(AttackOptionsTest, TheChainAttackCollectsTheOptionsFromTheUnitsTile)
{
    // Copies the tree's option list and the size of its move range whenever an attack is created,
    // then lets the scripted actions carry on. Copies are needed because the list changes during
    // the turn and the tree does not outlast it.
    struct Watching : ScriptedAiActions {
        std::unique_ptr<IRoundAction> CreateAttack(CMapLayer* l, int kind, CMapSprite* unit, CMapTile* tile) override
        {
            if (const CBehaverTree* tree = CBattleAIManager::getInstance()->CurrentTree()) {
                seenOptions.push_back(tree->m_lstOptions);
                seenRange.push_back(tree->m_lstMoveRange.size());
            }
            return ScriptedAiActions::CreateAttack(l, kind, unit, tile);
        }
        std::vector<TAiOptionList> seenOptions;
        std::vector<std::size_t> seenRange;
    } watching;
    CBattleGlobal::getInstance()->SetActions(&watching);
    CBattleUnit* unit = unitAt(1, 5, 5, 17, 3);
    CBattleUnit* target = unitAt(0, 6, 5);
    CBattleUnit* next = unitAt(0, 5, 6);
    parts.useTargets = true;
    parts.targets = {target->m_tile, next->m_tile};
    // The plan keeps the unit where it stands and names target and kind directly, without
    // collecting options. The first attack therefore sees an empty list, and what the second sees
    // was gathered for the chain strike.
    plan = [&](CBehaverTree& tree, CMapSprite*) {
        tree.m_pMoveTargetTitle = unit->m_tile;
        tree.SetTarget(target);
        tree.m_nActionKind = 3;
    };
    EXPECT_GT(runTurn(unit), 0);
    // The recorder is a local object, so the global must stop pointing to it before the test ends.
    // This comes ahead of the first ASSERT, which would leave the function at once.
    CBattleGlobal::getInstance()->SetActions(&actions);
    ASSERT_EQ(watching.seenOptions.size(), 2u) << "the attack on the target and one chain strike";
    EXPECT_TRUE(watching.seenOptions[0].empty());
    const TAiOptionList& options = watching.seenOptions[1];
    ASSERT_FALSE(options.empty());
    for (const TAICanAttackInfo& o : options) {
        EXPECT_EQ(o.pStandTile, unit->m_tile);
        EXPECT_TRUE(o.pTargetTile == target->m_tile || o.pTargetTile == next->m_tile);
    }
    EXPECT_GT(watching.seenRange[1], 0u);
}

} // namespace
