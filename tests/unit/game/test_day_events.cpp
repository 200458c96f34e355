/*
 * Drives the events of a turn's days (denunciations, attack alerts, candidates) by calling
 * dayevents directly, with marches and screens under the test's control. Alerts are shown one at a
 * time: processFightAlerts returns 0 while an answer is awaited and 3 once the pass has ended, and
 * the test replies through HeldAlerts so that the next call can go on. Event state, announcements,
 * screens and the list of works are global, so the fixture resets them around each test.
 */
#include "RulesFixture.h"
#include "turn/TurnFixture.h"

#include "game/CCampTurnController.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/works/CFightWorkData.h"
#include "game/DayEvents.h"
#include "game/TurnAnnouncements.h"
#include "game/TurnServices.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Screens that keep the attack alerts open until the test answers them.
class HeldAlerts : public turntest::Doubles {
public:
    void attackAlert(CCity* city, CWork* work, int, int, std::function<void(int)> onAnswer) override
    {
        alerted.push_back(work);
        pending = std::move(onAnswer);
    }
    void answer(int code)
    {
        // The callback is taken out and pending cleared before the call, because the reply may
        // raise another alert; clearing afterwards would wipe out the callback that alert had
        // stored.
        auto reply = std::move(pending);
        pending = nullptr;
        if (reply)
            reply(code);
    }
    std::vector<CWork*> alerted;
    std::function<void(int)> pending;
};

class DayEventsTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        dayevents::reset();
        announcements::clear();
        screens.traceSteps = false;
        // The services are handed a pointer to a member of this fixture, so TearDown calls
        // resetAll before the fixture goes away.
        turnservices::setScreens(&screens);
        for (int index = 0; index < kCampCount; ++index)
            campTurnController(camp(index)).init(camp(index));
        // Every tile belongs to the player's capital.
        dayevents::setBattlefieldLookup([](int, int, int& cityId) {
            // A march is alerted only if the record names its target, so this lookup lets alerts
            // through for city 1 alone.
            cityId = 1;
            return true;
        });
    }

    void TearDown() override
    {
        dayevents::setBattlefieldLookup(nullptr);
        dayevents::reset();
        announcements::clear();
        for (int index = 0; index < kCampCount; ++index)
            campTurnController(camp(index)).releaseAffairs();
        turnservices::resetAll();
        // The list holds pointers to the officers' works, so it is emptied before the base takes
        // the world down.
        campaignInPlay().works.clear();
        RulesFixture::TearDown();
    }

    // A march of the general against the city, running.
    static CWork* march(CGeneral* g, CCity* target)
    {
        // Uses the general's own work, so a test with several marches needs a different officer
        // for each.
        CWork* w = g->getWork();
        w->type = 6;
        w->typeData.emplace<TFightData>();
        w->state = 1;
        w->fightworktype = 0;
        w->targetCity = target;
        campaignInPlay().works.push_back(w);
        return w;
    }

    HeldAlerts screens;
};

// The days are the event day plus 4, 7 and 8, less 29 once a sum reaches 29. For 26 the sums 30,
// 33 and 34 give 1, 4 and 5; for 25 the first sum is 29 and gives 0.
TEST_F(DayEventsTest, EventDaysFollowFromTheEventDay)
{
    struct Case {
        int eventDay;
        int denunciation;
        int duel;
        int development;
    };
    const Case cases[] = {
        {25, 0, 3, 4},                                 // day 0 never comes: no denunciation this month
        {26, 1, 4, 5}, {20, 24, 27, 28}, {0, 4, 7, 8}, // a candidate's variants 0..2 leave these days behind day 20
        {2, 6, 9, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dayevents::denunciationDay(c.eventDay), c.denunciation) << c.eventDay;
        EXPECT_EQ(dayevents::duelDay(c.eventDay), c.duel) << c.eventDay;
        EXPECT_EQ(dayevents::developmentNoticeDay(c.eventDay), c.development) << c.eventDay;
    }
}

TEST_F(DayEventsTest, DenunciationFiresOnDayOneForEventDay26AndNeverFor25)
{
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    const int before = relations->getRelationValue(camp(0), camp(1));
    CTurnBased::getInstance()->eventDay = 25;
    dayevents::denouncedCamps().push_back(camp(1));
    // A whole month passes with the camp waiting in the list, and no day matches 0. The same entry
    // then serves for event day 26.
    for (int day = 1; day <= 30; ++day)
        dayevents::runDayEvents(day);
    EXPECT_EQ(dayevents::denouncedCamps().size(), 1u);
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), before);

    CTurnBased::getInstance()->eventDay = 26;
    dayevents::runDayEvents(1);
    EXPECT_TRUE(dayevents::denouncedCamps().empty());
    // The relation drops by 50 but not below -100, and camp 2 turns against the denounced camp
    // just as camp 0 does.
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), std::max(before - 50, -100));
    EXPECT_EQ(relations->getRelationValue(camp(2), camp(1)), std::max(before - 50, -100));
    ASSERT_FALSE(announcements::shownLog().empty());
    EXPECT_EQ(announcements::shownLog().back().first, 115);
}

TEST_F(DayEventsTest, DenouncingACampNoLongerValidChangesNothing)
{
    camp(1)->active = 0;
    std::string text;
    EXPECT_FALSE(dayevents::denounceCamp(camp(1), text));
    EXPECT_TRUE(text.empty());
}

TEST_F(DayEventsTest, TwoMarchesOnOneCityAreAlertedInListOrderOneAnswerAtATime)
{
    CWork* first = march(officer(3), city(1));
    CWork* second = march(officer(4), city(1));
    EXPECT_EQ(dayevents::processFightAlerts(), 0);
    ASSERT_EQ(screens.alerted.size(), 1u);
    EXPECT_EQ(screens.alerted[0], first);
    // The second march stays unmarked while the first alert is open, so a later call still finds
    // it.
    EXPECT_FALSE(dayevents::wasAlerted(second));
    EXPECT_FALSE(dayevents::turnMayGoOn()) << "the day waits for the player";

    screens.answer(5);
    EXPECT_EQ(dayevents::processFightAlerts(), 0);
    ASSERT_EQ(screens.alerted.size(), 2u);
    EXPECT_EQ(screens.alerted[1], second);

    screens.answer(4);
    EXPECT_TRUE(dayevents::turnMayGoOn());
    // The next day neither is alerted again.
    EXPECT_EQ(dayevents::processFightAlerts(), 3);
    EXPECT_EQ(screens.alerted.size(), 2u);
}

// The alerted mark is the march's own, saved with it: a restored game (which starts a fresh alert pass) does
// not warn the defender again, and a march that turns on another city is warned of anew.
TEST_F(DayEventsTest, AMarchIsAlertedOnceAcrossARestoreAndAgainWhenItTurnsOnAnotherCity)
{
    CWork* w = march(officer(3), city(1));
    EXPECT_EQ(dayevents::processFightAlerts(), 0);
    screens.answer(4);
    ASSERT_EQ(screens.alerted.size(), 1u);
    EXPECT_EQ(w->data<TFightData>()->notifyed, 1);
    // Drops the state of the pass but not the mark in the march's data, so the next pass ends at
    // once with 3.
    dayevents::reset();
    EXPECT_EQ(dayevents::processFightAlerts(), 3);
    EXPECT_EQ(screens.alerted.size(), 1u);
    w->data<TFightData>()->notifyed = 0; // what CFightWork::retarget does on a new city
    EXPECT_EQ(dayevents::processFightAlerts(), 0);
    EXPECT_EQ(screens.alerted.size(), 2u);
}

// None of the four marches holds up the pass: it skips them all and ends with 3 in a single call.
TEST_F(DayEventsTest, MarchesThatCannotBeAlertedArePassedOver)
{
    march(officer(3), city(1))->state = 3;         // coming back
    march(officer(5), city(1))->fightworktype = 3; // against a force
    march(officer(2), city(1));                    // the player's own city
    march(officer(6), city(3));                    // the record names city 1, not 3
    EXPECT_EQ(dayevents::processFightAlerts(), 3);
    EXPECT_TRUE(screens.alerted.empty());
}

// Being skipped must not mark the march, or it would never be announced after the siege. Here the
// same march is alerted as soon as siege is back to 0.
TEST_F(DayEventsTest, ABesiegedCityIsNotAlertedUntilTheSiegeIsLifted)
{
    CWork* w = march(officer(3), city(1));
    city(1)->siege = 1;
    EXPECT_EQ(dayevents::processFightAlerts(), 3);
    EXPECT_TRUE(screens.alerted.empty());
    city(1)->siege = 0;
    dayevents::processFightAlerts();
    ASSERT_EQ(screens.alerted.size(), 1u);
    EXPECT_EQ(screens.alerted[0], w);
}

TEST_F(DayEventsTest, MarchWithoutABattlefieldRecordWaitsForTheNextDay)
{
    bool recordThere = false;
    // The flag is captured by reference, so turning it on below changes the answer without setting
    // a new lookup.
    dayevents::setBattlefieldLookup([&recordThere](int, int, int& cityId) {
        cityId = 1;
        return recordThere;
    });
    CWork* w = march(officer(3), city(1));
    EXPECT_EQ(dayevents::processFightAlerts(), 3);
    EXPECT_FALSE(dayevents::wasAlerted(w));
    recordThere = true;
    EXPECT_EQ(dayevents::processFightAlerts(), 0);
    EXPECT_TRUE(dayevents::wasAlerted(w));
}

TEST_F(DayEventsTest, ComputerDefenderAnswersWithinThePass)
{
    dayevents::setBattlefieldLookup([](int, int, int& cityId) {
        cityId = 3;
        return true;
    });
    CWork* w = march(officer(1), city(3));
    // City 3 has no player to wait for: the march is marked and the pass ends within one call,
    // without an answer from the test.
    EXPECT_EQ(dayevents::processFightAlerts(), 3);
    EXPECT_TRUE(dayevents::wasAlerted(w));
    EXPECT_NE(dayevents::alertStatus(), 1);
}

// With 25 as the first argument the weight falls from 100 at 0 to 4 at 16 and 1 at 20. The limit
// grows with the leader's total prestige, from 8 at 3,000 to 25 at 50,000.
TEST_F(DayEventsTest, CandidateWeightsAndChance)
{
    EXPECT_EQ(dayevents::candidateWeight(25, 0), 100);
    EXPECT_EQ(dayevents::candidateWeight(25, 20), 1);
    EXPECT_EQ(dayevents::candidateWeight(25, 16), 4); // w = -3 is not below -3
    EXPECT_EQ(dayevents::candidateChance(camp(0)), 11);
    leader(0)->setTotalPrestige(3000);
    EXPECT_EQ(dayevents::candidateLimit(leader(0)), 8);
    leader(0)->setTotalPrestige(50000);
    EXPECT_EQ(dayevents::candidateLimit(leader(0)), 25);
}

} // namespace
