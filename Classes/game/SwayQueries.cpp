/*
 * Books the cost of an away work on its home city and moves the work through the phases after its
 * attempt. afterAttempt in SwayPhases.h calls the step for the current phase, and the wait and
 * illustration steps store the next phase in the work.
 */
#include "game/SwayQueries.h"

#include "common/IllustrationManager.h"
#include "general/CWork.h"
#include "game/IntrigueGuards.h"
#include "game/AwayWorkSteps.h"
#include "game/works/WalkHome.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <cstdlib>

namespace sway {

void chargeHome(CWork& work, int sign)
{
    CCity* home = work.getCity();
    if (!CCity::isValid(home))
        return;
    home->addCityMoney(sign * work.money, sign < 0 ? 0 : 1);
    home->addCityFood(sign * work.food, sign < 0 ? 0 : 1);
    // The statistic runs against the treasury: paying 500 takes 500 from the city and adds 500 to
    // its expenses, and the refund reverses both.
    home->addMoneyExpenseStat(7, -sign * std::abs(work.money));
    home->addFoodExpenseStat(9, -sign * std::abs(work.food));
}

int waitThenShow(CWork& work, int waitday, const std::function<void()>& show)
{
    // A saved count below 0 shows the outcome rather than waiting forever.
    if (waitday > 0) {
        work.phase = kLinger;
        return 1;
    }
    show();
    work.phase = kIllustration;
    // Asked at once, so an illustration that is already done sends him home in the same call.
    return illustrationDone(work);
}

int illustrationDone(CWork& work)
{
    CIllustrationManager* illustrations = CIllustrationManager::getInstance();
    if (!illustrations->isIllustrationDone())
        return CWork::kCallAgain;
    illustrations->clearTextCallback();
    work.state = 3;
    work.phase = kOrderedHome;
    return 1;
}

int walkHomeStep(CWork& work, std::unique_ptr<CBackWalkPath>& path)
{
    if (walkhome::step(work, path) == walkhome::kStepped)
        return 0;
    path.reset();
    return AwayWorkSteps::arriveHome(work);
}

int cancelAway(CWork& work)
{
    if (work.state == 0) {
        chargeHome(work, 1);
        return work.reset();
    }
    // In state 3 he is already on his way; setting the phase again would make afterAttempt build
    // the way home anew.
    if (work.state != 3) {
        work.state = 3;
        work.setPhase(kOrderedHome);
    }
    return 0;
}

bool hasWorkAgainst(const CCamp* camp, const CCamp* other, const CGeneral* skip, int workType)
{
    // A camp that is gone counts as taken, so that nobody is sent after it.
    return !CCamp::isValid(other) || intrigueUnderWay(camp, other, skip, workType);
}

bool canBeAlienatedFrom(const CCamp* camp, const CCamp* other, const CGeneral* general)
{
    if (camp == other || !CCamp::isValid(camp) || !CCamp::isValid(other))
        return false;
    return !hasWorkAgainst(camp, other, general, 31);
}

} // namespace sway
