// The timeline half of the duel rules: each side's clips of a round, adjusted to what happened in it, and the
// events every clip emits for the duel screen.

#include "duel/CSoloDuel.h"

#include <algorithm>

namespace {

// Clip numbers as the clip table counts them. 22, 23, 26 and 27 stand apart from 2, 15 and 16
// because rewriteFall picks between the two groups by the moves of the round.
constexpr int kDodgeClip = 9;
constexpr int kRunClip = 2;
constexpr int kArrowClip = 4;
constexpr int kDartsClip = 5;
constexpr int kSecDeadClip = 15;
constexpr int kDeathClip = 21;
constexpr int kCaptureDeadClip = 28;
constexpr int kMainDeadClip = 23;
constexpr int kOtherRunClip = 22;
constexpr int kOtherSecDeadClip = 26;
constexpr int kOtherDeadEndClip = 27;
constexpr int kAngerFull = 10;

// A dodge is only shown against a clip that attacks at the same beat; otherwise the general runs.
int react(int other, int own)
{
    if (own != kDodgeClip)
        return own;
    // Example: clip 9 against clip 4 stays 9, while against clip 2 or another 9 it becomes 2.
    switch (other) {
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 11:
    case 12:
    case 17:
    case 19:
    case 24:
        return own;
    default:
        return kRunClip;
    }
}

// Both ends are inclusive, hence the + 1: setBeats(own, 5, 6, clip) writes beats 5 and 6.
void setBeats(int clips[kSoloBeats], int from, int to, int clip)
{
    std::fill(clips + from, clips + to + 1, clip);
}

} // namespace

void CSoloDuel::drawClipRows(Round& round)
{
    // Both values are drawn for both sides whatever their moves, so a round takes the same number
    // of draws each time and a move cannot shift the draws that follow.
    for (int index = 0; index < 2; ++index) {
        round.variant[index] = m_draws.randomBelow(2);
        round.attack[index] = m_draws.randomRange(6, 9);
    }
}

// Fills both rows anew from the clip table, so it has to run before the two rewrite steps, whose
// edits it would otherwise overwrite.
void CSoloDuel::adjustClipRows(Round& round)
{
    for (int index = 0; index < 2; ++index)
        soloClipRow(round.move[index], round.variant[index], round.attack[index], round.clips[index]);
    for (int beat = 0; beat < kSoloBeats; ++beat) {
        // The beat is worked on in copies, so both sides have their arrow clip settled before
        // either reacts. An arrow clip 4 turns into 5 when the side's sub weapon type is not 0.
        int c[2];
        for (int index = 0; index < 2; ++index) {
            c[index] = round.clips[index][beat];
            if (c[index] == kArrowClip && m_sides[index].fighter.subWeaponType != 0)
                c[index] = kDartsClip;
        }
        // Side 0 reacts to side 1's clip first, then side 1 reacts to the result. With 9 on both
        // sides, side 0 becomes 2, and side 1, now facing a 2, becomes 2 as well.
        round.clips[0][beat] = react(c[1], c[0]);
        round.clips[1][beat] = react(round.clips[0][beat], c[1]);
    }
}

void CSoloDuel::rewriteClipsBeforeBeats(Round& round)
{
    if (m_capture >= 0)
        return;
    for (int index = 0; index < 2; ++index) {
        // A heavy blow with a main weapon of kind 1 is a plain run and strike.
        if (round.move[index] == 3 && m_sides[index].fighter.mainWeaponType == 1) {
            round.clips[index][2] = kRunClip;
            round.clips[index][3] = 6;
        }
    }
}

void CSoloDuel::rewriteClipsAfterBeats(Round& round)
{
    if (m_capture >= 0) {
        // m_capture holds the index of the captured side, negative for none: 1 makes side 0 the
        // capturer, 0 makes it side 1.
        const int capturer = m_capture == 1 ? 0 : 1;
        int* own = round.clips[capturer];
        int* victim = round.clips[1 - capturer];
        // A capturer with health left keeps his own row and the victim's end is shown from beat 4.
        // Otherwise the capturer himself falls at beat 2 and the victim runs at beat 3. Either way
        // the fall beats are not looked at.
        if (m_sides[capturer].health() > 0) {
            victim[4] = kDeathClip;
            victim[5] = victim[6] = kCaptureDeadClip;
        } else {
            own[2] = kSecDeadClip;
            setBeats(own, 3, 6, kSoloDeadEnd);
            victim[3] = kRunClip;
        }
        return;
    }
    // A negative fall beat means the side did not fall. When both fell, side 1's call reads side
    // 0's row as already rewritten, so the order of the loop matters.
    for (int x = 0; x < 2; ++x) {
        if (round.fallBeat[x] >= 0)
            rewriteFall(round, x, round.fallBeat[x]);
    }
}

// The fall beat serves only to look up what the opponent was doing; the beats overwritten are
// fixed by the moves. The opponent's moves 0 and 1 are tested before the side's own, so against
// move 1 a faller with move 8 still gets clip 15 at beat 4 and 16 after it.
void CSoloDuel::rewriteFall(Round& round, int x, int fallBeat)
{
    const int other = 1 - x;
    int* own = round.clips[x];
    const int otherClip = round.clips[other][fallBeat];
    if (round.move[other] == 0 && (otherClip == kArrowClip || otherClip == kDartsClip)) {
        own[2] = kSecDeadClip;
        setBeats(own, 3, 6, kSoloDeadEnd);
        round.clips[other][3] = kRunClip;
    } else if (round.move[other] == 1) {
        own[4] = kSecDeadClip;
        setBeats(own, 5, 6, kSoloDeadEnd);
    } else if (round.move[x] == 8) {
        setBeats(own, 4, 6, kOtherRunClip);
    } else if (round.move[x] == 9) {
        own[3] = kOtherSecDeadClip;
        setBeats(own, 4, 6, kOtherDeadEndClip);
    } else {
        own[4] = kMainDeadClip;
        setBeats(own, 5, 6, kSoloDeadEnd);
    }
}

// Lays one side's seven clips end to end on its timeline. m_angerBurst is shared by both sides and
// cleared here, so a side's round must be built in one go, not interleaved with the other's, and
// no burst carries over into the next round.
void CSoloDuel::buildSideRound(int index, const int clips[kSoloBeats], const int damage[kSoloBeats],
                               const int anger[kSoloBeats])
{
    TSoloSide& side = m_sides[index];
    side.clips.push_back(kSoloRoundMarker);
    m_angerBurst = 0;
    for (int beat = 0; beat < kSoloBeats; ++beat) {
        // Events go out before the cursor moves, because their offsets count from the clip's first
        // frame. With the cursor at 100, an offset of 18 lands on frame 118.
        emitClipEvents(index, clips[beat], damage[beat], anger[beat]);
        side.cursor += soloClipFrames(clips[beat]);
        side.clips.push_back(clips[beat]);
    }
}

void CSoloDuel::emit(int index, int kind, int offset, int value, int flag)
{
    TSoloSide& side = m_sides[index];
    TSoloEvent event;
    event.frame = side.cursor + offset;
    event.round = side.round;
    event.kind = kind;
    event.value = value;
    event.flag = flag;
    side.addEvent(event);
}

void CSoloDuel::gainAnger(int index, int gain)
{
    if (gain <= 0)
        return;
    // The event carries the whole gain while the stored anger is capped: at anger 8, a gain of 5
    // emits 5 and stores 10.
    emit(index, kSoloAnger, 18, gain);
    DuelFighter& fighter = m_sides[index].fighter;
    fighter.anger = std::min(fighter.anger + gain, kAngerFull);
}

// Starts the burst's effects but leaves the anger full. The loops begun here (panel 2 and 1,
// effect 4) are the ones emptyAnger stops, so the two lists must stay matched.
void CSoloDuel::startBurst(int index)
{
    if (m_sides[index].anger() < kAngerFull)
        return;
    m_angerBurst = 1;
    emit(index, kSoloPanelLoopEffect, 30, 2);
    emit(index, kSoloPanelLoopEffect, 30, 1);
    emit(index, kSoloLoopEffect, 1, 4);
    emit(index, kSoloPanelEffect, 1, 0);
    emit(index, kSoloSound, 1, 4);
}

void CSoloDuel::emptyAnger(int index, bool secdead)
{
    emit(index, kSoloStopPanelLoopEffect, 18, 2);
    emit(index, kSoloStopPanelLoopEffect, 18, 1);
    emit(index, kSoloStopLoopEffect, 18, 4);
    if (secdead)
        emit(index, kSoloStopLoopEffect, 18, 10);
    emit(index, kSoloPanelEffect, 18, 3);
    // Value 0 with flag 1 tells the screen to empty the bar instead of adding to it.
    emit(index, kSoloAnger, 18, 0, 1);
    m_sides[index].fighter.anger = 0;
}

void CSoloDuel::endBurst(int index, int gain, bool secdead)
{
    // A gain that arrives while the anger is full and no burst runs is dropped.
    if (m_sides[index].anger() < kAngerFull)
        gainAnger(index, gain);
    else if (m_angerBurst)
        emptyAnger(index, secdead);
}

// Steps run in script order and read the anger as it stands, so a gain that fills the bar lets a
// later burst step of the same clip start at once.
void CSoloDuel::emitClipEvents(int index, int clip, int damage, int anger)
{
    const SoloClipScript script = soloClipScript(clip);
    const DuelFighter& fighter = m_sides[index].fighter;
    for (int n = 0; n < script.count; ++n) {
        const SoloClipStep& step = script.steps[n];
        switch (step.op) {
        case SoloClipOp::Emit: {
            // Example: a Hurt step with value kSoloValueDamage emits 12 on a beat with 12 damage
            // and nothing on a beat without damage.
            const bool due = step.when == SoloClipWhen::Always || (step.when == SoloClipWhen::Hurt && damage > 0) ||
                             (step.when == SoloClipWhen::Blade && fighter.mainWeaponType == 0);
            if (due)
                emit(index, step.kind, step.offset, step.value == kSoloValueDamage ? damage : step.value);
            break;
        }
        case SoloClipOp::Gain:
            gainAnger(index, anger);
            break;
        case SoloClipOp::BurstStart:
            startBurst(index);
            break;
        case SoloClipOp::BurstEnd:
            endBurst(index, anger, false);
            break;
        case SoloClipOp::BurstEndSecdead:
            endBurst(index, anger, true);
            break;
        case SoloClipOp::EmptyIfBursting:
            // Unlike endBurst, this drops the beat's anger when the bar is not full.
            if (m_sides[index].anger() >= kAngerFull && m_angerBurst)
                emptyAnger(index, false);
            break;
        }
    }
}
