// What the player's marches on the extra cities bring in, and the question before seizing the figurehead.
#include "game/CampExtraCityRewards.h"

#include "world/CCamp.h"
#include "common/FormatText.h"
#include "common/TextById.h"
#include "common/OfficialManager.h"
#include "general/CWork.h"
#include "common/MonthReport.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CTroops.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/RewardItemLinks.h"
#include "world/StoreItemLinks.h"
#include "world/WorldNotices.h"

#include <string>

namespace {

constexpr int kRewardsText = 72062;
constexpr int kRewardsReportText = 72075;
constexpr int kSingleRewardText = 72060;
constexpr int kSacredRewardText = 72077;
constexpr int kFirstGuardianItem = 92297;
constexpr int kLastGuardianItem = 92308;
constexpr int kStandInItem = 90140;
constexpr int kSeizeOfficeAbove = 232;
constexpr int kSeizeTownsNeeded = 20;

// The name is copied into the returned string, so nothing refers to the local buffer afterwards. A
// null item gives an empty name.
std::string itemName(const CGameItem* item)
{
    char name[256] = {};
    return item ? storeItemLinks().itemName(item, name, sizeof name) : "";
}

// Adds up what the generals could lead, not the soldiers they have. A null record gives 0, and
// units without a general are skipped.
int soldierLimits(const CTroops* record)
{
    int sum = 0;
    if (!record)
        return 0;
    for (int i = 0; i < record->getCount(); ++i)
        if (const CGeneral* g = record->units[i].general)
            sum += g->getMaxSoldiers();
    return sum;
}

} // namespace

void rewardSpecialCity(CCamp* camp, CCity* city, CWork* fight, const CTroops* record)
{
    CCampManager* camps = CCampManager::getInstance();
    // The player's camp is checked for null before the comparison; otherwise a null camp would
    // match a missing player camp.
    if (!camps->getPlayerCamp() || camp != camps->getPlayerCamp() || !city)
        return;
    char line[2048];
    // Without a march there are no troops to carry stores, so the reward is a single item. It
    // comes from grantYmzItem whatever the city's id.
    if (!fight) {
        const CGameItem* item = camps->grantYmzItem();
        // An empty reward list gives nothing, and a report of a gift would say otherwise.
        if (!item)
            return;
        formatText(line, sizeof line, textById(kSingleRewardText), city->getName(), itemName(item));
        monthReport(city, 4, line);
        return;
    }
    // The bonus has a fixed part and a part that grows with the soldier limits. A sum of 10000
    // gives 1600 + 1800 = 3400 money and 6400 + 7200 = 13600 food; an empty or null record still
    // gives 1800 and 7200.
    const int a = soldierLimits(record);
    const int money = static_cast<int>(a * 0.16 + 1800);
    const int food = static_cast<int>(a * 0.64 + 7200);
    // The stores are added to what the marching troops carry, not to the city.
    fight->troops.money += money;
    fight->troops.food += food;
    // Cities up to id 114 draw their three items from one list, those above it from the other.
    const bool firstGroup = city->getId() <= 114;
    std::string names[3];
    for (std::string& name : names)
        name = itemName(firstGroup ? camps->grantYmzItem() : camps->grantSzItem());
    formatText(line, sizeof line, textById(kRewardsText), city->getName(), names[0], names[1], names[2]);
    CWorldNotices::getInstance()->queueEventNotice(kRewardsText, line);
    formatText(line, sizeof line, textById(kRewardsReportText), city->getName(), names[0], names[1], names[2], money,
               food);
    monthReport(city, 3, line);
}

void rewardSacredCity(CCity* city)
{
    CCampManager* camps = CCampManager::getInstance();
    CCamp* player = camps->getPlayerCamp();
    // The city's id becomes an index into the four item lists: 127 gives 0 and 130 gives 3. A null
    // city gives -1 and is turned away with other ids before the index is used.
    const int kind = city ? city->getId() - 127 : -1;
    if (!player || kind < 0 || kind > 3)
        return;
    // Guardian items that already have an owner leave the list first, so the emptiness test below
    // sees what can still be won. Ids outside the guardian range, and ids for which no item is
    // found, stay in the list.
    std::erase_if(camps->counters.shenshouitemidlist[kind], [](int id) {
        if (id < kFirstGuardianItem || id > kLastGuardianItem)
            return false;
        const CGameItem* item = storeItemLinks().findItem(id);
        return item && rewardItemLinks().hasOwner(item);
    });
    CGameItem* item = camps->counters.shenshouitemidlist[kind].empty() ? rewardItemLinks().createItem(kStandInItem)
                                                                       : camps->drawShenshouItem(kind);
    if (!item)
        return;
    player->addItem(item, 1);
    CWorldNotices::getInstance()->gainedItemIds.push_back(storeItemLinks().itemId(item));
    char line[1024];
    formatText(line, sizeof line, textById(kSacredRewardText), itemName(item), 0);
    monthReport(city, 3, line);
}

// The figurehead must be in this very city and the city must have an owner. The leader needs an
// office above 232, so 233 is the lowest that passes, and a camp without a leader or office fails.
bool canSeizeFigurehead(const CCamp* camp, const CCity* city)
{
    if (!camp)
        return false;
    CGeneralManager* generals = CGeneralManager::getInstance();
    const CGeneral* figurehead = generals->getFigureheadGeneral();
    const COfficial* office = camp->leader ? camp->leader->getOfficial() : nullptr;
    return figurehead && !generals->isFigureheadOutsideCity() && camp->isPlayerCamp() && city && city->getCityOwner() &&
           figurehead->getCity() == city && office && office->ID > kSeizeOfficeAbove &&
           camp->countTowns() >= kSeizeTownsNeeded;
}
