/*
 * Checks the clips and timed events that a solo duel leaves on its two sides. The first test reads
 * the clip tables directly; the others run a CSoloDuel on scripted draws and then look at the
 * clips, events and cursor of a side. Event frames count from the start of the duel, so an event
 * of round 1 is expected at the length of round 0 plus its own offset.
 */
#include "DuelTestDraws.h"

#include "duel/CSoloDuel.h"
#include "duel/DuelTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<TSoloEvent> roundEvents(const TSoloSide& side, int round, int kind)
{
    std::vector<TSoloEvent> out;
    for (const TSoloEvent& e : side.events)
        if (e.round == round && e.kind == kind)
            out.push_back(e);
    return out;
}

TEST(DuelTimeline, EveryRowLastsItsMovesFrames)
{
    for (int move = 0; move < kSoloMoveCount; ++move) {
        // Row 9 (caught) is as long as the flee rows it replaces.
        const int expected = move >= 7 && move <= 9 ? 289 : move == 10 ? 280 : 317;
        for (int variant : {0, 1}) {
            for (int attack : {6, 7, 8}) {
                int row[kSoloBeats];
                soloClipRow(move, variant, attack, row);
                int frames = 0;
                for (int clip : row)
                    frames += soloClipFrames(clip);
                EXPECT_EQ(frames, expected) << "move " << move;
            }
        }
    }
    EXPECT_EQ(soloClipFrames(kSoloRoundMarker), 60);
    EXPECT_EQ(soloClipFrames(29), 0);
    EXPECT_EQ(soloClipName(29), nullptr);
}

// Strong against weak, heavy blows: the weak side is left at 1 health, angered to the full, in round 0.
struct AngerDuel {
    ScriptedDraws draws;
    CSoloDuel duel{draws};
    // The duel can overwrite entries of the move arrays, so they are plain writable members,
    // declared before the constructor body that hands them to run.
    int ma[5] = {3, 3, 3, 3, 3};
    int mb[5] = {3, 3, 3, 3, 3};
    AngerDuel() { duel.run(duelist(100, 50, 50, 50, 100, 50), ma, duelist(50, 0, 50, 50, 50, 0), mb, 0, 0, 0); }
};

TEST(DuelTimeline, AFallenSideEndsItsRoundWithThreeFramelessDeadends)
{
    AngerDuel d;
    const TSoloSide& weak = d.duel.side(1);
    ASSERT_EQ(weak.outcomes, (std::vector<int>{kSoloNothing, kSoloDown}));
    const std::vector<int> last = roundClips(weak, 1);
    ASSERT_EQ(last.size(), 10u);
    EXPECT_EQ(std::vector<int>(last.end() - 3, last.end()), std::vector<int>(3, kSoloDeadEnd));
    // Heavy blows on both sides: the fall at beat 3 shows maindead and deadends after it.
    EXPECT_EQ(std::vector<int>(last.begin(), last.begin() + 7), (std::vector<int>{3, 1, 18, 17, 23, 16, 16}));
    int frames = 0;
    for (int clip : roundClips(weak, 0))
        frames += soloClipFrames(clip);
    for (int k = 0; k < 7; ++k)
        frames += soloClipFrames(last[static_cast<size_t>(k)]);
    // The cursor counts round 0 and the seven beats of round 1. The three trailing dead ends add
    // nothing, and neither does the round marker, although the clip table gives it 60 frames.
    EXPECT_EQ(weak.cursor, frames);
    EXPECT_EQ(weak.clips.front(), kSoloRoundMarker);
}

TEST(DuelTimeline, AngerReachingTenBurstsInTheNextRound)
{
    AngerDuel d;
    const TSoloSide& weak = d.duel.side(1);
    const std::vector<TSoloEvent> gains = roundEvents(weak, 0, kSoloAnger);
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].value, 16); // 99 damage / 6
    EXPECT_EQ(gains[0].flag, 0);
    EXPECT_TRUE(roundEvents(weak, 0, kSoloPanelLoopEffect).empty());
    const std::vector<TSoloEvent> burst = roundEvents(weak, 1, kSoloPanelLoopEffect);
    ASSERT_EQ(burst.size(), 2u);
    EXPECT_EQ(burst[0].value, 2);
    EXPECT_EQ(burst[1].value, 1);
    const int roundStart = 317; // round 0 lasted one row
    // The burst starts 30 frames into round 1, at frame 317 + 30 = 347.
    EXPECT_EQ(burst[0].frame, roundStart + 30);
    // The burst's blow counts x1.5: 18 in round 0, 27 in round 1.
    EXPECT_EQ(d.duel.side(0).health(), 100 - 18 - 27);
    // The bar empties at the next hit clip.
    const std::vector<TSoloEvent> after = roundEvents(weak, 1, kSoloAnger);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].flag, 1);
    // Three beats of 36 frames pass before the hit clip, and the event sits 18 frames into it: 317
    // + 108 + 18 = 443.
    EXPECT_EQ(after[0].frame, roundStart + 36 * 3 + 18);
    EXPECT_EQ(d.duel.side(1).anger(), 0);
}

TEST(DuelTimeline, ClipsReactToTheOpponentsClips)
{
    struct Case {
        const char* name;
        DuelFighter a, b;
        int ma, mb;
        std::vector<int> clipsA, clipsB;
    };
    DuelFighter thrower = duelist(60);
    thrower.subWeaponType = 2;
    DuelFighter hammer = duelist(60);
    hammer.mainWeaponType = 1;
    // The fighters in a pair have equal ability8, so no opening strike replaces the listed first
    // moves. The reaction shows at beat 3: the parrying side plays clip 9 against the attacking
    // clip 6, but clip 2 when the other side parries as well.
    const Case cases[] = {
        {"a parry dodges only an attacking clip",
         duelist(60),
         duelist(60, 50, 500),
         1,
         4,
         {0, 1, 2, 9, 11, 13, 14},
         {0, 1, 2, 6, 2, 13, 14}},
        {"two parries run",
         duelist(60, 50, 500, 10),
         duelist(60, 50, 500, 10),
         1,
         1,
         {0, 1, 2, 2, 11, 13, 14},
         {0, 1, 2, 2, 11, 13, 14}},
        {"a thrower throws darts", thrower, duelist(60), 0, 2, {0, 1, 5, 6, 2, 13, 14}, {0, 1, 2, 25, 2, 13, 14}},
        {"a heavy blow of a main weapon of kind 1",
         hammer,
         duelist(60),
         3,
         2,
         {3, 1, 2, 6, 2, 13, 14},
         {0, 1, 2, 25, 2, 13, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraws draws;
        CSoloDuel duel(draws);
        // Only round 0 is compared; the moves of 2 merely fill the remaining rounds.
        int ma[5] = {c.ma, 2, 2, 2, 2};
        int mb[5] = {c.mb, 2, 2, 2, 2};
        duel.run(c.a, ma, c.b, mb, 0, 0, 0);
        EXPECT_EQ(roundClips(duel.side(0), 0), c.clipsA);
        EXPECT_EQ(roundClips(duel.side(1), 0), c.clipsB);
    }
}

} // namespace
