/*
 * Answers questions of choice for camps and cities: how strong a camp is, whom its diplomacy may
 * aim at, which camps are at war, which officer gets a task and which cities renew their work. The
 * answers come mostly from walking a camp's cities and reading the work of the officers in them.
 * The public functions share small helpers: the demand for capitulation compares power scores, and
 * the list of renewing cities applies the single-city test to each city. Results go back as return
 * values or in the caller's vector; picking a task officer also uses up numbers of the game's
 * generator.
 */
#include "game/CampSelections.h"

#include "common/GameRandom.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "story/CNpcInfoManager.h"

#include <algorithm>
#include <vector>

namespace {

// A special camp without a capital does not count as dead here; it must have one, and that city
// must be an empty special city.
bool isDeadSpecialCamp(const CCamp* camp)
{
    return camp->isSpecialCamp() && camp->getCapital() && camp->getCapital()->isEmptySpecialCity();
}

bool friendly(const CCamp* a, const CCamp* b)
{
    return CCampRelationManager::getInstance()->getAllianceState(a, b) == 0;
}

// Some city of the target holds a captive who belongs to the actor.
bool holdsActorsCaptive(const CCamp* actor, const CCamp* target)
{
    for (const CCity* city : target->getCities())
        for (const CGeneral* g : city->captives)
            if (g && g->getPersonalState() == CGeneral::kCaptiveInCity && g->getCamp() == actor)
                return true;
    return false;
}

bool hasOfficerOnFightWork(const CCamp* camp)
{
    for (const CCity* city : camp->getCities())
        for (const CGeneral* g : city->officers)
            if (g && g->getWork()->type == 6)
                return true;
    return false;
}

// Some officer of attacker marches on a city of target.
bool marchesOn(const CCamp* attacker, const CCamp* target)
{
    // The owner is read from the target city at the time of the call. If the city changes hands
    // during the march, the march counts against the new owner.
    for (const CCity* city : attacker->getCities())
        for (const CGeneral* g : city->officers)
            if (g && g->getWork()->type == 6 && g->getWork()->targetCity &&
                g->getWork()->targetCity->getCityOwner() == target)
                return true;
    return false;
}

// Needs a target that is not allied, is down to one town, has its leader at home, has no officer
// on work of type 6 and borders the actor. A computer camp cannot demand it of the player.
bool canDemandCapitulation(const CCamp* actor, const CCamp* target)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if ((target == player && actor != player) || friendly(actor, target) || target->countTowns() != 1)
        return false;
    if (const CGeneral* leader = target->getLeader(); leader && leader->isAwayOnWork())
        return false;
    const int ours = static_cast<int>(campPowerScore(actor));
    // Raising the score to at least 1 keeps the division below from dividing by zero.
    const int theirs = std::max(1, static_cast<int>(campPowerScore(target)));
    // The division drops the remainder, so the actor needs a full tenfold score: 300 against 30
    // gives 10 and passes, 299 against 30 gives 9 and fails.
    if (ours / theirs < 10 || hasOfficerOnFightWork(target))
        return false;
    std::vector<CCity*> border;
    actor->collectBorderCities(border);
    return std::any_of(border.begin(), border.end(), [target](const CCity* c) { return c->getCityOwner() == target; });
}

constexpr int kTaskCandidates = 10;
constexpr int kSafetyWork = 3;
constexpr int kFirstVisitorSlot = 16;
constexpr int kLastVisitorSlot = 22;

// Officers at home and serving, the most experienced first.
std::vector<CGeneral*> taskCandidates(const CCamp& camp)
{
    std::vector<CGeneral*> officers;
    camp.appendOfficers(officers);
    std::erase_if(officers, [](const CGeneral* g) {
        return !g || g->getPersonalState() != CGeneral::kServing || g->isAwayOnWork();
    });
    // Officers with equal experience keep the order in which the camp lists them, which decides
    // who makes the cut at the tenth place.
    std::stable_sort(officers.begin(), officers.end(),
                     [](const CGeneral* a, const CGeneral* b) { return a->getExp() > b->getExp(); });
    // The list is only ever shortened; resizing a shorter one to ten would fill it with null
    // pointers.
    if (officers.size() > kTaskCandidates)
        officers.resize(kTaskCandidates);
    return officers;
}

} // namespace

float campPowerScore(const CCamp* camp)
{
    if (!camp)
        return 0.0f;
    // The troops are divided as whole numbers. With 14999 troops, 3 cities and 7 officers the
    // score is 2 + 30 + 7 = 39.
    return static_cast<float>(camp->getTotalTroops() / 5000 + 10 * camp->getCityCount() + camp->countOfficers());
}

// Both camps must be valid, different and not dead special camps before the work type is looked
// at. Types without a case are refused, and the general has no influence on the answer.
bool canDoDiplomacy(const CCamp* actor, const CCamp* target, int workType, const CGeneral*)
{
    if (actor == target || !CCamp::isValid(actor) || !CCamp::isValid(target) || isDeadSpecialCamp(actor) ||
        isDeadSpecialCamp(target))
        return false;
    switch (workType) {
    case 34:
    case 25:
        return true;
    case 24:
        return !friendly(actor, target) && CCampRelationManager::getInstance()->getRelationValue(actor, target) >= 50;
    case 26:
        return friendly(actor, target);
    case 27:
        return canDemandCapitulation(actor, target);
    case 28:
        return holdsActorsCaptive(actor, target);
    case 35: {
        const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        return target == player && actor != player && actor->isNeighbourCamp(player);
    }
    default:
        return false;
    }
}

void removeCampsAtWar(std::vector<CCamp*>& camps)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    std::vector<const CCamp*> marked;
    // Camps are marked first and removed afterwards, so a camp's removal cannot hide its other
    // marches. If A marches on B and B on C, all three are marked and dropped, except the player's
    // camp.
    for (const CCamp* x : camps)
        for (const CCamp* y : camps)
            if (x && y && x != y && marchesOn(x, y)) {
                marked.push_back(x);
                marked.push_back(y);
            }
    std::erase_if(camps, [&](const CCamp* c) {
        return c != player && std::find(marked.begin(), marked.end(), c) != marked.end();
    });
}

int pickTaskOfficer(const CCamp& camp)
{
    if (!CCamp::isValid(&camp))
        return 0;
    std::vector<CGeneral*> candidates = taskCandidates(camp);
    if (candidates.empty())
        return 0;
    // Taking the front of the shuffled list is the random draw among the candidates.
    shuffleWithGameRandom(candidates.data(), static_cast<int>(candidates.size()));
    const CGeneral* picked = candidates.front();
    // The drawn officer mainly settles the city: someone there on safety work takes his place,
    // even if he is not among the ten candidates.
    if (const CCity* city = picked->getCity())
        for (const CGeneral* g : city->officers)
            if (g && g->getWork()->type == kSafetyWork)
                return g->getId();
    return picked->getId();
}

bool cityHasPersistentDevelopment(const CCity* city)
{
    if (!city)
        return false;
    return std::any_of(city->officers.begin(), city->officers.end(), [](const CGeneral* g) {
        if (!g)
            return false;
        // A renewing work needs both a type in 0..4 and its persistent flag set to 1; work without
        // city data does not count.
        const CWork* work = g->getWork();
        const auto* d = work->data<TCityWorkData>();
        return work->type >= 0 && work->type <= 4 && d && d->persistent == 1;
    });
}

int collectRenewingCities(const CCamp* camp, std::vector<CCity*>& out)
{
    out.clear();
    if (!camp)
        return 0;
    CCity* capital = camp->getCapital();
    // The capital is tested first and skipped in the loop, so it heads the list and appears once.
    // A missing capital simply fails the test.
    if (cityHasPersistentDevelopment(capital))
        out.push_back(capital);
    for (CCity* city : camp->getCities())
        if (city != capital && cityHasPersistentDevelopment(city))
            out.push_back(city);
    return static_cast<int>(out.size());
}

bool cityHostsNpcVisitor(const CCity* city)
{
    if (!city)
        return false;
    const CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
    // Both end slots are included, and an NPC who is not active is ignored even if his city
    // matches.
    for (int slot = kFirstVisitorSlot; slot <= kLastVisitorSlot; ++slot) {
        const CNpcInfo* npc = npcs->getNpc(slot);
        if (npc && npc->active && npc->city == city)
            return true;
    }
    return false;
}
