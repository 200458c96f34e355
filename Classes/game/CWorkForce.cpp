/*
 * Moves soldiers, money and food between a city and the force a work leads, and keeps that force
 * while it is out. setTroops draws the force from the city and ties its generals to the work as
 * followers, consumeSupplies feeds or starves the units, and disbandIntoCity puts back what is
 * left and releases the followers. The troops array is the shared state: most steps look only at
 * its units in use, while engage and leaveFight clear the battle links of all of them. The work's
 * state decides whether hunger hurts and whether the force is heading home.
 */
#include "general/CWork.h"

#include "game/CTurnBased.h"
#include "world/SettingFactor.h"
#include "game/WorkStates.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kAttachedForce = 7;
constexpr int kTransport = 11;
constexpr int kFollower = 21;
using workstate::kEngaged;
using workstate::kReturning;
using workstate::kRunning;
constexpr int kFightLost = 2;
constexpr int kSoldierConsumeKind = 31;
constexpr int kStarvingMoraleLoss = 20;
constexpr int kMinDeserters = 10;
constexpr float kDesertShare = 0.02f;
constexpr int kTransportExpense = 3;
constexpr int kForceMoneyExpense = 11;
constexpr int kForceFoodExpense = 8;
constexpr int kForceIncome = 12;
constexpr int kLargeForce = 50000;
constexpr int kSmallForce = 30000;
constexpr int kServing = 3;

// A missing general counts as the player's side, but a general without a camp does not.
bool forPlayerSide(const CGeneral* general)
{
    const CCamp* camp = general ? general->getCamp() : nullptr;
    return !general || (camp && camp->isPlayerCamp());
}

template <class Each> void forUnitsInUse(CTroops& troops, Each each)
{
    for (int i = 0; i < troops.usedCount(); ++i)
        each(troops.units[i]);
}

template <class Each> void forUnitsInUse(const CTroops& troops, Each each)
{
    for (int i = 0; i < troops.usedCount(); ++i)
        each(troops.units[i]);
}

// A starving unit: morale falls, and at 0 soldiers run away, the wounded covering what the able cannot.
void starve(CArmyUnit& unit)
{
    // Both marks are set before the early return, so an empty unit does not keep the deserter
    // count of an earlier day.
    unit.noSupply = 1;
    unit.deserters = 0;
    if (unit.soldiers == 0)
        return;
    // Morale 60 goes to 40, 20 and then 0, and desertion starts in the same step that reaches 0.
    unit.addMorale(-kStarvingMoraleLoss);
    if (unit.morale != 0)
        return;
    // The share passes the minimum above 500 men: 400 still lose 10, while 1000 lose 20.
    const int n = static_cast<int>(
        std::max(static_cast<float>(kMinDeserters), kDesertShare * static_cast<float>(unit.getTotalSoldiers())));
    // With 10 to go and 6 able soldiers, all 6 leave and the wounded lose the other 4.
    const int fromSoldiers = std::min(n, std::max(0, unit.soldiers));
    unit.soldiers -= fromSoldiers;
    unit.addWounded(-(n - fromSoldiers));
    // The whole number that ran away, as the battle map reports it.
    unit.deserters = n;
}

// The prisoners become captives of the city; their extra items go back to their own camps.
void handOverPrisoners(const std::vector<CGeneral*>& prisoners, CCity* city)
{
    for (CGeneral* prisoner : prisoners) {
        if (!prisoner)
            continue;
        CCamp* camp = prisoner->getCamp();
        if (CCamp::isValid(camp))
            prisoner->returnExtItemsTo(camp);
        // Taken off his old city's lists before being added as a captive. If both are the same
        // city, the other order would strike him off again.
        if (CCity* from = prisoner->getCity(); CCity::isValid(from)) {
            from->removeCaptive(prisoner);
            from->removeGeneral(prisoner, true);
        }
        city->addCaptive(prisoner);
    }
}

} // namespace

void CWork::setTroops(CTroops force)
{
    tmpenemycamp = nullptr;
    released = garrisoned = retreat = 0;
    prisoners.clear();
    capturedNow.clear();
    troops = force;
    // Each general and vice general becomes a follower that remembers his unit's index. This
    // happens before the city check, so it holds even without a valid city.
    for (int i = 0; i < troops.usedCount(); ++i)
        for (CGeneral* g : {troops.units[i].general, troops.units[i].viceGeneral})
            if (g && g->getWork())
                g->getWork()->startFightFollower(general, i);
    // The force's supplies are kept in troops.money and troops.food; the work's own amounts are
    // zeroed so they are not carried twice.
    money = 0;
    food = 0;
    CCity* city = getCity();
    if (!CCity::isValid(city))
        return;
    // A special city's stocks are left untouched, though the expense statistics below are booked
    // for it as well.
    if (!city->isSpecialCity()) {
        forUnitsInUse(troops, [city](const CArmyUnit& unit) {
            if (unit.armyType >= 0 && unit.armyType < CCity::kSlotCount)
                city->addSlotSoldiers(unit.armyType, -unit.soldiers);
        });
        city->addCityMoney(-troops.money, 0);
        city->addCityFood(-troops.food, 0);
    }
    city->addMoneyExpenseStat(type == kTransport ? kTransportExpense : kForceMoneyExpense, std::abs(troops.money));
    city->addFoodExpenseStat(type == kTransport ? kTransportExpense : kForceFoodExpense, std::abs(troops.food));
}

// Feeds the force from its own food, or from the city's food for an attached force. Units are
// refreshed from their battle links first and written back last, so the reckoning uses current
// numbers and the battle sees the result.
int CWork::consumeSupplies()
{
    forUnitsInUse(troops, [](CArmyUnit& unit) { unit.refreshFromLink(); });
    CCity* city = type == kAttachedForce ? getCity() : nullptr;
    const int available = type == kAttachedForce ? (CCity::isValid(city) ? city->getEffectiveFood() : 0) : troops.food;
    float consumption = 0;
    // Any food at all feeds everyone for this call: with 5 left and 8 needed, the stock drops to 0
    // and hunger begins at the next call. A returning force without food does not starve.
    if (available > 0) {
        forUnitsInUse(troops, [&consumption](CArmyUnit& unit) {
            if (unit.soldiers != 0) {
                const CArmyType* armyType = unit.getArmyType();
                const float cost = armyType ? armyType->FightCost : 0.0f;
                consumption += static_cast<float>(unit.soldiers) * cost *
                               getSettingFactor(kSoldierConsumeKind, forPlayerSide(unit.general) ? 1 : 0);
            }
            unit.writeBack();
        });
    } else if (state != kReturning) {
        forUnitsInUse(troops, [](CArmyUnit& unit) {
            starve(unit);
            unit.writeBack();
        });
    }
    // Rounded down once, after summing: units needing 1.6 and 1.7 eat 3 together, where rounding
    // each would give 2.
    const int eaten = static_cast<int>(consumption);
    if (type == kAttachedForce) {
        if (CCity::isValid(city) && eaten > 0)
            city->addCityFood(-std::min(eaten, city->getEffectiveFood()), 0);
    } else {
        troops.food -= eaten;
    }
    troops.food = std::max(0, troops.food);
    return 0;
}

// Empties the units but leaves their generals in place. The returning state also keeps
// consumeSupplies from starving what is left.
int CWork::abandonTroops()
{
    forUnitsInUse(troops, [](CArmyUnit& unit) {
        unit.soldiers = 0;
        unit.wounded = 0;
        unit.writeBack();
    });
    troops.money = troops.food = 0;
    money = food = 0;
    released = 1;
    retreat = 1;
    state = kReturning;
    return 1;
}

int CWork::engage()
{
    state = kEngaged;
    for (CArmyUnit& unit : troops.units) {
        unit.state = 0;
        unit.link = nullptr;
    }
    return 0;
}

// A type 6 work turns home only after a loss and an attached force after every fight; other types
// carry on running.
int CWork::leaveFight(int fightResult)
{
    state = kRunning;
    for (CArmyUnit& unit : troops.units)
        unit.link = nullptr;
    if (type == 6 && fightResult == kFightLost)
        state = kReturning;
    if (type == kAttachedForce)
        state = kReturning;
    return 0;
}

// Regard grows by 2 in both directions, and only for a pair who are both serving in a unit with
// state 0 and soldiers left.
void CWork::growPairRelations()
{
    forUnitsInUse(troops, [](const CArmyUnit& unit) {
        if (unit.state != 0 || unit.soldiers <= 0 || !unit.general || !unit.viceGeneral)
            return;
        if (unit.general->getPersonalState() != kServing || unit.viceGeneral->getPersonalState() != kServing)
            return;
        unit.general->addRelationWith(unit.viceGeneral, 2);
        unit.viceGeneral->addRelationWith(unit.general, 2);
    });
}

int CWork::countActiveUnits() const
{
    int n = 0;
    forUnitsInUse(troops, [&n](const CArmyUnit& unit) { n += unit.soldiers > 0 ? 1 : 0; });
    return n;
}

int CWork::countGeneralsInAction() const
{
    int n = 0;
    forUnitsInUse(troops, [&n](const CArmyUnit& unit) {
        if (unit.soldiers > 0)
            n += (unit.general ? 1 : 0) + (unit.viceGeneral ? 1 : 0);
    });
    return n;
}

int CWork::getStrengthTotal() const
{
    int total = 0;
    forUnitsInUse(troops, [&total](const CArmyUnit& unit) {
        if (unit.soldiers > 0)
            total += unit.getStrength();
    });
    return total;
}

// Counts what the generals could lead, not the men present. Vice generals add nothing, and a
// negative maximum counts as 0.
int CWork::getTroopCapacity() const
{
    int total = 0;
    forUnitsInUse(troops, [&total](const CArmyUnit& unit) {
        const int most = unit.general ? unit.general->getMaxSoldiers() : 0;
        total += std::max(0, most);
    });
    return total;
}

// The first unit decides alone: if it has no soldiers the force cannot fight, whatever the others
// hold.
int CWork::canFight() const
{
    return troops.units[0].soldiers > 0 && troops.food > 0 ? 1 : 0;
}

// Smaller numbers mean larger forces: 50000 gives 0, 30000 gives 1 and 29999 gives 2.
int CWork::getSizeClass() const
{
    const int total = troops.getSoldierTotal();
    if (total >= kLargeForce)
        return 0;
    return total < kSmallForce ? 2 : 1;
}

void CWork::disbandIntoCity()
{
    // A disbanded force is no march the day's alerts could still name.
    CTurnBased::getInstance()->removeFightAlert(this);
    CCity* city = getCity();
    forUnitsInUse(troops, [this](const CArmyUnit& unit) {
        for (CGeneral* g : {unit.general, unit.viceGeneral})
            if (g && g->getWork() && g->getWork()->getType() == kFollower && g->getWork()->getMasterWork() == this)
                g->getWork()->reset();
    });
    if (CCity::isValid(city)) {
        city->addCityMoney(troops.money, 0);
        city->addCityFood(troops.food, 0);
        city->addMoneyIncomeStat(kForceIncome, std::abs(troops.money));
        city->addFoodIncomeStat(kForceIncome, std::abs(troops.food));
        forUnitsInUse(troops, [city](const CArmyUnit& unit) {
            if (unit.armyType >= 0 && unit.armyType < CCity::kSlotCount)
                CArmyUnit::mergeAtCity(city->getArmySlot(unit.armyType), unit, city->isPlayerCity());
        });
        handOverPrisoners(prisoners, city);
        if (!city->getSatrap())
            city->chooseSatrap(false);
    }
    prisoners.clear();
    capturedNow.clear();
    // Comes last, because everything above still reads the work's city, troops and prisoners.
    reset();
}
