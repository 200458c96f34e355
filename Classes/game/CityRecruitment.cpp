// The recruit page's automatic recruitment: the city's idle officers go after the best chances in range.
#include "game/CityRecruitment.h"

#include "world/CCity.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CWork.h"
#include "game/RecruitChances.h"
#include "game/RecruitWorks.h"
#include "general/works/AwayWorkData.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kRangeLimits[3] = {60, 120, 180};
// Chosen by rateChoice. The last entry, 0.0, accepts even a pair with no chance at all.
constexpr float kMinimumRates[6] = {0.9f, 0.6f, 0.4f, 0.2f, 0.01f, 0.0f};

// The generals the camp's officers already go after.
std::vector<const CGeneral*> pursuedGenerals(const CCamp* camp)
{
    std::vector<const CGeneral*> pursued;
    std::vector<CGeneral*> officers;
    if (camp)
        camp->appendOfficers(officers);
    for (const CGeneral* g : officers) {
        const CWork* w = g->getWork();
        const TEmployData* data = w->data<TEmployData>();
        // The data is read only once the work is known to be a recruiting one, and a work without
        // a target adds nothing.
        if (isRecruitWork(w) && data && data->targetGeneral)
            pursued.push_back(data->targetGeneral);
    }
    return pursued;
}

std::string recruitersText(const std::vector<CGeneral*>& started)
{
    char text[1024];
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kRecruitersSentText),
               recruiterNames(started));
    return text;
}

} // namespace

int autoRecruit(CCity& city, int rangeChoice, int rateChoice, std::string& message)
{
    if (rangeChoice < 0 || rangeChoice > 2 || rateChoice < 0 || rateChoice > 5)
        return 0;
    const float minimum = kMinimumRates[rateChoice];
    std::vector<CGeneral*> candidates;
    CCampManager::getInstance()->collectRecruitCandidates(candidates);
    // Taken once, before anyone is sent. Targets chosen further down are kept from a second
    // recruiter by being erased from the candidates.
    const std::vector<const CGeneral*> pursued = pursuedGenerals(city.camp);
    CCityManager* cities = CCityManager::getInstance();
    // The missing city is tested first, so no distance is asked for a general without one. The
    // limit itself is still in range: with choice 1, distance 120 stays and 121 goes.
    std::erase_if(candidates, [&](const CGeneral* g) {
        return !g->getCity() || cities->getDistance(g->getCity(), &city) > kRangeLimits[rangeChoice] ||
               std::find(pursued.begin(), pursued.end(), g) != pursued.end();
    });
    std::vector<CGeneral*> idle;
    city.collectIdleOfficers(idle);
    std::vector<CGeneral*> started;
    // Each round takes the best pair left and does not weigh the total. If A has 0.9 on X and 0.8
    // on Y, and B has 0.85 on X and 0.1 on Y, A goes to X and B is left with Y, if 0.1 reaches the
    // minimum.
    while (!candidates.empty() && !idle.empty()) {
        // Starts below 0 so that a rate of 0 can still win when the minimum is 0. Equal rates keep
        // the pair found first.
        float best = -1;
        std::size_t bestCandidate = 0, bestRecruiter = 0;
        for (std::size_t c = 0; c < candidates.size(); ++c)
            for (std::size_t r = 0; r < idle.size(); ++r) {
                const float rate = getRecruitRate(idle[r], candidates[c]);
                if (rate >= minimum && rate > best) {
                    best = rate;
                    bestCandidate = c;
                    bestRecruiter = r;
                }
            }
        // No remaining pair reaches the minimum, and removing more entries could not change that.
        if (best < 0)
            break;
        CGeneral* target = candidates[bestCandidate];
        CGeneral* recruiter = idle[bestRecruiter];
        if (target->getPersonalState() == CGeneral::kCaptiveInCity)
            recruiter->startSeekGeneralWork(target, 0);
        else
            recruiter->startEmployWork(target, 0);
        started.push_back(recruiter);
        // Both leave their lists, which gives each officer one work and each target one pursuer,
        // and lets the loop end.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(bestCandidate));
        idle.erase(idle.begin() + static_cast<std::ptrdiff_t>(bestRecruiter));
    }
    if (!started.empty())
        message = recruitersText(started);
    return static_cast<int>(started.size());
}
