/*
 * Checks how a general's stored numbers turn into the figures the game reads: abilities, skills,
 * experience level, pay, troops, death year and the six aptitudes. Tests that question a general
 * first create a gentest::Links, and setting its fields (year, growth, leaders) changes what the
 * getters return. Most expectations are literal numbers in case tables, while two later tests hold
 * the bulk readers against the one-by-one getters. The attribute, step and sign tables and the
 * hall live in shared singletons, so a test changes them through a guard or saves and restores
 * them by hand.
 */
#include <gtest/gtest.h>

#include "GeneralStandIns.h"
#include "common/GameRandom.h"
#include "common/OfficialManager.h"
#include "general/AbilityStepTable.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CSpecialAttributeManager.h"
#include "general/EffectiveFigures.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Special attribute records for one test; the shipped table comes back afterwards.
class SpecialAttributes {
public:
    // Takes the rows as comma-separated JSON objects without the outer brackets and replaces the
    // table in the shared manager, so it has to exist before a general's attributes are read.
    explicit SpecialAttributes(const std::string& rows)
    {
        CSpecialAttributeManager::getInstance()->loadFromText(R"({"rows": [)" + rows + "]}");
    }
    ~SpecialAttributes() { CSpecialAttributeManager::getInstance()->loadFromText(R"({"rows": []})"); }
};

// Ability steps for one test.
class Steps {
public:
    // The initializer copies the current steps before the body overwrites them. The copy is a
    // vector of its own, so the destructor can put the old table back.
    explicit Steps(std::vector<int> steps) : _saved(CAbilityStepTable::instance().steps())
    {
        CAbilityStepTable::instance().setSteps(steps);
    }
    ~Steps() { CAbilityStepTable::instance().setSteps(_saved); }

private:
    std::vector<int> _saved;
};

std::vector<int> uniformSteps(int step)
{
    return std::vector<int>(CAbilityStepTable::kSize, step);
}

TEST(GeneralAbilities, EffectiveAbilityAddsEveryTermAndScalesByHealth)
{
    gentest::Links links;
    SpecialAttributes attrs(R"({"ID": 7, "ABILITYNAME0": 4, "ABILITYVALUE0": 3, "ABILITYNAME1": 9,
                                "ABILITYVALUE1": 50})");
    COfficial office;
    office.Ability1 = 4;
    office.Ability1Value = 2;
    CGeneral g(100);
    g.ability[4] = 70;
    g.dynamicability[4] = 5;
    g.specialattr[2] = 7;
    g.official = &office;

    // The terms build up one by one: 70 stored + 5 trained = 75, + 3 from attribute 7 = 78, + 2
    // from the office = 80 before health. The 50 in the attribute row belongs to ability 9 and
    // must not show here.
    EXPECT_EQ(g.getRawAbility(4), 75);
    EXPECT_EQ(g.getAttributedAbility(4), 78);
    EXPECT_EQ(g.getOfficeAbilityBonus(4), 2);
    struct Case {
        int health;
        int expected;
    };
    // Health is a code, not a scale: codes 0, 3, 7, 12, 13 and 14 multiply the 80 by 1, 0.9, 0.3,
    // 0.1, 0 and 0.6, so a higher code can read better than a lower one.
    for (const Case c : {Case{0, 80}, Case{3, 72}, Case{7, 24}, Case{12, 8}, Case{13, 0}, Case{14, 48}}) {
        g.health = c.health;
        EXPECT_EQ(g.getAbility(4), c.expected) << "health " << c.health;
    }
}

TEST(GeneralAbilities, EffectiveAbilityIsClampedAndBadIndicesReadZero)
{
    gentest::Links links;
    CGeneral g(100);
    g.ability[0] = 250;
    g.dynamicability[0] = 30;
    g.ability[1] = -40;
    // 250 + 30 = 280 is cut to 256, and -40 is raised to 0.
    EXPECT_EQ(g.getAbility(0), 256);
    EXPECT_EQ(g.getAbility(1), 0);
    EXPECT_EQ(g.getAbility(-1), 0);
    EXPECT_EQ(g.getAbility(30), 0);
}

TEST(GeneralAbilities, SpecialAttributeCountsOnlyWhenItsConditionsHold)
{
    gentest::Links links;
    links.year = 200;
    SpecialAttributes attrs(R"({"ID": 5, "ABILITYNAME0": 2, "ABILITYVALUE0": 10, "EXPCONDITION": 3000},
                               {"ID": 6, "ABILITYNAME0": 2, "ABILITYVALUE0": 1, "YERACONDITION": 205})");
    CGeneral g(100);
    g.specialattr[0] = 5;
    g.specialattr[1] = 6;
    g.exp = 2999;
    EXPECT_EQ(g.getSpecialAttributeAbilityBonus(2), 0);
    EXPECT_FALSE(g.hasActiveSpecialAttribute(5));
    // Holding an attribute and having it active are separate questions: 5 is found in its slot
    // although exp is one short of its condition.
    EXPECT_TRUE(g.hasSpecialAttribute(5));
    g.exp = 3000;
    EXPECT_EQ(g.getSpecialAttributeAbilityBonus(2), 10);
    links.year = 205;
    // Both limits are inclusive: exp 3000 brings 10, and the year 205 adds 1 more from attribute
    // 6.
    EXPECT_EQ(g.getSpecialAttributeAbilityBonus(2), 11);
    EXPECT_TRUE(g.hasActiveSpecialAttribute(6));
    EXPECT_FALSE(g.hasActiveSpecialAttribute(8));
}

TEST(GeneralAbilities, BestAbilityTakesTheLaterOfEqualValues)
{
    gentest::Links links;
    CGeneral g(100);
    g.ability[3] = 90;
    g.ability[17] = 90;
    g.ability[20] = 89;
    EXPECT_EQ(g.getBestAbilityIndex(), 17);
}

TEST(GeneralAbilities, SettingTotalsAndTrainedParts)
{
    gentest::Links links;
    CGeneral g(100);
    struct Case {
        int base, trained, v;
        int wantBase, wantTrained;
    };
    // A total at or above the base keeps the base and trains the difference, 70 - 60 = 10. A lower
    // total becomes the base with nothing trained. At -3 the base turns -3 and the trained part 3,
    // so the raw ability is 0.
    for (const Case c :
         {Case{60, 5, 70, 60, 10}, Case{60, 5, 50, 50, 0}, Case{60, 5, -3, -3, 3}, Case{60, 0, 0, 0, 0}}) {
        g.ability[2] = c.base;
        g.dynamicability[2] = c.trained;
        g.setAbilityTotal(2, c.v);
        EXPECT_EQ(g.ability[2], c.wantBase) << c.v;
        EXPECT_EQ(g.dynamicability[2], c.wantTrained) << c.v;
        EXPECT_LE(g.getRawAbility(2), std::max(c.v, 0)) << c.v;
    }
    g.ability[2] = 60;
    EXPECT_EQ(g.setTrainedAbility(2, 64), 4);
    EXPECT_EQ(g.setTrainedAbility(2, 40), 0);
}

TEST(GeneralAbilities, AbilityExperienceBuysTrainedPointsAtTheStepOfTheBase)
{
    gentest::Links links;
    std::vector<int> steps = uniformSteps(20);
    steps[90] = 0; // cannot be trained at 90
    Steps table(steps);
    struct Case {
        float growth;
        int base, amount;
        // result is 1 once a point is gained, however many there are; left is the experience that
        // stays stored towards the next point.
        int result, trained, left;
    };
    // At a step of 20, 45 buys 2 points and leaves 5, and a growth of 1.3 turns 20 into 26, one
    // point with 6 over. The step of 0 at base 90 sells no point, yet the 500 stays stored.
    for (const Case c : {Case{1.0f, 50, 19, 0, 0, 19}, Case{1.0f, 50, 45, 1, 2, 5}, Case{1.3f, 50, 20, 1, 1, 6},
                         Case{0.0f, 50, 500, 0, 0, 0}, Case{1.0f, 90, 500, 0, 0, 500}}) {
        links.growth = c.growth;
        CGeneral g(100);
        g.ability[6] = c.base;
        EXPECT_EQ(g.addAbilityExp(6, c.amount), c.result) << c.amount;
        EXPECT_EQ(g.dynamicability[6], c.trained) << c.amount;
        EXPECT_EQ(g.abilityexp[6], c.left) << c.amount;
    }
    // A growth of 0 would wipe out a scaled gain, so the 2 points bought with 41 show that the
    // unscaled call ignores the factor.
    links.growth = 0.0f;
    CGeneral g(100);
    g.ability[6] = 50;
    g.addAbilityExpUnscaled(6, 41);
    EXPECT_EQ(g.dynamicability[6], 2);
    EXPECT_EQ(g.abilityexp[6], 1);
    EXPECT_EQ(g.addAbilityExp(30, 100), 0);
    EXPECT_EQ(g.addAbilityExp(-1, 100), 0);
}

TEST(GeneralAbilities, SkillExperienceRaisesLevelsEveryTwenty)
{
    gentest::Links links;
    CGeneral g(100);
    g.addSkillExp(4, 19);
    EXPECT_EQ(g.skill[4], 0);
    // The 19 from the first call still count: 19 + 43 = 62, which makes three levels of 20 with 2
    // over.
    g.addSkillExp(4, 43);
    EXPECT_EQ(g.skill[4], 3);
    EXPECT_EQ(g.skillexp[4], 2);
    g.addSkillExp(19, 100);
    g.setSkillLevel(19, 5);
    g.setSkillLevel(-1, 5);
    EXPECT_EQ(g.getRawSkillLevel(19), 0);
    g.skill[7] = 30;
    EXPECT_EQ(g.getSkillLevel(7), 30);
    g.skill[7] = 50;
    EXPECT_EQ(g.getSkillLevel(7), 50);
    EXPECT_EQ(g.getSkillLevel(CGeneral::kSkillCount), 0);
    g.skill[7] = -2;
    EXPECT_EQ(g.getSkillLevel(7), 0);
}

TEST(GeneralAbilities, ExperienceAddsScaledAndNeverBelowZero)
{
    gentest::Links links;
    links.factor = 0.7f;
    CGeneral g(100);
    // The factor of 0.7 turns 1000 into 700. The loss of 5000 is larger than that with or without
    // the factor, so the floor of 0 decides.
    g.addExp(1000);
    EXPECT_EQ(g.exp, 700);
    g.addExp(-5000);
    EXPECT_EQ(g.exp, 0);
}

TEST(GeneralAbilities, ExperienceLevelPayAndTroops)
{
    gentest::Links links;
    struct Case {
        int exp, level, step, soldiers;
    };
    // Cases sit on both sides of a limit: 1999 and 2000 separate levels 0 and 1, 79999 and 80000
    // separate 14 and 15, the top level. The salary step does not rise steadily: it is 45 at level
    // 12 but 40 at 13.
    for (const Case c : {Case{-5, 0, 2, 5500}, Case{1999, 0, 2, 5500}, Case{2000, 1, 5, 6000},
                         Case{40000, 12, 45, 13000}, Case{50000, 13, 40, 14000}, Case{79999, 14, 45, 16000},
                         Case{80000, 15, 50, 20000}, Case{5000000, 15, 50, 20000}}) {
        CGeneral g(100);
        g.exp = c.exp;
        EXPECT_EQ(expLevelOf(c.exp), c.level) << c.exp;
        EXPECT_EQ(g.getExpLevel(), c.level) << c.exp;
        EXPECT_EQ(salaryStep(c.level), c.step) << c.exp;
        EXPECT_EQ(g.getMaxSoldiers(), c.soldiers) << c.exp;
    }
    EXPECT_EQ(salaryStep(-1), 0);
    EXPECT_EQ(salaryStep(16), 0);
}

TEST(GeneralAbilities, PayDiffersBetweenThePlayerAndTheComputer)
{
    gentest::Links links;
    gentest::Places places;
    links.player = places.camp(0);
    links.valid = {places.camp(0), places.camp(1)};
    COfficial unpaid;
    COfficial paid;
    paid.Wages = 30;
    struct Case {
        bool player;
        COfficial* office;
        int exp;
        int money, food;
    };
    // The food column agrees with ten times the salary step plus Wages: 5 x 10 + 30 = 80. The
    // player's money agrees with four fifths of step plus Wages, cut to a whole number: 35 gives
    // 28, 45 gives 36 and 2 gives 1.
    for (const Case c :
         {Case{false, &unpaid, 0, 0, 20}, Case{true, &unpaid, 0, 1, 20}, Case{false, &paid, 2000, 13, 80},
          Case{true, &paid, 2000, 28, 80}, Case{true, nullptr, 40000, 36, 450}}) {
        CGeneral g(100);
        g.camp = places.camp(c.player ? 0 : 1);
        g.official = c.office;
        g.exp = c.exp;
        EXPECT_EQ(g.getMoneySalary(), c.money) << c.player << " " << c.exp;
        EXPECT_EQ(g.getFoodSalary(), c.food) << c.player << " " << c.exp;
    }
}

TEST(GeneralAbilities, LeaderLeadsFiveThousandMore)
{
    gentest::Links links;
    gentest::Places places;
    CGeneral g(100);
    g.camp = places.camp(1);
    // Leadership is looked up by camp in the links, not stored in the general. Level 0 allows
    // 5500, and the leader's 5000 make 10500.
    links.leaders[places.camp(1)] = &g;
    EXPECT_EQ(g.getMaxSoldiers(), 10500);
}

TEST(GeneralAbilities, DeathYearAddsItemYearsAndTheLifeSetting)
{
    gentest::Links links;
    CGeneral g(100);
    g.birth = 170;
    g.deathyear = 230;
    g.addlifetime = 4;
    EXPECT_EQ(g.getDeathYear(), 234);
    // The lifespan runs to the adjusted death year: 234 - 170 = 64.
    EXPECT_EQ(g.getLifespan(), 64);
    links.lifeYears = 20.0f;
    EXPECT_EQ(g.getDeathYear(), 254);
}

// Sets abilities so that the six aptitudes come out as given; one ability carries each aptitude.
void giveAptitudes(CGeneral& g, int military, int martial, int strategy, int administration, int recruiting,
                   int diplomacy)
{
    std::fill(std::begin(g.ability), std::end(g.ability), 0);
    // Each line inverts the weight of its ability. The integer division drops the fraction, and
    // the + 1 lifts the product back over the wanted number: for 82, 2460 / 14 = 175, so 176 is
    // stored and 1.4 x 176 / 3 = 82.1 reads as 82.
    g.ability[0] = military * 3 * 10 / 14 + 1; // 1.4 x max / 3
    g.ability[8] = martial * 10 / 8 + 1;
    g.ability[13] = strategy * 10 / 3 + 1;
    g.ability[18] = administration * 14 / 4 + 1;
    g.ability[24] = recruiting * 11 / 5 + 1;
    g.ability[27] = diplomacy * 10 / 4 + 1;
    // The Base readers are asked because a stored value may exceed the 256 that getAbility allows:
    // strategy 81 needs 271. Checking here tells a wrong set-up from a wrong class.
    EXPECT_EQ(g.getBaseMilitaryAptitude(), military);
    EXPECT_EQ(g.getBaseMartialAptitude(), martial);
    EXPECT_EQ(g.getBaseStrategyAptitude(), strategy);
    EXPECT_EQ(g.getBaseAdministrationAptitude(), administration);
    EXPECT_EQ(g.getBaseRecruitAptitude(), recruiting);
    EXPECT_EQ(g.getBaseDiplomacyAptitude(), diplomacy);
}

TEST(GeneralAbilities, AptitudeClassTable)
{
    gentest::Links links;
    struct Case {
        int apt[6]; // military, martial, strategy, administration, recruiting, diplomacy
        int type;
    };
    // The last two rows differ in diplomacy alone, where 70 gives class 9 and 60 gives class 10.
    for (const Case& c :
         {Case{{82, 81, 50, 40, 30, 20}, 3}, Case{{50, 50, 81, 82, 30, 20}, 4}, Case{{60, 72, 50, 50, 50, 50}, 6},
          Case{{69, 69, 69, 69, 69, 69}, 11}, Case{{81, 81, 81, 81, 0, 0}, 2}, Case{{81, 10, 10, 81, 0, 0}, 5},
          Case{{10, 10, 10, 10, 75, 70}, 9}, Case{{10, 10, 10, 10, 75, 60}, 10}}) {
        CGeneral g(100);
        giveAptitudes(g, c.apt[0], c.apt[1], c.apt[2], c.apt[3], c.apt[4], c.apt[5]);
        EXPECT_EQ(g.classifyOfficialType()->officialtype, c.type) << c.apt[0] << "," << c.apt[1];
    }
    const int grades[6] = {8, 8, 8, 8, 8, 8};
    EXPECT_EQ(classifyGrades(grades), 9);
}

TEST(GeneralAbilities, AptitudeFormulasReadTheirAbilities)
{
    gentest::Links links;
    CGeneral g(100);
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        g.ability[i] = 100;
    // With every ability at 100 each weighted sum is exactly 100.
    EXPECT_EQ(g.getMilitaryAptitude(), 100);
    EXPECT_EQ(g.getMartialAptitude(), 100);
    EXPECT_EQ(g.getStrategyAptitude(), 100);
    EXPECT_EQ(g.getAdministrationAptitude(), 100);
    EXPECT_EQ(g.getRecruitAptitude(), 99); // 110 / 1.1 falls just short in binary
    EXPECT_EQ(g.getDiplomacyAptitude(), 100);
    // The two lowest of abilities 0..3 do not count for the military aptitude.
    g.ability[0] = 0;
    g.ability[1] = 0;
    EXPECT_EQ(g.getMilitaryAptitude(), 100);
    g.ability[2] = 0;
    // Only ability 3 is left of the first four, so a zero now takes the second counted place and
    // costs 4 points.
    EXPECT_EQ(g.getMilitaryAptitude(), 96);
    EXPECT_EQ(aptitudeByKind(g, 4), g.getDiplomacyAptitude());
    EXPECT_EQ(aptitudeByKind(g, 5), g.getRecruitAptitude());
    EXPECT_EQ(aptitudeByKind(g, 6), 0);
    std::vector<int> list;
    // The two functions number these kinds in opposite ways: 4 is diplomacy for aptitudeByKind but
    // returns the recruiting abilities here. Code that uses both has to swap 4 and 5.
    abilitiesOfAptitude(4, list);
    EXPECT_EQ(list, (std::vector<int>{24, 25, 29, 28, 26}));
}

// The aptitudes gather a general's bonus sources once for all the abilities they read; they must read the
// same values as getAbility does one ability at a time.
TEST(GeneralAbilities, AptitudesReadTheAbilitiesWithEveryBonusTerm)
{
    gentest::Links links;
    SpecialAttributes attrs(R"({"ID": 7, "ABILITYNAME0": 24, "ABILITYVALUE0": 10})");
    COfficial office;
    office.Ability0 = 25;
    office.Ability0Value = 6;
    CGameItem gear;
    // An item names an ability in one entry and holds its amount kRows places later, so this gear
    // adds 8 to ability 29.
    gear.ability[0] = 29;
    gear.ability[CGameItem::kRows] = 8;
    CGeneral g(100);
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        g.ability[i] = 50 + i % 7;
    g.specialattr[0] = 7;
    g.official = &office;
    g.item[0] = &gear;
    g.health = 3;

    // Abilities 24, 25, 29, 28 and 26 read 63, 60, 59, 50 and 55 before the health factor of 0.9.
    EXPECT_EQ(g.getRecruitAptitude(), 53);
    // Running the same formulas on getAbility, one ability at a time, gives the yardstick for the
    // member functions.
    const AbilityGetter each = &CGeneral::getAbility;
    EXPECT_EQ(g.getMilitaryAptitude(), militaryAptitudeOf(g, each));
    EXPECT_EQ(g.getMartialAptitude(), martialAptitudeOf(g, each));
    EXPECT_EQ(g.getStrategyAptitude(), strategyAptitudeOf(g, each));
    EXPECT_EQ(g.getAdministrationAptitude(), administrationAptitudeOf(g, each));
    EXPECT_EQ(g.getRecruitAptitude(), recruitAptitudeOf(g, each));
    EXPECT_EQ(g.getDiplomacyAptitude(), diplomacyAptitudeOf(g, each));
    EXPECT_EQ(aptitudeByKind(g, 5), recruitAptitudeOf(g, each));
    EXPECT_EQ(g.getBestAptitude(),
              std::max({militaryAptitudeOf(g, each), martialAptitudeOf(g, each), strategyAptitudeOf(g, each),
                        administrationAptitudeOf(g, each), recruitAptitudeOf(g, each), diplomacyAptitudeOf(g, each)}));
    g.item[0] = nullptr;
    g.official = nullptr;
}

TEST(GeneralAbilities, FittingReachesTheTargetOrRefusesIt)
{
    gentest::Links links;
    seedRandom(77);
    struct Case {
        int target, kind;
        bool fits;
        bool exact; // every ability the aptitude reads is stored and stays inside 0..100
    };
    // The ends 0 and 100 can still be reached; 101, -1 and the unknown kind 6 are refused.
    for (const Case c : {Case{30, 0, true, true}, Case{70, 1, true, true}, Case{55, 3, true, true},
                         Case{0, 5, true, false}, Case{100, 2, true, false}, Case{101, 0, false, false},
                         Case{-1, 1, false, false}, Case{50, 6, false, false}}) {
        int values[30] = {};
        std::vector<int> indices;
        abilitiesOfAptitude(c.kind == 4 ? 5 : c.kind == 5 ? 4 : c.kind, indices);
        EXPECT_EQ(CGeneral::fitAbilitiesToAptitude(c.target, values, c.kind, indices), c.fits) << c.target;
        for (int i = 0; i < 30; ++i) {
            bool listed = std::find(indices.begin(), indices.end(), i) != indices.end();
            EXPECT_TRUE(values[i] >= 0 && values[i] <= 100) << i;
            // A refusal has to leave the array as it was, and a success may write only to the
            // listed abilities.
            if (!listed || !c.fits) {
                EXPECT_EQ(values[i], 0) << i;
            }
        }
        if (c.exact) {
            CGeneral g(100);
            std::copy(std::begin(values), std::end(values), std::begin(g.ability));
            EXPECT_EQ(aptitudeByKind(g, c.kind), c.target) << c.target;
        }
    }
}

TEST(GeneralAbilities, DistinctDrawsNeverRepeatAndStopAtWhatExists)
{
    seedRandom(5);
    int values[10] = {};
    // The upper bound is exclusive, so 3 to 8 offers five numbers. Ten are asked for, and the call
    // has to stop after five and leave the other places alone.
    pickDistinctRandom(values, 3, 8, 10);
    std::vector<int> drawn(values, values + 5);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(values[5], 0);
}

TEST(GeneralAbilities, AiWeightDoublesForLeadersAndHalvesTheirDefence)
{
    gentest::Links links;
    gentest::Places places;
    CGeneral g(100);
    g.ability[0] = 90;
    g.ability[8] = 90;
    // The baseline, taken before he governs a city: (0.82 / 1.2 + 1) / 1.5, about 1.122.
    float plain = g.getAiAbilityWeight(0);
    EXPECT_NEAR(plain, ((1.4 * 1.3 - 1) / 1.2 + 1) / 1.5, 1e-6);
    g.city = places.city(1);
    links.satraps[places.city(1)] = &g;
    // As satrap, the same abilities weigh three times the baseline, about 3.367.
    EXPECT_NEAR(g.getAiAbilityWeight(0), plain * 3, 1e-5);
    g.ability[1] = 90;
    // Weight 1 rests on abilities 1 and 10. With the same values of 90 it comes to half the
    // baseline for a satrap, about 0.561.
    g.ability[10] = 90;
    EXPECT_NEAR(g.getAiAbilityWeight(1), plain * 0.5, 1e-5);
}

// The readers of many abilities or skills at once give what the one-by-one getters give, with every bonus term.
TEST(GeneralAbilities, ManyAtOnceReadAsOneByOne)
{
    gentest::Links links;
    // An active attribute, one naming the same ability twice, and one not yet earned that names it too.
    SpecialAttributes attrs(R"({"ID": 7, "ABILITYNAME0": 10, "ABILITYVALUE0": 10},
        {"ID": 8, "ABILITYNAME0": 3, "ABILITYVALUE0": 4, "ABILITYNAME1": 3, "ABILITYVALUE1": 5},
        {"ID": 9, "ABILITYNAME0": 10, "ABILITYVALUE0": 20, "ABILITYNAME1": 3, "ABILITYVALUE1": 20,
         "EXPCONDITION": 1000000})");
    COfficial office;
    office.Ability0 = 1;
    office.Ability0Value = 6;
    CGameItem gear;
    gear.ability[0] = 8;
    gear.ability[CGameItem::kRows] = 12;
    gear.skill[0] = 7;
    gear.skill[1] = 18;
    gear.skill[2] = 3; // only the first two rows teach
    CGeneral g(100);
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        g.ability[i] = 40 + i * 7 % 90;
    // Skill 0 starts at -5, so the floor of 0 is tested in the bulk reader too.
    for (int i = 0; i < CGeneral::kSkillCount; ++i)
        g.skill[i] = i * 13 % 70 - 5;
    g.specialattr[0] = 7;
    g.specialattr[1] = 8;
    g.specialattr[2] = 9;
    g.official = &office;
    g.item[2] = &gear;
    g.setAnimalSign(3);
    // The tempered general sits in the hall; his sign names ability 5 twice, which counts its first amount.
    TEquipmentTables& tables = CGameItemManager::getInstance()->getEquipmentTables();
    // The signs and the hall are reached by reference, so copies are taken before either is
    // changed.
    const auto savedSigns = tables.animalSigns;
    TChildAnimalSign sign;
    sign.id = 3;
    sign.ability = 5;
    sign.abilityValue = 7;
    sign.ability1 = 5;
    sign.abilityValue1 = 9;
    tables.animalSigns[3] = sign;
    auto& hall = CGeneralManager::getInstance()->getLfgGenerals();
    const auto savedHall = hall;
    hall.fill(nullptr);
    hall[0] = &g;
    // A name given twice counts differently by source: the sign takes its first amount, 7, while
    // the attribute adds both, 4 + 5 = 9.
    EXPECT_EQ(g.getTemperingAbilityBonus(5), 7);
    EXPECT_EQ(g.getSpecialAttributeAbilityBonus(3), 9) << "both names count, the unearned attribute does not";
    EXPECT_EQ(g.getSpecialAttributeAbilityBonus(10), 10);
    std::vector<int> all(CGeneral::kAbilityCount);
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        all[static_cast<std::size_t>(i)] = i;
    for (int health : {0, 3, 14}) {
        g.health = health;
        int abilities[CGeneral::kAbilityCount] = {};
        readEffectiveAbilities(g, all, abilities);
        for (int i = 0; i < CGeneral::kAbilityCount; ++i)
            EXPECT_EQ(abilities[i], g.getAbility(i)) << "ability " << i << ", health " << health;
        int some[CGeneral::kAbilityCount];
        // Effective abilities stop at 0, so -7 cannot be a result, and a place that still holds it
        // was not written.
        std::fill(std::begin(some), std::end(some), -7);
        const int picked[] = {1, 10, 40, -1};
        readEffectiveAbilities(g, picked, some);
        EXPECT_EQ(some[1], g.getAbility(1));
        EXPECT_EQ(some[10], g.getAbility(10));
        EXPECT_EQ(std::count(std::begin(some), std::end(some), -7), CGeneral::kAbilityCount - 2)
            << "the places not asked for and the indices outside the table are left alone";
    }
    int skills[CGeneral::kSkillCount];
    for (CGameItem* worn : {&gear, static_cast<CGameItem*>(nullptr)}) {
        g.item[2] = worn;
        readSkillLevels(g, skills);
        for (int i = 0; i < CGeneral::kSkillCount; ++i)
            EXPECT_EQ(skills[i], g.getSkillLevel(i)) << "skill " << i << (worn ? ", the book worn" : "");
    }
    // The hall still holds the address of g, a local of this test, so it has to be restored before
    // g is destroyed.
    hall = savedHall;
    tables.animalSigns = savedSigns;
    g.item[2] = nullptr;
    g.official = nullptr;
}

} // namespace
