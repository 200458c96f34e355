/*
 * Casts support and summoning skills and checks healing, morale, general abilities, extra actions,
 * shields, reinforcement calls and the weather plan. A cast applies its effect at once, and some
 * skills also act at each day's start while held or take their effect back when they end. They end
 * through roundEnd or through ClearSkills, which stands for the end of the battle. Some tests also
 * call ClearSkills between two casts, because casting a skill that is still held is a recast and
 * behaves differently.
 */
#include <gtest/gtest.h>

#include "SkillFixtures.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/BattleRoundWords.h"
#include "map/CMapLayer.h"

#include <string>
#include <vector>

// The support and summoning skills among 128 to 208, on a bare battle layer.

namespace {

class SupportSummonSkills : public SkillTest {};

TEST_F(SupportSummonSkills, HealAndRallyHealsUpToFullStrengthLowersTheWoundedByTheHealAndRaisesLowMorale)
{
    // The first row of fields is the state before the cast, the second the state expected after
    // it. The heal is the smaller of a tenth of full strength and what is missing: 500 for 4000 of
    // 5000, but 200 for 4800.
    struct Case {
        int soldiers, full, wounded, morale;
        int soldiersAfter, woundedAfter, moraleAfter;
    };
    // Parmar1 0.1 heals a tenth of full strength; Parmar0 80 is the morale floor.
    const Case cases[] = {
        {5000, 5000, 300, 90, 5000, 300, 90},   // at full strength: nothing healed, the wounded stay
        {4000, 5000, 800, 80, 4500, 300, 80},   // more wounded than the heal: they fall by it
        {4000, 5000, 200, 40, 4500, 0, 80},     // fewer: none left, never below none
        {4800, 5000, 900, 120, 5000, 700, 120}, // the heal stops at full strength
        {3000, 5000, 0, 79, 3000, 0, 80},       // no wounded: only the morale
    };
    useSkillRows({{138, R"("KeepDay": 1, "Parmar0": 80, "Parmar1": 0.1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    std::vector<CBattleUnit*> allies;
    for (const Case& c : cases) {
        // The growing list gives each ally its own column, so no two share a tile.
        CBattleUnit* ally = fighter(kSideFirst, 3 + static_cast<int>(allies.size()), 3, c.soldiers);
        ally->m_startSoldiers = c.full;
        memberOf(ally)->wounded = c.wounded;
        memberOf(ally)->morale = c.morale;
        allies.push_back(ally);
    }
    // Short of soldiers, with wounded and low morale, the enemy would change if the skill did not
    // keep to its own side.
    CBattleUnit* enemy = fighter(kSideSecond, 20, 20, 3000);
    memberOf(enemy)->wounded = 500;
    memberOf(enemy)->morale = 10;
    cast(caster, 138);
    for (std::size_t k = 0; k < allies.size(); ++k) {
        SCOPED_TRACE("case " + std::to_string(k));
        EXPECT_EQ(memberOf(allies[k])->soldiers, cases[k].soldiersAfter);
        EXPECT_EQ(memberOf(allies[k])->wounded, cases[k].woundedAfter);
        EXPECT_EQ(memberOf(allies[k])->morale, cases[k].moraleAfter);
    }
    EXPECT_EQ(memberOf(enemy)->wounded, 500);
    EXPECT_EQ(memberOf(enemy)->morale, 10);
}

// The raises are truncated, 10.5 to 10 and 3.7 to 3, and the same whole numbers must come off
// again. Three uses in a row would let even a difference of one add up and show.
TEST_F(SupportSummonSkills, TheAbilitySurgeGivesBackExactlyWhatItAddedAtEveryEnd)
{
    useSkillRows({{145, R"("KeepDay": 1, "Parmar0": 10.5, "Parmar1": 3.7)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CGeneral& general = pooledGeneral(memberOf(caster)->generalId);
    general.setAbilityTotal(8, 50);
    general.setAbilityTotal(9, 40);
    for (int use = 0; use < 3; ++use) {
        cast(caster, 145);
        EXPECT_EQ(general.getRawAbility(8), 60);
        EXPECT_EQ(general.getRawAbility(9), 43);
        roundEnd();
        EXPECT_EQ(general.getRawAbility(8), 50) << "use " << use;
        EXPECT_EQ(general.getRawAbility(9), 40);
    }

    // A recast while held changes nothing more; the battle's end gives back the first raise.
    cast(caster, 145);
    // The second cast must not raise from 60 to 70, as the end takes off a single 10.
    cast(caster, 145);
    EXPECT_EQ(general.getRawAbility(8), 60);
    layer->ClearSkills();
    EXPECT_EQ(general.getRawAbility(8), 50);
    EXPECT_EQ(general.getRawAbility(9), 40);
}

// The skill has to remember which general it raised. If it asked the unit again at the end, the
// main general would keep 55 and the vice general would drop from 70 to 65.
TEST_F(SupportSummonSkills, TheAbilitySurgeRestoresTheGeneralItRaisedWhenTheViceGeneralTookOver)
{
    useSkillRows({{208, R"("KeepDay": 2, "Parmar0": 5, "Parmar1": 5)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CGeneral& main = pooledGeneral(memberOf(caster)->generalId);
    CGeneral& vice = pooledGeneral(190);
    main.setAbilityTotal(8, 50);
    vice.setAbilityTotal(8, 70);
    memberOf(caster)->viceId = 190;
    cast(caster, 208);
    // The unit changes its general while the skill is held, between the raise and the giving back.
    memberOf(caster)->promoteViceGeneral();
    layer->ClearSkills();
    EXPECT_EQ(main.getRawAbility(8), 50);
    EXPECT_EQ(vice.getRawAbility(8), 70);
}

// Skill 141 helps army type 17. A unit that has acted is set free with 2 - 1 = 1 left, because the
// new action takes one; a waiting one goes from 1 to 1 + 2 = 3.
TEST_F(SupportSummonSkills, ExtraActionsLetAnActedUnitOfTheirArmyTypeActAgainAndAddToTheOthers)
{
    useSkillRows({{141, R"("KeepDay": 1, "Parmar0": 2)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    // The last argument is the army type.
    CBattleUnit* acted = fighter(kSideFirst, 2, 1, 5000, 17);
    CBattleUnit* waiting = fighter(kSideFirst, 3, 1, 5000, 17);
    CBattleUnit* other = fighter(kSideFirst, 4, 1, 5000, 16);
    acted->m_acted = 1;
    waiting->m_skillCounter = 1;
    other->m_acted = 1;
    cast(caster, 141);
    EXPECT_EQ(acted->m_acted, 0);
    EXPECT_EQ(acted->m_skillCounter, 1);
    EXPECT_EQ(waiting->m_skillCounter, 3);
    EXPECT_EQ(other->m_acted, 1) << "army type 16 is not helped by skill 141";
}

TEST_F(SupportSummonSkills, RegenerationGivesEveryAllyItsEnergyAndHealsAShareOfItsWounded)
{
    useSkillRows({{140, R"("KeepDay": 1, "Parmar0": 10, "Parmar1": 0.25)"}});
    useItemSets(R"({"ID": 33, "EffectParam": 2, "EffectParam1": 5})");
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    // Four pieces bring in both values of the set: EffectParam adds 2 rounds to KeepDay 1, and
    // EffectParam1 adds 5 to the energy of 10.
    caster->m_setPieces[33] = 4;
    CBattleUnit* ally = fighter(kSideFirst, 2, 1);
    memberOf(ally)->wounded = 400;
    const int energy = memberOf(ally)->energy;
    CSpecialSkill* skill = cast(caster, 140);
    EXPECT_EQ(skill->m_rounds, 3) << "KeepDay and the two-piece value";
    EXPECT_EQ(ally->m_energyBonus, 5);
    // The ally receives the bonus although the set belongs to the caster: 10 + 5 = 15.
    EXPECT_EQ(memberOf(ally)->energy, energy + 15);
    EXPECT_EQ(memberOf(ally)->healed, (std::vector<float>{0.25f}));
    EXPECT_TRUE(memberOf(caster)->healed.empty()) << "no wounded, nothing healed";
}

TEST_F(SupportSummonSkills, TheAlliedShieldCoversEveryAllyAndTheMarkedUnitOnlyATarget)
{
    useSkillRows({{137, R"("KeepDay": 2)"}, {175, R"("KeepDay": 2)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* ally = fighter(kSideFirst, 2, 1);
    CBattleUnit* enemy = fighter(kSideSecond, 9, 9);
    cast(caster, 137);
    EXPECT_TRUE(caster->HasBuff(kBuffHurtImmune));
    EXPECT_TRUE(ally->HasBuff(kBuffHurtImmune));
    EXPECT_FALSE(enemy->HasBuff(kBuffHurtImmune));

    // Without a target the cast still succeeds and the skill is held, but no unit is marked.
    caster->m_targetUnit = nullptr;
    cast(caster, 175);
    EXPECT_TRUE(caster->HasSpecialSkill(175));
    EXPECT_FALSE(enemy->HasBuff(29));
    // Ends the held 175, so that the cast with a target is a first cast and not a recast.
    layer->ClearSkills();
    caster->m_targetUnit = enemy;
    cast(caster, 175);
    EXPECT_TRUE(enemy->HasBuff(29));
}

// Skills 128 and 162 call the same kind of troops. The count grows with each call, while soldiers
// and place come from the later one: 0.2 x 3000 = 600 replaces 0.5 x 4000 = 2000.
TEST_F(SupportSummonSkills, TwoReinforcementCallsBeforeServingAddToTheCountAndKeepTheSecondSoldiers)
{
    useSkillRows({{128, R"("KeepDay": 1, "Parmar0": 0.5, "Parmar1": 5)"},
                  {162, R"("KeepDay": 1, "Parmar0": 0.2, "Parmar1": 5)"},
                  {144, R"("KeepDay": 1, "Parmar0": 700)"}});
    CBattleUnit* first = fighter(kSideFirst, 1, 1, 4000);
    CBattleUnit* second = fighter(kSideFirst, 5, 5, 3000);
    cast(first, 128);
    cast(second, 162);
    // A reference, so the checks after the third cast see its changes too.
    const TBattleRoundWords& words = layer->m_roundWords;
    EXPECT_EQ(words.reinforce[kReinforceQiangzu], 1);
    EXPECT_EQ(words.reinforceCount, 2);
    EXPECT_EQ(words.reinforceValue[kReinforceQiangzu], 600);
    EXPECT_EQ(words.reinforceAnchor[kReinforceQiangzu], second->m_tile);

    cast(first, 144);
    EXPECT_EQ(words.reinforce[kReinforceSaDcb], 1);
    // For skill 144 Parmar0 is the number of soldiers itself and not a share of the caster's 4000.
    EXPECT_EQ(words.reinforceValue[kReinforceSaDcb], 700);
    EXPECT_EQ(words.reinforceAnchor[kReinforceSaDcb], first->m_tile);
}

TEST_F(SupportSummonSkills, ACallSendsTheTroopsOfTheLastCallAway)
{
    useSkillRows({{128, R"("KeepDay": 1, "Parmar0": 0.5)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* summoned = fighter(kSideFirst, 3, 3);
    CBattleUnit* ambusher = fighter(kSideFirst, 4, 3);
    // The general's id is what tells troops of an earlier call from other units: 9801 is sent
    // away, 9803 stays.
    memberOf(summoned)->generalId = 9801;
    memberOf(ambusher)->generalId = 9803;
    cast(caster, 128);
    const std::vector<CMapSprite*>& units = layer->m_unitSprites;
    // The pointer is only compared, never followed, because the unit may be gone by now.
    EXPECT_EQ(std::count(units.begin(), units.end(), summoned), 0);
    EXPECT_EQ(std::count(units.begin(), units.end(), ambusher), 1) << "only the reinforcements' own troops go";
}

} // namespace

namespace {

TEST_F(SupportSummonSkills, TheWeatherCallWritesTheRoundsAfterItsOwnAndGoesOnFromTheTablesStart)
{
    useSkillRows({{158, R"("KeepDay": 3, "Parmar0": 3)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    // The last round of the plan. Two rounds follow the round of use with KeepDay 3, and counting
    // on from 359 gives 0 and 1; an index of 360 would lie past the end.
    layer->m_round = 359;
    cast(caster, 158);
    EXPECT_EQ(layer->m_weatherPlan[0][0], 3);
    EXPECT_EQ(layer->m_weatherPlan[1][0], 3);
    EXPECT_EQ(layer->m_weatherPlan[2][0], 0);
    EXPECT_EQ(layer->m_weatherPlan[359][0], 0) << "not the round of use";

    // The call is ended before the rows change, so the next cast is a new one with KeepDay 1.
    layer->ClearSkills();
    useSkillRows({{158, R"("KeepDay": 1, "Parmar0": 3)"}});
    layer->m_round = 10;
    cast(caster, 158);
    EXPECT_EQ(layer->m_weatherPlan[11][0], 0) << "a call of one round changes no weather";
}

// The ally has army type 16, which skill 141 passes over. It is freed with 2 - 1 = 1, and the
// caster, who has not acted, gets the full 2.
TEST_F(SupportSummonSkills, Skill183GivesExtraActionsToEveryAllyWhateverItsArmyType)
{
    useSkillRows({{183, R"("KeepDay": 1, "Parmar0": 2)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* acted = fighter(kSideFirst, 2, 1, 5000, 16);
    CBattleUnit* enemy = fighter(kSideSecond, 9, 9);
    acted->m_acted = 1;
    enemy->m_acted = 1;
    cast(caster, 183);
    EXPECT_EQ(caster->m_skillCounter, 2);
    EXPECT_EQ(acted->m_acted, 0);
    EXPECT_EQ(acted->m_skillCounter, 1);
    EXPECT_EQ(enemy->m_acted, 1);
}

} // namespace

namespace {

// What the round start asks of the side while regeneration (140) and the extra actions of army type 17 (141)
// are held: energy by the bonus, a share of the wounded healed, and the counter raised, round after round.
TEST_F(SupportSummonSkills, EveryRoundStartWhileHeldRegeneratesAndRaisesTheCounter)
{
    // KeepDay 5 keeps both skills held through the two day starts below.
    useSkillRows({{140, R"("KeepDay": 5, "Parmar0": 10, "Parmar1": 0.25)"}, {141, R"("KeepDay": 5, "Parmar0": 2)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* rider = fighter(kSideFirst, 2, 1, 5000, 17);
    CBattleUnit* enemy = fighter(kSideSecond, 9, 9);
    memberOf(rider)->wounded = 400;
    cast(caster, 140);
    cast(caster, 141);
    // The casts have already given energy, healed and raised the counter once. The values are
    // therefore read anew before each day, so that only the day's own change is checked.
    for (int day = 2; day <= 3; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        const int riderEnergy = memberOf(rider)->energy;
        const int enemyEnergy = memberOf(enemy)->energy;
        const int counter = rider->m_skillCounter;
        const std::size_t heals = memberOf(rider)->healed.size();
        layer->BeginBattleDay(day);
        // A day's start may change the energy of every unit. Taking off the enemy's change leaves
        // what the skill gave, which is Parmar0 alone, as no item set is worn.
        EXPECT_EQ((memberOf(rider)->energy - riderEnergy) - (memberOf(enemy)->energy - enemyEnergy), 10);
        EXPECT_EQ(memberOf(rider)->healed.size(), heals + 1);
        // The rider has not acted, so each day adds the full 2.
        EXPECT_EQ(rider->m_skillCounter, counter + 2);
        EXPECT_EQ(caster->m_skillCounter, 0) << "army type 1 is not raised";
    }
}

} // namespace
