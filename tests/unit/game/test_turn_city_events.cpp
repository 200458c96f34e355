/*
 * Tests the showing of the month's city disasters and the order of the month-end announcements.
 * Disaster marks on cities are gathered by kind, and after a wait on the global clock each shown
 * kind gets an illustration, a caption and a report line before its effects reach the city. The
 * pass is advanced by calling update() until it answers true, and the turn's state machine waits
 * on it in kCityEventsState. Clock, report log, illustration manager and month lists are shared by
 * the whole process, so the fixtures reset what they use around each test.
 */
#include "SwayFixture.h"
#include "turn/TurnFixture.h"

#include "common/GlobalNode.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "game/MonthRules.h"
#include "game/TurnAnnouncements.h"
#include "game/TurnCityEvents.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCity.h"
#include "game/CDisasters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A page's report text has its own id, kReportTextOffset further on. SetUp() registers both: 99990
// for the caption and 105882 for the report line, 5892 apart.
constexpr int kPageText = 99990;

// Moves the global clock that the event pass waits on, so a test decides to the tenth of a second
// how long a wait has lasted.
void advanceClock(float seconds)
{
    CGlobalNode::getInstance()->update(seconds);
}

std::string text(int id)
{
    return CLanguageManager::getInstance()->getText(id);
}

// The wording is taken from the disaster manager, so caption tests stay right when the effects
// table changes.
std::string effects(int kind)
{
    char buffer[2048];
    CDisasterManager::getInstance()->formatEffects(kind, buffer, sizeof buffer);
    return buffer;
}

class CityEventsTest : public TurnFixture {
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        cityevents::clear();
        CReportLog::getInstance()->clear();
        // Both formats take the city names with their ending first and the effects second. The
        // word ours appears only in the report format, which tells the two apart.
        CLanguageManager::getInstance()->mainTable().addRecords("99990:%s|%s\n105882:ours %s|%s\n");
        CIllustrationManager::getInstance()->setScreen(&screen);
        page.TextID = kPageText;
    }
    void TearDown() override
    {
        // The screen is a member of this fixture, so the manager must let go of it before the
        // fixture is destroyed.
        CIllustrationManager::getInstance()->setScreen(nullptr);
        CIllustrationManager::getInstance()->clearTextCallback();
        cityevents::clear();
        CReportLog::getInstance()->clear();
        TurnFixture::TearDown();
    }

    // Builds the expected list: the separator goes before each name but the first, so one city
    // gives no comma.
    std::string namesOf(std::initializer_list<int> ids) const
    {
        std::string names;
        for (int id : ids)
            names += std::string(names.empty() ? "" : ", ") + city(id)->getName();
        return names;
    }

    // The report flag decides whether the call also adds a line to the report log. The caption is
    // returned either way.
    std::string caption(int kind, const std::vector<CCity*>& cities, bool report = false)
    {
        char buffer[CIllustrationManager::kCaptionSize];
        cityevents::writeCityEventText(&page, kind, cities, buffer, sizeof buffer, report);
        return buffer;
    }

    const std::vector<CReportLog::Line>& reports() const { return CReportLog::getInstance()->lines(); }

    HeldIllustrationScreen screen;
    TIllustrationInfo page;
};

TEST_F(CityEventsTest, TheStruckCitiesOfAKindAreListedInIdOrder)
{
    // The marks are set out of order on purpose, so the expected 2, 4, 5 cannot come from the
    // order of marking.
    for (int id : {5, 2, 4})
        city(id)->disaster[3] = 1;
    city(1)->disaster[4] = 1;
    EXPECT_EQ(cityevents::struckCities(3), (std::vector<CCity*>{city(2), city(4), city(5)}));
    EXPECT_EQ(cityevents::struckCities(4), std::vector<CCity*>{city(1)});
    EXPECT_TRUE(cityevents::struckCities(7).empty());
    EXPECT_TRUE(cityevents::struckCities(11).empty());
}

// Three cities take the short ending, more than three the count; only the first three are named.
TEST_F(CityEventsTest, TheCaptionNamesThreeCitiesThenTheCount)
{
    EXPECT_EQ(caption(0, {city(1), city(3), city(5)}), namesOf({1, 3, 5}) + text(2811) + "|" + effects(0));
    char many[256];
    // Text 2812 is itself a format for a number. It receives the total of 5 and not the 2 cities
    // left unnamed.
    std::snprintf(many, sizeof many, text(2812).c_str(), 5);
    EXPECT_EQ(caption(0, {city(1), city(2), city(3), city(4), city(5)}), namesOf({1, 2, 3}) + many + "|" + effects(0));
}

// A kind's effects are parted by commas ("safety falls, support falls"), not run on one after the other.
TEST_F(CityEventsTest, EveryKindsEffectsArePartedByCommas)
{
    int several = 0;
    for (int kind = 0; kind < CDisasterManager::kKinds; ++kind) {
        const std::string told = effects(kind);
        // Counts how many effect phrases appear in the told text. Each of the eight columns has
        // two texts with neighbouring ids, 8273 and 8274 for the first up to 8287 and 8288 for the
        // last.
        std::size_t pieces = 0;
        for (int column = 0; column < 8; ++column)
            for (int id : {8273 + 2 * column, 8274 + 2 * column})
                for (std::size_t at = told.find(text(id)); at != std::string::npos; at = told.find(text(id), at + 1))
                    ++pieces;
        // With no effect or just one there is nothing to part, so such kinds prove nothing.
        if (pieces < 2)
            continue;
        ++several;
        // Separators stand only between phrases: three effects need two commas, with none in front
        // or at the end.
        EXPECT_EQ(static_cast<std::size_t>(std::count(told.begin(), told.end(), ',')), pieces - 1) << kind << ": " << told;
    }
    // Keeps the test from passing emptily if every kind were skipped above.
    EXPECT_GT(several, 0) << "no kind has two effects to part";
}

TEST_F(CityEventsTest, TheReportLineNamesOnlyThePlayersCities)
{
    // Of the three struck cities only city 2 is the player's, so the report uses the short ending
    // 2811 for one name although the caption names all three.
    caption(2, {city(2), city(3), city(5)}, true);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].kind, 6);
    const std::string& line = reports()[0].text;
    EXPECT_NE(line.find(std::string("ours ") + city(2)->getName() + text(2811)), std::string::npos) << line;
    EXPECT_EQ(line.find(city(3)->getName()), std::string::npos) << line;

    // Two ways to get no line: a report is asked for but none of the cities is the player's, or
    // the player's city is struck but no report is asked for.
    CReportLog::getInstance()->clear();
    caption(2, {city(3), city(5)}, true);
    caption(2, {city(2)}, false);
    EXPECT_TRUE(reports().empty());
}

TEST_F(CityEventsTest, EachKindWaitsTwoSecondsOfClockThenShowsItsIllustrationAndThePestilenceIsSkipped)
{
    // The pestilence is marked along with kinds 2 and 9 to show that it neither gets an
    // illustration nor adds a wait.
    city(1)->disaster[cityevents::kPestilence] = 1;
    city(3)->disaster[2] = 1;
    city(4)->disaster[9] = 1;
    cityevents::begin(false);
    EXPECT_FALSE(cityevents::update());
    // The wait is two seconds: 1.9 is too short, and 0.2 more makes 2.1. The next kind then starts
    // a wait of its own, which is why another 2.1 seconds are needed below.
    advanceClock(1.9f);
    EXPECT_FALSE(cityevents::update());
    EXPECT_TRUE(screen.shown.empty());
    advanceClock(0.2f);
    EXPECT_FALSE(cityevents::update()); // kind 2 shown, kind 9 now waits
    EXPECT_EQ(screen.shown, std::vector<int>{2});
    advanceClock(2.1f);
    EXPECT_TRUE(cityevents::update());
    EXPECT_EQ(screen.shown, (std::vector<int>{2, 9}));
}

TEST_F(CityEventsTest, InABattleNothingIsShownButTheTableTakesTheEvent)
{
    CCity* c = city(1);
    c->safety = 500;
    c->disaster[0] = 1;
    // With true the pass is through on the first update() without any clock time, yet the safety
    // still falls.
    cityevents::begin(true);
    EXPECT_TRUE(cityevents::update());
    EXPECT_TRUE(screen.shown.empty());
    EXPECT_TRUE(reports().empty());
    EXPECT_LT(c->safety, 500);
}

TEST_F(CityEventsTest, ShownEventsAreTakenByTheTableAfterTheirIllustration)
{
    CCity* c = city(2);
    c->safety = 500;
    c->disaster[0] = 1;
    // A held screen keeps the illustration open. While it is open, update() answers false and
    // safety stays at 500; only after finishIllustration() are the effects applied.
    screen.hold = true;
    cityevents::begin(false);
    advanceClock(2.1f);
    EXPECT_FALSE(cityevents::update());
    EXPECT_EQ(screen.shown, std::vector<int>{0});
    EXPECT_EQ(c->safety, 500);
    screen.hold = false;
    CIllustrationManager::getInstance()->finishIllustration();
    EXPECT_TRUE(cityevents::update());
    EXPECT_LT(c->safety, 500);
}

// Every kind's illustration names the struck cities, and so does its report line.
TEST_F(CityEventsTest, TheShippedIllustrationOfEveryKindHasItsReportLine)
{
    for (int kind = 0; kind < cityevents::kKinds; ++kind) {
        if (kind == cityevents::kPestilence)
            continue;
        const TIllustrationEntry* entry = CIllustrationManager::getInstance()->illustration(kind);
        ASSERT_TRUE(entry && !entry->pages.empty()) << kind;
        const int reportText = entry->pages[0]->TextID + cityevents::kReportTextOffset;
        EXPECT_NE(text(reportText), "XXX") << kind;
        // The log is emptied for each kind, so the single line counted below belongs to this one.
        CReportLog::getInstance()->clear();
        char buffer[CIllustrationManager::kCaptionSize];
        cityevents::writeCityEventText(entry->pages[0], kind, {city(1)}, buffer, sizeof buffer, true);
        EXPECT_NE(std::string(buffer).find(city(1)->getName()), std::string::npos) << buffer;
        ASSERT_EQ(reports().size(), 1u) << kind;
        EXPECT_NE(reports()[0].text.find(city(1)->getName()), std::string::npos) << reports()[0].text;
    }
}

// The world's CityEvents step starts the pass and the month's rules wait in state 9 until it is through.
class WorldCityEventsStep : public turntest::Doubles {
public:
    // Wraps the steps it is given: the doubles handle each step, and CityEvents alone is also
    // passed on to the wrapped object. The pointer is not owned.
    explicit WorldCityEventsStep(ITurnSteps* world) : m_world(world) {}
    void run(TurnStep step) override
    {
        turntest::Doubles::run(step);
        if (step == TurnStep::CityEvents)
            m_world->run(step);
    }

private:
    ITurnSteps* m_world;
};

TEST_F(CityEventsTest, TheMonthEndWaitsOnTheClockForTheCityEvents)
{
    turnservices::setSteps(nullptr);
    // The doubles have to be taken out first, since steps() is asked here for the object to wrap.
    WorldCityEventsStep steps(turnservices::steps());
    turnservices::setSteps(&steps);
    city(3)->disaster[1] = 1;
    bool reached = false;
    // Plays on until the city events are reached, ending the player's turn whenever it comes up.
    // The bound of 5000 frames makes a turn that never gets there a failure instead of an endless
    // loop.
    for (int i = 0; i < 5000 && !reached; ++i) {
        if (turn()->m_state == 1 && turn()->playerController)
            endTurn();
        frame(2.0f);
        reached = turn()->m_state == CTurnBased::kCityEventsState;
    }
    ASSERT_TRUE(reached);
    // Frames alone do not end the wait. The state stays put until the clock itself is moved on by
    // more than two seconds.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(frame(), CTurnBased::kWaiting);
    EXPECT_EQ(turn()->m_state, CTurnBased::kCityEventsState);
    advanceClock(2.1f);
    frame();
    EXPECT_NE(turn()->m_state, CTurnBased::kCityEventsState);
    EXPECT_EQ(screen.shown, std::vector<int>{1});
    turnservices::setSteps(&doubles);
}

// The month end tells of the new adults right after the defectors and of the family's news after the heir
// warning; in a battle neither is shown.
class MonthEndOrderTest : public TurnFixture {
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        announcements::clear();
        // The lists are global, so they are replaced as a whole before the three of interest are
        // filled.
        monthrules::lists() = monthrules::MonthLists{};
        monthrules::lists().defectors = {officer(3)};
        monthrules::lists().newAdults = {officer(4)};
        monthrules::lists().familyEvents = {TBirthRecord{officer(1), officer(2), nullptr, 0}};
    }
    void TearDown() override
    {
        monthrules::lists() = monthrules::MonthLists{};
        announcements::clear();
        TurnFixture::TearDown();
    }
    // Keeps only the first member of each log entry, in the order shown.
    std::vector<int> shown() const
    {
        std::vector<int> list;
        for (const auto& entry : announcements::shownLog())
            list.push_back(entry.first);
        return list;
    }
};

TEST_F(MonthEndOrderTest, NewAdultsFollowTheDefectorsAndTheFamilyNewsComesAfter)
{
    announcements::queues().talk = {"words"};
    announcements::monthEnd(false);
    // The whole list is compared, so a missing, extra or misplaced announcement fails. Showing the
    // family's news also uses it up.
    EXPECT_EQ(shown(), (std::vector<int>{60, 41, 38, 30}));
    EXPECT_TRUE(monthrules::lists().familyEvents.empty());
}

TEST_F(MonthEndOrderTest, InABattleNeitherIsShown)
{
    announcements::monthEnd(true);
    EXPECT_TRUE(shown().empty());
}

} // namespace
