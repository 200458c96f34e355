// The camp module's fight exchange and attack power on hand-made sides: every figure is checked against the
// formulas worked through by hand, with the game generator frozen at one value so each draw is known.
#include "../game/RulesFixture.h"

#include "ai/AiGeneralQueries.h"
#include "ai/CampAttackPower.h"
#include "ai/CampFightExchange.h"
#include "ai/CampTableExchange.h"
#include "common/GameRandom.h"
#include "game/CArmyUnitPowers.h"
#include "general/CArmyUnit.h"
#include "world/SettingFactor.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "vm/CCampVMManager.h"
#include "world/CCamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace fightexchange;

double curve(double s)
{
    return (((std::tanh((s - 180.0) / 100.0) + 1.4) * 1.3 - 1.0) / 1.2 + 1.0) / 1.5;
}

double expFactor(int x)
{
    if (x == 1000)
        return 1.2;
    if (x <= 100)
        return (x / 10) * 0.1;
    return 1.0 + 0.02 * (x / 100 - 1);
}

double moraleOf(int y)
{
    if (y > 100)
        return 1.0 + 0.005 * (y - 100);
    return y >= 60 ? 1.0 : 0.4 + 0.01 * y;
}

struct Slot {
    CGeneral* main = nullptr;
    CGeneral* vice = nullptr;
    int armyType = 1;
    TSlotType type{1, 30, 50, 30, 40};
    int soldiers = 5000;
    int exp = 100;
    int morale = 100;
    int state = 0;
};

class CampFightExchangeTest : public RulesFixture {
protected:
    void TearDown() override
    {
        setFixedRandomSeed(0);
        RulesFixture::TearDown();
    }

    // Every draw of the game generator gives a raw value the predicate accepts, from now on.
    int freezeDraws(const std::function<bool(int)>& accept)
    {
        for (int v = 1; v < (1 << 20); ++v) {
            setFixedRandomSeed(v);
            if (accept(randomRaw()))
                return randomRaw();
        }
        ADD_FAILURE() << "no frozen value fits";
        return 0;
    }

    // A general with the abilities and skills given (all others 0).
    CGeneral* fighter(int id, std::initializer_list<std::pair<int, int>> abilities,
                      std::initializer_list<std::pair<int, int>> skills = {})
    {
        CGeneral* g = fresh(id);
        for (int i = 0; i < CGeneral::kAbilityCount; ++i)
            g->setAbilityTotal(i, 0);
        for (const auto& [index, value] : abilities)
            g->setAbilityTotal(index, value);
        for (int i = 0; i < CGeneral::kSkillCount; ++i)
            g->setSkillLevel(i, 0);
        for (const auto& [index, value] : skills)
            g->setSkillLevel(index, value);
        return g;
    }

    TExchangeSide side(std::initializer_list<std::pair<int, Slot>> slots, int workType = 6)
    {
        TExchangeSide out;
        out.troops.type = workType;
        for (const auto& [index, s] : slots) {
            CArmyUnit& unit = m_units[m_nextUnit++ % 12];
            out.troops.slotFilled[index] = true;
            aiGetGeneralInfo(s.main, &out.troops.mainGenerals[index]);
            aiGetGeneralInfo(s.vice, &out.troops.viceGenerals[index]);
            ArmyUnitInfo& info = out.troops.units[index];
            info.unit = &unit;
            info.armyType = s.armyType;
            info.soldiers = s.soldiers;
            info.experience = s.exp;
            info.morale = s.morale;
            info.state = s.state;
            out.types[index] = s.type;
        }
        prepareSide(out);
        return out;
    }

private:
    CArmyUnit m_units[12];
    int m_nextUnit = 0;
};

TEST_F(CampFightExchangeTest, AttackPowerByClass)
{
    TCampFigures camp;
    camp.tech[6] = 1;
    camp.tech[10] = 2;
    camp.tech[15] = 3;
    camp.tech[22] = 4;
    const TPowerAbilities abilities{80, 70, 60, 90, 100, 50};
    struct Case {
        const char* name;
        TSlotType type;
        int armyType;
        int exp;
        int morale;
        double base; // with its technology bonuses
        double lead; // 1.5 x first + 0.5 x second ability
    };
    const Case cases[] = {
        {"class 1 on foot", {1, 30, 50, 0, 0}, 1, 1000, 100, 50 + 1, 1.5 * 80 + 0.5 * 90},
        {"class 1 mounted", {1, 30, 50, 0, 0}, 5, 350, 80, 50 + 4, 1.5 * 80 + 0.5 * 90},
        {"class 2", {2, 20, 60, 0, 0}, 13, 1000, 100, 60 + 2 + 4, 1.5 * 70 + 0.5 * 100},
        {"class 2 low morale", {2, 20, 60, 0, 0}, 13, 60, 40, 60 + 2 + 4, 1.5 * 70 + 0.5 * 100},
        {"class 3", {3, 70, 20, 0, 0}, 25, 150, 130, 70 + 3, 1.5 * 60 + 0.5 * 50},
    };
    for (const Case& c : cases) {
        const double w = c.base * expFactor(c.exp) * moraleOf(c.morale);
        const double expected = std::pow(std::pow(w, 1.5) * curve(c.lead), 2.0 / 3.0);
        EXPECT_NEAR(attackPower(c.type, c.armyType, camp, c.exp, c.morale, abilities), expected, expected * 1e-5)
            << c.name;
    }
    EXPECT_EQ(attackPower({2, 20, 60, 0, 0}, 13, camp, 0, 100, abilities), 0.0f) << "experience 0";
    EXPECT_EQ(attackPower({0, 20, 60, 0, 0}, 40, camp, 1000, 100, abilities), 0.0f) << "no fighting class";
    EXPECT_EQ(attackPower(slotTypeOf(100000), 100000, camp, 1000, 100, abilities), 0.0f) << "a type outside the table";
}

// Command 10 through the manager: the unit's class-2 type with a camp of no technologies, truncated and handed
// back as a float.
TEST_F(CampFightExchangeTest, TheManagerHandsBackTheTruncatedPowerAsAFloat)
{
    CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(13);
    ASSERT_NE(type, nullptr);
    type->Class = 2;
    type->ShortAttack = 61;
    for (int k = 0; k < CCamp::kTechCount; ++k)
        camp(1)->setTech(k, 0);
    TAttackPowerQuery q;
    q.exp = 1000;
    q.morale = 100;
    q.armyType = 13;
    q.campId = camp(1)->id;
    q.ability1 = 77;
    q.ability10 = 95;
    const double w = 61 * 1.2;
    const double power = std::pow(std::pow(w, 1.5) * curve(1.5 * 77 + 0.5 * 95), 2.0 / 3.0);
    const float answer = CCampVMManager::getInstance()->getAttackPower(q);
    EXPECT_EQ(answer, static_cast<float>(static_cast<int>(power)));
    q.exp = 0;
    EXPECT_EQ(CCampVMManager::getInstance()->getAttackPower(q), 0.0f);

    // The army unit asks the same command with the better of main and vice general's class ability.
    CGeneral* main = fighter(700, {{1, 77}, {10, 60}});
    main->setCamp(camp(1));
    CGeneral* vice = fighter(701, {{10, 95}});
    CArmyUnit unit;
    unit.armyType = 13;
    unit.exp = 1000;
    unit.morale = 100;
    EXPECT_EQ(unitAttackPower(unit, main, vice), answer);
    CArmyTypeManager::getInstance()->restoreFileValues();
}

// One slot against one, the opening skipped: each side's melee is worked through by hand.
TEST_F(CampFightExchangeTest, OneSlotAgainstOneByHand)
{
    const int raw = freezeDraws([](int v) { return v % 100 > 50; });
    const double w = 0.4 * raw / 32768.0 + 0.1;
    CGeneral* ga = fighter(700, {{0, 70}, {8, 60}});
    CGeneral* gv = fighter(701, {{8, 10}});
    CGeneral* gb = fighter(702, {{0, 50}, {8, 50}});
    Slot a;
    a.main = ga;
    a.vice = gv;
    a.soldiers = 5000;
    Slot b;
    b.main = gb;
    b.soldiers = 4000;
    b.exp = 300;
    const TExchangeSide sa = side({{0, a}});
    const TExchangeSide sb = side({{0, b}});
    const int relationBefore = ga->getRelation(gv->getId());
    TFightDayRecord ra;
    TFightDayRecord rb;
    runExchange(sa, sb, ra, rb);

    // A's attack on B: u = 50, v = L(70 + 60), D = 40 x E(300) x 1 x defence factor(50).
    const auto melee = [](double u, double lead, double d) {
        const double c = u >= 66 ? std::pow(u - 65, 1.4) : 0.0;
        return curve(lead) * (std::pow(u, 1.5) - c) / (std::pow(std::max(d - u / 8, 0.0), 1.5) * 7 / 3000 + 1);
    };
    const double defenceB = 40 * expFactor(300) * std::max(1.3 * std::sqrt(0.5) - 0.3, 0.1) * 1.2696;
    const double defenceA = 40 * expFactor(100) * std::max(1.3 * std::sqrt(0.7) - 0.3, 0.1) * 1.2696;
    const double f = getSettingFactor(22, 0);
    const auto loss = [&](double meleeValue, double attackers, double targets) {
        const double g =
            std::pow((attackers + 25000) / (targets + 25000), 0.33) * (std::tanh(attackers / 1000) * 0.9 + 0.1);
        return static_cast<int>(static_cast<int>(meleeValue) * g * f);
    };
    const int onB = loss(melee(50, 130, defenceB), 5000, 4000);
    const int onA = loss(melee(50, 100, defenceA), 4000, 5000);
    EXPECT_NEAR(rb.killed(0), static_cast<int>((1 - w) * onB), 1);
    EXPECT_NEAR(rb.wounded(0), static_cast<int>(w * onB), 1);
    EXPECT_NEAR(ra.killed(0), static_cast<int>((1 - w) * onA), 1);
    EXPECT_NEAR(ra.wounded(0), static_cast<int>(w * onA), 1);
    EXPECT_GT(rb.killed(0), 0);
    EXPECT_FALSE(ra.routed(0) || rb.routed(0) || ra.destroyed(0) || rb.destroyed(0));
    // Strength: soldiers / 1000 + (50 / 65)^3, through the curve of the two abilities.
    EXPECT_EQ(ra.strength(), static_cast<int>((5.0 + std::pow(50.0 / 65, 3)) * curve(130)));
    EXPECT_EQ(rb.strength(), static_cast<int>((4.0 + std::pow(50.0 / 65, 3)) * curve(100)));
    EXPECT_EQ(ra.eventKind(), -1);
    EXPECT_EQ(rb.eventKind(), -1);
    EXPECT_EQ(ga->getRelation(gv->getId()), relationBefore + 2) << "a main and a vice general bond";
}

// An opening strike of (soldiers x 0.18 + 400) kills all 487 archers: routed and destroyed. The striking
// side's class without values deals nothing else.
TEST_F(CampFightExchangeTest, AUnitKilledToTheLastManIsRoutedAndDestroyed)
{
    freezeDraws([](int v) { return v % 100 <= 50; });
    Slot striker;
    striker.main = fighter(700, {}, {{5, 60}});
    striker.armyType = 99;
    striker.type = TSlotType{};
    Slot archers;
    archers.main = fighter(701, {{2, 60}});
    archers.armyType = 3;
    archers.type = {3, 50, 10, 30, 20};
    archers.soldiers = 487;
    TFightDayRecord ra;
    TFightDayRecord rb;
    runExchange(side({{0, striker}}), side({{0, archers}}), ra, rb);
    EXPECT_EQ(rb.killed(0), 487);
    EXPECT_TRUE(rb.routed(0));
    EXPECT_TRUE(rb.destroyed(0));
    EXPECT_EQ(rb.values[TFightDayRecord::kEventSlot], 0);
    EXPECT_EQ(rb.eventKind(), 5);
    EXPECT_EQ(rb.values[TFightDayRecord::kEventTarget], 0);
    EXPECT_EQ(rb.values[TFightDayRecord::kEventKilled], 487);
    EXPECT_EQ(ra.strength(), 0) << "a class without values adds nothing";
}

TEST_F(CampFightExchangeTest, OnlyTheFirstPlacesAreShuffledSoSlotThreeBehindSlotOneIsNeverTargeted)
{
    const bool onlyOneAndThree[kSlots] = {false, true, false, true, false, false};
    const bool zeroAndTwo[kSlots] = {true, false, true, false, false, false};
    int zeroTaken = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        seedRandom(seed);
        EXPECT_EQ(chooseTarget(onlyOneAndThree, false), 1);
        EXPECT_EQ(chooseTarget(onlyOneAndThree, true), 1);
        const int t = chooseTarget(zeroAndTwo, true);
        EXPECT_TRUE(t == 0 || t == 2);
        zeroTaken += t == 0 ? 1 : 0;
    }
    // Slots 0 and 2: the shuffle of places 0 and 1 leaves slot 0 in front (then it stays only on a draw above
    // 0.7) or moves it behind the empty place, where it is taken without a draw: 0.5 + 0.5 x 0.3 = 65 %.
    EXPECT_GT(zeroTaken, 100);
    EXPECT_LT(zeroTaken, 160);
    const bool none[kSlots] = {};
    EXPECT_EQ(chooseTarget(none, true), -1);

    // In a whole exchange the defender's slot 3 loses nothing while slot 1 fights beside it.
    Slot a;
    a.main = fighter(700, {{0, 90}, {8, 90}});
    const TExchangeSide attacker = side({{0, a}, {2, a}, {4, a}});
    Slot d1;
    d1.main = fighter(701, {});
    Slot d3;
    d3.main = fighter(702, {});
    const TExchangeSide defender = side({{1, d1}, {3, d3}});
    for (int seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        TFightDayRecord ra;
        TFightDayRecord rb;
        runExchange(attacker, defender, ra, rb);
        EXPECT_GT(rb.killed(1), 0) << seed;
        EXPECT_EQ(rb.killed(3) + rb.wounded(3), 0) << seed;
    }
}

// A side that cannot fight deals nothing and has strength 0; its empty-handed slot is written off. A missing
// fight work and an army type outside the table read as sides without values, never out of range.
TEST_F(CampFightExchangeTest, ASideWithoutFightingSlotsDealsNothing)
{
    seedRandom(5);
    Slot a;
    a.main = fighter(700, {{0, 80}, {8, 80}});
    Slot noSoldiers;
    noSoldiers.main = fighter(701, {});
    noSoldiers.soldiers = 0;
    Slot outOfAction;
    outOfAction.main = fighter(702, {});
    outOfAction.state = 1;
    TFightDayRecord ra;
    TFightDayRecord rb;
    runExchange(side({{0, a}}), side({{0, noSoldiers}, {1, outOfAction}}), ra, rb);
    for (int slot = 0; slot < kSlots; ++slot)
        EXPECT_EQ(ra.killed(slot) + ra.wounded(slot), 0) << slot;
    EXPECT_EQ(rb.strength(), 0);
    EXPECT_TRUE(rb.routed(0) && rb.destroyed(0)) << "no soldiers left";
    EXPECT_FALSE(rb.routed(1) || rb.destroyed(1)) << "already out of action, no losses";
    EXPECT_GT(ra.strength(), 0);

    TExchangeSide missing;
    readSide(nullptr, missing);
    runExchange(side({{0, a}}), missing, ra, rb);
    EXPECT_EQ(rb.strength(), 0);
    EXPECT_EQ(ra.killed(0) + ra.wounded(0), 0);
    for (int i = 1; i < 25; ++i)
        EXPECT_EQ(rb.values[i], 0) << i;

    Slot stray;
    stray.main = fighter(703, {{0, 80}, {8, 80}});
    stray.armyType = 5000;
    stray.type = slotTypeOf(5000);
    runExchange(side({{0, stray}}), side({{0, a}}), ra, rb);
    EXPECT_EQ(rb.killed(0) + rb.wounded(0), 0) << "a class without values deals nothing";
    EXPECT_EQ(ra.strength(), 0);
    EXPECT_GT(ra.killed(0), 0) << "but it can be hit";
}

// Both sides have archers and only A can strike: the coin decides who strikes, and a coin for B does nothing.
TEST_F(CampFightExchangeTest, AnOpeningCoinForASideThatCannotStrikeDoesNothing)
{
    Slot a;
    a.main = fighter(700, {{2, 70}}, {{10, 60}});
    a.armyType = 19;
    a.type = {3, 60, 10, 30, 20};
    Slot b;
    b.main = fighter(701, {{2, 70}});
    b.armyType = 3;
    b.type = {3, 60, 10, 30, 20};
    const TExchangeSide sa = side({{0, a}});
    const TExchangeSide sb = side({{0, b}});
    TFightDayRecord ra;
    TFightDayRecord rb;
    freezeDraws([](int v) { return v % 100 <= 50 && v / 32768.0 > 0.5; });
    runExchange(sa, sb, ra, rb);
    EXPECT_EQ(ra.eventKind(), -1);
    EXPECT_EQ(rb.eventKind(), -1);
    freezeDraws([](int v) { return v % 100 <= 50 && v / 32768.0 <= 0.5; });
    runExchange(sa, sb, ra, rb);
    EXPECT_EQ(rb.eventKind(), 10) << "A's strike of kind 10";
    EXPECT_EQ(ra.eventKind(), -1);
}

TEST_F(CampFightExchangeTest, SpecialAttackAndStrikeKinds)
{
    struct Case {
        const char* name;
        int armyClass;
        std::initializer_list<std::pair<int, int>> mainSkills;
        std::initializer_list<std::pair<int, int>> viceSkills;
        int special;
        int strike;
    };
    const Case cases[] = {
        {"class 1, skill 0", 1, {{0, 50}}, {}, 0, -1},
        {"class 1, vice below 50", 1, {}, {{0, 49}}, -1, -1},
        {"class 2, both skills: the range gives kind 2", 2, {{2, 50}, {3, 90}}, {}, 2, -1},
        {"class 2, a vice general needs 53 for skill 3", 2, {}, {{3, 52}}, -1, -1},
        {"class 2, vice at 53", 2, {}, {{3, 53}}, 3, -1},
        {"class 3, both skills: kind 4", 3, {{4, 60}}, {{5, 60}}, 4, 5},
        {"class 3, skill 5 alone", 3, {{5, 50}}, {}, 5, 5},
        {"a strike by skill 10", 1, {{10, 50}}, {}, -1, 10},
    };
    for (const Case& c : cases) {
        Slot s;
        s.main = fighter(700, {}, c.mainSkills);
        s.vice = fighter(701, {}, c.viceSkills);
        s.type.armyClass = c.armyClass;
        const TExchangeSide x = side({{2, s}});
        EXPECT_EQ(specialAttackKind(x, 2), c.special) << c.name;
        EXPECT_EQ(strikeKind(x, 2), c.strike) << c.name;
        EXPECT_EQ(canStrike(x), c.strike != -1) << c.name;
    }
    // The range of one number is still drawn.
    Slot both;
    both.main = fighter(700, {}, {{2, 50}, {3, 50}});
    both.type.armyClass = 2;
    seedRandom(3);
    const std::uint32_t before = randomState();
    EXPECT_EQ(specialAttackKind(side({{0, both}}), 0), 2);
    EXPECT_NE(randomState(), before);
}

// The table-driven exchange nothing calls: its bands, grades, loss ranges and skill multiplier.
TEST_F(CampFightExchangeTest, TheTableDrivenExchangesPieces)
{
    const std::pair<float, int> bands[] = {{0.0f, 1}, {0.3f, 1}, {0.31f, 2}, {0.5f, 2}, {0.8f, 3},  {1.0f, 4},
                                           {1.1f, 5}, {1.5f, 6}, {2.0f, 7},  {3.0f, 8}, {3.01f, 9}, {50.0f, 9}};
    for (const auto& [ratio, band] : bands)
        EXPECT_EQ(tableexchange::ratioBand(ratio), band) << ratio;

    // Band 2 of side A holds 64, 1, 4 as stored: a draw below 64 is grade 0, any other passes all three.
    freezeDraws([](int v) { return v % 100 == 50; });
    EXPECT_EQ(tableexchange::drawGrade(2, false), 0);
    EXPECT_EQ(tableexchange::drawGrade(2, true), 3) << "side B's 5, 22, 48";
    freezeDraws([](int v) { return v % 100 == 70; });
    EXPECT_EQ(tableexchange::drawGrade(2, false), 3);
    EXPECT_EQ(tableexchange::drawGrade(4, false), 3) << "11, 41, 46";
    EXPECT_EQ(tableexchange::drawGrade(4, true), 3) << "44, 28, 10";
    freezeDraws([](int v) { return v % 100 == 30; });
    EXPECT_EQ(tableexchange::drawGrade(4, false), 1);
    setFixedRandomSeed(0);

    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        float first = 0;
        float second = 0;
        tableexchange::drawLossPercents(1, first, second);
        EXPECT_TRUE(first >= 3.5f && first < 4.0f && second >= 6.5f && second < 7.0f) << first << " " << second;
    }

    Slot s;
    s.main = fighter(700, {{0, 80}, {8, 60}}, {{0, 50}, {1, 60}, {7, 50}, {12, 90}, {5, 99}});
    TExchangeSide x = side({{0, s}});
    x.troops.units[0].weaponType = 39; // not among the derived figures
    // Class 1's two skills, two of skills 6..18 and weapon 39; skill 5 belongs to class 3.
    EXPECT_FLOAT_EQ(tableexchange::skillMultiplier(x, 0), 1.0f + 0.2f + 0.2f + 0.04f + 0.2f);
    EXPECT_FLOAT_EQ(tableexchange::sideValue(x, 25.0f), tableexchange::sideValue(x, 0.0f) * 1.25f);
    EXPECT_GT(tableexchange::sideValue(x, 0.0f), 0.0f);

    ArmyUnitInfo unit;
    GeneralInfo main;
    GeneralInfo vice;
    EXPECT_EQ(tableexchange::copyRandomSlot(x, unit, main, vice), 0);
    EXPECT_EQ(main.general, s.main);
    EXPECT_EQ(unit.soldiers, 5000);
    EXPECT_EQ(tableexchange::copyRandomSlot(TExchangeSide{}, unit, main, vice), -1);
}

// The whole table exchange: every share row sums to 100, the losses fall in the drawn ranges of the side's
// fighting soldiers, spread by the row of their number, and a joined force loses half.
TEST_F(CampFightExchangeTest, TheTableExchangeSpreadsTheDrawnLossesOverTheFightingSlots)
{
    for (int n = 1; n <= kSlots; ++n) {
        int sum = 0;
        for (int k = 0; k < n; ++k)
            sum += tableexchange::lossShare(n, k);
        EXPECT_EQ(sum, 100) << n << " slots";
        EXPECT_EQ(tableexchange::lossShare(n, n), 0);
    }
    Slot s;
    s.main = fighter(710, {{0, 70}, {8, 60}});
    Slot t = s;
    t.main = fighter(711, {{0, 70}, {8, 60}});
    Slot idle = s;
    idle.main = fighter(712, {{0, 70}});
    idle.state = 1; // out of action: takes no share
    const float f = getSettingFactor(22, 0);
    for (int workType : {6, 7}) {
        seedRandom(31);
        const TExchangeSide a = side({{0, s}, {2, idle}, {3, t}}, workType);
        const TExchangeSide b = side({{1, t}});
        TFightDayRecord ra;
        TFightDayRecord rb;
        tableexchange::runTableExchange(a, b, 0.0f, 0.0f, ra, rb);
        const float scale = f * (workType == 7 ? 0.5f : 1.0f);
        // Two fighting slots of 5,000 take half each of killed 1.5..5 % and wounded 2.5..9 % of 10,000.
        for (int slot : {0, 3}) {
            EXPECT_GE(ra.killed(slot), static_cast<int>(10000 * scale * 1.5f / 100.0f * 0.5f) - 1) << workType;
            EXPECT_LE(ra.killed(slot), static_cast<int>(10000 * scale * 5.0f / 100.0f * 0.5f) + 1) << workType;
            EXPECT_GE(ra.wounded(slot), static_cast<int>(10000 * scale * 2.5f / 100.0f * 0.5f) - 1) << workType;
        }
        EXPECT_EQ(ra.killed(0), ra.killed(3)) << "the row of two fighting slots is half and half";
        EXPECT_EQ(ra.killed(2), 0);
        EXPECT_GT(rb.killed(1), 0) << "the one fighting slot takes all of its side's losses";
    }
}

} // namespace
