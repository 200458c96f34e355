/*
 * Follows an officer sent to win over a free general in city 4, from the journey to the attempt
 * and its outcome. The tests run the days up to the attempt, then fix the generator so that the
 * recruiting roll passes, or fails with a second chance. That second chance opens a challenge
 * whose scripted answer and card result decide whether the target joins. The world is shared by
 * the cases within a test, so each case puts the target back in city 4 and empties the works
 * before the next.
 */
#include "AwayFixture.h"
#include "../../CardGameCodes.h"
#include "ScriptedDraws.h"

#include "common/GameRandom.h"
#include "common/ReportLog.h"
#include "game/CTurnBased.h"
#include "game/RecruitChances.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <set>

namespace {

class EmployWork : public AwayFixture {
protected:
    void SetUp() override
    {
        AwayFixture::SetUp();
        target = general(500);
        city(4)->addFreeGeneral(target, false);
        target->setExp(1000);
        // Charm and persuasion enough for a chance between 0 and 1.
        for (CGeneral* r : {officer(1), officer(2)}) {
            r->setAbilityTotal(25, 100);
            r->setAbilityTotal(29, 100);
        }
    }
    CGeneral* recruiter() const { return officer(1); }
    // Runs the days until the attempt is due (phase 4 set for the next day); the day of the arrival.
    int runToAttempt(CWork& w)
    {
        const int arrival = runUntilState(w, 2);
        // Stops on the day that sets phase 4, so the caller's next `runDay` makes the attempt. The
        // generator has to be scripted between the two, after the draws of the journey.
        for (int day = arrival + 1; day < arrival + 10 && w.phase != 4; ++day)
            runDay(w, day);
        return arrival;
    }
    // The attempt's draws: the recruiting roll fails (code 1) and the second-chance roll passes.
    void scriptSecondChance()
    {
        // The rate must lie strictly between 0 and 1: at 1 no draw up to 32767 fails the first
        // roll, and at 0 none passes the second. With a rate of 0.5 the first draw must be 16384
        // or more and the second below 8192.
        const float rate = getRecruitRate(recruiter(), target);
        ASSERT_GT(rate, 0.0f);
        ASSERT_LT(rate, 1.0f);
        ASSERT_TRUE(scriptDraws({[rate](int v) { return rate * 32768.0f <= static_cast<float>(v); },
                                 [rate](int v) { return rate * 0.5f * 32768.0f > static_cast<float>(v); }}));
    }
    CGeneral* target = nullptr;
};

TEST_F(EmployWork, TheAttemptComesOnTheFifthOrSixthDayAfterTheArrival)
{
    std::set<int> gaps;
    for (int seed = 1; seed <= 12; ++seed) {
        seedRandom(seed);
        CWork& w = workOf(recruiter());
        w.startEmploy(target);
        const int arrival = runUntilState(w, 2);
        ASSERT_GT(arrival, 0);
        // `findday` is read once the work is waiting. The gap is two days longer, so gaps of 5 and
        // 6 mean values of 3 and 4.
        const int findday = w.data<TEmployData>()->findday;
        const int attempt = runUntilState(w, 3, arrival + 1);
        EXPECT_EQ(attempt - arrival, findday + 2) << "seed " << seed;
        gaps.insert(attempt - arrival);
        w.reset();
        // The attempt may have succeeded or failed, so the target is taken out of both cities
        // before he returns to city 4.
        city(4)->removeGeneral(target, false);
        city(1)->removeGeneral(target, false);
        target->getWork()->reset();
        city(4)->addFreeGeneral(target, false);
    }
    // Twelve seeds must between them produce both gaps, and no other.
    EXPECT_EQ(gaps, (std::set<int>{5, 6}));
}

TEST_F(EmployWork, AnEmployedTargetJoinsWithHalfHisExperienceAndTheLeaderGainsByScore)
{
    struct Case {
        int score, prestige;
    };
    // Only scores 8 to 10 bring the leader prestige; 7 and 11 test the values just outside.
    for (const Case c : {Case{7, 0}, Case{8, 10}, Case{9, 15}, Case{10, 20}, Case{11, 0}}) {
        target->score = c.score;
        // Each success halves his experience, so it is set back to 1000 for the expected 500 to
        // hold in each case.
        target->setExp(1000);
        const int before = leader(0)->getPrestige();
        CWork& w = workOf(recruiter());
        w.startEmploy(target);
        runToAttempt(w);
        // A raw draw of 0 lies below any positive rate. The freeze comes after the journey, which
        // keeps its ordinary draws.
        freezeDraws(0); // the recruiting roll passes
        runDay(w, 20);
        releaseDraws();
        EXPECT_EQ(target->getCity(), city(1)) << c.score;
        EXPECT_EQ(target->getCamp(), camp(0));
        EXPECT_EQ(target->getExp(), 500);
        EXPECT_EQ(target->getEntryYear(), campaignInPlay().year);
        EXPECT_EQ(target->getWork()->getType(), 12) << "he walks to his new city";
        EXPECT_EQ(leader(0)->getPrestige() - before, c.prestige) << c.score;
        EXPECT_TRUE(reported("Surname11 Given11 won Surname500 Given500 over"));
        EXPECT_GT(runUntilDone(w, 21), 0);
        EXPECT_TRUE(w.isIdle());
        // Back to where he was for the next case.
        city(1)->removeGeneral(target, false);
        target->getWork()->reset();
        city(4)->addFreeGeneral(target, false);
    }
}

TEST_F(EmployWork, TheChallengeIsOfferedOnlyForARefusalInThePlayersCapital)
{
    struct Case {
        const char* name;
        int fromCity;
        bool battle;
        int officialtype;
        bool offered;
    };
    // The first row is the one that gets the challenge, and each later row changes one condition
    // of it: the city, the battle or the office class.
    const Case cases[] = {
        {"capital", 1, false, 0, true},
        {"other city of the player", 2, false, 0, false},
        {"battle on the map", 1, true, 0, false},
        {"target of office class 1", 1, false, 1, false},
    };
    // Only the address of this empty work is used, as a sign that a battle is on the map.
    CWork battle;
    for (const Case& c : cases) {
        CGeneral* r = officer(c.fromCity);
        target->officialtype = c.officialtype;
        campaignInPlay().battleWork = c.battle ? &battle : nullptr;
        screens.opened.clear();
        CWork& w = workOf(r);
        w.startEmploy(target);
        runToAttempt(w);
        // The rate depends on the recruiter, who differs between rows, so the draws are scripted
        // here and not through `scriptSecondChance`, which uses the officer of city 1.
        const float rate = getRecruitRate(r, target);
        ASSERT_GT(rate, 0.0f) << c.name;
        ASSERT_TRUE(scriptDraws({[rate](int v) { return rate * 32768.0f <= static_cast<float>(v); },
                                 [rate](int v) { return rate * 0.5f * 32768.0f > static_cast<float>(v); }}));
        runDay(w, 20);
        EXPECT_EQ(!screens.opened.empty(), c.offered) << c.name;
        EXPECT_EQ(w.state, 3) << c.name;
        w.reset();
    }
    // The campaign outlives this test, so it must not keep a pointer to the local `battle`.
    campaignInPlay().battleWork = nullptr;
}

TEST_F(EmployWork, TheDayWaitsWhileTheChallengeIsOpen)
{
    screens.hold = true;
    screens.answer = 1;
    screens.cardResult = 1;
    CWork& w = workOf(recruiter());
    w.startEmploy(target);
    runToAttempt(w);
    scriptSecondChance();
    // The day is stepped by hand because `runDay` would repeat the update up to 1000 times and
    // then end the day with the screen still held. A step of 0 adds no time, so only the releases
    // can move the work on.
    w.beginDay(20);
    EXPECT_EQ(w.update(20, 0.f), CWork::kCallAgain);
    // Each release answers one screen and thereby opens the next, so four rounds cover the
    // illustration, the question, the cards and the talk.
    for (int screen = 0; screen < 4; ++screen) {
        EXPECT_EQ(w.update(20, 0.f), CWork::kCallAgain) << screen;
        EXPECT_TRUE(screens.releaseAll()) << screen;
    }
    EXPECT_EQ(screens.opened, (std::vector<std::string>{"illustration", "question", "cards", "talk"}));
    // The boxes show markup: the plain words alone would leave them empty.
    EXPECT_EQ(screens.texts.front(), reportLineMarkup("Surname11 Given11 asks for a game"));
    // With the last box closed the update stops asking for another call, and the work is already
    // on its way home.
    EXPECT_EQ(w.update(20, 0.f), 0);
    EXPECT_EQ(w.state, 3);
    EXPECT_EQ(target->getCamp(), camp(0)) << "a won card game employs him";
}

TEST_F(EmployWork, CardGameResults)
{
    struct Case {
        int answer, result;
        bool employed;
        int regard; // toward the player's leader
        const char* talk;
    };
    // In the first row the challenge is declined, so its winning card result of 1 doesn't count.
    // Among the accepted games, results 1, 2 and 3 employ him with a regard of 0, 20 and 50, while
    // 0 and 7 lose him with 2 and 0.
    const Case cases[] = {
        {0, 1, false, 2, nullptr},    {1, 0, false, 2, "refused"},  {1, 1, true, 0, "accepted"},
        {1, 2, true, 20, "accepted"}, {1, 3, true, 50, "accepted"}, {1, 7, false, 0, "refused"},
    };
    for (const Case& c : cases) {
        screens.answer = c.answer;
        screens.cardResult = c.result;
        screens.texts.clear();
        // Earlier rows leave a regard behind, so it is cleared to let each expected number stand
        // alone.
        target->clearRelations();
        CWork& w = workOf(recruiter());
        w.startEmploy(target);
        runToAttempt(w);
        scriptSecondChance();
        runDay(w, 20);
        EXPECT_EQ(target->getCamp() == camp(0), c.employed) << c.result;
        EXPECT_EQ(target->getRelation(leader(0)->getId()), c.regard) << c.answer << "/" << c.result;
        if (c.talk) {
            EXPECT_EQ(screens.texts.back(), reportLineMarkup(c.talk)) << c.result;
        }
        EXPECT_EQ(w.state, 3);
        w.reset();
        // A target who was not won never left city 4, so only an employed one is moved back.
        if (c.employed) {
            city(1)->removeGeneral(target, false);
            target->getWork()->reset();
            city(4)->addFreeGeneral(target, false);
        }
    }
}

TEST_F(EmployWork, EveryCardGamesCodeDecidesTheChallengeAsTheSharedTableSays)
{
    for (const TCardGameCode& row : cardGameCodes()) {
        screens.answer = 1;
        screens.cardResult = row.code;
        target->clearRelations();
        CWork& w = workOf(recruiter());
        w.startEmploy(target);
        runToAttempt(w);
        scriptSecondChance();
        runDay(w, 20);
        EXPECT_EQ(target->getCamp() == camp(0), row.won) << row.how;
        w.reset();
        // This asks where he really is and not what the row expects, so one failed row doesn't
        // spoil those after it.
        if (target->getCamp() == camp(0)) {
            city(1)->removeGeneral(target, false);
            target->getWork()->reset();
            city(4)->addFreeGeneral(target, false);
        }
    }
}

TEST_F(EmployWork, ATargetInTheRecruitersOwnCityIsNotJittered)
{
    // He must leave city 4 first, so that he is a free general of the recruiter's city alone.
    city(4)->removeGeneral(target, false);
    city(1)->addFreeGeneral(target, false);
    CWork& w = workOf(recruiter());
    w.startEmploy(target);
    // The work's position must equal the city's tile exactly, with no offset in either direction.
    EXPECT_EQ(w.posx, city(1)->getMapPosition().first);
    EXPECT_EQ(w.posy, city(1)->getMapPosition().second);
    EXPECT_EQ(runUntilState(w, 2), 2) << "the first step stays on the city's tile, the second arrives";
}

} // namespace
