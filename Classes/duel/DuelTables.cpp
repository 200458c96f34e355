/*
 * Holds the constant tables that turn a duel move into what is played: a move gives a row of seven
 * clips, one per beat, and a clip gives a name, a length and a script of steps. soloClipRow fills
 * in the clips that depend on the round, and soloClipScript hands out the steps for the timeline
 * code to carry out. Nothing here changes at run time, and a clip number outside the table gets an
 * empty answer rather than a bad read.
 */
#include "duel/DuelTables.h"

#include <iterator>

namespace {

struct ClipInfo {
    const char* name;
    int frames;
};

// Indexed by clip number, in step with kScripts. Names repeat because one name can serve several
// numbers with different scripts: 10 and 21 are both "death", but only 21 emits events. Clip 30
// lasts 60 frames without a name.
constexpr ClipInfo kClips[kSoloClipCount] = {
    {"stand", 36},          {"start", 36},      {"run", 36},          {"burst", 36},
    {"arrow", 36},          {"darts", 36},      {"attack0", 36},      {"attack1", 36},
    {"attack2", 36},        {"dodge", 36},      {"death", 127},       {"turnroundarrow", 36},
    {"turnrounddarts", 36}, {"end", 64},        {"turnback", 73},     {"secdead", 36},
    {"deadend", 36},        {"dragattack", 36}, {"dragswordrun", 36}, {"rotateattack", 36},
    {"rotateswordrun", 36}, {"death", 127},     {"run", 36},          {"maindead", 36},
    {"start", 36},          {"attack0", 36},    {"secdead", 36},      {"deadend", 36},
    {"capturedead", 36},    {nullptr, 0},       {nullptr, 60},
};

// Beats 0..6 of each move; -1 is the run of the variant, -2 its attack, -3 the drawn attack clip K.
constexpr int kRunOfV = -1;
// Negative, so these markers cannot collide with a clip number; soloClipRow replaces them before a
// row leaves this code.
constexpr int kAttackOfV = -2;
constexpr int kK = -3;
// The columns are the beats of the damage arrays: the attack clip of a strike stands in column 3,
// where main hits land.
constexpr int kRows[kSoloMoveCount][kSoloBeats] = {
    {0, 1, 4, kK, 2, 13, 14},               // 0 special strike
    {0, 1, 9, 9, 11, 13, 14},               // 1 parry
    {0, 1, 2, 25, 2, 13, 14},               // 2 seize
    {3, 1, kRunOfV, kAttackOfV, 2, 13, 14}, // 3 heavy blow
    {0, 1, 2, 6, 2, 13, 14},                // 4
    {0, 1, 2, 7, 2, 13, 14},                // 5
    {0, 1, 2, 8, 2, 13, 14},                // 6
    {0, 14, 24, 22, 22, 22, 22},            // 7 flee
    {0, 14, 24, 22, 22, 22, 22},            // 8 fled
    {0, 14, 24, 26, 27, 27, 27},            // 9 caught
    {0, 1, 2, 4, 13, 0, 0},                 // 10 pursuit
    {0, 1, kRunOfV, kAttackOfV, 2, 13, 14}, // 11 opening kill
    {0, 1, 2, 6, 2, 13, 14},                // 12 opening death
};

using Op = SoloClipOp;
using When = SoloClipWhen;
// A marker in the value column, not a fixed number; below, only Hurt steps of kind 3 carry it.
constexpr int D = kSoloValueDamage;

// Variadic because the commas inside braced steps would otherwise split them into separate macro
// arguments.
#define STEPS(name, ...) constexpr SoloClipStep name[] = {__VA_ARGS__}
#define E(k, f, v)                                                                                                     \
    {                                                                                                                  \
        Op::Emit, When::Always, k, f, v                                                                                \
    }
// Same as E, but the step applies only under the Hurt condition.
#define H(k, f, v)                                                                                                     \
    {                                                                                                                  \
        Op::Emit, When::Hurt, k, f, v                                                                                  \
    }
#define ANGER(op)                                                                                                      \
    {                                                                                                                  \
        Op::op, When::Always, 0, 0, 0                                                                                  \
    }

STEPS(kStand, ANGER(BurstStart));
STEPS(kStart, E(1, 36, 14));
// Apart from the anger step everything depends on Hurt, so an unhurt run emits no event.
STEPS(kRun, H(3, 18, D), H(0, 18, 6), H(13, 18, 0), ANGER(Gain));
STEPS(kBurst, E(0, 8, 11), E(1, 15, 10), E(13, 8, 5), ANGER(BurstStart));
STEPS(kArrow, E(0, 18, 5), E(13, 18, 1), H(3, 18, D), ANGER(Gain));
// The three attack scripts differ only in the value of their Hurt step of kind 0: 7, 8 or 9.
STEPS(kAttack0, E(2, 18, 10), H(0, 18, 7), H(13, 10, 2), H(3, 18, D), ANGER(BurstEnd));
STEPS(kAttack1, E(2, 18, 10), H(0, 18, 8), H(13, 10, 2), H(3, 18, D), ANGER(BurstEnd));
STEPS(kAttack2, E(2, 18, 10), H(0, 18, 9), H(13, 10, 2), H(3, 18, D), ANGER(BurstEnd));
STEPS(kDodge, E(13, 18, 3));
// Shared by clips 11 and 12. A hurt side gets two kind 0 events at 18: value 15, then 16.
STEPS(kTurnRound, E(2, 18, 10), E(0, 18, 15), E(13, 15, 1), H(3, 18, D), H(0, 18, 16), H(13, 16, 0), ANGER(BurstEnd));
STEPS(kEnd, E(2, 36, 14), ANGER(EmptyIfBursting));
STEPS(kSecDead, E(2, 18, 10), H(3, 18, D), H(0, 18, 6), H(13, 15, 0), H(13, 15, 6), ANGER(BurstEndSecdead));
STEPS(kDeadEnd, ANGER(BurstEnd));
// The steps of kAttack0 with the last two Hurt steps exchanged, so the emission order differs.
STEPS(kDragAttack, E(2, 18, 10), H(0, 18, 7), H(3, 18, D), H(13, 10, 2), ANGER(BurstEnd));
// The Blade steps are written out because the macros cover only Always and Hurt. kRotateSwordRun
// has the same five steps unconditionally, with values 13 and 8 in place of 12 and 7.
STEPS(kDragSwordRun, {Op::Emit, When::Blade, 1, 17, 12}, {Op::Emit, When::Blade, 13, 6, 7},
      {Op::Emit, When::Blade, 2, 33, 12}, {Op::Emit, When::Blade, 2, 34, 12}, {Op::Emit, When::Blade, 2, 35, 12},
      H(3, 18, D), H(0, 18, 6), H(13, 18, 0), ANGER(Gain));
STEPS(kRotateSwordRun, E(1, 17, 13), E(13, 6, 8), E(2, 33, 13), E(2, 34, 13), E(2, 35, 13), H(3, 18, D), H(0, 18, 6),
      H(13, 18, 0), ANGER(Gain));
// Steps are not sorted by offset (70, 57, 79), so code walking a script must not take its order
// for time order.
STEPS(kDeath, E(2, 70, 14), E(0, 57, 18), E(0, 79, 17));
STEPS(kMainDead, E(13, 10, 6));
STEPS(kOtherStart, E(0, 18, 6), E(13, 18, 0), H(3, 18, D), ANGER(Gain));
STEPS(kOtherSecDead, E(13, 15, 6));

#undef STEPS
#undef E
#undef H
#undef ANGER

// Takes the length from the array type, so adding a step needs no count to be updated. An empty
// script has no array and is written as {nullptr, 0}.
template <std::size_t N> constexpr SoloClipScript script(const SoloClipStep (&steps)[N])
{
    return {steps, static_cast<int>(N)};
}

// Clips 10, 14, 22, 27 and 28 emit nothing.
constexpr SoloClipScript kScripts[kSoloClipCount] = {
    script(kStand),        script(kStart),   script(kRun),
    script(kBurst),        script(kArrow),   script(kArrow),
    script(kAttack0),      script(kAttack1), script(kAttack2),
    script(kDodge),        {nullptr, 0},     script(kTurnRound),
    script(kTurnRound),    script(kEnd),     {nullptr, 0},
    script(kSecDead),      script(kDeadEnd), script(kDragAttack),
    script(kDragSwordRun), script(kAttack1), script(kRotateSwordRun),
    script(kDeath),        {nullptr, 0},     script(kMainDead),
    script(kOtherStart),   script(kAttack2), script(kOtherSecDead),
    {nullptr, 0},          {nullptr, 0},     {nullptr, 0},
    {nullptr, 0},
};

bool inTable(int clip)
{
    return clip >= 0 && clip < kSoloClipCount;
}

} // namespace

// Each row uses only moves 1 and 3 to 6, with exactly one heavy blow (3); special strike and seize
// do not occur.
const int kSoloFixedMoves[6][5] = {{5, 4, 6, 3, 5}, {5, 1, 4, 3, 6}, {6, 5, 3, 1, 4},
                                   {4, 3, 1, 4, 6}, {4, 6, 5, 1, 3}, {5, 6, 3, 1, 4}};

int soloClipFrames(int clip)
{
    return inTable(clip) ? kClips[clip].frames : 0;
}

const char* soloClipName(int clip)
{
    // Null also for clips 29 and 30, which are in the table without a name, so callers must check.
    return inTable(clip) ? kClips[clip].name : nullptr;
}

bool soloClipUsesOtherSet(int clip)
{
    // Clip 25, the seize's beat 3, is not among them although its neighbours 24 and 26 are.
    return clip == 22 || clip == 24 || clip == 26 || clip == 27;
}

void soloClipRow(int move, int variant, int attack, int row[kSoloBeats])
{
    for (int beat = 0; beat < kSoloBeats; ++beat) {
        // An unknown move gives a row of clip 0. Move 3 with variant 1 gives 3, 1, 20, 19, 2, 13,
        // 14; any nonzero variant acts like 1.
        const int clip = move >= 0 && move < kSoloMoveCount ? kRows[move][beat] : 0;
        if (clip == kRunOfV)
            row[beat] = variant == 0 ? 18 : 20;
        else if (clip == kAttackOfV)
            row[beat] = variant == 0 ? 17 : 19;
        else if (clip == kK)
            row[beat] = attack;
        else
            row[beat] = clip;
    }
}

SoloClipScript soloClipScript(int clip)
{
    // The steps point into the constant tables, so they stay valid for the whole run and the
    // caller frees nothing.
    return inTable(clip) ? kScripts[clip] : SoloClipScript{nullptr, 0};
}
