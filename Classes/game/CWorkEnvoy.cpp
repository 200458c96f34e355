// The envoys of the tribute family (24..28): to another camp's capital, both sides asked, the outcome shown,
// and home with what they carried.
#include "game/AwayWorkSteps.h"
#include "game/works/AwayPhases.h"
#include "game/EnvoyWalk.h"

#include "game/works/AwayText.h"
#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "game/CAffairs.h"
#include "game/CCampTurnController.h"
#include "world/SettingFactor.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <cstdlib>
#include <string>

namespace {

using awaytext::campName;
using awaytext::text;

using awayphase::kWalkOut;
constexpr int kOwnAnswer = 4;
using awayphase::kOrderedHome;
using awayphase::kWalkHome;
constexpr int kTargetAnswer = 7;
constexpr int kSetWait = 10;
using awayphase::kIllustration;
using awayphase::kLinger;

// Gives the answer handler its data, or null when the work is missing or has since taken a type
// that AwayWorkSteps does not handle.
TEnvoyData* waiting(CWork* work)
{
    return work && AwayWorkSteps::handles(work->getType()) ? work->data<TEnvoyData>() : nullptr;
}

// The answer of an affairs' question: the flag of the work that asked, if it still waits.
using EnvoyAnswer = envoywalk::EnvoyAnswer<TEnvoyData, &waiting, &TEnvoyData::answerFlag>;

using envoywalk::arrivedAtCapital;

void askOwnSide(CWork& work, TEnvoyData& d)
{
    envoywalk::askOwnSide<EnvoyAnswer>(work, d.proposal, d.answerFlag);
}

void askTargetSide(CWork& work, TEnvoyData& d)
{
    envoywalk::askTargetSide<EnvoyAnswer>(work, d.targetCamp, d.proposal, d.answerFlag);
}

// Fills the illustration's text and also logs the matching line. It runs from the callback set in
// showEnvoyOutcome, so an outcome without an illustration is not logged here.
void writeOutcome(CWork& work, TEnvoyData& d, char* buffer, std::size_t size)
{
    d.involvement = playerInvolvement(work.getCamp(), d.targetCamp);
    const int r = d.workresulttype;
    int shown = 0;
    int logged = 0;
    // The player reads the other side's name: the sender's camp when involvement is 2, otherwise
    // the target's.
    std::string name = campName(d.involvement == 2 ? work.getCamp() : d.targetCamp);
    // Texts follow the result by offset: result 3 shows 8550 and logs 8608. Renumbering the
    // results therefore shifts the texts too.
    if (d.involvement == 0 && r >= 1 && r <= 5) {
        shown = 8547 + r;
        logged = 8605 + r;
    } else if (d.involvement == 2 && r >= 1 && r <= 3) {
        shown = r == 1 ? 8560 : 8561;
        logged = r == 1 ? 8618 : 8619;
    }
    if (!shown)
        return;
    // This is result 5, whose shown text takes no name; its log line is still given one.
    if (shown == 8552)
        formatText(buffer, size, text(shown));
    else
        formatText(buffer, size, text(shown), name);
    char line[512];
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    AwayWorkSteps::report(work, player ? player->getCapital() : nullptr, 4,
                          formatText(line, sizeof line, text(logged), name));
}

void showEnvoyOutcome(CWork& work, TEnvoyData& d)
{
    d.answerFlag = -1;
    d.involvement = playerInvolvement(work.getCamp(), d.targetCamp);
    const int r = d.workresulttype;
    // Stays -1 when neither case fits, for example result 4 with involvement 2. Then no text
    // callback is set, yet showIllustration is still called with -1.
    int illustration = -1;
    if (d.involvement == 0 && r >= 1)
        illustration = r == 1 ? 70 : 71;
    else if (d.involvement == 2 && r >= 1 && r <= 3)
        illustration = r == 1 ? 70 : 71;
    CIllustrationManager* illustrations = CIllustrationManager::getInstance();
    if (illustration >= 0) {
        CWork* self = &work;
        AwayWorkSteps::setIllustrationText([self](const TIllustrationInfo*, char* buffer, int size) {
            if (auto* still = self->data<TEnvoyData>())
                writeOutcome(*self, *still, buffer, static_cast<std::size_t>(size));
        });
    }
    illustrations->showIllustration(illustration);
    illustrations->clearTextCallback();
}

// Gives the carried money and food back to the home city. The negative amounts take the expense
// back out of the statistics: 300 returned lowers kind 2 by 300. Without a valid home city nothing
// is credited.
void refundHome(CWork& work)
{
    CCity* home = work.getCity();
    if (!CCity::isValid(home))
        return;
    home->addCityMoney(work.money, 1);
    home->addCityFood(work.food, 1);
    home->addMoneyExpenseStat(2, -std::abs(work.money));
    home->addFoodExpenseStat(2, -std::abs(work.food));
}

} // namespace

// Several phases fall through, so one call can run from the arrival to the drawn wait if nobody
// has to be waited for. An answerFlag of -1 means a question is still open.
int AwayWorkSteps::updateEnvoy(CWork& work)
{
    auto* d = work.data<TEnvoyData>();
    if (!d || !work.general || !CCity::isValid(d->targetCity)) {
        work.reset();
        return 3;
    }
    switch (work.phase) {
    case 0:
        beginWalkOut(work, *d, d->targetCity);
        [[fallthrough]];
    case kWalkOut:
        if (!arrivedAtCapital(work, *d))
            return 0;
        d->path.reset();
        work.state = 2;
        askOwnSide(work, *d);
        work.phase = kOwnAnswer;
        [[fallthrough]];
    case kOwnAnswer:
        if (d->answerFlag == -1)
            return CWork::kCallAgain;
        // Own answers 10 and 0 end the matter as results 5 and 3 without asking the target. The
        // flag is set to 1 so that the next phase does not wait for an answer nobody will give.
        if (d->proposal.answer == 10 || d->proposal.answer == 0) {
            d->workresulttype = d->proposal.answer == 10 ? 5 : 3;
            d->answerFlag = 1;
        } else {
            askTargetSide(work, *d);
        }
        work.phase = kTargetAnswer;
        [[fallthrough]];
    case kTargetAnswer:
        if (d->answerFlag == -1)
            return CWork::kCallAgain;
        // A result still at 0 after the answers is settled as 3, because the outcome texts start
        // at 1.
        if (d->workresulttype == 0)
            d->workresulttype = 3;
        work.phase = kSetWait;
        [[fallthrough]];
    case kSetWait:
        d->waitday = randomRange(3, 5);
        work.phase = kLinger;
        return 0;
    case kLinger:
        // Counted down before the test: with 4 drawn, three calls return here and the fourth shows
        // the outcome.
        if (--d->waitday > 0)
            return 0;
        showEnvoyOutcome(work, *d);
        // Changed right after the outcome is shown, so later calls only poll the illustration and
        // do not show it again.
        work.phase = kIllustration;
        [[fallthrough]];
    case kIllustration:
        if (!CIllustrationManager::getInstance()->isIllustrationDone())
            return CWork::kCallAgain;
        CIllustrationManager::getInstance()->clearTextCallback();
        work.state = 3;
        work.phase = kOrderedHome;
        return 0;
    case kOrderedHome:
    case kWalkHome:
        // The refund is handed to homeward as its callback, so the goods come back through the
        // walk home and not at the moment of turning round.
        return homeward(work, *d, [&work] { refundHome(work); });
    default:
        work.reset();
        work.phase = 0;
        return 3;
    }
}

int AwayWorkSteps::cancelEnvoy(CWork& work)
{
    if (work.state == 0) {
        // Must precede reset, since the refund reads the work's city, money and food. An envoy
        // already under way gets his refund through homeward instead.
        refundHome(work);
        return work.reset();
    }
    if (work.state != 3) {
        work.state = 3;
        work.phase = kOrderedHome;
    }
    return 0;
}
