/*
 * Searches the officers of a camp's capital for one whose work already aims at a given target. The
 * work's type is compared first, then its aim, which comes through g_aimReader. That reader is one
 * setting shared by all checks, so replacing it changes every later answer. The three narrower
 * questions negate the search with a fixed work type.
 */
#include "game/IntrigueGuards.h"

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

IntrigueAim recordedAim(const CWork& work)
{
    // Data and type number must both fit; otherwise the work falls through to the next case.
    if (const auto* d = work.data<TAlienateData>(); d && work.type == kAlienateWork)
        return IntrigueAim{d->targetCamp, nullptr};
    if (const auto* d = work.data<TCajoleData>(); d && work.type == kCajoleWork)
        return IntrigueAim{d->targetGeneral ? d->targetGeneral->getCamp() : nullptr, nullptr};
    if (const auto* d = work.data<TIntrigueData>(); d && work.type == kRumourWork)
        return IntrigueAim{d->targetCamp, d->targetCity};
    // Reached when no record fits: the camp stays null and the city comes from the work itself.
    return IntrigueAim{nullptr, work.targetCity};
}

IntrigueAimReader g_aimReader = &recordedAim;

// A rumour is asked after by its city, or by the camp it was aimed at; a camp never shares a city's address.
bool aimsAt(const CWork& work, int workType, const void* target)
{
    if (work.type != workType)
        return false;
    const IntrigueAim aim = g_aimReader(work);
    // A null target is compared with the city alone; without that test it would match an aim that
    // has a city but no camp.
    if (workType == kRumourWork)
        return aim.city == target || (target && aim.camp == target);
    return aim.camp == target;
}

} // namespace

void setIntrigueAimReader(IntrigueAimReader reader)
{
    g_aimReader = reader ? reader : &recordedAim;
}

bool intrigueUnderWay(const CCamp* camp, const void* target, const CGeneral* except, int workType)
{
    // Counting these cases as under way makes the three negated questions answer false.
    if (!CCamp::isValid(camp) || target == camp)
        return true;
    const CCity* capital = camp->getCapital();
    // A valid camp without a capital has no officers to search, so nothing is under way.
    if (!capital)
        return false;
    for (const CGeneral* officer : capital->officers)
        if (officer && officer != except && aimsAt(*officer->getWork(), workType, target))
            return true;
    return false;
}

bool noAlienateUnderWay(const CCamp* camp, const CCamp* target, const CGeneral* except)
{
    return !intrigueUnderWay(camp, target, except, kAlienateWork);
}

bool noCajoleUnderWay(const CCamp* camp, const CCamp* target, const CGeneral* except)
{
    return !intrigueUnderWay(camp, target, except, kCajoleWork);
}

bool noRumourUnderWay(const CCamp* camp, const CCity* target, const CGeneral* except)
{
    return !intrigueUnderWay(camp, target, except, kRumourWork);
}
