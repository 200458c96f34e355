/*
 * Answers what the reward pools and horse breeding ask about items, using the item manager and the
 * reward tables. Callers reach the answers through rewardItemLinks(), which gives the installed
 * object or, while none is installed, one shared default. A subclass may override a few calls and
 * still get the real tables for the rest. The installed pointer is not owned, so its object must
 * live until it is replaced.
 */
#include "world/RewardItemLinks.h"

#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CItemRewardTables.h"
#include "world/CampaignCounters.h"

namespace {

IRewardItemLinks* installedRewardLinks = nullptr;

} // namespace

CGameItem* IRewardItemLinks::createItem(int definitionId)
{
    return CGameItemManager::getInstance()->createItemFromDefinition(definitionId);
}

CGameItem* IRewardItemLinks::createHorseItem(const BreedingHorse& horse)
{
    // The item manager makes the horse of the bred definition; its breeding values follow when it grows them.
    return createItem(horse.modeid);
}

bool IRewardItemLinks::hasOwner(const CGameItem* item)
{
    // A null item counts as unowned.
    return item && (item->getOwner() || item->getOwnerCamp());
}

const char* IRewardItemLinks::horseName(const BreedingHorse& horse, char* buffer, std::size_t size)
{
    return itemNameById(horse.namefrontid, horse.modeid, buffer, size);
}

void IRewardItemLinks::seedTournamentItems(std::vector<int>& list)
{
    CItemRewardTables::getInstance()->appendTournamentItems(list);
}

void IRewardItemLinks::seedHorseRaceRewards(std::vector<int>& list)
{
    CItemRewardTables::getInstance()->fillHorseRaceRewards(list);
}

void IRewardItemLinks::seedHpItems(std::vector<int>& list)
{
    CItemRewardTables::getInstance()->fillFlowerCardItems(list);
}

std::vector<int> IRewardItemLinks::hpIds()
{
    std::vector<int> ids;
    for (const auto& [id, rate] : CItemRewardTables::getInstance()->flowerCardRate)
        ids.push_back(id);
    return ids;
}

std::vector<int> IRewardItemLinks::horseRaceIds()
{
    return CItemRewardTables::getInstance()->horseRaceIds2;
}

IRewardItemLinks& rewardItemLinks()
{
    static IRewardItemLinks defaults;
    return installedRewardLinks ? *installedRewardLinks : defaults;
}

IRewardItemLinks* setRewardItemLinks(IRewardItemLinks* links)
{
    // The result is null when the defaults were answering, so passing it back later restores the
    // earlier state in either case.
    IRewardItemLinks* previous = installedRewardLinks;
    installedRewardLinks = links;
    return previous;
}
