#include "gui/duel/QuickDuel.h"

#include "duel/CSoloDuel.h"
#include "duel/DuelInjuries.h"
#include "gui/duel/CSoloReadyUI.h"

namespace {

// Until the quick duel's screen lands, the duel is decided and its result handed back at once, as the screen's
// end box would on its click.
class SettledAtOnce final : public QuickDuel {
public:
    void startDuel(int, CGeneral* first, CGeneral* second, const int firstMoves[5], const int secondMoves[5],
                   int secondMayCaptureFirst, int firstMayCaptureSecond, int heavyInjury, int decisive) override
    {
        int first5[5];
        int second5[5];
        for (int i = 0; i < 5; ++i) {
            first5[i] = firstMoves[i];
            second5[i] = secondMoves[i];
        }
        CSoloDuel rules;
        const int result = rules.run(first, first5, second, second5, secondMayCaptureFirst, firstMayCaptureSecond,
                                     decisive);
        CSoloReadyUI* ready = CSoloReadyUI::existing();
        if (ready == nullptr)
            return;
        ready->resetAfterDuel();
        if (ready->hasResultCallback()) {
            applyDuelInjuries(first, second, result, heavyInjury);
            ready->deliverResult(result);
        }
    }
};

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
