/*
 * Checks the month's rules about families and the player's dispatch boards: coming of age, births,
 * announcements, defecting households, the tempering of grown children and the drawing of tasks.
 * The fixtures build on one another; the base one clears the shared singletons before and after a
 * test and gives back the records that births took, and the later ones add a household about to
 * break up or helpers that fill the dispatch tables. Most tests run a table of cases through one
 * rule. The rules pass their results on through the month lists, which the announcing rules then
 * read and empty.
 */
#include "RulesFixture.h"

#include "common/GameRandom.h"
#include "world/CampaignInPlay.h"
#include "common/ReportLog.h"
#include "game/MonthRules.h"
#include "game/TurnAnnouncements.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "story/GameEventInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

bool contains(const std::vector<CGeneral*>& list, const CGeneral* g)
{
    return std::find(list.begin(), list.end(), g) != list.end();
}

class MonthRulesFamilyTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        for (int index = 0; index < kCampCount; ++index)
            leader(index)->deathyear = 400;
        for (int id = 1; id <= kCityCount; ++id)
            officer(id)->deathyear = 400;
        resetShared();
        setMonth(5);
    }

    void TearDown() override
    {
        // Births take created records the fixture does not know of.
        CGeneralManager* generals = CGeneralManager::getInstance();
        // A birth occupies a slot in the created id range, so the whole range is scanned, not just
        // the ids a test used. The record is reset and its city pointer dropped before the slot is
        // emptied, which makes the id available again.
        for (int id = CGeneral::kFirstCreatedId; id < CGeneral::kFirstSystemId; ++id)
            if (generals->getSlots()[id]) {
                generals->getPooledGeneral(id)->reset();
                generals->getPooledGeneral(id)->city = nullptr;
                generals->getSlots()[id] = nullptr;
            }
        resetShared();
        RulesFixture::TearDown();
    }

    // These singletons live longer than a test. They are cleared in SetUp as well as TearDown, so
    // a test depends neither on what ran before it nor on its own leftovers.
    static void resetShared()
    {
        monthrules::lists() = monthrules::MonthLists{};
        announcements::clear();
        GameEventInfoManager::getInstance()->clear();
        CCampManager::getInstance()->counters.reset();
        CGameItemManager::getInstance()->getDispatchTables().clear();
    }

    static void setMonth(int month) { campaignInPlay().month = month; }

    // A child of the given age placed in a city, in a camp or none, with no one's lists holding him.
    CGeneral* child(int id, CCity* where, CCamp* own, int age)
    {
        CGeneral* g = fresh(id);
        // Ages are reckoned for the year 200. Age 16 gives birth 184 and debut year 200, which is
        // just due, while age 15 gives debut year 201, one year short.
        g->birth = 200 - age;
        g->debutyear = g->birth + 16;
        g->deathyear = 400;
        g->personalstate = CGeneral::kChild;
        // City and camp are written straight into the record. The child therefore knows his city
        // while no list of that city contains him, which is the state the coming-of-age rule has
        // to resolve.
        g->city = where;
        g->camp = own;
        g->specialskill = 7; // nothing to inherit in the cases that do not ask for it
        return g;
    }

    // A serving woman of the city, married to the husband.
    CGeneral* wifeOf(CGeneral* husband, int id, CCity* where)
    {
        CGeneral* w = fresh(id);
        w->deathyear = 400;
        // Born in 176, she is 24 in the campaign year 200.
        w->birth = 176;
        where->addOfficer(w);
        husband->sex = 1;
        marryGenerals(husband, w);
        return w;
    }
};

// ---- coming of age

TEST_F(MonthRulesFamilyTest, ChildrenComeOfAgeInJanuaryByTheirFathersAndTheirCamps)
{
    struct Case {
        const char* name;
        std::function<CGeneral*()> make;
        int cityId; // 0: still in no city's lists
        int state;
        bool toldToPlayer;
    };
    // The destination depends on camp and father: the player's children go to his capital, city 1,
    // and a computer camp's child goes to the city of a serving father, or to the camp's capital
    // if the father is free. Without a camp the father's city decides, and with neither the child
    // goes free where he is. The last two adults of the player's camp both lack a father, yet only
    // the reserved id 2100 is reported, not the created id 3105.
    const Case cases[] = {
        {"player's child of a serving father joins the capital",
         [&] {
             CGeneral* g = child(3100, city(2), camp(0), 16);
             g->father = officer(2);
             return g;
         },
         1, CGeneral::kServing, true},
        {"computer camp's child joins his father's city",
         [&] {
             CGeneral* g = child(3101, city(4), camp(1), 16);
             g->father = officer(4);
             return g;
         },
         4, CGeneral::kServing, false},
        {"a child of no camp whose father serves the player joins the father's city and is told of",
         [&] {
             CGeneral* g = child(3102, city(2), nullptr, 17);
             g->father = officer(2);
             return g;
         },
         2, CGeneral::kServing, true},
        {"a free father leaves the child to his own camp's capital",
         [&] {
             CGeneral* father = fresh(40);
             city(4)->addFreeGeneral(father, false);
             CGeneral* g = child(3103, city(4), camp(2), 16);
             g->father = father;
             return g;
         },
         5, CGeneral::kServing, false},
        {"a child without a camp or father goes free in his city", [&] { return child(3104, city(3), nullptr, 16); }, 3,
         CGeneral::kFree, false},
        {"a reserved general of the player's camp joins the capital and is told of",
         [&] { return child(2100, city(2), camp(0), 20); }, 1, CGeneral::kServing, true},
        {"a created general of the player's camp without a father joins the capital unnamed",
         [&] { return child(3105, city(2), camp(0), 20); }, 1, CGeneral::kServing, false},
        {"a child one year short stays a child", [&] { return child(3106, city(2), camp(0), 15); }, 0, CGeneral::kChild,
         false},
    };
    setMonth(1);
    // All the children are made before the single call, so the cases share one January and must
    // not disturb each other. The index in made matches the index in cases.
    std::vector<CGeneral*> made;
    for (const Case& c : cases)
        made.push_back(c.make());
    monthrules::comingOfAge();
    const std::vector<CGeneral*>& told = monthrules::lists().newAdults;
    for (size_t i = 0; i < made.size(); ++i) {
        const Case& c = cases[i];
        CGeneral* g = made[i];
        EXPECT_EQ(g->getPersonalState(), c.state) << c.name;
        EXPECT_EQ(contains(told, g), c.toldToPlayer) << c.name;
        if (c.cityId == 0) {
            // He keeps his city pointer as a child, so the city can be asked, but it must not list
            // him as an officer yet.
            EXPECT_FALSE(contains(g->getCity()->getOfficerList(), g)) << c.name;
            continue;
        }
        EXPECT_EQ(g->getCity(), city(c.cityId)) << c.name;
        // A count of exactly 1 catches both an adult missing from the list and one entered twice.
        const auto& list =
            c.state == CGeneral::kFree ? city(c.cityId)->getFreeGeneralList() : city(c.cityId)->getOfficerList();
        EXPECT_EQ(std::count(list.begin(), list.end(), g), 1) << c.name;
        if (c.state == CGeneral::kServing) {
            EXPECT_EQ(g->getCamp(), city(c.cityId)->getCityOwner()) << c.name;
        }
    }
    EXPECT_EQ(made[0]->getEntryYear(), 200);
}

TEST_F(MonthRulesFamilyTest, NoOneComesOfAgeOutsideJanuaryAndTheListStartsEmptyEveryMonth)
{
    // At 18 he is two years overdue, so only the month, February, can be what holds him back.
    CGeneral* g = child(3100, city(2), camp(0), 18);
    g->father = officer(2);
    // A leftover from an earlier month. The rule has to clear it even when it brings nobody of
    // age.
    monthrules::lists().newAdults.push_back(officer(1));
    setMonth(2);
    monthrules::comingOfAge();
    EXPECT_TRUE(monthrules::lists().newAdults.empty());
    EXPECT_EQ(g->getPersonalState(), CGeneral::kChild);
}

TEST_F(MonthRulesFamilyTest, PlayersChildWithoutASkillInheritsHisFathersOftenEnough)
{
    officer(2)->specialskill = 12;
    setMonth(1);
    int inherited = 0;
    for (int n = 0; n < 20; ++n) {
        CGeneral* g = child(3100, city(2), camp(0), 16);
        // Skill 0 means that he has none of his own, which is what opens the way to inheriting.
        // The helper's default of 7 would block it.
        g->specialskill = 0;
        g->father = officer(2);
        monthrules::comingOfAge();
        ASSERT_EQ(g->getCity(), city(1));
        inherited += g->specialskill == 12;
        // The same record 3100 is made anew in the next round, so it must leave the city's list
        // first.
        city(1)->removeGeneral(g, false);
    }
    // A single parent's skill passes with randomPercent(50).
    EXPECT_GT(inherited, 3);
    EXPECT_LT(inherited, 18);
}

// ---- family events

TEST_F(MonthRulesFamilyTest, OnlyTheBirthsOfThePlayersCampAreAnnounced)
{
    // A couple in the player's camp and one in a computer camp, both in their best years.
    CGeneral* playerWife = wifeOf(officer(1), 30, city(1));
    CGeneral* otherWife = wifeOf(officer(3), 31, city(3));
    officer(1)->birth = officer(3)->birth = 175;
    setSetting(kHaveChild, 1);
    // January: the month's births are not counted a second time among the year's children.
    setMonth(1);
    // Births are random, so months are repeated until both couples have a child, with 400 as a
    // limit so that a rule which never produces one fails instead of hanging.
    for (int n = 0; n < 400 && (playerWife->child.empty() || otherWife->child.empty()); ++n) {
        // The marriage field and both wives' health are put back every round, so no earlier
        // month's outcome keeps a couple from having a child.
        playerWife->marrytc = otherWife->marrytc = 1;
        playerWife->setHealth(0);
        otherWife->setHealth(0);
        monthrules::familyEvents();
        const auto& events = monthrules::lists().familyEvents;
        // Created anew for each month, so it catches one child reported twice in the same month,
        // as a birth and again in January's count of the year's children.
        std::set<const CGeneral*> children;
        for (const TBirthRecord& r : events) {
            // A record may come without a child, so the duplicate check applies only to those that
            // have one, while the parents are checked on every record.
            if (r.child) {
                EXPECT_TRUE(children.insert(r.child).second) << "told twice";
            }
            EXPECT_EQ(r.mother, playerWife);
            EXPECT_EQ(r.father, officer(1));
        }
    }
    ASSERT_FALSE(playerWife->child.empty());
    // The computer camp's couple must really have had a child; otherwise the absence of their
    // records above would prove nothing.
    ASSERT_FALSE(otherWife->child.empty());
    CGeneral* born = playerWife->child.front();
    EXPECT_EQ(born->getPersonalState(), CGeneral::kChild);
    EXPECT_EQ(born->getCity(), city(1));
    EXPECT_EQ(born->birth, 200);
}

TEST_F(MonthRulesFamilyTest, NoBirthsWhileTheCampaignSettingForbidsThem)
{
    CGeneral* wife = wifeOf(officer(1), 30, city(1));
    officer(1)->birth = 175;
    setSetting(kHaveChild, 0);
    // 200 tries make it very unlikely that the lists stay empty by luck rather than because of the
    // setting.
    for (int n = 0; n < 200; ++n) {
        wife->marrytc = 1;
        monthrules::familyEvents();
    }
    EXPECT_TRUE(wife->child.empty());
    EXPECT_TRUE(monthrules::lists().familyEvents.empty());
}

TEST_F(MonthRulesFamilyTest, JanuaryCountsTheChildrenBornThisYearOnceAndTellsThePlayerOfHis)
{
    // Births are switched off so that the records found later can only come from January's count.
    setSetting(kHaveChild, 0);
    setMonth(1);
    struct Case {
        const char* name;
        CGeneral* father;
        int birth;
        int state;
        int stateAfter;
        bool told;
    };
    // Only a child born in 200 moves from kNotAppeared to kChild; the one born in 199 stays as he
    // was. Being told of needs a father in the player's service too, so the computer officer's
    // child changes state without a record, and the fatherless one gets none either.
    const Case cases[] = {
        {"a stage child of the player's officer", officer(2), 200, CGeneral::kNotAppeared, CGeneral::kChild, true},
        {"a computer officer's child", officer(4), 200, CGeneral::kNotAppeared, CGeneral::kChild, false},
        {"last year's child", officer(2), 199, CGeneral::kNotAppeared, CGeneral::kNotAppeared, false},
        {"a free man's child", nullptr, 200, CGeneral::kChild, CGeneral::kChild, false},
    };
    std::vector<CGeneral*> made;
    int id = 3100;
    for (const Case& c : cases) {
        // The helper takes an age, so birth 199 is passed as age 1 and comes out as 200 - 1 = 199.
        // The state is then overwritten, because the helper makes everyone kChild.
        CGeneral* g = child(id++, c.father ? c.father->getCity() : city(3), nullptr, 200 - c.birth);
        g->personalstate = c.state;
        g->father = c.father;
        g->sex = 1;
        made.push_back(g);
    }
    // One the month's births already named.
    CGeneral* named = child(id, city(1), nullptr, 0);
    named->father = officer(1);
    monthrules::lists().familyEvents.push_back(TBirthRecord{officer(1), nullptr, named, 0});

    monthrules::familyEvents();
    const auto& events = monthrules::lists().familyEvents;
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->getPersonalState(), cases[i].stateAfter) << cases[i].name;
        const auto it =
            std::find_if(events.begin(), events.end(), [&](const TBirthRecord& r) { return r.child == made[i]; });
        // An ASSERT, because the iterator is dereferenced just below and must not be the end of
        // the list there.
        ASSERT_EQ(it != events.end(), cases[i].told) << cases[i].name;
        if (cases[i].told) {
            EXPECT_EQ(it->father, cases[i].father);
            EXPECT_EQ(it->sex, 1);
        }
    }
    // The list starts afresh each month, so the named child is told of once: now, as a January child.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [&](const TBirthRecord& r) { return r.child == named; }), 1);
}

TEST_F(MonthRulesFamilyTest, EachFamilyEventIsShownOnceAndTheListEmpties)
{
    CGeneral* born = child(3100, city(1), nullptr, 0);
    // One record with a child and one without, so both forms pass through the announcement.
    monthrules::lists().familyEvents = {TBirthRecord{officer(1), fresh(30), born, 1},
                                        TBirthRecord{officer(2), fresh(31), nullptr, 0}};
    const size_t before = CReportLog::getInstance()->lines().size();
    monthrules::announceFamilyEvents();
    EXPECT_TRUE(monthrules::lists().familyEvents.empty());
    // One report line per record; the first picture is on screen, the second waits for it.
    EXPECT_EQ(CReportLog::getInstance()->lines().size(), before + 2);
    // Checked with an ASSERT before front() is read, since an empty log has no first entry.
    ASSERT_FALSE(announcements::shownLog().empty());
    EXPECT_EQ(announcements::shownLog().front().first, 38);
}

// The month's counters start again from 0, but the banquets the quarters brought wait for the banquet page.
TEST_F(MonthRulesFamilyTest, TheMonthlyCountersEmptyButTheBanquetsCarryOver)
{
    CCampaignCounters& counters = CCampManager::getInstance()->counters;
    // The four counters start from different non-zero values, so a cleared one differs from one
    // left alone: 4, 5 and 6 must become 0 while itemtype2 keeps its 2.
    counters.itemtype1 = 4;
    counters.itemtype2 = 2;
    counters.itemtype4 = 5;
    counters.itemtype5 = 6;
    monthrules::resetMonthlyCounters();
    EXPECT_EQ(counters.itemtype1, 0);
    EXPECT_EQ(counters.itemtype2, 2);
    EXPECT_EQ(counters.itemtype4, 0);
    EXPECT_EQ(counters.itemtype5, 0);
}

TEST_F(MonthRulesFamilyTest, NewAdultsAreShownTogetherAndANotableOneEntersTheHistory)
{
    CGeneral* notable = child(3100, city(1), camp(0), 16);
    notable->father = officer(1);
    // Scores 9 and 8 lie on either side of the limit for the history, so exactly one of the two
    // adults may enter it.
    notable->score = 9;
    CGeneral* plain = child(3101, city(1), camp(0), 16);
    plain->father = officer(1);
    plain->score = 8;
    setMonth(1);
    monthrules::lists().newAdults = {notable, plain};
    monthrules::announceNewAdults();
    int shown = 0;
    // Counts the pictures numbered 41. Two adults must give one picture, which shows that they are
    // announced together and not one by one.
    for (const auto& [illustration, text] : announcements::shownLog())
        shown += illustration == 41;
    EXPECT_EQ(shown, 1);
    const auto& history = GameEventInfoManager::getInstance()->events;
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.front().kind, 5);
    EXPECT_EQ(history.front().parame0, 3100);
    // The date is packed with the year above the low 16 bits and the month in them, so January 200
    // is 200 * 65536 + 1 = 13107201.
    EXPECT_EQ(history.front().date, (200 << 16) | 1);
}

// ---- the household of a defector

class HouseholdTest : public MonthRulesFamilyTest {
protected:
    void SetUp() override
    {
        MonthRulesFamilyTest::SetUp();
        // Everyone stands well with his leader, except the husband of camp 1, who leaves for certain.
        for (int id = 1; id <= kCityCount; ++id)
            officer(id)->setRelationWith(camp((id - 1) / 2)->getLeader(), 5000);
        husband = officer(4);
        husband->setRelationWith(leader(1), -5000);
        city(4)->setSatrap(nullptr); // a satrap never leaves
    }

    CGeneral* husband = nullptr;
};

TEST_F(HouseholdTest, AWifeGoesWithHerHusbandOnlyWhenSheIsFreeToLeave)
{
    struct Case {
        const char* name;
        std::function<void(CGeneral*)> prepare;
        bool goes;
    };
    // Searching, work type 13, does not hold a wife back, but a march, type 6, does. So do the
    // post of satrap, a sex value of 1 and service in another camp; in these cases the husband
    // leaves alone.
    const Case cases[] = {
        {"a serving wife in another city of the camp", [](CGeneral*) {}, true},
        {"a wife searching for people", [](CGeneral* w) { w->getWork()->type = 13; }, true},
        {"a wife away on a march", [](CGeneral* w) { w->getWork()->type = 6; }, false},
        {"a wife who is satrap", [](CGeneral* w) { w->getCity()->setSatrap(w); }, false},
        {"a wife who heads a household herself", [](CGeneral* w) { w->sex = 1; }, false},
        {"a wife serving another camp",
         [this](CGeneral* w) {
             w->getCity()->removeGeneral(w, false);
             city(5)->addOfficer(w);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start: the husband back in his post, the wife in hers.
        for (CCity* where : {city(3), city(4), city(5)})
            where->removeGeneral(husband, false);
        city(4)->addOfficer(husband);
        // Vacated again after he is put back in the city, because a satrap never leaves and the
        // husband must go in every round.
        city(4)->setSatrap(nullptr);
        // The previous round's wife was reset, so her pointer must not linger among his wives when
        // record 30 is married to him again.
        husband->wife.clear();
        CGeneral* wife = wifeOf(husband, 30, city(3));
        // On good terms with the leader she has no reason of her own to leave, so if she goes it
        // is because of her husband. Set after the marriage, so the value stands whatever marrying
        // does to it.
        wife->setRelationWith(leader(1), 5000);
        c.prepare(wife);
        // Taken after prepare, which may move her to city 5, and before the rule runs. She is
        // expected to go free in the city where she served and not to follow her husband to his.
        CCity* home = wife->getCity();

        monthrules::defections();
        EXPECT_EQ(husband->getPersonalState(), CGeneral::kFree);
        EXPECT_EQ(wife->getPersonalState() == CGeneral::kFree, c.goes);
        if (c.goes) {
            EXPECT_EQ(wife->getCity(), home);
            EXPECT_EQ(wife->getCamp(), nullptr);
            EXPECT_TRUE(contains(home->getFreeGeneralList(), wife));
            EXPECT_FALSE(contains(home->getOfficerList(), wife));
            // The searching wife started with work of type 13, so leaving must also end her task.
            EXPECT_TRUE(wife->isIdle());
        }
        for (CCity* where : {city(3), city(4), city(5)})
            where->removeGeneral(wife, false);
        // Record 30 serves every case, so the work, sex or post-related changes of this one are
        // wiped before the next.
        wife->reset();
    }
}

TEST_F(HouseholdTest, AWifeWhoLeavesOnHerOwnTooGoesOnceAndThePlayersDefectorsAreListedInIdOrder)
{
    // The player's officer of city 2 leaves with his wife, who has fallen out with the leader as well.
    husband->setRelationWith(leader(1), 5000);
    // The fixture's certain defector has just been reconciled with his leader, so the only people
    // leaving are this couple from the player's camp.
    CGeneral* man = officer(2);
    man->setRelationWith(leader(0), -5000);
    city(2)->setSatrap(nullptr);
    CGeneral* wife = wifeOf(man, 5, city(1));
    wife->setRelationWith(leader(0), -5000);
    monthrules::defections();
    // She has two reasons to leave, her own quarrel and her husband's departure, but must be
    // listed once. She comes first because the order follows the ids, not who was handled first or
    // who drew the other along.
    EXPECT_EQ(monthrules::lists().defectors, (std::vector<CGeneral*>{wife, man}));
    EXPECT_EQ(std::count(city(1)->getFreeGeneralList().begin(), city(1)->getFreeGeneralList().end(), wife), 1);
    EXPECT_EQ(husband->getPersonalState(), CGeneral::kServing);
}

// ---- the grown children's tempering

TEST_F(MonthRulesFamilyTest, TemperingGoesOnOnlyForTheServingGrownChildrenOfTheHall)
{
    struct Case {
        const char* name;
        int id;
        int camp;
        int age;
        int skill;
        int slot;
        int state;
        bool steps;
    };
    // Every refused row breaks a single condition and keeps the rest within limits, so a failure
    // points to one check. The limits are tested from both sides: age 16 steps and 15 does not,
    // skill 147 steps and 146 does not.
    const Case cases[] = {
        {"a serving grown child of the hall", 3100, 0, 16, 147, 1, CGeneral::kServing, true},
        {"a stage general", 120, 0, 20, 150, 1, CGeneral::kServing, false},
        {"a child of another camp", 3101, 1, 20, 150, 1, CGeneral::kServing, false},
        {"one year too young", 3102, 0, 15, 150, 1, CGeneral::kServing, false},
        {"a skill outside the hall", 3103, 0, 20, 146, 1, CGeneral::kServing, false},
        {"no slot for the job", 3104, 0, 20, 150, 0, CGeneral::kServing, false},
        {"a captive", 3105, 0, 20, 150, 1, CGeneral::kCaptiveInCity, false},
    };
    std::vector<CGeneral*> made;
    for (const Case& c : cases) {
        CGeneral* g = fresh(c.id);
        g->birth = 200 - c.age;
        g->deathyear = 400;
        camp(c.camp)->getCapital()->addOfficer(g);
        // Written after addOfficer, so the captive case keeps its state whatever joining the city
        // sets.
        g->personalstate = c.state;
        g->specialskill = c.skill;
        // Entry 0 is the same for all the cases, entry 1 is the job's slot, with 0 meaning none,
        // and entry 4 holds the months left. Starting at 3, one step leaves 2 and does not yet
        // finish the job.
        g->lilianeinfo[0] = 1;
        g->lilianeinfo[1] = c.slot;
        g->lilianeinfo[4] = 3; // months left: the step only counts down
        made.push_back(g);
    }
    monthrules::veterans();
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i]->getTemperingMonthsLeft(), cases[i].steps ? 2 : 3) << cases[i].name;
}

// ---- the dispatch boards

class DispatchBoardsTest : public MonthRulesFamilyTest {
protected:
    static TDispatchTables& tables() { return CGameItemManager::getInstance()->getDispatchTables(); }
    static CCampaignCounters& counters() { return CCampManager::getInstance()->counters; }

    // Builds a board whose tasks have consecutive ids, so a drawn id can be checked by range:
    // firstTask 101 with 6 tasks gives 101 to 106. Boards are keyed by id, so adding the same id
    // again replaces the earlier one.
    static void addBoard(int id, int refresh, int count, int firstTask, int tasks)
    {
        TDispatchInfo board;
        board.id = id;
        board.refreshTime = refresh;
        board.taskCount = count;
        for (int n = 0; n < tasks; ++n)
            board.taskIds.push_back(firstTask + n);
        tables().dispatchBoards[id] = board;
    }

    // Gives the grade a single opening condition. Kind 4 compares the leader's prestige with
    // param, while the test below expects a grade of kind 0 to open without any prestige.
    static void addGrade(int id, int kind, int param)
    {
        TDispatchTroopInfo troop;
        troop.id = id;
        troop.openConditions.push_back(TDispatchTriple{kind, param, 0});
        tables().dispatchTroops[id] = troop;
    }

    static std::vector<int> slotsOf(int area)
    {
        const int* s = counters().dispatchAreaTasks[area];
        return std::vector<int>(s, s + CCampaignCounters::kDispatchTasks);
    }
};

TEST_F(DispatchBoardsTest, TroopSlotsOpenWhenTheLeadersPrestigeReachesTheirThreshold)
{
    // Grade ids start at 1 and slots at 0, so grade 1 belongs to slot 0. With prestige 250 the
    // thresholds 100 and 250 are met and 251 is not, which shows that reaching the value is
    // enough.
    addGrade(1, 4, 100);
    addGrade(2, 4, 250);
    addGrade(3, 4, 251);
    addGrade(5, 0, 0);
    counters().dispatchtroopsstate[3] = 1; // opened before; no row keeps it shut again
    leader(0)->addPrestige(250);
    monthrules::marketRows();
    // Slot 3 has no grade row and stays open from before, slot 4 opens through the kind 0 grade 5,
    // and slot 5 has neither a row nor an earlier opening.
    const int expected[6] = {1, 1, 0, 1, 1, 0};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(counters().dispatchtroopsstate[n], expected[n]) << "slot " << n;
}

TEST_F(DispatchBoardsTest, AnAreaOfThePlayerDrawsItsTasksWhenItsMonthHasCome)
{
    struct Case {
        const char* name;
        int nextRefresh;
        int count;
        int tasks;
        bool draws;
        int drawn;
    };
    // The months elapsed are 5 (May of the start year).
    const Case cases[] = {
        {"never drawn", 0, 4, 6, true, 4},
        {"its month", 5, 4, 6, true, 4},
        {"a month early", 6, 4, 6, false, 0},
        {"more asked than listed", 0, 8, 5, true, 5},
        {"more than the ten places", 0, 12, 15, true, 10},
        {"a negative count", 0, -2, 5, true, 0},
    };
    // The number drawn is the board's count, limited by the tasks listed and by the ten places: 8
    // asked of 5 gives 5, and 12 asked of 15 gives 10. A negative count draws nothing but still
    // uses up the area's turn.
    setMonth(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counters().reset();
        // Filled with 7, which is no task id of the board, so untouched places can be told from
        // redrawn ones. A draw must also overwrite the places it leaves empty with 0.
        std::fill_n(counters().dispatchAreaTasks[0], CCampaignCounters::kDispatchTasks, 7);
        counters().dispatchrefreshtime[0] = c.nextRefresh;
        addBoard(1, 3, c.count, 101, c.tasks);
        monthrules::marketRows();
        const std::vector<int> slots = slotsOf(0);
        if (!c.draws) {
            EXPECT_EQ(slots, std::vector<int>(CCampaignCounters::kDispatchTasks, 7));
            EXPECT_EQ(counters().dispatchrefreshtime[0], c.nextRefresh);
            continue;
        }
        // The next draw falls at the elapsed months plus the board's refresh time, 5 + 3 = 8. This
        // holds for the negative count as well.
        EXPECT_EQ(counters().dispatchrefreshtime[0], 8);
        std::set<int> distinct;
        for (int n = 0; n < CCampaignCounters::kDispatchTasks; ++n) {
            if (n >= c.drawn) {
                EXPECT_EQ(slots[n], 0) << n;
                continue;
            }
            EXPECT_GE(slots[n], 101);
            EXPECT_LT(slots[n], 101 + c.tasks);
            distinct.insert(slots[n]);
        }
        // As many different ids as places filled means that no task was drawn twice.
        EXPECT_EQ(static_cast<int>(distinct.size()), c.drawn);
    }
}

TEST_F(DispatchBoardsTest, OnlyTheAreasHoldingAPlayersCityAreDrawnAndTheDrawReplays)
{
    // The player holds cities 1 and 2, both in area 0; area 1 is the computer camps'.
    addBoard(1, 2, 3, 101, 8);
    // Area 1 has a board of its own and would be due, so its places stay 0 only because the player
    // holds no city there.
    addBoard(2, 2, 3, 201, 8);
    seedRandom(77);
    monthrules::marketRows();
    const std::vector<int> first = slotsOf(0);
    EXPECT_EQ(slotsOf(1), std::vector<int>(CCampaignCounters::kDispatchTasks, 0));
    EXPECT_EQ(counters().dispatchrefreshtime[1], 0);

    // The first draw moved area 0's next refresh to month 7. Without this reset the second call
    // would find it not yet due and draw nothing, and the seed could not be compared.
    counters().reset();
    seedRandom(77);
    monthrules::marketRows();
    EXPECT_EQ(slotsOf(0), first);
}

TEST_F(DispatchBoardsTest, NothingWithoutAPlayersLeader)
{
    addBoard(1, 2, 3, 101, 8);
    // A threshold of 0 would open at once for any leader with no prestige, so the slot staying
    // shut shows that the missing leader stops the rule.
    addGrade(1, 4, 0);
    camp(0)->setLeader(nullptr);
    monthrules::marketRows();
    EXPECT_EQ(slotsOf(0), std::vector<int>(CCampaignCounters::kDispatchTasks, 0));
    EXPECT_EQ(counters().dispatchtroopsstate[0], 0);
}

} // namespace
