/*
 * Turns hashed value names into fixed table positions and passes reward lists on to a rule that is
 * installed at run time. The rule is one pointer shared by the whole program, so it has to be set
 * before the first list that should take effect.
 */
#include "story/MissionRewards.h"

#include "common/Hash.h"

#include <algorithm>
#include <array>

namespace {

// The position in this table is the number missionValueIndex returns, "food" being 6 and "item"
// 17, so inserting or reordering words renumbers the values for its callers.
constexpr const char* kKeyWords[22] = {"agriculture",
                                       "business",
                                       "Irrigation",
                                       "safety",
                                       "defend",
                                       "popular",
                                       "food",
                                       "money",
                                       "generalwyexp",
                                       "generalznexp",
                                       "generalzshiexp",
                                       "generalzshuiexp",
                                       "generalxcexp",
                                       "generalxzexp",
                                       "generalsxexp",
                                       "leaderprestige",
                                       "generalprestige",
                                       "item",
                                       "generalhealthstate",
                                       "null",
                                       "judgegeneralhealth",
                                       "leadernotoriety"};

RewardListRule g_rewardListRule = nullptr;

} // namespace

int missionValueIndex(std::uint32_t hash)
{
    // The hashes are computed once, on the first call, with the same nameHash the script reader
    // uses.
    static const std::array<std::uint32_t, 22> hashes = [] {
        std::array<std::uint32_t, 22> h{};
        for (std::size_t i = 0; i < h.size(); ++i)
            h[i] = nameHash(kKeyWords[i]);
        return h;
    }();
    const auto it = std::find(hashes.begin(), hashes.end(), hash);
    return it == hashes.end() ? -1 : static_cast<int>(it - hashes.begin());
}

// Returning the old rule lets a caller put it back later; null uninstalls.
RewardListRule setRewardListRule(RewardListRule rule)
{
    const RewardListRule previous = g_rewardListRule;
    g_rewardListRule = rule;
    return previous;
}

void applyMissionRewardList(CCity* city, CGeneral* general, const char* name, const TRewardList& list, char* out,
                            std::size_t size, int headlineId)
{
    if (g_rewardListRule) {
        g_rewardListRule(city, general, name, list, out, size, headlineId);
        return;
    }
    // Ending the text here keeps a caller from reading an unset buffer as a report.
    if (out && size > 0)
        out[0] = '\0';
}
