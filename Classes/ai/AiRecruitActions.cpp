// The city actions that try to win generals: luring the player's officers, persuading captives, recruiting free
// generals, seeking captives and inciting defection; and breaking the camp's alliances.

#include "ai/AiActionSupport.h"
#include "ai/AiCityActions.h"

#include "common/GameRandom.h"
#include "game/AiRecruitment.h"
#include "game/CCampTurnController.h"
#include "general/CWork.h"
#include "world/CampaignInPlay.h"
#include "game/RecruitChances.h"
#include "world/SettingFactor.h"
#include "general/works/AwayWorkData.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>

using namespace aiaction;

namespace {

constexpr float kLureSkipChance = 0.5f;
constexpr int kLureLoyaltySetting = 25;
constexpr int kSeekRateSetting = 14;
constexpr int kMinLureRelationLevel = 3;
constexpr std::size_t kLureShortList = 5;
// The limit itself counts: a loyalty of 90 can still be won over, 91 cannot.
constexpr int kCourtedLoyalty = 90;
constexpr int kRecruitWork = 14;
constexpr int kMinRecruitAge = 16;
constexpr int kInciteMonths = 3;

// The best officer found for one target. A null by means no officer has been weighed yet, which
// keeps a real chance of 0 apart from no attempt.
struct Attempt {
    CGeneral* target = nullptr;
    CGeneral* by = nullptr;
    float chance = 0.0f;
};

// city is written even when null comes back, and may then be null or invalid, so callers test the
// returned owner before using it.
CCamp* validOwnerOf(int cityId, CCity*& city)
{
    city = cityById(cityId);
    CCamp* owner = city ? city->getCityOwner() : nullptr;
    return CCity::isValid(city) && CCamp::isValid(owner) ? owner : nullptr;
}

// Gathers across every city the camp holds, so the acting city's officers may work on a captive
// held elsewhere.
std::vector<CGeneral*> captivesOf(const CCamp* owner)
{
    std::vector<CGeneral*> captives;
    for (CCity* held : owner->getCities())
        for (CGeneral* g : held->getCaptiveList())
            if (g && g->getPersonalState() == kCaptiveState)
                captives.push_back(g);
    return captives;
}

std::vector<CGeneral*> officersOfCamp(CCity* city, const CCamp* camp)
{
    std::vector<CGeneral*> list;
    for (CGeneral* g : city->getOfficerList())
        if (g && g->getCamp() == camp)
            list.push_back(g);
    return list;
}

bool listed(const std::vector<int>& ids, const CGeneral* g)
{
    return std::find(ids.begin(), ids.end(), g->getId()) != ids.end();
}

void sortByScore(std::vector<CGeneral*>& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const CGeneral* a, const CGeneral* b) { return a->score > b->score; });
}

void sortByChance(std::vector<Attempt>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const Attempt& a, const Attempt& b) { return a.chance > b.chance; });
}

// An officer of the camp already has a recruiting work on the general.
bool isRecruitTargetTaken(const CCamp* camp, const CGeneral* target)
{
    // Asked for every free general a recruiting city weighs: the officers are read where they serve.
    for (CCity* city : camp->getCities())
        for (const CGeneral* g : city->getOfficerList()) {
            const CWork* work = g ? g->getWork() : nullptr;
            if (!work || work->getType() != kRecruitWork)
                continue;
            const TEmployData* d = work->data<TEmployData>();
            if (d && d->targetGeneral == target)
                return true;
        }
    return false;
}

// A friendship ends: no alliance months left, and a warm relation cools to 0.
void endFriendship(const CCamp* a, const CCamp* b)
{
    if (!b || a == b)
        return;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setAllianceMonths(a, b, 0);
    // A relation of 30 becomes 0, while -20 stays: ending a friendship must not improve a hostile
    // relation.
    if (relations->getRelationValue(a, b) > 0)
        relations->setRelationValue(a, b, 0);
}

// Each bond is asked from both sides, so one recorded with just one of the two still counts.
bool isFamilyOf(const CGeneral* leader, const CGeneral* g)
{
    return leader->isSpouse(g) || leader->isChild(g) || leader->isParent(g) || leader->isSwornBrother(g) ||
           g->isSpouse(leader) || g->isChild(leader) || g->isParent(leader) || g->isSwornBrother(leader);
}

std::vector<CGeneral*> playerOfficers(const CCamp* player)
{
    std::vector<CGeneral*> list;
    for (CCity* c : player->getCities())
        for (CGeneral* g : c->getOfficerList())
            if (g)
                list.push_back(g);
    return list;
}

} // namespace

// Looks for the player's least loyal officers and sets the city's best lurer on one of them. The
// lured mark sits on the player's camp and is set on success alone: a failed roll leaves the
// attempt open to other cities and camps, a success closes it while the mark stands.
int aiLurePlayerGeneral(int cityId)
{
    CCity* city = nullptr;
    CCamp* owner = validOwnerOf(cityId, city);
    if (!owner || randomChance(kLureSkipChance))
        return kRefused;
    CCamp* player = owner->getPlayerCampIfNeighbour();
    const CCampRelationManager* relations = CCampRelationManager::getInstance();
    if (!player || relations->getAllianceState(owner, player) == 0 ||
        relations->getRelationLevel(owner, player) < kMinLureRelationLevel ||
        relations->getTempValue(owner, player) != 0 || player->aiMarks.lured)
        return kRefused;
    const float loyaltyLimit = getSettingFactor(kLureLoyaltySetting, 0);
    std::vector<CGeneral*> candidates;
    for (CGeneral* g : playerOfficers(player))
        if (static_cast<float>(g->getLoyalty()) <= loyaltyLimit && g != player->getLeader())
            candidates.push_back(g);
    if (candidates.empty() || city->getOfficerCount() == 0)
        return kRefused;
    // The sort must precede the cut: loyalties 61, 30, 55, 42, 60, 42 become 30, 42, 42, 55, 60,
    // and the 61 drops out.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CGeneral* a, const CGeneral* b) { return a->getLoyalty() < b->getLoyalty(); });
    if (candidates.size() > kLureShortList)
        candidates.resize(kLureShortList);
    CGeneral* target = pickUniform(candidates);
    CGeneral* lurer = nullptr;
    float chance = 0.0f;
    for (CGeneral* officer : officersOfCamp(city, owner)) {
        const float rate = getLureRate(officer, target);
        // The null test takes the first officer even at a rate of 0, so lurer stays null only when
        // the camp has no officer here.
        if (!lurer || rate > chance) {
            lurer = officer;
            chance = rate;
        }
    }
    if (!lurer || !randomChance(chance))
        return kRefused;
    // The lure attempt is the courting of a player's general by another camp.
    courtGeneralByCamp(target, owner);
    player->aiMarks.lured = true;
    return kDone;
}

int aiPersuadeCaptive(int cityId)
{
    CCity* city = nullptr;
    CCamp* owner = validOwnerOf(cityId, city);
    if (!owner)
        return kRefused;
    const CCamp* player = playerCamp();
    std::vector<CGeneral*> candidates;
    // Two kinds qualify: captives without a camp, and the player's own up to the loyalty limit.
    // Captives from other camps are left out.
    for (CGeneral* g : captivesOf(owner))
        if (!g->getCamp() || (g->getCamp() == player && g->getLoyalty() <= kCourtedLoyalty))
            candidates.push_back(g);
    if (candidates.empty() || city->getOfficerCount() == 0)
        return kRefused;
    CGeneral* captive = pickUniform(candidates);
    float chance = 0.0f;
    // A captive who still has a camp is weighed against the owner as a whole. One without a camp
    // faces the best persuader in this city, and with no officer of the camp here the chance stays
    // 0.
    if (captive->getCamp()) {
        chance = getCaptiveSurrenderRate(captive, owner);
    } else {
        for (CGeneral* officer : officersOfCamp(city, owner))
            chance = std::max(chance, getCaptivePersuadeRate(officer, captive));
    }
    if (!randomChance(chance))
        return kRefused;
    airecruitment::recruitByCamp(captive, owner);
    return kDone;
}

int aiBreakAlliances(int cityId)
{
    CCity* city = nullptr;
    CCamp* owner = validOwnerOf(cityId, city);
    if (!owner)
        return kRefused;
    const CCamp* player = playerCamp();
    std::vector<CCamp*> others;
    bool includePlayer = false;
    // With policy information the camps come from the target cities, otherwise from the
    // neighbours. A camp owning several targets is listed several times, and ending its friendship
    // again just leaves the same zeros.
    if (owner->hasPolicyInfo()) {
        for (CCity* target : owner->policyTargetCities)
            if (target && target->getCityOwner())
                others.push_back(target->getCityOwner());
        includePlayer = owner->policyTargetsAllPlayer();
    } else {
        owner->collectNeighbourCamps(others);
        includePlayer = owner->onlyPlayerAround();
    }
    // The player's camp is passed over unless the flag is set. The result is kDone even for an
    // empty list.
    for (const CCamp* other : others)
        if (other != player || includePlayer)
            endFriendship(owner, other);
    return kDone;
}

// Weighs each free general in reach with each officer of the camp here, keeps the best officer per
// general, and rolls once for the likeliest pair.
int aiRecruitFreeGeneral(int cityId)
{
    CCity* city = ownedCityById(cityId);
    CCamp* owner = city ? city->getCityOwner() : nullptr;
    CGeneral* leader = owner ? owner->getLeader() : nullptr;
    if (!city || !leader || owner->aiMarks.recruited)
        return kRefused;
    const int year = campaignInPlay().year;
    // Asked for every city of every computer camp each month: the free generals are read in place, the
    // neighbours first and the city last, and the officers listed once for all candidates.
    std::vector<CGeneral*> candidates;
    auto gather = [&](CCity* place) {
        if (!place)
            return;
        for (CGeneral* g : place->getFreeGeneralList()) {
            // A debut year of 200 gives 201, which must lie before the current year, so he is open
            // from 202. The youngest accepted age is 17.
            if (!g || g->debutyear + 1 >= year || g->getAge() <= kMinRecruitAge || leader->isEnemy(g) ||
                leader->isMortalEnemy(g) || isRecruitTargetTaken(owner, g) || listed(owner->aiMarks.triedGenerals, g))
                continue;
            candidates.push_back(g);
        }
    };
    // With the stable sorts, this order lets a neighbour's general win a full tie in chance and
    // score over one in the city.
    for (CCity* place : city->neighbours)
        gather(place);
    gather(city);
    if (candidates.empty() || city->getOfficerCount() == 0)
        return kRefused;
    sortByScore(candidates);
    const bool computer = owner != playerCamp();
    const std::vector<CGeneral*> officers = officersOfCamp(city, owner);
    std::vector<Attempt> attempts;
    for (CGeneral* candidate : candidates) {
        if (candidate->score < 0)
            continue;
        Attempt best;
        for (CGeneral* officer : officers) {
            float chance = getRecruitRate(officer, candidate);
            // A computer camp uses the better of two rates, so 0.2 and 0.35 count as 0.35; the
            // player's camp has the recruiting rate alone.
            if (computer)
                chance = std::max(chance, getCaptivePersuadeRate(officer, candidate));
            if (!best.by || chance > best.chance)
                best = {candidate, officer, chance};
        }
        if (best.by)
            attempts.push_back(best);
    }
    sortByChance(attempts);
    if (attempts.empty())
        return kRefused;
    const Attempt chosen = attempts.front();
    // Noted before the roll, so a failed target is filtered out of later searches while his id
    // remains listed. The recruited mark waits for success, leaving the camp's other cities free
    // to try someone else.
    owner->aiMarks.triedGenerals.push_back(chosen.target->getId());
    if (!randomChance(chosen.chance)) {
        airecruitment::onRecruitFailed(chosen.by, chosen.target);
        return kRefused;
    }
    airecruitment::recruitByGeneral(chosen.by, chosen.target);
    owner->aiMarks.recruited = true;
    return kDone;
}

// Pairs the captives of the whole camp with this city's idle officers and sends the officer of the
// likeliest pair. Nothing is rolled here; the chance serves for the ranking and the minimum.
int aiSeekCaptive(int cityId)
{
    CCity* city = ownedCityById(cityId);
    if (!city)
        return kRefused;
    std::vector<CGeneral*> candidates = captivesOf(city->getCityOwner());
    if (candidates.empty())
        return kRefused;
    sortByScore(candidates);
    std::vector<CGeneral*> idle;
    city->collectIdleOfficers(idle);
    const float least = getSettingFactor(kSeekRateSetting, 0);
    std::vector<Attempt> attempts;
    for (CGeneral* candidate : candidates) {
        if (candidate->score < 0)
            continue;
        Attempt best;
        for (CGeneral* officer : idle) {
            const float rate = getRecruitRate(officer, candidate);
            if (!best.by || rate > best.chance)
                best = {candidate, officer, rate};
        }
        if (best.by && best.chance >= least)
            attempts.push_back(best);
    }
    sortByChance(attempts);
    if (attempts.empty())
        return kRefused;
    attempts.front().by->startSeekGeneralWork(attempts.front().target, 0);
    return kDone;
}

int aiInciteDefection(int cityId)
{
    CCity* city = ownedCityById(cityId);
    CCamp* owner = city ? city->getCityOwner() : nullptr;
    CGeneral* leader = owner ? owner->getLeader() : nullptr;
    CCamp* player = owner ? owner->getPlayerCampIfNeighbour() : nullptr;
    CGeneral* playerLeader = player ? player->getLeader() : nullptr;
    // Open in months 3, 6, 9 and 12. The lookups above pass null on, so the two leader tests cover
    // a missing city, owner or player, and they must come before the player's mark is read.
    if (!leader || !playerLeader || player->aiMarks.incited || campaignInPlay().month % kInciteMonths != 0)
        return kRefused;
    std::vector<CGeneral*> candidates;
    for (CGeneral* g : playerOfficers(player)) {
        if (g->getLoyalty() > kCourtedLoyalty || !g->getCamp() || g->isCampLeader() || g->isAwayOnWork() ||
            g->isBusy() || g->isEnemy(leader) || g->isMortalEnemy(leader) || isFamilyOf(playerLeader, g) ||
            listed(player->aiMarks.incitedGenerals, g))
            continue;
        candidates.push_back(g);
    }
    if (candidates.empty())
        return kRefused;
    CGeneral* target = pickUniform(candidates);
    // Stored on the player's camp before the roll: a failed try still bars him from later
    // incitement, whichever camp tries, while his id is listed. The incited mark is set on success
    // alone.
    player->aiMarks.incitedGenerals.push_back(target->getId());
    if (!randomChance(getCaptiveSurrenderRate(target, owner)))
        return kRefused;
    // The defection works on him as another camp's courting does.
    courtGeneralByCamp(target, owner);
    player->aiMarks.incited = true;
    return kDone;
}
