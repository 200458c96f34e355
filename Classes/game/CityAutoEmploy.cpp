// The city's automatic employment: idle officers sent to the candidates they are likeliest to win.
#include "game/CityRecruitment.h"

#include "world/CCity.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CWork.h"
#include "game/RecruitChances.h"
#include "game/RecruitWorks.h"
#include "general/CGeneral.h"
#include "world/AutoEmployPairing.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <string>

namespace {

float recruitRate(const CGeneral* officer, const CGeneral* candidate)
{
    return getRecruitRate(officer, candidate);
}

std::string sentNames(const std::vector<EmployPairing>& pairs)
{
    std::vector<CGeneral*> officers;
    for (const EmployPairing& pair : pairs)
        officers.push_back(pair.officer);
    return recruiterNames(officers);
}

} // namespace

int autoEmploy(CCity& city, int distanceChoice, int rateChoice, char* message, std::size_t size)
{
    std::vector<CGeneral*> found;
    CCampManager::getInstance()->collectRecruitCandidates(found);
    // Nobody is sought twice from here: the targets this city's officers already go to are left out.
    std::vector<const CGeneral*> sought;
    for (const CGeneral* officer : city.officers) {
        const CWork* work = officer->getWork();
        if (isRecruitWork(work))
            sought.push_back(work->getTargetGeneral());
    }
    const int maxDistance = autoEmployMaxDistance(distanceChoice);
    CCityManager* cities = CCityManager::getInstance();
    std::vector<CGeneral*> candidates;
    for (CGeneral* g : found)
        // The road table has no row from a city to itself; a candidate here is no road away, not out of reach.
        if ((g->getCity() == &city || cities->getDistance(g->getCity(), &city) <= maxDistance) &&
            std::find(sought.begin(), sought.end(), g) == sought.end())
            candidates.push_back(g);
    std::vector<CGeneral*> idle;
    city.collectIdleOfficers(idle);
    const std::vector<EmployPairing> pairs =
        chooseEmployPairings(candidates, idle, autoEmployMinRate(rateChoice), &recruitRate);
    for (const EmployPairing& pair : pairs) {
        if (pair.candidate->getPersonalState() == CGeneral::kCaptiveInCity)
            pair.officer->startSeekGeneralWork(pair.candidate, 0);
        else
            pair.officer->startEmployWork(pair.candidate, 0);
    }
    if (!pairs.empty() && message && size > 0)
        formatText(message, size, CLanguageManager::getInstance()->getText(kRecruitersSentText), sentNames(pairs));
    return static_cast<int>(pairs.size());
}
