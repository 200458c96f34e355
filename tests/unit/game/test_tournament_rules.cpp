/*
 * Checks the tournament rules from the choice of entrants to the prize, and the duel round beneath
 * them. The fixture builds generals with chosen abilities and swaps the prize giver for one that
 * records its call, so the prize can be read afterwards. Where chance matters the game generator
 * is seeded first. Two tests then compare its state with a run of counted draws, so a change in
 * the number of draws fails here even when the outcome looks right.
 */
#include "RulesFixture.h"

#include "common/GameRandom.h"
#include "duel/DuelRound.h"
#include "game/ItemRuleLinks.h"
#include "game/TournamentRules.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "platform/Platform.h"
#include "world/CCamp.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

struct PrizeRecord {
    int definition = 0;
    CCamp* camp = nullptr;
    int calls = 0;
};
// The prize giver captures nothing and writes here, so the record outlives a test. SetUp clears
// it, and a test with several tournaments clears it again before each.
PrizeRecord g_prize;

class TournamentRulesTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        g_prize = {};
        setTournamentPrizeGiver([](int definition, CCamp* camp) {
            g_prize.definition = definition;
            g_prize.camp = camp;
            ++g_prize.calls;
        });
    }

    void TearDown() override
    {
        installItemRuleLinks(); // back to the item side's links, which the start-up installs
        RulesFixture::TearDown();
    }

    // The arguments land in abilities 8, 11 and 10, in that order, and ability 15 is held at 50.
    // fresh() has to return a general without experience from an earlier use of the id: the
    // simulated duel test builds 40 and 41 anew for twenty seeds and expects exactly 2000 each
    // time.
    CGeneral* fighter(int id, int martial, int skill = 50, int riding = 50)
    {
        CGeneral* g = fresh(id);
        g->ability[8] = martial;
        g->ability[11] = skill;
        g->ability[10] = riding;
        g->ability[15] = 50;
        return g;
    }

    static std::vector<int> ids(const std::vector<CGeneral*>& list)
    {
        std::vector<int> out;
        for (const CGeneral* g : list)
            out.push_back(g->getId());
        return out;
    }
};

TEST_F(TournamentRulesTest, EntrantsAreTheStrongestOfficersThenReservedGenerals)
{
    // Nine officers in three camps; ability 8 by id, two of them level.
    const int martial[] = {0, 60, 70, 80}; // leaders 1..3
    for (int index = 0; index < kCampCount; ++index)
        leader(index)->ability[8] = martial[1 + index];
    for (int id = 1; id <= kCityCount; ++id)
        officer(id)->ability[8] = 40 + id;
    officer(6)->ability[8] = 80; // level with leader 3: the lower id (3) comes first
    for (int id = 9701; id <= 9703; ++id)
        fresh(id);
    std::vector<CGeneral*> out;
    EXPECT_EQ(selectTournamentEntrants(out), 12); // 3 camps: up to 4 each, all 9 officers, then 3 reserved
    const std::vector<int> taken = ids(out);
    // By ability 8 this reads 80, 80, 70, 60, 45, 44, 43, 42, 41: officer(6) has the id 16, and
    // officers 1 to 5 hold 41 to 45 under the ids 11 to 15.
    const std::vector<int> expected = {3, 16, 2, 1, 15, 14, 13, 12, 11};
    EXPECT_EQ(std::vector<int>(taken.begin(), taken.begin() + 9), expected);
    // The order among the reserved generals is left open, so they are compared as a set.
    std::set<int> reserved(taken.begin() + 9, taken.end());
    EXPECT_EQ(reserved, (std::set<int>{9701, 9702, 9703}));
}

TEST_F(TournamentRulesTest, HorseRaceTakesAtMostTwoOfACampAmongThreeCamps)
{
    for (int index = 0; index < kCampCount; ++index)
        leader(index)->ability[10] = 90 - index;
    for (int id = 1; id <= kCityCount; ++id)
        officer(id)->ability[10] = 50 + id;
    std::vector<CGeneral*> out;
    EXPECT_EQ(selectHorseRaceEntrants(out), 6); // no reserved generals in play
    std::map<const CCamp*, int> perCamp;
    for (const CGeneral* g : out)
        ++perCamp[g->getCamp()];
    for (const auto& [c, n] : perCamp)
        EXPECT_EQ(n, 2);
    // The leaders come first with 90, 89 and 88, then the better officer of each camp: 16 with 56,
    // 14 with 54, 12 with 52. Officers 15, 13 and 11 are third in their camps and stay out.
    EXPECT_EQ(ids(out), (std::vector<int>{1, 2, 3, 16, 14, 12}));
}

TEST_F(TournamentRulesTest, BracketRunsStagesTrainsEntrantsAndALevelMeetingGoesToTheFirstHalf)
{
    std::vector<CGeneral*> single = {fighter(40, 50)};
    EXPECT_EQ(runTournamentBracket(single), nullptr);

    // Nobody can hurt anybody: every meeting is level, so the first half wins each stage.
    std::vector<CGeneral*> level;
    for (int n = 0; n < 8; ++n)
        level.push_back(fighter(40 + n, 0, 0, 0));
    // Kept before the run, because the bracket shrinks the vector in place until the champion
    // alone is left.
    CGeneral* first = level[0];
    EXPECT_EQ(runTournamentBracket(level), first);
    EXPECT_EQ(ids(level), std::vector<int>{40});
    // Stage winners 40..43, then 40 and 41, then 40.
    const int expectedExp[] = {3000, 3000, 2000, 2000, 1000, 1000, 1000, 1000};
    // A meeting is worth 1000 to both sides, won or lost. General 41 fights in all three stages,
    // so he ends with as much as the champion although he loses the final.
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(CGeneralManager::getInstance()->getGeneral(40 + n)->abilityexp[8], expectedExp[n]) << 40 + n;
}

TEST_F(TournamentRulesTest, AnOpponentWithoutMartialOrRidingAbilityDoesNotBreakTheMeeting)
{
    seedRandom(2);
    // The winner sits in the second half here, so the level rule cannot have given him the win.
    // The second pair swaps the seats and puts the zero abilities on the other side of the
    // meeting.
    std::vector<CGeneral*> pair = {fighter(40, 0, 0, 0), fighter(41, 80, 80, 0)};
    EXPECT_EQ(runTournamentBracket(pair)->getId(), 41);
    std::vector<CGeneral*> other = {fighter(42, 80, 80, 0), fighter(43, 0, 0, 0)};
    EXPECT_EQ(runTournamentBracket(other)->getId(), 42);
    CGeneral* a = fighter(44, 0, 0, 0);
    CGeneral* b = fighter(45, 0, 0, 0);
    simulateDuel(a, b); // both without the divisors: finite damage, no fault
}

TEST_F(TournamentRulesTest, SimulatedDuelFavoursTheStrongerAndTrainsBoth)
{
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        CGeneral* strong = fighter(40, 200, 200, 200);
        CGeneral* weak = fighter(41, 20, 20, 20);
        EXPECT_TRUE(simulateDuel(strong, weak)) << seed;
        // The result speaks for the first argument, so swapping the two must turn it round. Two
        // duels at 1000 each make the 2000 below.
        EXPECT_FALSE(simulateDuel(weak, strong)) << seed;
        EXPECT_EQ(strong->abilityexp[8], 2000);
        EXPECT_EQ(weak->abilityexp[8], 2000);
    }
}

TEST_F(TournamentRulesTest, TheTournamentPrizeGoesToTheFinalistWhoIsNotReturned)
{
    for (int seed = 1; seed <= 10; ++seed) {
        seedRandom(seed);
        g_prize = {};
        std::vector<CGeneral*> entrants;
        for (int n = 0; n < 16; ++n) {
            // Ability 8 climbs from 30 to 135, so the weakest of the second camp, 86, still tops
            // the best of the first, 79.
            CGeneral* g = fighter(40 + n, 30 + 7 * n, 40 + 3 * n, 50);
            g->camp = n < 8 ? camp(1) : camp(2);
            entrants.push_back(g);
        }
        CGeneral* winner = runTournament(entrants);
        ASSERT_NE(winner, nullptr);
        ASSERT_EQ(g_prize.calls, 1);
        EXPECT_GE(g_prize.definition, 90130);
        EXPECT_LE(g_prize.definition, 90137);
        EXPECT_NE(g_prize.camp, winner->getCamp()) << seed;
    }
}

TEST_F(TournamentRulesTest, DuelByMartial)
{
    CGeneral* a = fighter(40, 80);
    CGeneral* b = fighter(41, 80);
    CGeneral* c = fighter(42, 60);
    seedRandom(17);
    int wins = 0;
    // A result of 3 means the first fighter won, 1 the second. Over 4000 even duels the share
    // strays by about 0.008, so 0.03 leaves almost four deviations: 1880 to 2120 wins pass.
    for (int n = 0; n < 4000; ++n)
        wins += duelByMartial(a, b) == 3 ? 1 : 0;
    EXPECT_NEAR(wins / 4000.0, 0.5, 0.03);
    // A lead of 20 points, 80 against 60, has to decide the duel whatever is drawn.
    for (int n = 0; n < 200; ++n) {
        EXPECT_EQ(duelByMartial(a, c), 3);
        EXPECT_EQ(duelByMartial(c, a), 1);
    }
    a->solores = "model_7";
    EXPECT_STREQ(getSoloRes(a), "model_7");
    EXPECT_STREQ(getSoloRes(nullptr), "");
}

TEST(DuelRoundRule, BeatsFollowTheMovesAndParriesTakeNoBasicBlow)
{
    DuelFighter a;
    a.ability8 = a.ability9 = a.ability10 = a.ability11 = a.ability15 = 100;
    DuelFighter b = a;
    struct Case {
        int moveA, moveB;
        bool firstHurtAt3, secondHurtAt3, firstHurtAt4, secondHurtAt4;
    };
    const Case cases[] = {
        {4, 5, true, true, false, false},   // two basic attacks trade main hits
        {1, 4, false, false, false, true},  // the parry takes nothing and counters at beat 4
        {2, 2, false, false, false, false}, // seizes hurt nobody
        {3, 1, false, false, true, false},  // a heavy blow into a parry: only the counter
    };
    for (const Case& c : cases) {
        seedRandom(4);
        int moveA = c.moveA;
        int moveB = c.moveB;
        // Damage taken per beat by the first and by the second fighter. The arrays start unset, so
        // the call has to fill the quiet beats with zero as well.
        int toFirst[7];
        int toSecond[7];
        resolveDuelRound(a, b, moveA, moveB, toFirst, toSecond);
        SCOPED_TRACE(testing::Message() << c.moveA << " vs " << c.moveB);
        EXPECT_EQ(toFirst[3] > 0, c.firstHurtAt3);
        EXPECT_EQ(toSecond[3] > 0, c.secondHurtAt3);
        EXPECT_EQ(toFirst[4] > 0, c.firstHurtAt4);
        EXPECT_EQ(toSecond[4] > 0, c.secondHurtAt4);
        for (int beat : {0, 1, 5, 6}) {
            EXPECT_EQ(toFirst[beat], 0);
            EXPECT_EQ(toSecond[beat], 0);
        }
    }
}

// The seats of a tournament decided without the player pick its champion and its prize: they are drawn by the
// game generator, one draw a seat from the last down, whatever the cosmetic generator gives.
TEST_F(TournamentRulesTest, SeatsWithoutThePlayerAreDrawnByTheGameGenerator)
{
    std::vector<CGeneral*> entrants;
    for (int n = 0; n < 16; ++n)
        entrants.push_back(fighter(40 + n, 50));
    std::vector<std::vector<int>> orders;
    for (unsigned cosmetic : {1u, 77u}) {
        std::vector<CGeneral*> seats = entrants;
        seedRandom(6);
        platform::crtSrand(cosmetic);
        drawTournamentSeats(seats);
        orders.push_back(ids(seats));
        const std::uint32_t after = randomState();
        // Going back to the same seed and skipping 15 draws must land on the same state: 16 seats,
        // less the first.
        seedRandom(6);
        skipRandomDraws(15);
        EXPECT_EQ(randomState(), after) << "a draw for each seat but the first";
    }
    EXPECT_EQ(orders[0], orders[1]);
    // This rests on the fixed seed 6, since a shuffle can in principle return the starting order.
    EXPECT_NE(orders[0], ids(entrants)) << "the seats are shuffled";
    std::vector<int> sorted = orders[0];
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, ids(entrants)) << "every entrant keeps a seat";
}

TEST(DuelRoundRule, DrawsTheGeneratorInAFixedOrder)
{
    DuelFighter a;
    a.ability8 = 90;
    a.ability11 = 70;
    DuelFighter b = a;
    seedRandom(8);
    int moveA = 4, moveB = 6, toFirst[7], toSecond[7];
    resolveDuelRound(a, b, moveA, moveB, toFirst, toSecond);
    // The state is compared and not the damage: one draw more or less in a round would shift all
    // the draws that come after it.
    const std::uint32_t after = randomState();
    seedRandom(8);
    for (int n = 0; n < 8; ++n) // two critical rolls and six hit factors
        randomRaw();
    EXPECT_EQ(randomState(), after);
}

} // namespace
