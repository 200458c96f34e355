// The quarter of a city: its money income and the capital's tax, the officers' pay, and the June harvest with
// the royal stores that follow it to the capital.
#include "game/CampSettlement.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "general/RelationRules.h"
#include "world/SettingFactor.h"
#include "general/CGeneral.h"
#include "common/MonthReport.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace campsettlement {
namespace {

// Turns a city's people, trade and farming into money each quarter and food in June, splits both
// between the city and the royal stores, and pays the officers from what the city holds. Income is
// remembered per city in a static map that the salary report reads, so quarterlyMoneyIncome has to
// run before paySalaries. In the same way harvest fills the royal food that sendRoyalStores then
// ships and clears.
constexpr int kSalaryText = 2309;
constexpr int kHarvestText = 2310;
constexpr int kUnhappyDistance = 24;

// The last quarter's money income of each city by id; the salary report quotes it, nothing saves it.
std::map<int, int>& lastQuarterIncomes()
{
    static std::map<int, int> incomes;
    return incomes;
}

float peopleAtLevel(const CCity* city)
{
    // People above the level's limit add nothing to income or harvest until the city's level
    // allows for them.
    return static_cast<float>(std::min(city->people, city->getLevel().PeopleLimit));
}

// Pays one officer's share from the stock; a short payment upsets an officer far from his leader.
int payShare(CCity* city, CGeneral* officer, const CGeneral* leader, int owed, bool money)
{
    const int stock = money ? city->getEffectiveMoney() : city->getEffectiveFood();
    int paid = owed;
    // An officer owed 100 from a stock of 60 gets 60, and a negative stock pays 0 rather than
    // adding to the city. Only a short payment can cost loyalty.
    if (stock < owed) {
        paid = std::max(stock, 0);
        if (compatibilityDistance(officer, leader) > kUnhappyDistance)
            officer->addLoyalty(-randomRange(2, 5));
    }
    if (money)
        city->addCityMoney(-paid, 0);
    else
        city->addCityFood(-paid, 0);
    return paid;
}

} // namespace

int lastQuarterIncome(const CCity* city)
{
    // Looked up with find, so asking about a city without a recorded quarter does not create an
    // entry.
    const auto found = lastQuarterIncomes().find(city->id);
    return found == lastQuarterIncomes().end() ? 0 : found->second;
}

int quarterlyMoneyIncome(CCamp* camp, CCity* city, float factor)
{
    const float b = static_cast<float>(city->getEffectiveBusiness());
    const float s = static_cast<float>(city->safety);
    const float p = peopleAtLevel(city);
    // A bonus that shrinks as business grows: up to 1125 business it is held at 0.4, at 1500 it is
    // 0.325, and from 6000 on it stays at 0.1.
    const float m = std::clamp(650.0f / (b + 500.0f), 0.1f, 0.4f);
    // With business 1600, safety 1000 and 100000 people this is 40 * 27 * 1.31, about 1414, before
    // moneybv and the factors. moneybv is added inside the brackets, so technology, setting and
    // city factor scale it too.
    const float base =
        ((0.2f * std::sqrt(s * b / 1000.0f) + 0.8f * std::sqrt(b)) * (5.0f * p / 100000.0f + 22.0f) * (m + 1.0f) +
         static_cast<float>(city->moneybv)) *
        (1.0f + camp->getTechPlus(1)) * getSettingFactor(kIncomeKind, sideOf(camp)) * factor;
    // The capital is where the royal stores go, so it keeps its whole income.
    const float tax = city == camp->getCapital() ? 0.0f : base * city->moneytax;
    // Held to a store's limits, as the save keeps it: a city that sends no convoy for long piles it up.
    city->royalmoney = static_cast<int>(std::clamp<long long>(static_cast<long long>(city->royalmoney) +
                                                                  static_cast<int>(tax),
                                                              CCity::kMinStore, CCity::kMaxStore));
    // The cut takes the city's own gain and its bonus; the royal share has already been booked
    // above.
    const bool cut = pestilenceCut(camp, city);
    const int bonus = city->getSpecialAttributeBonus(4);
    city->addMoneyIncomeStat(1, cut ? 0 : bonus);
    const int gain = cut ? 0 : static_cast<int>(base - tax + static_cast<float>(bonus));
    city->addCityMoney(gain, 0);
    city->addMoneyIncomeStat(0, static_cast<int>(std::fabs(base - tax)));
    // Stored after the cut, so a struck city's report shows 0.
    lastQuarterIncomes()[city->id] = gain;
    return gain;
}

void paySalaries(CCamp* camp, CCity* city)
{
    const CGeneral* leader = camp->getLeader();
    int moneyPaid = 0;
    int foodPaid = 0;
    int moneyBeforeLast = city->getEffectiveMoney();
    int foodBeforeLast = city->getEffectiveFood();
    const std::vector<CGeneral*> officers = city->getOfficerList();
    // All money shares go out before any food, in list order, so a thin stock leaves the later
    // officers short. The leader draws no pay, and an officer short of both money and food can
    // lose loyalty twice.
    for (CGeneral* officer : officers) {
        if (!officer || officer == leader)
            continue;
        moneyBeforeLast = city->getEffectiveMoney();
        moneyPaid += payShare(city, officer, leader, officer->getMoneySalary(), true);
    }
    for (CGeneral* officer : officers) {
        if (!officer || officer == leader)
            continue;
        foodBeforeLast = city->getEffectiveFood();
        foodPaid += payShare(city, officer, leader, officer->getFoodSalary(), false);
    }
    city->addMoneyExpenseStat(6, moneyPaid);
    city->addFoodExpenseStat(11, foodPaid);
    if (!city->isPlayerCapital())
        return;
    char text[1024];
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kSalaryText), city->getName(),
               lastQuarterIncome(city), std::min(moneyPaid, moneyBeforeLast), std::min(foodPaid, foodBeforeLast));
    monthReport(city, 1, text);
}

int harvest(CCamp* camp, CCity* city, float factor)
{
    const float a = static_cast<float>(city->getEffectiveAgriculture());
    const float i = static_cast<float>(city->getEffectiveIrrigation());
    const float p = peopleAtLevel(city);
    // With agriculture and irrigation at 10000 and 100000 people this is 100 * 285 = 28500, before
    // foodbv, grain and the factors.
    const float base = ((0.7f * std::sqrt(a) + 0.3f * std::sqrt(i)) * (45.0f * p / 100000.0f + 240.0f) +
                        static_cast<float>(city->foodbv)) *
                       city->grain * (1.0f + camp->getTechPlus(0)) * getSettingFactor(kIncomeKind, sideOf(camp)) *
                       factor;
    const float tax = city == camp->getCapital() ? 0.0f : base * city->foodtax;
    city->royalfood = static_cast<int>(tax);
    const int gain = static_cast<int>(base - tax);
    city->addCityFood(gain, 0);
    city->addFoodIncomeStat(0, gain);
    if (city->isPlayerCapital()) {
        char text[1024];
        formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kHarvestText), city->getName(), gain);
        monthReport(city, 1, text);
    }
    // The grain factor counts for one harvest; it may go back to 1 only after the yield has been
    // worked out.
    city->grain = 1.0f;
    return gain;
}

bool sendRoyalStores(CCity* city)
{
    CCamp* owner = city->getCityOwner();
    CCity* capital = owner ? owner->getCapital() : nullptr;
    // A city refused here or below keeps its stores, because they are cleared only once a convoy
    // has left.
    if (!capital || city == capital || city->isSeatCity() || !city->getSatrap() || city->getOfficerCount() < 1)
        return false;
    // One filled store is enough for a convoy.
    if (city->royalmoney <= 0 && city->royalfood <= 0)
        return false;
    // The route may only cross the owner's own cities.
    if (!city->hasRouteTo(capital))
        return false;
    // The amounts must be handed over before the stores are zeroed, or the convoy would leave
    // empty; the zeroing keeps a later call from sending the same goods again.
    city->sendRoyalConvoy(city->royalmoney, city->royalfood);
    city->royalmoney = 0;
    city->royalfood = 0;
    return true;
}

} // namespace campsettlement
