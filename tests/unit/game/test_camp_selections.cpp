/*
 * Drives the rules that choose diplomacy targets, intrigue aims, task officers, visitor cities and
 * renewing cities against the small fixture world. That world has the player's camp 0 and the
 * computer camps 1 and 2, each holding two cities. Most tests set relations, works or captives
 * directly, then run a table of cases through one rule and compare the answer with the row. Works,
 * relations, campaign switches, visitor slots and the random generator are state that outlasts a
 * single check, so rows and tests set or clear what they depend on before asking again.
 */
#include "RulesFixture.h"

#include "general/CWork.h"
#include "game/CampSelections.h"
#include "game/CampStrategiesTargets.h"
#include "game/IntrigueGuards.h"
#include "game/SwayQueries.h"
#include "story/CNpcInfoManager.h"
#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

namespace {

using CampSelectionsTest = RulesFixture;

TEST_F(CampSelectionsTest, PowerScore)
{
    // Two cities and three officers per camp in the fixture.
    EXPECT_FLOAT_EQ(campPowerScore(camp(1)), 23.0f);
    // The garrison's share is a whole number: 12000 / 5000 is 2.4, cut to 2, so the score goes
    // from 23 to 25 and not to 25.4.
    city(3)->getArmySlot(1).soldiers = 12000;
    EXPECT_FLOAT_EQ(campPowerScore(camp(1)), 25.0f); // int(12000 / 5000)
    EXPECT_FLOAT_EQ(campPowerScore(nullptr), 0.0f);
}

TEST_F(CampSelectionsTest, TargetTestsByWorkType)
{
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setRelationValue(camp(1), camp(2), 80);
    // Every row of the table below runs under this alliance. It is what makes type 24 fail at a
    // relation of 80 and lets type 26 pass.
    relations->setAllianceMonths(camp(1), camp(2), 12); // friendly
    struct Case {
        const char* name;
        int actor, target, type;
        bool possible;
    };
    // The two type 35 rows differ only in the target: the offer has to come from a computer camp
    // and go to the player's camp, so 1 to 2 and 0 to 1 both fail while 1 to 0 passes.
    const Case cases[] = {
        {"the same camp", 1, 1, 34, false},
        {"diplomacy", 1, 2, 34, true},
        {"type 25", 1, 2, 25, true},
        {"an alliance with a friend, however high the relation", 1, 2, 24, false},
        {"a friendly camp's request", 1, 2, 26, true},
        {"an unknown type", 1, 2, 99, false},
        {"no captive to ransom", 1, 2, 28, false},
        {"type 35 aimed at a computer camp", 1, 2, 35, false},
        {"type 35 aimed at the player's neighbouring camp", 1, 0, 35, true},
        {"type 35 by the player", 0, 1, 35, false},
        {"a capitulation demand without ten times the power", 1, 2, 27, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canDoDiplomacy(camp(c.actor), camp(c.target), c.type, nullptr), c.possible) << c.name;

    // With the alliance gone, type 24 is decided by the relation, and the next checks sit on both
    // sides of its lower limit: 49 is refused, 50 is enough.
    relations->setAllianceMonths(camp(1), camp(2), 0);
    relations->setRelationValue(camp(1), camp(2), 49);
    EXPECT_FALSE(canDoDiplomacy(camp(1), camp(2), 24, nullptr));
    relations->setRelationValue(camp(1), camp(2), 50);
    // At 50 the answer still depends on the alliance state being non-zero, so the expected value
    // is read from the relation manager instead of being written as a constant.
    EXPECT_EQ(canDoDiplomacy(camp(1), camp(2), 24, nullptr), relations->getAllianceState(camp(1), camp(2)) != 0);
    EXPECT_FALSE(canDoDiplomacy(camp(1), nullptr, 34, nullptr));
}

// The lists the desk and the strategies take their targets from: each action's own test, in the camp list's
// order, then the special camps seated in the special capitals 108..114 while campaign switch 0 is on.
TEST_F(CampSelectionsTest, DiplomacyTargetsPassTheActionsTestThenTheSpecialCampsOfTheSpecialCapitals)
{
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setRelationValue(camp(1), camp(2), 80);
    relations->setAllianceMonths(camp(1), camp(2), 12); // friendly
    relations->setRelationValue(camp(1), camp(0), 60);
    // A precondition of the rows that list camp 0: with a zero state they would fail because of
    // the setup and not because of the rule.
    ASSERT_NE(relations->getAllianceState(camp(1), camp(0)), 0);
    // Special camps: one in each special capital at the ends of the range, one just past it, one whose seat
    // is empty (a fallen special camp).
    CCampManager* camps = CCampManager::getInstance();
    // Builds a camp with a single seat and registers it. The occupied flag is the one thing that
    // varies besides the ids, so a camp left out of a list is left out for its city id or for its
    // empty seat.
    auto special = [&](int campId, int cityId, bool occupied) {
        CCity* seat = addExtraCity(cityId, 20 + cityId % 5, 5);
        if (occupied)
            seat->markOccupied();
        CCamp* c = camps->createCamp(campId);
        c->active = true;
        c->addCity(seat);
        camps->registerCamp(c);
        return c;
    };
    CCamp* first = special(1001, 108, true);
    CCamp* last = special(1002, 114, true);
    special(1003, 115, true);
    // City 110 lies inside 108..114, so the empty seat alone keeps this camp off the list, whereas
    // camp 1003 has an occupied seat but a city id one too high.
    special(1004, 110, false);
    struct Case {
        int action;
        bool switchOn;
        std::vector<CCamp*> listed;
    };
    // The switch by itself does not bring in the special camps: action 34 gains them when it is
    // on, while actions 26 and 99 also run with it on and list none. The expected order matters,
    // since the lists are compared element by element.
    const Case cases[] = {
        {34, false, {camp(0), camp(2)}},
        {34, true, {camp(0), camp(2), first, last}},
        {26, true, {camp(2)}},   // breaking off: the ally alone
        {24, false, {camp(0)}},  // an alliance: not with the ally, and a relation of 50 at least
        {28, false, {}},         // a ransom: nobody holds a captive of camp 1
        {35, false, {camp(0)}},  // an exchange offer goes to the player's neighbouring camp only
        {27, false, {}},         // a capitulation: nobody is ten times weaker
        {99, true, {}},
    };
    for (const Case& c : cases) {
        // The switch lives in the camp manager and carries over from row to row, so each row sets
        // it explicitly, off as well as on.
        camps->setDlcBit(0, c.switchOn);
        std::vector<CCamp*> list = {camp(1)}; // replaced, not appended to
        EXPECT_EQ(collectDiplomacyTargets(camp(1), list, c.action), static_cast<int>(c.listed.size()));
        EXPECT_EQ(list, c.listed) << "action " << c.action << (c.switchOn ? " with the switch" : "");
    }
}

// A ransom needs three things together: the captive belongs to the asking camp, he is in the
// captives of a city of the target camp, and his state says he is held in a city.
TEST_F(CampSelectionsTest, RansomNeedsACaptiveOfTheActorInTheTargetsCities)
{
    CGeneral* captive = fresh(40);
    captive->camp = camp(1);
    captive->personalstate = CGeneral::kCaptiveInCity;
    city(5)->captives.push_back(captive);
    EXPECT_TRUE(canDoDiplomacy(camp(1), camp(2), 28, nullptr));
    // The same captive is no reason for camp 0 to ask, because he belongs to camp 1.
    EXPECT_FALSE(canDoDiplomacy(camp(0), camp(2), 28, nullptr));
    // He stays in the captives list of city 5 here; changing his state is enough to end the
    // ransom.
    captive->personalstate = CGeneral::kCaptiveInField;
    EXPECT_FALSE(canDoDiplomacy(camp(1), camp(2), 28, nullptr));
}

TEST_F(CampSelectionsTest, CampsAtWarLeaveTheListButThePlayersCampStays)
{
    const std::vector<CCamp*> all = {camp(0), camp(1), camp(2)};
    struct Case {
        const char* name;
        int attacker; // -1: no march
        int targetCity;
        std::vector<CCamp*> kept;
    };
    // A march removes both sides unless one is the player's. When camp 1 marches on camp 2, only
    // camp 0 is left; when camp 0 marches on camp 2, camp 2 goes and camp 0 stays.
    const Case cases[] = {
        {"no marches", -1, 0, all},
        {"camp 1 marches on camp 2", 1, 5, {camp(0)}},
        {"the player's camp marches on camp 2", 0, 6, {camp(0), camp(1)}},
    };
    for (const Case& c : cases) {
        // Ends the previous row's march. Only the type is reset, so officer 3 still has city 5 as
        // his target in the last row, and an idle work with a leftover target must not count as
        // war.
        for (int id = 1; id <= kCityCount; ++id)
            officer(id)->work.type = CWork::kIdle;
        if (c.attacker >= 0) {
            CGeneral* marcher = officer(1 + 2 * c.attacker); // an officer of the attacker's capital
            marcher->work.type = 6;
            marcher->work.targetCity = city(c.targetCity);
        }
        std::vector<CCamp*> list = all;
        removeCampsAtWar(list);
        EXPECT_EQ(list, c.kept) << c.name;
    }
    // Two camps that fight only a camp outside the list both stay.
    officer(3)->work.type = 6;
    // Camp 1 now attacks camp 0, and officer 1's march on city 6 from the last row is still set,
    // so camp 0 attacks camp 2. Neither war is between the two camps in the list.
    officer(3)->work.targetCity = city(1);
    std::vector<CCamp*> pair = {camp(1), camp(2)};
    removeCampsAtWar(pair);
    EXPECT_EQ(pair.size(), 2u);
    for (int id = 1; id <= kCityCount; ++id)
        officer(id)->work.targetCity = nullptr;
}

// The camp an intrigue work aims at, as the tests set it on the work's target city.
IntrigueAim aimFromTargetCity(const CWork& work)
{
    // The camp is the owner of the target city, so a work aimed at city 3 counts against camp 1.
    // Without a target city both parts of the aim are null.
    return IntrigueAim{work.targetCity ? work.targetCity->getCityOwner() : nullptr, work.targetCity};
}

TEST_F(CampSelectionsTest, IntrigueGuardsSeeTheCapitalsOtherOfficers)
{
    // The reader is shared by all guard calls, so it has to be taken out again at the end. Left in
    // place, it would make later tests read the work's target city even where they fill only the
    // typed record.
    setIntrigueAimReader(&aimFromTargetCity);
    CGeneral* agent = officer(1); // in the player's capital
    agent->work.type = kAlienateWork;
    agent->work.targetCity = city(3); // camp 1
    struct Case {
        const char* name;
        int workType;
        const void* target;
        const CGeneral* except;
        bool underWay;
    };
    // The last row is true although nobody has such a work: a camp's own name always counts as
    // taken. The third row shows that the excepted officer's work is skipped, which lets him keep
    // his own aim.
    const Case cases[] = {
        {"the same kind against the same camp", kAlienateWork, camp(1), nullptr, true},
        {"another camp", kAlienateWork, camp(2), nullptr, false},
        {"the agent himself is excepted", kAlienateWork, camp(1), agent, false},
        {"another kind", kCajoleWork, camp(1), nullptr, false},
        {"the camp itself", kCajoleWork, camp(0), nullptr, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(intrigueUnderWay(camp(0), c.target, c.except, c.workType), c.underWay) << c.name;
    // No acting camp also counts as under way, so the negated guards such as noAlienateUnderWay
    // answer false for it.
    EXPECT_TRUE(intrigueUnderWay(nullptr, camp(1), nullptr, kAlienateWork));
    EXPECT_FALSE(noAlienateUnderWay(camp(0), camp(1), nullptr));
    EXPECT_TRUE(noAlienateUnderWay(camp(0), camp(1), agent));
    EXPECT_FALSE(noAlienateUnderWay(nullptr, camp(1), nullptr));
    EXPECT_TRUE(noCajoleUnderWay(camp(0), camp(1), nullptr));

    // Rumours are guarded by city and not by camp: city 4 stays free although it belongs to camp
    // 1, just like city 3.
    agent->work.type = kRumourWork;
    EXPECT_FALSE(noRumourUnderWay(camp(0), city(3), nullptr));
    EXPECT_TRUE(noRumourUnderWay(camp(0), city(4), nullptr));
    // Only the capital counts: the same work from city 2 is not seen.
    agent->work.type = CWork::kIdle;
    officer(2)->work.type = kRumourWork;
    officer(2)->work.targetCity = city(3);
    EXPECT_TRUE(noRumourUnderWay(camp(0), city(3), nullptr));

    setIntrigueAimReader(nullptr);
    officer(2)->work.type = CWork::kIdle;
    officer(2)->work.targetCity = nullptr;
    agent->work.targetCity = nullptr;
}

TEST_F(CampSelectionsTest, TheCampsAndTheGuardsReadTheIntrigueWorksOwnRecords)
{
    CGeneral* agent = officer(1); // in the player's capital
    CWork& work = agent->work;
    work.type = kRumourWork;
    // The record is stored inside the work, and the next emplace replaces it, so this reference
    // must not be used after the work changes its kind.
    auto& rumour = work.typeData.emplace<TIntrigueData>();
    rumour.targetCity = city(3);
    rumour.targetCamp = camp(1);
    EXPECT_FALSE(noRumourUnderWay(camp(0), city(3), nullptr));
    EXPECT_TRUE(noRumourUnderWay(camp(0), city(4), nullptr));
    // The same rumour is asked about by camp here, through the record's target camp, while the
    // guard above matches its target city.
    EXPECT_TRUE(sway::hasWorkAgainst(camp(0), camp(1), nullptr, kRumourWork)) << "a rumour against one of its cities";
    EXPECT_FALSE(sway::hasWorkAgainst(camp(0), camp(2), nullptr, kRumourWork));
    EXPECT_FALSE(sway::hasWorkAgainst(camp(0), camp(1), agent, kRumourWork));
    EXPECT_FALSE(sway::hasWorkAgainst(camp(0), camp(1), nullptr, kAlienateWork)) << "another kind";

    work.type = kAlienateWork;
    work.typeData.emplace<TAlienateData>().targetCamp = camp(2);
    EXPECT_FALSE(noAlienateUnderWay(camp(0), camp(2), nullptr));
    EXPECT_TRUE(sway::hasWorkAgainst(camp(0), camp(2), nullptr, kAlienateWork));
    EXPECT_FALSE(sway::hasWorkAgainst(camp(0), camp(1), nullptr, kAlienateWork));

    work.type = kCajoleWork;
    // A cajole record names a general and no camp. The camp is found through the one he serves, so
    // aiming at officer 5 blocks camp 2.
    work.typeData.emplace<TCajoleData>().targetGeneral = officer(5); // serves camp 2
    EXPECT_FALSE(noCajoleUnderWay(camp(0), camp(2), nullptr));
    // A cajole work under way also rules out alienating from that camp, unless its own agent is
    // the excepted officer.
    EXPECT_FALSE(sway::canBeAlienatedFrom(camp(0), camp(2), nullptr));
    EXPECT_TRUE(sway::canBeAlienatedFrom(camp(0), camp(2), agent));
    EXPECT_TRUE(sway::canBeAlienatedFrom(camp(0), camp(1), nullptr));

    // The camp itself, a camp that is gone and no camp at all count as taken.
    EXPECT_TRUE(sway::hasWorkAgainst(camp(0), camp(0), nullptr, kAlienateWork));
    EXPECT_TRUE(sway::hasWorkAgainst(camp(0), nullptr, nullptr, kAlienateWork));
    EXPECT_TRUE(sway::hasWorkAgainst(nullptr, camp(1), nullptr, kAlienateWork));
    EXPECT_FALSE(sway::canBeAlienatedFrom(camp(0), nullptr, nullptr));
    work.reset();
}

TEST_F(CampSelectionsTest, TaskOfficerIsAnExperiencedOfficerAtHome)
{
    // Camp 1: its leader (general 2) and officers 13 and 14.
    for (CGeneral* g : {leader(1), officer(3), officer(4)})
        g->work.type = CWork::kIdle;
    officer(3)->exp = 500;
    // The choice is random, so only membership is checked: any of the camp's three idle officers
    // will do.
    const int picked = pickTaskOfficer(*camp(1));
    EXPECT_TRUE(picked == leader(1)->getId() || picked == officer(3)->getId() || picked == officer(4)->getId());

    // Whoever works on his city's safety is sent instead.
    officer(3)->work.type = 3;
    // A single draw could miss the leader by luck, so the pick is repeated; he must not come up
    // while officer 3 is on safety work.
    for (int n = 0; n < 8; ++n) {
        const int id = pickTaskOfficer(*camp(1));
        EXPECT_TRUE(id == officer(3)->getId() || id == officer(4)->getId()) << id;
        if (id != officer(4)->getId()) {
            const CGeneral* g = CGeneralManager::getInstance()->getGeneral(id);
            EXPECT_EQ(g->getCity(), city(3));
        }
    }
    officer(3)->work.type = CWork::kIdle;

    // Captives and officers away on a work are no candidates.
    leader(1)->personalstate = CGeneral::kCaptiveInCity;
    officer(3)->work.type = 6;
    officer(4)->work.type = 13;
    // With the leader captive and both officers away there is nobody to draw from, and the id
    // returned is 0.
    EXPECT_EQ(pickTaskOfficer(*camp(1)), 0);
    officer(3)->work.type = officer(4)->work.type = CWork::kIdle;
}

TEST_F(CampSelectionsTest, TaskOfficerDrawsFromTheGameGenerator)
{
    seedRandom(77);
    const int first = pickTaskOfficer(*camp(1));
    // The first pick may have moved the generator on, so it is seeded again to start the second
    // from the same state.
    seedRandom(77);
    EXPECT_EQ(pickTaskOfficer(*camp(1)), first);
}

TEST_F(CampSelectionsTest, NpcVisitorsOfSlots16To22)
{
    CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
    npcs->reset();
    struct Case {
        const char* name;
        int slot;
        int active;
        bool hosts;
    };
    const Case cases[] = {
        {"slot 15 is no visitor", 15, 1, false},
        {"slot 16", 16, 1, true},
        {"slot 22", 22, 1, true},
        {"slot 23 is no visitor", 23, 1, false},
        {"an absent visitor", 18, 0, false},
    };
    for (const Case& c : cases) {
        // Clears the visitor of the row before. Otherwise slot 22, still active in city 2, would
        // make the slot 23 row report a visitor.
        npcs->reset();
        npcs->getNpc(c.slot)->active = c.active;
        npcs->getNpc(c.slot)->city = city(2);
        EXPECT_EQ(cityHostsNpcVisitor(city(2)), c.hosts) << c.name;
        EXPECT_FALSE(cityHostsNpcVisitor(city(3))) << c.name;
    }
    EXPECT_FALSE(cityHostsNpcVisitor(nullptr));
    // Slot 23 exists but hosts no visitor, whereas 30 is beyond the slots and gives null, so a
    // caller has to check the result.
    EXPECT_EQ(npcs->getNpc(30), nullptr);
    npcs->reset();
}

TEST_F(CampSelectionsTest, RenewingCitiesHoldAPersistentDevelopmentWorkCapitalFirst)
{
    // Camp 1 holds cities 3 (its capital) and 4.
    auto order = [](CGeneral* g, int type, int persistent) {
        // The kind of work sits on the work itself and the persistent flag in its city record; a
        // city renews only when both fit, so the helper sets the two together.
        CWork* w = g->getWork();
        w->setType(type);
        w->typeData.emplace<TCityWorkData>().persistent = persistent;
    };
    std::vector<CCity*> out = {city(1)};
    EXPECT_EQ(collectRenewingCities(camp(1), out), 0);
    EXPECT_TRUE(out.empty()) << "the list is replaced";

    order(officer(4), 2, 1);
    order(officer(3), 3, 0);
    EXPECT_EQ(collectRenewingCities(camp(1), out), 1);
    EXPECT_EQ(out, std::vector<CCity*>{city(4)}) << "a work for one month only does not renew";

    // The capital's work is given after city 4's and still comes out first, so the order does not
    // follow the order of the works.
    order(officer(3), 4, 1);
    EXPECT_EQ(collectRenewingCities(camp(1), out), 2);
    EXPECT_EQ(out, (std::vector<CCity*>{city(3), city(4)})) << "the capital comes first";

    // The works stay as they were; moving the capital alone turns the order round.
    camp(1)->setCapital(city(4));
    EXPECT_EQ(collectRenewingCities(camp(1), out), 2);
    EXPECT_EQ(out, (std::vector<CCity*>{city(4), city(3)}));

    struct Case {
        const char* name;
        int type;
        bool renews;
    };
    // Each row sets the persistent flag, so types 10 and 16 fail for their kind alone.
    const Case cases[] = {
        {"agriculture", 0, true},    {"business", 1, true},   {"defence", 4, true},
        {"intelligence", 10, false}, {"training", 16, false},
    };
    for (const Case& c : cases) {
        order(officer(4), c.type, 1);
        EXPECT_EQ(cityHasPersistentDevelopment(city(4)), c.renews) << c.name;
    }
    officer(4)->resetWork();
    EXPECT_FALSE(cityHasPersistentDevelopment(city(4)));
    EXPECT_FALSE(cityHasPersistentDevelopment(nullptr));
    EXPECT_EQ(collectRenewingCities(nullptr, out), 0);
}

} // namespace
