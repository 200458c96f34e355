// The city's automatic employment: idle officers sent to the candidates they are likeliest to win.
#include "world/CCity.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/CWork.h"
#include "game/RecruitChances.h"
#include "general/CGeneral.h"
#include "world/AutoEmployPairing.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kEmployWork = 14;
constexpr int kSeekWork = 19;
constexpr int kSentText = 8858;
constexpr int kMoreText = 8472;

float recruitRate(const CGeneral* officer, const CGeneral* candidate)
{
    return getRecruitRate(officer, candidate);
}

std::string fullName(const CGeneral* general)
{
    char name[256] = "";
    return general->getFullName(name, sizeof name);
}

// One name, two joined by ",", or the first two and the count of all.
std::string sentNames(const std::vector<EmployPairing>& pairs)
{
    std::string names = fullName(pairs[0].officer);
    if (pairs.size() >= 2)
        names += "," + fullName(pairs[1].officer);
    if (pairs.size() >= 3) {
        char more[256] = "";
        names += formatText(more, sizeof more, CLanguageManager::getInstance()->getText(kMoreText),
                            static_cast<int>(pairs.size()));
    }
    return names;
}

} // namespace

int CCity::autoEmploy(int distanceChoice, int rateChoice, char* message, std::size_t size)
{
    std::vector<CGeneral*> found;
    CCampManager::getInstance()->collectRecruitCandidates(found);
    // Nobody is sought twice from here: the targets this city's officers already go to are left out.
    std::vector<const CGeneral*> sought;
    for (const CGeneral* officer : officers) {
        const CWork* work = officer->getWork();
        if (work->getType() == kEmployWork || work->getType() == kSeekWork)
            sought.push_back(work->getTargetGeneral());
    }
    const int maxDistance = autoEmployMaxDistance(distanceChoice);
    CCityManager* cities = CCityManager::getInstance();
    std::vector<CGeneral*> candidates;
    for (CGeneral* g : found)
        // The road table has no row from a city to itself; a candidate here is no road away, not out of reach.
        if ((g->getCity() == this || cities->getDistance(g->getCity(), this) <= maxDistance) &&
            std::find(sought.begin(), sought.end(), g) == sought.end())
            candidates.push_back(g);
    std::vector<CGeneral*> idle;
    collectIdleOfficers(idle);
    const std::vector<EmployPairing> pairs =
        chooseEmployPairings(candidates, idle, autoEmployMinRate(rateChoice), &recruitRate);
    for (const EmployPairing& pair : pairs) {
        if (pair.candidate->getPersonalState() == CGeneral::kCaptiveInCity)
            pair.officer->startSeekGeneralWork(pair.candidate, 0);
        else
            pair.officer->startEmployWork(pair.candidate, 0);
    }
    if (!pairs.empty() && message && size > 0)
        formatText(message, size, CLanguageManager::getInstance()->getText(kSentText), sentNames(pairs));
    return static_cast<int>(pairs.size());
}
