// When a computer unit casts its general's special skill: the rounds, the soldier thresholds of every chain
// group at one below and at each edge, the once-only flags, and the rewritten skill number that stays with
// the general and goes into the save.
#include <gtest/gtest.h>

#include "BattleAiFixtures.h"
#include "ai/battle/SpecialSkillTiming.h"
#include "common/GameRandom.h"
#include "common/TextBuffer.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"

#include <functional>
#include <string>

namespace {

// One row sets the inputs for a single call of ShouldCastSpecialSkill and the results expected
// from it. The return value and the number afterwards are separate results, because a call can
// rewrite the number without casting: skill 51 at 299999 soldiers with A51 set returns false and
// leaves 52.
struct TimingCase {
    int skill;
    int soldiers;
    bool casts;
    int becomes; // the skill number afterwards
    std::function<void(TSkillChainFlags&)> before = nullptr;
    std::function<bool(const TSkillChainFlags&)> after = nullptr;
};

class SkillTimingTest : public BattleAiTest {
protected:
    void SetUp() override
    {
        BattleAiTest::SetUp();
        // 119 carries its range in Parmar0. The other three each have one property that can rule
        // them out: 7 costs 60 energy, 8 has ArmyClass 3 and 9 has SelectTarget 2.
        useSkillTable({{119, R"({"ID": 119, "Cost": 0, "ArmyClass": 0, "SelectTarget": 0, "Parmar0": 2})"},
                       {7, R"({"ID": 7, "Cost": 60, "ArmyClass": 0, "SelectTarget": 0})"},
                       {8, R"({"ID": 8, "Cost": 0, "ArmyClass": 3, "SelectTarget": 0})"},
                       {9, R"({"ID": 9, "Cost": 0, "ArmyClass": 0, "SelectTarget": 2})"}});
        unit = unitAt(1, 10, 10, 1, 1);
        // The chain tables run in round 2 because skill 50 is still refused in round 1.
        layer->m_round = 2;
    }
    // The flags live in the battle singleton, so what one call sets is seen by the next call until
    // something clears it.
    TSkillChainFlags& flags() { return CBattleGlobal::getInstance()->m_skillFlags; }

    // All rows share the fixture's one unit, and the army type passed here stays on it after the
    // table ends.
    void runTable(const std::vector<TimingCase>& cases, int armyType = 1)
    {
        unit->m_armyType = armyType;
        for (const TimingCase& c : cases) {
            SCOPED_TRACE("skill " + std::to_string(c.skill) + " at " + std::to_string(c.soldiers));
            // Flags are cleared before the row's own setup runs. Otherwise a casting row would
            // leave its flag set and the next row would start as already cast.
            flags() = TSkillChainFlags{};
            if (c.before)
                c.before(flags());
            // The call under test may rewrite this number, so it has to be set again for every
            // row.
            member(unit)->specialSkill = c.skill;
            member(unit)->soldiers = c.soldiers;
            EXPECT_EQ(ShouldCastSpecialSkill(*unit), c.casts);
            EXPECT_EQ(member(unit)->specialSkill, c.becomes);
            // Calling an empty std::function throws, so rows without a flag check are skipped
            // here.
            if (c.after) {
                EXPECT_TRUE(c.after(flags()));
            }
        }
    }
    CBattleUnit* unit = nullptr;
};

// Once a stage's flag is set, the soldiers alone pick the next number, and stages can be skipped:
// 50 with A50 set goes to 51 at 300000, to 52 at 299999 and to 54 at 199999. In this chain a call
// that changes the number does not cast. The new skill has to wait for a later call.
TEST_F(SkillTimingTest, GroupAWalksArmyType50DownItsChain)
{
    auto a50 = [](TSkillChainFlags& f) { f.A50 = 1; };
    auto a51 = [](TSkillChainFlags& f) { f.A51 = 1; };
    auto a52 = [](TSkillChainFlags& f) { f.A52 = 1; };
    auto a53 = [](TSkillChainFlags& f) { f.A53 = 1; };
    runTable(
        {
            {50, 350000, true, 50, nullptr, [](const TSkillChainFlags& f) { return f.A50 == 1; }},
            {50, 350001, false, 50},
            {50, 350001, false, 50, a50},
            {50, 349999, false, 51, a50},
            {50, 300000, false, 51, a50},
            {50, 299999, false, 52, a50},
            {50, 250000, false, 52, a50},
            {50, 249999, false, 53, a50},
            {50, 200000, false, 53, a50},
            {50, 199999, false, 54, a50},
            {51, 300000, false, 51},
            {51, 299999, true, 51},
            {51, 299999, false, 52, a51},
            {51, 249999, false, 53, a51},
            {51, 199999, false, 54, a51},
            {52, 260000, false, 52},
            {52, 250000, false, 52},
            {52, 249999, true, 52},
            {52, 249999, false, 53, a52},
            {52, 199999, false, 54, a52},
            {53, 200000, false, 53},
            {53, 199999, true, 53},
            {53, 199999, false, 54, a53},
        },
        50);
    // Another army type never walks the chain.
    runTable({{50, 350000, false, 50}}, 1);
}

TEST_F(SkillTimingTest, Skill50CastsOnceThenTurnsInto51WhichCastsBelow300000)
{
    // Only army type 50 walks this chain, and the fixture's unit starts as type 1.
    unit->m_armyType = 50;
    member(unit)->specialSkill = 50;
    layer->m_round = 1;
    member(unit)->soldiers = 350000;
    EXPECT_FALSE(ShouldCastSpecialSkill(*unit)) << "not before round 2";
    layer->m_round = 2;
    EXPECT_TRUE(ShouldCastSpecialSkill(*unit));
    EXPECT_FALSE(ShouldCastSpecialSkill(*unit)) << "once a battle";
    // This call casts nothing but turns 50 into 51. Without a call between 300000 and 349999
    // soldiers, the drop to 299999 would take the number straight from 50 to 52, as the table
    // above shows.
    member(unit)->soldiers = 320000;
    EXPECT_FALSE(ShouldCastSpecialSkill(*unit));
    EXPECT_EQ(member(unit)->specialSkill, 51);
    member(unit)->soldiers = 299999;
    EXPECT_TRUE(ShouldCastSpecialSkill(*unit));
    EXPECT_EQ(member(unit)->specialSkill, 51);
}

// Here a change of number and the cast happen in the same call. Below 150000 soldiers the stage is
// 112, below 100000 it is 113 and below 70000 it is 114, so 109 at 99999 goes directly to 113. If
// that stage's flag is already set, as with B113 at 80000, 109 casts under its own number.
TEST_F(SkillTimingTest, GroupBStagesTheSoldiersOnceABattleAndDrawsTheRest)
{
    runTable({
        {109, 150000, true, 109},
        {109, 149999, true, 112, nullptr, [](const TSkillChainFlags& f) { return f.B112 == 1; }},
        {109, 100000, true, 112},
        {109, 99999, true, 113},
        {109, 80000, true, 113, nullptr, [](const TSkillChainFlags& f) { return f.B113 == 1; }},
        {109, 80000, true, 109, [](TSkillChainFlags& f) { f.B113 = 1; }},
        {110, 70000, true, 113},
        {111, 69999, true, 114},
        {112, 69999, true, 114},
        {112, 99999, true, 113},
        {113, 69999, true, 114},
        {114, 50000, true, 114, nullptr, [](const TSkillChainFlags& f) { return f.B114 == 1; }},
    });
    // The random stage: 109, 110 or 111 by the draw, and cast.
    for (int seed = 1; seed <= 30; ++seed) {
        // The seed is set twice: first to read the value the draw will give, then to let the call
        // draw that same value. This holds only while the choice of skill uses the first random
        // number of the call.
        seedRandom(seed);
        const float x = randomUnit();
        seedRandom(seed);
        // 112 at 120000 soldiers is still inside its own stage, which leads to the draw. The
        // previous pass has replaced the number, so it is set again.
        member(unit)->specialSkill = 112;
        member(unit)->soldiers = 120000;
        flags() = TSkillChainFlags{};
        EXPECT_TRUE(ShouldCastSpecialSkill(*unit));
        // Both limits belong to the lower choice: exactly 0.33 gives 109, 0.5 gives 110 and
        // anything above 0.66 gives 111.
        EXPECT_EQ(member(unit)->specialSkill, x <= 0.33f ? 109 : (x <= 0.66f ? 110 : 111));
    }
}

// C116 blocks a repeat of 116 until 117 is evaluated below 155000 soldiers. At 154999 the flag is
// cleared without a cast, and with it clear, 117 at 129999 turns back into 116 and casts. Below
// 100000 the chain moves to 117, and below 50000 to 118.
TEST_F(SkillTimingTest, GroupCStepsBetween116_117And118)
{
    auto c116 = [](TSkillChainFlags& f) { f.C116 = 1; };
    auto c117 = [](TSkillChainFlags& f) { f.C117 = 1; };
    runTable({
        {115, 500000, true, 115},
        {116, 180000, false, 116},
        {116, 179999, true, 116},
        {116, 100000, false, 117, c116},
        {116, 99999, true, 117, c116, [](const TSkillChainFlags& f) { return f.C117 == 1; }},
        {116, 50000, true, 117, c116},
        {116, 49999, true, 118, c116, [](const TSkillChainFlags& f) { return f.C118 == 1 && f.C116 == 0; }},
        {117, 155000, false, 117, c116, [](const TSkillChainFlags& f) { return f.C116 == 1; }},
        {117, 154999, false, 117, c116, [](const TSkillChainFlags& f) { return f.C116 == 0; }},
        {117, 130000, false, 117, c116},
        {117, 129999, true, 116},
        {117, 100000, true, 116},
        {117, 99999, true, 117},
        {117, 99999, false, 118, c117},
        {117, 50000, false, 118, c117},
        {117, 49999, true, 118, c117},
        {118, 50000, false, 118},
        {118, 49999, true, 118},
    });
}

TEST_F(SkillTimingTest, GroupDCastsWithAnEnemyWithinTheSkillsRange)
{
    member(unit)->specialSkill = 119;
    CBattleUnit* enemy = unitAt(0, 13, 10);
    EXPECT_FALSE(ShouldCastSpecialSkill(*unit)) << "3 columns away, the range is 2";
    // Two columns and two rows away is inside a range of 2, so the axes are measured separately
    // and not added up.
    enemy->SetTile(12, 12);
    EXPECT_TRUE(ShouldCastSpecialSkill(*unit));
}

// 120 and 121 take turns as the soldiers fall. Casting one after the other sets its own flag and
// clears the other's, which allows the next swap: 120 becomes 121 at 219999, 121 becomes 120 at
// 174999, and 120 becomes 121 again at 144999. Below 50000 both lead to 122, which casts once. A
// flag already set for the skill whose turn it is stops the cast, as with E120 and E121 both set
// at 150000.
TEST_F(SkillTimingTest, GroupEWalksBetween120_121And122)
{
    auto e120 = [](TSkillChainFlags& f) { f.E120 = 1; };
    auto e121 = [](TSkillChainFlags& f) { f.E121 = 1; };
    runTable({
        {120, 250000, false, 120},
        {120, 249999, true, 120},
        {120, 249999, false, 121, e120},
        {120, 220000, false, 121, e120},
        {120, 219999, true, 121, e120, [](const TSkillChainFlags& f) { return f.E121 == 1 && f.E120 == 0; }},
        {120, 175000, true, 121, e120},
        {120, 174999, false, 120, e120},
        {120, 145000, false, 120, e120},
        {120, 144999, true, 121, e120},
        {120, 99999, false, 120, e120},
        {120, 69999, true, 121, e120},
        {120, 49999, true, 122, e120},
        {121, 220000, false, 121},
        {121, 219999, true, 121, e120, [](const TSkillChainFlags& f) { return f.E121 == 1 && f.E120 == 0; }},
        {121, 175000, false, 121, e121},
        {121, 174999, true, 120, e121, [](const TSkillChainFlags& f) { return f.E120 == 1 && f.E121 == 0; }},
        {121, 150000, false, 121, [](TSkillChainFlags& f) { f.E121 = f.E120 = 1; }},
        {121, 144999, false, 121, e121},
        {121, 99999, true, 120, e121},
        {121, 49999, true, 122, e121},
        {121, 49999, false, 121, [](TSkillChainFlags& f) { f.E121 = f.E122 = 1; }},
        {122, 10000, true, 122},
        {122, 10000, false, 122, [](TSkillChainFlags& f) { f.E122 = 1; }},
    });
}

// 123 and 124 alternate like the pair in group E, then give way to 125 below 100000 soldiers and
// 126 below 50000. The number can change one step before the cast: 124 with F124 set becomes 123
// at 250000 but casts only at 249999. At 49999, 123 moves on to 126 if F123 is set, yet casts as
// 123 if no flag is.
TEST_F(SkillTimingTest, GroupFWalksBetween123_124_125And126)
{
    auto f123 = [](TSkillChainFlags& f) { f.F123 = 1; };
    auto f124 = [](TSkillChainFlags& f) { f.F124 = 1; };
    auto f125 = [](TSkillChainFlags& f) { f.F125 = 1; };
    runTable({
        {123, 250000, false, 123},
        {123, 249999, true, 123, f124, [](const TSkillChainFlags& f) { return f.F123 == 1 && f.F124 == 0; }},
        {123, 220000, false, 123, f123},
        {123, 219999, true, 124, f123, [](const TSkillChainFlags& f) { return f.F124 == 1 && f.F123 == 0; }},
        {123, 219999, false, 123, [](TSkillChainFlags& f) { f.F123 = f.F124 = 1; }},
        {123, 180000, true, 124, f123},
        {123, 179999, false, 123, f123},
        {123, 140000, false, 123, f123},
        {123, 139999, true, 124, f123},
        {123, 100000, true, 124, f123},
        {123, 99999, true, 125},
        {123, 99999, false, 123, f125},
        {123, 50000, true, 125},
        {123, 49999, true, 126, f123},
        {123, 49999, true, 123},
        {124, 280000, false, 124},
        {124, 279999, true, 124},
        {124, 250000, false, 123, f124},
        {124, 249999, true, 123, f124, [](const TSkillChainFlags& f) { return f.F123 == 1 && f.F124 == 0; }},
        {124, 220000, true, 123, f124},
        {124, 219999, false, 124, f124},
        {124, 179999, true, 123, f124},
        {124, 139999, false, 124, f124},
        {124, 99999, true, 125, f124},
        {124, 49999, true, 126, f124},
        {125, 100000, false, 125},
        {125, 99999, true, 125},
        {125, 50000, false, 125, f125},
        {125, 49999, true, 126, f125},
        {126, 10000, true, 126},
        {126, 10000, false, 126, [](TSkillChainFlags& f) { f.F126 = 1; }},
    });
}

TEST_F(SkillTimingTest, PlainGroupsCastFromTheirRound)
{
    struct Round {
        int skill;
        int round;
        bool casts;
    };
    // Each pair gives the last round that refuses and the first that casts, so 3 starts in round 4
    // and 48 in round 30. 54 and 92 have one row each, and are refused even in round 40.
    const Round rounds[] = {{3, 3, false},   {3, 4, true},    {1, 5, false},   {1, 6, true},
                            {10, 10, false}, {10, 11, true},  {48, 29, false}, {48, 30, true},
                            {54, 40, false}, {92, 40, false}, {66, 10, false}, {66, 11, true}};
    for (const Round& r : rounds) {
        SCOPED_TRACE(std::to_string(r.skill) + " in round " + std::to_string(r.round));
        layer->m_round = r.round;
        member(unit)->specialSkill = r.skill;
        EXPECT_EQ(ShouldCastSpecialSkill(*unit), r.casts);
    }
}

TEST_F(SkillTimingTest, AnUnusableSkillOrNoneNeverCasts)
{
    layer->m_round = 20;
    // One point short of skill 7's cost. 8 and 9 cost nothing, so energy cannot be what stops
    // them.
    member(unit)->energy = 59;
    for (int skill : {7, 8, 9, 0, -1, 500}) {
        SCOPED_TRACE(skill);
        member(unit)->specialSkill = skill;
        EXPECT_FALSE(ShouldCastSpecialSkill(*unit));
    }
    // Energy equal to the cost is enough. The round is unchanged, so the earlier refusal of 7 came
    // from the energy alone.
    member(unit)->energy = 60;
    member(unit)->specialSkill = 7;
    EXPECT_TRUE(ShouldCastSpecialSkill(*unit)) << "energy enough for its cost";
}

TEST_F(SkillTimingTest, NearEnemySkillsCountOnlyEnemiesWithinThreeColumnsAndRows)
{
    layer->m_round = 4;
    member(unit)->specialSkill = 4;
    CBattleUnit* enemy = unitAt(0, 14, 10);
    EXPECT_FALSE(ShouldCastSpecialSkill(*unit)) << "4 columns away";
    // Three columns and three rows together still count, since each axis has its own limit of 3.
    enemy->SetTile(13, 13);
    EXPECT_TRUE(ShouldCastSpecialSkill(*unit)) << "3 columns and 3 rows away";
    // The real enemy has to go first, or it would satisfy the test in place of the neutral unit
    // and the machine.
    layer->RemoveUnit(enemy);
    CBattleUnit* neutral = unitAt(2, 11, 10);
    EXPECT_FALSE(ShouldCastSpecialSkill(*unit)) << "a neutral unit is no enemy";
    CBattleUnit* machine = unitAt(0, 11, 11, 37, 5);
    EXPECT_FALSE(ShouldCastSpecialSkill(*unit)) << "nor is a machine";
    (void)neutral;
    (void)machine;
    member(unit)->specialSkill = 16;
    // This enemy is near enough and stays on the map, so the missing army type 45 is the only
    // thing left to refuse the cast.
    unitAt(0, 12, 12);
    EXPECT_FALSE(ShouldCastSpecialSkill(*unit)) << "16 also needs army type 45 on the map";
    // The unit of type 45 stands ten columns and rows away, so its distance does not matter.
    unitAt(1, 20, 20, 45, 5);
    EXPECT_TRUE(ShouldCastSpecialSkill(*unit));
}

TEST_F(SkillTimingTest, Skill49AfterItsRoundCastsThenFallsBackTo48)
{
    unit->m_armyType = 48;
    member(unit)->specialSkill = 49;
    layer->m_randomEventRound = 5;
    // The event round itself is still too early; the cast needs a later round.
    layer->m_round = 5;
    EXPECT_FALSE(ShouldCastSpecialSkill(*unit));
    layer->m_round = 6;
    EXPECT_TRUE(ShouldCastSpecialSkill(*unit));
    EXPECT_FALSE(ShouldCastSpecialSkill(*unit));
    // The number is read after the second call in round 6. As 48 it would not be due before round
    // 30, which agrees with that call's refusal.
    EXPECT_EQ(member(unit)->specialSkill, 48);
}

TEST_F(SkillTimingTest, TheRewrittenNumberStaysWithTheGeneralAndGoesIntoTheSave)
{
    constexpr int kGeneralId = 4321;
    CGeneral* general = CGeneralManager::getInstance()->getPooledGeneral(kGeneralId);
    ASSERT_NE(general, nullptr);
    CGeneral*& slot = CGeneralManager::getInstance()->getSlots()[kGeneralId];
    // The manager outlives the test, so the slot and the general's skill are kept and put back at
    // the end. The checks from here on are EXPECTs, which carry on after a failure and so still
    // reach the restore.
    CGeneral* const keptSlot = slot;
    slot = general; // in play
    const int kept = general->specialskill;
    general->specialskill = 50;
    CBattleUnit* leader = unitAt(1, 3, 3, 50, 2, 350000, kGeneralId);
    member(leader)->specialSkill = 50;
    EXPECT_TRUE(ShouldCastSpecialSkill(*leader));
    // The drop below 350000 after the first cast makes the next call rewrite 50 to 51.
    member(leader)->soldiers = 320000;
    EXPECT_FALSE(ShouldCastSpecialSkill(*leader));
    // The map layer is destroyed before the general is read, so the new number must have reached
    // the general and not just the battle unit. The leader must not be used after this.
    CMapLayer::DestroyInstance();
    EXPECT_EQ(general->specialskill, 51);
    CTextBuffer out;
    general->save(out);
    EXPECT_NE(std::string(out.data(), out.size()).find("specialskill=\"51\""), std::string::npos);
    general->specialskill = kept;
    slot = keptSlot;
}

} // namespace
