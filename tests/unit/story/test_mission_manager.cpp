/*
 * Exercises the mission manager month by month: publishing missions, offering city missions for
 * disasters, food, upgrades and plague, counting them down, and saving and loading them. The
 * manager is a singleton shared with the world's turn steps, so tests work on it directly or
 * through WorldTurnSteps. General missions keep the small ids of their definitions, while a city
 * mission's id is the city id times 65536 plus its slot, as in 65542 for slot 6 of city 1. A
 * mission published here starts at live 60 and loses 30 at a month end. Publication needs one
 * opening call before a month publishes.
 */
#include "MissionFixture.h"

#include "common/GameRandom.h"
#include "common/Hash.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "world/CampaignInPlay.h"
#include "game/WorldTurnSteps.h"
#include "game/works/AwayServices.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "common/GuideMode.h"
#include "story/CMissionManager.h"
#include "story/MissionScriptReader.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Passes its trigger unless a test changes it: rate 100 leaves nothing to the draw, and all area
// and month flags are set.
TMissionInfo definition(int id, int type, int missionClass, int rate = 100)
{
    TMissionInfo m(id);
    m.type = type;
    m.missionClass = missionClass;
    m.liveDays = 30;
    m.name = "mission " + std::to_string(id);
    m.trigger.rate = rate;
    m.trigger.areas.fill(1);
    m.trigger.months.fill(1);
    return m;
}

std::string saved()
{
    CTextBuffer buffer;
    CMissionManager::getInstance()->save(buffer);
    return std::string(buffer.data(), buffer.size());
}

void loadBlock(const std::string& text)
{
    // ASSERT_TRUE in a helper returns from the helper alone, so after text that does not parse the
    // calling test goes on without a load.
    const CXMLDocment document(text.c_str());
    ASSERT_TRUE(document.loaded()) << text;
    CMissionManager::getInstance()->load(document.firstElement("missioninfo"));
}

class MissionManagerTest : public MissionFixture {
protected:
    void SetUp() override
    {
        MissionFixture::SetUp();
        CReportLog::getInstance()->clear();
        m = CMissionManager::getInstance();
    }
    void TearDown() override
    {
        // The log and the difficulty setting live in singletons, so they would reach the next test
        // if they were left.
        CReportLog::getInstance()->clear();
        CCampManager::getInstance()->setSetting(kAllDifficulty, 0);
        MissionFixture::TearDown();
    }

    // Every template; disaster slot i answers disaster kind i.
    void addTemplates()
    {
        for (int slot = 0; slot < CMissionManager::kSlotCount; ++slot) {
            TMissionInfo t = definition(100 + slot, CMissionManager::slotTemplateType(slot), 6);
            t.trigger.disasters.fill(0);
            if (slot < 10)
                t.trigger.disasters[static_cast<std::size_t>(slot)] = 1;
            m->addDefinition(t);
        }
        // Must follow the definitions: a slot is made from its template, and a slot whose type has
        // none is not made.
        m->buildCitySlots();
    }

    // The publication-started flag set, as after the first month of a game.
    void startPublication() { m->publishMonthlyMissions(); }

    CMissionManager* m = nullptr;
};

} // namespace

TEST_F(MissionManagerTest, TheFirstPublicationAfterAResetPublishesNothing)
{
    TMissionInfo* d = m->addDefinition(definition(0, 1, 0));
    m->resetStates();
    m->publishMonthlyMissions();
    EXPECT_EQ(d->publish, 0);
    m->publishMonthlyMissions();
    EXPECT_EQ(d->publish, 1);
    EXPECT_EQ(d->complate, 0);
    EXPECT_EQ(d->live, 60) << "its own live days and the month it is published in";
}

TEST_F(MissionManagerTest, AnOfferedMissionLastsTwoMonthEndsAndAnImportantOneIsPunished)
{
    TMissionInfo important = definition(0, 3, 1);
    important.important = 1;
    important.punish.push_back({static_cast<std::int32_t>(nameHash("money")), -100});
    TMissionInfo* d = m->addDefinition(important);
    startPublication();
    m->publishMonthlyMissions();
    ASSERT_EQ(d->live, 60);
    // The first month end takes live from 60 to 30 and leaves the mission on offer without a
    // report; the second takes it to 0, withdraws it and writes the report.
    m->monthEnd();
    EXPECT_EQ(d->live, 30);
    EXPECT_TRUE(CMissionManager::isOffered(*d));
    EXPECT_TRUE(CReportLog::getInstance()->lines().empty());
    m->monthEnd();
    EXPECT_EQ(d->live, 0);
    EXPECT_EQ(d->publish, 0);
    EXPECT_EQ(d->complate, 1);
    ASSERT_EQ(CReportLog::getInstance()->lines().size(), 1u);
    EXPECT_EQ(CReportLog::getInstance()->lines()[0].kind, 6);
    EXPECT_EQ(CReportLog::getInstance()->lines()[0].city, nullptr);
}

TEST_F(MissionManagerTest, OneMissionPerClassAndTypeOneBeforeTypeThree)
{
    TMissionInfo* offered = m->addDefinition(definition(0, 3, 2));
    TMissionInfo* second = m->addDefinition(definition(1, 1, 2));
    TMissionInfo* otherClass = m->addDefinition(definition(2, 3, 4));
    TMissionInfo* typeThree = m->addDefinition(definition(3, 3, 4));
    // Added last of the three in class 4 and with the same rate, so its type and not its place in
    // the list decides.
    TMissionInfo* typeOne = m->addDefinition(definition(4, 1, 4));
    CMissionManager::publish(*offered);
    startPublication();
    for (int month = 0; month < 2; ++month)
        m->publishMonthlyMissions();
    EXPECT_EQ(second->publish, 0) << "class 2 is held by the offered mission";
    EXPECT_EQ(typeOne->publish, 1);
    EXPECT_EQ(otherClass->publish + typeThree->publish, 0);
}

TEST_F(MissionManagerTest, AreaAndMonthFlagsBothDecide)
{
    city(1)->Area = 3;
    campaignInPlay().month = 5;
    struct Case {
        int area;
        int month;
        bool published;
    };
    for (const Case& c : {Case{1, 1, true}, Case{0, 1, false}, Case{1, 0, false}}) {
        // Drops the definition of the case before, whose id 0 is used again. Publication is then
        // opened anew so that the next call really publishes.
        m->clear();
        TMissionInfo d = definition(0, 1, 3);
        d.trigger.areas.fill(0);
        d.trigger.months.fill(0);
        // Areas index their flags directly, while months count from 1: month 5 reads flag 4.
        d.trigger.areas[3] = c.area;
        d.trigger.months[4] = c.month;
        TMissionInfo* added = m->addDefinition(d);
        startPublication();
        m->publishMonthlyMissions();
        EXPECT_EQ(added->publish == 1, c.published) << c.area << c.month;
    }
    // Six area flags: a capital of area 6 matches none, not the first month flag.
    city(1)->Area = 6;
    // This definition has all its flags set, so area 6 is refused by the range check alone; the
    // area flags run from 0 to 5.
    TMissionInfo d = definition(0, 1, 6);
    EXPECT_FALSE(m->checkTrigger(city(1), d));
}

TEST_F(MissionManagerTest, TheOfferedListLeavesOutClassSevenAndTakesTheCapitalsSlots)
{
    addTemplates();
    // Offered like the others, but of class 7, so the list must have two entries and not three.
    CMissionManager::publish(*m->addDefinition(definition(0, 1, 7)));
    TMissionInfo* listed = m->addDefinition(definition(1, 1, 3));
    CMissionManager::publish(*listed);
    CMissionManager::publish(*m->getCitySlot(1, CMissionManager::kPlagueSlot));
    std::vector<TMissionInfo*> list;
    ASSERT_EQ(m->collectOfferedMissions(list), 2);
    EXPECT_EQ(list[0], listed);
    EXPECT_EQ(list[1], m->getCitySlot(1, CMissionManager::kPlagueSlot));
}

TEST_F(MissionManagerTest, DisastersOfferTheMainDomainsCitiesOnceEach)
{
    addTemplates();
    // City 2 now lies in a subcamp and city 3 belongs to another camp, which leaves city 1 as the
    // one city to get a mission.
    city(2)->setSubcampId(2);
    m->offerDisasterMissions(0, {city(1), city(2), city(3)});
    const std::vector<int> once = m->getCityMissions();
    EXPECT_EQ(once, (std::vector<int>{65536 + 0, 65536 + 6})) << "the food slot comes with the first round";
    // Offering kind 0 again while its slot is still on offer must not enter the slot twice, or the
    // countdown would hit it twice: one expiry takes 60 to 30.
    m->offerDisasterMissions(0, {city(1)});
    EXPECT_EQ(m->getCityMissions(), once) << "a second offer keeps one entry";
    m->expireCityMissions();
    EXPECT_EQ(m->getCitySlot(1, 0)->live, 30) << "counted down once";
    m->offerDisasterMissions(7, {city(1)});
    EXPECT_TRUE(CMissionManager::isOffered(*m->getCitySlot(1, 9)));
    EXPECT_EQ(m->getCitySlot(2, 0)->publish, 0);
}

TEST_F(MissionManagerTest, TheFoodMissionFollowsPeopleAndDifficulty)
{
    addTemplates();
    city(1)->setPeople(200000);
    struct Case {
        int difficulty;
        int food;
    };
    // 200000 people give 5000 at difficulty 50, 6999 at 150, 10000 at 250 and 12000 at 350. The
    // comparison is exact, so a change in rounding that turns 6999 into 7000 fails here.
    for (const Case& c : {Case{150, 6999}, Case{350, 12000}, Case{50, 5000}, Case{250, 10000}}) {
        // Closes the food slot of the case before, so that the next offer works out the amount
        // anew.
        m->resetStates();
        CCampManager::getInstance()->setSetting(kAllDifficulty, c.difficulty);
        m->offerFoodMission(city(1));
        EXPECT_EQ(m->getCitySlot(1, 6)->food, c.food) << c.difficulty;
    }
}

TEST_F(MissionManagerTest, UpgradeMissionsAreOfferedForCitiesThatCanRise)
{
    addTemplates();
    CCity* rising = city(1);
    rising->dim = 0;
    rising->maxdim = 2;
    rising->agri = rising->busi = 5000;
    rising->irrig = rising->defence = 5000;
    rising->setPeople(500000);
    city(2)->maxdim = 0;
    m->offerUpgradeMissions();
    EXPECT_EQ(m->getUpgradeMissions(), std::vector<int>{65536 + CMissionManager::kUpgradeSlot});
    EXPECT_EQ(m->getCitySlot(1, CMissionManager::kUpgradeSlot)->money, 10000);
    EXPECT_EQ(m->getCitySlot(2, CMissionManager::kUpgradeSlot)->publish, 0);
}

TEST_F(MissionManagerTest, ThePlagueMissionClosesAtMonthEndAndReopens)
{
    addTemplates();
    city(2)->setPeople(80000);
    city(2)->pestilence = 1;
    // The counter holds the id of the stricken city. The mission itself sits in the plague slot of
    // the capital, city 1, and points to city 2 through its city field.
    CCampManager::getInstance()->counters.pestilencetimecityid = 2;
    // The second round shows that closing at month end does not block a new opening while the
    // plague goes on.
    for (int month = 0; month < 2; ++month) {
        m->openPestilenceMission();
        const TMissionInfo* plague = m->getCitySlot(1, CMissionManager::kPlagueSlot);
        ASSERT_TRUE(m->isPestilenceOffered());
        EXPECT_EQ(plague->city, city(2));
        EXPECT_EQ(plague->money, 1000);
        EXPECT_EQ(plague->food, 10000);
        m->monthEnd();
        EXPECT_FALSE(m->isPestilenceOffered());
    }
    m->openPestilenceMission();
    const std::unique_ptr<TMissionInfo> ending = script("<blockpestilence/><end/>");
    m->startMission(ending.get());
    for (int frame = 0; frame < 3; ++frame)
        m->update(0.1f);
    EXPECT_FALSE(m->isPestilenceOffered()) << "the end of the plague closes its mission";
    CCampManager::getInstance()->counters.pestilencetimecityid = 0;
    CCampManager::getInstance()->counters.isdealwithpestilence = 0;
}

TEST_F(MissionManagerTest, AJanuaryEventClosesAtTheEndOfJanuary)
{
    addTemplates();
    general(9591);
    m->openType99Mission();
    EXPECT_FALSE(m->isType99Offered()) << "the first call only arms the event";
    // Ten calls in a row all miss with a chance of 0.7 to the tenth power, about 3 %, so the loop
    // has no fixed end but soon leaves.
    while (!m->isType99Offered())
        m->openType99Mission(); // a 30 % draw
    m->monthEnd();
    EXPECT_FALSE(m->isType99Offered());
}

TEST_F(MissionManagerTest, ATemplateMissingIsLoggedAndMakesNoSlots)
{
    // Type 10 is the template of slot 0, and slot 1 would need type 11. Without it the slot
    // pointer is null, the id 65537 finds nothing and an offer for kind 1 adds no entry.
    m->addDefinition(definition(100, 10, 6));
    m->buildCitySlots();
    EXPECT_NE(m->getCitySlot(1, 0), nullptr);
    EXPECT_EQ(m->getCitySlot(1, 1), nullptr);
    EXPECT_EQ(m->findMissionById(65536 + 1), nullptr);
    EXPECT_NE(std::find_if(logLines.begin(), logLines.end(),
                           [](const std::string& l) { return l.find("no template of type 11") != std::string::npos; }),
              logLines.end());
    m->offerDisasterMissions(1, {city(1)});
    EXPECT_TRUE(m->getCityMissions().empty());
}

TEST_F(MissionManagerTest, TheSaveKeepsGeneralLinesLiveCityMissionsAndThePlagueSlot)
{
    addTemplates();
    m->addDefinition(definition(0, 1, 0));
    m->addDefinition(definition(1, 3, 0));
    // General missions are written even at rest, with live 0, publish 0 and complate 1. City slots
    // at rest leave no line, so none of those made from the templates shows here.
    const std::string empty = saved();
    EXPECT_EQ(empty, "<missioninfo>\n"
                     "   <mission id=\"0\"type=\"0\"live=\"0\"complate=\"1\"publish=\"0\"/>\n"
                     "   <mission id=\"1\"type=\"0\"live=\"0\"complate=\"1\"publish=\"0\"/>\n"
                     "</missioninfo>\n");

    CMissionManager::publish(*m->findMissionById(1));
    m->offerDisasterMissions(0, {city(1)});
    m->getCitySlot(1, 0)->live = 0; // written no more
    CCampManager::getInstance()->counters.pestilencetimecityid = 2;
    city(2)->setPeople(80000);
    city(2)->pestilence = 1;
    m->openPestilenceMission();
    // Cleared before saving, so that city 2 in the plague slot after loading can come from the
    // line's cityid and not from this counter.
    CCampManager::getInstance()->counters.pestilencetimecityid = 0;
    m->startMission(m->findMissionById(0));
    const std::string text = saved();
    // 65536 is slot 0 of city 1, whose live was set to 0. 65542 is slot 6, food, saved as type 1,
    // and 65548 is slot 12, plague, saved as type 2 with its city and amounts.
    EXPECT_EQ(text.find("id=\"65536\""), std::string::npos);
    EXPECT_NE(text.find("id=\"65542\"type=\"1\""), std::string::npos) << text;
    EXPECT_NE(text.find("id=\"65548\"type=\"2\"live=\"30\"complate=\"0\"publish=\"1\"picid=\"0\"food=\"10000\""
                        "cityid=\"2\"money=\"1000\""),
              std::string::npos)
        << text;

    m->resetStates();
    EXPECT_EQ(saved(), empty);
    loadBlock(text);
    EXPECT_EQ(m->getCurrentMission(), nullptr) << "a running mission is not saved";
    EXPECT_TRUE(m->getUpgradeMissions().empty());
    EXPECT_EQ(m->getCityMissions(), std::vector<int>{65536 + 6});
    const TMissionInfo* plague = m->getCitySlot(1, CMissionManager::kPlagueSlot);
    EXPECT_EQ(plague->city, city(2));
    EXPECT_EQ(plague->money, 1000);
    EXPECT_EQ(plague->food, 10000);
    EXPECT_FALSE(CMissionManager::isOffered(*m->getCitySlot(2, CMissionManager::kPlagueSlot)))
        << "only the slot the line names";
    // Saving what was just loaded must give the same text, so no written field is lost or changed
    // on the way.
    EXPECT_EQ(saved(), text);
}

TEST_F(MissionManagerTest, MalformedMissionLinesAreSkippedAndTheRestIsRead)
{
    addTemplates();
    m->addDefinition(definition(0, 1, 0));
    // Placed after the faulty line in each case, so its live of 40 shows that reading went on.
    const std::string good = "<mission id=\"0\"type=\"0\"live=\"40\"complate=\"0\"publish=\"1\"/>";
    struct Case {
        const char* line;
        const char* log;
    };
    // The range cases each break one field: live -4, complate 7, and type 0 for an id that belongs
    // to a city slot. City 900 does not exist, so the last line is dropped whole rather than
    // loaded without a city.
    const Case cases[] = {
        {"<mission id=\"99\"type=\"0\"live=\"5\"complate=\"0\"publish=\"1\"/>", "mission 99 has no definition"},
        {"<mission type=\"0\"live=\"5\"complate=\"0\"publish=\"1\"/>", "without \"id\""},
        {"<mission id=\"0\"live=\"5\"complate=\"0\"publish=\"1\"/>", "without \"type\""},
        {"<mission id=\"65536\"type=\"1\"live=\"-4\"complate=\"0\"publish=\"1\"/>", "out of range"},
        {"<mission id=\"65536\"type=\"1\"live=\"4\"complate=\"7\"publish=\"1\"/>", "out of range"},
        {"<mission id=\"65536\"type=\"0\"live=\"4\"complate=\"0\"publish=\"1\"/>", "out of range"},
        {"<mission id=\"65548\"type=\"2\"live=\"4\"complate=\"0\"publish=\"1\"cityid=\"900\"/>", "names no city"},
    };
    for (const Case& c : cases) {
        m->resetStates();
        logLines.clear();
        loadBlock(std::string("<missioninfo>") + c.line + good + "</missioninfo>");
        EXPECT_EQ(m->findMissionById(0)->live, 40) << c.line;
        EXPECT_TRUE(m->getCityMissions().empty()) << c.line;
        EXPECT_NE(std::find_if(logLines.begin(), logLines.end(),
                               [&](const std::string& l) { return l.find(c.log) != std::string::npos; }),
                  logLines.end())
            << c.line;
    }
}

TEST_F(MissionManagerTest, TheWorldsStepsReachTheMissionManager)
{
    addTemplates();
    TMissionInfo* d = m->addDefinition(definition(0, 1, 0));
    WorldTurnSteps steps;
    steps.run(TurnStep::MissionPublishMonthly);
    steps.run(TurnStep::MissionPublishMonthly);
    EXPECT_EQ(d->live, 60);
    // Two steps share the month end: this one counts down the general missions, and
    // MissionMonthEndStep further on counts down the city missions, each from 60 to 30.
    steps.run(TurnStep::MissionMonthEndCleanup);
    EXPECT_EQ(d->live, 30);
    m->offerFoodMission(city(1));
    steps.run(TurnStep::MissionMonthEndStep);
    EXPECT_EQ(m->getCitySlot(1, 6)->live, 30);
    city(1)->dim = 0;
    city(1)->maxdim = 0;
    steps.run(TurnStep::MissionCityRefresh);
    EXPECT_TRUE(m->getUpgradeMissions().empty());
    m->onCityEvent(1, {city(2)});
    EXPECT_TRUE(CMissionManager::isOffered(*m->getCitySlot(2, 1)));
    EXPECT_EQ(awayservices::rules()->findMission(0), d) << "a loaded mission work finds its definition";
}

// When the player's turn begins the month's follow-up opens the report log while it holds lines: the turn's
// two steps queue its step and run it as the current mission; the month end empties it again.
TEST_F(MissionManagerTest, ThePlayersTurnRunsTheMonthsFollowUpWhileTheReportLogHoldsLines)
{
    WorldTurnSteps steps;
    CReportLog* log = CReportLog::getInstance();
    log->clearAll();
    steps.run(TurnStep::MissionQueueMonthEntry);
    steps.run(TurnStep::MissionStart);
    EXPECT_TRUE(m->followUp().steps.empty()) << "an empty log: nothing to follow up";
    EXPECT_EQ(m->getCurrentMission(), nullptr);

    log->addReport(city(1), 1, "a line", false);
    ASSERT_TRUE(log->hasLines());
    // The steps build on each other: this one fills the follow-up, MissionStart makes it the
    // current mission, and the update below carries it out.
    steps.run(TurnStep::MissionQueueMonthEntry);
    ASSERT_EQ(m->followUp().steps.size(), 1u);
    EXPECT_EQ(m->followUp().steps[0]->kind, missionkind::kOpenUI);
    steps.run(TurnStep::MissionStart);
    ASSERT_NE(m->getCurrentMission(), nullptr);
    m->update(0.0f);
    EXPECT_EQ(screens.calls, std::vector<std::string>{"followup"});
    EXPECT_EQ(m->getCurrentMission(), nullptr) << "the step opens the screens and the mission is done";

    steps.run(TurnStep::MissionMonthEndCleanup);
    EXPECT_TRUE(m->followUp().steps.empty()) << "each month builds its own";
    log->clearAll();
}

// Three months of the mission steps on a three-city player camp under a fixed seed: what is published, offered
// and expired, and the report lines. A change here means the rules or their draws changed.
TEST_F(MissionManagerTest, TwoMonthsGiveTheirTrace)
{
    CCity* third = city(3);
    // Ownership is held on both sides, in the camp's list and in the city, so all three changes
    // are needed to move city 3 to the player.
    camp(1)->getCities().erase(std::find(camp(1)->getCities().begin(), camp(1)->getCities().end(), third));
    third->setCamp(camp(0));
    camp(0)->getCities().push_back(third);
    addTemplates();
    for (int id = 0; id < 12; ++id) {
        // Classes repeat every six ids, so n and n + 6 compete for one place: 0 to 5 are type 1,
        // and 6 to 11 are type 3 and important. A rate of 40 leaves the outcome to the draws.
        TMissionInfo d = definition(id, id < 6 ? 1 : 3, id % 6, 40);
        d.important = id >= 6 ? 1 : 0;
        d.punish.push_back({static_cast<std::int32_t>(nameHash("money")), -50});
        m->addDefinition(d);
    }
    seedRandom(11);
    WorldTurnSteps steps;
    std::string trace;
    // Writes one line per call: the moment, each offered mission as id/live, and the number of
    // report lines so far.
    auto note = [&](const char* when) {
        std::vector<TMissionInfo*> offered;
        m->collectOfferedMissions(offered);
        trace += when;
        for (const TMissionInfo* d : offered)
            trace += " " + std::to_string(d->id) + "/" + std::to_string(d->live);
        trace += " reports " + std::to_string(CReportLog::getInstance()->lines().size()) + "\n";
    };
    // In the expected trace 131078 is 2 * 65536 + 6, food in city 2, and 196611 is slot 3 of city
    // 3. Of the six missions published in month 2, 6, 9, 10 and 11 are important and give the 4
    // reports, while 1 and 2 expire without one. Month 3 publishes nothing new, as those six still
    // hold their classes.
    for (int month = 1; month <= 3; ++month) {
        campaignInPlay().month = month;
        for (TurnStep s : {TurnStep::MissionCityRefresh, TurnStep::MissionJanuaryEvent, TurnStep::MissionJuneEvent,
                           TurnStep::MissionCapital, TurnStep::MissionPublishMonthly})
            steps.run(s);
        note("start");
        steps.run(TurnStep::MissionMonthEndCleanup);
        m->onCityEvent(month, {city(1), city(2), third});
        steps.run(TurnStep::MissionMonthEndStep);
        note("end");
    }
    // Month 1 publishes nothing (the first call only starts the publication) and the disaster offers food in
    // all three cities; month 2 publishes one mission of each class; month 3's end lets them expire, and the
    // four important ones report.
    EXPECT_EQ(trace, "start reports 0\n"
                     "end 65542/30 131078/30 196614/30 65537/30 131073/30 196609/30 reports 0\n"
                     "start 1/60 2/60 6/60 9/60 10/60 11/60 65542/30 131078/30 196614/30 65537/30 131073/30 196609/30"
                     " reports 0\n"
                     "end 1/30 2/30 6/30 9/30 10/30 11/30 65538/30 131074/30 196610/30 reports 0\n"
                     "start 1/30 2/30 6/30 9/30 10/30 11/30 65538/30 131074/30 196610/30 reports 0\n"
                     "end 65542/30 131078/30 196614/30 65539/30 131075/30 196611/30 reports 4\n");
}

TEST_F(MissionManagerTest, TheTutorialsMissionPassesItsTriggerOnlyWhileATutorialRuns)
{
    // Rate 0 and no month or area: nothing but the tutorial lets it through.
    TMissionInfo d = definition(44, 1, 6, 0);
    d.trigger.areas.fill(0);
    d.trigger.months.fill(0);
    // Same as 44 apart from its id, which shows that a running tutorial lets that mission through
    // without opening the way for other blocked ones.
    TMissionInfo other = definition(43, 1, 6, 0);
    guideRunning = true;
    EXPECT_TRUE(m->checkTrigger(city(1), d));
    EXPECT_FALSE(m->checkTrigger(city(1), other));
    guideRunning = false;
    EXPECT_FALSE(m->checkTrigger(city(1), d));
}
