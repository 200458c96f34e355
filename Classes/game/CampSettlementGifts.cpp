// The January gifts: what the extra capitals that think well of the player send him, and the yearly item of
// every computer camp.
#include "game/CampSettlement.h"

#include "game/CampExtraCityRewards.h"
#include "general/CGameItemManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <vector>

namespace campsettlement {
namespace {

constexpr int kExtrasContent = 0;
constexpr int kFirstExtraCapital = 108;
constexpr int kLastExtraCapital = 114;
// Above this regard an extra capital's camp sends the player a gift each year.
constexpr int kGiftRegard = 79;

} // namespace

int specialCityRewards()
{
    CCampManager* camps = CCampManager::getInstance();
    CCamp* player = camps->getPlayerCamp();
    if (!player || !camps->isDlcEnabled(kExtrasContent))
        return 0;
    int given = 0;
    for (int id = kFirstExtraCapital; id <= kLastExtraCapital; ++id) {
        CCity* city = CCityManager::getInstance()->findCity(id);
        CCamp* owner = city ? city->getCityOwner() : nullptr;
        if (!CCamp::isValid(owner) || !owner->capitalIdIn108To114() ||
            camps->getSpecialCapitalProgress(owner) <= kGiftRegard)
            continue;
        // Without a march or a force the reward is a single item from the extra capitals' list.
        rewardSpecialCity(player, city, nullptr, nullptr);
        ++given;
    }
    return given;
}

int januaryItemGift()
{
    CCampManager* camps = CCampManager::getInstance();
    // A copy: nothing here should change the camps in play, but the list belongs to the manager.
    const std::vector<CCamp*> inPlay = camps->getCampsInPlay();
    int gifted = 0;
    for (CCamp* camp : inPlay) {
        if (!CCamp::isValid(camp) || camp->active == 0 || camp == camps->getPlayerCamp())
            continue;
        if (CGameItem* item = CGameItemManager::getInstance()->pickRandomGiftItem()) {
            camp->addItem(item, 1);
            ++gifted;
        }
    }
    return gifted;
}

} // namespace campsettlement
