// Command 6: the camp's target map areas, or the target cities of its stages.
#include "ai/CampPlanning.h"

#include "ai/AiListCodes.h"
#include "ai/AiCampQueries.h"
#include "ai/AiCityQueries.h"
#include "ai/AiRuntime.h"
#include "base/CCConsole.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <vector>

namespace campplanning {

namespace {

constexpr int kAreas = 7;
constexpr int kMostAllies = 50;
constexpr int kMostCities = 150;
constexpr int kLastStage = CampInfo::kPolicyRows - 1;

// Indexed by area, the areas a camp may widen into from there. Area 6 has an empty row and stands
// in no other row, so widening neither starts from it nor reaches it.
const std::vector<int> kNextAreas[kAreas] = {{3, 5, 2}, {2}, {0, 1, 4, 5}, {0, 4, 5}, {2, 3, 5}, {0, 2, 3, 4}, {}};

bool contains(const std::vector<CCity*>& list, const CCity* city)
{
    return std::find(list.begin(), list.end(), city) != list.end();
}

// Adds at most one area per call, and only when none of the targeted areas gives the camp a reason
// to stay.
void widenAreas(CCamp* camp)
{
    std::vector<CCity*> friendly;
    std::vector<CCamp*> allies;
    aiListAlliedCamps(camp, kMostAllies, allies);
    for (CCamp* ally : allies) {
        std::vector<CCity*> cities;
        aiListCampCities(ally, kMostCities, cities);
        friendly.insert(friendly.end(), cities.begin(), cities.end());
    }
    std::vector<CCity*> own;
    // A camp without cities keeps its target areas as they are.
    if (aiListCampCities(camp, kMostCities, own) == 0)
        return;
    friendly.insert(friendly.end(), own.begin(), own.end());
    std::vector<CCity*> border;
    // One list for every city's neighbours, its room kept.
    std::vector<CCity*> near;
    for (CCity* city : own) {
        aiListNeighbourCities(city, ailist::kForeignNeighbours, near);
        border.insert(border.end(), near.begin(), near.end());
    }
    int areas[kAreas];
    aiGetCampPolicyAreas(camp, areas);
    for (int area = 0; area < kAreas; ++area) {
        if (!areas[area])
            continue;
        std::vector<CCity*> inArea;
        aiListAreaCities(area, inArea);
        const bool open = std::any_of(inArea.begin(), inArea.end(), [&](CCity* c) { return !contains(friendly, c); });
        const bool borderHere =
            std::any_of(border.begin(), border.end(), [area](CCity* c) { return aiCityArea(c) == area; });
        // One targeted area is enough to stop the widening: it still has a city outside the camp
        // and its allies, or one of the foreign neighbours lies in it. An empty border list stops
        // it too. A camp that targets no area passes the loop but then finds no candidates.
        if (open || border.empty() || borderHere)
            return;
    }
    // With areas 0 and 3 targeted, row 0 offers 5 and 2 and row 3 adds 4, so the draw is among 5,
    // 2 and 4. An area offered by two rows is entered once and gains no extra chance.
    std::vector<int> candidates;
    for (int area = 0; area < kAreas; ++area)
        if (areas[area])
            for (int next : kNextAreas[area])
                if (!areas[next] && std::find(candidates.begin(), candidates.end(), next) == candidates.end())
                    candidates.push_back(next);
    if (candidates.empty())
        return;
    areas[candidates[static_cast<std::size_t>(aiRandomRange(0, static_cast<int>(candidates.size())))]] = 1;
    aiSetCampPolicyAreas(camp, areas);
}

// The stage's cities up to its first empty entry.
std::vector<CCity*> stageCities(const CampInfo& info, int stage)
{
    std::vector<CCity*> cities;
    for (int k = 0; k < CampInfo::kPolicyRows; ++k) {
        // The table is flat, one row of kPolicyRows entries per stage, so stage 2 starts at 2 *
        // kPolicyRows. The same constant is the number of stages, which is why kLastStage is
        // derived from it.
        CCity* city = info.policyTargets[stage * CampInfo::kPolicyRows + k];
        if (!city)
            break;
        cities.push_back(city);
    }
    return cities;
}

// A stage is reached once the camp owns one of its cities, and the highest such stage counts even
// if the camp holds nothing in the earlier ones. Owning only a city of stage 2 targets what is
// missing in stages 0 to 2; if nothing is missing there, stage 3 follows, provided the table has
// it.
std::vector<CCity*> stageTargets(const CampInfo& info)
{
    CCamp* camp = info.camp;
    int reached = 0;
    for (int stage = 1; stage <= kLastStage; ++stage)
        for (CCity* city : stageCities(info, stage))
            if (city->getCityOwner() == camp)
                reached = stage;
    auto notOwned = [camp, &info](int from, int to) {
        std::vector<CCity*> list;
        for (int stage = from; stage <= to; ++stage)
            for (CCity* city : stageCities(info, stage))
                if (city->getCityOwner() != camp)
                    list.push_back(city);
        return list;
    };
    std::vector<CCity*> targets = notOwned(0, reached);
    if (targets.empty() && reached < kLastStage)
        targets = notOwned(reached + 1, reached + 1);
    return targets;
}

void sparePlayer(CCamp* camp, std::vector<CCity*>& targets)
{
    CCamp* player = aiGetPlayerCamp(nullptr);
    const bool protectedPlayer = player && !aiIsOpenWarTarget(camp, player);
    const bool allPlayers =
        std::all_of(targets.begin(), targets.end(), [player](CCity* c) { return c->getCityOwner() == player; });
    // The border cities step in when the stages leave no target, or when all targets belong to a
    // player who is no open war target.
    if (targets.empty() || (allPlayers && protectedPlayer)) {
        std::vector<CCity*> border;
        aiListBorderCities(camp, kMostTargetCities, border);
        if (border.empty())
            return;
        targets.clear();
        // Without a player camp the pointer is null and would equal the owner of an ownerless
        // city; the second test keeps such cities in. Where there is a player, his cities are left
        // out here even in open war.
        for (CCity* city : border)
            if (city->getCityOwner() != player || !player)
                targets.push_back(city);
        return;
    }
    // protectedPlayer implies a player camp, so this comparison cannot remove ownerless cities.
    if (protectedPlayer)
        targets.erase(
            std::remove_if(targets.begin(), targets.end(), [player](CCity* c) { return c->getCityOwner() == player; }),
            targets.end());
}

void listStageTargets(CCamp* camp)
{
    CampInfo info;
    aiGetCampInfo(camp, &info);
    std::vector<CCity*> targets = stageTargets(info);
    sparePlayer(camp, targets);
    // The cut comes after sparePlayer, so cities removed there do not use up room in the list.
    if (targets.size() > static_cast<std::size_t>(kMostTargetCities)) {
        cocos2d::log("camp %d: %zu target cities, the first %d kept", info.id, targets.size(), kMostTargetCities);
        targets.resize(static_cast<std::size_t>(kMostTargetCities));
    }
    aiSetPolicyCities(camp, targets);
}

} // namespace

void assignCampAffairs(CCamp* camp)
{
    if (!camp)
        return;
    if (camp->hasPolicyInfo())
        listStageTargets(camp);
    else
        widenAreas(camp);
    aiLog("AutoCampAffairsAssigned ");
}

} // namespace campplanning
