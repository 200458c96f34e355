/*
 * Settles duels the player does not watch and passes the result to the preparation screen.
 * getInstance picks the installed quick duel or a default that applies the rules at once;
 * QuickDuelScreen plays the duel on its own screen and falls back on that default when it has
 * none. Both ways end in handBack.
 */
#include "gui/duel/QuickDuel.h"

#include "duel/CSoloDuel.h"
#include "duel/DuelInjuries.h"
#include "gui/duel/CAutoSoloBattleUI.h"
#include "gui/duel/CSoloReadyUI.h"

namespace {

// The resolver may rewrite the moves; the caller's lists stay as they were.
struct MoveLists {
    // Reads exactly five moves from each array, so shorter ones must not be passed.
    MoveLists(const int firstMoves[5], const int secondMoves[5])
    {
        for (int i = 0; i < 5; ++i) {
            first[i] = firstMoves[i];
            second[i] = secondMoves[i];
        }
    }
    int first[5];
    int second[5];
};

// Without a window nobody would click a playback's end box: the duel is decided and handed back at once.
class SettledAtOnce final : public QuickDuel {
public:
    void startDuel(int, CGeneral* first, CGeneral* second, const int firstMoves[5], const int secondMoves[5],
                   int secondMayCaptureFirst, int firstMayCaptureSecond, int heavyInjury, int decisive) override
    {
        MoveLists moves(firstMoves, secondMoves);
        CSoloDuel rules;
        const int result = rules.run(first, moves.first, second, moves.second, secondMayCaptureFirst,
                                     firstMayCaptureSecond, decisive);
        handBack(first, second, result, heavyInjury);
    }
};

// Holds no data of its own, so one object can serve both as the default and as QuickDuelScreen's
// fallback.
SettledAtOnce s_settledAtOnce;
QuickDuel* s_installed = nullptr;

} // namespace

QuickDuel* QuickDuel::getInstance()
{
    return s_installed != nullptr ? s_installed : &s_settledAtOnce;
}

void QuickDuel::setInstance(QuickDuel* screen)
{
    s_installed = screen;
}

void QuickDuel::handBack(CGeneral* first, CGeneral* second, int result, int heavyInjury)
{
    CSoloReadyUI* ready = CSoloReadyUI::existing();
    if (ready == nullptr)
        return;
    // The reset comes before delivery, so it cannot wipe out what the callback sets up, such as
    // another duel. Injuries are applied before delivery too, so the caller sees the generals as
    // the duel left them.
    ready->resetAfterDuel();
    if (ready->hasResultCallback()) {
        applyDuelInjuries(first, second, result, heavyInjury);
        ready->deliverResult(result);
    }
}

void QuickDuelScreen::startDuel(int mode, CGeneral* first, CGeneral* second, const int firstMoves[5],
                                const int secondMoves[5], int secondMayCaptureFirst, int firstMayCaptureSecond,
                                int heavyInjury, int decisive)
{
    CAutoSoloBattleUI* screen = CAutoSoloBattleUI::getInstance();
    if (screen == nullptr) {
        s_settledAtOnce.startDuel(mode, first, second, firstMoves, secondMoves, secondMayCaptureFirst,
                                  firstMayCaptureSecond, heavyInjury, decisive);
        return;
    }
    MoveLists moves(firstMoves, secondMoves);
    // The closing function keeps plain pointers to both generals, so they must outlive the
    // playback.
    screen->startDuel(mode, first, second, moves.first, moves.second, secondMayCaptureFirst, firstMayCaptureSecond,
                      heavyInjury, decisive,
                      [first, second, heavyInjury](int result) { handBack(first, second, result, heavyInjury); });
}

void QuickDuelScreen::closeDuel()
{
    // Uses existing(), so that closing does not build a screen just to shut it.
    if (CAutoSoloBattleUI* screen = CAutoSoloBattleUI::existing())
        screen->closeDuel();
}
