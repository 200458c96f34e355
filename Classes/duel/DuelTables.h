#pragma once

#include <cstdint>

// The tables a duel's timeline is built from: the clip vocabulary with its frame counts, the clip row of every
// move, and the events each clip emits. The duel animation reads the same clip table.

constexpr int kSoloClipCount = 31;
constexpr int kSoloRoundMarker = 30;
constexpr int kSoloDeadEnd = 16;
constexpr int kSoloMoveCount = 13;
constexpr int kSoloBeats = 7;

// Frames of a clip (26 a second); 0 for a number outside the table.
int soloClipFrames(int clip);
// The clip's name without its letter ("start"); null for clip 29, the round marker and numbers outside.
const char* soloClipName(int clip);
// Clips 22, 24, 26 and 27 are drawn from the other letter's set (r_ or b_) than the one in use.
bool soloClipUsesOtherSet(int clip);

// The seven clips of a move's round. V (0 or 1) picks the run and attack clips of moves 3 and 11; K (6 to 8)
// the attack clip of move 0. A move outside 0..12 gives seven stands.
void soloClipRow(int move, int variant, int attack, int row[kSoloBeats]);

// The six fixed move sequences of computer duellists, rounds 0 to 4.
extern const int kSoloFixedMoves[6][5];

// What one clip emits, in order. Emit adds an event of `kind` at cursor + offset with `value` (the damage taken
// when value is kSoloValueDamage); the condition limits it to a beat with damage taken or to a general whose
// main weapon kind is 0. The anger steps follow the duel's anger rules.
enum class SoloClipOp : std::uint8_t { Emit, Gain, BurstStart, BurstEnd, BurstEndSecdead, EmptyIfBursting };
enum class SoloClipWhen : std::uint8_t { Always, Hurt, Blade };
constexpr int kSoloValueDamage = -1;
struct SoloClipStep {
    SoloClipOp op;
    SoloClipWhen when;
    int kind;
    int offset;
    int value;
};
struct SoloClipScript {
    const SoloClipStep* steps;
    int count;
};
SoloClipScript soloClipScript(int clip);
