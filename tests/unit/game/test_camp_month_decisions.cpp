#include "RulesFixture.h"

#include "ai/CampMonthDecisions.h"
#include "common/GameRandom.h"
#include "world/CampaignInPlay.h"
#include "game/MonthRules.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "vm/CCampVMManager.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The unrest's share of the rebellion chance.
float unrestTerm(float o)
{
    return (std::tanh((o - 20.0f) / 10.0f) / 0.76f * 0.3f + 0.3f) * 0.5f;
}

class CampMonthDecisionsTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        m_previous = setCampAiAnswers(&decisions);
    }

    void TearDown() override
    {
        setCampAiAnswers(m_previous);
        RulesFixture::TearDown();
    }

    // Camp 1 (capital 3) grows to six towns: 5 and 6 from camp 2 and two extra cities. City 5 lies two steps
    // from the capital, keeps its two officers and gets a satrap of a given temper.
    CCity* growCampOne(int temper, int calm)
    {
        for (int id : {5, 6}) {
            camp(2)->removeCity(city(id));
            camp(1)->addCity(city(id));
        }
        camp(1)->addCity(addExtraCity(110, 30, 1));
        camp(1)->addCity(addExtraCity(111, 32, 1));
        CCity* c = city(5); // with camp 2's former leader beside its officer
        c->setSatrap(officer(5));
        officer(5)->individuality[1] = temper;
        officer(5)->individuality[0] = calm;
        c->safety = 1000;
        c->support = 1000;
        return c;
    }

    // Free generals in an ownerless city with these second temper values.
    CCity* freeCity(const std::vector<int>& tempers)
    {
        CCity* c = addExtraCity(112, 34, 1);
        int id = 600;
        for (int temper : tempers) {
            CGeneral* g = fresh(id++);
            g->individuality[1] = temper;
            c->freeGenerals.push_back(g);
        }
        return c;
    }

    CCampMonthDecisions decisions;

private:
    ICampAiAnswers* m_previous = nullptr;
};

TEST_F(CampMonthDecisionsTest, FreeCityRisesByItsRestlessGenerals)
{
    struct Case {
        std::vector<int> tempers;
        float chance;
    };
    const Case cases[] = {
        {{}, 0.0f},
        {{12}, 0.0f},      // one free general alone founds nothing
        {{7, 7, 7}, 0.0f}, // nobody restless enough
        {{8, 9}, 0.6f},    // s = 9
        {{8, 8}, 0.6f},    // s = 8
        {{8, 3}, 0.6f * (1.0f - (1.0f - 4.0f / 12.0f) * (1.0f - 4.0f / 12.0f))}, // s = 4
        {{9, 1}, 0.6f * (1.0f - (1.0f - 5.0f / 12.0f) * (1.0f - 5.0f / 12.0f))}, // s = 5
    };
    for (const Case& c : cases) {
        CCity* city = freeCity(c.tempers);
        EXPECT_NEAR(campdecisions::freeCityRisingChance(city), c.chance, 1e-5f) << c.tempers.size();
        city->freeGenerals.clear();
    }
}

TEST_F(CampMonthDecisionsTest, NoRebellionInSmallCampsTheCapitalOrNextToIt)
{
    EXPECT_EQ(campdecisions::rebellionChance(city(4)), 0.0f) << "camp 1 has two towns";
    CCity* far = growCampOne(15, 2);
    leader(1)->notoriety = 5000; // the unrest alone gives no chance: the leader's ill fame does
    EXPECT_GT(campdecisions::rebellionChance(far), 0.0f);
    EXPECT_EQ(campdecisions::rebellionChance(city(3)), 0.0f) << "the capital";
    city(4)->addOfficer(fresh(650));
    EXPECT_EQ(campdecisions::rebellionChance(city(4)), 0.0f) << "next to the capital";
    EXPECT_EQ(campdecisions::rebellionChance(city(110)), 0.0f) << "no officer";
    while (far->getOfficerCount() > 1)
        far->getOfficerList().pop_back();
    EXPECT_EQ(campdecisions::rebellionChance(far), 0.0f) << "a single officer";
    EXPECT_EQ(campdecisions::rebellionChance(nullptr), 0.0f);
}

TEST_F(CampMonthDecisionsTest, RebellionChanceFromUnrestAndTheLeadersRepute)
{
    // The base of the unrest is 1 whatever the satrap's tempers.
    CCity* c = growCampOne(15, 2);
    const float months = 1.0f + 1.0f / 1200.0f;
    EXPECT_EQ(campdecisions::cityUnrest(c), 1);
    officer(5)->individuality[1] = 40;
    EXPECT_EQ(campdecisions::cityUnrest(c), 1);
    c->setSatrap(nullptr);
    EXPECT_EQ(campdecisions::cityUnrest(c), 1);
    EXPECT_NEAR(campdecisions::rebellionChance(c), unrestTerm(1.0f) * months, 1e-5f);

    c->safety = 750; // one point, and none more for a shortfall under 250
    c->support = 0;  // 750 / 250 + 1 = 4 points
    EXPECT_EQ(campdecisions::cityUnrest(c), 6);

    // A computer leader of ill fame: 0.1 x (n / 5000)^1.5, at most 0.1.
    c->safety = c->support = 1000;
    c->setSatrap(officer(5));
    leader(1)->notoriety = 5000;
    EXPECT_NEAR(campdecisions::rebellionChance(c), (unrestTerm(1.0f) + 0.1f) * months, 1e-5f);
    leader(1)->notoriety = 20000;
    EXPECT_NEAR(campdecisions::rebellionChance(c), (unrestTerm(1.0f) + 0.1f) * months, 1e-5f);
    leader(1)->notoriety = 2500;
    EXPECT_NEAR(campdecisions::rebellionChance(c), (unrestTerm(1.0f) + 0.1f * std::pow(0.5f, 1.5f)) * months, 1e-5f);
}

TEST_F(CampMonthDecisionsTest, ThePlayersOwnSatrapsWeighHisIllFameHarder)
{
    // The player's camp takes the far cities instead.
    for (int id : {4, 5, 6}) {
        city(id)->getCityOwner()->removeCity(city(id));
        camp(0)->addCity(city(id));
    }
    camp(0)->addCity(addExtraCity(110, 30, 1));
    CCity* c = city(4); // two steps from the capital 1
    c->addOfficer(leader(2));
    c->setSatrap(officer(4));
    c->safety = c->support = 1000;
    const float months = 1.0f + 1.0f / 1200.0f;
    const float unrest = unrestTerm(1.0f);
    leader(0)->prestige = 3000;
    leader(0)->notoriety = 1400; // (5 x 1400 - 3000) / 7000 x 0.2
    EXPECT_NEAR(campdecisions::rebellionChance(c), (unrest + 4000.0f / 7000.0f * 0.2f) * months, 1e-5f);
    leader(0)->notoriety = 0; // more fame than ill fame weighs nothing
    EXPECT_NEAR(campdecisions::rebellionChance(c), unrest * months, 1e-5f);
    leader(0)->notoriety = 100000;
    EXPECT_NEAR(campdecisions::rebellionChance(c), (unrest + 0.2f) * months, 1e-5f);
}

TEST_F(CampMonthDecisionsTest, DecisionsDrawFromTheGameGenerator)
{
    CCity* c = growCampOne(40, 0);
    c->safety = c->support = 0;   // unrest 9
    leader(1)->notoriety = 20000; // the leader's ill fame at its cap
    std::vector<bool> first;
    seedRandom(77);
    for (int i = 0; i < 100; ++i)
        first.push_back(decisions.agreesToRebellion(c));
    seedRandom(77);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(decisions.agreesToRebellion(c), first[static_cast<size_t>(i)]) << i;
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_FALSE(decisions.agreesToRebellion(city(3))) << "no chance, no rising";
}

// Commands 11 to 15 of the manager answer as the decisions do, draw for draw.
TEST_F(CampMonthDecisionsTest, TheManagersCommandsElevenToFifteenAnswerAsTheDecisions)
{
    CCampVMManager* manager = CCampVMManager::getInstance();
    CCity* c = growCampOne(15, 2);
    c->safety = c->support = 0;
    leader(1)->notoriety = 20000;
    CGeneral* teacher = officer(4);
    teacher->setAbilityTotal(28, 64);
    for (int kind = 0; kind <= 7; ++kind)
        EXPECT_EQ(manager->getTeachingValue(teacher, kind), campdecisions::teachingValue(teacher, kind)) << kind;
    EXPECT_EQ(manager->getRebellionChance(c), static_cast<int>(campdecisions::rebellionChance(c)));
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        const bool expected = decisions.agreesToRebellion(c);
        seedRandom(seed);
        EXPECT_EQ(manager->checkSatrapRebellion(c), expected ? 1 : 0) << seed;
    }
    CCity* free = freeCity({8, 6});
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        const bool expected = decisions.agreesToFreeCamp(free);
        seedRandom(seed);
        EXPECT_EQ(manager->checkFreeCityRising(free), expected ? 1 : 0) << seed;
    }
    free->freeGenerals.clear();

    CGeneral* child = officer(2);
    child->officialtype = 2;
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        child->setAbilityTotal(i, 10);
    seedRandom(9);
    const int before = child->getAbilityExp(0);
    decisions.educateChild(child);
    const int gained = child->getAbilityExp(0) - before;
    seedRandom(9);
    manager->educateChild(child);
    EXPECT_EQ(child->getAbilityExp(0) - before, 2 * gained);
}

TEST_F(CampMonthDecisionsTest, TeachingValues)
{
    EXPECT_EQ(campdecisions::teachingValue(nullptr, 7), 50) << "kind 7 even without a teacher";
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(campdecisions::teachingValue(nullptr, kind), 0) << kind;
}

TEST_F(CampMonthDecisionsTest, AChildLearnsUpToTheFloorsOfHisAptitude)
{
    CGeneral* child = officer(2);
    child->officialtype = 2; // floors of 100 everywhere, full multipliers
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        child->setAbilityTotal(i, 50);
    child->setAbilityTotal(8, 120); // above every floor: learns nothing
    std::vector<int> before;
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        before.push_back(child->getAbilityExp(i));
    // No teachers: base 0 and group values 0, so each lesson is 50 x 1.3 or, for a gifted draw, 50 x 1.5.
    decisions.educateChild(child);
    for (int i = 0; i < CGeneral::kAbilityCount; ++i) {
        const int gain = child->getAbilityExp(i) - before[static_cast<size_t>(i)];
        if (i == 8)
            EXPECT_EQ(gain, 0) << i;
        else
            EXPECT_TRUE(gain == 65 || gain == 75) << "ability " << i << " gained " << gain;
    }
}

// The level factor's table ends at level 3; a bigger city's child learns by it.
TEST_F(CampMonthDecisionsTest, AChildOfACityAboveLevelThreeLearnsByTheFactorOfLevelThree)
{
    for (int level = -1; level <= 6; ++level)
        EXPECT_EQ(campdecisions::educationLevelFactor(level), 1.3f) << level;
    CGeneral* child = officer(2);
    child->getCity()->dim = 4;
    child->officialtype = 2;
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        child->setAbilityTotal(i, 50);
    const int before = child->getAbilityExp(3);
    decisions.educateChild(child);
    const int gain = child->getAbilityExp(3) - before;
    EXPECT_TRUE(gain == 65 || gain == 75) << gain;
    child->getCity()->dim = 0;
}

TEST_F(CampMonthDecisionsTest, AChildOfNoKnownAptitudeLearnsNoAbility)
{
    CGeneral* child = officer(2);
    child->officialtype = 0;
    std::vector<int> before;
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        before.push_back(child->getAbilityExp(i));
    decisions.educateChild(child);
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        EXPECT_EQ(child->getAbilityExp(i), before[static_cast<size_t>(i)]) << i;
}

TEST_F(CampMonthDecisionsTest, TheMonthsChildrenPassAsksForTheLessons)
{
    CGeneral* child = officer(2);
    child->personalstate = CGeneral::kChild;
    child->officialtype = 2;
    child->birth = campaignInPlay().year - 10;
    ASSERT_EQ(child->getAge(), 10);
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        child->setAbilityTotal(i, 10);
    const int before = child->getAbilityExp(0);
    monthrules::childrenRelations();
    EXPECT_GT(child->getAbilityExp(0), before);
}

} // namespace
