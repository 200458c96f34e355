/*
 * Plays a duel of up to five rounds and records events, clips and outcomes on each side. Both run
 * forms fill the two sides and pass to runRounds, which settles each round's moves, lets playRound
 * resolve them, and ends with decideResult. Between these steps m_capture holds the captured
 * side's index, or -1, and m_flee the fleeing side's, or 2 when both flee. The rolls share
 * m_draws, so adding, skipping or reordering one changes which draw the later ones receive.
 */
#include "duel/CSoloDuel.h"

#include "common/FormulaFloat.h"
#include "general/CGeneral.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kFlee = 7;
constexpr int kFled = 8;
constexpr int kCaught = 9;
constexpr int kPursuit = 10;
constexpr int kOpeningKill = 11;
constexpr int kOpeningDeath = 12;
constexpr int kSeize = 2;
constexpr int kParry = 1;
constexpr int kSpecial = 0;

using formula::f;

// Either value on either side ends the duel in playRound and overrides the other outcomes in
// setOutcomes.
bool settledFlee(int move)
{
    return move == kFled || move == kCaught;
}

bool basicAttack(int move)
{
    return move >= 4 && move <= 6;
}

// Captured generals of these ids count as captured even when they lead their camp or have none.
bool alwaysCapturable(int id)
{
    return id >= 2101 && id <= 2120;
}

} // namespace

CSoloDuel::CSoloDuel(DuelDraws& draws) : m_draws(draws) {}

int CSoloDuel::run(CGeneral* first, int firstMoves[5], CGeneral* second, int secondMoves[5], int secondMayCaptureFirst,
                   int firstMayCaptureSecond, int decisive)
{
    // Keeping the generals linked makes applyDamage take the health from them as well as from the
    // fighter copies.
    m_sides[0].general = first;
    m_sides[1].general = second;
    m_sides[0].fighter = duelFighterOf(first);
    m_sides[1].fighter = duelFighterOf(second);
    m_sides[0].modelName = first ? first->solores : std::string();
    m_sides[1].modelName = second ? second->solores : std::string();
    // Indexed by the side that would be captured, not by the capturer.
    m_mayCapture[0] = secondMayCaptureFirst;
    m_mayCapture[1] = firstMayCaptureSecond;
    return runRounds(firstMoves, secondMoves, decisive);
}

int CSoloDuel::run(const DuelFighter& first, int firstMoves[5], const DuelFighter& second, int secondMoves[5],
                   int secondMayCaptureFirst, int firstMayCaptureSecond, int decisive)
{
    // With no general linked, damage changes only the fighters held here.
    m_sides[0].general = nullptr;
    m_sides[1].general = nullptr;
    m_sides[0].fighter = first;
    m_sides[1].fighter = second;
    m_mayCapture[0] = secondMayCaptureFirst;
    m_mayCapture[1] = firstMayCaptureSecond;
    return runRounds(firstMoves, secondMoves, decisive);
}

// Health starts at 100 and anger at 0, whatever the fighters brought. The move arrays belong to
// the caller and are written to when a strike replaces a chosen move.
int CSoloDuel::runRounds(int firstMoves[5], int secondMoves[5], int decisive)
{
    for (TSoloSide& side : m_sides) {
        side.fighter.health = 100;
        side.fighter.anger = 0;
        side.cursor = 0;
        side.round = 0;
    }
    for (int i = 0; i < 5; ++i) {
        bool opened = false;
        if (i == 0) {
            // A strike replaces both moves as a pair, and the round then skips the special strike
            // rolls along with their draws.
            const int strike = rollFirstStrike();
            if (strike >= 0) {
                firstMoves[0] = strike == 0 ? kOpeningKill : kOpeningDeath;
                secondMoves[0] = strike == 0 ? kOpeningDeath : kOpeningKill;
                opened = true;
            }
        }
        if (!opened) {
            rollSpecialStrike(0, firstMoves[i]);
            rollSpecialStrike(1, secondMoves[i]);
        }
        m_sides[0].round = m_sides[1].round = i;
        TSoloEvent start;
        start.frame = m_sides[0].cursor + (i == 0 ? 1 : 0);
        start.round = i;
        start.kind = kSoloRoundStart;
        start.value = i;
        // Holds the moves after the strike rolls but before playRound turns the answer to a flee
        // into kPursuit.
        start.a = f(firstMoves[i]);
        start.b = f(secondMoves[i]);
        m_sides[0].addEvent(start);
        if (playRound(firstMoves[i], secondMoves[i]) != 1 || i == 4)
            return decideResult(decisive);
    }
    return kSoloNoWinner; // not reached: round 4 always decides
}

// Gives the index of the side that strikes, or -1. Equal ability8 returns before the draw.
int CSoloDuel::rollFirstStrike()
{
    const DuelFighter& a = m_sides[0].fighter;
    const DuelFighter& b = m_sides[1].fighter;
    if (a.ability8 == b.ability8)
        return -1;
    const bool firstStronger = a.ability8 > b.ability8;
    const DuelFighter& strong = firstStronger ? a : b;
    const DuelFighter& weak = firstStronger ? b : a;
    // The cap holds x at 10 or below, where (19 - x) * x * x still rises; beyond about 12.7 a
    // larger lead would lower the chance.
    const int d = std::min(std::abs(a.ability8 - b.ability8), 50);
    const float x = f(d) / 5.0f;
    // A lead of 50 gives x = 10 and 9 * 100 / 2250 = 0.4. A weak side's ability11 of 50 makes the
    // first factor 1, and a strong side's ability10 of 100 the last 1.5, so p is 0.6.
    const float p = (1.25f - 0.005f * f(weak.ability11)) * (19.0f - x) * x * x / 2250.0f *
                    std::max(1.0f, 1.0f + 0.5f * f(strong.ability10 - 50) / 50.0f);
    if (p >= m_draws.randomUnit())
        return firstStronger ? 0 : 1;
    return -1;
}

void CSoloDuel::rollSpecialStrike(int index, int& move)
{
    if (!basicAttack(move))
        return;
    // Drawn for every basic attack, even once the strike was granted, so the draw count never depends on it.
    const int r = m_draws.randomRange(0, 100);
    const DuelFighter& fighter = m_sides[index].fighter;
    // With ability11 at 100 and effectOf(115) at 0 the chance is 50 / 250 * 100 = 20.
    const int chance =
        static_cast<int>(std::max(0.0f, f(fighter.ability11 - 50) / 250.0f) * (1.0f + fighter.effectOf(115)) * 100.0f);
    if (chance >= r && m_specialUsed[index] == 0) {
        move = kSpecial;
        m_specialUsed[index] = 1;
    }
}

// Horse levels above 4 count double: with ability10 at 100 the chance is 40 at level 4 and 60 at
// level 6.
int CSoloDuel::rollEscape(const TSoloSide& side)
{
    const int h = side.fighter.horseLevel;
    const int extra = std::max(0, h - 4);
    const float chance =
        (f(side.fighter.ability10) / 200.0f + 0.5f) * (0.2f + 0.05f * f(h) + 0.05f * f(extra)) * 100.0f;
    return chance >= f(m_draws.randomRange(0, 100)) ? 1 : 0;
}

// Returns the captured side's index, not the capturer's. When both seize and both may, the first
// side is the capturer.
int CSoloDuel::rollCapture(int a, int b)
{
    // Drawn every round, a seize against a parry included.
    const int r = m_draws.randomRange(0, 100);
    const bool firstMay = a == kSeize && b != kParry && m_mayCapture[1] != 0;
    const bool secondMay = b == kSeize && a != kParry && m_mayCapture[0] != 0;
    int capturer = -1;
    if (firstMay)
        capturer = 0;
    else if (secondMay)
        capturer = 1;
    if (capturer < 0)
        return -1;
    const DuelFighter& c = m_sides[capturer].fighter;
    const DuelFighter& v = m_sides[1 - capturer].fighter;
    // Equal ability8 gives 0.5; a lead of 50 reaches the top of 1, and a deficit of 40 the bottom
    // of 0.1.
    const float g = std::min(1.0f, std::max(0.1f, 0.5f + 0.01f * f(c.ability8 - v.ability8)));
    // Uses the health before this round's blows. It counts in steps of ten: 45 to 54 gives fh 0.2,
    // 35 to 44 gives 0.4, and below 15 the full 1. At health 40, ability12 of 100 and equal
    // ability8, p is 1 * 0.5 * 0.4 * 140 = 28.
    const int q = (v.health - 5) / 10;
    const float fh = std::max(0.0f, f(5 - q) * 0.2f);
    const float p = (0.2f + 0.8f * f(c.ability12) * f(c.ability12) / 10000.0f) * g * fh * 100.0f * 1.4f;
    // At 55 health and above the chance is 0: a roll of 0 must not capture all the same.
    if (p > 0.0f && p >= f(r))
        return capturer == 0 ? 1 : 0;
    return -1;
}

void CSoloDuel::resolveDuelRound(int& moveA, int& moveB, int damageToFirst[kSoloBeats], int damageToSecond[kSoloBeats])
{
    // Who flees is noted before the call, since the moves may come back changed. A double flight
    // arrives as kFled on both sides, so m_flee keeps the 2 from playRound.
    const bool aFlees = moveA == kFlee;
    const bool bFlees = moveB == kFlee;
    ::resolveDuelRound(m_sides[0].fighter, m_sides[1].fighter, moveA, moveB, damageToFirst, damageToSecond, m_draws);
    if (bFlees)
        m_flee = 1;
    if (aFlees)
        m_flee = 0;
}

// Returns 1 when the duel goes on. The moves are copies, so the caller's arrays keep a kFlee that
// is rewritten here.
int CSoloDuel::playRound(int a, int b)
{
    Round round;
    drawClipRows(round);
    if (a == kFlee && b != kFlee) {
        m_sides[0].fighter.escaped = rollEscape(m_sides[0]);
        // The side facing a lone flee pursues whatever it had chosen.
        b = kPursuit;
    } else if (b == kFlee && a != kFlee) {
        m_sides[1].fighter.escaped = rollEscape(m_sides[1]);
        a = kPursuit;
    } else if (a == kFlee && b == kFlee) {
        a = b = kFled;
        m_flee = 2;
    }
    round.move[0] = a;
    round.move[1] = b;
    adjustClipRows(round);
    // Must follow the flee branches: a seize against a fleeing side has become kPursuit by now and
    // cannot capture.
    m_capture = rollCapture(a, b);
    // Fills the damage of the beats without applying it; applyDamage decides which blows land.
    resolveDuelRound(round.move[0], round.move[1], round.damage[0], round.damage[1]);
    rewriteClipsBeforeBeats(round);
    applyDamage(round);
    setOutcomes(round);
    rewriteClipsAfterBeats(round);
    for (int index = 0; index < 2; ++index)
        buildSideRound(index, round.clips[index], round.taken[index], round.anger[index]);
    for (int index = 0; index < 2; ++index) {
        TSoloSide& side = m_sides[index];
        if (round.outcome[index] == kSoloDown)
            side.clips.insert(side.clips.end(), 3, kSoloDeadEnd);
        side.outcomes.push_back(round.outcome[index]);
    }
    const bool standing = m_sides[0].health() > 0 && m_sides[1].health() > 0;
    return standing && m_capture == -1 && !settledFlee(round.move[0]) && !settledFlee(round.move[1]) ? 1 : 0;
}

void CSoloDuel::applyDamage(Round& round)
{
    // damage[index] is what that side receives. Health may drop below 0, and fallBeat keeps only
    // the first beat at which the side was down.
    auto take = [&](int index, int beat) {
        const int damage = round.damage[index][beat];
        TSoloSide& side = m_sides[index];
        side.fighter.health -= damage;
        if (side.general)
            side.general->addHp(-damage);
        round.taken[index][beat] = damage;
        // Whole division: 20 damage gives 3 anger, and less than 6 gives none.
        if (damage > 0)
            round.anger[index][beat] = damage / 6;
        if (side.health() <= 0 && round.fallBeat[index] < 0)
            round.fallBeat[index] = beat;
    };
    if (m_capture >= 0) {
        // A capture ends the round at the seize: only the beat-2 blows land.
        take(0, 2);
        take(1, 2);
        return;
    }
    // Both blows of a beat land before the check, so both sides can fall in the same beat; later
    // beats are then dropped.
    for (int beat = 0; beat < kSoloBeats; ++beat) {
        take(0, beat);
        take(1, beat);
        if (m_sides[0].health() <= 0 || m_sides[1].health() <= 0)
            break;
    }
}

void CSoloDuel::setOutcomes(Round& round)
{
    if (m_capture >= 0) {
        const int capturer = m_capture == 1 ? 0 : 1;
        // A capturer who falls to the beat-2 blow is marked down, and the other side is not marked
        // captured.
        if (m_sides[capturer].health() > 0)
            round.outcome[1 - capturer] = kSoloCaptured;
        else
            round.outcome[capturer] = kSoloDown;
    } else {
        for (int index = 0; index < 2; ++index) {
            if (m_sides[index].health() <= 0)
                round.outcome[index] = kSoloDown;
        }
    }
    // Comes last so that a flight replaces whatever was set above.
    if (settledFlee(round.move[0])) {
        round.outcome[0] = kSoloFled;
        round.outcome[1] = kSoloOpponentFled;
    }
    if (settledFlee(round.move[1])) {
        round.outcome[1] = kSoloFled;
        round.outcome[0] = kSoloOpponentFled;
    }
}

// The order of the branches matters: draws are sorted out first, among them a capturer who fell
// while seizing, so the later ones can test one side at a time. A decisive duel gives draws and
// equal health after round 4 to the first side.
int CSoloDuel::decideResult(int decisive)
{
    const int h1 = m_sides[0].health();
    const int h2 = m_sides[1].health();
    const bool firstCaptured = m_capture == 0;
    const bool secondCaptured = m_capture == 1;
    const DuelFighter& second = m_sides[1].fighter;
    // Chosen apart from the result: a duel settled only by decisive still shows 2.
    int shown = 2;
    int result = kSoloNoWinner;
    if ((h1 <= 0 && h2 <= 0 && m_capture == -1) || m_flee == 2 || (h1 <= 0 && secondCaptured) ||
        (h2 <= 0 && firstCaptured)) {
        result = decisive ? kSoloWon : kSoloNoWinner;
    } else if (firstCaptured) {
        // A first side without a camp stays captured (4): only a leader's capture counts as a defeat.
        shown = 4;
        // Any role but Leader gives kSoloFirstCaptured.
        result = m_sides[0].fighter.campRole == DuelCampRole::Leader ? kSoloLost : kSoloFirstCaptured;
    } else if (h1 <= 0 || m_flee == 0) {
        // The escaped flag is not consulted, so a lone flight loses whether or not the escape roll
        // succeeded.
        shown = 1;
        result = kSoloLost;
    } else if (secondCaptured) {
        // A captured second side that is neither a Member nor in the id range counts as a plain
        // win, though 5 is still shown.
        const bool held = second.campRole == DuelCampRole::Member || alwaysCapturable(second.id);
        shown = 5;
        result = held ? kSoloSecondCaptured : kSoloWon;
    } else if (h2 <= 0 || m_flee == 1) {
        shown = 3;
        result = kSoloWon;
    } else if (decisive) {
        // Only round 4 gets here with both standing.
        result = h1 < h2 ? kSoloLost : kSoloWon;
    }
    pushResult(shown);
    return result;
}

void CSoloDuel::pushResult(int shown)
{
    // The events go to the side whose cursor is further on, the first side on a tie, and are
    // placed 4 and 2 frames before that cursor.
    TSoloSide& later = m_sides[1].cursor > m_sides[0].cursor ? m_sides[1] : m_sides[0];
    TSoloEvent event;
    event.round = 0;
    event.kind = kSoloResult;
    event.frame = later.cursor - 4;
    // A win of the first side, shown 3, is stored as 1003 and takes sound 9.
    event.value = 1000 + shown;
    later.addEvent(event);
    event.kind = kSoloSound;
    event.frame = later.cursor - 2;
    event.value = shown == 3 || shown == 5 ? 9 : 10;
    later.addEvent(event);
}

void CSoloDuel::swapSides()
{
    std::swap(m_sides[0], m_sides[1]);
    // These arrays are indexed by side, so they have to move together with the sides.
    std::swap(m_specialUsed[0], m_specialUsed[1]);
    std::swap(m_mayCapture[0], m_mayCapture[1]);
}
