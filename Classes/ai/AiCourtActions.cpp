// The city actions that work at court: executing an enemy captive, filling the offices, choosing the satrap and
// running the camp's strategies.

#include "ai/AiActionSupport.h"
#include "ai/AiCityActions.h"

#include "game/CampStrategies.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>

using namespace aiaction;

namespace {

// The grudge amounts here and below are added to whatever the relation already is. kMortalEnemy is
// written as the relation itself.
constexpr int kExecutionPrestige = -10;
constexpr int kGrudgeOnLeader = -10;
constexpr int kCloseRelation = 500;
constexpr int kGrudgeOnRelative = -300;
constexpr int kMortalEnemy = -1000;

// The owner is there and is not the player's camp.
CCity* computerCityById(int cityId)
{
    CCity* city = ownedCityById(cityId);
    return city && city->getCityOwner() != playerCamp() ? city : nullptr;
}

// The best of the candidates by the aptitude, strictly above 0, first on ties; taken out of the list.
CGeneral* takeBest(std::vector<CGeneral*>& candidates, int (CGeneral::*aptitude)() const)
{
    auto chosen = candidates.end();
    int best = 0;
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
        const int value = ((*it)->*aptitude)();
        if (value > best) {
            best = value;
            chosen = it;
        }
    }
    if (chosen == candidates.end())
        return nullptr;
    CGeneral* g = *chosen;
    // Taking the general out of the shared list is what keeps one person from being chosen again
    // for the next office. He is read through the iterator first, because the erase invalidates
    // it.
    candidates.erase(chosen);
    return g;
}

} // namespace

// All grudges point at the executor: first from the leader of the dead general's camp, then from
// the living family. A leader who is also a relative is charged twice, -10 and then the family's
// share.
void applyExecutionGrudge(CGeneral* executed, CGeneral* executor)
{
    if (!executed || !executor)
        return;
    CCamp* camp = executed->getCamp();
    if (CCamp::isValid(camp) && camp->getLeader())
        camp->getLeader()->addRelationWith(executor, kGrudgeOnLeader);
    // Father and mother may be null here; the loop below skips them along with the dead.
    std::vector<CGeneral*> relatives{executed->father, executed->mother};
    relatives.insert(relatives.end(), executed->child.begin(), executed->child.end());
    relatives.insert(relatives.end(), executed->brother.begin(), executed->brother.end());
    relatives.insert(relatives.end(), executed->wife.begin(), executed->wife.end());
    for (CGeneral* relative : relatives) {
        if (!relative || relative->getPersonalState() == kDeadState)
            continue;
        // The closeness tested is the executed general's relation to the relative, not the
        // relative's to the executor. At 499 the relative's view of the executor drops by 300; at
        // 500 it is set to -1000 outright.
        if (executed->getRelation(relative->getId()) < kCloseRelation)
            relative->addRelationWith(executor, kGrudgeOnRelative);
        else
            relative->setRelationWith(executor, kMortalEnemy);
    }
}

// Only a computer camp's capital acts, but the search covers the captives of all the camp's
// cities. The victim must be among the leader's mortal enemies.
int aiExecuteEnemyCaptive(int cityId)
{
    CCity* city = cityById(cityId);
    CCamp* owner = city ? city->getCityOwner() : nullptr;
    if (!city || !CCamp::isValid(owner) || !owner->getLeader())
        return kRefused;
    if (owner == playerCamp() || owner->getCapital() != city)
        return kDone;
    CGeneral* leader = owner->getLeader();
    std::vector<CGeneral*> enemies;
    leader->collectMortalEnemies(enemies);
    for (CCity* held : owner->getCities()) {
        for (CGeneral* captive : held->getCaptiveList()) {
            if (!captive || captive->getPersonalState() != kCaptiveState ||
                std::find(enemies.begin(), enemies.end(), captive) == enemies.end())
                continue;
            // The grudge reads the captive's camp, family and relations, so it is applied before
            // his death is handled.
            applyExecutionGrudge(captive, leader);
            CCampManager::getInstance()->onGeneralDeath(captive);
            leader->addPrestige(kExecutionPrestige);
            // Leaving at once limits a call to one execution and avoids walking on through lists
            // that the death handling could have changed.
            return kDone;
        }
    }
    return kDone;
}

int aiAppointChiefOfficers(int cityId)
{
    CCity* city = ownedCityById(cityId);
    if (!city)
        return kRefused;
    CCamp* owner = city->getCityOwner();
    if (owner == playerCamp() || owner->getCapital() != city)
        return kDone;
    std::vector<CGeneral*> court;
    for (CGeneral* g : city->getOfficerList())
        if (g && g != owner->getLeader())
            court.push_back(g);
    // The order of the three picks matters, since they draw on one shrinking list. A general best
    // at both strategy and military goes to the first post, and the last one falls to the next
    // best. With nobody above 0 left, the setter receives null.
    owner->setDs(takeBest(court, &CGeneral::getStrategyAptitude));
    owner->setIm(takeBest(court, &CGeneral::getAdministrationAptitude));
    owner->setGov(takeBest(court, &CGeneral::getMilitaryAptitude));
    return kDone;
}

int aiChooseSatrap(int cityId)
{
    CCity* city = ownedCityById(cityId);
    if (!city)
        return kRefused;
    // The player's city is a valid request that changes nothing, so it answers kDone and not
    // kRefused.
    if (computerCityById(cityId))
        city->chooseSatrap(false);
    return kDone;
}

int aiAssignOffices(int cityId)
{
    CCity* city = ownedCityById(cityId);
    if (!city)
        return kRefused;
    // The call goes to the owning camp; the city only serves to name it.
    if (computerCityById(cityId))
        city->getCityOwner()->autoAssignOffices(false);
    return kDone;
}

int aiRunRandomStrategies(int cityId)
{
    return campAiCityRandomActions(cityById(cityId));
}

int aiRunOccasionalStrategies(int cityId)
{
    return campAiCityIntrigueActions(cityById(cityId));
}

int aiEmptyAction(int)
{
    return kDone;
}
