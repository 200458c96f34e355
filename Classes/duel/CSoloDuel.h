#pragma once

#include "duel/DuelDraws.h"
#include "duel/DuelTables.h"
#include "duel/TSoloSide.h"

class CGeneral;

// Result codes of a duel, seen from the first side.
enum SoloResult { kSoloLost = 1, kSoloNoWinner = 2, kSoloWon = 3, kSoloFirstCaptured = 4, kSoloSecondCaptured = 5 };

// The rules of one duel: resolves up to five rounds at once, before anything is shown, and writes for each side
// the timeline the duel screen plays. Every random draw goes through the draws given at construction, in a fixed
// order, so a seeded duel replays exactly on both machines of an online match.
class CSoloDuel {
public:
    explicit CSoloDuel(DuelDraws& draws = gameDuelDraws());

    // Resolves the whole duel and returns the result code. Rewrites the move arrays in place (opening kill,
    // special strike). Each general's duel health follows his side's: every damage is also taken from him.
    int run(CGeneral* first, int firstMoves[5], CGeneral* second, int secondMoves[5], int secondMayCaptureFirst,
            int firstMayCaptureSecond, int decisive);
    // The same from round stats alone (no general is touched); the model names go to the sides' timelines.
    int run(const DuelFighter& first, int firstMoves[5], const DuelFighter& second, int secondMoves[5],
            int secondMayCaptureFirst, int firstMayCaptureSecond, int decisive);

    // Exchanges the two sides whole and every per-side pair, so that the player's side becomes the first one; the
    // caller reads the result code mirrored (1 and 3, 4 and 5 exchanged).
    void swapSides();

    // One round's damage per beat, A the first side: the rule shared with the screenless duel.
    void resolveDuelRound(int& moveA, int& moveB, int damageToFirst[kSoloBeats], int damageToSecond[kSoloBeats]);

    const TSoloSide& side(int index) const { return m_sides[index]; }
    TSoloSide& side(int index) { return m_sides[index]; }
    int captureMarker() const { return m_capture; }
    int fleeMarker() const { return m_flee; }
    int specialUsed(int index) const { return m_specialUsed[index]; }

private:
    // What one round carries from its draws to its timeline; index 0 is the first side.
    struct Round {
        int move[2] = {0, 0};
        int variant[2] = {0, 0}; // V: the run and attack clips of a heavy blow or opening kill
        int attack[2] = {6, 6};  // K: the attack clip of a special strike
        int clips[2][kSoloBeats] = {};
        int damage[2][kSoloBeats] = {}; // what the rule gives each side to take
        int taken[2][kSoloBeats] = {};  // what it took once the beats were applied
        int anger[2][kSoloBeats] = {};  // anger gained per beat
        int fallBeat[2] = {-1, -1};
        int outcome[2] = {kSoloNothing, kSoloNothing};
    };

    int runRounds(int firstMoves[5], int secondMoves[5], int decisive);
    int rollFirstStrike();
    int rollCapture(int a, int b);
    int rollEscape(const TSoloSide& side);
    void rollSpecialStrike(int index, int& move);
    int playRound(int a, int b);
    void applyDamage(Round& round);
    void setOutcomes(Round& round);
    int decideResult(int decisive);
    void pushResult(int shown);

    // The timeline (DuelTimeline.cpp).
    void drawClipRows(Round& round);
    void adjustClipRows(Round& round);
    void rewriteClipsBeforeBeats(Round& round);
    void rewriteClipsAfterBeats(Round& round);
    void rewriteFall(Round& round, int x, int fallBeat);
    void buildSideRound(int index, const int clips[kSoloBeats], const int damage[kSoloBeats],
                        const int anger[kSoloBeats]);
    void emitClipEvents(int index, int clip, int damage, int anger);
    void emit(int index, int kind, int offset, int value, int flag = 0);
    void gainAnger(int index, int gain);
    void startBurst(int index);
    void emptyAnger(int index, bool secdead);
    void endBurst(int index, int gain, bool secdead);

    DuelDraws& m_draws;
    TSoloSide m_sides[2];
    int m_capture = -1; // 1: the first side captured the second; 0: the second captured the first
    int m_flee = -1;    // 0: the first side fled, 1: the second, 2: both
    int m_specialUsed[2] = {0, 0};
    int m_mayCapture[2] = {0, 0}; // [0]: the second side may capture the first; [1]: the first the second
    int m_angerBurst = 0;
};
