/*
 * Moves items from the player camp's store to its officers and brings in generals by card.
 * Treasures go to disloyal officers, the least loyal first, as far as an item appeals to them;
 * suit pieces go to the officers whose suit lists them. Both paths first collect item pointers
 * from the camp's list and give items away afterwards, so the list is not being walked during a
 * hand-over. Summoning stands apart: it finds the general through the card's item definition and
 * places him in the player's capital.
 */
#include "game/ItemRewards.h"
#include "common/LanguageId.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "world/CampaignInPlay.h"
#include "general/RelationRules.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItem.h"
#include "general/CItemManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kRewardText = 8870;
constexpr int kMoreRewardedText = 8472;
constexpr int kPrizedClass = 11;
constexpr int kSummonedLifeYears = 99;

bool isTreasureType(int type)
{
    return type == 28 || (type >= 29 && type <= 33) || type == 36 || type == 37 || type == 42;
}

bool appealsTo(const CGameItem* item, const CGeneral* general)
{
    // The item class is turned into an index for the general's nine interests; an item with an
    // index outside 0 to 8 appeals to nobody.
    const int index = rewardInterestOfItemClass(item->getClass());
    return index >= 0 && index < 9 && general->interest[index] > 0;
}

std::vector<CGameItem*> storedTreasures(const CCamp& camp)
{
    std::vector<CGameItem*> list;
    // Class 11 stays in the store even when the item's type is a treasure type.
    for (const CampItemEntry& entry : camp.getItemList())
        if (entry.item && entry.item->getClass() != kPrizedClass && isTreasureType(entry.item->getType()))
            list.push_back(entry.item);
    return list;
}

// Hands out treasures to one officer while he is disloyal; true when he took at least one.
bool rewardOfficer(CCamp& camp, CGeneral* officer, std::vector<CGameItem*>& candidates)
{
    bool rewarded = false;
    // Loyalty is read again before each gift, so the officer stops receiving once it reaches 100.
    while (!candidates.empty() && officer->getLoyalty() < 100) {
        auto it = std::find_if(candidates.begin(), candidates.end(),
                               [officer](const CGameItem* item) { return appealsTo(item, officer); });
        // What does not appeal to this officer stays in the list for the next one.
        if (it == candidates.end())
            break;
        // Kept to measure what the hand-over changes: if the relation goes from 40 to 45, the 5 is
        // added once more below.
        const int before = officer->getRelationWithLeader();
        camp.giveItemToGeneral(*it, officer, 1);
        // The game counts the hand-over's relation change twice.
        officer->addRelationWithLeader(officer->getRelationWithLeader() - before);
        // The list is shared by all officers of the round, so a given item must leave it or it
        // would be handed out again.
        candidates.erase(it);
        rewarded = true;
    }
    return rewarded;
}

void writeRewardReport(const std::vector<CGeneral*>& rewarded, std::string& out)
{
    std::string names;
    char name[256];
    // At most two names are listed. From three officers on, a second text gives the full count,
    // not the rest: five rewarded officers give two names and the number 5.
    for (std::size_t k = 0; k < rewarded.size() && k < 2; ++k)
        names.append(k > 0 ? listSeparator() : "").append(rewarded[k]->getFullName(name, sizeof name));
    const CLanguageManager* texts = CLanguageManager::getInstance();
    char line[kFormatBufferSize];
    // Replaces whatever out held; the line buffer can then be used again for the second text.
    out = formatText(line, sizeof line, texts->getText(kRewardText), names.c_str());
    if (rewarded.size() >= 3)
        out += formatText(line, sizeof line, texts->getText(kMoreRewardedText), static_cast<int>(rewarded.size()));
}

bool holdsSuitItem(const TCpEquipInfo& suit, int itemId)
{
    // An item id of 0 or below never matches, even if the suit's list holds the same number.
    return itemId > 0 && std::find(suit.itemIds.begin(), suit.itemIds.end(), itemId) != suit.itemIds.end();
}

} // namespace

int rewardDisloyalOfficers(std::string& out)
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    if (!camp)
        return 0;
    std::vector<CGeneral*> officers;
    camp->collectDisloyalOfficers(officers);
    // The stable sort keeps officers of equal loyalty in the order they were collected, so the
    // same state gives the same order of gifts.
    std::stable_sort(officers.begin(), officers.end(),
                     [](const CGeneral* a, const CGeneral* b) { return a->getLoyalty() < b->getLoyalty(); });
    std::vector<CGameItem*> candidates = storedTreasures(*camp);
    std::vector<CGeneral*> rewarded;
    for (CGeneral* officer : officers) {
        if (candidates.empty())
            break;
        if (rewardOfficer(*camp, officer, candidates))
            rewarded.push_back(officer);
    }
    // When nobody was rewarded, out keeps its former content.
    if (!rewarded.empty())
        writeRewardReport(rewarded, out);
    return static_cast<int>(rewarded.size());
}

int equipSuitItems(int /*unused*/)
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    if (!camp)
        return 0;
    std::vector<CGeneral*> officers;
    camp->collectOfficersWithSuitEquip(officers);
    std::vector<std::pair<CGeneral*, std::vector<CGameItem*>>> equipped;
    for (CGeneral* officer : officers) {
        const TCpEquipInfo suit = CItemManager::getInstance()->findCpEquip(officer->getId());
        std::vector<CGameItem*> pieces;
        for (const CampItemEntry& entry : camp->getItemList())
            if (entry.item && holdsSuitItem(suit, entry.item->id))
                pieces.push_back(entry.item);
        // Officers with no piece in the store are left out, and so do not count in the result.
        if (!pieces.empty())
            equipped.emplace_back(officer, std::move(pieces));
    }
    for (auto& [officer, pieces] : equipped)
        for (CGameItem* piece : pieces)
            camp->giveItemToGeneral(piece, officer, 1);
    // Counts officers, not pieces: two officers with three pieces each give 2.
    return static_cast<int>(equipped.size());
}

CGeneral* getSummonCardGeneral(int itemId)
{
    const CItem* definition = CItemManager::getInstance()->findItem(itemId);
    // The first effect value of the card's definition is the number the general is looked up by;
    // an unknown item gives null.
    return definition ? CGeneralManager::getInstance()->getGeneral(definition->effectValue[0]) : nullptr;
}

CGeneral* summonCardGeneral(const CampItemEntry* card)
{
    if (!card || !card->item)
        return nullptr;
    CGeneral* general = getSummonCardGeneral(card->item->modeid);
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = player ? player->getCapital() : nullptr;
    // A general already serving somewhere would be listed in two cities.
    if (!general || !capital || general->getCity())
        return nullptr;
    const int year = campaignInPlay().year;
    // Until here birth holds an age, which this line turns into a year: 25 in the year 200 becomes
    // 175. It must not run twice for the same general.
    general->birth = year - general->birth;
    general->debutyear = year;
    general->setEntryYear(year);
    // Relies on birth already being a year: 175 gives a death year of 274.
    general->deathyear = general->birth + kSummonedLifeYears;
    general->setHealth(0);
    capital->addOfficer(general);
    return general;
}
