/*
 * Prices and carries out a paid raid. intrusionChance weighs the offer against the soldier cap of
 * the intruder's seat, and carryOutIntrusion fixes that chance, takes the payment, rolls, and on
 * success builds a force at the seat and marches it off. Payment is not returned when the roll or
 * the troop building fails.
 */
#include "game/orders/Intrusion.h"

#include "common/GameRandom.h"
#include "game/TroopBuilding.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

constexpr float kMoneyFactor = 0.6628f;
constexpr float kFoodFactor = 3.085f;
constexpr float kItemShare = 0.125f;

} // namespace

CCity* intrusionSeat(const CCamp* intruder)
{
    return intruder ? intruder->getCapital() : nullptr;
}

float intrusionChance(const CCamp* intruder, int money, int food, const CGameItem* item)
{
    const CCity* seat = intrusionSeat(intruder);
    if (seat == nullptr)
        return 0.f;
    const float force = 6.f * static_cast<float>(getSpecialCitySoldierCap(seat->getId()));
    if (force <= 0.f)
        return 0.f;
    // With a soldier cap of 1000, force is 6000: 3976.8 money or 18525 food fills its part alone.
    // An item priced 10000 counts as 1250 money and adds about 0.31.
    const float moneyPart = std::min(1.f, static_cast<float>(money) / (force * kMoneyFactor));
    const float foodPart = std::min(1.f, static_cast<float>(food) / (force * kFoodFactor + 15.f));
    const float itemPart =
        item ? std::min(1.f, static_cast<float>(item->price) * kItemShare / (force * kMoneyFactor)) : 0.f;
    return std::min(1.f, moneyPart + foodPart + itemPart);
}

bool carryOutIntrusion(const TIntrusionOrder& order)
{
    CCity* seat = intrusionSeat(order.intruder);
    if (seat == nullptr || order.target == nullptr)
        return false;
    // Read before the item leaves the store.
    const float p = intrusionChance(order.intruder, order.money, order.food, order.item);
    if (order.purse) {
        order.purse->addCityMoney(-order.money, 0);
        order.purse->addCityFood(-order.food, 0);
    }
    if (order.item && order.payer)
        order.payer->removeItemById(order.item->id, 1);
    if (!randomChance(p))
        return false;
    CTroops troops;
    troops.reset();
    // No units or no leader means no march, even after a successful roll.
    if (autoCreateTroops(*seat, troops, order.target, nullptr, -1, intrusion::kMaxUnits, 0, 0) < 1 ||
        troops.getLeader() == nullptr)
        return false;
    troops.getLeader()->startAttackCityWork(order.target, troops);
    return true;
}
