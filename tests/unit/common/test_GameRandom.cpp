/*
 * Verifies the game's random generator against a separate copy of its step, along with the ranges,
 * the fixed-seed mode and the shuffle built on it. The generator is one 32-bit state shared by the
 * process, so the tests save it, seed it and compare it to see whether a call drew. The last test
 * covers a second generator with a state of its own, used for draws that must not disturb the
 * game's sequence.
 */
#include <gtest/gtest.h>

#include "common/GameRandom.h"
#include "platform/Platform.h"

#include <algorithm>
#include <vector>

namespace {

// Restores the process-wide generator after each test.
class GameRandomTest : public testing::Test {
protected:
    void SetUp() override { _saved = randomState(); }
    // A fixed seed left on would freeze the draws of later tests, so it is switched off as well as
    // the state being restored.
    void TearDown() override
    {
        setFixedRandomSeed(0);
        setRandomState(_saved);
    }
    // Advances s by one step, wrapping modulo 2^32, and returns bits 16 to 30, so a draw lies
    // between 0 and 32767.
    static int reference(std::uint32_t& s)
    {
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 16) & 0x7FFF);
    }

private:
    std::uint32_t _saved = 1;
};

TEST_F(GameRandomTest, SeedingAndReferenceSequence)
{
    seedRandom(0);
    // Seeding already runs one step: 0 times the multiplier plus 12345.
    EXPECT_EQ(randomState(), 12345u);
    std::uint32_t ref = 12345u;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(randomRaw(), reference(ref)) << i;
    }
    EXPECT_EQ(randomState(), ref);

    setRandomState(1); // the state before any seeding
    std::uint32_t one = 1;
    EXPECT_EQ(randomRaw(), reference(one));

    seedRandom(-7);
    EXPECT_EQ(randomState(), static_cast<std::uint32_t>(-7) * 1103515245u + 12345u);
}

TEST_F(GameRandomTest, DrawsStayInTheirRanges)
{
    seedRandom(42);
    for (int i = 0; i < 2000; ++i) {
        // The span is the distance between the bounds, counted up from the first: 5 and 2 give 5
        // to 7. The second bound is left out when they are in order.
        int r = randomRange(5, 2);
        EXPECT_TRUE(r >= 5 && r < 8) << r;
        int b = randomBelow(-10);
        EXPECT_TRUE(b >= 0 && b < 10) << b;
        EXPECT_LT(randomBelow10000(), 10000);
        float u = randomUnit();
        EXPECT_TRUE(u >= 0.0f && u < 1.0f);
        float f = randomFloatRange(2.0f, 4.0f);
        EXPECT_TRUE(f >= 2.0f && f < 4.0f);
        EXPECT_TRUE(randomPercent(99));
        EXPECT_FALSE(randomPercent(-1));
        EXPECT_TRUE(randomChance(1.0f));
        EXPECT_FALSE(randomChance(0.0f));
        int edge = randomRange(2147483647, 0); // wraps instead of overflowing
        (void)edge;
    }
}

// With nothing to choose from, no draw is taken, so such calls leave the sequence of later draws
// unchanged.
TEST_F(GameRandomTest, NoDrawCases)
{
    seedRandom(3);
    std::uint32_t before = randomState();
    EXPECT_EQ(randomRange(3, 3), 3);
    EXPECT_EQ(randomBelow(0), 0);
    shuffleInts(nullptr, 0);
    EXPECT_EQ(randomState(), before);
}

TEST_F(GameRandomTest, FixedSeedFreezesTheOutput)
{
    seedRandom(9);
    std::uint32_t before = randomState();
    setFixedRandomSeed(5);
    int first = randomBelow(100);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(randomBelow(100), first);
    }
    // Draws under a fixed seed are worked out from that seed alone and leave the normal state
    // where it was.
    EXPECT_EQ(randomState(), before);
    // The fixed seed is stepped once when set and kept as a signed number, so the draw divides
    // toward zero instead of shifting.
    std::int32_t f = static_cast<std::int32_t>(5u * 1103515245u + 12345u);
    EXPECT_EQ(randomRaw(), (f / 65536) & 0x7FFF);
    advanceFixedRandomSeed();
    EXPECT_EQ(fixedRandomSeed(), static_cast<std::int32_t>(static_cast<std::uint32_t>(f) * 1103515245u + 12345u));

    // -1 divided toward zero gives 0, not 0x7FFF.
    std::int32_t minusOne = -1;
    // The factor is the multiplier's inverse modulo 2^32, so this finds the seed whose single step
    // lands on -1.
    setFixedRandomSeed(static_cast<int>((static_cast<std::uint32_t>(minusOne) - 12345u) * 4005161829u));
    EXPECT_EQ(fixedRandomSeed(), -1);
    EXPECT_EQ(randomRaw(), 0);
    // Zero is stored without the step, which would make it 12345, and means that no seed is fixed.
    setFixedRandomSeed(0);
    EXPECT_EQ(fixedRandomSeed(), 0);
}

TEST_F(GameRandomTest, ShuffleIsAPermutationAndReplays)
{
    std::vector<int> a(50), b;
    for (int i = 0; i < 50; ++i) {
        a[static_cast<std::size_t>(i)] = i;
    }
    b = a;
    seedRandom(77);
    shuffleInts(a.data(), 50);
    seedRandom(77);
    shuffleInts(b.data(), 50);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
    }
}

// Every value a draw can take meets every short list length in the place of its last draw, and the shuffle
// swaps exactly as the plain remainder of the draw says: the quick remainder of the short lists is the same.
TEST_F(GameRandomTest, ShortListsShuffleByThePlainRemainderOfEveryDraw)
{
    // The generator's step run backwards: the multiplier is odd, so it has an inverse modulo 2^32.
    std::uint32_t inverse = 1103515245u;
    // Each round doubles the number of correct low bits. An odd number is its own inverse modulo
    // 8, so 3 bits grow to 6, 12, 24 and 48, and five rounds are more than enough for 32.
    for (int k = 0; k < 5; ++k)
        inverse *= 2u - 1103515245u * inverse;
    ASSERT_EQ(inverse * 1103515245u, 1u);
    const auto back = [inverse](std::uint32_t s) { return (s - 12345u) * inverse; };
    for (int n = 1; n <= 10; ++n) {
        // Lists of up to 8 places meet all 32768 draws; for 9 and 10 only every 97th value is
        // tried, 338 of them, which keeps the run short.
        for (int v = 0; v<32768; v += n> 8 ? 97 : 1) {
            // The state whose n-th draw gives v.
            std::uint32_t start = static_cast<std::uint32_t>(v) << 16;
            // A state of v shifted up by 16 gives the draw v, so n steps back from it lead to the
            // state in which the shuffle must start.
            for (int k = 0; k < n; ++k)
                start = back(start);
            std::uint32_t s = start;
            int expected[10];
            int raws[10];
            for (int k = 0; k < n; ++k) {
                expected[k] = k;
                raws[k] = reference(s);
            }
            ASSERT_EQ(raws[n - 1], v);
            // Place k is swapped with the place given by draw k modulo k + 1. Place 0 can only
            // meet itself but still uses a draw, so n places take n draws.
            for (int k = 0; k < n; ++k)
                std::swap(expected[raws[k] % (k + 1)], expected[k]);
            int values[10];
            for (int k = 0; k < n; ++k)
                values[k] = k;
            setRandomState(start);
            shuffleInts(values, n);
            ASSERT_TRUE(std::equal(values, values + n, expected)) << n << " places, last draw " << v;
            ASSERT_EQ(randomState(), s);
        }
    }
}

TEST(CrtRandom, ReferenceSequenceAndOwnSeed)
{
    platform::crtSrand(1);
    std::uint32_t s = 1;
    for (int i = 0; i < 10; ++i) {
        s = s * 214013u + 2531011u;
        EXPECT_EQ(platform::crtRand(), static_cast<int>((s >> 16) & 0x7FFF));
    }
    platform::crtSrand(1);
    // 214013 + 2531011 is 2745024, and shifting that right by 16 gives 41.
    EXPECT_EQ(platform::crtRand(), 41); // the classic first value for seed 1
    std::uint32_t game = randomState();
    crtRandomBelow(10);
    crtRandomFloatRange(0.0f, 1.0f);
    EXPECT_EQ(randomState(), game); // cosmetic draws never move the game generator
    EXPECT_EQ(crtRandomBelow(0), 0);
}

} // namespace
