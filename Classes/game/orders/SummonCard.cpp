/*
 * Uses up a stored summoning card: the entry is found by pointer, summonCardGeneral brings the
 * general, and only after that succeeds is the card handed to the leader.
 */
#include "game/orders/SummonCard.h"

#include "game/ItemRewards.h"
#include "world/CCamp.h"
#include "world/RecordsChanged.h"

#include <algorithm>

namespace orders {

CGeneral* summonFromCard(CCamp* camp, CGameItem* card)
{
    if (camp == nullptr || card == nullptr)
        return nullptr;
    const std::vector<CampItemEntry>& stored = camp->getItemList();
    const auto line = std::find_if(stored.begin(), stored.end(), [card](const CampItemEntry& e) { return e.item == card; });
    if (line == stored.end())
        return nullptr;
    // A copy is used so that storehouse changes during the summoning cannot disturb it.
    const CampItemEntry entry = *line;
    CGeneral* general = summonCardGeneral(&entry);
    if (general == nullptr)
        return nullptr;
    camp->giveItemToGeneral(card, camp->getLeader(), 1);
    records::noteChanged();
    return general;
}

} // namespace orders
