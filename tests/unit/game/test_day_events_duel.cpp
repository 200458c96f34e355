/*
 * Exercises the day events that turn an NPC's challenge into a duel with an officer of the player.
 * The fixture puts the campaign singletons into a state where a challenge is due, and doubles
 * stand in for the talk and duel screens. A test runs a day through dayevents::runDayEvents, which
 * opens the talk, then hands the fighters and a callback to HeldDuel; calling finish settles the
 * duel and lets turnMayGoOn turn true. The state is process-wide, so SetUp and TearDown both put
 * it back.
 */
#include "RulesFixture.h"
#include "turn/TurnFixture.h"

#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "game/DayEvents.h"
#include "game/TurnAnnouncements.h"
#include "game/TurnLists.h"
#include "game/TurnServices.h"
#include "game/works/AwayServices.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/ReportLog.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The duel preparation screen, held open until the test reports the duel's end.
class HeldDuel : public IAwayScreens {
public:
    // One callback is kept at a time: a second duel shown before finish would replace it, while
    // fighters would still list both pairs.
    void showDuelReady(CGeneral* general, CGeneral* opponent, std::function<void(int)> onResult) override
    {
        fighters.push_back({general, opponent});
        pending = std::move(onResult);
    }
    // The callback is taken out and the member emptied before the call, so a callback that opens a
    // new duel can store its own without losing it. With nothing pending the call does nothing,
    // which the cases without a duel rely on.
    void finish(int result)
    {
        auto report = std::move(pending);
        pending = nullptr;
        if (report)
            report(result);
    }
    std::vector<std::pair<CGeneral*, CGeneral*>> fighters;
    std::function<void(int)> pending;
};

class DuelChallengeTest : public RulesFixture {
protected:
    static constexpr int kChallengerGeneral = 700;
    // With the rule (eventDay + 7) mod 29 this gives (0 + 7) mod 29 = 7, so the constant holds
    // only while eventDay stays 0 as SetUp leaves it.
    static constexpr int kDuelDay = 7; // event day 0

    void SetUp() override
    {
        RulesFixture::SetUp();
        dayevents::reset();
        announcements::clear();
        screens.traceSteps = false;
        turnservices::setScreens(&screens);
        awayservices::setScreens(&duel);
        CNpcInfoManager::getInstance()->reset();
        fresh(kChallengerGeneral);
        arrangeChallenge();
        CTurnBased* turn = CTurnBased::getInstance();
        turn->eventDay = 0;
        turn->duelResult = 0;
        turn->continueFlag = 1;
        campaignInPlay().battleWork = nullptr;
    }

    // The services hold raw pointers to screens and duel, members of this fixture, so they must be
    // detached before the fixture dies. battleWork goes too, since a test may have pointed it at a
    // local object.
    void TearDown() override
    {
        dayevents::reset();
        announcements::clear();
        CNpcInfoManager::getInstance()->reset();
        awayservices::setScreens(nullptr);
        turnservices::resetAll();
        CTurnBased* turn = CTurnBased::getInstance();
        turn->duelResult = 0;
        turn->continueFlag = 1;
        campaignInPlay().battleWork = nullptr;
        RulesFixture::TearDown();
    }

    // The NPC in the player's second city calls out its officer.
    void arrangeChallenge()
    {
        // Writes all the fields that the cases of the condition table change, so calling it again
        // undoes the case before.
        challenged()->personalstate = CGeneral::kServing;
        challenged()->getWork()->type = -1;
        CNpcInfo* npc = challenger();
        npc->currentTask = 56;
        npc->city = city(2);
        npc->generalId = kChallengerGeneral;
        npc->challengeTarget = challenged()->getId();
    }

    static CNpcInfo* challenger() { return CNpcInfoManager::getInstance()->getNpc(28); }
    // The officer of the player's second city.
    CGeneral* challenged() const { return officer(2); }

    static std::vector<CReportLog::Line> reportsOfKind(int kind)
    {
        std::vector<CReportLog::Line> lines;
        for (const auto& line : CReportLog::getInstance()->lines())
            if (line.kind == kind)
                lines.push_back(line);
        return lines;
    }

    turntest::Doubles screens;
    HeldDuel duel;
};

TEST_F(DuelChallengeTest, ChallengeNeedsAServingOfficerAtHomeInThePlayersCity)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        bool staged;
    };
    const Case cases[] = {
        {"all conditions met", [] {}, true},
        {"no challenged general named", [] { challenger()->challengeTarget = 0; }, false},
        {"the id names nobody", [] { challenger()->challengeTarget = 4321; }, false},
        {"not serving", [this] { challenged()->personalstate = CGeneral::kChild; }, false},
        {"away on a march", [this] { challenged()->getWork()->type = 6; }, false},
        {"the player's leader", [this] { challenger()->challengeTarget = leader(0)->getId(); }, false},
        {"the NPC stays in another camp's city", [this] { challenger()->city = city(3); }, false},
        {"the NPC stays nowhere", [] { challenger()->city = nullptr; }, false},
        {"another task", [] { challenger()->currentTask = 55; }, false},
        {"the NPC has no general of his own", [] { challenger()->generalId = 0; }, false},
    };
    // Cases share one fixture, so the challenge is arranged afresh, the open duel finished and the
    // fighter list emptied on each pass; otherwise one case would leak into the next.
    for (const Case& c : cases) {
        arrangeChallenge();
        c.change();
        // The condition is asked on its own before the day runs, so a wrong condition can be told
        // from a wrong staging.
        EXPECT_EQ(dayevents::challengedGeneral() != nullptr, c.staged) << c.name;
        dayevents::runDayEvents(kDuelDay);
        EXPECT_EQ(dayevents::duelOpen(), c.staged) << c.name;
        EXPECT_EQ(duel.fighters.size(), c.staged ? 1u : 0u) << c.name;
        duel.finish(3);
        EXPECT_TRUE(dayevents::turnMayGoOn()) << c.name;
        duel.fighters.clear();
    }
}

TEST_F(DuelChallengeTest, OnlyTheDuelDayStagesIt)
{
    CTurnBased::getInstance()->eventDay = 25; // (25 + 7) mod 29 = 3
    // The other 29 days run back to back without a finish in between, and one check after the loop
    // covers them.
    for (int day = 1; day <= 30; ++day)
        if (day != 3)
            dayevents::runDayEvents(day);
    EXPECT_FALSE(dayevents::duelOpen());
    dayevents::runDayEvents(3);
    EXPECT_TRUE(dayevents::duelOpen());
}

TEST_F(DuelChallengeTest, WoundWeightsForAnAbilityGapOfTen)
{
    const std::array<int, 3> expected = {100, 35, 10};
    EXPECT_EQ(dayevents::woundWeights(10), expected);
    struct Case {
        int d;
        int r;
        int outcome;
    };
    // The weights are laid end to end and the roll picks the band. For d = 10 they are 100, 35 and
    // 10: rolls up to 100 give outcome 0, 101 to 135 give 1, 136 to 144 give 2. For d = 0 the
    // bands end at 115, so 110 gives 1, while 116 lies past them all and falls back to 0.
    const Case cases[] = {
        {10, 0, 0},   {10, 100, 0}, {10, 101, 1}, {10, 135, 1},
        {10, 136, 2}, {10, 144, 2}, {-8, 100, 0}, // both further weights are 0: only the light wound is left
        {-8, 101, 0}, {0, 110, 1},  {0, 116, 0},  // d = 0: weights 100, 15, 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(dayevents::woundOutcomeAt(c.d, c.r), c.outcome) << "d " << c.d << " r " << c.r;
    // A weaker opponent brings the further weights down to 0, not below it; a negative weight
    // would shift the bands.
    EXPECT_EQ(dayevents::woundWeights(-8), (std::array<int, 3>{100, 0, 0}));
}

TEST_F(DuelChallengeTest, TheDayWaitsForTheTalkAndThenForTheDuelsEnd)
{
    screens.holdTalk = true;
    CGeneral* g = challenged();
    const int healthBefore = g->getHealthState();
    dayevents::runDayEvents(kDuelDay);
    ASSERT_TRUE(screens.pendingTalkClose) << "the challenged general speaks first";
    EXPECT_TRUE(duel.fighters.empty());
    // The flag holds the day only during the talk. Once the duel screen is open the flag is 1
    // again, and turnMayGoOn alone keeps the turn waiting.
    EXPECT_EQ(CTurnBased::getInstance()->continueFlag, 0);
    EXPECT_FALSE(dayevents::turnMayGoOn());

    auto close = std::move(screens.pendingTalkClose);
    screens.pendingTalkClose = nullptr;
    close();
    ASSERT_EQ(duel.fighters.size(), 1u);
    // The challenged officer is the first fighter, so the result code is read from his side: 1 is
    // his defeat.
    EXPECT_EQ(duel.fighters[0].first, g);
    EXPECT_EQ(duel.fighters[0].second, CGeneralManager::getInstance()->getGeneral(kChallengerGeneral));
    EXPECT_EQ(CTurnBased::getInstance()->continueFlag, 1);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_FALSE(dayevents::turnMayGoOn()) << "no result from the duel screen yet";
    EXPECT_TRUE(reportsOfKind(3).empty());

    duel.finish(1);
    EXPECT_TRUE(dayevents::turnMayGoOn());
    EXPECT_FALSE(dayevents::duelOpen());
    EXPECT_EQ(CTurnBased::getInstance()->duelResult, 0);
    EXPECT_GT(g->getHealthState(), healthBefore) << "a lost duel wounds him";
    const int health = g->getHealthState();
    // The roll is not frozen here, so whichever of the three wound states comes out is accepted.
    EXPECT_TRUE(health == 1 || health == 4 || health == 7) << health;
    EXPECT_EQ(reportsOfKind(3).size(), 1u);
}

TEST_F(DuelChallengeTest, AWonDuelLeavesHimUnharmed)
{
    CGeneral* g = challenged();
    const int healthBefore = g->getHealthState();
    // The same challenge can be staged again on the same day once the duel before it is finished;
    // each round adds a report of kind 3, hence three at the end.
    for (int result : {3, 5, 2}) {
        dayevents::runDayEvents(kDuelDay);
        ASSERT_TRUE(dayevents::duelOpen());
        duel.finish(result);
        EXPECT_TRUE(dayevents::turnMayGoOn()) << result;
        EXPECT_EQ(g->getHealthState(), healthBefore) << result;
    }
    EXPECT_EQ(reportsOfKind(3).size(), 3u);
}

TEST_F(DuelChallengeTest, ABattleBegunMeanwhileSettlesTheDuelWithoutTheScreen)
{
    screens.holdTalk = true;
    dayevents::runDayEvents(kDuelDay);
    CWork battle;
    // The battle starts after the talk has opened but before it closes. The choice between screen
    // and immediate settlement must therefore be made when the talk closes, not when the day event
    // begins.
    campaignInPlay().battleWork = &battle;
    auto close = std::move(screens.pendingTalkClose);
    close();
    EXPECT_TRUE(duel.fighters.empty());
    EXPECT_TRUE(dayevents::turnMayGoOn());
    EXPECT_EQ(reportsOfKind(3).size(), 1u);
}

TEST_F(DuelChallengeTest, ANewGameFindsNothingOfTheOldOneOpen)
{
    screens.holdTalk = true;
    dayevents::runDayEvents(kDuelDay);
    ASSERT_TRUE(dayevents::duelOpen());
    turnlists::addFoundGeneral(officer(1), officer(3));
    announcements::queueMessageA("a city fell");
    // The open duel, the found generals and the message queues are reached through namespaces, not
    // through the turn object, yet releasing that object has to empty them as well.
    CTurnBased::release();
    EXPECT_FALSE(dayevents::duelOpen());
    EXPECT_TRUE(turnlists::foundGenerals().empty());
    EXPECT_TRUE(announcements::queues().messageA.empty());
    EXPECT_TRUE(dayevents::turnMayGoOn());
}

} // namespace
