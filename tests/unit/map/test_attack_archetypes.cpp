/*
 * Checks the rules special to foot, bow and horse units: which routine a blow uses, which tiles an
 * action may target and what it does to both sides. Some cases only call BeginAction or
 * CanTargetTile and read the choice; others play a whole attack() and compare losses, positions,
 * morale or energy. Where an expected loss is calculated, the units must be in the state they had
 * at the blow, and the seed is set back if draws matter. Traps belong to the fixture, while tiles
 * hold bare pointers to them until TearDown.
 */
#include <gtest/gtest.h>

#include "AttackFixtures.h"
#include "BattleLogLines.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/buff/CMarkerBuffs.h"
#include "map/buff/CMoveBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaTables.h"
#include "general/CSpecialSkillManager.h"

#include <cmath>

namespace {

class Archetypes : public AttackTest {
protected:
    // The tiles drop their pointers first, then the traps are destroyed, and the base class goes
    // last because the tiles are still needed here. In another order a tile could be left pointing
    // at a destroyed trap.
    void TearDown() override
    {
        for (CMapTile* tile : trapTiles)
            tile->buff = nullptr;
        traps.clear();
        AttackTest::TearDown();
    }
    // Lays a kind-0 trap and returns a pointer that stays valid when the vector grows, since only
    // the unique_ptrs move and not the traps. The tile's previous buff is overwritten, and
    // TearDown leaves it null.
    CTrapBuff* trapOn(int column, int row, int ownerSide)
    {
        CMapTile* tile = grid->GetTile(column, row);
        traps.push_back(std::make_unique<CTrapBuff>(tile, ownerSide, 0));
        tile->buff = traps.back().get();
        trapTiles.push_back(tile);
        return traps.back().get();
    }
    bool onMap(const CMapSprite* unit) const
    {
        return std::find(layer->m_unitSprites.begin(), layer->m_unitSprites.end(), unit) != layer->m_unitSprites.end();
    }
    std::vector<std::unique_ptr<CTrapBuff>> traps;
    // Lists just the tiles given a trap by trapOn; a trap put straight into traps has no tile
    // pointing to it.
    std::vector<CMapTile*> trapTiles;
};

} // namespace

// ---- foot

TEST_F(Archetypes, FromAWallTopABlowDownIsAStoneThrowAndOneAlongTheWallAMeleeBlow)
{
    struct Case {
        int column, row; // the target tile; (5, 5) is a wall top
        bool wallTop;
        int routine;
    };
    grid->GetTile(5, 5)->kind = kTileKindPassageEnd;
    auto* infantry = troop<CRifleMan>(kSideFirst, 1, 5, 5);
    // Routine 23 is the stone throw and 0 the melee blow. The third case is a neighbour on
    // ordinary ground: standing higher is not enough for a stone throw, the target must be farther
    // off too.
    for (const Case& c : {Case{9, 10, false, 23}, Case{6, 5, true, 0}, Case{6, 5, false, 0}}) {
        grid->GetTile(c.column, c.row)->kind = c.wallTop ? kTileKindPassageEnd : kTileKindOrdinary;
        infantry->BeginAction(0, grid->GetTile(c.column, c.row));
        EXPECT_EQ(infantry->m_attackRoutine, c.routine) << c.column << "," << c.row << (c.wallTop ? " wall" : "");
    }
    grid->GetTile(6, 5)->kind = kTileKindOrdinary;
}

// The blow's two losses of ten (the ambush and the hidden strike) are each told once, by the change itself.
TEST_F(Archetypes, AHiddenFootUnitsBlowCostsTwentyMoraleEachTenToldOnceAndDrawsNoCounter)
{
    const BattleLogLines log;
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, 5);
    auto* target = troop<CRifleMan>(kSideSecond, 1, 6, 5, 50000);
    (new CHideBuff(grid))->Attach(actor);
    attack(actor, 0, 6, 5);
    // Two losses of ten from a morale of 100.
    EXPECT_EQ(memberOf(target)->morale, 80);
    EXPECT_EQ(log.Count(645), 2);
    EXPECT_EQ(feedback.find(645), nullptr) << "the caller does not tell the loss again";
    EXPECT_TRUE(lossesOf(actor).empty()) << "no counter blow";
    EXPECT_FALSE(actor->CarriesBuff(kBuffHidden)) << "the strike reveals the unit";
}

TEST_F(Archetypes, AChargePushesTheTargetBackAndTheAttackerAdvances)
{
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, 5);
    auto* target = troop<CRifleMan>(kSideSecond, 1, 6, 5, 50000);
    give(actor, 145); // the charge always lands
    // Asked beforehand, so that a refused target is not mistaken for a push that failed.
    ASSERT_TRUE(actor->CanTargetTile(1, actor->m_tile, grid->GetTile(6, 5)));
    attack(actor, 1, 6, 5);
    // The whole line moves up by one: the target goes from (6, 5) to (7, 5) and the actor takes
    // the tile it left.
    EXPECT_EQ(target->m_tile, grid->GetTile(7, 5));
    EXPECT_EQ(actor->m_tile, grid->GetTile(6, 5));
    // The push tile is needed only during the charge and must not linger into the next action.
    EXPECT_EQ(actor->m_pushTile, nullptr);
}

TEST_F(Archetypes, AChargeIsNotOfferedWhenTheTileBehindIsTakenOrBlocked)
{
    struct Case {
        const char* behind;
        bool offered;
    };
    for (const Case& c : {Case{"free", true}, Case{"unit", false}, Case{"blocked", false}, Case{"rough", false}}) {
        SCOPED_TRACE(c.behind);
        auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, 5);
        auto* target = troop<CRifleMan>(kSideSecond, 1, 6, 5);
        CMapSprite* behind = std::string(c.behind) == "unit" ? troop<CRifleMan>(kSideSecond, 1, 7, 5) : nullptr;
        // The tile straight behind the target, seen from the actor, where the push would have to
        // put it.
        CMapTile* tile = grid->GetTile(7, 5);
        tile->block = std::string(c.behind) == "blocked" ? 1 : 0;
        tile->terrain = std::string(c.behind) == "rough" ? 5 : 0;
        EXPECT_EQ(actor->CanTargetTile(1, actor->m_tile, grid->GetTile(6, 5)), c.offered);
        // The same tile serves the next case, so block and terrain go back to zero, and the units
        // are removed below for the same reason.
        tile->block = tile->terrain = 0;
        for (CMapSprite* unit : {static_cast<CMapSprite*>(actor), static_cast<CMapSprite*>(target), behind})
            if (unit)
                layer->RemoveUnit(unit);
    }
}

TEST_F(Archetypes, APushedUnitLandingOnAnEnemyTrapSpotsOrSpringsIt)
{
    for (const int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        feedback.lines.clear();
        // Rows 6, 10, 14 and 18 for the four seeds, so the passes do not share tiles.
        const int row = 2 + seed * 4;
        auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, row);
        auto* target = troop<CRifleMan>(kSideSecond, 1, 6, row, 50000);
        give(actor, 145);
        // The trap belongs to the actor's side and lies where the charge will put the target, so
        // it is hostile to the pushed unit.
        CTrapBuff* trap = trapOn(7, row, kSideFirst);
        attack(actor, 1, 6, row);
        // Spotted or sprung, the trap is used up. Which of the two happens depends on the draw, so
        // the next check accepts both lines.
        EXPECT_FALSE(trap->IsActive());
        EXPECT_TRUE(feedback.find(655) || feedback.find(654)) << "spotted (655) or sprung (654)";
        EXPECT_EQ(target->m_tile, grid->GetTile(7, row));
        layer->RemoveUnit(actor);
        layer->RemoveUnit(target);
    }
}

// A sprung trap strikes the unit with the trap amount of its kind, the formula the tests of the amounts check:
// its loss is that of a twin struck with that amount from the same draws (and poisoned, as a kind-0 trap
// poisons, when the chance comes up).
TEST_F(Archetypes, ASprungTrapStrikesWithTheTrapAmountOfItsKind)
{
    for (int kind = 0; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        const int row = 2 + kind * 3;
        auto* unit = troop<CRifleMan>(kSideSecond, 1, 8, row, 10000);
        auto* twin = troop<CRifleMan>(kSideSecond, 1, 12, row, 10000);
        // This trap is not entered as the tile's buff; it is triggered by hand below, so nothing
        // else can set it off.
        traps.push_back(std::make_unique<CTrapBuff>(grid->GetTile(8, row), kSideFirst, kind));
        const int before = unit->Soldiers();
        ASSERT_EQ(twin->Soldiers(), before);
        seedRandom(40 + kind);
        traps.back()->TriggerTrap(unit);
        // The twin repeats the trap's work from the same seed, so the amount must be drawn first
        // and the poison chance after it, in the trap's own order.
        seedRandom(40 + kind);
        twin->TakeDamage(nullptr, CalcBuffAmount(twin, kind), 0);
        twin->ChangeMorale(-5);
        // The chance is rolled for each kind, but only kind 0 poisons; the roll stands first in
        // the condition so that it is not skipped for the others.
        if (RollBuffChance(kind) == 1 && kind == 0)
            (new CPoisoningBuff(grid))->Attach(twin);
        // Without this, two losses of zero would count as equal.
        EXPECT_GT(before - unit->Soldiers(), 0);
        EXPECT_EQ(before - unit->Soldiers(), before - twin->Soldiers());
        layer->RemoveUnit(unit);
        layer->RemoveUnit(twin);
    }
}

// ---- bow

TEST_F(Archetypes, AnArcherThrowsStonesDownStrikesNeighboursAndShootsAtTheRest)
{
    struct Case {
        int fromKind; // the archer's tile (5, 5)
        int column, row, targetKind;
        int routine;
    };
    auto* archer = troop<CBowMen>(kSideFirst, 25, 5, 5);
    // Routine 22 is the bow shot, 23 the stone throw and 0 the melee blow. A neighbour is struck
    // when both stand on the ground or both on wall tops, but shot at when only the target is on a
    // wall top.
    for (const Case& c : {Case{kTileKindPassageEnd, 9, 10, kTileKindOrdinary, 23}, Case{0, 6, 5, 0, 0},
                          Case{0, 6, 5, kTileKindPassageEnd, 22},
                          Case{kTileKindPassageEnd, 6, 5, kTileKindPassageEnd, 0}, Case{0, 8, 5, 0, 22}}) {
        grid->GetTile(5, 5)->kind = c.fromKind;
        grid->GetTile(c.column, c.row)->kind = c.targetKind;
        // Only the choice of routine is read and nothing is stepped, so one archer serves all five
        // cases.
        archer->BeginAction(0, grid->GetTile(c.column, c.row));
        EXPECT_EQ(archer->m_attackRoutine, c.routine) << c.fromKind << " -> " << c.column << "," << c.row;
        grid->GetTile(c.column, c.row)->kind = kTileKindOrdinary;
    }
    grid->GetTile(5, 5)->kind = kTileKindOrdinary;
}

TEST_F(Archetypes, TheRepeatingCrossbowAddsTwoSmallerHitsUnlessItHasSkill44)
{
    for (const bool skill44 : {false, true}) {
        SCOPED_TRACE(skill44 ? "skill 44" : "no skill 44");
        const int row = skill44 ? 12 : 5;
        auto* actor = troop<CBowMen>(kSideFirst, 28, 5, row);
        auto* target = troop<CRifleMan>(kSideSecond, 1, 8, row, 50000);
        if (skill44)
            give(actor, 44);
        attack(actor, 0, 8, row);
        EXPECT_EQ(actor->m_attackRoutine, 22);
        const std::vector<int> hits = lossesOf(target);
        ASSERT_EQ(hits.size(), skill44 ? 1u : 3u);
        if (!skill44) {
            // Both ratios divide by the first hit, so a zero or tiny one stops the test here.
            ASSERT_GT(hits[0], 20);
            const double first = static_cast<double>(hits[1]) / hits[0];
            const double second = static_cast<double>(hits[2]) / hits[0];
            // The factors lie in 0.7 to 0.8 and 0.6 to 0.7, with lower bounds a hundredth looser
            // because losses are whole numbers. After a first hit of 1000 the second may be 691 to
            // 800 and the third 591 to 700.
            EXPECT_TRUE(first > 0.69 && first <= 0.8) << first;
            EXPECT_TRUE(second > 0.59 && second <= 0.7) << second;
        }
    }
}

TEST_F(Archetypes, AShotAtTheCampBannerDealsOne)
{
    auto* actor = troop<CBowMen>(kSideFirst, 25, 5, 5);
    auto* banner = troop<CRifleMan>(kSideSecond, 1, 8, 5, 50000);
    // An ordinary foot unit becomes the banner by its army type alone, and its 50000 soldiers show
    // that the loss of 1 is not caused by a lack of them.
    banner->m_armyType = 45;
    attack(actor, 0, 8, 5);
    EXPECT_EQ(lossesOf(banner), std::vector<int>{1});
}

TEST_F(Archetypes, Skill92GivesEnergyForAMeleeKillNotForAShotKill)
{
    struct Case {
        int column;
        int energy;
    };
    // The expected gain is the Cost in the skill's own row. A missing row gives 0, which the next
    // check rejects, as both cases would then expect the same.
    const int cost = static_cast<int>(FindSpecialSkillRow(92) ? FindSpecialSkillRow(92)->Cost : 0);
    ASSERT_GT(cost, 0);
    int row = 3;
    // Column 6 is next to the archer and gives a melee kill, column 8 a shot. The single soldier
    // dies either way, so only the manner of the kill differs.
    for (const Case& c : {Case{6, cost}, Case{8, 0}}) {
        SCOPED_TRACE(c.column == 6 ? "melee" : "shot");
        row += 4;
        auto* actor = troop<CBowMen>(kSideFirst, 25, 5, row);
        troop<CRifleMan>(kSideSecond, 1, c.column, row, 1);
        give(actor, 92);
        // Starting from zero makes the energy afterwards equal to the gain.
        memberOf(actor)->energy = 0;
        attack(actor, 0, c.column, row);
        EXPECT_EQ(memberOf(actor)->energy, c.energy);
    }
}

TEST_F(Archetypes, AShotAtAnEmptyTileWithAnEnemyTrapRemovesIt)
{
    // No unit is placed on (8, 5); the shot goes at the tile itself, where the other side's trap
    // lies.
    auto* actor = troop<CBowMen>(kSideFirst, 25, 5, 5);
    CTrapBuff* trap = trapOn(8, 5, kSideSecond);
    attack(actor, 0, 8, 5);
    EXPECT_FALSE(trap->IsActive());
    ASSERT_NE(feedback.find(663), nullptr);
}

// ---- horse

TEST_F(Archetypes, ATrampleRunsThroughTwoEnemiesAndLandsBehindTheSecond)
{
    auto* actor = troop<CCavalryMan>(kSideFirst, 51, 5, 5); // its trample always lands
    auto* first = troop<CRifleMan>(kSideSecond, 1, 6, 5, 50000);
    auto* second = troop<CBowMen>(kSideSecond, 25, 7, 5, 50000);
    TBattleSkill record = *actor->CBattleUnit::GetActionSkill(4, actor->m_tile);
    record.SkillType1 = 1; // the tactic rule, which army type 51 always passes
    record.Illustration = -1;
    actor->record = &record;
    ASSERT_TRUE(actor->CanTargetTile(4, actor->m_tile, grid->GetTile(6, 5)));
    attack(actor, 4, 6, 5);
    EXPECT_EQ(lossesOf(first).size(), 1u);
    EXPECT_EQ(lossesOf(second).size(), 1u);
    // From column 5 the rider passes the enemies in 6 and 7, strikes each once and stops in 8, the
    // first free tile.
    EXPECT_EQ(actor->m_tile, grid->GetTile(8, 5));
}

TEST_F(Archetypes, ATrampleIsRefusedWithAFriendOrAMachineSecondOrNoFreeTileBehind)
{
    struct Case {
        int secondSide;
        int secondClass; // 0 no unit
        bool blockedBehind;
        bool offered;
    };
    // A friend second in line, a machine second and a blocked landing tile are refused in turn.
    // The last two cases differ only in whether a second enemy stands there, and both are allowed.
    for (const Case& c :
         {Case{kSideFirst, 1, false, false}, Case{kSideSecond, 5, false, false}, Case{kSideSecond, 1, true, false},
          Case{kSideSecond, 1, false, true}, Case{kSideSecond, 0, false, true}}) {
        const int row = 5;
        auto* actor = troop<CCavalryMan>(kSideFirst, 13, 5, row);
        auto* first = troop<CRifleMan>(kSideSecond, 1, 6, row);
        CMapSprite* second = c.secondClass ? troop<CRifleMan>(c.secondSide, 1, 7, row) : nullptr;
        // The class is overwritten on an ordinary foot unit, so the refusal for class 5 comes from
        // the class and not from the unit's type.
        if (second)
            second->m_armyClass = c.secondClass;
        grid->GetTile(8, row)->block = c.blockedBehind ? 1 : 0;
        EXPECT_EQ(actor->CanTargetTile(4, actor->m_tile, grid->GetTile(6, row)), c.offered)
            << c.secondSide << " " << c.secondClass << " " << c.blockedBehind;
        grid->GetTile(8, row)->block = 0;
        for (CMapSprite* unit : {static_cast<CMapSprite*>(actor), static_cast<CMapSprite*>(first), second})
            if (unit)
                layer->RemoveUnit(unit);
    }
}

TEST_F(Archetypes, SpecialHorseStrikeInSeries)
{
    struct Case {
        int armyType;
        bool skill54;
        size_t blows;
        float firstFactor;
    };
    int row = 1;
    for (const Case& c :
         {Case{13, false, 1, 0.0f}, Case{51, false, 2, 0.8f}, Case{50, false, 2, 0.8f}, Case{50, true, 5, 0.0f}}) {
        SCOPED_TRACE(c.armyType);
        row += 4;
        auto* actor = troop<CCavalryMan>(kSideFirst, c.armyType, 5, row);
        auto* target = troop<CRifleMan>(kSideSecond, 1, 6, row, 50000);
        if (c.skill54)
            give(actor, 54);
        // Must be taken before the attack, since the blows change the soldier counts that the
        // value depends on. The factor is 0.8 for the series of two and 0.0 for the single blow
        // and the series of five.
        const int expected = CalcSkillHurtValue(0, actor, target, 0, 0, c.firstFactor);
        attack(actor, 0, 6, row);
        const std::vector<int> hits = lossesOf(target);
        ASSERT_EQ(hits.size(), c.blows);
        EXPECT_EQ(hits.front(), expected);
    }
}

TEST_F(Archetypes, ASurpriseAttackOfArmyType50DealsOneAndAHalfThenATenthMore)
{
    auto* actor = troop<CCavalryMan>(kSideFirst, 50, 5, 5);
    auto* target = troop<CRifleMan>(kSideSecond, 1, 7, 5, 50000);
    // Begun before the base value is taken, so that the evaluation finds the unit already set to
    // the surprise attack.
    actor->BeginAction(3, grid->GetTile(7, 5));
    const int base = CalcSkillHurtValue(3, actor, target, 1, 0, 0.0f);
    attack(actor, 3, 7, 5);
    ASSERT_GT(base, 0);
    // The two raises are truncated one after the other: a base of 333 gives 499 and then 548,
    // while a single factor of 1.65 would give 549.
    EXPECT_EQ(lossesOf(target), std::vector<int>{static_cast<int>(static_cast<int>(base * 1.5) * 1.1)});
}

TEST_F(Archetypes, AFailedTrampleWeighsTheReducedCounterAndStrikesTheFullOne)
{
    auto* actor = troop<CCavalryMan>(kSideFirst, 13, 5, 5, 50000);
    auto* target = troop<CRifleMan>(kSideSecond, 1, 6, 5, 50000);
    TBattleSkill record = *actor->CBattleUnit::GetActionSkill(4, actor->m_tile);
    record.SkillType1 = 3; // never lands
    record.Illustration = -1;
    actor->record = &record;
    attack(actor, 4, 6, 5);
    EXPECT_EQ(actor->m_hitSucceeded, 0);
    // The trample fails, so what the actor loses is the target's counter blow.
    const std::vector<int> taken = lossesOf(actor);
    ASSERT_EQ(taken.size(), 1u);
    // The counter as it was struck: the victim's soldiers before it.
    memberOf(actor)->soldiers += taken[0];
    // The last argument chooses the reduced counter (1) or the full one (0). Both are evaluated
    // with the actor's soldiers restored, or they would not match the blow that was struck.
    const int reduced = CalcActionHurtValue(0, target, actor, 1);
    const int full = CalcActionHurtValue(0, target, actor, 0);
    EXPECT_GT(reduced, 0);
    // If the two were equal, the final check could not tell which of them had been dealt.
    EXPECT_NE(reduced, full);
    EXPECT_EQ(taken[0], full);
}
