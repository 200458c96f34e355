/*
 * Checks the operations that change a city: clamped additions, money and food bookkeeping,
 * officers and captives coming and going, upgrades and the return of a marching force. Most tests
 * set a few fields of a fixture city directly, call one operation and compare the fields
 * afterwards, often from a table of cases. In the fixture, cities 1 and 2 belong to the player's
 * camp 0 and cities 3 and 4 to camp 1. makeForce() builds the marching force that the
 * returnTroops() tests send home.
 */
#include "WorldFixture.h"

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

class CityOperationsTest : public WorldFixture {};

TEST_F(CityOperationsTest, FreshCityDefaults)
{
    CCity fresh;
    EXPECT_EQ(fresh.subcampid, 1);
    EXPECT_EQ(fresh.isnull, 1);
    EXPECT_TRUE(fresh.enabled);
    EXPECT_FLOAT_EQ(fresh.moneytax, 0.15f);
    EXPECT_FLOAT_EQ(fresh.foodtax, 0.15f);
    EXPECT_FLOAT_EQ(fresh.solditax, 15.0f);
    EXPECT_FLOAT_EQ(fresh.grain, 1.0f);
    EXPECT_EQ(fresh.policy.conscription, 1);
    EXPECT_EQ(fresh.policy.employ, 1);
    // Fifteen flags keyed 179 to 193 leave no gap, so the first and last key fix the whole range.
    ASSERT_EQ(fresh.specialAttributeFlags.size(), 15u);
    EXPECT_EQ(fresh.specialAttributeFlags.begin()->first, 179);
    EXPECT_EQ(fresh.specialAttributeFlags.rbegin()->first, 193);
    // A fresh slot already carries its own index as army type. The reset test below expects the
    // same after reset().
    EXPECT_EQ(fresh.getArmySlot(17).armyType, 17);
}

TEST_F(CityOperationsTest, ResetEmptiesGeneralsAndStoresButKeepsDevelopment)
{
    CCity* c = city(1);
    c->agri = 700;
    c->support = 300;
    c->money = 5000;
    c->addCaptive(general(50));
    c->reset();
    EXPECT_TRUE(c->officers.empty());
    EXPECT_TRUE(c->captives.empty());
    EXPECT_EQ(c->getSatrap(), nullptr);
    EXPECT_EQ(c->getCityOwner(), nullptr);
    EXPECT_EQ(c->money, 0);
    EXPECT_EQ(c->agri, 700);
    EXPECT_EQ(c->support, 300);
    EXPECT_EQ(c->getArmySlot(17).armyType, 17);
}

// Officers stand in id order whatever order they came in, the order a restored save places them in, so a
// rule walking the list plays a restored game as the saved one; the first to come is still the satrap.
TEST_F(CityOperationsTest, OfficersStandInIdOrderAndTheFirstToComeIsSatrap)
{
    CCity* c = city(1);
    c->reset();
    // The ids arrive out of order, 52 first, so that list order and order of arrival give
    // different answers.
    for (int id : {52, 50, 53, 51})
        c->addOfficer(general(id));
    std::vector<int> ids;
    for (const CGeneral* g : c->getOfficerList())
        ids.push_back(g->getId());
    EXPECT_EQ(ids, (std::vector<int>{50, 51, 52, 53}));
    EXPECT_EQ(c->getSatrap(), general(52));
}

TEST_F(CityOperationsTest, ClampedAdds)
{
    // Level 0 of the fixture: agriculture 3000; people 5,000,000; support 1000.
    enum Field { kAgri, kPeople, kSupport };
    struct Case {
        Field field;
        int start;
        int delta;
        int expected;
    };
    // The INT_MAX and INT_MIN rows guard against overflow: 100 + INT_MAX does not fit in an int,
    // yet the result must be the ceiling 3000 and not a wrapped negative number cut to 0.
    const Case cases[] = {
        {kAgri, 0, 5000, 3000},         {kAgri, 2000, -99999, 0},        {kAgri, 100, 50, 150},
        {kAgri, 100, INT_MAX, 3000},    {kPeople, 5000000, 1, 5000000},  {kPeople, 10, -11, 0},
        {kPeople, 0, INT_MIN, 0},       {kSupport, 900, 200, 1000},      {kSupport, 5, -10, 0},
        {kSupport, 500, 0, 500},
    };
    for (const Case& c : cases) {
        CCity* target = city(2);
        // The expected value is compared through the same pointer that set the start, so each case
        // touches a single field.
        int* field = c.field == kAgri ? &target->agri : c.field == kPeople ? &target->people : &target->support;
        *field = c.start;
        if (c.field == kAgri)
            target->addAgriculture(c.delta);
        else if (c.field == kPeople)
            target->addPeople(c.delta);
        else
            target->addSupport(c.delta);
        EXPECT_EQ(*field, c.expected) << "field " << c.field << " from " << c.start << " by " << c.delta;
    }
}

TEST_F(CityOperationsTest, SoldiersComeOutOfThePopulation)
{
    struct Case {
        int soldiers, people, delta, soldiersAfter, peopleAfter;
    };
    // The population moves by the soldiers that really come or go, not by the amount asked for.
    // Taking 500 from 300 removes 300, so 10000 people become 9700. With no soldiers at all,
    // nobody leaves.
    const Case cases[] = {
        {300, 10000, -500, 0, 9700},
        {300, 10000, 200, 500, 10200},
        {0, 100, -1, 0, 100},
    };
    for (const Case& c : cases) {
        city(3)->soldiers = c.soldiers;
        city(3)->people = c.people;
        city(3)->addSoldiers(c.delta);
        EXPECT_EQ(city(3)->soldiers, c.soldiersAfter) << c.delta;
        EXPECT_EQ(city(3)->people, c.peopleAfter) << c.delta;
    }
}

TEST_F(CityOperationsTest, MoneyBookkeeping)
{
    struct Case {
        int start, amount, reversal;
        int money, mr, me;
    };
    // Money may fall below zero, as 10 - 100 = -90 shows, but stops at 99999999 on the way up. In
    // the row that starts at 99999989 only 10 of the 100 fit, yet the month figure still books the
    // full 100.
    const Case cases[] = {
        {0, 50, 0, 50, 50, 0},
        {0, -50, 0, -50, 0, -50},
        {0, 5, 1, 5, 0, 5},
        {0, -5, 1, -5, 5, 0},
        {0, 0, 0, 0, 0, 0},
        {99999989, 100, 0, 99999999, 100, 0},
        {10, -100, 0, -90, 0, -100},
    };
    for (const Case& c : cases) {
        CCity* target = city(4);
        target->money = c.start;
        // The same city serves every case, so the month figures are cleared to keep one case out
        // of the next.
        target->mr = target->me = 0;
        target->addCityMoney(c.amount, c.reversal);
        EXPECT_EQ(target->money, c.money) << c.amount << "/" << c.reversal;
        EXPECT_EQ(target->mr, c.mr) << c.amount << "/" << c.reversal;
        EXPECT_EQ(target->me, c.me) << c.amount << "/" << c.reversal;
    }
    city(4)->food = 99999999;
    // Food is already at its ceiling, and adding INT_MAX to it in plain int arithmetic would
    // overflow.
    city(4)->addCityFood(INT_MAX, 0);
    EXPECT_EQ(city(4)->food, 99999999);
    // The month figures hold at an int's ends instead of wrapping round.
    city(4)->mr = INT_MAX - 10;
    city(4)->addCityMoney(100, 0);
    EXPECT_EQ(city(4)->mr, INT_MAX);
    city(4)->me = INT_MIN + 10;
    city(4)->addCityMoney(-100, 0);
    EXPECT_EQ(city(4)->me, INT_MIN);
    city(4)->mr = INT_MAX;
    city(4)->addCityMoney(INT_MIN, 1);
    EXPECT_EQ(city(4)->mr, INT_MAX);
    // So do the figures by kind: a force disbanded again and again with a large purse.
    city(4)->getMonthStats()[3] = INT_MAX - 10;
    city(4)->addMoneyIncomeStat(3, 99999999);
    EXPECT_EQ(city(4)->getMonthStats()[3], INT_MAX);
    // Money expenses are kept behind the 13 income kinds, so expense kind 2 stands at index 15.
    city(4)->getMonthStats()[13 + 2] = INT_MIN + 10;
    city(4)->addMoneyExpenseStat(2, -100);
    EXPECT_EQ(city(4)->getMonthStats()[13 + 2], INT_MIN);
}

TEST_F(CityOperationsTest, CanUpgrade)
{
    // Puts every required figure at a level that just passes, so that a case which then changes
    // one of them has a single cause for refusal. It does not reset dim, which is why the case
    // that raises dim comes last for city 1.
    auto developed = [this](int id) {
        CCity* c = city(id);
        c->maxdim = 2;
        c->agri = 3000;
        c->busi = 3000;
        c->irrig = 2000;
        c->defence = 2000;
        c->people = 100000;
        c->safety = 0; // not required
        c->buildcitymonth = 0;
        return c;
    };
    EXPECT_TRUE(developed(1)->canUpgrade());
    developed(1)->buildcitymonth = 1;
    EXPECT_FALSE(city(1)->canUpgrade());
    // One person short of the 100000 that passed above.
    developed(1)->people = 99999;
    EXPECT_FALSE(city(1)->canUpgrade());
    developed(1)->dim = 2;
    EXPECT_FALSE(city(1)->canUpgrade()); // at its highest level
    CCity* site = addExtraCity(120, 40, 5);
    // The id alone makes this a minor site here: its figures are far above what city 1 needed.
    site->id = 60; // a minor site never upgrades however developed
    site->maxdim = 2;
    site->agri = site->busi = site->irrig = site->defence = 99999;
    site->people = 999999;
    EXPECT_FALSE(site->canUpgrade());
    // The city gets back the id it was added under before the fixture takes the world down.
    site->id = 120;
}

TEST_F(CityOperationsTest, BadSavedLevelReadsTheNearestRow)
{
    // Level 40 reads the highest row, with 5000 for agriculture, and level -3 the lowest, with
    // 3000. A damaged save therefore never indexes outside the table.
    city(1)->dim = 40;
    EXPECT_EQ(city(1)->getMaxAgriculture(), 5000);
    city(1)->dim = -3;
    EXPECT_EQ(city(1)->getMaxAgriculture(), 3000);
}

TEST_F(CityOperationsTest, OfficersAndSatrap)
{
    CCity* c = city(2); // camp 0's second city, officer 12 arrived first
    EXPECT_EQ(c->getSatrap(), officer(2));
    CGeneral* later = general(60);
    c->addOfficer(later);
    EXPECT_EQ(c->getSatrap(), officer(2));
    EXPECT_EQ(later->getCamp(), camp(0));
    EXPECT_EQ(later->getPersonalState(), CGeneral::kServing);
    // The newcomer now has the experience to win a fresh choice. chooseSatrap(false) still keeps
    // the satrap in office, and only chooseSatrap(true) replaces him.
    later->exp = 900;
    c->chooseSatrap(false);
    EXPECT_EQ(c->getSatrap(), officer(2));
    c->chooseSatrap(true);
    EXPECT_EQ(c->getSatrap(), later);
}

TEST_F(CityOperationsTest, LeaderArrivingMovesTheCapitalAndBecomesSatrap)
{
    city(2)->acceptGeneral(leader(0));
    EXPECT_EQ(camp(0)->getCapital(), city(2));
    EXPECT_EQ(city(2)->getSatrap(), leader(0));
    // whereIsGeneral() gives 0 for somebody who is not in the city. The captives test further down
    // shows 1 for a serving officer, 2 for a free general and 3 for a captive.
    EXPECT_EQ(city(1)->whereIsGeneral(leader(0)), 0);
    // The city he left chooses again among those who remain, so it is not without a satrap.
    EXPECT_EQ(city(1)->getSatrap(), officer(1));
}

TEST_F(CityOperationsTest, CaptivesAreListedOnce)
{
    CGeneral* g = general(61);
    city(3)->addCaptive(g);
    city(3)->addCaptive(g);
    EXPECT_EQ(city(3)->captives.size(), 1u);
    EXPECT_EQ(g->getPersonalState(), CGeneral::kCaptiveInCity);
    city(3)->removeCaptive(g);
    EXPECT_TRUE(city(3)->captives.empty());
}

TEST_F(CityOperationsTest, RemovingAPostHolderReportsOnlyForThePlayer)
{
    camp(0)->setDs(officer(1));
    camp(1)->setDs(officer(3));
    // The computer camp goes first, so the log can be checked for being empty before the player's
    // case writes its line. Both camps lose the post holder either way.
    city(3)->removeGeneral(officer(3), false);
    EXPECT_TRUE(CReportLog::getInstance()->lines().empty());
    EXPECT_EQ(camp(1)->getDs(), nullptr);
    city(1)->removeGeneral(officer(1), false);
    ASSERT_EQ(CReportLog::getInstance()->lines().size(), 1u);
    EXPECT_EQ(CReportLog::getInstance()->lines()[0].city, city(1));
    EXPECT_EQ(camp(0)->getDs(), nullptr);
}

// A force of one or two units marching under the officer of city 3.
CWork* makeForce(CGeneral* marcher, int armyType, int soldiers, int wounded)
{
    CWork* w = marcher->getWork();
    w->type = 6;
    // The work belongs to the marcher and is used again when the same officer leads another force,
    // so the units of the earlier one must go first.
    w->troops.reset();
    CArmyUnit unit;
    unit.armyType = armyType;
    unit.general = marcher;
    unit.soldiers = soldiers;
    unit.wounded = wounded;
    unit.morale = 400;
    w->troops.addArmy(unit);
    return w;
}

TEST_F(CityOperationsTest, ReturningForceJoinsTheCityAndItsGarrison)
{
    CWork* w = makeForce(officer(3), 5, 1000, 200);
    CGeneral* vice = general(45);
    // The second in command travels inside the unit and must move to the target city along with
    // the marcher.
    w->troops.units[0].viceGeneral = vice;
    CArmyUnit second;
    second.armyType = 5;
    second.general = leader(1); // the leader of camp 1 stays where he is
    second.soldiers = 100;
    w->troops.addArmy(second);
    CCity* target = city(4);
    // The garrison starts with soldiers of the same type and a morale far above 100, so both the
    // weighting and the limit show in the result.
    target->getArmySlot(5).soldiers = 500;
    target->getArmySlot(5).morale = 1000;
    // The marcher holds the post in the city he leaves, so his moving away opens it. The leader,
    // who stays, is then the one to fill it.
    city(3)->setSatrap(officer(3));

    target->returnTroops(w);
    EXPECT_EQ(officer(3)->getCity(), target);
    EXPECT_EQ(vice->getCity(), target);
    EXPECT_EQ(vice->getCamp(), camp(1));
    EXPECT_EQ(leader(1)->getCity(), city(3));
    // Not the player's city: half of the 200 wounded are healed on the way in.
    EXPECT_EQ(target->getArmySlot(5).soldiers, 500 + 1100 + 100);
    // Of the 200 wounded, 100 join the soldiers (1000 + 100 = 1100) and 100 stay wounded. The
    // first unit therefore weighs 1200 in the morale, and the second merge gives 100 x 1700 / 1800
    // = 94.
    EXPECT_EQ(target->getArmySlot(5).wounded, 100);
    // Morale weighted by soldiers and wounded, held within 100 by each merge: (1000 x 500 + 400 x 1200) / 1700
    // gives 100, then with 100 at 0.
    EXPECT_EQ(target->getArmySlot(5).morale, (100 * 1700) / 1800);
    // The force's units end empty, so the soldiers now in the garrison are not counted a second
    // time with the march.
    EXPECT_EQ(w->troops.units[0].soldiers, 0);
    EXPECT_EQ(w->troops.units[1].soldiers, 0);
    EXPECT_EQ(city(3)->getSatrap(), leader(1)) << "the city that lost its satrap chooses another";
}

TEST_F(CityOperationsTest, ReturningIntoThePlayersCityKeepsTheWounded)
{
    // All 41 wounded must arrive. Healing half of them, as for a city that is not the player's,
    // would change both figures.
    CWork* w = makeForce(officer(1), 7, 300, 41);
    city(2)->returnTroops(w);
    EXPECT_EQ(city(2)->getArmySlot(7).soldiers, 300);
    EXPECT_EQ(city(2)->getArmySlot(7).wounded, 41);
}

TEST_F(CityOperationsTest, ReturnedMoneyAndFoodAreBookedAsIncomeOfKind12)
{
    struct Case {
        int startMoney, money, food;
        int mr, me, fr, fe, endMoney;
    };
    const Case cases[] = {
        {1000, 300, 40, 300, 0, 40, 0, 1300},
        {1000, 0, 0, 0, 0, 0, 0, 1000}, // nothing returns: nothing is income
        {1000, -20, -5, 0, -20, 0, -5, 980},
        {99999990, 100, 1, 100, 0, 1, 0, 99999999},
    };
    for (const Case& c : cases) {
        CCity* target = city(6);
        target->mr = target->me = target->fr = target->fe = 0;
        // The statistics add up over calls, so they are cleared along with the month figures for
        // each case.
        target->monthStats.fill(0);
        target->money = c.startMoney;
        // A unit without soldiers keeps the garrison out of it, and only money and food come back.
        CWork* w = makeForce(officer(6), 3, 0, 0);
        w->troops.money = c.money;
        w->troops.food = c.food;
        target->returnTroops(w);
        EXPECT_EQ(target->mr, c.mr) << c.money;
        EXPECT_EQ(target->me, c.me) << c.money;
        EXPECT_EQ(target->fr, c.fr) << c.food;
        EXPECT_EQ(target->fe, c.fe) << c.food;
        EXPECT_EQ(target->money, c.endMoney) << c.money;
        // The entry by kind takes the size of the amount, so -20 is recorded as 20.
        EXPECT_EQ(target->monthStats[12], std::abs(c.money));
        // Food income follows the 26 money entries, 13 of income and 13 of expense, so kind 12 is
        // at 26 + 12 = 38.
        EXPECT_EQ(target->monthStats[38], std::abs(c.food));
        // The purse is emptied into the city, so a second return could not pay it in twice.
        EXPECT_EQ(w->troops.money, 0);
        EXPECT_EQ(w->troops.food, 0);
    }
}

TEST_F(CityOperationsTest, CaptivesOfUnownedCitiesWalkHomeOrGoFree)
{
    CGeneral* ofPlayer = general(50);
    ofPlayer->setCamp(camp(0));
    CGeneral* ofNobody = general(51);
    CGeneral* heldByCamp2 = general(52);
    heldByCamp2->setCamp(camp(0));
    city(4)->addCaptive(ofPlayer);
    city(4)->addCaptive(ofNobody);
    city(5)->addCaptive(heldByCamp2);
    // The owner goes only after the captives are in place, so the release finds them held by a
    // city that belongs to nobody.
    city(4)->setCamp(nullptr);

    CCityManager::getInstance()->releaseCaptivesOfUnownedCities();
    EXPECT_TRUE(city(4)->captives.empty());
    EXPECT_EQ(ofPlayer->getCity(), city(1)) << "to his camp's capital";
    EXPECT_EQ(ofPlayer->getPersonalState(), CGeneral::kServing);
    EXPECT_EQ(ofPlayer->getWork()->type, 12) << "walking back";
    // He already counts as an officer of the capital while his work still has him on the road.
    EXPECT_EQ(city(1)->whereIsGeneral(ofPlayer), 1);
    // A captive without a camp has no home to go to: he stays in the city and only changes from
    // captive to free.
    EXPECT_EQ(ofNobody->getCity(), city(4));
    EXPECT_EQ(ofNobody->getPersonalState(), CGeneral::kFree);
    EXPECT_EQ(city(4)->whereIsGeneral(ofNobody), 2);
    EXPECT_EQ(city(5)->whereIsGeneral(heldByCamp2), 3) << "a city with an owner keeps its captives";
}

TEST_F(CityOperationsTest, MilitaryOfficersAndPay)
{
    CCity* c = city(6);
    CGeneral* veteran = general(53);
    CGeneral* youngster = general(54);
    CGeneral* clerk = general(55);
    // The two share the same high abilities and differ only in age, while the clerk has the
    // veteran's age without the abilities. Each of the two conditions is thus tested alone.
    for (CGeneral* g : {veteran, youngster})
        for (int& a : g->ability)
            a = 200;
    veteran->birth = 170;   // 30 in the fixture's year 200
    youngster->birth = 184; // 16: not older than 16
    clerk->birth = 170;
    for (CGeneral* g : {veteran, youngster, clerk})
        c->addOfficer(g);
    // These checks guard the count below: if one of the fixture's own officers had an aptitude
    // above 60, the expected 1 would no longer follow.
    ASSERT_GT(veteran->getMilitaryAptitude(), 60);
    ASSERT_LE(clerk->getMilitaryAptitude(), 60);
    ASSERT_LE(officer(6)->getMilitaryAptitude(), 60);
    ASSERT_LE(leader(2)->getMilitaryAptitude(), 60);
    EXPECT_EQ(c->countMilitaryOfficers(), 1);

    // The expected sum is built from the officers' own salaries, so the test holds whatever the
    // pay rates are.
    int pay = 0;
    for (const CGeneral* g : c->officers)
        pay += g->getMoneySalary();
    EXPECT_EQ(c->getSalarySum(), pay);
    EXPECT_EQ(CCity().getSalarySum(), 0);
}

} // namespace
