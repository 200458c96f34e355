#pragma once

class CGeneral;

// The quick duel: a duel decided at once and listed round by round without the animation. Its screen is still
// to come; until then the installed one (a test's recording double) or the one that settles the duel at once
// and hands the result back answers.
class CAutoSoloBattleUI {
public:
    virtual ~CAutoSoloBattleUI() = default;

    // The installed quick duel, or the one that settles at once.
    static CAutoSoloBattleUI* getInstance();
    // Null restores the default; the caller keeps ownership.
    static void setInstance(CAutoSoloBattleUI* screen);

    // secondMayCaptureFirst and firstMayCaptureSecond go to the rules, heavyInjury to the injury rolls,
    // decisive to the rules.
    virtual void startDuel(int mode, CGeneral* first, CGeneral* second, const int firstMoves[5],
                           const int secondMoves[5], int secondMayCaptureFirst, int firstMayCaptureSecond,
                           int heavyInjury, int decisive) = 0;
    virtual void closeDuel() {}
};
