/*
 * Compares the city formulas for development, conscription, training, intelligence and startable
 * works with figures worked out by hand, after setting the inputs on one officer or city. The
 * fixture puts a two-row army type table into the shared CArmyTypeManager and loads the regular
 * one afterwards. Technology rows and work checks that a test registers would outlive it, so those
 * tests end by taking them back.
 */
#include "RulesFixture.h"

#include "common/GameRandom.h"
#include "general/CArmyUnit.h"
#include "game/CityFormulas.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

namespace {

class CityFormulasTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        // Type 1: class 1 at 1.5 money a soldier; type 2: class 3.
        ASSERT_TRUE(CArmyTypeManager::getInstance()->loadFromText(
            R"({"armytype": [{"Type": 1, "Class": 1, "CostMoney": 1.5}, {"Type": 2, "Class": 3, "CostMoney": 2.25}]})"));
        // Looked up last, since the base SetUp has to build the world first. A fatal failure above
        // skips the test body, so no body runs with a null worker.
        worker = officer(2); // camp 0, city 2 (no capital)
    }

    void TearDown() override
    {
        CArmyTypeManager::getInstance()->load();
        RulesFixture::TearDown();
    }

    CGeneral* worker = nullptr;
};

// The base is tan(ability / 70) + 0.25 x ability + 1.5, at least 8, with the tangent's argument
// held at 1.5. Intensity, speed and ratio multiply it, and the division by 2.5 drops the fraction:
// ability 105 gives 14.10 + 27.75 = 41.85, then 16.74, so 16.
TEST_F(CityFormulasTest, DevelopmentGain)
{
    struct Case {
        int ability;
        int intensity;
        int speedMode;
        float ratio;
        int gain;
    };
    const Case cases[] = {
        {0, 0, 1, 1.0f, 3},    // max(8, 1.5) = 8; 8 / 2.5
        {0, 1, 1, 1.0f, 4},    // 8 x 1.5 = 12
        {0, 2, 1, 1.0f, 6},    // 16
        {70, 0, 1, 1.0f, 8},   // tan(1) + 19 = 20.56
        {105, 0, 1, 1.0f, 16}, // tan(1.5) + 27.75 = 41.85
        {200, 0, 1, 1.0f, 26}, // tan stays at tan(1.5): 65.6
        {70, 0, 3, 1.0f, 16},  // development speed x 2
        {70, 0, 2, 1.0f, 12},  // x 1.5
        {70, 0, 1, 0.5f, 4},
    };
    for (const Case& c : cases) {
        setSetting(kGameDevelopmentSpeed, c.speedMode);
        setUniformRatio(c.ratio);
        worker->ability[18] = c.ability;
        EXPECT_EQ(agricultureGain(worker, c.intensity, nullptr), c.gain)
            << c.ability << "/" << c.intensity << "/" << c.speedMode << "/" << c.ratio;
    }
}

// One ability at 70 and the other four at 0 tell the kinds apart: the kind that reads it gives 8,
// the others fall to the minimum of 8 / 2.5, cut to 3.
TEST_F(CityFormulasTest, EachDevelopmentKindReadsItsOwnAbility)
{
    using Gain = int (*)(const CGeneral*, int, const CCity*);
    const std::pair<Gain, int> kinds[] = {
        {agricultureGain, 18}, {businessGain, 19}, {irrigationGain, 20}, {defenceGain, 21}, {safetyGain, 22}};
    for (const auto& [gain, ability] : kinds) {
        for (int i = 18; i <= 22; ++i)
            worker->ability[i] = 0;
        worker->ability[ability] = 70;
        EXPECT_EQ(gain(worker, 0, city(5)), 8) << ability;
        for (const auto& [other, otherAbility] : kinds)
            if (otherAbility != ability) {
                EXPECT_EQ(other(worker, 0, nullptr), 3) << ability << " vs " << otherAbility;
            }
    }
    CGeneral* loner = fresh(40);
    EXPECT_EQ(agricultureGain(loner, 0, city(1)), 0); // no camp
}

TEST_F(CityFormulasTest, ResearchedTechnologiesOfTheKindRaiseTheGain)
{
    TTechnology tech;
    tech.ID = 3;
    tech.PlusType = 2; // the agriculture kind
    tech.PlusValue = 0.5f;
    CTechnologyTable::getInstance()->setRows({tech});
    // Both kinds get the same ability, so the difference between 12 and 8 below comes from the
    // technology alone.
    worker->ability[18] = 70;
    worker->ability[19] = 70;
    camp(0)->setTech(3, 1);
    EXPECT_EQ(agricultureGain(worker, 0, nullptr), 12); // int(1.5 x 20.56) = 30; 30 / 2.5
    EXPECT_EQ(businessGain(worker, 0, nullptr), 8);     // another kind: no bonus
    camp(0)->setTech(3, 0);
    CTechnologyTable::getInstance()->setRows({});
}

TEST_F(CityFormulasTest, IntensityFactor)
{
    EXPECT_FLOAT_EQ(developmentIntensityFactor(1), 1.5f);
    EXPECT_FLOAT_EQ(developmentIntensityFactor(2), 2.0f);
    for (int other : {-1, 0, 3})
        EXPECT_FLOAT_EQ(developmentIntensityFactor(other), 1.0f);
}

// The sine's argument is (support + safety) / 1000 after the caps: 1000 and 1000 give sin(2) =
// 0.909297, 500 and 500 give sin(1) = 0.841471. The second row's chance is then 0.0773.
TEST_F(CityFormulasTest, DevelopmentBonusRollChance)
{
    struct Case {
        int level, support, safety, intensity;
        double chance;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0.0},
        {0, 1000, 1000, 0, 0.085 * 0.909297},
        {0, 5000, 5000, 0, 0.085 * 0.909297}, // both capped at 1000
        {2, 1000, 1000, 1, 0.075 * 0.909297 / 2},
        {0, 500, 500, 0, 0.085 * 0.841471}, // e = 1
    };
    for (const Case& c : cases) {
        CCity* target = city(3);
        target->dim = c.level;
        target->setSupport(c.support);
        target->setSafety(c.safety);
        // A fixed seed for each case makes the number of hits repeatable from run to run.
        seedRandom(11);
        int hits = 0;
        const int rolls = 40000;
        for (int n = 0; n < rolls; ++n)
            hits += developmentBonusRoll(target, c.intensity) ? 1 : 0;
        // At a chance of 0.077 the standard deviation over 40,000 rolls is about 0.0013, so 0.006
        // leaves room for more than four of them.
        EXPECT_NEAR(hits / double(rolls), c.chance, 0.006) << c.level << "/" << c.support << "/" << c.intensity;
    }
    EXPECT_FALSE(developmentBonusRoll(nullptr, 0));
}

TEST_F(CityFormulasTest, ConscriptCapacity)
{
    worker->ability[7] = 100;
    CCity* home = city(2);
    home->setPeople(600000); // c = 10000
    home->setSoldiers(100000);
    const int full = static_cast<int>((1000 * 0.75f + 280) * (1 + 0.6666667f));
    EXPECT_EQ(getConscriptCapacity(worker), full);
    home->setSoldiers(500);
    EXPECT_EQ(getConscriptCapacity(worker), 500);
    // Plenty of soldiers again, so that the ratio alone cuts the next figure: 300 counts as 0.03,
    // and 1716.67 x 0.03 = 51.5 becomes 51.
    home->setSoldiers(100000);
    setTellingRatio(300);
    home->setSatrap(nullptr); // no satrap, no capital: row 0 of Satrap3
    EXPECT_EQ(getConscriptCapacity(worker), static_cast<int>(1716.6667f * 0.03f));
    CGeneral* homeless = fresh(40);
    EXPECT_EQ(getConscriptCapacity(homeless), 0);
}

// The cost uses the exact price, while the price functions return whole money: 100 soldiers of
// type 2 cost 100 x 2.25 = 225, though the price reads 2.
TEST_F(CityFormulasTest, ConscriptionCostsAndPrices)
{
    EXPECT_EQ(conscriptionCost(city(1), 1000, 1), 1500);
    EXPECT_EQ(conscriptionCost(city(1), 0, 1), 0);
    EXPECT_EQ(conscriptionCost(city(1), 100, 2), 225);
    EXPECT_EQ(conscriptionCost(city(1), 100, 40), 0); // no such type
    EXPECT_EQ(conscriptionFoodCost(city(1), 1000, 1), 0);
    EXPECT_EQ(armyTypePrice(city(1), 2), 2);
    EXPECT_EQ(armyTypeCityPrice(city(1), 2), 2);
}

TEST_F(CityFormulasTest, TrainingGain)
{
    worker->ability[0] = 100; // class 1 reads ability 0
    worker->ability[6] = 49;  // factor 49 x 10 / 70 + 1 = 8
    CArmyUnit unit;
    unit.armyType = 1;
    EXPECT_FLOAT_EQ(getTrainingAwardFactor(worker, &unit), 8.0f);
    struct Case {
        int soldiers, gain;
    };
    // A bigger unit gains less from the same trainer, but 400 soldiers gain no more than 500, and
    // a million still gain 1 instead of 0.
    const Case cases[] = {{400, 35}, {500, 35}, {10000, 8}, {1000000, 1}};
    for (const Case& c : cases) {
        unit.soldiers = c.soldiers;
        EXPECT_EQ(getTrainingExpGain(worker, &unit), c.gain) << c.soldiers;
        EXPECT_EQ(getTrainingMoraleGain(worker, &unit), c.gain) << c.soldiers;
    }
    unit.armyType = 2; // class 3 reads ability 2, which is 0
    EXPECT_FLOAT_EQ(getTrainingAwardFactor(worker, &unit), 1.0f);
}

TEST_F(CityFormulasTest, IntelligenceCapacityAndGain)
{
    worker->ability[24] = 20;
    worker->ability[17] = 20; // d = 2 x (20 + 80 + 100) = 400
    EXPECT_EQ(getIntelCapacity(worker), 400);
    struct Case {
        int money, gain;
    };
    // The money counts in exact steps: 200, 300 and 400 give 1.5, 1.8 and 2 times the capacity of
    // 400, while 250 matches none and gives the plain 400, as 0 does.
    const Case cases[] = {{200, 600}, {250, 400}, {300, 720}, {400, 800}, {0, 400}};
    for (const Case& c : cases)
        EXPECT_EQ(getIntelGain(worker, c.money), c.gain) << c.money;
    setSetting(kPlayerGetInformation, 5);
    EXPECT_EQ(getIntelGain(worker, 250), 800);
    CGeneral* loner = fresh(40);
    EXPECT_EQ(getIntelCapacity(loner), 200); // no camp: int(r x d)
}

TEST_F(CityFormulasTest, StartableWorksAskTheRegisteredChecksWhileAnOfficerIsIdle)
{
    registerWorkAvailability(2, [](const CCity*, int food, int) { return food > 0; });
    registerWorkAvailability(3, [](const CCity*, int, int money) { return money >= 100; });
    city(3)->setFood(10);
    city(3)->setMoney(50);
    // The flags start at 9 to show that each one is overwritten. The result is the index of the
    // startable entry, but also 0 when nothing can start, so the entry's flag has to be read with
    // it.
    std::vector<StartableWork> entries = {{2, 9}, {3, 9}, {7, 9}};
    EXPECT_EQ(collectStartableWorks(city(3), entries), 0);
    EXPECT_EQ(entries[0].flag, 1);
    EXPECT_EQ(entries[1].flag, 0);
    EXPECT_EQ(entries[2].flag, 0); // nobody registered type 7
    std::vector<StartableWork> last = {{3, 0}, {2, 0}};
    EXPECT_EQ(collectStartableWorks(city(3), last), 1);

    // With all the city's officers at work nothing can start, though the food check by itself
    // would still pass.
    for (CGeneral* g : city(3)->officers)
        g->work.type = 11;
    std::vector<StartableWork> busy = {{2, 9}, {3, 9}};
    EXPECT_EQ(collectStartableWorks(city(3), busy), 0);
    EXPECT_EQ(busy[0].flag, 0);
    EXPECT_EQ(busy[1].flag, 0);
    registerWorkAvailability(2, nullptr);
    registerWorkAvailability(3, nullptr);
}

} // namespace
