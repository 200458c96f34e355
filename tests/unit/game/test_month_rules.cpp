/*
 * Exercises the rules of the monthrules namespace on a small fixture campaign, covering the health
 * course, wandering and joining free generals, defections, captives' escapes and loyalty loss.
 * SetUp puts the deaths of leaders and officers far ahead, sets the month to May and empties the
 * shared month lists, so a test changes just what its rule should react to. A rule is then called
 * directly, and its outcome is read from the generals, the city lists, the month lists, a
 * recording talk screen or the report log. Random rules are repeated, given chances above 1 or run
 * on frozen draws.
 */
#include "RulesFixture.h"
#include "turn/TurnFixture.h"

#include "world/CampaignInPlay.h"
#include "common/ReportLog.h"
#include "works/ScriptedDraws.h"
#include "game/MonthRules.h"
#include "game/TurnServices.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class MonthRulesTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        // Nobody of the fixture is due to die this year.
        for (int index = 0; index < kCampCount; ++index)
            leader(index)->deathyear = 400;
        for (int id = 1; id <= kCityCount; ++id)
            officer(id)->deathyear = 400;
        campaignInPlay().month = 5;
        // The month's lists outlive a test; a rule under test fills them afresh.
        monthrules::lists() = monthrules::MonthLists{};
    }

    void TearDown() override
    {
        // Emptied before the base teardown, because the lists hold plain pointers to the fixture's
        // generals, as defectors does.
        monthrules::lists() = monthrules::MonthLists{};
        RulesFixture::TearDown();
    }

    // A free general of the city, freed at the given year and month.
    CGeneral* freeGeneral(int id, CCity* where, int freedYear, int freedMonth)
    {
        CGeneral* g = fresh(id);
        g->deathyear = 400;
        where->addFreeGeneral(g, false);
        // The freeing date is packed as year * 100 + month, so September 198 becomes 19809. It is
        // written after addFreeGeneral, so this date stands whatever the placement itself records.
        g->setEntryYear(freedYear * 100 + freedMonth);
        return g;
    }

    static int freeCount(CCity* c) { return static_cast<int>(c->getFreeGeneralList().size()); }
};

TEST_F(MonthRulesTest, HealthCourseMovesEachStateOnOneMonth)
{
    struct Case {
        int health;
        bool away;
        int next;
        bool dies;
    };
    // States 1 to 3 lead back to health at 0, while the graver course climbs a step a month to 12.
    // There a general at home dies with the state left at 12, and one who is away stays at 12
    // alive. Being away does not halt the earlier steps, as 8 to 9 shows.
    const Case cases[] = {
        {0, false, 0, false},  {1, false, 2, false},   {2, false, 3, false},   {3, false, 0, false},
        {4, false, 5, false},  {6, false, 7, false},   {11, false, 12, false}, {12, false, 12, true},
        {12, true, 12, false}, {13, false, 13, false}, {8, true, 9, false},
    };
    for (const Case& c : cases) {
        // Preset to true so that a call which leaves the out parameter unwritten fails the rows
        // that expect no death.
        bool dies = true;
        EXPECT_EQ(monthrules::nextHealthState(c.health, c.away, dies), c.next) << c.health << " away " << c.away;
        EXPECT_EQ(dies, c.dies) << c.health << " away " << c.away;
    }
}

TEST_F(MonthRulesTest, LongIllnessHealsOnlySometimes)
{
    int healed = 0;
    // About 42 heals are expected in 200 draws. The accepted 16 to 69 leave room for chance, yet
    // catch a state that never heals or nearly always does.
    for (int n = 0; n < 200; ++n) {
        bool dies = true;
        const int next = monthrules::nextHealthState(14, false, dies);
        EXPECT_FALSE(dies);
        ASSERT_TRUE(next == 0 || next == 14) << next;
        healed += next == 0;
    }
    // randomPercent(20) holds for 21 draws of 100.
    EXPECT_GT(healed, 15);
    EXPECT_LT(healed, 70);
}

TEST_F(MonthRulesTest, DyingGeneralOnAMarchDiesInTheFirstMonthHome)
{
    CGeneral* g = officer(4);
    g->setHealth(12);
    // Work type 6 is the march that counts as away, so the first call must leave state 12
    // untouched. Once the work is idle, the same state kills him on the next call.
    g->getWork()->type = 6;
    monthrules::healthAndAgeing();
    EXPECT_TRUE(g->isOnMap());
    EXPECT_EQ(g->getHealthState(), 12);
    g->getWork()->type = CWork::kIdle;
    monthrules::healthAndAgeing();
    EXPECT_EQ(g->getPersonalState(), CGeneral::kDead);
    EXPECT_FALSE(g->isOnMap());
}

TEST_F(MonthRulesTest, DueDeathStartsTheGraveCourseButAGraverOneGoesOn)
{
    // Year 0 and month 1 both lie before May 200, so the death is due. The healthy officer 3 is
    // thrown to 7, whereas officer 4, already at 8, takes the ordinary step to 9 instead of being
    // set back.
    officer(3)->deathyear = 0;
    officer(3)->setDeathMonth(1);
    officer(4)->deathyear = 0;
    officer(4)->setDeathMonth(1);
    officer(4)->setHealth(8);
    monthrules::healthAndAgeing();
    EXPECT_EQ(officer(3)->getHealthState(), 7);
    EXPECT_EQ(officer(4)->getHealthState(), 9);
    EXPECT_EQ(officer(5)->getHealthState(), 0);
}

TEST_F(MonthRulesTest, JanuaryDrawsDeathMonthsFromOneToEleven)
{
    campaignInPlay().month = 1;
    for (int id = 1; id <= kCityCount; ++id)
        officer(id)->deathyear = 0;
    for (int round = 0; round < 20; ++round) {
        // State 13 neither advances nor kills, so officers whose death year has long passed
        // survive the 20 rounds and get a death month drawn in each January call.
        for (int id = 1; id <= kCityCount; ++id)
            officer(id)->setHealth(13);
        monthrules::healthAndAgeing();
        for (int id = 1; id <= kCityCount; ++id) {
            EXPECT_GE(officer(id)->getDeathMonth(), 1);
            EXPECT_LE(officer(id)->getDeathMonth(), 11);
        }
    }
}

TEST_F(MonthRulesTest, TwentyFiveFreeGeneralsGiveTwoWanderers)
{
    // 25 free men yield 2 wanderers, leaving 23. Cities 2 and 4 are the places a wanderer from
    // city 3 can reach, and their two lists together must hold both men.
    for (int n = 0; n < 25; ++n)
        freeGeneral(100 + n, city(3), 199, 1);
    EXPECT_EQ(monthrules::freeGeneralsWander(), 2);
    EXPECT_EQ(freeCount(city(3)), 23);
    EXPECT_EQ(freeCount(city(2)) + freeCount(city(4)), 2);
    for (CCity* c : {city(2), city(4)})
        for (CGeneral* g : c->getFreeGeneralList()) {
            EXPECT_EQ(g->getCity(), c);
            EXPECT_EQ(g->getPersonalState(), CGeneral::kFree);
        }
}

TEST_F(MonthRulesTest, WandererWithoutANeighbourStaysInHisCity)
{
    for (int n = 0; n < 10; ++n)
        freeGeneral(100 + n, city(3), 199, 1);
    // With both neighbours disabled there is nowhere to go, so the rule must report 0 and leave
    // the ten men in the list, not take one out before finding a target.
    city(2)->enabled = false;
    city(4)->enabled = false;
    EXPECT_EQ(monthrules::freeGeneralsWander(), 0);
    EXPECT_EQ(freeCount(city(3)), 10);
    for (CGeneral* g : city(3)->getFreeGeneralList())
        EXPECT_EQ(g->getCity(), city(3));
}

TEST_F(MonthRulesTest, JoinChanceByConnectionAndMonthsFree)
{
    struct Case {
        int months;
        int connection;
        float chance;
    };
    // For connection 1 the chance is 0 at 19 months, 1/6 at 20 and full at 25. Connection 0 starts
    // sooner, with 0.25 at 10 months, and connection 2 gives nothing even after 40.
    const Case cases[] = {
        {20, 1, 1.0f / 6.0f}, {19, 1, 0.0f}, {25, 1, 1.0f}, {9, 0, 0.0f}, {10, 0, 0.25f}, {40, 2, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(monthrules::joinChance(c.months, c.connection), c.chance)
            << c.months << " months, connection " << c.connection;
}

// From 198 to 200 is 24 months, and May lies 4 months before September, which leaves 20.
TEST_F(MonthRulesTest, MonthsFreeCountFromTheFreeingDate)
{
    // May of year 200, freed in September of year 198.
    EXPECT_EQ(monthrules::monthsFree(freeGeneral(100, city(3), 198, 9)), 20);
}

TEST_F(MonthRulesTest, LongFreeGeneralJoinsTheCapitalOfAFriendlyComputerLeader)
{
    CGeneral* g = freeGeneral(100, city(2), 199, 1); // 16 months, connection 0: chance above 1
    g->setConnectionWithPlayer(0);
    g->setRelationWith(leader(1), 9000);
    CGeneral* newcomer = freeGeneral(101, city(2), 200, 1); // 4 months: not yet a candidate
    newcomer->setConnectionWithPlayer(0);
    EXPECT_EQ(monthrules::freeGeneralsJoin(), 1);
    EXPECT_EQ(g->getCamp(), camp(1));
    EXPECT_EQ(g->getCity(), camp(1)->getCapital());
    EXPECT_EQ(g->getPersonalState(), CGeneral::kServing);
    // Once he serves, the entry year is a plain year again, no longer the packed year and month
    // used while he was free.
    EXPECT_EQ(g->getEntryYear(), 200);
    EXPECT_EQ(newcomer->getPersonalState(), CGeneral::kFree);
    EXPECT_EQ(std::count(city(2)->getFreeGeneralList().begin(), city(2)->getFreeGeneralList().end(), g), 0);
}

TEST_F(MonthRulesTest, DisloyalOfficerLeavesAndIsListedForThePlayersCity)
{
    officer(2)->loyalty = 10;
    officer(2)->setRelationWith(leader(0), 5000);
    city(2)->setSatrap(nullptr); // a satrap never leaves
    // The draws decide only for the disloyal; the others stand on good terms with their leaders.
    for (int id : {1, 3, 4, 5, 6})
        officer(id)->setRelationWith(
            CCampManager::getInstance()->findCampById(id <= 2 ? 0 : (id <= 4 ? 1 : 2))->getLeader(), 5000);
    // Leaving is a matter of chance, so the month is repeated up to 30 times and stops at the
    // first defection. The list must then hold officer 2 alone.
    for (int round = 0; round < 30 && monthrules::lists().defectors.empty(); ++round)
        monthrules::defections();
    ASSERT_EQ(monthrules::lists().defectors.size(), 1u);
    EXPECT_EQ(monthrules::lists().defectors[0], officer(2));
    EXPECT_EQ(officer(2)->getPersonalState(), CGeneral::kFree);
    EXPECT_EQ(officer(2)->getCity(), city(2));
    EXPECT_EQ(officer(2)->getCamp(), nullptr);
}

TEST_F(MonthRulesTest, TheMonthEndsEveryPresentGeneralsDrinkAndTalk)
{
    CGeneral* g = officer(3);
    g->setDrunkState(2);
    g->communicationsign = 1;
    monthrules::healthAndAgeing();
    EXPECT_EQ(g->getDrunkState(), 0);
    EXPECT_EQ(g->communicationsign, 0);
}

// The talk boxes of the month's rules, with their texts; none is closed by the test.
class TalkRecorder : public turntest::Doubles {
public:
    void talkText(const std::string& text, CGeneral* speaker, std::function<void()> onClose) override
    {
        texts.push_back(text);
        speakers.push_back(speaker);
        // Stays true once any box arrives with a callback to run on closing. A box without one has
        // nothing that could hold the month up.
        waits = waits || static_cast<bool>(onClose);
    }
    std::vector<std::string> texts;
    std::vector<CGeneral*> speakers;
    bool waits = false;
};

TEST_F(MonthRulesTest, EscapesFromThePlayersCitiesAreToldInOneTalkBoxThatDoesNotHoldTheMonth)
{
    TalkRecorder recorder;
    turnservices::setScreens(&recorder);
    CGeneral* chancellor = fresh(30);
    city(1)->addOfficer(chancellor);
    camp(0)->setIm(chancellor);
    std::vector<CGeneral*> captives;
    for (int n = 0; n < 3; ++n) {
        CGeneral* g = fresh(100 + n);
        g->deathyear = 400;
        camp(1)->getCapital()->addOfficer(g);
        camp(1)->getCapital()->removeGeneral(g, false);
        city(2)->placeCaptive(g);
        g->setPersonalState(CGeneral::kCaptiveInCity);
        g->capturedate = 400; // a chance above 1
        captives.push_back(g);
    }
    monthrules::captivesEscape();
    // The recorder is a local object, so it is unregistered before the ASSERTs, which return from
    // the test at once when they fail.
    turnservices::setScreens(nullptr);
    ASSERT_EQ(monthrules::lists().escapedFromPlayer.size(), 3u);
    ASSERT_EQ(recorder.texts.size(), 1u);
    EXPECT_EQ(recorder.speakers[0], chancellor);
    EXPECT_FALSE(recorder.waits);
    const std::string& text = recorder.texts[0];
    // Two escaped captives are named and the third is only counted. Neither printed name contains
    // a 3, so finding that digit points to the total.
    EXPECT_NE(text.find("Surname100 Given100, Surname101 Given101"), std::string::npos) << text;
    EXPECT_EQ(text.find("Surname102"), std::string::npos) << text;
    EXPECT_NE(text.find("3"), std::string::npos) << text;
}

// The player's cities whose officers' loyalty slipped are named in one report line, as a list.
TEST_F(MonthRulesTest, SlippingLoyaltyNamesThePlayersCitiesAsAList)
{
    const std::vector<CReportLog::Line>& lines = CReportLog::getInstance()->lines();
    const std::size_t before = lines.size();
    freezeDraws(0); // every chance passes
    monthrules::loyaltyErosion();
    // Released before the ASSERT below, whose early return would otherwise leave the draws frozen
    // for later tests.
    releaseDraws();
    ASSERT_EQ(lines.size(), before + 1);
    const std::string names = std::string(city(1)->getName()) + ", " + city(2)->getName() + ".";
    EXPECT_NE(lines.back().text.find(names), std::string::npos) << lines.back().text;
}

TEST_F(MonthRulesTest, NoTalkBoxWhenNoCaptiveOfThePlayerEscaped)
{
    TalkRecorder recorder;
    turnservices::setScreens(&recorder);
    monthrules::captivesEscape();
    turnservices::setScreens(nullptr);
    EXPECT_TRUE(recorder.texts.empty());
}

} // namespace
