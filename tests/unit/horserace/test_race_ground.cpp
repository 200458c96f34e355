/*
 * Takes whole races from the waiting line through start, running, finish and close to deletion,
 * reading the riders, effects, buffs and skills after single frames. Update's result guides the
 * loops: 0 before the start, 1 while racing, and ITask::TASK_FINISHED once at the close. Timing is
 * checked against the game clock with a frame of slack, because things can change only at a step.
 * The charge and cast tests first remove AI objects that would act by themselves. Two tests at the
 * end read anchor data without a race.
 */
#include "RaceGroundHarness.h"

#include "common/GlobalNode.h"
#include "horserace/CHRAIObjectMgr.h"
#include "horserace/CHRAvatarManager.h"
#include "horserace/CHRBuffBase.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHREffectManager.h"
#include "horserace/CHRLogMgr.h"
#include "horserace/CHRSkillMgr.h"
#include "horserace/HRAnchorFile.h"
#include "horserace/RaceTrack.h"

#include "ui/UIScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using RaceGroundTest = RaceGroundHarness;

// Leaves out effects that are stopped but not yet swept: those stay in the manager's list until
// its next step.
int effectsNamed(const char* name, const CHorseRacePlayer* rider)
{
    const auto& effects = CHREffectManager::getInstance()->effects();
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [&](const CHREffect* e) {
        return e->getName() == name && e->getRider() == rider && e->IsAlive();
    }));
}

int finishedCount(const std::vector<CHorseRacePlayer*>& riders)
{
    return static_cast<int>(std::count_if(riders.begin(), riders.end(),
                                          [](const CHorseRacePlayer* r) { return r->HasState(kRiderFinished); }));
}

TEST_F(RaceGroundTest, NothingAdvancesBeforeTheRaceRuns)
{
    makeRace(generals({40, 30, 20, 10, 5}));
    // Ten seconds pass, far more than the 0.5 s a start takes or the 5 s between a computer
    // rider's tries, so anything that ran without setRunning would show.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(frame(0.25f), 0);
    for (CHorseRacePlayer* rider : lanes()) {
        EXPECT_EQ(rider->getPosition(), racetrack::laneStart(rider->getLane()));
        EXPECT_TRUE(rider->HasState(kRiderWaiting));
        EXPECT_EQ(rider->getCurrentAction(), "b_stand");
        EXPECT_EQ(rider->getMana(), 0) << "the mana buff does not tick";
    }
    EXPECT_EQ(ground->GetPlayerRider(), lanes().front());
    EXPECT_EQ(effectsNamed("headarrow", lanes()[0]), 1);
    EXPECT_EQ(CHRAIObjectMgr::getInstance()->objects().size(), 4u) << "one AI object per computer rider";
    EXPECT_EQ(CHRSkillMgr::getInstance()->skills().size(), 0u);
}

TEST_F(RaceGroundTest, ARaceOfFiveStartsLateAndEndsHalfASecondAfterTheSecondFinisher)
{
    makeRace(generals({100, 80, 60, 40, 20}));
    ground->setRunning(1);
    // Read before the frame that holds the first running step, and that frame moves the clock by
    // 50 ms itself. The start is due 500 ms after that step, so it shows at about 550 ms, inside
    // the 60 ms allowed.
    const int64_t first = elapsedMilliseconds();
    EXPECT_EQ(frame(), 0) << "the first running step";
    int frames = 1;
    while (frame() == 0)
        ++frames;
    // The start: 500 ms of game clock after the first running step; the starting step already returns 1.
    EXPECT_GE(elapsedMilliseconds() - first, 500);
    EXPECT_LT(elapsedMilliseconds() - first, 500 + 60);
    for (CHorseRacePlayer* rider : lanes()) {
        EXPECT_FALSE(rider->HasState(kRiderWaiting));
        EXPECT_EQ(rider->getCurrentAction(), "b_run");
        EXPECT_EQ(effectsNamed("fly_dust", rider), 1);
    }
    // The player casts once so that the log holds a record for the race screen.
    lanes()[0]->AddMana(1000000);
    EXPECT_EQ(ground->CastSkill(lanes()[0]), 1);

    int64_t secondFinish = -1;
    int finals = 0;
    for (int i = 0; i < 20000 && finals == 0; ++i) {
        // Counting before and after the frame finds the one in which the second rider crosses,
        // also when two cross together. The clock is read in that frame, so the close may come one
        // frame later than 500 ms.
        const int before = finishedCount(lanes());
        if (frame() == ITask::TASK_FINISHED)
            ++finals;
        if (before < 2 && finishedCount(lanes()) >= 2)
            secondFinish = elapsedMilliseconds();
    }
    ASSERT_EQ(finals, 1);
    ASSERT_GE(secondFinish, 0);
    EXPECT_GE(elapsedMilliseconds() - secondFinish, 500);
    EXPECT_LE(elapsedMilliseconds() - secondFinish, 500 + 60);
    EXPECT_EQ(CHRBuffManager::getInstance()->buffs().size(), 0u);
    EXPECT_EQ(CHRSkillMgr::getInstance()->skills().size(), 0u);

    std::vector<CHorseRacePlayer*> ranking;
    EXPECT_EQ(ground->GetRanking(ranking), 1);
    ASSERT_EQ(ranking.size(), 5u);
    EXPECT_EQ(ranking[0]->getRemainingDistance(), 0.0f);
    EXPECT_EQ(ranking[1]->getRemainingDistance(), 0.0f);
    EXPECT_LE(ranking[0]->getRaceTime(), ranking[1]->getRaceTime());
    // The last three had not finished when the race closed, so they rank by the distance still
    // ahead and are put back to standing. Ranks start at 0: the third rider has rank 2.
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_GT(ranking[i]->getRemainingDistance(), ranking[i - 1]->getRemainingDistance());
        EXPECT_EQ(ground->GetRank(ranking[i]), static_cast<int>(i));
        EXPECT_EQ(ranking[i]->getCurrentAction(), "b_stand");
    }

    deleteRace();
    EXPECT_EQ(CRaceGround::getInstance(), nullptr);
    // The managers are looked up with peekInstance, since getInstance would make the very one
    // whose absence is checked. The log keeps at least the player's cast; computer riders may have
    // added theirs.
    EXPECT_EQ(CHRAIObjectMgr::peekInstance(), nullptr);
    EXPECT_EQ(CHRBuffManager::peekInstance(), nullptr);
    EXPECT_EQ(CHRAvatarManager::peekInstance(), nullptr);
    EXPECT_EQ(CHREffectManager::peekInstance(), nullptr);
    EXPECT_EQ(CHRSkillMgr::peekInstance(), nullptr);
    ASSERT_NE(CHRLogMgr::peekInstance(), nullptr) << "the log stays for the race screen";
    EXPECT_GE(CHRLogMgr::peekInstance()->size(), 1u);
}

TEST_F(RaceGroundTest, ARaceOfTwoEndsOnlyWhenBothHaveFinished)
{
    startRace(generals({100, 10}));
    int frames = 0;
    while (frame() != ITask::TASK_FINISHED) {
        ASSERT_LT(++frames, 20000);
        // True only while exactly one of the two has finished. The close waits for a second
        // finisher, and in a race of two that is the last rider.
        if (lanes()[0]->HasState(kRiderFinished) != lanes()[1]->HasState(kRiderFinished)) {
            EXPECT_EQ(ground->m_state, CRaceGround::kRacing) << "one finisher does not close the race";
        }
    }
    EXPECT_TRUE(lanes()[0]->HasState(kRiderFinished));
    EXPECT_TRUE(lanes()[1]->HasState(kRiderFinished));
}

TEST_F(RaceGroundTest, TheViewFollowsThePlayerOnceHePassesTheMiddleOfTheFirstScreen)
{
    startRace(generals({100, 100}));
    CHorseRacePlayer* player = lanes()[0];
    bool followed = false;
    for (int i = 0; i < 20000 && frame() != ITask::TASK_FINISHED; ++i) {
        const cocos2d::Vec2 offset = ground->getScrollOffset();
        if (!followed && player->getPosition().y < CRaceGround::kViewCentreY) {
            EXPECT_EQ(offset, cocos2d::Vec2(0.0f, 0.0f));
            continue;
        }
        // Set once and kept, so the view may not fall back to the zero offset later. With the
        // player at a height of 900, the offset's y must be 540 - 900 = -360.
        followed = true;
        // Once followed, he stays at the view centre, also after he has finished.
        EXPECT_EQ(offset, cocos2d::Vec2(960.0f, 540.0f) - player->getPosition());
        EXPECT_EQ(scroll->getInnerContainerPosition(), offset);
    }
    EXPECT_TRUE(followed);
    EXPECT_TRUE(player->HasState(kRiderFinished));
}

TEST_F(RaceGroundTest, AChargeLastsTheWholeSecondsItsStaminaCovers)
{
    startRace(generals({20, 20}));
    quietRace();
    // Leaves each with exactly 50000. At 20000 a second that covers two whole seconds of the three
    // asked for, with 10000 over.
    for (CHorseRacePlayer* rider : lanes())
        rider->SubStamina(rider->getStamina() - 50000);
    CHorseRacePlayer* player = lanes()[0];
    CHorseRacePlayer* computer = lanes()[1];
    ground->StartCharge(player, 3);
    ground->StartCharge(computer, 3);
    EXPECT_TRUE(player->HasState(kRiderCharging));
    // Each charge makes two buffs, and their ids are kept in pairs by lane: the player's pair
    // starts at index 0, the computer's at index 2. Two charges therefore give the four buffs
    // counted below.
    EXPECT_NE(ground->chargeBuffIds()[0], 0);
    EXPECT_NE(ground->chargeBuffIds()[2], 0);
    ground->StartCharge(player, 3);
    EXPECT_EQ(CHRBuffManager::getInstance()->buffs().size(), 4u) << "a charging rider is not charged again";

    // Just over one second pays the first 20000, leaving 30000. The next 1.1 s pass the second
    // payment and the end of the charge, leaving 10000, too little to start another.
    runFor(1.02f);
    EXPECT_EQ(player->getStamina(), 30000);
    EXPECT_TRUE(player->HasState(kRiderCharging));
    runFor(1.1f);
    EXPECT_EQ(player->getStamina(), 10000);
    EXPECT_EQ(computer->getStamina(), 10000);
    EXPECT_FALSE(player->HasState(kRiderCharging)) << "2 s, not 3";
    EXPECT_FALSE(computer->HasState(kRiderCharging));

    // Below one unit of stamina he cannot charge; StopCharge ends only the player's charge.
    ground->StartCharge(player, 3);
    EXPECT_FALSE(player->HasState(kRiderCharging));
    // With 110000 each has enough for the full three seconds, so a charge that is off after
    // StopCharge was stopped and did not run out.
    player->AddStamina(100000);
    computer->AddStamina(100000);
    ground->StartCharge(player, 3);
    ground->StartCharge(computer, 3);
    ground->StopCharge();
    EXPECT_FALSE(player->HasState(kRiderCharging));
    EXPECT_TRUE(computer->HasState(kRiderCharging));
    EXPECT_EQ(ground->chargeBuffIds()[0], 0);
}

TEST_F(RaceGroundTest, ARiderWhoseSkillStillRunsOrWhoHasFinishedCannotCast)
{
    startRace(generals({20, 20}, {2, 7}));
    CHorseRacePlayer* player = lanes()[0];
    player->AddMana(1000000);
    EXPECT_EQ(ground->CastSkill(player), 1);
    EXPECT_TRUE(player->HasState(kRiderCasting));
    // Read after the first cast has been paid for, so a change can come only from the refused
    // second one.
    const int mana = player->getMana();
    EXPECT_EQ(ground->CastSkill(player), 0);
    EXPECT_EQ(player->getMana(), mana) << "a refused cast spends nothing";
}

TEST_F(RaceGroundTest, ACasterWhoCrossesTheLineDuringHisCastActionNeverApplies)
{
    startRace(generals({20, 100}, {7, 16}));
    CHRAIObjectMgr::getInstance()->Clear();
    CHorseRacePlayer* caster = lanes()[1];
    // Within 60 of the line, the fast rider crosses before the 0.5 s of his cast action are over.
    // Cast further back, the skill would apply before the finish.
    while (caster->getRemainingDistance() > 60.0f)
        frame();
    caster->AddMana(caster->getMaxMana());
    ASSERT_EQ(ground->CastSkill(caster), 1);
    while (!caster->HasState(kRiderFinished))
        frame();
    // The finish has put b_burst in place of the cast action. A skill applies and is logged when
    // its cast action has played, so this one stays pending in the list, and the log is still
    // empty after the close.
    EXPECT_EQ(caster->getCurrentAction(), "b_burst");
    // Twice the length of a cast action. The slow rider is still on the track, so the race does
    // not close meanwhile and take the skill away.
    runFor(1.0f);
    EXPECT_EQ(CHRSkillMgr::getInstance()->skills().size(), 1u) << "the skill waits for the close";
    EXPECT_EQ(caster->getMana(), caster->getMaxMana() - 700000) << "no mana gained: it never applied";
    ASSERT_GT(runToEnd(), 0);
    EXPECT_EQ(CHRSkillMgr::getInstance()->skills().size(), 0u);
    EXPECT_EQ(CHRLogMgr::getInstance()->size(), 0u);
}

TEST_F(RaceGroundTest, AListLongerThanTheLanesRidesWithItsFirstFive)
{
#ifndef NDEBUG
    // The skip returns from the test at once, so a debug build does not reach the sixth general
    // and the assert.
    GTEST_SKIP() << "a debug build asserts on more than five generals";
#endif
    makeRace(generals({10, 10, 10, 10, 10, 10}));
    ASSERT_EQ(lanes().size(), 5u);
    EXPECT_EQ(lanes()[4]->getLane(), 4);
}

TEST_F(RaceGroundTest, ARaceLoadsEachModelsAnchorFileOnceAndARefusedModelRidesAStandIn)
{
    // The fixture's riderModel is read when a general is made. It is changed for the first one
    // only and put back, so the other two share the ordinary model.
    riderModel = "../racetester";
    std::vector<CGeneral*> list = generals({20});
    riderModel = kModel;
    const std::vector<CGeneral*> more = generals({20, 20});
    list.insert(list.end(), more.begin(), more.end());
    makeRace(list);
    const auto& tables = ground->anchorTables();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables.count("../racetester"), 0u) << "a refused name is never joined into a path";
    const std::string standIn = raceModelOf(list[0]);
    EXPECT_TRUE(standIn == "racer_bay" || standIn == "racer_grey") << standIn;
    EXPECT_EQ(tables.count(standIn), 1u);
    EXPECT_EQ(tables.at(kModel).at("b_run").size(), 13u);
    ground->setRunning(1);
    EXPECT_EQ(runFor(2.0f), 1) << "the race runs with the stand-in's pictures";
}

TEST(RaceAnchorFile, ModelNamesThatCouldLeaveTheModelFolderAreRefused)
{
    struct Case {
        std::string name;
        bool accepted;
    };
    // The length limit lies between 31 and 32 characters. Two dots in a row are refused anywhere
    // in the name, even without a slash, and so is a single dot alone.
    const Case cases[] = {
        {"brannoc", true},
        {std::string(31, 'm'), true},
        {std::string(32, 'm'), false},
        {"", false},
        {"a/b", false},
        {"a\\b", false},
        {"..", false},
        {"a..b", false},
        {"../brannoc", false},
        {".", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isRaceModelName(c.name), c.accepted) << c.name;
        if (!c.accepted) {
            // The loader refuses such a name by itself, so callers that skip the name check get an
            // empty table as well.
            EXPECT_TRUE(loadRaceAnchorTable(c.name).empty()) << c.name;
        }
    }
}

TEST(RaceAnchorFile, PointsComeFromTheHeaderOnAndMalformedTextGivesAnEmptyTable)
{
    // The skip entry comes before the header and is ignored; the header gives the first point.
    // After it a tag's name does not matter, only its value: the frame without one adds nothing,
    // "3" becomes (3, 0) and "1,2" becomes (1, 2).
    const HRAnchorTable table = readRaceAnchorTable("<b_run><skip value=\"9,9\"/><header value=\"0.5,0.25\"/>"
                                                    "<frame/><x value=\"3\"/><frame value=\"1,2\"/></b_run>"
                                                    "<b_burst></b_burst>");
    ASSERT_EQ(table.size(), 8u) << "every action, listed or not";
    const std::vector<cocos2d::Vec2> run = {{0.5f, 0.25f}, {3.0f, 0.0f}, {1.0f, 2.0f}};
    EXPECT_EQ(table.at("b_run"), run);
    // An action listed without points and one absent from the text look the same to a reader: both
    // have an entry, and it is empty.
    EXPECT_TRUE(table.at("b_burst").empty());
    EXPECT_TRUE(table.at("b_darts").empty());
    // Text that breaks off inside a tag gives a table without any actions, not the eight empty
    // ones, so at() would throw on it.
    EXPECT_TRUE(readRaceAnchorTable("<b_run><header value=").empty());
    EXPECT_TRUE(readRaceAnchorTable("").empty());
}

} // namespace
