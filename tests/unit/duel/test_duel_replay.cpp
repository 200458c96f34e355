// Seeded duels replayed against a checked-in text: result, healths, rewritten moves and both timelines. The text
// is tests/unit/duel/golden/solo_duel_replay.txt; after a deliberate rule change rewrite it with
//   VARKELM_UPDATE_GOLDEN=1 ./varkelm_tests --gtest_filter='DuelReplay*'
// and review the diff before committing it.

#include "DuelTestDraws.h"

#include "BuildPaths.h"
#include "common/GameRandom.h"
#include "duel/CSoloDuel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string kGolden = std::string(VARKELM_SOURCE_DIR) + "/tests/unit/duel/golden/solo_duel_replay.txt";

// One duel's whole input. Cases are brace-initialised by position, so the field order has to match
// the rows of replayCases().
struct ReplayCase {
    const char* name;
    int seed;
    DuelFighter a, b;
    int ma[5], mb[5];
    int secondMayCaptureFirst, firstMayCaptureSecond, decisive;
};

// Takes the fighter by value and returns the changed copy, so the abilities set by duelist() stay
// as they were.
DuelFighter geared(DuelFighter f, int solo, int weapon, int horse, int armour, int mainWeapon, int subWeapon,
                   float effect)
{
    f.soloType = solo;
    f.weaponLevel = weapon;
    f.horseLevel = horse;
    f.armourLevel = armour;
    f.mainWeaponType = mainWeapon;
    f.subWeaponType = subWeapon;
    // The nine effects repeat the pattern none, single, double: with effect 0.05 they are 0, 0.05,
    // 0.1, 0, 0.05, 0.1 and so on.
    for (int k = 0; k < 9; ++k)
        f.effect[k] = effect * static_cast<float>(k % 3);
    return f;
}

// Names and row order are part of the compared text, so renaming, reordering or adding a case
// changes it even when the rules stay the same.
std::vector<ReplayCase> replayCases()
{
    const DuelFighter veteran = geared(duelist(88, 74, 61, 80, 70, 66), 1, 5, 3, 4, 0, 0, 0.05f);
    const DuelFighter brawler = geared(duelist(92, 55, 40, 58, 30, 85), 0, 2, 1, 6, 1, 0, 0.0f);
    const DuelFighter archer = geared(duelist(70, 81, 77, 90, 64, 52), 2, 7, 6, 1, 0, 3, 0.1f);
    const DuelFighter novice = geared(duelist(45, 40, 38, 42, 35, 40), 0, 0, 0, 0, 0, 0, 0.0f);
    const DuelFighter wounded = geared(duelist(0, 60, 0, 70, 50, 50), 1, 3, 2, 2, 0, 1, 0.02f);
    return {
        {"veteran v brawler, fixed sequences 0 and 1", 7, veteran, brawler, {5, 4, 6, 3, 5}, {5, 1, 4, 3, 6}, 0, 0, 0},
        {"archer v veteran, sequences 2 and 3", 101, archer, veteran, {6, 5, 3, 1, 4}, {4, 3, 1, 4, 6}, 0, 0, 0},
        {"brawler v novice, seizes allowed", 33, brawler, novice, {3, 3, 2, 2, 2}, {4, 6, 5, 1, 3}, 1, 1, 0},
        {"novice flees from the archer", 5, novice, archer, {1, 7, 4, 4, 4}, {5, 6, 3, 1, 4}, 0, 0, 0},
        {"equal veterans, decisive", 2024, veteran, veteran, {4, 5, 6, 4, 5}, {6, 4, 5, 6, 4}, 0, 0, 1},
        {"both flee in round 0", 9, archer, brawler, {7, 1, 1, 1, 1}, {7, 2, 2, 2, 2}, 1, 1, 1},
        {"abilities 8 and 10 of 0", 77, wounded, veteran, {4, 2, 3, 1, 5}, {1, 4, 2, 6, 3}, 1, 1, 0},
        {"a strong general captures a beaten one",
         6,
         duelist(100, 50, 50, 50, 100, 50),
         duelist(50, 0, 50, 50, 50, 0),
         {3, 2, 2, 2, 2},
         {3, 3, 3, 3, 3},
         0,
         1,
         0},
        {"veteran seizes the wounded archer", 4242, veteran, archer, {3, 3, 2, 2, 2}, {5, 1, 4, 6, 4}, 0, 1, 1},
    };
}

void writeInts(std::ostringstream& out, const char* label, const int* v, size_t n)
{
    out << label;
    for (size_t k = 0; k < n; ++k)
        out << ' ' << v[k];
    out << '\n';
}

// Plays one case and writes down everything compared. The text depends on the case alone as long
// as the duel draws only from the generator seeded here and keeps no state between runs.
std::string replay(const ReplayCase& c)
{
    // Seeding comes before the duel is built and run, so every draw starts from the case's own
    // seed, whatever ran earlier.
    seedRandom(c.seed);
    CSoloDuel duel;
    int ma[5];
    int mb[5];
    // run() gets writable copies because it may rewrite moves: the case stays const, and the
    // arrays printed below show the moves as the duel left them.
    std::copy(c.ma, c.ma + 5, ma);
    std::copy(c.mb, c.mb + 5, mb);
    const int result = duel.run(c.a, ma, c.b, mb, c.secondMayCaptureFirst, c.firstMayCaptureSecond, c.decisive);
    std::ostringstream out;
    out << "case " << c.name << "\n";
    out << "result " << result << " health " << duel.side(0).health() << ' ' << duel.side(1).health() << '\n';
    writeInts(out, "moves first", ma, 5);
    writeInts(out, "moves second", mb, 5);
    for (int s = 0; s < 2; ++s) {
        const TSoloSide& side = duel.side(s);
        out << "side " << s << " cursor " << side.cursor << '\n';
        writeInts(out, "  clips", side.clips.data(), side.clips.size());
        writeInts(out, "  outcomes", side.outcomes.data(), side.outcomes.size());
        for (const TSoloEvent& e : side.events) {
            char line[128];
            // %g prints at most six significant digits, so float differences smaller than that do
            // not show in the text. The format is part of the golden text too.
            std::snprintf(line, sizeof line, "  event %d %d %d %d %g %g %d\n", e.frame, e.round, e.kind, e.value,
                          static_cast<double>(e.a), static_cast<double>(e.b), e.flag);
            out << line;
        }
    }
    return out.str();
}

TEST(DuelReplay, SeededDuelsMatchTheGoldenText)
{
    std::string text;
    for (const ReplayCase& c : replayCases())
        text += replay(c) + "\n";
    // A second run in the same process gives the same text.
    std::string again;
    // replayCases() builds fresh cases and replay() seeds again, so a difference here points to
    // state carried over from earlier duels, not to a changed rule.
    for (const ReplayCase& c : replayCases())
        again += replay(c) + "\n";
    EXPECT_EQ(text, again);

    // Only a value starting with 1 rewrites the file; unset, empty or 0 goes on to the comparison.
    // The skip ends the test here, so a rewriting run is never reported as a passed comparison.
    if (const char* update = std::getenv("VARKELM_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream(kGolden, std::ios::binary) << text;
        GTEST_SKIP() << "rewrote " << kGolden;
    }
    // Binary mode for both writing and reading keeps line ends untranslated, so the comparison is
    // byte for byte on every platform.
    std::ifstream in(kGolden, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << kGolden;
    std::ostringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(text, golden.str());
}

} // namespace
