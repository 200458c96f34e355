// The month-end settlement of a camp, in the order the month closes: garrisons, research, growth, levels, the
// quarter, support, the camp's own step, the figurehead and the promotions.
#include "game/CampSettlement.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/MonthReport.h"
#include "common/SaturatedSum.h"
#include "world/SettingFactor.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CTechnologOrderManager.h"
#include "world/TechnologyTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace campsettlement {
namespace {

constexpr int kPestilenceCutSetting = 75;
constexpr int kHealedText = 8660;
constexpr int kFoodShortText = 8704;
constexpr int kBothShortText = 8705;
constexpr int kMoneyShortText = 8703;
constexpr int kGrowthKind = 21;
constexpr int kHealingKind = 23;
constexpr int kUpkeepKind = 31;
constexpr int kResearchAtOnceDifficulty = 250;

void reportCity(const CCity* city, int kind, int textId, int number)
{
    char text[1024];
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(textId), city->getName(), number);
    monthReport(city, kind, text);
}

// A slot that ran short loses a share of its men; a tenth of them go home to the city's people.
void desert(CCity* city, CArmyUnit& unit, float share, int moraleLoss)
{
    // The loss is worked out once from soldiers and wounded together, then taken from both,
    // neither falling below 0. With a share of 0.1, a slot of 1000 soldiers and 200 wounded has a
    // loss of 120, leaving 880 and 80, and 12 people return to the city.
    const int d = static_cast<int>(share * static_cast<float>(unit.soldiers + unit.wounded));
    unit.soldiers = std::max(unit.soldiers - d, 0);
    unit.wounded = std::max(unit.wounded - d, 0);
    city->people += static_cast<int>(0.1f * static_cast<float>(d));
    unit.addMorale(-moraleLoss);
}

// Pays what is owed, rounded down, but no more than the stock. A negative stock pays nothing, so
// the payment cannot turn into income.
int paidAmount(float owed, int stock)
{
    if (owed > static_cast<float>(stock))
        return std::max(stock, 0);
    return static_cast<int>(owed);
}

} // namespace

int sideOf(const CCamp* camp)
{
    return camp && camp->isPlayerCamp() ? 1 : 0;
}

bool pestilenceCut(const CCamp* camp, const CCity* city)
{
    return camp && camp->isPlayerCamp() && CCampManager::getInstance()->getSetting(kPestilenceCutSetting) > 0 &&
           city->pestilence != 0;
}

float incomeFactor(const CCamp* camp, const CCity* city)
{
    // A raiders' nest among the extra cities next to one of the player's cities takes a fifth to a half of
    // what the city earns; the computer camps are spared.
    if (!camp || !camp->isPlayerCamp() || !city || !city->bordersActiveSpecialCity())
        return 1.0f;
    // Each call draws anew, so two calls for the same city in one month can give different
    // factors, between about 0.5 and 0.8. The early return above draws nothing.
    return 1.0f - randomFloatRange(0.2f, 0.5f);
}

// Works out one healing capacity for the whole city and shares it among the slots by their part of
// the wounded. With a setting factor and healer factor of 1, level 0 and 3000 wounded, the
// capacity is 2 x 3 x 1000 / 5 = 1200, so a slot with 1500 wounded gets 600 back.
int healGarrison(CCamp* camp, CCity* city, int healerFactor)
{
    const int wounded = city->getTotalWounded();
    // Summed over the slots in 64 bits: each slot may hold what a city can store.
    long long healedTotal = 0;
    // Also guards the division by the wounded total further down.
    if (wounded > 0) {
        // The base is 1000 men until 15 percent of the wounded exceeds that, at about 6667
        // wounded; beyond that the capacity grows with their number.
        const float capacity = getSettingFactor(kHealingKind, sideOf(camp)) * 2.0f * static_cast<float>(city->dim + 3) *
                               std::max(0.15f * static_cast<float>(wounded), 1000.0f) / 5.0f *
                               static_cast<float>(healerFactor);
        for (int n = 1; n < CCity::kSlotCount; ++n) {
            CArmyUnit& unit = city->getArmySlot(n);
            if (unit.wounded <= 0)
                continue;
            // Held to the slot's wounded before it becomes an int: a great capacity over a full slot goes past
            // an int's reach.
            const float share = static_cast<float>(unit.wounded) * capacity / static_cast<float>(wounded);
            const int healed =
                std::min(static_cast<int>(std::min(share, static_cast<float>(unit.wounded))), unit.wounded);
            // Healed men move from one count to the other, so the slot's total stays the same.
            unit.wounded -= healed;
            unit.soldiers += healed;
            healedTotal += healed;
        }
    }
    // A computer city's garrison drills toward an experience and a morale of 100.
    if (city->getCityOwner() != CCampManager::getInstance()->getPlayerCamp()) {
        for (int n = 1; n < CCity::kSlotCount; ++n) {
            CArmyUnit& unit = city->getArmySlot(n);
            // The gain is at most 10 and stops at 100: a slot at 95 gains 5. A value already above
            // 100 gives a negative step and is left alone.
            if (const int exp = std::min(10, 100 - unit.exp); exp > 0)
                unit.addExp(exp);
            if (const int morale = std::min(10, 100 - unit.morale); morale > 0)
                unit.addMorale(morale);
        }
    }
    const int healedSum = saturatedInt(healedTotal);
    if (city->isPlayerCapital() && healedSum > 0)
        reportCity(city, 3, kHealedText, healedSum);
    return healedSum;
}

void payGarrisonUpkeep(CCamp* camp, CCity* city)
{
    const bool player = city->isPlayerCity();
    const bool cut = pestilenceCut(camp, city);
    // The governor's food bonus is stored before the stocks are read below, so it can already feed
    // this month's garrison. The pestilence cut halves it before the income factor applies.
    if (city->getSatrap()) {
        int bonus = static_cast<int>(getSettingFactor(kIncomeKind, sideOf(camp)) *
                                     static_cast<float>(city->getSpecialAttributeBonus(6)));
        if (cut)
            bonus /= 2;
        bonus = static_cast<int>(static_cast<float>(bonus) * incomeFactor(camp, city));
        if (bonus > 0) {
            city->addCityFood(bonus, 0);
            city->addFoodIncomeStat(12, bonus);
        }
    }
    // Both stocks are read once and stay fixed through the loop; the stores themselves are charged
    // after all slots are summed.
    const int stockFood = city->getEffectiveFood();
    const int stockMoney = city->getEffectiveMoney();
    const float s = getSettingFactor(kUpkeepKind, player ? 1 : 0);
    // A computer city pays half, on top of its own setting factor.
    const float side = player ? 1.0f : 0.5f;
    const int classCut = city->getSpecialAttributeBonus(34);
    float food = 0;
    float money = 0;
    for (int n = 1; n < CCity::kSlotCount; ++n) {
        CArmyUnit& unit = city->getArmySlot(n);
        // A slot with army type 0 uses its own slot number as the type.
        const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(unit.armyType ? unit.armyType : n);
        if (unit.soldiers <= 0 || !type)
            continue;
        float slotFood = static_cast<float>(unit.soldiers) * type->CityCost * side * s;
        // The bonus is a percentage off the food of class 2 troops: 20 leaves 80 percent. Their
        // money cost is not reduced.
        if (type->Class == 2 && classCut > 0)
            slotFood *= static_cast<float>(100 - classCut) / 100.0f;
        food += slotFood;
        money += static_cast<float>(unit.soldiers) * type->CityMoneyCost * side * s;
        // The costs add up slot by slot, so the slot that overruns the stock and those after it
        // lose men, while earlier slots are spared. With a stock of 1000 and costs of 600, 300 and
        // 200, the sums are 600, 900 and 1100, and the third slot deserts. If money runs out too,
        // the same slot is hit a second time, on what is left of it.
        if (static_cast<float>(stockFood) - food < 0)
            desert(city, unit, 0.1f, 25);
        if (static_cast<float>(stockMoney) - money < 0)
            desert(city, unit, 0.05f, 5);
    }
    const bool foodShort = food > static_cast<float>(stockFood);
    const bool moneyShort = money > static_cast<float>(stockMoney);
    // The governor's notoriety changes once by 100, whether one store or both ran short.
    if ((foodShort || moneyShort) && city->getSatrap())
        city->getSatrap()->adjustNotoriety(100);
    if (player && city->getTotalTroops() > 0 && (foodShort || moneyShort))
        reportCity(city, 3, foodShort ? (moneyShort ? kBothShortText : kFoodShortText) : kMoneyShortText, 50);
    // What cannot be paid is dropped, not carried over as a debt, and the expense figures record
    // what was paid rather than what was owed.
    const int paidFood = paidAmount(food, stockFood);
    const int paidMoney = paidAmount(money, stockMoney);
    city->addCityFood(-paidFood, 0);
    city->addFoodExpenseStat(10, paidFood);
    city->addCityMoney(-paidMoney, 0);
    city->addMoneyExpenseStat(9, paidMoney);
}

// A camp of the computer advances on a 0.6 chance; for the player's camp the test ends before the
// draw, so no random number is used. True is returned when a technology is gained.
bool researchStep(CCamp* camp)
{
    if (camp->isPlayerCamp() || !randomChance(0.6f))
        return false;
    // The camp researches along the list of its order type: the first technology it lacks is under way.
    const CTechnologyTable* table = CTechnologyTable::getInstance();
    for (int id : CTechnologOrderManager::getInstance()->order(camp->technologyorderType)) {
        const TTechnology* tech = table->find(id);
        // Ids missing from the table, ids out of range and technologies already known are passed
        // over, so the next one in the list takes their place.
        if (!tech || id <= 0 || id >= CCamp::kTechCount || camp->hasTech(id))
            continue;
        // The counter must meet the research time exactly, so a time off the month grid is never reached.
        if (camp->techschedule * 30 == tech->Day ||
            CCampManager::getInstance()->getAllDifficulty() >= kResearchAtOnceDifficulty) {
            camp->setTech(id, 1);
            camp->techschedule = 0;
            return true;
        }
        camp->techschedule = std::min(camp->techschedule + 1, CCamp::kMaxResearchMonths);
        // Stops at the first technology the camp lacks, so one call works on a single technology.
        return false;
    }
    return false;
}

// The rate falls with size and nearness to the limit and rises with support; without a governor
// nothing grows. With 300000 people, a limit of 500000, an effective support of 1000 and a setting
// factor of 1, it is 0.09 x 1 x (0.8 + 0.2), about 27000 people.
int growPopulation(CCamp* camp, CCity* city)
{
    if (!city->getSatrap())
        return 0;
    // The limit belongs to the highest level the city can reach, not to its present one.
    const float limit = static_cast<float>(CCityLevelTable::instance().row(city->maxdim).PeopleLimit);
    const float p = static_cast<float>(city->people);
    // Growth slows to 0.6 within the last 100000 below the limit and to 0.05 from the limit on, so
    // it does not stop there.
    const float h = p >= limit ? 0.05f : (p >= limit - 100000.0f ? 0.6f : 1.0f);
    // The whole-number division makes the rate fall in steps of 200000 people: 0.12, 0.09, 0.06,
    // then 0.03 from 600000 on.
    const float r = std::max(0.12f - 0.03f * static_cast<float>(city->people / 200000), 0.03f);
    const int growth = static_cast<int>(r * h * (static_cast<float>(city->getEffectiveSupport()) / 1250.0f + 0.2f) *
                                        getSettingFactor(kGrowthKind, sideOf(camp)) * p);
    city->addPeople(growth);
    return growth;
}

bool upgradeLevel(CCamp* camp, CCity* city)
{
    bool grew = false;
    if (city->isPlayerCity()) {
        // The test for a positive count comes before the decrement, so a city that is not building
        // stays at 0. A count of 3 raises the level on the third call.
        if (city->buildcitymonth > 0 && --city->buildcitymonth == 0 && city->dim < city->maxdim) {
            ++city->dim;
            grew = true;
        }
    } else if (city->canUpgrade()) {
        // A computer city that meets the conditions rises at once, and clearing the count drops
        // any building time still running, so it cannot bring a second rise later.
        ++city->dim;
        city->buildcitymonth = 0;
        grew = true;
    } else if (city->buildcitymonth > 0 && --city->buildcitymonth == 0) {
        ++city->dim;
        grew = true;
    }
    static const int kPrestigeByLevel[] = {30, 40, 50};
    CCamp* owner = city->getCityOwner();
    // The prestige goes by the level just reached: a rise to level 2 gives 40. The range test
    // keeps the index inside the three entries.
    if (grew && CCamp::isValid(owner) && owner->getLeader() && city->dim >= 1 && city->dim <= 3)
        owner->getLeader()->addPrestige(kPrestigeByLevel[city->dim - 1]);
    (void)camp;
    return grew;
}

} // namespace campsettlement
