#pragma once

class CGeneral;

// The preparation screen's quick path: a duel the player chose not to watch. The installed one answers (the
// window's playback screen, or a test's recording double); without one the duel is decided at once and its
// result handed back, as a run without a window needs.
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

protected:
    // The end of a quick duel: the preparation screen is reset and, when its caller waits for the result, the
    // injuries are rolled and the result is handed over.
    static void handBack(CGeneral* first, CGeneral* second, int result, int heavyInjury);
};

// The quick duel on its playback screen: resolved at once, played back round by round, and handed back when
// the player clicks the end box. Without the screen's file the duel is settled at once.
class QuickDuelScreen final : public QuickDuel {
public:
    void startDuel(int mode, CGeneral* first, CGeneral* second, const int firstMoves[5], const int secondMoves[5],
                   int secondMayCaptureFirst, int firstMayCaptureSecond, int heavyInjury, int decisive) override;
    void closeDuel() override;
};
