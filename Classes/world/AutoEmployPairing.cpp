/*
 * Pairs officers with candidates greedily, so that no officer and no candidate turns up in two
 * pairs, and turns the two settings' indices into a distance and a chance. Offers are gathered and
 * sorted once; the rounds after that only move a cursor through each candidate's sorted list.
 */
#include "world/AutoEmployPairing.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int kMaxDistances[] = {60, 120, 180};
constexpr float kMinRates[] = {0.9f, 0.6f, 0.4f, 0.2f, 0.01f};

struct Offer {
    float rate = 0.f;
    std::size_t officer = 0;
};

} // namespace

std::vector<EmployPairing> chooseEmployPairings(const std::vector<CGeneral*>& candidates,
                                                const std::vector<CGeneral*>& officers, float minimum,
                                                EmployRateRule rate)
{
    std::vector<std::vector<Offer>> offers(candidates.size());
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        for (std::size_t o = 0; o < officers.size(); ++o) {
            const float r = rate(officers[o], candidates[c]);
            if (r >= minimum)
                offers[c].push_back({r, o});
        }
        // Stable, so officers with equal chances keep their given order and the earlier one is
        // offered first.
        std::stable_sort(offers[c].begin(), offers[c].end(),
                         [](const Offer& a, const Offer& b) { return a.rate > b.rate; });
    }
    std::vector<bool> sent(officers.size(), false);
    std::vector<bool> won(candidates.size(), false);
    std::vector<std::size_t> next(candidates.size(), 0);
    std::vector<EmployPairing> pairs;
    for (;;) {
        std::size_t best = candidates.size();
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if (won[c])
                continue;
            std::size_t& k = next[c];
            // An officer once sent stays sent, so the cursor never has to go back.
            while (k < offers[c].size() && sent[offers[c][k].officer])
                ++k;
            // With 0.9 and 0.5 from officers 0 and 1 for candidate A, and 0.8 and 0.6 for B, A
            // takes officer 0 and B then gets officer 1 at 0.6.
            if (k < offers[c].size() &&
                (best == candidates.size() || offers[c][k].rate > offers[best][next[best]].rate))
                best = c;
        }
        if (best == candidates.size())
            return pairs;
        const Offer& chosen = offers[best][next[best]];
        sent[chosen.officer] = true;
        won[best] = true;
        pairs.push_back({officers[chosen.officer], candidates[best], chosen.rate});
    }
}

int autoEmployMaxDistance(int distanceChoice)
{
    return kMaxDistances[distanceChoice >= 0 && distanceChoice < 3 ? distanceChoice : 0];
}

float autoEmployMinRate(int rateChoice)
{
    return kMinRates[rateChoice >= 0 && rateChoice < 5 ? rateChoice : 0];
}
