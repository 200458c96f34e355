#include "game/IntrigueGuards.h"

#include "game/CWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

IntrigueAim targetCityOnly(const CWork& work)
{
    return IntrigueAim{nullptr, work.targetCity};
}

IntrigueAimReader g_aimReader = &targetCityOnly;

bool aimsAt(const CWork& work, int workType, const void* target)
{
    if (work.type != workType)
        return false;
    const IntrigueAim aim = g_aimReader(work);
    return workType == kRumourWork ? aim.city == target : aim.camp == target;
}

} // namespace

void setIntrigueAimReader(IntrigueAimReader reader)
{
    g_aimReader = reader ? reader : &targetCityOnly;
}

bool intrigueUnderWay(const CCamp* camp, const void* target, const CGeneral* except, int workType)
{
    if (!CCamp::isValid(camp) || target == camp)
        return true;
    const CCity* capital = camp->getCapital();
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
