// The caravans' offer: the exchange rate of food against money, the loans, the goods and the food stocks.
#include "story/CNpcInfo.h"

#include "common/GameRandom.h"
#include "world/CampaignInPlay.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"

#include <algorithm>

namespace {

constexpr int kCaravanKinds = 7;
constexpr float kSeason[13] = {1.4f, 1.08f, 1.08f, 1.04f, 1.04f, 1.0f, 1.0f, 1.2f, 1.2f, 1.16f, 1.16f, 1.12f, 1.12f};
constexpr float kKindFactor[kCaravanKinds] = {1.0f, 1.0f, 1.0f, 1.125f, 1.125f, 1.25f, 1.25f};
constexpr int kSpecialTypes[kCaravanKinds][2] = {{1, 2}, {3, 5}, {2, 10}, {7, 2}, {4, 9}, {7, 6}, {4, 8}};
constexpr int kMoneyLoans[4][2] = {{10000, 6}, {20000, 12}, {30000, 18}, {50000, 24}};
constexpr int kFoodLoans[4][2] = {{30000, 6}, {50000, 12}, {80000, 18}, {120000, 24}};
// Food sold and bought by kinds 0..2, 3..4 and 5..6.
constexpr int kFoodStocks[kCaravanKinds][2] = {{50000, 80000}, {50000, 80000}, {50000, 80000}, {60000, 70000},
                                               {60000, 70000}, {65000, 50000}, {65000, 50000}};
// The entry of the general pool that only a game with children may draw.
constexpr std::size_t kChildOnlyPosition = 581;

bool isCaravanKind(int kind)
{
    return kind >= 0 && kind < kCaravanKinds;
}

// The ratio factor: 4 when the camp's food / 3 equals its money, towards 6 with little money, 2 with little
// food.
float ratioFactor(int food, int money)
{
    // The camp's totals may stand at an int's ends (held there when its cities' stores overflow one).
    const int third = food / 3;
    const float numerator = static_cast<float>(static_cast<long long>(third) - money);
    const int divisor = std::min(third, money);
    if (divisor == 0)
        return numerator > 0 ? 6.0f : 2.0f;
    return std::clamp(numerator / static_cast<float>(divisor) + 4.0f, 2.0f, 6.0f);
}

// One draw from the pool, removed from it; 0 when the pool is empty.
int drawGoods(std::vector<int>& pool, bool general)
{
    const bool children = CCampManager::getInstance()->getSetting(kHaveChild) == 1;
    while (!pool.empty()) {
        const auto at = static_cast<std::size_t>(randomBelow(static_cast<int>(pool.size())));
        if (general && at == kChildOnlyPosition && !children) {
            // Thrown away, whatever sits there in the shrinking pool, and drawn again.
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        const int item = pool[at];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        return item;
    }
    return 0;
}

} // namespace

void CNpcInfo::offerCaravanTrade()
{
    if (!isCaravanKind(id))
        return;
    priceExchange();
    drawLoanOffers();
    drawCaravanGoods();
    values[18] = kFoodStocks[id][0];
    values[19] = kFoodStocks[id][1];
}

void CNpcInfo::priceExchange()
{
    const CCamp* owner = city ? city->getCityOwner() : nullptr;
    if (!owner || !isCaravanKind(id)) {
        values[17] = 100;
        return;
    }
    const int month = std::clamp(campaignInPlay().month, 0, 12);
    const float r = ratioFactor(owner->getTotalFood(), owner->getTotalMoney());
    values[17] = static_cast<int>(kSeason[month] * r * kKindFactor[id] * 100.0f);
}

void CNpcInfo::drawLoanOffers()
{
    const CCampManager* camps = CCampManager::getInstance();
    if (camps->lmnpcid != generalId) {
        const int* offer = kMoneyLoans[randomBelow(4)];
        loanMoney = offer[0];
        loanMoneyTime = offer[1];
    }
    if (camps->lfnpcid != generalId) {
        const int* offer = kFoodLoans[randomBelow(4)];
        loanFood = offer[0];
        loanFoodTime = offer[1];
    }
}

void CNpcInfo::drawCaravanGoods()
{
    if (!isCaravanKind(id))
        return;
    // Drawn for every caravan every month: the two lists keep their room from one caravan to the next.
    static std::vector<int> special;
    static std::vector<int> general;
    special.clear();
    general.clear();
    for (const TCaravanGoods& g : CNpcInfoManager::getInstance()->getCaravanGoods())
        (g.type == kSpecialTypes[id][0] || g.type == kSpecialTypes[id][1] ? special : general).push_back(g.itemId);
    for (int i = 0; i <= 3; ++i)
        values[static_cast<std::size_t>(i)] = drawGoods(special, false);
    for (int i = 4; i <= 16; ++i)
        values[static_cast<std::size_t>(i)] = drawGoods(general, true);
    for (int i = 20; i <= 22; ++i)
        values[static_cast<std::size_t>(i)] = drawGoods(general, true);
}
