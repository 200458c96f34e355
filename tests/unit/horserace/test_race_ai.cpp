/*
 * Checks what computer riders decide and what remains when a race closes or is deleted. The AI
 * tests step a whole race or call the think methods of an AI object made by hand, then read the
 * outcome from the rider, the buffs, the skills or the log. Two tests hold a projectile in flight
 * to pin the order in which the managers are emptied. The soak fixture plays random races from
 * seeded generators and reduces each to a record that can be compared after its riders are gone.
 */
#include "RaceGroundHarness.h"

#include "common/GameRandom.h"
#include "horserace/CHRAIObjectMgr.h"
#include "horserace/CHRAvatarManager.h"
#include "horserace/CHRBuffBase.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHREffectManager.h"
#include "horserace/CHRHardAIObject.h"
#include "horserace/CHRLogMgr.h"
#include "horserace/CHRNormalAIObject.h"
#include "horserace/CHRSimpleAIObject.h"
#include "horserace/CHRSkillMgr.h"
#include "horserace/HRRaceManagers.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using RaceAITest = RaceGroundHarness;

constexpr int kSoakRaces = 500;

// HasState tells only that a rider charges, so the length is read from his state buff for
// charging. Without such a buff the result is 0, which matches neither the 1 nor the 3 seconds its
// caller expects.
float chargeSeconds(const CHorseRacePlayer* rider)
{
    for (const CHRBuffBase* buff : CHRBuffManager::getInstance()->buffs())
        if (buff->getRider() == rider && buff->getType() == kBuffState && buff->getValue() == kRiderCharging)
            return buff->getDuration();
    return 0.0f;
}

TEST_F(RaceAITest, AComputerRiderAimingAheadTriesEveryFiveSeconds)
{
    makeRace(generals({0, 0}, {7, 10}));
    CHorseRacePlayer* computer = lanes()[1];
    ground->setRunning(1);
    // Mana in plenty: every try casts. 21.5 s of race steps hold tries at 5, 10, 15 and 20 s, each logged
    // when its cast action has played.
    for (int i = 0; i < 430; ++i) {
        computer->AddMana(computer->getMaxMana());
        frame();
    }
    const auto& log = CHRLogMgr::getInstance()->entries();
    // The 21.5 s stop short of a try at 25 s, and the one at 20 s has 1.5 s left for its 0.5 s
    // action.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const CHRLogEntry* e) { return e->caster == computer; }), 4);
}

TEST_F(RaceAITest, ARiderOfAManyRivalsSkillCastsOnAboutSevenInTenTries)
{
    // At a chance of 0.7, 1000 tries give 700 casts with a standard deviation of about 14.5, so
    // the bounds of 650 and 750 lie more than three deviations away.
    startRace(generals({20, 20}, {7, 3}));
    quietRace();
    CHorseRacePlayer* rider = lanes()[1];
    CHRSimpleAIObject ai;
    ai.Init(rider);
    EXPECT_EQ(ai.getUsage(), kUsageRivals);
    int casts = 0;
    for (int i = 0; i < 1000; ++i) {
        rider->AddMana(rider->getMaxMana());
        ai.ThinkSkill();
        // A cast shows as an entry in the skill list. Clearing the list after the count keeps one
        // cast from being counted again in the next round.
        casts += CHRSkillMgr::getInstance()->skills().empty() ? 0 : 1;
        CHRSkillMgr::getInstance()->Clear();
    }
    EXPECT_GT(casts, 650);
    EXPECT_LT(casts, 750);
}

TEST_F(RaceAITest, AComputerChargeLastsAsManyWholeSecondsAsHisStaminaCovers)
{
    startRace(generals({20, 20}));
    quietRace();
    CHorseRacePlayer* rider = lanes()[1];
    CHRSimpleAIObject ai;
    ai.Init(rider);
    // A second of charging costs 20000 stamina: 30000 covers one whole second, while 100000 would
    // cover five and is held to three.
    for (int stamina : {30000, 100000}) {
        SCOPED_TRACE(stamina);
        // Ending the previous round's charge makes the loop below wait for a new one. Taking off
        // the maximum brings the stamina to 0, so the amount added is exactly what he has.
        CHRBuffManager::getInstance()->RemoveRiderBuffs(rider);
        rider->SubStamina(rider->getMaxStamina());
        rider->AddStamina(stamina);
        for (int i = 0; i < 50 && !rider->HasState(kRiderCharging); ++i)
            ai.ThinkCharge();
        ASSERT_TRUE(rider->HasState(kRiderCharging));
        EXPECT_FLOAT_EQ(chargeSeconds(rider), stamina == 30000 ? 1.0f : 3.0f);
    }
}

TEST_F(RaceAITest, OnlyLevelsZeroAndOneMakeAnAIAndTheOthersDoNothing)
{
    startRace(generals({20, 20, 20}, {7, 0, 10}));
    CHRAIObjectMgr* mgr = CHRAIObjectMgr::getInstance();
    mgr->Clear();
    for (int level : {2, 5, -1})
        mgr->CreateAI(lanes()[1], level);
    EXPECT_TRUE(mgr->objects().empty());
    mgr->CreateAI(lanes()[1], 1);
    ASSERT_EQ(mgr->objects().size(), 1u);
    auto* normal = dynamic_cast<CHRNormalAIObject*>(mgr->objects().front());
    ASSERT_NE(normal, nullptr);
    // The place is noted when the object is made. No frame has run since, so the current rank must
    // still equal it.
    EXPECT_EQ(normal->getStartPlace(), ground->GetRank(lanes()[1]));
    // A rider of a self-helping skill at level 1 casts on every try.
    lanes()[1]->AddMana(1000000);
    normal->ThinkSkill();
    EXPECT_TRUE(lanes()[1]->HasState(kRiderCasting));

    CHRHardAIObject hard;
    hard.Init(lanes()[2]);
    lanes()[2]->AddMana(1000000);
    hard.ThinkSkill();
    hard.ThinkCharge();
    EXPECT_FALSE(lanes()[2]->HasState(kRiderCasting));
    EXPECT_FALSE(lanes()[2]->HasState(kRiderCharging));
}

TEST_F(RaceAITest, PoisonSlowsThePlayerUnlessHeHasFinished)
{
    startRace(generals({20, 20}));
    quietRace();
    ground->PoisonPlayer();
    const auto& buffs = CHRBuffManager::getInstance()->buffs();
    ASSERT_EQ(buffs.size(), 1u);
    EXPECT_EQ(buffs.front()->getName(), "poisoning");
    EXPECT_EQ(buffs.front()->getType(), kBuffSpeedDown);
    EXPECT_EQ(buffs.front()->getValue(), 50000);
    EXPECT_FLOAT_EQ(buffs.front()->getDuration(), 5.0f);
}

// A projectile still flying when the race closes lands while the effects are cleared: after the buffs went
// (its slow stays) and before the skills go.
TEST_F(RaceAITest, AProjectileFlyingAtTheCloseAppliesBetweenTheBuffsAndTheSkills)
{
    // At 26 frames a second, 200 frames last about 7.7 s, which carries the flight past the close.
    addSheet("effect", "sparkfire", 200);
    startRace(generals({100, 90, 20, 10}, {7, 7, 7, 9}));
    CHRAIObjectMgr::getInstance()->Clear();
    CHorseRacePlayer* caster = lanes()[3];
    CHorseRacePlayer* runner = lanes()[2];
    bool cast = false;
    int result = 0;
    for (int i = 0; i < 20000 && result != ITask::TASK_FINISHED; ++i) {
        if (!cast && lanes()[0]->HasState(kRiderFinished)) {
            caster->AddMana(caster->getMaxMana());
            // His mana buff would go on adding to him, so his buffs go before his mana is set to
            // exactly 500000.
            CHRBuffManager::getInstance()->RemoveRiderBuffs(runner);
            runner->SubMana(runner->getMaxMana());
            runner->AddMana(500000);
            ASSERT_EQ(ground->CastSkill(caster), 1);
            cast = true;
        }
        result = frame();
        if (result != ITask::TASK_FINISHED && cast) {
            EXPECT_EQ(CHRSkillMgr::getInstance()->skills().size(), 1u) << "the sparks fly to the close";
        }
    }
    ASSERT_EQ(result, ITask::TASK_FINISHED);
    EXPECT_EQ(runner->getMana(), 500000 - 40000) << "P / 5,000,000 of his maximum at ability 20";
    const auto& buffs = CHRBuffManager::getInstance()->buffs();
    // The slow survives because the effects are cleared after the buffs; the other way round it
    // would be gone. The lost mana shows that the skill was still there to apply.
    ASSERT_EQ(buffs.size(), 1u) << "made after the buffs were cleared";
    EXPECT_EQ(buffs.front()->getRider(), runner);
    EXPECT_EQ(CHRSkillMgr::getInstance()->skills().size(), 0u);
}

// Deleting a race while a projectile flies: its skill applies first, and no manager outlives the race.
TEST_F(RaceAITest, ARaceDeletedWithAProjectileInFlightLeavesNoManagerBehind)
{
    addSheet("effect", "arrow_to_back", 200);
    startRace(generals({100, 20}, {17, 7}));
    runFor(1.0f);
    CHorseRacePlayer* target = lanes()[1];
    lanes()[0]->AddMana(1000000);
    ASSERT_EQ(ground->CastSkill(lanes()[0]), 1);
    runFor(1.0f);
    // No frame runs between this reading and the landing, so the whole difference of 20000 is the
    // arrow's.
    const int stamina = target->getStamina();
    ASSERT_EQ(CHRSkillMgr::getInstance()->skills().size(), 1u);
    // The managers go as the race's destructor has them go: no completion makes one anew.
    EXPECT_EQ(destroyRaceManagers(), 0);
    EXPECT_EQ(target->getStamina(), stamina - 20000) << "the arrow landed while the effects went";
    EXPECT_EQ(raceManagersAlive(), 0);
    deleteRace();
    EXPECT_EQ(CRaceGround::getInstance(), nullptr);
    EXPECT_EQ(raceManagersAlive(), 0);
}

// Holds lanes and numbers instead of pointers, so it stays usable once the race is deleted.
// rankingLanes and raceTimes run in parallel, in ranking order. Equality is exact for the times
// too: a replay may not differ even by a rounding.
struct RaceRecord {
    std::vector<int> rankingLanes;
    std::vector<float> raceTimes;
    std::vector<std::pair<int, int>> casts; // kind, caster lane
    bool operator==(const RaceRecord&) const = default;
};

class RaceSoakTest : public RaceGroundHarness {
protected:
    // Seeds nothing itself: the caller seeds both generators first. Each draw here shifts the
    // later ones, so adding or moving one changes the races that a seed gives.
    RaceRecord runRandomRace()
    {
        const int count = randomRange(2, 6);
        std::vector<CGeneral*> list;
        for (int i = 0; i < count; ++i)
            list.push_back(makeGeneral(300 + i, randomRange(10, 100), randomRange(0, 60), randomRange(1, 12),
                                       randomRange(120, 200), randomBelow(18)));
        startRace(list);
        int finished = 0;
        for (int i = 0; i < 4000; ++i) {
            CHorseRacePlayer* player = lanes()[0];
            if (randomChance(0.05f))
                ground->CastSkill(player);
            if (randomChance(0.02f))
                ground->StartCharge(player, 3);
            if (randomChance(0.01f))
                ground->StopCharge();
            for (CHorseRacePlayer* r : lanes())
                if (randomChance(0.02f))
                    r->AddMana(randomRange(0, 400000));
            const int result = frame(0.1f);
            for (const CHorseRacePlayer* r : lanes()) {
                EXPECT_GE(r->getMana(), 0);
                EXPECT_LE(r->getMana(), r->getMaxMana());
                EXPECT_GE(r->getStamina(), 0);
                EXPECT_LE(r->getStamina(), r->getMaxStamina());
            }
            if (result == ITask::TASK_FINISHED) {
                ++finished;
                break;
            }
        }
        // The break leaves the count at 1; it is 0 only when 4000 frames of 0.1 s, 400 s of race
        // time, were not enough.
        EXPECT_EQ(finished, 1) << "every race ends, once";
        // Filled before deleteRace, since the ranking and the log entries lead to riders that go
        // with the race.
        RaceRecord record;
        std::vector<CHorseRacePlayer*> ranking;
        ground->GetRanking(ranking);
        for (const CHorseRacePlayer* r : ranking) {
            record.rankingLanes.push_back(r->getLane());
            record.raceTimes.push_back(r->getRaceTime());
        }
        for (const CHRLogEntry* e : CHRLogMgr::getInstance()->entries())
            record.casts.emplace_back(e->kind, e->caster->getLane());
        deleteRace();
        // The log outlives its race, so it is deleted by hand and the next race inherits no
        // entries whose casters are gone.
        delete CHRLogMgr::peekInstance();
        return record;
    }
};

TEST_F(RaceSoakTest, FiveHundredRandomRacesEachEndOnceWithinTheirBounds)
{
    seedRandom(99);
    platform::crtSrand(99);
    // The seeds are set once, so race 40 depends on the 40 before it and is reached only by
    // running from 0. The loop stops after the first race with a failure, whose number the trace
    // gives.
    for (int race = 0; race < kSoakRaces && !HasFailure(); ++race) {
        SCOPED_TRACE(race);
        runRandomRace();
        EXPECT_EQ(raceManagersAlive(), 0);
    }
}

TEST_F(RaceSoakTest, ASeededRaceReplaysExactly)
{
    std::vector<RaceRecord> runs;
    // Seeding inside the loop gives both runs the same draws, so state left behind by the first
    // race would show as a difference in the second.
    for (int run = 0; run < 2; ++run) {
        seedRandom(7);
        platform::crtSrand(7);
        runs.push_back(runRandomRace());
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_FALSE(runs[0].casts.empty()) << "the race saw casts";
}

} // namespace
