// The camp module's choice of a leaving force (command 4) in city 3, the capital of camp 1, whose officers and
// garrison each case sets up itself.
#include "../game/RulesFixture.h"

#include "ai/CampMonthDecisions.h"
#include "ai/CampTroopChoice.h"
#include "common/GameRandom.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "game/AffairsServices.h"
#include "general/CArmyUnit.h"
#include "vm/CCampModuleAffairs.h"
#include "vm/CCampVMManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Each test starts from a city without officers, with garrison slots 1 and up empty and a camp
// without technologies, so a chosen force can come from nothing but the officers, soldiers and
// technologies a case adds.
class CampTroopChoiceTest : public RulesFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the city and camp looked up below belong to
        // the world it builds.
        RulesFixture::SetUp();
        home = city(3);
        home->getOfficerList().clear();
        for (int slot = 1; slot < CCity::kSlotCount; ++slot) {
            // Slot n holds army type n, which is what lets garrison() take a type and use it as a
            // slot index. Slot 0 is left as the base set-up made it.
            home->getArmySlot(slot).armyType = slot;
            home->getArmySlot(slot).soldiers = 0;
        }
        for (int k = 0; k < CCamp::kTechCount; ++k)
            camp(1)->setTech(k, 0);
    }

    // An officer of the city with the class abilities (0/8, 1/10, 2/11) and the strategy abilities given.
    CGeneral* officerOf(int id, int fighting, int strategy = 50)
    {
        // The camp leader already exists in the world, so his id gives that same object; a second
        // one under his id would not be the general whom leader(1) answers.
        CGeneral* g = id == leader(1)->getId() ? leader(1) : fresh(id);
        // The level of 50 goes in first, because the two loops below overwrite part of it. Their
        // index sets share no ability, so fighting and strategy can be set independently of each
        // other.
        for (int i = 0; i < CGeneral::kAbilityCount; ++i)
            g->setAbilityTotal(i, 50);
        for (int i : {0, 8, 1, 10, 2, 11})
            g->setAbilityTotal(i, fighting);
        for (int i : {13, 14, 15, 17, 26})
            g->setAbilityTotal(i, strategy);
        g->setCamp(camp(1));
        home->addOfficer(g);
        return g;
    }

    void garrison(int type, int soldiers) { home->getArmySlot(type).soldiers = soldiers; }

    CCity* home = nullptr;
};

// One row of the table: setUp runs on a freshly built world and may answer null for no target, and
// check gets the choices in the order chooseTroops left them.
struct Case {
    const char* name;
    int mode;
    int weaponFlag;
    int boatFlag;
    std::function<CCity*()> setUp; // answers the target city
    std::function<void(const std::vector<TArmyChoice>&)> check;
};

int typeOf(const TArmyChoice& c)
{
    return c.armyType;
}

TEST_F(CampTroopChoiceTest, Forces)
{
    // The lambdas capture this rather than home, so they read the pointer at the moment they run,
    // after the loop has rebuilt the world and set home anew.
    const Case cases[] = {
        {"a garrison at or below the kept soldiers yields no choice", 0, 0, 0,
         [this]() -> CCity* {
             // Eight officers are more than the six that mode 0 keeps, so the soldiers decide
             // here: 20,000 + 10,000 is exactly the 30,000 kept, and nothing is spared.
             for (int id = 600; id < 608; ++id)
                 officerOf(id, 120);
             garrison(1, 20000);
             garrison(2, 10000);
             return nullptr;
         },
         [](const std::vector<TArmyChoice>& out) { EXPECT_TRUE(out.empty()); }},
        {"mode 0 without an enemy fight work stops after the first choice", 0, 0, 0,
         [this]() -> CCity* {
             for (int id = 600; id < 610; ++id)
                 officerOf(id, 120);
             // Of 90,000 soldiers 30,000 stay, which spares 60,000; the officer's own limit of
             // 5,500 is the smaller number and sets the size of the unit.
             garrison(1, 90000);
             return nullptr;
         },
         [](const std::vector<TArmyChoice>& out) {
             ASSERT_EQ(out.size(), 1u);
             EXPECT_EQ(out[0].armyType, 1);
             EXPECT_EQ(out[0].soldiers, 5500) << "as many as the officer leads of the 60,000 spared";
         }},
        {"a best candidate with fewer than 1,000 soldiers ends the choosing", 2, 0, 0,
         [this]() -> CCity* {
             for (int id = 600; id < 603; ++id)
                 officerOf(id, 120);
             // The weighted 2,700 of type 10 beats the 2,000 of type 1, so type 10 is the best
             // candidate. Its 900 soldiers are too few, and the choosing ends there instead of
             // falling back on type 1, which has enough.
             garrison(10, 900); // weight 3.0 x 900 beats 1.0 x 2,000
             garrison(1, 2000);
             return nullptr;
         },
         [](const std::vector<TArmyChoice>& out) { EXPECT_TRUE(out.empty()); }},
        {"a camp leader chosen third ends up first", 2, 0, 0,
         [this]() -> CCity* {
             officerOf(600, 150);
             officerOf(601, 140);
             // With a fighting value of 0 the leader is picked after 600 and 601, so only a later
             // reordering can bring him to the front.
             officerOf(leader(1)->getId(), 0);
             for (int type : {1, 2, 10})
                 garrison(type, 5000);
             return nullptr;
         },
         [this](const std::vector<TArmyChoice>& out) {
             ASSERT_EQ(out.size(), 3u);
             // The leader is moved to the front and the others shift back by one. A swap with the
             // first choice would have given leader, 601, 600 instead.
             EXPECT_EQ(out[0].general, leader(1));
             EXPECT_EQ(out[1].general->getId(), 600);
             EXPECT_EQ(out[2].general->getId(), 601);
             // The units travel with their officers: 600 was served first and holds type 10, 601
             // holds type 2, and the leader has the type left over for the third pick.
             EXPECT_EQ(typeOf(out[0]), 1);
             EXPECT_EQ(typeOf(out[1]), 10);
             EXPECT_EQ(typeOf(out[2]), 2);
         }},
        {"against an unowned city at most two units go, bare", 1, 1, 1,
         [this]() -> CCity* {
             // Six officers and 60,000 soldiers would be enough for six units of 5,500, so the
             // limit of two comes from the target having no owner.
             for (int id = 600; id < 606; ++id)
                 officerOf(id, 120);
             garrison(1, 60000);
             for (int tech : {39, 42, 45})
                 camp(1)->setTech(tech, 1);
             CCity* target = city(6);
             // Ownership is kept on both sides, in the camp's list of cities and in the city's
             // camp pointer, and both are cleared so that they agree.
             camp(2)->removeCity(target);
             target->setCamp(nullptr);
             return target;
         },
         [](const std::vector<TArmyChoice>& out) {
             ASSERT_EQ(out.size(), 2u);
             for (const TArmyChoice& c : out) {
                 EXPECT_EQ(c.viceGeneral, nullptr);
                 EXPECT_EQ(c.weaponType, 0);
                 // A boat type of 32 is what a unit without a boat carries, as the next case shows
                 // with the boat flag off; for weapons the same role falls to 0.
                 EXPECT_EQ(c.boatType, 32);
             }
         }},
        {"technologies 39 and 42 give weapons 38, 38, 40, 40 to the first four", 2, 1, 0,
         [this]() -> CCity* {
             for (int id = 600; id < 606; ++id)
                 officerOf(id, 120);
             garrison(1, 60000);
             camp(1)->setTech(39, 1);
             camp(1)->setTech(42, 1);
             return nullptr;
         },
         [](const std::vector<TArmyChoice>& out) {
             ASSERT_EQ(out.size(), 6u);
             std::vector<int> weapons;
             // Only the first four units are collected, and they are sorted because the case fixes
             // which weapons are handed out but not which of the four gets which.
             for (int i = 0; i < 4; ++i)
                 weapons.push_back(out[static_cast<std::size_t>(i)].weaponType);
             std::sort(weapons.begin(), weapons.end());
             EXPECT_EQ(weapons, (std::vector<int>{38, 38, 40, 40}));
             EXPECT_EQ(out[4].weaponType, 0);
             EXPECT_EQ(out[5].weaponType, 0);
             for (const TArmyChoice& c : out)
                 EXPECT_EQ(c.boatType, 32) << "no boat flag";
         }},
        {"the free officers best at strategy go as vice generals, never the camp leader", 2, 0, 0,
         [this]() -> CCity* {
             officerOf(600, 150);
             officerOf(601, 140);
             // A strategy of 200 is the highest in the city, so the leader would head the vice
             // generals if he were eligible. Without him 603 with 120 goes to the first unit and
             // 602 with 90 to the second.
             officerOf(leader(1)->getId(), 10, 200);
             officerOf(602, 10, 90);
             officerOf(603, 10, 120);
             // 600 takes the heavier type, 601 the other; nothing is left for a third.
             garrison(10, 3000);
             garrison(1, 3000);
             return nullptr;
         },
         [this](const std::vector<TArmyChoice>& out) {
             ASSERT_EQ(out.size(), 2u);
             EXPECT_EQ(out[0].general->getId(), 600);
             EXPECT_EQ(out[1].general->getId(), 601);
             ASSERT_NE(out[0].viceGeneral, nullptr);
             ASSERT_NE(out[1].viceGeneral, nullptr);
             EXPECT_EQ(out[0].viceGeneral->getId(), 603);
             EXPECT_EQ(out[1].viceGeneral->getId(), 602);
             EXPECT_NE(out[0].general, leader(1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once before the body, so the first TearDown
        // undoes that one, and the framework's own TearDown after the loop closes the last case.
        // Seeding after SetUp gives the cases the same random start whatever ran before.
        TearDown();
        SetUp();
        seedRandom(11);
        CCity* target = c.setUp();
        std::vector<TArmyChoice> out;
        const int n = camptroops::chooseTroops(home, target, nullptr, c.mode, c.weaponFlag, c.boatFlag, 6, false, out);
        EXPECT_EQ(n, static_cast<int>(out.size()));
        c.check(out);
    }
}

// Striking back at a provoking city (mode -1) keeps the best four officers and 60 % to 90 % of the soldiers,
// and goes on while the force does not exceed the target's troops.
TEST_F(CampTroopChoiceTest, AStrikeBackKeepsFourOfficersAndMostSoldiers)
{
    // All four officers are kept back, so no one is left to lead. The answer is 0 and out stays
    // empty, which lets the second call below use the same list.
    for (int id = 600; id < 604; ++id)
        officerOf(id, 120);
    garrison(1, 40000);
    std::vector<TArmyChoice> out;
    EXPECT_EQ(camptroops::chooseTroops(home, city(5), nullptr, -1, 1, 1, 6, false, out), 0) << "only four officers";
    for (int id = 604; id < 610; ++id)
        officerOf(id, 100);
    // The target's slots 1 and up now hold 3,000 soldiers in all. The first unit already exceeds
    // that, so the choosing stops at one although more officers could go.
    city(5)->getArmySlot(1).soldiers = 3000;
    for (int slot = 2; slot < CCity::kSlotCount; ++slot)
        city(5)->getArmySlot(slot).soldiers = 0;
    seedRandom(4);
    EXPECT_EQ(camptroops::chooseTroops(home, city(5), nullptr, -1, 1, 1, 6, false, out), 1);
    ASSERT_EQ(out.size(), 1u);
    // The share that stays is drawn at random, so the test checks a bound and not a number: with
    // the lowest share 24,000 of 40,000 stay and at most 16,000 can leave.
    EXPECT_LE(out[0].soldiers, 40000 - 24000) << "at least 60 % stays";
    EXPECT_EQ(out[0].viceGeneral, nullptr);
    EXPECT_EQ(out[0].weaponType, 0);
}

// The manager's command 4 with the general-list flag reaches the idle officers and those on work 20 only.
TEST_F(CampTroopChoiceTest, TheGeneralListFlagChoosesAmongIdleOfficersAndThoseOnWorkTwenty)
{
    // Officer 600 is the stronger of the two, so he leads the first list when work 16 does not
    // count against him, and his absence from the second can only come from the flag.
    CGeneral* busy = officerOf(600, 150);
    busy->getWork()->setType(16); // training in the city: not away, but not idle
    officerOf(601, 100);
    garrison(1, 20000);
    CCampMonthDecisions decisions;
    ICampAiAnswers* previous = setCampAiAnswers(&decisions);
    std::vector<TArmyChoice> all;
    std::vector<TArmyChoice> listed;
    // The two calls differ in nothing but the last argument, which the first leaves at its
    // default.
    CCampVMManager::getInstance()->autoCreateTroops(home, nullptr, nullptr, 3, 0, 0, 0, 6, all);
    CCampVMManager::getInstance()->autoCreateTroops(home, nullptr, nullptr, 3, 0, 0, 0, 6, listed, 1);
    // The answers are put back and the work is reset before the assertions, because a failed
    // ASSERT leaves the function at once and would otherwise leave the global pointer on a local
    // object that is gone.
    setCampAiAnswers(previous);
    busy->getWork()->reset();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].general, busy);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].general->getId(), 601);
}

} // namespace

namespace {

// An enemy march of one unit standing before the city.
CWork* enemyMarch(CGeneral* g, int soldiers)
{
    // The work is the general's own object and not a new one, so the caller ends the march with
    // reset() and must not delete it.
    CWork* work = g->getWork();
    work->setType(6);
    work->troops.reset();
    work->troops.leader = g;
    CArmyUnit unit;
    unit.armyType = 1;
    unit.general = g;
    unit.soldiers = soldiers;
    work->troops.addArmy(unit);
    work->state = 1;
    return work;
}

} // namespace

// The camp module's affairs build the forces a city sends out: an interception (mode 0) becomes an attacking
// march (work 6) on the enemy's march, a sortie (mode 2) a reinforcing force (work 7) on its fight.
TEST_F(CampTroopChoiceTest, SortiesAndInterceptionsBuildForces)
{
    CCampMonthDecisions decisions;
    ICampAiAnswers* previous = setCampAiAnswers(&decisions);
    // The fighting values run from 100 to 109 by the last digit of the id, and fourteen officers
    // leave eight free after the six that an interception keeps.
    for (int id = 600; id < 614; ++id)
        officerOf(id, 100 + id % 10);
    garrison(1, 100000);
    CWork* enemy = enemyMarch(officer(5), 3000);
    IAffairsAI& ai = campModuleAffairs();
    // The count goes over the officers still listed in the city, so it relies on a departing
    // leader staying in that list. Of a force of several units only its leader carries the work
    // type, which is why the sortie below with six units still counts as 1.
    const auto leadersOn = [this](int type) {
        int n = 0;
        for (CGeneral* g : home->getOfficerList())
            n += g->getWork()->getType() == type ? 1 : 0;
        return n;
    };

    ASSERT_TRUE(ai.sendAttackForce(home, enemy)) << "six officers and 30,000 soldiers stay, the rest may go";
    EXPECT_EQ(leadersOn(6), 1);
    const int afterInterception = home->getSlotSoldiers(1);
    EXPECT_EQ(afterInterception, 100000 - 5500) << "one unit outweighs the 3,000 of the march";

    // The interception has left 94,500 soldiers; six units of 5,500 take 33,000 of them, and
    // 61,500 remain.
    ASSERT_TRUE(ai.sendSortieForce(home, enemy));
    EXPECT_EQ(leadersOn(7), 1);
    EXPECT_EQ(home->getSlotSoldiers(1), afterInterception - 6 * 5500) << "a sortie keeps nothing back";

    for (CGeneral* g : home->getOfficerList())
        g->getWork()->reset();
    enemy->reset();
    setCampAiAnswers(previous);
}
