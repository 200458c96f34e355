#include "world/RewardItemLinks.h"

#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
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
    return item && (item->getOwner() || item->getOwnerCamp());
}

const char* IRewardItemLinks::horseName(const BreedingHorse& horse, char* buffer, std::size_t size)
{
    return itemNameById(horse.namefrontid, horse.modeid, buffer, size);
}

IRewardItemLinks& rewardItemLinks()
{
    static IRewardItemLinks defaults;
    return installedRewardLinks ? *installedRewardLinks : defaults;
}

IRewardItemLinks* setRewardItemLinks(IRewardItemLinks* links)
{
    IRewardItemLinks* previous = installedRewardLinks;
    installedRewardLinks = links;
    return previous;
}
