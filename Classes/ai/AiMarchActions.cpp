// The city actions that send generals out: the attack of the city's policy, research, transports, a move to
// another own city and the relocation of the court to a stronghold.

#include "ai/AiActionSupport.h"
#include "ai/AiCityActions.h"

#include "ai/CampExpedition.h"
#include "common/GameRandom.h"
#include "game/orders/ForceDispatch.h"
#include "game/TroopBuilding.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

#include <algorithm>
#include <iterator>

using namespace aiaction;

namespace {

constexpr int kAttackMode = 1;
constexpr int kAttackUnits = 6;
constexpr float kRelocateChance = 0.2f;
constexpr int kRelocateCourtSize = 9; // a capital must hold more officers than this
// The smallest court that may move has ten officers, of whom up to 10 - 6 = 4 go along with the
// leader.
constexpr int kOfficersLeftBehind = 6;
constexpr int kMaxMovers = 50;
constexpr int kStrongholdMinTroops = 20000; // a stronghold must hold more soldiers and wounded than this
// City ids in order of preference: strongholdOf takes the first one that qualifies, so reordering
// them changes where courts move.
constexpr int kStrongholds[] = {19, 14, 41, 7, 48, 29, 22};

// Allied, in one coalition, or under an armistice: no attack between them.
bool atPeace(const CCamp* a, const CCamp* b)
{
    const CCampRelationManager* relations = CCampRelationManager::getInstance();
    return relations->getAllianceState(a, b) == 0 || CCampManager::getInstance()->inSameCoalition(a, b) ||
           relations->hasArmistice(a, b);
}

bool keptAtHome(const CGeneral* g, const CCamp* camp)
{
    return g->isCampLeader() || g->isCitySatrap() || g == camp->getDs() || g == camp->getIm() || g == camp->getGov() ||
           g->holdsSubcampPost(0);
}

// By military aptitude: the lowest (first on ties) or the highest above 0 (first on ties).
CGeneral* byAptitude(const std::vector<CGeneral*>& list, bool lowest)
{
    // The two directions treat an aptitude of 0 differently. For the lowest, the null test takes
    // the first general whatever his value; for the highest, best starts at 0, so a list of zeros
    // yields null. Aptitudes 40, 70, 70 give the 40 or the first 70.
    CGeneral* chosen = nullptr;
    int best = 0;
    for (CGeneral* g : list) {
        const int aptitude = g->getMilitaryAptitude();
        if (lowest ? (!chosen || aptitude < best) : aptitude > best) {
            chosen = g;
            best = aptitude;
        }
    }
    return chosen;
}

// Picks from the idle officers who are not kept at home. With an heir, a move out of the capital
// takes the first officer other than him, and a move into it takes him if he is available here,
// otherwise the last officer. Without an heir, or between two other cities, aptitude decides. Null
// means nobody can go.
CGeneral* chooseTraveller(CCity* from, CCity* to, CCamp* owner)
{
    const int mode = from == owner->getCapital() ? 1 : to == owner->getCapital() ? 2 : 0;
    std::vector<CGeneral*> unkept;
    std::vector<CGeneral*> idle;
    from->collectIdleOfficers(idle);
    for (CGeneral* g : idle)
        if (g && !keptAtHome(g, owner))
            unkept.push_back(g);
    std::vector<CGeneral*> heirs;
    owner->getHeirs(heirs);
    CGeneral* heir = heirs.empty() ? nullptr : heirs.front();
    if (heir && mode == 1) {
        for (CGeneral* g : unkept)
            if (g != heir)
                return g;
        return nullptr;
    }
    if (heir && mode == 2) {
        if (std::find(unkept.begin(), unkept.end(), heir) != unkept.end())
            return heir;
        return unkept.empty() ? nullptr : unkept.back();
    }
    // A border city gives up its weakest officer and keeps the stronger ones, while an inland city
    // sends its strongest.
    return byAptitude(unkept, from->bordersOtherCamp());
}

CCity* strongholdOf(const CCamp* owner)
{
    // The id list is the outer loop, so its order decides, not the order of the camp's cities: a
    // camp holding 41 and 14, both inland, gets 14.
    for (int id : kStrongholds)
        for (CCity* city : owner->getCities())
            if (city && city->getId() == id && !city->bordersOtherCamp())
                return city;
    return nullptr;
}

// The types become slot numbers for getArmySlot, so 0 and values from kSlotCount up must be
// stopped here. An empty list passes: a transport may carry goods alone.
bool validArmyList(const std::vector<std::pair<int, int>>& armies)
{
    return std::all_of(armies.begin(), armies.end(), [](const std::pair<int, int>& entry) {
        return entry.first >= 1 && entry.first < CCity::kSlotCount && entry.second >= 0;
    });
}

} // namespace

int aiLaunchAttack(int cityId)
{
    CCity* city = ownedCityById(cityId);
    if (!city)
        return kRefused;
    CCamp* owner = city->getCityOwner();
    CCity* target = cityById(city->getPolicy().targetcity);
    if (!target || !target->isEnabled())
        return kRefused;
    CCamp* defender = target->getCityOwner();
    const bool foreign = defender && defender != owner;
    // A target of the owner itself or of no camp skips the peace test, and foreign is then false
    // for the troop building too.
    if (foreign && atPeace(owner, defender))
        return kRefused;
    CTroops troops;
    troops.reset();
    if (autoCreateTroops(*city, troops, target, nullptr, kAttackMode, kAttackUnits, foreign, foreign) == 0 ||
        !troops.leader)
        return kRefused;
    sendMarch(city, target, troops);
    return kDone;
}

int aiResearchTechnology(int cityId)
{
    CCity* city = ownedCityById(cityId);
    if (!city)
        return kRefused;
    std::vector<CGeneral*> idle;
    city->collectIdleOfficers(idle);
    if (idle.size() < 2)
        return kRefused;
    const auto firstAt = idle.begin() + randomBelow(static_cast<int>(idle.size()));
    // The general is copied out before the erase, which invalidates the iterator. Erasing him
    // makes the second officer a different one, and the size test above leaves at least one to
    // draw.
    CGeneral* first = *firstAt;
    idle.erase(firstAt);
    CGeneral* second = idle[randomBelow(static_cast<int>(idle.size()))];
    std::vector<int> techs;
    if (city->getCityOwner()->collectResearchableTechs(techs) == 0)
        return kRefused;
    // One technology is drawn and then priced, so too dear a draw refuses the call even when a
    // cheaper one is on the list.
    const int tech = techs[randomBelow(static_cast<int>(techs.size()))];
    const TTechnology* row = CTechnologyTable::getInstance()->find(tech);
    if (!row || city->getEffectiveMoney() < row->Money)
        return kRefused;
    first->startResearchWork(second, tech, 0);
    return kDone;
}

int aiTransport(int cityId, int targetId, int generalId, int money, int food,
                const std::vector<std::pair<int, int>>& armies)
{
    // A negative amount would pay the city from the transport's goods.
    if (money < 0 || food < 0 || !validArmyList(armies))
        return kRefused;
    CCity* city = ownedCityById(cityId);
    CGeneral* general = generalById(generalId);
    if (!city || !general || general->isBusy() || !belongsTo(general, city) || city->getEffectiveMoney() < money)
        return kRefused;
    CCity* target = cityById(targetId);
    const int steps = target ? city->findRouteToOwnCity(target) : -1;
    if (steps <= 0)
        return kRefused;
    CTroops troops;
    troops.reset();
    troops.leader = general;
    troops.adviser = general;
    troops.money = money;
    long long foodNeeded = 0;
    if (city->getPolicy().conscription != 0) {
        for (const auto& [armyType, soldiers] : armies) {
            // The slot is copied, so capping the soldiers leaves the city's own slot untouched.
            // When addArmy refuses a unit, the loop ends with the armies loaded so far.
            CArmyUnit unit = city->getArmySlot(armyType);
            unit.armyType = armyType;
            unit.soldiers = std::min(soldiers, unit.soldiers);
            if (!troops.addArmy(unit))
                break;
            const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(armyType);
            if (type)
                foodNeeded += static_cast<long long>(static_cast<float>(soldiers) * type->FightCost * steps);
        }
    }
    // The larger of the two amounts travels: asked for 500 with 800 needed on the road, 800 is
    // carried, and a city with 700 refuses.
    const long long carried = std::max<long long>(food, foodNeeded);
    if (city->getEffectiveFood() < carried)
        return kRefused;
    troops.food = static_cast<int>(carried);
    general->startTransportWork(target, troops, {}, 1, 0);
    return kDone;
}

int aiSendGeneralToCity(int cityId, int targetId)
{
    CCity* from = ownedCityById(cityId);
    CCity* to = cityById(targetId);
    if (!from || !to || to->getCityOwner() != from->getCityOwner())
        return kRefused;
    CGeneral* traveller = chooseTraveller(from, to, from->getCityOwner());
    if (!traveller)
        return kRefused;
    traveller->startGoToCityWork(to);
    return kDone;
}

// The city id serves to find the camp; the court leaves from the capital, whichever city asks. The
// chance is rolled first, so a failed roll ends the call before any lookup.
int aiRelocateToStronghold(int cityId)
{
    if (!randomChance(kRelocateChance))
        return kRefused;
    CCity* city = cityById(cityId);
    CCamp* owner = city ? city->getCityOwner() : nullptr;
    if (!CCity::isValid(city) || !CCamp::isValid(owner))
        return kRefused;
    CGeneral* leader = owner->getLeader();
    CCity* capital = owner->getCapital();
    if (!leader || !leader->isIdle() || !capital || capital->getOfficerCount() <= kRelocateCourtSize)
        return kRefused;
    CCity* stronghold = strongholdOf(owner);
    if (!stronghold || stronghold == capital || stronghold->getTroopsAndWounded() <= kStrongholdMinTroops)
        return kRefused;
    std::vector<CGeneral*> idle;
    capital->collectIdleOfficers(idle);
    std::erase(idle, leader);
    // With 15 officers and 12 idle besides the leader, min(12, 15 - 6, 50) is 9. The court size
    // test keeps the middle term at 4 or more, so the count is not negative.
    const int count =
        std::min({static_cast<int>(idle.size()), capital->getOfficerCount() - kOfficersLeftBehind, kMaxMovers});
    std::vector<CGeneral*> movers;
    for (int k = 0; k < count; ++k) {
        // Drawn without putting back: nobody is picked twice, and count does not exceed the idle
        // list, so each draw has someone left.
        const auto at = idle.begin() + randomBelow(static_cast<int>(idle.size()));
        movers.push_back(*at);
        idle.erase(at);
    }
    leader->startRelocateWork(stronghold, movers, 0, 0);
    return kDone;
}

void installCityActions()
{
    // The attack is handed over as a function pointer, so this must run before an expedition can
    // be launched through aiLaunchAttack.
    setExpeditionLauncher(&aiLaunchAttack);
}
