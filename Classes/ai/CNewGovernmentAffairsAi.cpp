#include "ai/CNewGovernmentAffairsAi.h"

#include "ai/CityAffairs.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "world/CCity.h"

#include <vector>

namespace {

constexpr int kTrainingWork = 16;
constexpr int kLastHomeWork = 5;

// The developments, defence, conscription and training are decided again every month; marches and the
// works away from home go on.
bool isDomesticWork(int type)
{
    return (type >= 0 && type <= kLastHomeWork) || type == kTrainingWork;
}

} // namespace

void CNewGovernmentAffairsAi::runCityAffairs(CAffairs&, CCity* city)
{
    if (!city)
        return;
    // A copy, as a cancelled work may change the list; for every city of every computer camp each month, so
    // its room is kept (a cancel never decides a city's affairs).
    static std::vector<CGeneral*> officers;
    officers.assign(city->getOfficerList().begin(), city->getOfficerList().end());
    for (CGeneral* officer : officers)
        if (officer && isDomesticWork(officer->getWork()->getType()))
            officer->getWork()->cancel();
    // The camp module's command 5, which the city's manager has checked the city for.
    cityaffairs::decideCityAffairs(city);
}
