// What an envoy's visit weighs: the actions he may take, the tabs an alliance state opens, the technologies
// that may change hands with their cost and chance, and an ally's joint attack from its price to the march and
// the payment.
#include "WorldFixture.h"

#include "DiplomacyDoubles.h"
#include "ai/CampAiAnswers.h"
#include "common/GameRandom.h"
#include "general/CWork.h"
#include "game/CampSelections.h"
#include "game/CampStrategiesTargets.h"
#include "game/DiplomacyVisit.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/TechnologyTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace visit = diplomacyvisit;

namespace {

class DiplomacyVisit : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        m_previousAnswers = setCampAiAnswers(&answers);
    }
    void TearDown() override
    {
        setCampAiAnswers(m_previousAnswers);
        CTechnologyTable::getInstance()->setRows({});
        WorldFixture::TearDown();
    }
    // The ally's city with that many officers and soldiers.
    void garrison(CCity* c, int officers, int soldiers)
    {
        while (static_cast<int>(c->getOfficerList().size()) < officers)
            c->addOfficer(general(200 + c->id * 20 + static_cast<int>(c->getOfficerList().size())));
        c->addSlotSoldiers(1, soldiers - c->getTotalTroops());
    }
    static void roads(const std::string& rows)
    {
        ASSERT_TRUE(CCityManager::getInstance()->parseWorldPaths("{\"rows\":[" + rows + "]}"));
    }

    FirstOfficerMarches answers;

private:
    ICampAiAnswers* m_previousAnswers = nullptr;
};

TEST_F(DiplomacyVisit, ActionsComeFromTheLeadersPrestigeAndTheEnvoysAptitudeWithinOneToFive)
{
    struct Case {
        int prestige;
        int aptitude;
        int actions;
    };
    for (const Case& c : {Case{40000, 90, 5}, Case{0, 20, 1}, Case{0, 59, 1}, Case{0, 60, 2}, Case{20000, 30, 2},
                          Case{10000000, 999, 5}, Case{-50000, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.prestige) + " / " + std::to_string(c.aptitude));
        EXPECT_EQ(visit::actionsFor(c.prestige, c.aptitude), c.actions);
    }
}

TEST_F(DiplomacyVisit, TheAllianceStateOpensTheTabs)
{
    using Tabs = std::array<bool, visit::kKinds>;
    struct Case {
        const char* name;
        int state;
        bool attempted;
        Tabs open; // gift, ransom, alliance, break, capitulation, technology, joint attack
    };
    const Case cases[] = {
        {"allied", 0, false, {true, true, false, true, false, true, true}},
        {"hostile", 1, false, {true, true, false, false, true, true, false}},
        {"neutral", 2, false, {true, true, true, false, true, true, false}},
        {"allied, joint attack tried", 0, true, {true, true, false, true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(visit::openTabs(c.state, c.attempted), c.open);
    }
}

TEST_F(DiplomacyVisit, ATechnologysCostValueAndChance)
{
    CTechnologyTable::getInstance()->setRows({techRow(1, 59, 100), techRow(2, 60, 1000), techRow(3, 29, 5000),
                                              techRow(4, 90, 2147483647), techRow(5, 90, -2147483647)});
    EXPECT_EQ(getTechnologyCost(4), 2147483647) << "a row's product saturates";
    EXPECT_EQ(getTechnologyCost(5), -2147483647 - 1);
    EXPECT_EQ(visit::percentOf(visit::techOfferChance(2147483647, 2147483647, 4, 4)), 100);
    EXPECT_EQ(getTechnologyCost(1), 100);
    EXPECT_EQ(getTechnologyCost(2), 2000);
    EXPECT_EQ(getTechnologyCost(3), 0);
    EXPECT_EQ(getTechnologyCost(0), 0);
    EXPECT_EQ(visit::getOfferValue(10, 9), 11);
    struct Case {
        int money;
        int food;
        int offered;
        int requested;
        int percent;
    };
    const Case cases[] = {
        {100, 0, 0, 1, 100},     // an offer at the cost
        {0, 0, 0, 2, 0},         // 2,000 below it
        {0, 500, 1, 2, 10},      // food counts a fifth and the offered technology its cost
        {6000, 0, 0, 2, 100},    // 4,000 above: 3, shown as 100 %
        {5000, 0, 0, 0, 0},      // nothing requested
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " for " + std::to_string(c.requested));
        EXPECT_EQ(visit::percentOf(visit::techOfferChance(c.money, c.food, c.offered, c.requested)), c.percent);
    }
    EXPECT_FLOAT_EQ(visit::getTechExchangeChance(6000, 2000), 3.f);
}

TEST_F(DiplomacyVisit, ATechnologyWhoseParentThePlayerLacksOrThatNamesNoTechnologyNeverChangesHands)
{
    // 2 needs 1, 3 names a parent beyond the table, 4 one below it, 5 none.
    CTechnologyTable::getInstance()->setRows({techRow(1, 30, 10), techRow(2, 30, 10, 1), techRow(3, 30, 10, 82),
                                              techRow(4, 30, 10, 0, -1), techRow(5, 30, 10)});
    CCamp* player = camp(0);
    CCamp* other = camp(1);
    for (int id = 1; id <= 5; ++id)
        other->setTech(id, 1);
    std::vector<int> requestable;
    visit::collectTransferableTechs(other, player, requestable);
    EXPECT_EQ(requestable, (std::vector<int>{1, 5}));
    player->setTech(1, 1);
    requestable.clear();
    visit::collectTransferableTechs(other, player, requestable);
    EXPECT_EQ(requestable, (std::vector<int>{2, 5}));
    // What the player offers: only what he holds with its parents.
    player->setTech(3, 1);
    player->setTech(5, 1);
    other->setTech(3, 0);
    other->setTech(5, 0);
    std::vector<int> offered;
    visit::collectTransferableTechs(player, other, offered);
    EXPECT_EQ(offered, (std::vector<int>{5}));
    // Between two computer camps every technology counts.
    other->setTech(3, 1);
    std::vector<int> between;
    visit::collectTransferableTechs(other, camp(2), between);
    EXPECT_EQ(between, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(DiplomacyVisit, TheJointAttacksPriceAndChance)
{
    CCity* launching = city(3);
    CCity* target = city(5);
    garrison(launching, 8, 10000);
    const visit::JointAttackPrice price = visit::jointAttackPrice(10000, 0, 0);
    EXPECT_NEAR(price.money, 3451.2f, 0.01f);
    EXPECT_NEAR(price.food, 12355.f, 0.01f);
    struct Case {
        int money;
        int food;
        int percent;
    };
    for (const Case& c : {Case{3452, 0, 100}, Case{3451, 0, 99}, Case{1726, 6178, 100}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.money);
        EXPECT_EQ(visit::percentOf(visit::jointAttackChance(camp(0), launching, target, c.money, c.food, 0, 0)),
                  c.percent);
    }
    // A hostile relation raises the price.
    EXPECT_GT(visit::jointAttackPrice(10000, -50, 0).money, price.money);
    EXPECT_LT(visit::jointAttackPrice(10000, 50, 50).money, price.money);
    EXPECT_EQ(visit::marchMonths(31), 2);
    EXPECT_EQ(visit::marchMonths(30), 1);
}

TEST_F(DiplomacyVisit, TooFewOfficersOrSoldiersOrAnAllyOfTheTargetRefuseBeforeAnythingIsPaid)
{
    struct Case {
        const char* name;
        int officers;
        int soldiers;
        bool allied;
        int message;
    };
    const Case cases[] = {
        {"4,999 soldiers", 8, 4999, false, 71949},
        {"7 officers", 7, 10000, false, 71952},
        {"allied to the target", 8, 10000, true, 71950},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCity* launching = city(3);
        garrison(launching, c.officers, c.soldiers);
        launching->getOfficerList().resize(static_cast<std::size_t>(c.officers));
        CCampRelationManager::getInstance()->setAllianceMonths(camp(1), camp(2), c.allied ? 12 : 0);
        city(1)->setMoney(10000);
        EXPECT_EQ(visit::jointAttackChance(camp(0), launching, city(5), 5000, 0, 0, 0), 0.f);
        const visit::JointAttackOutcome out =
            visit::requestJointAttack(camp(0), launching, city(5), 5000, 0, 0, 0);
        EXPECT_FALSE(out.attempted);
        EXPECT_FALSE(out.success);
        EXPECT_EQ(out.message, c.message);
        EXPECT_EQ(city(1)->getMoney(), 10000);
        EXPECT_TRUE(answers.modes.empty());
    }
}

TEST_F(DiplomacyVisit, ASuccessMarchesFromTheLaunchingCityAndMovesThePaymentFromTheCapital)
{
    seedRandom(7);
    CCity* launching = city(3);
    garrison(launching, 8, 10000);
    city(1)->setMoney(10000);
    city(1)->setFood(20000);
    launching->setMoney(100);
    launching->setFood(100);
    const visit::JointAttackOutcome out = visit::requestJointAttack(camp(0), launching, city(5), 4000, 2000, 0, 0);
    ASSERT_TRUE(out.success);
    EXPECT_TRUE(out.attempted);
    EXPECT_EQ(answers.modes, std::vector<int>{-1});
    CGeneral* leader = launching->getOfficerList().empty() ? nullptr : launching->getOfficerList().front();
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->getWork()->getType(), 6);
    EXPECT_EQ(city(1)->getMoney(), 6000);
    EXPECT_EQ(city(1)->getFood(), 18000);
    EXPECT_EQ(launching->getMoney(), 4100);
    // The force takes its own food from the city; the payment is the city's income of kind 2.
    EXPECT_EQ(launching->getMonthStats()[26 + 2], 2000);
    EXPECT_EQ(city(1)->getMonthStats()[13 + 2], 4000);
    EXPECT_EQ(city(1)->getMonthStats()[39 + 2], 2000);
}

TEST_F(DiplomacyVisit, WithoutACapitalTheJointAttacksPaymentStepIsSkipped)
{
    seedRandom(7);
    CCity* launching = city(3);
    garrison(launching, 8, 10000);
    launching->setMoney(100);
    CCity* capital = camp(0)->getCapital();
    camp(0)->setCapital(nullptr);
    const visit::JointAttackOutcome out = visit::requestJointAttack(camp(0), launching, city(5), 4000, 0, 0, 0);
    camp(0)->setCapital(capital);
    EXPECT_TRUE(out.success);
    EXPECT_EQ(launching->getMoney(), 4100);
    EXPECT_EQ(capital->getMoney(), city(1)->getMoney());
}

TEST_F(DiplomacyVisit, AnAllyCityWithNoRoadToTheTargetIsPassedOverForOneWithARoad)
{
    // Camp 1 holds 3 and 4; the target 5 borders 4 only by road here.
    roads("{\"ID\":4,\"TargetID\":5,\"Distance\":31}");
    EXPECT_EQ(visit::launchingCityFor(camp(1), city(5)), city(4));
    roads("{\"ID\":3,\"TargetID\":5,\"Distance\":30},{\"ID\":4,\"TargetID\":5,\"Distance\":30}");
    EXPECT_EQ(visit::launchingCityFor(camp(1), city(5)), city(3)) << "the first of equals";
    // The candidates border the ally and leave out the player's cities.
    EXPECT_EQ(visit::jointAttackCandidates(camp(1), camp(0)), std::vector<CCity*>{city(5)});
}

} // namespace

namespace {

// A capitulation is asked of a camp of exactly one town: the page's first row and the demand's test agree,
// and a camp left with castles alone is no more asked than one of two towns.
TEST_F(DiplomacyVisit, ACapitulationIsAskedOfACampOfExactlyOneTown)
{
    city(3)->getArmySlot(1).soldiers = 1500000; // camp 1 far above ten times camp 2
    CCity* castle = addExtraCity(60, 8, 3);    // a minor site: no town
    struct Case {
        const char* name;
        std::vector<int> cities; // camp 2's
        int towns;
        bool asked;
    };
    const Case cases[] = {
        {"two towns", {5, 6}, 2, false},
        {"one town", {5}, 1, true},
        {"one town and a castle", {5, 60}, 1, true},
        {"a castle alone", {60}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (CCity* held : std::vector<CCity*>(camp(2)->getCities()))
            camp(2)->removeCity(held);
        for (int id : c.cities)
            camp(2)->addCity(id == 60 ? castle : city(id));
        const visit::CapitulationTerms terms = visit::capitulationTerms(camp(1), camp(2));
        EXPECT_EQ(terms.towns, c.towns);
        EXPECT_EQ(terms.oneTown, c.towns == 1);
        if (c.towns > 0) { // a castle alone does not border camp 1
            EXPECT_EQ(canDoDiplomacy(camp(1), camp(2), 27, nullptr), c.asked);
        }
        EXPECT_EQ(terms.allMet(), c.asked && terms.borders);
    }
}

} // namespace
