#pragma once

#include <utility>
#include <vector>

class CCamp;
class CCity;
class CGameItem;
struct CNpcInfo;

// The trade with a caravan staying in the capital: food bought and sold at the caravan's rate, its goods
// bought (a specialty cheaper, everything dearer while a loan is overdue) and stored items sold at a sixth of
// their price. Money and food are paid from and to the capital; every trade raises the caravan's intimacy.
namespace caravantrade {

constexpr int kGoodsSlots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22};
constexpr int kSpecialtySlots = 4;
constexpr int kPriceSlot = 17;
constexpr int kFoodForSaleSlot = 18;
constexpr int kFoodWantedSlot = 19;
constexpr int kTradeIntimacy = 10;
constexpr int kSoldSlot = -1;
// Items of this class are never sold to a caravan.
constexpr int kUnsoldClass = 11;
constexpr int kMarketMilestone = 8;
constexpr int kMarketMilestoneCount = 200;

// ---- food; r is the caravan's rate (food per money)
int buyFoodMaximum(const CNpcInfo& caravan, const CCity& capital);
int sellFoodMaximum(const CNpcInfo& caravan, const CCity& capital);
// The cost the page shows, and the one paid: never below 1 money.
int shownFoodCost(int amount, float rate);
int paidFoodCost(int amount, float rate);
int foodSaleIncome(int amount, float rate);
bool canBuyFood(const CNpcInfo& caravan, const CCity& capital, int amount);
bool canSellFood(const CNpcInfo& caravan, const CCity& capital, int amount);
// The trade when it can be made (false, nothing changed, otherwise).
bool buyFood(CNpcInfo& caravan, CCity& capital, int amount);
bool sellFood(CNpcInfo& caravan, CCity& capital, int amount);

// ---- goods
// What an overdue loan of the player's camp adds to the goods prices: 0 with none, else the rate of its term
// (of the one with fewer months left when both are overdue, the money loan on a tie).
float overdueSurcharge();
bool isSpecialty(const CNpcInfo& caravan, int itemId);
// surcharge 0: a specialty costs 80 %; above 0: every item costs that much more.
int goodsPrice(const CNpcInfo& caravan, const CGameItem& item, float surcharge);
// A stored item's worth to a caravan: n x price / 6.
int saleValue(const CGameItem& item, int n);
// A unique item that a general or a camp holds is not for sale, whatever a caravan's slot says.
bool isTaken(const CGameItem& item);
// The goods the caravan offers, in slot order (slots that name no item, sold ones and taken uniques left out).
std::vector<CGameItem*> offeredGoods(const CNpcInfo& caravan);
// Stored items the camp may sell: neither of class 11 nor being tempered.
bool isSellable(const CGameItem& item);

// Buys one of each listed item, the lucky draws giving an item of their range; the purchases count towards
// the market milestone. False (nothing changed) when the capital cannot pay the total.
bool buyGoods(CNpcInfo& caravan, CCity& capital, const std::vector<CGameItem*>& goods, float surcharge);
// Sells the stored entries (item, count); a made item leaves the world only once no storehouse holds it.
bool sellGoods(CNpcInfo& caravan, CCity& capital, const std::vector<std::pair<CGameItem*, int>>& entries);

} // namespace caravantrade
