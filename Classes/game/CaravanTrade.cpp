/*
 * Settles food and goods trades between a caravan and the capital. Callers can ask for maxima,
 * prices and offered goods first; the trade functions then run their own checks before they change
 * anything. The caravan's values array is the shared state: some slots hold item ids, others the
 * food left to sell or still wanted, and completed trades write back to it. An overdue loan
 * reaches the goods prices only as the surcharge the caller passes in, so display and purchase
 * agree only if both get the same value.
 */
#include "game/CaravanTrade.h"

#include "game/CityFinances.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/LuckyDraw.h"
#include "platform/CPlatformSdk.h"
#include "story/CNpcInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdlib>

namespace caravantrade {

namespace {

constexpr float kSellRateFactor = 1.2f;
constexpr float kSpecialtyShare = 0.8f;
constexpr float kSaleShare = 6.0f;
constexpr int kSurchargeKind = 3;
constexpr int kIntimacyPerPrice = 1000;

int truncated(float value)
{
    return static_cast<int>(value);
}

float rateOf(const CNpcInfo& caravan)
{
    return caravan.getExchangeRate();
}

CCamp* ownerOf(CCity& capital)
{
    return capital.getCityOwner();
}

// Whether a storehouse of any camp still lists the item.
bool stored(const CGameItem* item)
{
    const CCampManager* camps = CCampManager::getInstance();
    std::vector<CCamp*> all = camps->getCampsInPlay();
    // The list of camps in play is not relied on to contain the player's camp. Without this step
    // an item lying only in the player's storehouse could count as gone, and sellGoods would
    // delete it.
    if (CCamp* player = camps->getPlayerCamp(); std::find(all.begin(), all.end(), player) == all.end())
        all.push_back(player);
    for (const CCamp* camp : all)
        if (camp)
            for (const CampItemEntry& entry : camp->getItemList())
                if (entry.item == item && entry.count > 0)
                    return true;
    return false;
}

} // namespace

// Money times rate is the food the capital can afford: 50 money at rate 10 buys 500, but with 300
// left in the caravan's slot the maximum is 300.
int buyFoodMaximum(const CNpcInfo& caravan, const CCity& capital)
{
    const float affordable = static_cast<float>(capital.getEffectiveMoney()) * rateOf(caravan);
    return truncated(std::min(static_cast<float>(caravan.values[kFoodForSaleSlot]), affordable));
}

int sellFoodMaximum(const CNpcInfo& caravan, const CCity& capital)
{
    return std::min(caravan.values[kFoodWantedSlot], capital.getEffectiveFood());
}

int shownFoodCost(int amount, float rate)
{
    return truncated(static_cast<float>(amount) / rate);
}

// At rate 10, 5 food is shown as costing 0 and is paid with 1. The rate is a divisor and must not
// be zero.
int paidFoodCost(int amount, float rate)
{
    return std::max(1, shownFoodCost(amount, rate));
}

// The divisor is 1.2 times the rate, so a round trip loses money: at rate 10, 1200 food costs 120
// to buy and brings in 100.
int foodSaleIncome(int amount, float rate)
{
    return truncated(static_cast<float>(amount) / (rate * kSellRateFactor));
}

bool canBuyFood(const CNpcInfo& caravan, const CCity& capital, int amount)
{
    // Checked against what is paid, so the one money a small purchase costs is never taken from nothing.
    return amount > 0 && amount <= caravan.values[kFoodForSaleSlot] &&
           paidFoodCost(amount, rateOf(caravan)) <= capital.getEffectiveMoney();
}

bool canSellFood(const CNpcInfo& caravan, const CCity& capital, int amount)
{
    return amount > 0 && amount <= caravan.values[kFoodWantedSlot] && amount <= capital.getEffectiveFood();
}

bool buyFood(CNpcInfo& caravan, CCity& capital, int amount)
{
    if (!canBuyFood(caravan, capital, amount))
        return false;
    const int cost = paidFoodCost(amount, rateOf(caravan));
    capital.addCityMoney(-cost, 0);
    capital.addCityFood(amount, 0);
    capital.addMoneyExpenseStat(4, std::abs(cost));
    capital.addFoodIncomeStat(4, std::abs(amount));
    // The slot shrinks with each purchase, so later trades with this caravan are limited to what
    // is left.
    caravan.values[kFoodForSaleSlot] -= amount;
    caravan.addIntimacy(kTradeIntimacy);
    return true;
}

bool sellFood(CNpcInfo& caravan, CCity& capital, int amount)
{
    if (!canSellFood(caravan, capital, amount))
        return false;
    const int income = foodSaleIncome(amount, rateOf(caravan));
    capital.addCityMoney(income, 0);
    capital.addCityFood(-amount, 0);
    capital.addMoneyIncomeStat(4, std::abs(income));
    capital.addFoodExpenseStat(4, std::abs(amount));
    caravan.values[kFoodWantedSlot] -= amount;
    caravan.addIntimacy(kTradeIntimacy);
    return true;
}

float overdueSurcharge()
{
    if (!isLoanOverdue(2))
        return 0.0f;
    const CCampManager* camps = CCampManager::getInstance();
    int term = 0;
    // At least one loan is overdue here, so the first branch means only the food loan is, and the
    // second only the money loan. With both, the counts are negative and the lower one decides:
    // food at -5 and money at -2 takes the food loan's term.
    if (!isLoanOverdue(0))
        term = camps->lfbc;
    else if (!isLoanOverdue(1))
        term = camps->lmbc;
    else
        term = camps->lfc < camps->lmc ? camps->lfbc : camps->lmbc;
    return loanTermValue(kSurchargeKind, static_cast<unsigned>(std::max(0, term)));
}

// Specialties are the ids in the first four slots, which are goods slots too. Once such a slot is
// marked sold, its id no longer counts as a specialty unless another of the four repeats it.
bool isSpecialty(const CNpcInfo& caravan, int itemId)
{
    for (int slot = 0; slot < kSpecialtySlots; ++slot)
        if (caravan.values[static_cast<std::size_t>(slot)] == itemId)
            return true;
    return false;
}

int goodsPrice(const CNpcInfo& caravan, const CGameItem& item, float surcharge)
{
    const auto price = static_cast<float>(item.price);
    // The surcharge is tested first, so a specialty loses its discount while one applies: at price
    // 1000 and surcharge 0.5 it costs 1500, and without a surcharge 800.
    if (surcharge > 0.0f)
        return truncated(price * (1.0f + surcharge));
    if (isSpecialty(caravan, item.id))
        return truncated(price * kSpecialtyShare);
    return item.price;
}

// The fraction is dropped once for the whole stack: 5 items at price 100 bring 83, while five
// single sales of 16 would bring 80.
int saleValue(const CGameItem& item, int n)
{
    return truncated(static_cast<float>(n) * static_cast<float>(item.price) / kSaleShare);
}

bool isTaken(const CGameItem& item)
{
    return item.unique != 0 && (item.getOwner() != nullptr || item.getOwnerCamp() != nullptr);
}

std::vector<CGameItem*> offeredGoods(const CNpcInfo& caravan)
{
    std::vector<CGameItem*> out;
    const CGameItemManager* items = CGameItemManager::getInstance();
    // The slot list jumps from 16 to 20 because 17 to 19 hold the price and food figures, which
    // would otherwise be read as item ids.
    for (int slot : kGoodsSlots) {
        const int id = caravan.values[static_cast<std::size_t>(slot)];
        CGameItem* item = id > 0 ? items->findItem(id) : nullptr;
        if (item && !isTaken(*item))
            out.push_back(item);
    }
    return out;
}

bool isSellable(const CGameItem& item)
{
    return item.getClass() != kUnsoldClass && item.liliangeneral == 0;
}

bool buyGoods(CNpcInfo& caravan, CCity& capital, const std::vector<CGameItem*>& goods, float surcharge)
{
    int total = 0;
    // The whole list is priced before anything is paid, so a purchase is never left half done for
    // lack of money. Null entries cost nothing here and are skipped below.
    for (const CGameItem* item : goods)
        total += item ? goodsPrice(caravan, *item, surcharge) : 0;
    CCamp* camp = ownerOf(capital);
    if (goods.empty() || camp == nullptr || total > capital.getEffectiveMoney())
        return false;
    CCampManager* camps = CCampManager::getInstance();
    int bought = camps->counters.marketnum;
    for (CGameItem* listed : goods) {
        if (listed == nullptr)
            continue;
        ++bought;
        // The price must be taken before the slot is marked sold below, since clearing a specialty
        // slot can end the discount for this id.
        const int price = goodsPrice(caravan, *listed, surcharge);
        capital.addCityMoney(-price, 0);
        capital.addMoneyExpenseStat(4, std::abs(price));
        // Items 642, 643 and 663 stand for a draw; only items that exist are drawn.
        CGameItem* received = drawLuckyItem(listed, LuckyDrawTable::Caravan);
        // Only the item handed over changes with a draw. Price, intimacy and the slot to clear all
        // follow the listed item.
        camp->addItem(received ? received : listed, 1);
        caravan.addIntimacy(listed->price / kIntimacyPerPrice);
        for (int slot : kGoodsSlots)
            if (caravan.values[static_cast<std::size_t>(slot)] == listed->id) {
                caravan.values[static_cast<std::size_t>(slot)] = kSoldSlot;
                // One purchase clears one slot, so an id listed in two slots stays on offer once
                // more.
                break;
            }
    }
    caravan.addIntimacy(kTradeIntimacy);
    if (bought > 0) {
        camps->counters.marketnum = bought;
        // The count is kept across purchases, and each call that ends at 200 or more reports the
        // milestone again, not just the one that reaches it.
        if (bought >= kMarketMilestoneCount)
            CPlatformSdk::getInstance()->reportMilestone(kMarketMilestone);
    }
    return true;
}

bool sellGoods(CNpcInfo& caravan, CCity& capital, const std::vector<std::pair<CGameItem*, int>>& entries)
{
    CCamp* camp = ownerOf(capital);
    if (entries.empty() || camp == nullptr)
        return false;
    for (const auto& [item, count] : entries) {
        if (item == nullptr || count <= 0)
            continue;
        const int value = saleValue(*item, count);
        capital.addCityMoney(value, 0);
        capital.addMoneyIncomeStat(4, std::abs(value));
        camp->removeItemById(item->id, count);
        // The check has to follow the removal, or the entry just sold would still count as stored.
        // It looks for this very item object, not for its id.
        if (!stored(item))
            CGameItemManager::getInstance()->deleteItem(item);
    }
    caravan.addIntimacy(kTradeIntimacy);
    return true;
}

} // namespace caravantrade
