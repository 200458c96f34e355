/*
 * Brings an away work home, undoes or turns round a cancelled one and words its target, all
 * steered by work.state and work.phase: cancel only sets the ordered-home phase, and the next
 * walkHome call builds the route.
 */
#include "game/CWorkDiplomacySteps.h"

#include "game/works/AwayText.h"
#include "game/AwayWorkSteps.h"
#include "game/works/WalkHome.h"
#include "world/CCity.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace envoysteps {

int walkHome(CWork& work, std::unique_ptr<CWalkPath>& path, std::unique_ptr<CBackWalkPath>& backPath)
{
    // Runs once per return, as the phase moves on; later days step along the same route instead of
    // rebuilding it.
    if (work.phase == kOrderedHome) {
        path.reset();
        backPath = std::make_unique<CBackWalkPath>();
        backPath->build(&work);
        work.phase = kWalkHome;
    }
    if (walkhome::step(work, backPath) == walkhome::kStepped)
        return 0;
    return AwayWorkSteps::arriveHome(work);
}

int cancel(CWork& work, std::unique_ptr<CWalkPath>* path, int moneyKind, int foodKind)
{
    if (work.state == 0) {
        if (CCity* home = work.getCity(); CCity::isValid(home)) {
            home->addCityMoney(work.money, 1);
            home->addCityFood(work.food, 1);
            // Booked as a negative expense: 500 taken gives -500, cancelling the earlier entry.
            home->addMoneyExpenseStat(moneyKind, -std::abs(work.money));
            home->addFoodExpenseStat(foodKind, -std::abs(work.food));
        }
        return work.reset();
    }
    // A second cancel leaves state and phase alone, so a walk home under way is not restarted.
    if (work.state != 3) {
        work.state = 3;
        work.setPhase(kOrderedHome);
    }
    // The walk home builds its own route from where he stands.
    if (path)
        path->reset();
    return 0;
}

char* targetText(const CWork& work, const CCamp* camp, int homeText, char* buffer, std::size_t size)
{
    if (!buffer || size == 0)
        return buffer;
    const std::string name = work.state == 3 ? awaytext::text(homeText) : awaytext::campName(camp);
    std::snprintf(buffer, size, "%s", name.c_str());
    return buffer;
}

} // namespace envoysteps
