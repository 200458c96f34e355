/*
 * Casts skills of many kinds on a small battle map (striking, weather, morale, control, move
 * points, healing and repair) and reads the outcome from the units, their members and the layer.
 * The rows are installed before the cast because the skill takes its numbers from them, and
 * roundEnd runs down the hold. Loops over several cases either clear the units between passes or
 * move to fresh tiles. Where a skill or unit may vanish during the test, a weak link is kept and
 * asked instead of the raw pointer.
 */
#include <gtest/gtest.h>

#include "../BattleLogLines.h"
#include "SkillFixtures.h"
#include "common/GameRandom.h"
#include "map/action/CAOEMoraleAction.h"
#include "map/buff/CControlBuffs.h"
#include "map/skills/CStrikingSkills.h"

#include <string>
#include <vector>

namespace {

class SkillFamilies : public SkillTest {
protected:
    // Makes a unit of army type 1; the soldiers are written after unitOf, so they replace what it
    // set.
    CBattleUnit* fighter(int side, int column, int row, int soldiers = 5000)
    {
        CBattleUnit* unit = unitOf(side, 1, column, row);
        memberOf(unit)->soldiers = soldiers;
        return unit;
    }
    // Slot 0 of a plan entry is the weather; slot 1 holds the wind and is not read here.
    int planned(int round) const { return layer->m_weatherPlan[static_cast<std::size_t>(round)][0]; }
};

// ---- striking

TEST_F(SkillFamilies, StrengthScaledDamageFollowsTheCastersSoldiersUpTo10000)
{
    useSkillRows({{7, R"("KeepDay": 1, "Parmar0": 0.2, "Parmar2": 10000, "Parmar3": 0, "Parmar4": 1)"}});
    CBattleUnit* target = fighter(kSideSecond, 10, 10, 8000);
    struct Case {
        // A caster with 10000 soldiers deals the full 8000 * 0.2 = 1600. 5000 soldiers deal half
        // of it and 2500 a quarter, while 20000 gain nothing beyond the cap in Parmar2.
        int soldiers, damage;
    } cases[] = {{5000, 800}, {10000, 1600}, {20000, 1600}, {2500, 400}};
    for (const Case& c : cases) {
        // The casters stay on the map, so the row is derived from the soldiers: 4, 6, 10 and 3, a
        // tile of its own for each.
        CBattleUnit* caster = fighter(kSideFirst, 2, 2 + c.soldiers / 2500, c.soldiers);
        CStrikingSkill skill(7, caster);
        // The skill is built by hand and not through cast, so it is linked to its caster here
        // before the damage is asked for. ScaledDamage must only compute: each case counts on the
        // target still having 8000.
        skill.LinkOwner();
        EXPECT_EQ(skill.ScaledDamage(*target), c.damage) << c.soldiers;
    }
}

TEST_F(SkillFamilies, StrikingPicksUpToItsLimitAndAFractionalLimitPicksOnceMore)
{
    // The limit is text because it is pasted into the row. 2.5 gives two picks and one more for
    // the fraction, 0 gives none, and 9 runs out of candidates after five.
    for (const auto& [limit, hit] : {std::pair{"2.5", 3}, std::pair{"0", 0}, std::pair{"9", 5}}) {
        useSkillRows({{13, std::string(R"("KeepDay": 1, "Parmar0": 0.2, "Parmar2": 1000, "Parmar3": 10, "Parmar4": )") +
                               limit}});
        CBattleUnit* caster = fighter(kSideFirst, 1, 1);
        memberOf(caster)->setAbility(14, 90);
        std::vector<CBattleUnit*> enemies;
        for (int k = 0; k < 5; ++k)
            enemies.push_back(fighter(kSideSecond, 10 + k, 10));
        // Has 95 in ability 14 against the caster's 90. With limit 9 there would be room for a
        // sixth pick, so its full 5000 shows that the comparison keeps it out and not the limit.
        CBattleUnit* wiser = fighter(kSideSecond, 10, 14);
        memberOf(wiser)->setAbility(14, 95);
        cast(caster, 13);
        int struck = 0;
        for (CBattleUnit* enemy : enemies)
            struck += memberOf(enemy)->soldiers < 5000 ? 1 : 0;
        EXPECT_EQ(struck, hit) << limit;
        EXPECT_EQ(memberOf(wiser)->soldiers, 5000) << "a general who is not outwitted is never picked";
        EXPECT_TRUE(caster->HasSpecialSkill(13));
        clearUnits();
    }
}

TEST_F(SkillFamilies, ATargetBelowTheFloorLosesAllAndIsWipedOut)
{
    useSkillRows({{43, R"("KeepDay": 1, "Parmar0": 0.2, "Parmar2": 1000, "Parmar3": 300, "Parmar4": 1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    memberOf(caster)->setAbility(14, 90);
    // 120 soldiers lie below the row's 300. The plain share would take only 120 * 0.2 = 24, so a
    // loss of all 120 shows the floor at work.
    CBattleUnit* weak = fighter(kSideSecond, 10, 10, 120);
    CUnitLink link(weak);
    // The member is fetched before the cast, because weak is taken off the map by it. Afterwards
    // only the member and the link may be used.
    FakeMember* member = memberOf(weak);
    // Zeroed first, so that the 1 below counts this one wipe-out.
    layer->m_skill131Value = 0;
    cast(caster, 43);
    EXPECT_EQ(member->soldiers, 0);
    EXPECT_EQ(link.Get(), nullptr) << "taken off the map at once";
    EXPECT_EQ(layer->m_skill131Value, 1) << "the wiped-out tally";
}

TEST_F(SkillFamilies, ThunderSkill35SkipsTheGateTilesOnlyInACityBattle)
{
    useSkillRows({{35, R"("KeepDay": 1, "Parmar0": 0.2, "Parmar5": 1000, "Parmar4": 1, "Parmar6": 10, "Parmar7": 9)"}});
    for (int field : {0, 1}) {
        // With 0 the units on the gate tiles must be spared, with 1 they must be hit like the open
        // one. The second pass thus proves that they are within the skill's reach and that only
        // their tiles saved them in the first.
        layer->m_ignoreGate = field;
        CBattleUnit* caster = fighter(kSideFirst, 1, 1 + field);
        std::vector<CBattleUnit*> gate = {fighter(kSideSecond, 11, 8), fighter(kSideSecond, 12, 9)};
        CBattleUnit* open = fighter(kSideSecond, 14, 8 + field * 2);
        cast(caster, 35);
        EXPECT_LT(memberOf(open)->soldiers, 5000) << field;
        for (CBattleUnit* unit : gate)
            EXPECT_EQ(memberOf(unit)->soldiers < 5000, field == 1) << "field " << field;
        clearUnits();
    }
}

// ---- value holding

TEST_F(SkillFamilies, Skill49PlansARainstormForTheRoundsAfterAndFineWeatherAtItsEnd)
{
    useSkillRows({{49, R"("KeepDay": 3)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    // Fills the whole plan with weather 1 and wind 2, neither of which the skill writes into the
    // weather, so each changed entry stands out.
    for (int round = 0; round < CMapLayer::kWeatherPlanRounds; ++round)
        layer->m_weatherPlan[static_cast<std::size_t>(round)] = {1, 2};
    // KeepDay 3 cast in round 5 covers rounds 5 to 7. Round 5 is already running, so 6 and 7 get
    // the 4, and round 8, the first after the hold, gets the 0.
    layer->m_round = 5;
    cast(caster, 49);
    EXPECT_EQ(planned(5), 1) << "the round under way keeps its weather";
    EXPECT_EQ(planned(6), 4);
    EXPECT_EQ(planned(7), 4);
    EXPECT_EQ(planned(8), 0);
    EXPECT_EQ(planned(9), 1);
    EXPECT_EQ(layer->m_weatherPlan[6][1], 2) << "the wind stays";

    // 359 is the last index of the plan, and the rounds after it fall outside. Entries 0 and 1 are
    // checked because a plan that wrapped round would have written there.
    layer->m_round = 358;
    cast(caster, 49); // a recast repeats the plan
    EXPECT_EQ(planned(359), 4);
    EXPECT_EQ(planned(0), 1) << "beyond the 360th entry nothing is written";
    EXPECT_EQ(planned(1), 1);
}

TEST_F(SkillFamilies, Skill9WithOneRoundOrNonePlansNothing)
{
    // The round of the cast is not planned, so a hold of 0 or 1 leaves nothing to write, while 3
    // leaves rounds 6 and 7 and a count of 2.
    for (int keepDay : {0, 1, 3}) {
        useSkillRows({{9, R"("Parmar6": 5, "KeepDay": )" + std::to_string(keepDay)}});
        CBattleUnit* caster = fighter(kSideFirst, 1, 1 + keepDay);
        // Twelve entries reach past the end of the longest hold here, round 5 plus 3, and are
        // cleared so that each pass counts only its own writes.
        for (int round = 0; round < 12; ++round)
            layer->m_weatherPlan[static_cast<std::size_t>(round)] = {0, 0};
        layer->m_round = 5;
        cast(caster, 9);
        int snow = 0;
        for (int round = 0; round < 12; ++round)
            snow += planned(round) == 5 ? 1 : 0;
        EXPECT_EQ(snow, keepDay == 3 ? 2 : 0) << keepDay;
    }
}

// ---- side support

TEST_F(SkillFamilies, ACleanseLiftsOneBuffOfEachControlType)
{
    useSkillRows({{27, R"("KeepDay": 2)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* ally = fighter(kSideFirst, 3, 3);
    // Two buffs of one type are needed to tell lifting one from lifting all; with a single fear
    // both would look the same.
    ally->AddBuff(new CBuffer(kBuffFear));
    ally->AddBuff(new CBuffer(kBuffFear));
    ally->AddBuff(new CBuffer(kBuffChaos));
    cast(caster, 27);
    EXPECT_TRUE(ally->HasBuff(kBuffFear)) << "two fears lose one";
    EXPECT_FALSE(ally->HasBuff(kBuffChaos));
}

TEST_F(SkillFamilies, Skills1And10LiftARunningDoomCountdown)
{
    useSkillRows({{1, R"("KeepDay": 2)"}, {10, R"("KeepDay": 2)"}});
    for (int id : {1, 10}) {
        // The skill number doubles as the row, so the units of the second pass stand clear of
        // those left from the first.
        CBattleUnit* caster = fighter(kSideFirst, 1, id);
        CBattleUnit* doomed = fighter(kSideFirst, 3, id);
        CBattleUnit* enemy = fighter(kSideSecond, 12, id);
        doomed->m_countdown = 3;
        enemy->m_countdown = 3;
        cast(caster, id);
        // 99999 is what a unit without a countdown holds, as the caster, which never had one set,
        // shows on the next line.
        EXPECT_EQ(doomed->m_countdown, 99999) << id;
        EXPECT_EQ(caster->m_countdown, 99999) << id << ": no countdown stays none";
        EXPECT_EQ(enemy->m_countdown, 3) << id << ": only the own side";
    }
}

// Iron Wall's +120 fills every fighting unit of its side to the top of the 0..120 morale, whatever it had; the
// log tells no change of 120 for them. The morale wave tells each cheered unit's gain once, in its own words,
// and each struck unit's loss once.
TEST_F(SkillFamilies, SkillOneFillsTheSidesMoraleAndTheLogTellsEachChangeOnceInItsOwnWords)
{
    useSkillRows({{1, R"("KeepDay": 2)"}});
    // Created before the cast, so that the lines of the cast are counted too.
    const BattleLogLines log;
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* high = fighter(kSideFirst, 3, 1);
    CBattleUnit* low = fighter(kSideFirst, 5, 1);
    CBattleUnit* enemy = fighter(kSideSecond, 12, 1);
    // One unit is already at the top, and the other two would pass it: 100 + 120 and 30 + 120 both
    // have to stop at 120.
    memberOf(caster)->morale = 120;
    memberOf(high)->morale = 100;
    memberOf(low)->morale = 30;
    memberOf(enemy)->morale = 60;
    cast(caster, 1);
    for (CBattleUnit* unit : {caster, high, low})
        EXPECT_EQ(memberOf(unit)->morale, 120);
    EXPECT_EQ(memberOf(enemy)->morale, 60) << "only the own side";
    // The last line is shown only if there is one, since back() on an empty list is undefined.
    EXPECT_EQ(log.Count(645), 0) << (log.lines.empty() ? "" : log.lines.back());
    // The wave below should meet only its own two units. The log goes on, but 645 still stands at
    // 0, so the later count of 1 belongs to the wave.
    clearUnits();

    CBattleUnit* struck = fighter(kSideFirst, 1, 2);
    CBattleUnit* cheered = fighter(kSideSecond, 12, 2);
    memberOf(struck)->morale = memberOf(cheered)->morale = 60;
    // Run with the first side lowers that side by 3 and raises the other by 3, both within a
    // single step.
    CAOEMoraleAction wave(CAOEMoraleAction::EMode::Run, kSideFirst, 0);
    wave.Step(layer, 0.05f);
    EXPECT_EQ(memberOf(struck)->morale, 57);
    EXPECT_EQ(memberOf(cheered)->morale, 63);
    EXPECT_EQ(log.Count(645), 1) << "the loss";
    EXPECT_EQ(log.Count(644), 1) << "the gain";
}

TEST_F(SkillFamilies, Skill42WithANegativeAmountLowersMoraleUnlessTheSideIsProtected)
{
    useSkillRows({{42, R"("KeepDay": 2, "Parmar0": -30)"}});
    for (int guard : {0, 1, 10, 32}) {
        // The remainder turns 32 into row 13 and leaves the smaller numbers as they are.
        CBattleUnit* caster = fighter(kSideFirst, 1, 1 + guard % 20);
        CBattleUnit* ally = fighter(kSideFirst, 3, 1 + guard % 20);
        // The guarding skill is put into the list and not cast, so nothing it does when used, such
        // as the morale fill of skill 1, mixes with the result. Without a guard the ally goes from
        // 100 to 70.
        if (guard)
            ally->m_specialSkillKinds.push_back(guard);
        cast(caster, 42);
        EXPECT_EQ(memberOf(ally)->morale, guard ? 100 : 70) << guard;
        clearUnits();
    }
}

// ---- control and condition

TEST_F(SkillFamilies, ConditionSkillsSetTheValueAndTheLastOneCounts)
{
    useSkillRows({{2, R"("KeepDay": 2)"}, {12, R"("KeepDay": 2)"}, {28, R"("KeepDay": 2)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* other = fighter(kSideFirst, 2, 2);
    cast(caster, 2);
    EXPECT_EQ(layer->m_conditionValue, 4);
    // Skill 2 is still held by the first caster at this point. The value sits on the layer and not
    // on a unit, so a later cast by anyone on the map replaces it.
    cast(other, 12);
    EXPECT_EQ(layer->m_conditionValue, 0);
    cast(other, 28);
    EXPECT_EQ(layer->m_conditionValue, 11);
}

TEST_F(SkillFamilies, Skill21NeverDupesAnEnemyWhoseAbility14IsHigher)
{
    useSkillRows({{21, R"("KeepDay": 1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    memberOf(caster)->setAbility(14, 60);
    CBattleUnit* wiser = fighter(kSideSecond, 10, 10);
    // One point above the caster's 60 is the narrowest lead that has to protect.
    memberOf(wiser)->setAbility(14, 61);
    for (int seed = 1; seed <= 20; ++seed) {
        // A single cast could spare the enemy by chance. Twenty fixed seeds make that unlikely to
        // hide a wrong pick and keep every run repeatable.
        seedRandom(seed);
        cast(caster, 21);
        EXPECT_FALSE(wiser->HasBuff(kBuffDupe)) << seed;
        // Ends the one-round hold, so the next seed starts with a fresh cast.
        roundEnd();
    }
}

TEST_F(SkillFamilies, Skill46GroundsEvenAUnitImmuneToControlAndSkill24Never)
{
    useSkillRows({{24, R"("KeepDay": 2, "Parmar0": 1)"}, {46, R"("KeepDay": 2, "Parmar0": 3)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* immune = unitOf(kSideSecond, 50, 10, 10);
    // Both checks below mean something only if army type 50 really is immune, so the test stops
    // otherwise.
    ASSERT_TRUE(immune->IsImmuneToControl());
    // 24 has to come first. After 46 the unit would already be grounded, and nothing could be said
    // about 24.
    cast(caster, 24);
    EXPECT_FALSE(immune->HasBuff(kBuffGrounded));
    cast(caster, 46);
    EXPECT_TRUE(immune->HasBuff(kBuffGrounded));
}

TEST_F(SkillFamilies, Skill24GroundsAgainAtEachRoundEndAndTakesOneGroundingOffAtItsEnd)
{
    useSkillRows({{24, R"("KeepDay": 2, "Parmar0": 1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* enemy = fighter(kSideSecond, 10, 10);
    // The second round end destroys the skill, so it is watched through a weak link.
    TWeakLink<CSpecialSkill> skill(cast(caster, 24));
    ASSERT_TRUE(enemy->HasBuff(kBuffGrounded));
    // Taken off by hand, so that the buff seen after the round end must be a new one.
    enemy->RemoveBuff(kBuffGrounded);
    roundEnd();
    EXPECT_TRUE(enemy->HasBuff(kBuffGrounded)) << "grounded again while the skill lasts";
    // This round end uses up KeepDay 2. It must take the grounding off and not renew it, although
    // the round end before did renew it.
    roundEnd();
    EXPECT_EQ(skill.Get(), nullptr);
    EXPECT_FALSE(enemy->HasBuff(kBuffGrounded));
}

TEST_F(SkillFamilies, Skill24OnWaterLastsItsFirstParameterInRounds)
{
    useSkillRows({{24, R"("KeepDay": 4, "Parmar0": 1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    // Set before the cast, which settles the hold: on water the 1 in Parmar0 replaces KeepDay 4.
    caster->m_onWater = 1;
    CSpecialSkill* skill = cast(caster, 24);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->m_rounds, 1);
}

} // namespace

namespace {

class MoreSkillFamilies : public SkillFamilies {};

TEST_F(MoreSkillFamilies, Skill19UndoesOnlyTheUnitsItChangedAndNotOneThatTookALeaversNumber)
{
    useMovePoints(10);
    useSkillRows({{19, R"("KeepDay": 1, "Parmar0": 1.5)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* leaver = fighter(kSideFirst, 2, 2);
    CBattleUnit* enemy = fighter(kSideSecond, 9, 9);
    TWeakLink<CSpecialSkill> skill(cast(caster, 19));
    EXPECT_EQ(caster->m_movePoints, 15);
    EXPECT_EQ(leaver->m_movePoints, 15);
    EXPECT_EQ(enemy->m_movePoints, 10);
    // Read before the removal, after which leaver must no longer be used.
    const int number = leaver->m_unitId;
    layer->RemoveUnit(leaver);
    CBattleUnit* newcomer = fighter(kSideFirst, 3, 3);
    // The newcomer never received the 5 points of the cast. If the end matched units by number
    // alone, it would take them off here and leave 5 instead of 10.
    newcomer->m_unitId = number; // numbers come back to the pool and are handed out again
    roundEnd();
    EXPECT_EQ(skill.Get(), nullptr);
    EXPECT_EQ(caster->m_movePoints, 10);
    EXPECT_EQ(newcomer->m_movePoints, 10) << "only its own share is taken back, not the leaver's";
}

TEST_F(MoreSkillFamilies, Skill26GivesTheUnitsOnWaterTheirShareAndOneThatGoesOnWaterLater)
{
    useMovePoints(10);
    // The two factors differ so that the result names the one in use: 10 * 1.2 would be 12, while
    // 10 * 2.0 gives 20.
    useSkillRows({{26, R"("KeepDay": 1, "Parmar0": 1.2, "Parmar1": 2.0)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* sailor = fighter(kSideFirst, 2, 2);
    sailor->m_onWater = 1;
    CBattleUnit* walker = fighter(kSideFirst, 3, 3);
    cast(caster, 26);
    EXPECT_EQ(sailor->m_movePoints, 20) << "Parmar1 is the factor";
    EXPECT_EQ(walker->m_movePoints, 10) << "on land at the cast";
    EXPECT_EQ(caster->m_movePoints, 10);
    // The unit boards while the skill is held, so it gets the share without a new cast and must
    // lose it at the end like the sailor.
    walker->LoadSpriteRes(1); // it boards: the boat's move points, then the skill's share
    const int boat = walker->m_movePoints;
    EXPECT_EQ(boat, 20);
    roundEnd();
    EXPECT_EQ(sailor->m_movePoints, 10);
    EXPECT_EQ(walker->m_movePoints, 10);
}

TEST_F(MoreSkillFamilies, Skills39And53AddExtraActionsAndTheSetBonusLengthensThem)
{
    useSkillRows({{39, R"("KeepDay": 2, "Parmar0": 1)"}, {53, R"("KeepDay": 2, "Parmar0": 2)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    // Must be there before the cast: KeepDay 2 plus 3 makes the 5 rounds expected below.
    memberOf(caster)->effects[120] = 3; // the equipment effect that lengthens skill 39
    CSpecialSkill* first = cast(caster, 39);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(caster->m_skillCounter, 1);
    EXPECT_EQ(first->m_rounds, 5);
    cast(caster, 53);
    // The counter adds up over skills held together, 1 from 39 and 2 from 53.
    EXPECT_EQ(caster->m_skillCounter, 3);
}

TEST_F(MoreSkillFamilies, TheSiegeRepairRefillsMachinesAndIsNeverHeld)
{
    useSkillRows({{22, R"("KeepDay": 3)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    // Starts at 0 so that the check further down can show that the repair leaves no round count on
    // its caster.
    caster->m_skillNumber = 0;
    CBattleUnit* ram = unitOf(kSideFirst, 38, 4, 4);
    CBattleUnit* wreck = unitOf(kSideFirst, 39, 5, 5);
    // This is the strength a refill goes back to, so 300 soldiers become 800.
    ram->m_startSoldiers = 800;
    memberOf(ram)->soldiers = 300;
    wreck->m_startSoldiers = 800;
    memberOf(wreck)->soldiers = 0;
    // The repair works at once and leaves nothing to hold, so cast returns null and the KeepDay of
    // 3 has no effect.
    EXPECT_EQ(cast(caster, 22), nullptr);
    EXPECT_EQ(memberOf(ram)->soldiers, 800);
    EXPECT_EQ(memberOf(wreck)->soldiers, 0) << "a machine with no soldiers left is not refilled";
    EXPECT_FALSE(caster->HasSpecialSkill(22));
    EXPECT_EQ(caster->m_skillNumber, 0);
    memberOf(ram)->soldiers = 500;
    cast(caster, 22);
    EXPECT_EQ(memberOf(ram)->soldiers, 800) << "used again, it refills again";
}

TEST_F(MoreSkillFamilies, Skill11HidesItsCasterUntilItEnds)
{
    useSkillRows({{11, R"("KeepDay": 1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    cast(caster, 11);
    EXPECT_TRUE(caster->HasBuff(kBuffHidden));
    roundEnd();
    EXPECT_FALSE(caster->HasSpecialSkill(11));
    EXPECT_FALSE(caster->HasBuff(kBuffHidden));
}

TEST_F(MoreSkillFamilies, Skill48StrikesEveryFightingEnemyAndTheFourthClassLess)
{
    useSkillRows({{48, R"("KeepDay": 1, "Parmar0": 0.1, "Parmar1": 0.1, "Parmar4": 0.5, "Parmar5": 10)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    std::vector<CBattleUnit*> foot;
    for (int k = 0; k < 6; ++k)
        foot.push_back(fighter(kSideSecond, 8 + k, 8, 4000));
    // An ordinary target loses 4000 * 0.1 = 400 and keeps 3600. The boat takes half of that
    // through Parmar4 0.5, loses 200 and keeps 3800.
    CBattleUnit* boat = unitOf(kSideSecond, 33, 8, 12);
    memberOf(boat)->soldiers = 4000;
    cast(caster, 48);
    for (CBattleUnit* unit : foot)
        EXPECT_EQ(memberOf(unit)->soldiers, 3600);
    EXPECT_EQ(memberOf(boat)->soldiers, 3800) << "army class 4 takes Parmar4 of it";
}

TEST_F(MoreSkillFamilies, Skill10HealsEveryWoundedAllyAndSkill32GivesEnergyToAllButItsCaster)
{
    useSkillRows({{10, R"("KeepDay": 1)"}, {32, R"("KeepDay": 1, "Parmar0": 20)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* ally = fighter(kSideFirst, 2, 2);
    memberOf(ally)->wounded = 300;
    cast(caster, 10);
    EXPECT_EQ(memberOf(ally)->healed, std::vector<float>{1.0f});
    EXPECT_TRUE(memberOf(caster)->healed.empty()) << "no wounded, no healing";
    // Both values are read before the round end, so the checks below also require that the round
    // end leaves energy as it is. The caster's must not move, and the ally's must rise by exactly
    // Parmar0.
    const int casterEnergy = memberOf(caster)->energy;
    const int allyEnergy = memberOf(ally)->energy;
    // Finishes skill 10, whose hold is one round, before the same caster uses 32.
    roundEnd();
    cast(caster, 32);
    EXPECT_EQ(memberOf(caster)->energy, casterEnergy);
    EXPECT_EQ(memberOf(ally)->energy, allyEnergy + 20);
}

TEST_F(MoreSkillFamilies, WithTwoHoldersOf55TheLaterInTheListFallsEveryRoundAndTheEarlierNever)
{
    useSkillRows({{15, R"("KeepDay": 9)"}});
    CBattleUnit* first = fighter(kSideFirst, 1, 1);
    CBattleUnit* second = fighter(kSideFirst, 2, 2);
    // Both get 55 directly and then cast the same skill, so their place in the unit list is all
    // that sets them apart.
    first->m_specialSkillKinds.push_back(55);
    second->m_specialSkillKinds.push_back(55);
    cast(first, 15);
    cast(second, 15);
    for (int round = 0; round < 3; ++round)
        roundEnd();
    // The cast sets the number to KeepDay 9 on both. Three round ends take the second down to 6,
    // and the first must still show 9.
    EXPECT_EQ(first->m_skillNumber, 9);
    EXPECT_EQ(second->m_skillNumber, 6);
}

} // namespace
