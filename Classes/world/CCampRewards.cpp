#include "world/CCampManager.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "common/ReportLog.h"
#include "common/SaturatedSum.h"
#include "world/CCity.h"
#include "world/RewardItemLinks.h"
#include "world/StoreItemLinks.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kFirstSpecialCity = 108;
constexpr int kFirstLimitedSpecialItem = 92297;
constexpr int kLastLimitedSpecialItem = 92308;
constexpr int kHpSeedMarkItem = 91000;
constexpr int kHorseRaceSeedMarkItem = 92260;
constexpr int kFallbackHpItem = 510;
constexpr int kHpTableIdFloor = 90000;
constexpr int kHorseGrownText = 71684;
constexpr int kBreedingSummaryText = 71818;
constexpr int kSpecialRewardText = 72061;
constexpr int kMonthsToGrow = 24;
constexpr int kSpecialRewardSoldiers = 5000;
constexpr int kSpecialRewardQuality = 30;

void removeFirst(std::vector<int>& list, int id)
{
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end())
        list.erase(it);
}

// Shuffled with the game generator so that a seeded game draws the same rewards.
void shuffle(std::vector<int>& list)
{
    if (!list.empty())
        shuffleWithGameRandom(list.data(), static_cast<int>(list.size()));
}

// The first id after a shuffle; unique items leave the pool, others may come again.
CGameItem* drawFirstShuffled(std::vector<int>& pool)
{
    shuffle(pool);
    if (pool.empty())
        return nullptr;
    const int id = pool.front();
    CGameItem* item = rewardItemLinks().createItem(id);
    if (item && storeItemLinks().isUnique(item))
        pool.erase(pool.begin());
    return item;
}

// A random index of the pool; a unique item drawn leaves it.
CGameItem* drawAtRandom(std::vector<int>& pool)
{
    if (pool.empty())
        return nullptr;
    const int index = randomRange(0, static_cast<int>(pool.size()));
    CGameItem* item = rewardItemLinks().createItem(pool[index]);
    if (item && storeItemLinks().isUnique(item))
        pool.erase(pool.begin() + index);
    return item;
}

CGameItem* storeInto(CCamp* camp, CGameItem* item)
{
    if (camp && item)
        camp->addItem(item, 1);
    return item;
}

CGameItem* grantLimitedSpecialItem(std::vector<int>& pool, CCamp* player)
{
    std::erase_if(pool, [](int id) {
        if (id < kFirstLimitedSpecialItem || id > kLastLimitedSpecialItem)
            return false;
        const CGameItem* item = storeItemLinks().findItem(id);
        return item && rewardItemLinks().hasOwner(item);
    });
    return storeInto(player, drawAtRandom(pool));
}

void report(const CCity* city, int kind, const char* text)
{
    CReportLog::getInstance()->addReport(city, kind, text, false);
}

} // namespace

CGameItem* CCampManager::drawTournamentItem()
{
    std::vector<int>& pool = counters.tournamentitems;
    if (pool.empty())
        rewardItemLinks().seedTournamentItems(pool);
    shuffle(pool);
    if (pool.empty())
        return nullptr;
    CGameItem* item = rewardItemLinks().createItem(pool.front());
    pool.erase(pool.begin());
    return item;
}

CGameItem* CCampManager::drawAnniversaryItem()
{
    return drawFirstShuffled(counters.anniversaryitems);
}

CGameItem* CCampManager::drawShenshouItem(int kind)
{
    if (kind < 0 || kind > 3)
        return nullptr;
    return drawFirstShuffled(counters.shenshouitemidlist[kind]);
}

CGameItem* CCampManager::grantSzItem()
{
    return grantLimitedSpecialItem(counters.szitemidlist, m_playerCamp);
}

CGameItem* CCampManager::grantYmzItem()
{
    return grantLimitedSpecialItem(counters.ymzitemidlist, m_playerCamp);
}

const std::vector<int>& CCampManager::getHpItemList()
{
    std::vector<int>& pool = counters.hpitemidlist;
    if (pool.empty() && !storeItemLinks().findItem(kHpSeedMarkItem))
        rewardItemLinks().seedHpItems(pool);
    return pool;
}

CGameItem* CCampManager::grantHpItem(int id)
{
    std::vector<int>& pool = counters.hpitemidlist;
    getHpItemList();
    IRewardItemLinks& links = rewardItemLinks();
    CGameItem* item = nullptr;
    if (std::find(pool.begin(), pool.end(), id) != pool.end()) {
        item = links.createItem(id);
        if (!item)
            item = links.createItem(kFallbackHpItem);
        if (item && storeItemLinks().isUnique(item))
            removeFirst(pool, id);
    } else {
        std::vector<int> lower;
        for (int n : links.hpIds())
            if (n < kHpTableIdFloor)
                lower.push_back(n);
        shuffle(lower);
        if (!lower.empty())
            item = links.createItem(lower.front());
    }
    return storeInto(m_playerCamp, item);
}

CGameItem* CCampManager::grantHrItem(int mode, CCamp* camp)
{
    std::vector<int>& pool = counters.hritemidlist;
    IRewardItemLinks& links = rewardItemLinks();
    if (pool.empty() && !storeItemLinks().findItem(kHorseRaceSeedMarkItem))
        links.seedHorseRaceRewards(pool);
    CGameItem* item = nullptr;
    if (mode == 1 && !pool.empty()) {
        item = drawAtRandom(pool);
    } else {
        const std::vector<int> ids = links.horseRaceIds();
        if (!ids.empty())
            item = links.createItem(ids[randomBelow(static_cast<int>(ids.size()))]);
    }
    return storeInto(camp ? camp : m_playerCamp, item);
}

void CCampManager::advanceHorseBreeding()
{
    breedingSummary.clear();
    if (!m_playerCamp)
        return;
    constexpr std::size_t kSummaryLimit = 511;
    constexpr std::size_t kSummaryTextLimit = 1023;
    CLanguageManager* texts = CLanguageManager::getInstance();
    std::string names;
    for (BreedingHorse& horse : counters.horses) {
        if (horse.modeid <= 0)
            continue;
        if (++horse.time < kMonthsToGrow)
            continue;
        IRewardItemLinks& links = rewardItemLinks();
        CGameItem* item = links.createHorseItem(horse);
        char name[256], text[1024];
        links.horseName(horse, name, sizeof name);
        report(nullptr, 6, formatText(text, sizeof text, texts->getText(kHorseGrownText), name));
        const std::string entry = std::string(name) + ",";
        if (names.size() + entry.size() <= kSummaryLimit)
            names += entry;
        storeInto(m_playerCamp, item);
        horse = BreedingHorse{};
    }
    if (names.size() < 2)
        return;
    names.pop_back();
    char text[kSummaryTextLimit + 1];
    breedingSummary = formatText(text, sizeof text, texts->getText(kBreedingSummaryText), names.c_str());
}

int CCampManager::getSpecialCapitalProgress(const CCamp* camp) const
{
    if (!CCamp::isValid(camp) || !camp->capitalIdIn108To114())
        return 0;
    return yimingzucof[camp->getCapital()->getId() - kFirstSpecialCity];
}

void CCampManager::setSpecialCapitalProgress(const CCamp* camp, int value)
{
    if (!CCamp::isValid(camp) || !camp->capitalIdIn108To114())
        return;
    CCity* capital = camp->getCapital();
    const int i = capital->getId() - kFirstSpecialCity;
    yimingzucof[i] = std::clamp(value, 0, 100);
    if (value < 100 || yimingzucofon_off[i] == 0)
        return;
    const CArmyUnit* strong = nullptr;
    for (int n = 1; n <= 30 && !strong; ++n)
        if (capital->getSlotSoldiers(n) > 1000)
            strong = &capital->getArmySlot(n);
    CCity* home = m_playerCamp ? m_playerCamp->getCapital() : nullptr;
    if (!strong || !home)
        return;
    const int type = strong->armyType > 0 && strong->armyType < CCity::kSlotCount ? strong->armyType : 0;
    if (type == 0)
        return;
    CArmyUnit reward;
    reward.armyType = type;
    reward.soldiers = kSpecialRewardSoldiers;
    reward.exp = kSpecialRewardQuality;
    reward.morale = kSpecialRewardQuality;
    CArmyUnit& slot = home->getArmySlot(type);
    slot.armyType = type;
    slot.merge(reward);
    const CArmyType* armyType = CArmyTypeManager::getInstance()->getArmyType(type);
    char name[256], text[1024];
    capital->formatName(name, sizeof name);
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kSpecialRewardText), name,
               armyType ? armyType->getName() : "");
    report(nullptr, 4, text);
    yimingzucofon_off[i] = 0;
}

void CCampManager::decaySpecialCityProgress()
{
    for (int& value : yimingzucof) {
        if (value >= 71)
            value -= 5;
        else if (value >= 1)
            value -= 1;
    }
}

int CCampManager::setCallTokenState(int index, int value)
{
    if (index < 0 || index >= kCallTokenCount)
        return -1;
    calltokenstate[index] = value;
    return index;
}

int CCampManager::addCallTypeCount(int index, int delta)
{
    if (index < 0 || index >= static_cast<int>(std::size(calltype)))
        return -1;
    calltype[index] = boundedSum(calltype[index], delta, 0, kMaxCallCount);
    return calltype[index];
}

void CCampManager::setCallType(int index, int value)
{
    if (index >= 0 && index < static_cast<int>(std::size(calltype)))
        calltype[index] = value;
}

int CCampManager::addItemType2(int delta)
{
    counters.itemtype2 = std::max(0, counters.itemtype2 + delta);
    return counters.itemtype2;
}

void CCampManager::resetPestilence()
{
    counters.pestilencetime = -1;
    counters.isdealwithpestilence = 0;
    counters.pestilencetimecityid = 0;
    counters.pestilencecdtime = 24;
}
