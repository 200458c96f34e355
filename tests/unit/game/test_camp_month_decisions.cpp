#include "RulesFixture.h"

#include "ai/CampMonthDecisions.h"
#include "common/GameRandom.h"
#include "game/CTurnBased.h"
#include "game/MonthRules.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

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
    // A satrap of temper 15 and calm 2: B = 1.4 x 15 - 2 + 1 = 20, the middle of the unrest curve.
    CCity* c = growCampOne(15, 2);
    const float months = 1.0f + 1.0f / 1200.0f;
    EXPECT_EQ(campdecisions::cityUnrest(c), 20);
    EXPECT_NEAR(campdecisions::rebellionChance(c), 0.15f * months, 1e-5f);

    c->safety = 750; // one point, and none more for a shortfall under 250
    c->support = 0;  // 750 / 250 + 1 = 4 points
    EXPECT_EQ(campdecisions::cityUnrest(c), 25);

    c->setSatrap(nullptr);
    EXPECT_EQ(campdecisions::cityUnrest(c), 6) << "without a satrap the unrest starts from 1";

    // A computer leader of ill fame: 0.1 x (n / 5000)^1.5, at most 0.1.
    c->safety = c->support = 1000;
    c->setSatrap(officer(5));
    leader(1)->notoriety = 5000;
    EXPECT_NEAR(campdecisions::rebellionChance(c), (0.15f + 0.1f) * months, 1e-5f);
    leader(1)->notoriety = 20000;
    EXPECT_NEAR(campdecisions::rebellionChance(c), (0.15f + 0.1f) * months, 1e-5f);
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
    officer(4)->individuality[1] = 15;
    officer(4)->individuality[0] = 2;
    c->safety = c->support = 1000;
    const float months = 1.0f + 1.0f / 1200.0f;
    leader(0)->prestige = 3000;
    leader(0)->notoriety = 1400; // (5 x 1400 - 3000) / 7000 x 0.2
    EXPECT_NEAR(campdecisions::rebellionChance(c), (0.15f + 4000.0f / 7000.0f * 0.2f) * months, 1e-5f);
    leader(0)->notoriety = 0; // more fame than ill fame weighs nothing
    EXPECT_NEAR(campdecisions::rebellionChance(c), 0.15f * months, 1e-5f);
    leader(0)->notoriety = 100000;
    EXPECT_NEAR(campdecisions::rebellionChance(c), (0.15f + 0.2f) * months, 1e-5f);
}

TEST_F(CampMonthDecisionsTest, DecisionsDrawFromTheGameGenerator)
{
    CCity* c = growCampOne(40, 0); // the unrest curve near its top
    std::vector<bool> first;
    seedRandom(77);
    for (int i = 0; i < 20; ++i)
        first.push_back(decisions.agreesToRebellion(c));
    seedRandom(77);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(decisions.agreesToRebellion(c), first[static_cast<size_t>(i)]) << i;
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_FALSE(decisions.agreesToRebellion(city(3))) << "no chance, no rising";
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
    child->birth = CTurnBased::getInstance()->year - 10;
    ASSERT_EQ(child->getAge(), 10);
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        child->setAbilityTotal(i, 10);
    const int before = child->getAbilityExp(0);
    monthrules::childrenRelations();
    EXPECT_GT(child->getAbilityExp(0), before);
}

} // namespace
