/*
 * Narrows a camp's officers to those serving and at home, ranks them, draws one from the head of
 * the ranking and lets an officer on a safety work in the drawn one's city stand in for him.
 */
#include "world/CampChallenge.h"

#include "common/GameRandom.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <vector>

int pickChallengeTarget(const CCamp* camp)
{
    constexpr int kShortList = 10;
    constexpr int kSafetyWork = 3;
    if (!CCamp::isValid(camp))
        return 0;
    std::vector<CGeneral*> officers;
    camp->appendOfficers(officers);
    std::vector<CGeneral*> candidates;
    for (CGeneral* g : officers)
        if (g && g->getPersonalState() == CGeneral::kServing && !g->isAwayOnWork())
            candidates.push_back(g);
    if (candidates.empty())
        return 0;
    // The general list's experience column, highest first, ties in list order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CGeneral* a, const CGeneral* b) { return a->getExp() > b->getExp(); });
    // Only the first ten places are shuffled, so front() is a random one of them; with four
    // candidates all four take part.
    shuffleWithGameRandom(candidates.data(), std::min(kShortList, static_cast<int>(candidates.size())));
    const CGeneral* chosen = candidates.front();
    if (CCity* city = chosen->getCity())
        for (const CGeneral* g : city->getOfficerList())
            if (g && g->getWork()->getType() == kSafetyWork)
                return g->getId();
    return chosen->getId();
}
