/*
 * Carries a recruiting order on a work record from the city's payment to new soldiers in its
 * garrison. Starting the order stores its terms in the typed data and takes recruits, money and
 * food from the city; completing it reads those terms back, awards experience and merges the
 * soldiers into an army slot. Cancelling undoes the payment while no day has been worked. Both
 * endings reset the record, and without the stored terms they do nothing more than that.
 */
#include "general/CWork.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CArmyUnit.h"
#include "game/ConscriptionRules.h"
#include "game/WorkAwards.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "world/CCity.h"

#include <cstdlib>

namespace {

constexpr int kConscription = 5;
constexpr int kMoneyExpenseKind = 7;
constexpr int kFoodExpenseKind = 9;
constexpr int kNewSoldierExperience = 30;
constexpr int kNewSoldierMorale = 30;
constexpr int kArmySlots = 32;

} // namespace

void CWork::startConscription(int armytype, int soldiers, int amountMoney, int amountFood, int isusedliteitem)
{
    setType(kConscription);
    resetMotion();
    auto& d = typeData.emplace<TConscriptData>();
    d.armytype = armytype;
    d.isusedliteitem = isusedliteitem;
    food = amountFood;
    money = amountMoney;
    CCity* city = getCity();
    if (!CCity::isValid(city)) {
        d.soldiers = soldiers;
        return;
    }
    // The price stays as ordered even when the city has fewer recruits than asked for.
    d.soldiers = soldiers > city->getSoldiers() ? city->getSoldiers() : soldiers;
    // Cancelling tests the same flag, so recruits go back only when they were taken here.
    if (isusedliteitem != 1)
        city->addSoldiers(-d.soldiers);
    city->addCityMoney(-money, 0);
    city->addCityFood(-food, 0);
    city->addMoneyExpenseStat(kMoneyExpenseKind, std::abs(money));
    city->addFoodExpenseStat(kFoodExpenseKind, std::abs(food));
}

int CWork::cancelConscription()
{
    const auto* d = data<TConscriptData>();
    CCity* city = getCity();
    // Once a day has been worked the payment is not returned and the order is simply dropped.
    if (workday == 0 && d && CCity::isValid(city)) {
        city->addCityMoney(money, 1);
        city->addCityFood(food, 1);
        city->addMoneyExpenseStat(kMoneyExpenseKind, -std::abs(money));
        city->addFoodExpenseStat(kFoodExpenseKind, -std::abs(food));
        if (d->isusedliteitem != 1)
            city->addSoldiers(d->soldiers);
    }
    return reset();
}

void CWork::completeConscription()
{
    const auto* d = data<TConscriptData>();
    CCity* city = getCity();
    if (!d || !general || !CCity::isValid(city)) {
        reset();
        return;
    }
    // A copy by value, so the steps below do not depend on the record's own data staying
    // unchanged.
    const TConscriptData done = *d;
    awardAffairExp(10, general, static_cast<float>(done.soldiers));
    // The satrap is credited for a twentieth of the soldiers: 1000 recruits count as 50 for him.
    if (CGeneral* satrap = city->getSatrap())
        awardAffairExp(10, satrap, static_cast<float>(done.soldiers) * 0.05f);
    applyConscriptionUnrest(city, done.soldiers, done.isusedliteitem);
    const CArmyType* armyType = CArmyTypeManager::getInstance()->getArmyType(done.armytype);
    // A saved army type outside the garrison's slots raises no soldiers rather than writing past them.
    if (done.armytype > 0 && done.armytype < kArmySlots) {
        CArmyUnit unit;
        unit.armyType = done.armytype;
        unit.soldiers = done.soldiers;
        unit.exp = kNewSoldierExperience;
        unit.morale = kNewSoldierMorale;
        CArmyUnit& slot = city->getArmySlot(done.armytype);
        slot.armyType = done.armytype;
        slot.merge(unit);
    }
    if (city->isPlayerCapital()) {
        char name[256];
        char line[1024];
        general->getFullName(name, sizeof name);
        const char* format = CLanguageManager::getInstance()->getText(done.isusedliteitem == 1 ? 71964 : 1730);
        reportToCity(city,
                     formatText(line, sizeof line, format, name, done.soldiers, armyType ? armyType->getName() : ""));
    }
    // The reset comes last because the report above still uses the general.
    reset();
}
