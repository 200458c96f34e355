/*
 * Follows a discord work from its start to the agent's return. The price is paid at once and the
 * agent walks in state 1. On arrival in state 2 the outcome is settled and he waits in phase 11;
 * phase 40 shows the illustration, and state 3 takes him home until the work is idle. The tests
 * steer the outcome by freezing the draws only for the walk and arrival, then read relations,
 * prestige, reports and the work's own data.
 */
#include "SwayFixture.h"

#include "game/DiplomacyChances.h"
#include "general/RelationRules.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <string>

namespace {

// Camp 0 is the player's (capital 1), camp 1 holds cities 3 and 4, camp 2 cities 5 and 6.
class AlienateWork : public SwayFixture {
protected:
    void SetUp() override
    {
        SwayFixture::SetUp();
        for (int c = 1; c <= 6; ++c)
            city(c)->setMoney(10000);
        // These are the agents the tests send out: officer 1 for the player's camp and officer 5
        // for camp 2.
        for (CGeneral* g : {officer(1), officer(5)}) {
            g->setAbilityTotal(13, 90);
            g->setAbilityTotal(26, 90);
        }
    }
    // Starts agent's discord work against camp target, turning it from camp against.
    CWork& start(CGeneral* agent, int target, int against, int item = 0)
    {
        // The price of 1000 comes out of the 10000 each city was given, so the money tests expect
        // 9000 after a start.
        agent->startAlienateWork(camp(target), camp(against), 1000, item);
        return workOf(agent);
    }
    // Walks the work out with every roll passing (all 0) or failing (all at the top).
    int arrive(CWork& w, bool pass)
    {
        // The top draw fails a roll only when the chance is below 1; a test that needs a failure
        // has to make sure of that first.
        freezeDraws(pass ? 0 : 32767);
        const int day = runUntilState(w, 2);
        releaseDraws();
        return day;
    }
};

TEST_F(AlienateWork, WalksOutAtMostTwoRoutePointsADayWaitsThreeOrFourDaysAndComesHome)
{
    CWork& w = start(officer(1), 2, 1);
    EXPECT_EQ(w.getType(), 29);
    EXPECT_EQ(w.getClass(), 5);
    EXPECT_EQ(city(1)->getMoney(), 9000) << "the price is paid at the start";
    std::size_t before = 0;
    int arrival = -1;
    for (int day = 1; day <= 40 && arrival < 0; ++day) {
        runDay(w, day);
        const CWork::TileList* path = w.getPath();
        // Arrival is checked before the path, because the path is only required while he is still
        // walking.
        if (w.state == 2) {
            arrival = day;
            break;
        }
        ASSERT_NE(path, nullptr) << day;
        if (day > 1) {
            // The first day is left out because before is still 0 and the unsigned subtraction
            // would wrap to a huge number. For the same reason a path that grew would fail here.
            EXPECT_LE(before - path->size(), 2u) << "day " << day;
        }
        before = path->size();
    }
    ASSERT_GT(arrival, 0);
    EXPECT_EQ(w.getTargetCity(), city(5));
    EXPECT_EQ(w.phase, 11);
    const int turned = runUntilState(w, 3, arrival + 1);
    ASSERT_GT(turned, 0);
    // The draws are not frozen in this test, so either length of wait is accepted.
    EXPECT_TRUE(turned - arrival == 3 || turned - arrival == 4) << turned - arrival;
    ASSERT_EQ(illustrations.shown.size(), 1u);
    EXPECT_GT(runUntilDone(w, turned + 1), 0);
    EXPECT_TRUE(w.isIdle());
    EXPECT_TRUE(reported("Surname11 Given11") && reported("home"));
}

TEST_F(AlienateWork, ASuccessLowersTheRelationAndTheDiscordItemScalesTheWholeNewValue)
{
    struct Case {
        int before, item;
    };
    for (const Case c : {Case{50, 0}, Case{50, 1}, Case{-30, 0}, Case{-30, 1}, Case{90, 1}}) {
        setRelation(2, 1, c.before);
        CWork& w = start(officer(1), 2, 1, c.item);
        // The loss is asked for before the arrival, while the relation still has its starting
        // value.
        const int damage = static_cast<int>(alienateRelationLoss(officer(1), camp(2), camp(1)));
        ASSERT_GT(arrive(w, true), 0);
        int expected = c.before - damage;
        // The factor applies to what is left and not to the loss. With a loss of 10, 50 becomes 40
        // and then 64, while -30 becomes -40 and then -64, so the item helps a friendly pair and
        // hurts a hostile one.
        if (c.item)
            expected = static_cast<int>(static_cast<float>(expected) * 1.6f);
        EXPECT_EQ(relation(2, 1), clampRelation(expected)) << c.before << " item " << c.item;
        EXPECT_EQ(w.data<TAlienateData>()->result, 1);
        EXPECT_TRUE(reported(name(2) + " turned from " + name(1)));
        w.reset();
    }
    // With the item a friendly pair ends friendlier than it was: the old rule, kept.
    EXPECT_GT(relation(2, 1), 90 - 15);
}

TEST_F(AlienateWork, AFailureCostsTheOwnCampAndItsLeaderAndOnlyThePlayersSideGetsTheDetails)
{
    struct Case {
        const char* name;
        int agentCity, target, against, own;
        bool details;
    };
    const Case cases[] = {
        {"the player's agent", 1, 2, 1, 0, true},
        {"a computer agent against the player", 5, 0, 1, 2, false},
    };
    for (const Case& c : cases) {
        // Both cases search the same log, so the first one's reports must not answer for the
        // second.
        CReportLog::getInstance()->clear();
        // The two relations with the agent's own camp start at 10 and must each lose 5. The one
        // between the two victims starts at 40 and must stay there.
        setRelation(c.target, c.own, 10);
        setRelation(c.against, c.own, 10);
        setRelation(c.target, c.against, 40);
        CGeneral* g = officer(c.agentCity);
        CGeneral* lo = leader(c.own);
        CGeneral* lt = leader(c.target);
        CGeneral* la = leader(c.against);
        // The added prestige gives the loss of 100 room to show in full.
        g->addPrestige(1000);
        lo->addPrestige(1000);
        const int gPrestige = g->getPrestige();
        const int loPrestige = lo->getPrestige();
        const int ltToLo = lt->getRelation(lo->getId());
        const int laToG = la->getRelation(g->getId());
        // With a chance of 1 even the top draw would pass, and the failure below would never come
        // about.
        ASSERT_LT(getAlienateRate(g, camp(c.against), camp(c.own)), 1.0f) << c.name;
        CWork& w = start(g, c.target, c.against);
        ASSERT_GT(arrive(w, false), 0) << c.name;
        EXPECT_EQ(w.data<TAlienateData>()->result, 0) << c.name;
        EXPECT_EQ(relation(c.target, c.own), 5) << c.name;
        EXPECT_EQ(relation(c.against, c.own), 5) << c.name;
        EXPECT_EQ(relation(c.target, c.against), 40) << c.name;
        EXPECT_EQ(lt->getRelation(lo->getId()), ltToLo - 10) << c.name;
        // The two leaders blame different people: the target's leader thinks less of the agent's
        // leader by 10, the other camp's leader less of the agent himself by 5.
        EXPECT_EQ(la->getRelation(g->getId()), laToG - 5) << c.name;
        EXPECT_EQ(g->getPrestige(), gPrestige - 100) << c.name;
        EXPECT_EQ(lo->getPrestige(), loPrestige - 100) << c.name;
        EXPECT_TRUE(reported("discord against")) << c.name;
        // Among the texts this fixture adds, only the detailed line contains this word, so finding
        // it tells whether the details were reported.
        EXPECT_EQ(reported("toward"), c.details) << c.name;
        w.reset();
    }
}

TEST_F(AlienateWork, AGoneCampOrACajolingUnderWayLeavesTheRelationsAlone)
{
    setRelation(2, 1, 40);
    // An officer of the target's capital cajoling a general of the other camp blocks the discord.
    CGeneral* cajoler = officer(5);
    cajoler->startCajoleWork(officer(3), 200, -1, 0);
    CWork& w = start(officer(1), 2, 1);
    ASSERT_GT(arrive(w, true), 0);
    EXPECT_EQ(relation(2, 1), 40);
    // The draws were all passing, so this result comes from the block and not from a failed roll.
    EXPECT_EQ(w.data<TAlienateData>()->result, 0);
    EXPECT_EQ(reportCount(), 0) << "no trace but the money";
    w.reset();
    // The cajoling must end here, or it would block the second half as well.
    cajoler->getWork()->reset();

    CWork& again = start(officer(1), 2, 1);
    runDay(again, 1);
    // The camp goes only after a day on the road, so the work was started against a camp still in
    // play.
    camp(1)->active = 0;
    ASSERT_GT(arrive(again, true), 0);
    camp(1)->active = 1;
    EXPECT_TRUE(reported(name(1) + " is gone"));
    EXPECT_EQ(relation(2, 1), 40);
}

TEST_F(AlienateWork, TheWalkFollowsACapitalThatMoves)
{
    CWork& w = start(officer(1), 1, 2);
    runDay(w, 1);
    // The capital moves when he is already walking, so the work has to change its goal on the way.
    camp(1)->setCapital(city(4));
    ASSERT_GT(arrive(w, true), 0);
    EXPECT_EQ(w.getTargetCity(), city(4));
    const auto at = city(4)->getMapPosition();
    // The target city alone would not show that he really went there, so his position is checked
    // too, within 36 on each axis.
    EXPECT_LE(std::abs(w.posx - at.first), 36);
    EXPECT_LE(std::abs(w.posy - at.second), 36);
}

TEST_F(AlienateWork, TheIllustrationTellsTheOutcomeAndHoldsTheDayWhileOpen)
{
    for (const bool pass : {true, false}) {
        illustrations.shown.clear();
        illustrations.captions.clear();
        illustrations.hold = true;
        CWork& w = start(officer(1), 2, 1);
        ASSERT_GT(arrive(w, pass), 0);
        runUntilPhase(w, 40, 20, 30);
        ASSERT_EQ(w.phase, 40);
        EXPECT_EQ(w.update(30, 0.016f), CWork::kCallAgain) << "the day waits on the open screen";
        // The work has been updated once more while waiting and must not have presented the
        // illustration a second time.
        ASSERT_EQ(illustrations.shown.size(), 1u);
        EXPECT_EQ(illustrations.shown[0], pass ? 80 : 81);
        // The caption names the camp turned against first and the target second, the reverse of
        // the order in start.
        EXPECT_EQ(illustrations.captions[0], (pass ? "OK " : "NO ") + name(1) + " and " + name(2));
        illustrations.hold = false;
        // The held show left finished false, so clearing hold alone would keep the work waiting.
        illustrations.finished = true;
        EXPECT_EQ(w.update(30, 0.016f), 1);
        EXPECT_EQ(w.state, 3);
        EXPECT_EQ(HeldIllustrationScreen::currentCaption(), "") << "the text callback is cleared";
        w.reset();
    }
}

TEST_F(AlienateWork, ASaveInTheWaitKeepsTheSuccessAndAnOlderSaveReadsAsFailure)
{
    CWork& w = start(officer(1), 2, 1);
    runDay(w, 1);
    const std::string walking = saved(w);
    EXPECT_NE(walking.find("<walkdata"), std::string::npos) << walking;
    w.reset();
    loadInto(w, walking);
    ASSERT_NE(w.data<TAlienateData>(), nullptr) << walking;
    ASSERT_GT(arrive(w, true), 0) << "a work loaded mid-walk arrives";
    ASSERT_EQ(w.phase, 11);
    const std::string waiting = saved(w);
    // The outcome is settled on arrival, so a save made during the wait already holds it.
    EXPECT_NE(waiting.find("isusedliteitem=\"0\"result=\"1\""), std::string::npos) << waiting;

    for (const bool older : {false, true}) {
        std::string line = waiting;
        // Cutting out the attribute makes the line of a save that knows no result; the loader must
        // then read 0.
        if (older)
            line.erase(line.find("result=\"1\""), std::string("result=\"1\"").size());
        illustrations.shown.clear();
        w.reset();
        loadInto(w, line);
        ASSERT_NE(w.data<TAlienateData>(), nullptr) << line;
        EXPECT_EQ(w.data<TAlienateData>()->targetCamp, camp(2));
        EXPECT_EQ(w.data<TAlienateData>()->alienaCamp, camp(1));
        // No draws are frozen here: the illustration must follow from the loaded result and not
        // from a new roll.
        runUntilState(w, 3, 10, 20);
        ASSERT_EQ(illustrations.shown.size(), 1u);
        EXPECT_EQ(illustrations.shown[0], older ? 81 : 80) << (older ? "older save" : "saved result");
    }
}

TEST_F(AlienateWork, CancellingRefundsBeforeTheWalkAndSkipsTheIllustrationDuringTheWait)
{
    CWork& w = start(officer(1), 2, 1);
    // Cancelled before the first day, the work returns 1, goes idle and gives back the 1000.
    EXPECT_EQ(w.cancel(), 1);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(city(1)->getMoney(), 10000);

    CWork& again = start(officer(1), 2, 1);
    ASSERT_GT(arrive(again, true), 0);
    // Once he has arrived, cancelling returns 0 and only turns him homeward; the work stays busy
    // until he is back.
    EXPECT_EQ(again.cancel(), 0);
    EXPECT_EQ(again.state, 3);
    EXPECT_GT(runUntilDone(again, 10), 0);
    EXPECT_TRUE(illustrations.shown.empty());
    EXPECT_EQ(city(1)->getMoney(), 9000) << "no refund once under way";
}

} // namespace
