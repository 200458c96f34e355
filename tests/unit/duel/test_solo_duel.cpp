/*
 * Checks the rules of a solo duel: the order of its random draws, its result, health and captures,
 * the side that carries the result event, and the swap of sides. Most tests build two fighters and
 * two lists of five moves, call run and read the sides afterwards. Scripted draws fix the outcome
 * of the rule cases, while the draw-order test records the calls made to the game's own generator.
 * The last test runs a duel between two generals of the fixture's world and checks that their
 * health follows the duel.
 */
#include "DuelTestDraws.h"
#include "WorldFixture.h"

#include "common/GameRandom.h"
#include "duel/CSoloDuel.h"
#include "general/CGeneral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// A side gets one outcome for a round played, the final round included, so the length of the list
// is the number of rounds.
int roundsPlayed(const CSoloDuel& duel)
{
    return static_cast<int>(duel.side(0).outcomes.size());
}

// The beats at which a side took damage: the frame of a damage number (18 frames into its clip) against the
// start frames of the side's clips.
std::vector<int> damageBeats(const TSoloSide& side)
{
    // Two parallel lists: starts holds the frame at which a beat's clip begins and beats holds its
    // position in the round. The frame count runs on across rounds, while the beat returns to 0 at
    // a round marker.
    std::vector<int> starts;
    std::vector<int> beats;
    int frame = 0;
    int beat = 0;
    for (int clip : side.clips) {
        if (clip == kSoloRoundMarker) {
            beat = 0;
            continue;
        }
        // Clips after the last beat, such as the dead ends behind a fall, are neither recorded nor
        // counted. Counting them or the marker would shift the start frames of later clips away
        // from the event frames.
        if (beat < kSoloBeats) {
            starts.push_back(frame);
            beats.push_back(beat);
        }
        frame += beat < kSoloBeats ? soloClipFrames(clip) : 0;
        ++beat;
    }
    std::vector<int> out;
    for (const TSoloEvent& e : side.events) {
        if (e.kind != kSoloDamage)
            continue;
        // With clips of 36 frames, beat 3 starts at frame 108, so a number shown at frame 126
        // gives 126 - 18 = 108 and thus beat 3. A frame that matches no start becomes -1, which
        // makes the comparison fail instead of dropping the hit.
        const auto at = std::find(starts.begin(), starts.end(), e.frame - 18);
        out.push_back(at == starts.end() ? -1 : beats[static_cast<size_t>(at - starts.begin())]);
    }
    return out;
}

// Wrapping the array in a struct lets a case be copied by assignment. The tests need such copies
// because run writes into the moves it is given.
struct Moves {
    int v[5];
};

TEST(SoloDuelDraws, EachRoundDrawsInTheFixedOrder)
{
    struct Case {
        const char* name;
        DuelFighter a, b;
        Moves ma, mb;
    };
    DuelFighter weakDivisors = duelist(0, 50, 0, 60);
    const Case cases[] = {
        {"equal martial: no opening draw", duelist(60), duelist(60), {4, 5, 6, 1, 2}, {5, 3, 4, 4, 1}},
        {"unequal martial: one opening draw", duelist(61), duelist(60), {1, 1, 1, 2, 2}, {4, 2, 6, 5, 3}},
        {"lone flee: an escape draw", duelist(60), duelist(60), {4, 7, 1, 1, 1}, {6, 4, 1, 1, 1}},
        {"both flee: no escape draw", duelist(60), duelist(60), {7, 1, 1, 1, 1}, {7, 1, 1, 1, 1}},
        {"abilities 8 and 10 of 0", weakDivisors, weakDivisors, {4, 5, 6, 3, 4}, {4, 6, 3, 1, 4}},
        {"one side at 0", weakDivisors, duelist(40), {4, 5, 7, 3, 4}, {2, 6, 3, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int seed : {3, 17, 2024}) {
            seedRandom(seed);
            RecordingDraws draws(gameDuelDraws());
            CSoloDuel duel(draws);
            Moves ma = c.ma;
            Moves mb = c.mb;
            duel.run(c.a, ma.v, c.b, mb.v, 1, 1, 0);
            // An opening strike gives 11 to the striker and 12 to the other side. Either value is
            // at least 11, so looking at the first side is enough whichever of them struck.
            const bool opened = ma.v[0] >= 11;
            std::vector<std::string> expected;
            for (int r = 0; r < roundsPlayed(duel); ++r) {
                // The opening draw comes before everything else and belongs to round 0 alone.
                if (r == 0 && c.a.ability8 != c.b.ability8)
                    expected.push_back("unit");
                // Moves 4 to 6 roll for the special strike, first side before second. In round 0
                // an opening strike has already replaced both moves, so these rolls are not made.
                // The original moves in c are used here, and the roll is expected even in rounds
                // after a side has had its special strike.
                if (!(r == 0 && opened)) {
                    for (int move : {c.ma.v[r], c.mb.v[r]})
                        if (move >= 4 && move <= 6)
                            expected.push_back("range 0 100");
                }
                // Both draws of the first side come before those of the second.
                for (int side = 0; side < 2; ++side) {
                    expected.push_back("below 2");
                    expected.push_back("range 6 9");
                }
                // The escape roll is made only when exactly one side flees.
                if ((c.ma.v[r] == 7) != (c.mb.v[r] == 7))
                    expected.push_back("range 0 100");
                expected.push_back("range 0 100"); // capture
                expected.push_back("range 0 100"); // critical A
                expected.push_back("range 0 100"); // critical B
                // Six hit factors are expected per round whatever the moves are, so a round that
                // lands fewer blows still advances the generator by the same amount.
                for (int hit = 0; hit < 6; ++hit)
                    expected.push_back("float 0.9 1.1");
            }
            EXPECT_EQ(draws.log, expected) << "seed " << seed;
        }
    }
}

// Whole duels from scripted draws: percentage rolls 99 unless scripted, hit factors 1.
struct RuleCase {
    const char* name;
    DuelFighter a, b;
    // The moves as chosen before the duel; the lambda in more receives the copies that run has
    // worked on.
    Moves ma, mb;
    int secondMayCaptureFirst, firstMayCaptureSecond, decisive;
    // Answers are used up in draw order across rounds, and later rolls get 99. A round with two
    // moves of 2 makes three such rolls (capture and two criticals), so five of these rounds take
    // 15, and a list of twenty zeros covers the whole duel.
    std::vector<int> percent; // scripted randomRange(0, 100) answers
    // Answers the opening draw, which is made only when ability8 differs. The cases use 0 to let
    // the stronger side strike first and 0.99 to keep the chosen moves in place.
    float unit;
    int result, h1, h2, rounds;
    std::function<void(const CSoloDuel&, const Moves&, const Moves&)> more;
};

// Marks a field that the test loop does not compare. It must stay a number that no case expects as
// a real result, health or round count.
constexpr int kAny = -9999;

std::vector<RuleCase> ruleCases()
{
    const DuelFighter even = duelist(60);
    // Heavy blows of the strong side leave the weak one at 1 health in round 0; the strong side seizes for sure.
    const DuelFighter strong = duelist(100, 50, 50, 50, 100, 50);
    const DuelFighter weak = duelist(50, 0, 50, 50, 50, 0);
    // The fighter is taken by value, so one constant fighter can serve as leader, member and
    // general without a camp. The id matters too, because leaders with ids 2101 to 2120 are
    // settled differently when captured.
    auto campOf = [](DuelFighter f, DuelCampRole role, int id) {
        f.campRole = role;
        f.id = id;
        return f;
    };
    // A parry's counter of 2 a round, too weak to end the duel.
    const DuelFighter soft = duelist(60, 50, 100, 10);
    // After the two move lists a case gives the permission of the second side to capture, that of
    // the first side, and the decisive flag. Then come the rolls, the opening draw, and the
    // expected result, healths and rounds.
    std::vector<RuleCase> cases = {
        {"equal martial: no opening strike",
         even,
         even,
         {2, 2, 2, 2, 2},
         {2, 2, 2, 2, 2},
         0,
         0,
         0,
         {},
         0.0f,
         kSoloNoWinner,
         100,
         100,
         5,
         [](const CSoloDuel&, const Moves& ma, const Moves& mb) {
             // Unchanged moves show that no opening strike took place, even though the unit draw
             // of 0 would have allowed one.
             EXPECT_EQ(ma.v[0], 2);
             EXPECT_EQ(mb.v[0], 2);
         }},
        {"opening strike by the first",
         duelist(90),
         even,
         {4, 4, 4, 4, 4},
         {4, 4, 4, 4, 4},
         0,
         0,
         0,
         {},
         0.0f,
         kSoloWon,
         100,
         0,
         1,
         [](const CSoloDuel& d, const Moves& ma, const Moves& mb) {
             EXPECT_EQ(ma.v[0], 11);
             EXPECT_EQ(mb.v[0], 12);
             // The opening blow lands at beat 3 and alone takes the side from 100 to 0, so the
             // list holds a single beat.
             EXPECT_EQ(damageBeats(d.side(1)), std::vector<int>{3});
             EXPECT_EQ(d.side(1).outcomes, std::vector<int>{kSoloDown});
         }},
        {"opening strike by the second",
         even,
         duelist(90),
         {4, 4, 4, 4, 4},
         {4, 4, 4, 4, 4},
         0,
         0,
         0,
         {},
         0.0f,
         kSoloLost,
         0,
         100,
         1,
         [](const CSoloDuel&, const Moves& ma, const Moves& mb) {
             // The numbers are tied to who strikes and not to the side: here the second side has
             // the higher ability8 and gets 11.
             EXPECT_EQ(ma.v[0], 12);
             EXPECT_EQ(mb.v[0], 11);
         }},
        {"a parry takes nothing from strikes and counters at beat 4",
         soft,
         soft,
         {1, 1, 1, 1, 1},
         {0, 3, 4, 5, 6},
         0,
         0,
         0,
         {},
         0.99f,
         kSoloNoWinner,
         100,
         90,
         5,
         [](const CSoloDuel& d, const Moves&, const Moves&) {
             EXPECT_TRUE(damageBeats(d.side(0)).empty());
             // Five entries of beat 4, one counter per round. At 2 damage each they take 10, which
             // gives the expected health of 90.
             EXPECT_EQ(damageBeats(d.side(1)), std::vector<int>(5, 4));
         }},
        {"a special strike that kills at beat 2 cancels the main hit",
         duelist(60, 50, 50, 250),
         duelist(60, 50, 10, 50),
         {4, 4, 4, 4, 4},
         {4, 4, 4, 4, 4},
         0,
         0,
         0,
         {0, 99},
         0.99f,
         kSoloWon,
         100,
         kAny,
         1,
         [](const CSoloDuel& d, const Moves& ma, const Moves& mb) {
             // The scripted 0 answers the first side's roll and turns its move 4 into 0, the
             // special strike. The 99 answers the second side's roll, which fails and leaves its
             // 4.
             EXPECT_EQ(ma.v[0], 0);
             EXPECT_EQ(mb.v[0], 4);
             EXPECT_EQ(d.specialUsed(0), 1);
             EXPECT_LE(d.side(1).health(), 0);
             // The one entry at beat 2 shows that the main hit of beat 3 never came, since the
             // side had already fallen.
             EXPECT_EQ(damageBeats(d.side(1)), std::vector<int>{2});
         }},
        {"the special strike is granted once",
         duelist(60, 50, 50, 300),
         duelist(60, 50, 3000, 50, 50, 1000),
         {4, 4, 4, 4, 4},
         {1, 1, 1, 1, 1},
         0,
         0,
         0,
         {0, 0, 0, 0, 0},
         0.99f,
         kAny,
         kAny,
         kAny,
         5,
         [](const CSoloDuel&, const Moves& ma, const Moves&) {
             // The five zeros answer round 0's special, capture and two critical rolls, and then
             // the special roll of round 1. That last roll would succeed as well, yet the move
             // stays 4 because the strike has already been granted.
             EXPECT_EQ(std::vector<int>(ma.v, ma.v + 5), (std::vector<int>{0, 4, 4, 4, 4}));
         }},
        {"a seize never captures at 55 health or more",
         strong,
         even,
         {2, 2, 2, 2, 2},
         {2, 2, 2, 2, 2},
         1,
         1,
         0,
         std::vector<int>(20, 0),
         0.99f,
         kSoloNoWinner,
         100,
         100,
         5,
         [](const CSoloDuel& d, const Moves&, const Moves&) { EXPECT_EQ(d.captureMarker(), -1); }},
        {"a seize against a parry never captures",
         strong,
         weak,
         {3, 2, 2, 2, 2},
         {3, 1, 1, 1, 1},
         1,
         1,
         0,
         {},
         0.99f,
         kAny,
         kAny,
         kAny,
         kAny,
         [](const CSoloDuel& d, const Moves&, const Moves&) { EXPECT_EQ(d.captureMarker(), -1); }},
        {"a captured camp member",
         strong,
         campOf(weak, DuelCampRole::Member, 50),
         {3, 2, 2, 2, 2},
         {3, 3, 3, 3, 3},
         0,
         1,
         0,
         {},
         0.99f,
         kSoloSecondCaptured,
         82,
         1,
         2,
         [](const CSoloDuel& d, const Moves&, const Moves&) {
             // Round 0 trades heavy blows and leaves 82 and 1 health. The seize of round 1 ends
             // the duel without further damage: the captured side's blow, which would have taken
             // another 27, does not land, so the expected healths are still those of round 0.
             EXPECT_EQ(d.side(1).outcomes, (std::vector<int>{kSoloNothing, kSoloCaptured}));
             EXPECT_EQ(roundClips(d.side(1), 1), (std::vector<int>{3, 1, 18, 17, 21, 28, 28}));
         }},
        {"a captured camp leader counts as beaten",
         strong,
         campOf(weak, DuelCampRole::Leader, 50),
         {3, 2, 2, 2, 2},
         {3, 3, 3, 3, 3},
         0,
         1,
         0,
         {},
         0.99f,
         kSoloWon,
         82,
         1,
         2,
         nullptr},
        {"a captured leader of ids 2101 to 2120 stays captured",
         strong,
         campOf(weak, DuelCampRole::Leader, 2105),
         {3, 2, 2, 2, 2},
         {3, 3, 3, 3, 3},
         0,
         1,
         0,
         {},
         0.99f,
         kSoloSecondCaptured,
         82,
         1,
         2,
         nullptr},
        {"a captured general without a camp counts as beaten",
         strong,
         campOf(weak, DuelCampRole::None, 50),
         {3, 2, 2, 2, 2},
         {3, 3, 3, 3, 3},
         0,
         1,
         0,
         {},
         0.99f,
         kSoloWon,
         82,
         1,
         2,
         nullptr},
        {"without permission nobody is captured",
         strong,
         campOf(weak, DuelCampRole::Member, 50),
         {3, 2, 2, 2, 2},
         {3, 3, 3, 3, 3},
         1,
         0,
         0,
         {},
         0.99f,
         kAny,
         kAny,
         kAny,
         kAny,
         [](const CSoloDuel& d, const Moves&, const Moves&) {
             EXPECT_EQ(d.captureMarker(), -1);
             // At least two rounds prove that the seize of round 1 was actually played; otherwise
             // the absence of a capture would show nothing.
             EXPECT_GE(d.side(1).outcomes.size(), 2u);
             EXPECT_EQ(std::count(d.side(1).outcomes.begin(), d.side(1).outcomes.end(), kSoloCaptured), 0);
         }},
        {"a captured first general who leads his camp lost",
         campOf(weak, DuelCampRole::Leader, 50),
         strong,
         {3, 3, 3, 3, 3},
         {3, 2, 2, 2, 2},
         1,
         0,
         0,
         {},
         0.99f,
         kSoloLost,
         1,
         82,
         2,
         nullptr},
        {"a captured first camp member",
         campOf(weak, DuelCampRole::Member, 50),
         strong,
         {3, 3, 3, 3, 3},
         {3, 2, 2, 2, 2},
         1,
         0,
         0,
         {},
         0.99f,
         kSoloFirstCaptured,
         1,
         82,
         2,
         nullptr},
        {"a captured first general without a camp",
         campOf(weak, DuelCampRole::None, 50),
         strong,
         {3, 3, 3, 3, 3},
         {3, 2, 2, 2, 2},
         1,
         0,
         0,
         {},
         0.99f,
         kSoloFirstCaptured,
         1,
         82,
         2,
         nullptr},
        {"a caught flee that survives the pursuit is settled as fled",
         even,
         even,
         {7, 1, 1, 1, 1},
         {4, 1, 1, 1, 1},
         0,
         0,
         0,
         {},
         0.99f,
         kSoloLost,
         84,
         100,
         1,
         [](const CSoloDuel& d, const Moves&, const Moves&) {
             // The escape roll is the default 99, which means caught. The pursuit then takes 16
             // health, and because the side still stands its row shows the same clips as an escape
             // and the outcome is a flight.
             EXPECT_EQ(roundClips(d.side(0), 0), (std::vector<int>{0, 14, 24, 22, 22, 22, 22}));
             EXPECT_EQ(roundClips(d.side(1), 0), (std::vector<int>{0, 1, 2, 4, 13, 0, 0}));
             EXPECT_EQ(d.side(0).outcomes, std::vector<int>{kSoloFled});
             EXPECT_EQ(d.side(1).outcomes, std::vector<int>{kSoloOpponentFled});
             // The marker names the side that fled, 0 being the first.
             EXPECT_EQ(d.fleeMarker(), 0);
         }},
        {"a pursuit that kills settles the flee as caught",
         even,
         duelist(60, 50, 50, 700),
         {7, 1, 1, 1, 1},
         {4, 1, 1, 1, 1},
         0,
         0,
         0,
         {},
         0.99f,
         kSoloLost,
         kAny,
         100,
         1,
         [](const CSoloDuel& d, const Moves&, const Moves&) {
             EXPECT_LE(d.side(0).health(), 0);
             // The result is a loss here as in the case before; the clips from beat 3 on, 26 and
             // 27 in place of 22, tell a death in the pursuit from a flight.
             EXPECT_EQ(roundClips(d.side(0), 0), (std::vector<int>{0, 14, 24, 26, 27, 27, 27}));
         }},
        {"an escaped flee takes no pursuit",
         even,
         duelist(60, 50, 50, 700),
         {2, 7, 1, 1, 1},
         {2, 4, 1, 1, 1},
         0,
         0,
         0,
         {99, 99, 99, 99, 0},
         0.99f,
         kSoloLost,
         100,
         100,
         2,
         [](const CSoloDuel& d, const Moves&, const Moves&) {
             // Round 0 uses three of the scripted rolls, for capture and the two criticals. In
             // round 1 the fourth answers the special roll for the second side's move 4, and the
             // fifth, a 0, answers the escape roll and lets the first side get away with full
             // health.
             EXPECT_EQ(roundClips(d.side(0), 1), (std::vector<int>{0, 14, 24, 22, 22, 22, 22}));
         }},
        {"the second side flees",
         even,
         even,
         {1, 1, 1, 1, 1},
         {1, 7, 1, 1, 1},
         0,
         0,
         0,
         {},
         0.99f,
         kSoloWon,
         kAny,
         kAny,
         2,
         nullptr},
        {"both flee: no winner",
         even,
         even,
         {7, 1, 1, 1, 1},
         {7, 1, 1, 1, 1},
         0,
         0,
         0,
         {},
         0.99f,
         kSoloNoWinner,
         100,
         100,
         1,
         nullptr},
        {"both flee, decisive",
         even,
         even,
         {7, 1, 1, 1, 1},
         {7, 1, 1, 1, 1},
         0,
         0,
         1,
         {},
         0.99f,
         kSoloWon,
         100,
         100,
         1,
         nullptr},
        {"five standing rounds: no winner whatever the health",
         soft,
         soft,
         {2, 2, 2, 2, 2},
         {1, 1, 1, 1, 1},
         0,
         0,
         0,
         {},
         0.99f,
         kSoloNoWinner,
         90,
         100,
         5,
         nullptr},
        {"five standing rounds, decisive, first weaker",
         soft,
         soft,
         {2, 2, 2, 2, 2},
         {1, 1, 1, 1, 1},
         0,
         0,
         1,
         {},
         0.99f,
         kSoloLost,
         90,
         100,
         5,
         nullptr},
        {"five standing rounds, decisive, first stronger",
         soft,
         soft,
         {1, 1, 1, 1, 1},
         {2, 2, 2, 2, 2},
         0,
         0,
         1,
         {},
         0.99f,
         kSoloWon,
         100,
         90,
         5,
         nullptr},
        {"five standing rounds, decisive, level",
         soft,
         soft,
         {2, 2, 2, 2, 2},
         {2, 2, 2, 2, 2},
         0,
         0,
         1,
         {},
         0.99f,
         kSoloWon,
         100,
         100,
         5,
         nullptr},
        {"abilities 8 and 10 of 0 divide by 1",
         duelist(0, 50, 0, 50),
         duelist(0, 50, 0, 50),
         {4, 4, 4, 4, 4},
         {5, 5, 5, 5, 5},
         0,
         0,
         0,
         {},
         0.99f,
         kAny,
         kAny,
         kAny,
         kAny,
         [](const CSoloDuel& d, const Moves&, const Moves&) {
             // 0 / 1 x 25 x 1 = 0: nobody can hurt anybody.
             EXPECT_EQ(d.side(0).health(), 100);
             EXPECT_EQ(d.side(1).health(), 100);
         }},
    };
    return cases;
}

TEST(SoloDuelRules, WholeDuelsFromScriptedDraws)
{
    for (const RuleCase& c : ruleCases()) {
        SCOPED_TRACE(c.name);
        ScriptedDraws draws;
        draws.percent.assign(c.percent.begin(), c.percent.end());
        draws.unit = c.unit;
        CSoloDuel duel(draws);
        Moves ma = c.ma;
        Moves mb = c.mb;
        // The permission of the second side to capture the first is passed before the reverse one.
        // Swapping the two would still compile, as both are int.
        const int result = duel.run(c.a, ma.v, c.b, mb.v, c.secondMayCaptureFirst, c.firstMayCaptureSecond, c.decisive);
        if (c.result != kAny) {
            EXPECT_EQ(result, c.result);
        }
        if (c.h1 != kAny) {
            EXPECT_EQ(duel.side(0).health(), c.h1);
        }
        if (c.h2 != kAny) {
            EXPECT_EQ(duel.side(1).health(), c.h2);
        }
        if (c.rounds != kAny) {
            EXPECT_EQ(roundsPlayed(duel), c.rounds);
        }
        // Cases without further checks hold a null function, and calling an empty std::function
        // throws.
        if (c.more)
            c.more(duel, ma, mb);
    }
}

TEST(SoloDuelRules, TheResultGoesToTheLaterSide)
{
    // A lone flee: the fleeing side's row lasts 289 frames, the pursuer's 280.
    ScriptedDraws draws;
    CSoloDuel duel(draws);
    Moves ma{{7, 1, 1, 1, 1}};
    Moves mb{{1, 1, 1, 1, 1}};
    EXPECT_EQ(duel.run(duelist(60), ma.v, duelist(60), mb.v, 0, 0, 0), kSoloLost);
    // Nothing is scripted, so the escape roll is 99 and the flight is caught. The two sides end on
    // different frames, which decides where the result goes.
    EXPECT_EQ(duel.side(0).cursor, 289);
    EXPECT_EQ(duel.side(1).cursor, 280);
    // The result and its sound are the last two events of the side that ends later. They are
    // counted back from its cursor of 289: the result at 289 - 4 = 285 and the sound at 289 - 2 =
    // 287.
    const TSoloEvent& result = duel.side(0).events[duel.side(0).events.size() - 2];
    const TSoloEvent& sound = duel.side(0).events.back();
    EXPECT_EQ(result.kind, kSoloResult);
    EXPECT_EQ(result.value, 1001);
    EXPECT_EQ(result.frame, 285);
    EXPECT_EQ(sound.kind, kSoloSound);
    EXPECT_EQ(sound.value, 10);
    EXPECT_EQ(sound.frame, 287);
    for (const TSoloEvent& e : duel.side(1).events)
        EXPECT_NE(e.kind, kSoloResult);
    // The round start sits on the first side, one frame in.
    EXPECT_EQ(duel.side(0).events.front().kind, kSoloRoundStart);
    EXPECT_EQ(duel.side(0).events.front().frame, 1);
    EXPECT_EQ(duel.side(0).events.front().a, 7.0f);
}

TEST(SoloDuelRules, SwapSidesMirrorsTheWholeDuel)
{
    ScriptedDraws draws;
    CSoloDuel duel(draws);
    // The sides differ in moves and abilities, so a swap that forgot a part would show up.
    Moves ma{{4, 4, 4, 4, 4}};
    Moves mb{{1, 7, 1, 1, 1}};
    DuelFighter a = duelist(60, 50, 50, 300);
    // The first percentage roll belongs to the first side's move 4, so this 0 grants it the
    // special strike. The second side plays only 1 and 7 and never rolls for one.
    draws.percent = {0};
    duel.run(a, ma.v, duelist(60), mb.v, 1, 0, 0);
    // These must be copies. References would follow the swap and compare the sides with
    // themselves.
    const TSoloSide first = duel.side(0);
    const TSoloSide second = duel.side(1);
    const int used0 = duel.specialUsed(0);
    duel.swapSides();
    EXPECT_EQ(duel.side(0).events, second.events);
    EXPECT_EQ(duel.side(0).clips, second.clips);
    EXPECT_EQ(duel.side(0).outcomes, second.outcomes);
    EXPECT_EQ(duel.side(0).cursor, second.cursor);
    EXPECT_EQ(duel.side(1).events, first.events);
    EXPECT_EQ(duel.side(1).health(), first.health());
    EXPECT_EQ(duel.side(1).fighter.ability11, 300);
    EXPECT_EQ(duel.specialUsed(1), used0);
    EXPECT_EQ(duel.specialUsed(0), 0);
}

class SoloDuelGeneralsTest : public WorldFixture {};

TEST_F(SoloDuelGeneralsTest, EachGeneralsDuelHealthFollowsHisSide)
{
    CGeneral* a = leader(0);
    CGeneral* b = officer(2);
    // Equal values in ability 8 rule out an opening strike, so the duel starts from the chosen
    // moves.
    a->ability[8] = b->ability[8] = 70;
    a->setHp(100);
    b->setHp(100);
    a->solores = "orvald";
    seedRandom(11);
    // Built without a draw source, the duel uses the game's generator, so the seed above makes it
    // repeatable.
    CSoloDuel duel;
    int ma[5] = {4, 5, 6, 3, 4};
    int mb[5] = {6, 4, 5, 3, 6};
    duel.run(a, ma, b, mb, 0, 0, 0);
    // A side's health may end below zero, while the general's own health is written back as at
    // least 0.
    EXPECT_EQ(a->getHp(), std::max(0, duel.side(0).health()));
    EXPECT_EQ(b->getHp(), std::max(0, duel.side(1).health()));
    // Makes sure that somebody was hurt. Without it, a duel that changed nothing would pass the
    // two checks above with 100 on both sides.
    EXPECT_LT(duel.side(0).health() + duel.side(1).health(), 200);
    EXPECT_EQ(duel.side(0).fighter.campRole, DuelCampRole::Leader);
    EXPECT_EQ(duel.side(1).fighter.campRole, DuelCampRole::Member);
    EXPECT_EQ(duel.side(0).fighter.id, a->getId());
    EXPECT_EQ(duel.side(0).modelName, "orvald");
}

} // namespace
