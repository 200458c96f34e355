/*
 * Reads the reward tables from config files and fills the campaign's own lists in the camp manager
 * from them. The tables are read once, on first use, while the campaign lists are filled by the
 * restock and seed calls. Two numbered switches of the camp manager decide whether the content
 * lists are filled and whether a band of ids is kept out. Items are held as ids and looked up in
 * the item manager when needed, so that manager must already hold the campaign's instances before
 * a shop restock.
 */
#include "general/CItemRewardTables.h"

#include "general/JsonRows.h"
#include "platform/FileIO.h"
#include "common/GameRandom.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <memory>

namespace {

using jsonrows::intOf;
using jsonrows::Value;

constexpr int kContentSwitch = 0;
constexpr int kFilterSwitch = 3;
// Both ends belong to the filtered band. The low end also serves seedShenshouItems as a marker: an
// existing instance of it means there is nothing to seed.
constexpr int kFilteredLow = 92201;
constexpr int kFilteredHigh = 92296;

bool readRows(const char* path, const std::function<std::string(const char*)>& readText,
              const std::function<void(const Value& row)>& onRow)
{
    return jsonrows::readRows(path, readText, CItemRewardTables::kMaxRows,
                              [&onRow](const Value& row, int) { onRow(row); });
}

bool switchOn(int n)
{
    return CCampManager::getInstance()->isDlcEnabled(n);
}

CCampaignCounters& campaign()
{
    return CCampManager::getInstance()->counters;
}

bool hasInstance(int id)
{
    return CGameItemManager::getInstance()->findItem(id) != nullptr;
}

void removeFiltered(std::vector<int>& ids)
{
    std::erase_if(ids, [](int id) { return id >= kFilteredLow && id <= kFilteredHigh; });
}

void removeTaken(std::vector<int>& ids)
{
    std::erase_if(ids, isTakenUniqueItem);
}

void appendAll(std::vector<int>& to, const std::vector<int>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

std::unique_ptr<CItemRewardTables>& instanceSlot()
{
    static std::unique_ptr<CItemRewardTables> instance;
    return instance;
}

} // namespace

// An id without an instance counts as free, and so does an ordinary item, whoever owns it. Only a
// unique one with a general or a camp as owner is taken.
bool isTakenUniqueItem(int id)
{
    const CGameItem* item = CGameItemManager::getInstance()->findItem(id);
    return item && item->unique != 0 && (item->getOwner() || item->getOwnerCamp());
}

CItemRewardTables* CItemRewardTables::getInstance()
{
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<CItemRewardTables>();
        slot->load([](const char* path) { return readResourceText(path); });
    }
    return slot.get();
}

void CItemRewardTables::clear()
{
    *this = CItemRewardTables{};
}

// The reads run in a fixed order and stop at the first one that reports failure. Tables read
// before it keep their rows, and those after it stay empty because everything was cleared first.
void CItemRewardTables::load(const std::function<std::string(const char* path)>& readText)
{
    clear();
    const auto ids = [](std::vector<int>& list) {
        return [&list](const Value& row) { list.push_back(intOf(row, "ID")); };
    };
    if (!readRows(kShopPath, readText,
                  [this](const Value& row) {
                      ShopRow r;
                      r.itemId = intOf(row, "ID");
                      r.rate = intOf(row, "Rate");
                      shopRows.push_back(r);
                  }) ||
        !readRows(kTournamentPath, readText, ids(tournamentIds)) ||
        !readRows(kAnniversaryPath, readText, ids(anniversaryIds)) || !readRows(kYmzPath, readText, ids(ymzIds)) ||
        !readRows(kSzPath, readText, ids(szIds)))
        return;
    if (!readRows(kShenshouPath, readText, [this](const Value& row) {
            const int type = intOf(row, "Type");
            // Rows with a type outside 0..3 are dropped, since the type is used directly as the
            // array index.
            if (type >= 0 && type <= 3)
                shenshouIds[static_cast<std::size_t>(type)].push_back(intOf(row, "ID"));
        }))
        return;
    if (!readRows(kFlowerCardPath, readText, [this](const Value& row) {
            const int id = intOf(row, "ID");
            const int type = intOf(row, "type");
            // Types count from 1 here but the array from 0, so type 3 lands in slot 2. The rate
            // below is stored whatever the type is.
            if (type >= 1 && type <= 3)
                flowerCardIds[static_cast<std::size_t>(type - 1)].push_back(id);
            // emplace keeps the first rate when an id appears in several rows.
            flowerCardRate.emplace(id, intOf(row, "rate"));
        }))
        return;
    readRows(kHorseRacePath, readText, [this](const Value& row) {
        const int id = intOf(row, "ID");
        const int type = intOf(row, "type");
        // Class is recorded for type 1 only; rows of other types than 1 and 2 are ignored.
        if (type == 1) {
            horseRaceIds1.push_back(id);
            horseRaceClass.emplace(id, intOf(row, "class"));
        } else if (type == 2) {
            horseRaceIds2.push_back(id);
        }
    });
}

// The clamp keeps the size within 10..13: dim 2 gives 12, dim 7 gives 13 and dim -1 gives 10.
int CItemRewardTables::shopSize(int dim)
{
    return 10 + std::clamp(dim, 0, 3);
}

// Replaces the offers with up to n weighted draws. The draws are independent, so one item can be
// offered more than once, and a draw that hits an unavailable item leaves the shop one offer
// shorter.
void CItemRewardTables::restockShop()
{
    std::vector<ShopOffer>& shop = campaign().shopItems;
    shop.clear();
    // An empty table has nothing to draw from: the shop stays empty.
    if (shopRows.empty())
        return;
    int total = 0;
    for (const ShopRow& r : shopRows)
        total += r.rate;
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const CCity* capital = player ? player->getCapital() : nullptr;
    // Without a player camp or a valid capital the shop gets the size for dim 0, which is 10
    // draws.
    const int n = shopSize(CCity::isValid(capital) ? capital->dim : 0);
    const CGameItemManager* items = CGameItemManager::getInstance();
    for (int draw = 0; draw < n; ++draw) {
        // Walks the rows with the weight still left. With rates 30 and 70, the first row is tested
        // against a number from 0 to 100 and taken up to 30; otherwise the second is tested
        // against 0 to 70, which cannot exceed its rate, so a draw that gets to the last row ends
        // there.
        int remaining = total;
        for (const ShopRow& r : shopRows) {
            const int b = randomRange(0, remaining);
            remaining -= r.rate;
            if (b > r.rate)
                continue;
            // A row without an instance, or a unique item someone holds, takes the draw and adds nothing.
            CGameItem* item = items->findItem(r.itemId);
            if (item && !isTakenUniqueItem(item->id))
                shop.push_back({item, 1, {0, 0}});
            break;
        }
    }
}

// Appends without checking what the list holds, so a second call in the same campaign would list
// the ids twice.
void CItemRewardTables::seedTournamentItems()
{
    appendTournamentItems(campaign().tournamentitems);
}

void CItemRewardTables::appendTournamentItems(std::vector<int>& list) const
{
    appendAll(list, tournamentIds);
}

void CItemRewardTables::seedAnniversaryItems()
{
    std::vector<int>& list = campaign().anniversaryitems;
    // Skipped when the list already has entries or item 90141 has an instance.
    if (list.empty() && !hasInstance(90141))
        appendAll(list, anniversaryIds);
}

// Shared by the ymz and sz lists. Does nothing while the content switch is off.
void CItemRewardTables::seedContentList(std::vector<int>& table, std::vector<int>& campaignList)
{
    if (!switchOn(kContentSwitch))
        return;
    const bool filter = switchOn(kFilterSwitch);
    // Filters the loaded table itself, not a copy, so the ids stay out until the tables are loaded
    // again.
    if (filter)
        removeFiltered(table);
    if (campaignList.empty())
        appendAll(campaignList, table);
    // Runs on a list kept from earlier calls too, so items taken since then drop out. If that
    // empties the list, the next call fills it from the table again.
    if (filter)
        removeTaken(campaignList);
}

void CItemRewardTables::seedYmzItems()
{
    seedContentList(ymzIds, campaign().ymzitemidlist);
}

void CItemRewardTables::seedSzItems()
{
    seedContentList(szIds, campaign().szitemidlist);
}

void CItemRewardTables::seedShenshouItems()
{
    if (!switchOn(kContentSwitch))
        return;
    const bool filter = switchOn(kFilterSwitch);
    if (!filter && hasInstance(kFilteredLow))
        return;
    auto& lists = campaign().shenshouitemidlist;
    // The four types are handled separately: one list may be refilled while another keeps its
    // remaining ids.
    for (std::size_t k = 0; k < shenshouIds.size(); ++k) {
        if (filter)
            removeFiltered(shenshouIds[k]);
        if (lists[k].empty())
            appendAll(lists[k], shenshouIds[k]);
        if (filter)
            removeTaken(lists[k]);
    }
}

void CItemRewardTables::seedFlowerCardItems()
{
    fillFlowerCardItems(campaign().hpitemidlist);
}

void CItemRewardTables::fillFlowerCardItems(std::vector<int>& list) const
{
    if (!list.empty())
        return;
    // Goes through the rate map rather than the per-type lists, so ids come out ascending and
    // without duplicates. Id 90000 itself is left out.
    for (const auto& [id, rate] : flowerCardRate)
        if (id > 90000)
            list.push_back(id);
}

void CItemRewardTables::seedHorseRaceRewards()
{
    fillHorseRaceRewards(campaign().hritemidlist);
}

void CItemRewardTables::fillHorseRaceRewards(std::vector<int>& list) const
{
    if (!list.empty())
        return;
    const bool filter = switchOn(kFilterSwitch);
    for (int id : horseRaceIds1) {
        auto it = horseRaceClass.find(id);
        // With the filter switch on, only ids of class 2 go in; without it, the whole type 1 list
        // does.
        if (!filter || (it != horseRaceClass.end() && it->second == 2))
            list.push_back(id);
    }
}

// Leaves the sz and flower-card lists alone; they have seed calls of their own.
void CItemRewardTables::stockNewGame()
{
    restockShop();
    seedTournamentItems();
    seedAnniversaryItems();
    seedShenshouItems();
    seedYmzItems();
    seedHorseRaceRewards();
}
