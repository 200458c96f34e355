#include "game/SwayQueries.h"

#include "common/IllustrationManager.h"
#include "game/CWork.h"
#include "game/works/AwayWorkSteps.h"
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
    if (work.state != 3) {
        work.state = 3;
        work.setPhase(kOrderedHome);
    }
    return 0;
}

const CCamp* aimOf(const CWork& work)
{
    if (const auto* d = work.data<TAlienateData>(); d && work.type == 29)
        return d->targetCamp;
    if (const auto* d = work.data<TCajoleData>(); d && work.type == 31)
        return d->targetGeneral ? d->targetGeneral->getCamp() : nullptr;
    return nullptr;
}

bool hasWorkAgainst(const CCamp* camp, const CCamp* other, const CGeneral* skip, int workType)
{
    if (camp == other || !CCamp::isValid(camp) || !CCamp::isValid(other))
        return true;
    const CCity* capital = camp->getCapital();
    if (!capital)
        return false;
    for (const CGeneral* officer : capital->officers) {
        if (!officer || officer == skip || officer->getWork()->type != workType)
            continue;
        const CWork& work = *officer->getWork();
        if (workType == 30) {
            const auto* d = work.data<TIntrigueData>();
            if (d && d->targetCamp == other)
                return true;
        } else if (aimOf(work) == other) {
            return true;
        }
    }
    return false;
}

bool canBeAlienatedFrom(const CCamp* camp, const CCamp* other, const CGeneral* general)
{
    if (camp == other || !CCamp::isValid(camp) || !CCamp::isValid(other))
        return false;
    return !hasWorkAgainst(camp, other, general, 31);
}

} // namespace sway
