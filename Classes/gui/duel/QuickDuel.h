#pragma once

class CGeneral;

// The preparation screen's quick path: a duel the player chose not to watch. The installed one (a test's
// recording double) or the default, which decides the duel at once and hands the result back, answers; the
// quick duel's playback screen (CAutoSoloBattleUI) is not put behind it yet.
class QuickDuel {
public:
    virtual ~QuickDuel() = default;

    // The installed quick duel, or the one that settles at once.
    static QuickDuel* getInstance();
    // Null restores the default; the caller keeps ownership.
    static void setInstance(QuickDuel* screen);

    // secondMayCaptureFirst and firstMayCaptureSecond go to the rules, heavyInjury to the injury rolls,
    // decisive to the rules.
    virtual void startDuel(int mode, CGeneral* first, CGeneral* second, const int firstMoves[5],
                           const int secondMoves[5], int secondMayCaptureFirst, int firstMayCaptureSecond,
                           int heavyInjury, int decisive) = 0;
    virtual void closeDuel() {}
};
