/*
 * Attaches buffs to units on the fixture's grid and checks which ones join, replace each other,
 * are refused or run out, reading the unit's buff list, animation, morale and sounds afterwards.
 * An ending has two stages that the tests keep apart: the buff leaves its unit at once, through
 * replacement or the round count, and the layer lets go of the object in a later Update. Tests
 * that count rounds therefore call BuffsRoundEnd before Update, and some look at the state between
 * the two.
 */
#include <gtest/gtest.h>

#include "UnitFixtures.h"
#include "map/CBattleBuffs.h"
#include "map/CMapEffectSprite.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CMarkerBuffs.h"

#include <algorithm>

namespace {

class BattleUnitBuffs : public UnitTest {
protected:
    // Counts by m_type over the whole list, which shows stacking; HasBuff only answers whether
    // there is one.
    int carried(const CMapSprite* unit, int type)
    {
        return static_cast<int>(std::count_if(unit->m_buffs.begin(), unit->m_buffs.end(),
                                              [type](const CBuffer* b) { return b->m_type == type; }));
    }
    // The order matters: buffs are counted out first, the frame then lets the layer drop the ended
    // ones, and the round number moves on last.
    void endRound()
    {
        layer->BuffsRoundEnd();
        layer->Update(0.016f);
        ++layer->m_round;
    }
};

} // namespace

TEST_F(BattleUnitBuffs, ControlStatusesExcludeEachOtherAndFrenzyClearsEverything)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 3, 3);
    ASSERT_TRUE((new CChaosBuff(grid))->Attach(unit));
    // Kept so the replaced buff can be read afterwards. No layer Update runs in this test, so the
    // ended object has not been handed to the pool yet.
    CBuffer* chaos = unit->GetBuff(kBuffChaos);
    ASSERT_TRUE((new CFearBuff(grid))->Attach(unit));
    EXPECT_FALSE(unit->HasBuff(kBuffChaos)) << "fear replaces chaos";
    EXPECT_FALSE(chaos->IsActive());
    EXPECT_TRUE(unit->HasBuff(kBuffFear));
    ASSERT_TRUE((new CChaosBuff(grid))->Attach(unit));
    EXPECT_FALSE(unit->HasBuff(kBuffFear)) << "a new chaos ends fear";
    EXPECT_EQ(carried(unit, kBuffChaos), 1);

    ASSERT_TRUE((new CPoisoningBuff(grid))->Attach(unit));
    ASSERT_TRUE((new CDefendBuffer(grid))->Attach(unit));
    unit->AddBuff(new CAppointBuff(grid), 1);
    // Chaos, poisoning, defend and appoint: four types that live side by side until frenzy
    // arrives.
    ASSERT_EQ(unit->m_buffs.size(), 4u);
    ASSERT_TRUE((new CFranticbuff(grid))->Attach(unit));
    ASSERT_EQ(unit->m_buffs.size(), 1u) << "frenzy clears every buff, of any type";
    EXPECT_TRUE(unit->HasBuff(kBuffFrantic));
    EXPECT_EQ(unit->m_appointMark, 0);
    EXPECT_FALSE((new CChaosBuff(grid))->Attach(unit)) << "a frantic unit is not confused";
    // Six sounds for six successful attaches, in order: chaos, fear, chaos, poisoning, defend,
    // frenzy. The appoint buff came in through AddBuff and the last chaos was refused, so neither
    // adds an entry.
    EXPECT_EQ(sounds.played, (std::vector<int>{38, 38, 38, 34, 16, 35})) << "each attach starts its battle sound";
}

TEST_F(BattleUnitBuffs, ReplaceDecidesWhetherASecondBuffOfATypeStacks)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 3, 3);
    CBattleUnit* partner = unitOf(kSideSecond, 1, 4, 3);
    ASSERT_TRUE((new CLinkGroundedBuff(grid))->Attach(unit, partner));
    ASSERT_TRUE((new CLinkGroundedBuff(grid))->Attach(unit, partner));
    EXPECT_EQ(carried(unit, kBuffLinkGrounded), 2) << "bound to two partners";
    ASSERT_TRUE((new CPoisoningBuff(grid))->Attach(unit));
    CBuffer* first = unit->GetBuff(kBuffPoisoning);
    ASSERT_TRUE((new CPoisoningBuff(grid))->Attach(unit));
    // Poisoning replaces its own kind: the count stays at 1, the first object goes inactive and
    // GetBuff returns the newer one.
    EXPECT_EQ(carried(unit, kBuffPoisoning), 1);
    EXPECT_FALSE(first->IsActive());
    EXPECT_NE(unit->GetBuff(kBuffPoisoning), first);

    CBattleUnit* immune = unitOf(kSideSecond, 48, 6, 6);
    EXPECT_FALSE((new CLinkGroundedBuff(grid))->Attach(unit, immune)) << "army type 48 cannot be held";
    EXPECT_FALSE((new CChaosBuff(grid))->Attach(immune));
}

TEST_F(BattleUnitBuffs, AFearOfThreeRoundsFromRoundFiveIsGoneAfterTheEndOfRoundSeven)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 3, 3);
    // Three round ends use up the fear: those of rounds 5, 6 and 7. After two of them it must
    // still be carried.
    layer->m_round = 5;
    auto* fear = new CFearBuff(grid);
    ASSERT_TRUE(fear->Attach(unit));
    fear->SetRounds(3);
    // A weak link, because the picture is destroyed or pooled during the test and a raw pointer
    // could not show that.
    TWeakLink<CMapEffectSprite> picture(fear->Effect());
    ASSERT_NE(picture.Get(), nullptr);
    endRound();
    endRound();
    EXPECT_TRUE(unit->HasBuff(kBuffFear)) << "through round 6";
    // Only the count runs here, not endRound, so the moment between the buff's end and the next
    // frame can be checked.
    layer->BuffsRoundEnd();
    EXPECT_FALSE(unit->HasBuff(kBuffFear)) << "counted out at the end of round 7";
    EXPECT_NE(picture.Get(), nullptr) << "its picture lasts to the next frame";
    layer->Update(0.016f);
    layer->Update(0.016f);
    EXPECT_EQ(picture.Get(), nullptr);

    auto* escape = new CEscapeBuff(grid);
    ASSERT_TRUE(escape->Attach(unit));
    for (int round = 0; round < 1200; ++round)
        layer->BuffsRoundEnd();
    EXPECT_TRUE(unit->HasBuff(kBuffEscape)) << "flight is never counted out";
}

TEST_F(BattleUnitBuffs, RemoveRunsItsUndoOnce)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 3, 3);
    auto* hold = new CDefendBuffer(grid);
    ASSERT_TRUE(hold->Attach(unit));
    EXPECT_EQ(unit->GetAnimationAction(), 20);
    hold->SetRounds(1);
    layer->BuffsRoundEnd(); // counts out and removes itself: the unit stands
    EXPECT_FALSE(unit->HasBuff(kBuffDefend));
    EXPECT_EQ(unit->GetAnimationAction(), 0);
    // Action 4 is a marker: a second run of the undo would set the unit back to 0.
    unit->SetAnimationAction(4);
    layer->Update(0.016f); // the layer removes it again before it lets it go
    EXPECT_EQ(unit->GetAnimationAction(), 4) << "the second Remove changed nothing";
    // Removed twice, yet handed to the pool once.
    EXPECT_EQ(CMapObjectPool::getInstance()->buffCount(), 1);
}

TEST_F(BattleUnitBuffs, MoraleCapsTheValuableBuffAndTheEscapeRule)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 3, 3);
    FakeMember* member = memberOf(unit);
    // Written straight into the member, so it is the unit's Update that must notice the threshold
    // and grant or take the buff.
    member->morale = 120;
    unit->Update(0.016f);
    EXPECT_TRUE(unit->HasBuff(kBuffValuable)) << "exactly 120";
    member->morale = 119;
    unit->Update(0.016f);
    EXPECT_FALSE(unit->HasBuff(kBuffValuable));
    EXPECT_EQ(unit->m_valuableBuff, nullptr);

    // 115 + 10 would be 125; the cap holds it at 120.
    member->morale = 115;
    unit->ChangeMorale(10);
    EXPECT_EQ(member->morale, 120);

    // Flight needs morale that is already 0 before a change that does not raise it. Falling to 0
    // is not enough: 5 - 5 ends at 0 without flight, while 0 - 5 and 0 + 0 both flee. 3 - 10 stops
    // at 0 instead of going negative.
    struct Case {
        int morale, change, after;
        bool flees;
    } cases[] = {{0, 10, 10, false}, {0, -5, 0, true}, {5, -5, 0, false}, {3, -10, 0, false}, {0, 0, 0, true}};
    for (const Case& c : cases) {
        CBattleUnit* u = unitOf(kSideFirst, 1);
        memberOf(u)->morale = c.morale;
        u->ChangeMorale(c.change);
        EXPECT_EQ(memberOf(u)->morale, c.after) << c.morale << " " << c.change;
        EXPECT_EQ(u->HasBuff(kBuffEscape), c.flees) << c.morale << " " << c.change;
    }

    CBattleUnit* steady = unitOf(kSideSecond, 1);
    // The skill sits on another unit of the side, so the protection has to be looked up across the
    // side. It blocks losses only: the later +20 still takes 50 to 70.
    unitOf(kSideSecond, 1)->m_specialSkillKinds.push_back(10);
    memberOf(steady)->morale = 50;
    steady->ChangeMorale(-20);
    EXPECT_EQ(memberOf(steady)->morale, 50) << "a side with skill 10 loses no morale";
    steady->ChangeMorale(20);
    EXPECT_EQ(memberOf(steady)->morale, 70);
}

TEST_F(BattleUnitBuffs, ChaosLastsByTheGeneralsAbility)
{
    // Pairs of ability and rounds on both sides of each step: below 40 gives 4 rounds, 40 to 79
    // gives 3, and 80 gives 2.
    const int cases[][2] = {{39, 4}, {40, 3}, {79, 3}, {80, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(CChaosBuff::RoundsFor(c[0]), c[1]) << c[0];
}
