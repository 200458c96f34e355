/*
 * Starts, steers, cancels and inspects marches, and keeps the list of those in play. Both starts
 * build a fresh record through beginMarch and then enter the march in campaignInPlay().works,
 * which isInSomeFight searches and from which cancel removes it again. Most methods reach the
 * record through data(), which gives null for a work of another type, and they then do nothing or
 * return a neutral answer.
 */
#include "game/CFightWork.h"

#include "base/CCConsole.h"
#include "game/CFightWorkPending.h"
#include "game/CTurnBased.h"
#include "game/TurnServices.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace fightwork;

namespace {

// Forces stand at pixel positions while cities and targets are given in tiles. Dividing by this
// converts one to the other: pixel 725 lies in tile 20, since 20 * 36 is 720.
constexpr int kTilePixels = 36;
constexpr int kAttachedForce = 7;
constexpr int kAgainstCity = 0;
constexpr int kAgainstForce = 3;
constexpr int kWithdrawMorale = -20;

// Both starts: a fresh force in a fresh type-6 record, the march beginning where the general stands.
TFightData& beginMarch(CWork& w, int fightworktype, const CTroops& troops)
{
    w.setType(CFightWork::kType);
    w.setTroops(troops);
    // The general's own unit made him a follower of his own march: the record is the march again.
    w.type = CFightWork::kType;
    w.phase = 0;
    w.state = 0;
    w.fightworktype = fightworktype;
    // Replaces any earlier record, so no path, fight or open question of a former march carries
    // over. The begin position stays in the units of posx, unlike the target, which is in tiles.
    TFightData& d = w.typeData.emplace<TFightData>();
    d.beginposx = w.posx;
    d.beginposy = w.posy;
    w.resetMotion();
    return d;
}

// Reinforcements count as well as the two main sides. The work must not be null, because an empty
// side would then match it.
bool fightsAlongside(const IFightAutoRun* fight, const CWork* work)
{
    return fight && (fight->getAttacker() == work || fight->getDefender() == work ||
                     fight->getAttackerReinforcement() == work || fight->getDefenderReinforcement() == work);
}

} // namespace

TFightData* CFightWork::data(CWork& work)
{
    return work.type == kType ? work.data<TFightData>() : nullptr;
}

const TFightData* CFightWork::data(const CWork& work)
{
    return work.type == kType ? work.data<TFightData>() : nullptr;
}

// If the city is not valid, the target position keeps its initial value and the march is still
// listed. notifyed starts at 0 here and at 1 for a march against a force.
void CFightWork::startAttackCity(CWork& w, CCity* city, const CTroops& troops)
{
    TFightData& d = beginMarch(w, kAgainstCity, troops);
    w.targetCity = city;
    if (CCity::isValid(city)) {
        d.targetposx = city->PosX;
        d.targetposy = city->PosY;
    }
    d.notifyed = 0;
    CTurnBased::getInstance()->addFightAlert(&w);
}

// Only the tile where the target stands now is recorded, not the target itself, so its later moves
// do not change this position.
void CFightWork::startAttackTroops(CWork& w, CWork* target, const CTroops& troops)
{
    TFightData& d = beginMarch(w, kAgainstForce, troops);
    w.targetCity = nullptr;
    if (target) {
        d.targetposx = target->posx / kTilePixels;
        d.targetposy = target->posy / kTilePixels;
    }
    d.notifyed = 1;
    CTurnBased::getInstance()->addFightAlert(&w);
}

// A march still in state 0, as beginMarch leaves it, is dissolved on the spot and gives 1. Any
// other is told to retreat and gives 0, staying listed while it is on its way.
int CFightWork::cancel(CWork& w)
{
    if (w.state == 0) {
        CTurnBased::getInstance()->removeFightAlert(&w);
        release(w);
        w.disbandIntoCity();
        return 1;
    }
    w.setRetreat();
    return 0;
}

// A fight belongs to the record of one march, yet other works may take part in it as defender or
// reinforcement. The whole list is therefore searched, not just this work's own record.
bool CFightWork::isInSomeFight(const CWork& work)
{
    for (CWork* other : campaignInPlay().works) {
        const TFightData* d = other ? data(*other) : nullptr;
        if (d && d->pending && fightsAlongside(d->pending->autoFight.get(), &work))
            return true;
        if (d && d->pending && d->pending->manualFight && d->pending->manualFight->involves(&work))
            return true;
    }
    return false;
}

int CFightWork::endDay(CWork& w)
{
    // Supplies are used up before any test, so a work without a march record eats too.
    w.consumeSupplies();
    const TFightData* d = data(w);
    if (!d || w.state != kEngaged)
        return 0;
    // An engaged force with no defender or fight of its own may still be helping in another's.
    // Only when neither holds is it sent home, so that it does not stay engaged with nothing to
    // fight.
    const bool ownFight = d->defendWork || (d->pending && (d->pending->autoFight || d->pending->manualFight));
    if (!ownFight && !isInSomeFight(w))
        w.state = kReturning;
    return 0;
}

CCity* CFightWork::getTargetCity(const CWork& w)
{
    return w.targetCity;
}

CWork* CFightWork::getOpponent(const CWork& w)
{
    const TFightData* d = data(w);
    if (!d || !d->march || (w.state != kRunning && w.state != kEngaged))
        return nullptr;
    // Meeting a force gives that force directly. Otherwise the met city's officers are searched,
    // and the first one whose work is an attached force stands for the defence; a city without one
    // gives null.
    const int kind = d->march->getCollision();
    if (kind == CTroopsWalkAndCheck::kEnemyForce || kind == CTroopsWalkAndCheck::kEnemyForceAtHome)
        return d->march->getMetWork();
    CCity* city = d->march->getMetCity();
    if (!city)
        return nullptr;
    for (CGeneral* g : city->getOfficerList())
        if (g && g->getWork()->type == kAttachedForce)
            return g->getWork();
    return nullptr;
}

// The outward march takes precedence over the way home. The pointer leads into the march or walk
// back object and is dead once release or endOfMarch drops that object.
const std::deque<std::pair<int, int>>* CFightWork::getPath(const CWork& w)
{
    const TFightData* d = data(w);
    if (!d)
        return nullptr;
    if (d->march)
        return &d->march->getTiles();
    return d->walkBack ? &d->walkBack->getTiles() : nullptr;
}

int CFightWork::isPaused(const CWork& w)
{
    const TFightData* d = data(w);
    // Anything that is not a running march counts as paused; setPaused ignores the same cases.
    return d && w.state == kRunning && d->march ? d->march->getPause() : 1;
}

void CFightWork::setPaused(CWork& w, int value)
{
    TFightData* d = data(w);
    if (d && w.state == kRunning && d->march)
        d->march->setPause(value);
}

CCity* CFightWork::retarget(CWork& w, int cellX, int cellY)
{
    TFightData* d = data(w);
    if (!d)
        return nullptr;
    CCity* found = nullptr;
    const CCityManager* cities = CCityManager::getInstance();
    // Ids start at 1, and only a city on exactly this cell matches. An empty cell leaves the march
    // with a position but no target city.
    for (int id = 1; id <= CCityManager::kMaxCityId && !found; ++id)
        if (CCity* city = cities->findCity(id); city && city->PosX == cellX && city->PosY == cellY)
            found = city;
    // Choosing the same city again, or open ground, leaves notifyed as it was.
    if (found && found != w.targetCity)
        d->notifyed = 0;
    w.targetCity = found;
    d->targetposx = cellX;
    d->targetposy = cellY;
    d->targetChanged = 1;
    return found;
}

void CFightWork::setDefendWork(CWork& w, CWork* defender)
{
    if (TFightData* d = data(w))
        d->defendWork = defender;
}

IFightAutoRun* CFightWork::getPlayerAutoFight(CWork& w)
{
    TFightData* d = data(w);
    IFightAutoRun* fight = d && d->pending ? d->pending->autoFight.get() : nullptr;
    // A fight of the computer's kind gives null, just as no fight does.
    return fight && fight->isPlayerKind() ? fight : nullptr;
}

char* CFightWork::getTargetText(const CWork& w, char* buffer, unsigned long size)
{
    if (!buffer || size == 0)
        return buffer;
    const char* name = CCity::isValid(w.targetCity) ? w.targetCity->getName() : "";
    std::strncpy(buffer, name ? name : "", size - 1);
    // strncpy adds no terminator when the name fills the space, so the last byte is set by hand:
    // with size 4, "Harbour" becomes "Har".
    buffer[size - 1] = '\0';
    return buffer;
}

// Drops the path, the way home and any open fight or statement, but keeps the record and its plain
// values. Callbacks can therefore still find the record, and a second call changes nothing.
void CFightWork::release(CWork& w)
{
    if (TFightData* d = data(w)) {
        d->march.reset();
        d->walkBack.reset();
        d->pending.reset();
    }
}

// ---- the turn driver's alert list of marches

void CTurnBased::addFightAlert(CWork* work)
{
    std::vector<CWork*>& works = campaignInPlay().works;
    // A march may be announced more than once, for example by a restart, but is listed once.
    if (work && std::find(works.begin(), works.end(), work) == works.end()) {
        works.push_back(work);
        // The side list shows the player's marches: a new one is listed at once.
        turnservices::bigMap()->refreshSideList();
    }
}

void CTurnBased::removeFightAlert(CWork* work)
{
    std::vector<CWork*>& works = campaignInPlay().works;
    const auto end = std::remove(works.begin(), works.end(), work);
    // Nothing was listed, so the side list need not be redrawn.
    if (end == works.end())
        return;
    works.erase(end, works.end());
    turnservices::bigMap()->refreshSideList();
}

void CWork::startAttackCity(CCity* target, const CTroops& force)
{
    CFightWork::startAttackCity(*this, target, force);
}

void CWork::startAttackTroops(CWork* target, const CTroops& force)
{
    CFightWork::startAttackTroops(*this, target, force);
}

// The cell alone decides the new target; city serves only to find whose camp is attacked. The
// attacker is the owner of the march's home city, and nothing is declared unless both cities have
// an owner.
void CFightWork::turnOnFriend(CWork& march, int cellX, int cellY, const CCity* city)
{
    retarget(march, cellX, cellY);
    const CCity* from = march.getCity();
    const CCamp* attacker = from ? from->getCityOwner() : nullptr;
    const CCamp* attacked = city ? city->getCityOwner() : nullptr;
    if (attacker && attacked)
        CCampRelationManager::getInstance()->onAttackDeclared(attacker, attacked, true);
}

void CFightWork::withdraw(CWork& march)
{
    // Morale is lowered before cancelling, while the units are still in the march.
    for (int n = 0; n < march.troops.usedCount(); ++n)
        march.troops.units[n].addMorale(kWithdrawMorale);
    march.cancel();
}

// food is the new total to carry, not an addition. A march holding 300 that asks for 500 first
// gives its 300 back to the city, then takes 500 from it. Returning the old load first lets it
// count towards the new one.
void CFightWork::resupply(CWork& march, CCity& city, int food)
{
    // The force's own food changes, so what leaves the city is what the march carries.
    CTroops& troops = march.troops;
    city.addCityFood(troops.food, 0);
    troops.food = food;
    city.addCityFood(-food, 0);
}
