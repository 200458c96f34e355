/*
 * Turns game events into progress on numbered achievements, which are handled in fixed id ranges.
 * An event method tests the off switch, then hands its range to a shared step that adds one,
 * raises to a count or recounts a set. A slot that reaches its target is marked complete and
 * announced, on some paths to the platform as well, and these steps pass it over from then on. The
 * two collections remember what was gathered once and feed the set achievements. Only
 * countPersonFound and updatePlayTime save from here; other progress stays in memory until the
 * next save.
 */
#include "story/CAchievementManager.h"

#include "common/LoadingTips.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "platform/CPlatformSdk.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <vector>

namespace {

// First and last ids of the groups.
constexpr int kFoundFirst = 0, kFoundLast = 8;
constexpr int kOfficersFirst = 9, kOfficersLast = 17;
// This range and the item sets' range are repeated as literals in collectLimit, which bounds the
// collect ids by the right collection. Moving a group means changing both places, and the platform
// name runs as well.
constexpr int kGeneralSetsFirst = 18, kGeneralSetsLast = 51;
constexpr int kAllGeneralSets = 52;
constexpr int kItemsFirst = 53, kItemsLast = 61;
constexpr int kHandedOutFirst = 62, kHandedOutLast = 70;
constexpr int kItemSetsFirst = 71, kItemSetsLast = 102;
constexpr int kCitySetsFirst = 103, kCitySetsLast = 120;
constexpr int kCitiesTakenFirst = 121, kCitiesTakenLast = 125;
constexpr int kLevel2First = 126, kLevel2Last = 130;
constexpr int kLevel3 = 131;
constexpr int kFieldFirst = 132, kFieldLast = 137;
constexpr int kSiegeFirst = 138, kSiegeLast = 143;
constexpr int kDuelFirst = 144, kDuelLast = 148;
constexpr int kNewGameFirst = 149, kNewGameLast = 154;
constexpr int kCampsFirst = 155, kCampsLast = 160;
constexpr int kVictoryFirst = 178, kVictoryLast = 182;
constexpr int kHoursFirst = 183, kHoursLast = 191;
constexpr float kPlayTimeStepSeconds = 15.0f;

// The campaign stages whose victory completes 161.. in this order.
constexpr const char* kCampaignKeys[] = {"01qunxiongtaoqorv", "02qunxionggeju", "03guanduzhizhan",  "05guchenghui",
                                         "04sangumaolu",      "07dravekdingli", "06yingxiongjijie", "08huangjinziluan"};
// The position in the list decides the id, not the number in the name: "05guchenghui" stands at
// index 3 and completes 164.
constexpr int kCampaignFirst = 161;

// A steady clock is not moved by changes to the system time. Its zero point is arbitrary, so only
// differences between two readings mean anything.
double steadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Null selects the steady clock.
CAchievementManager::Clock s_clock = nullptr;

// Returns null when there is no valid player camp, so callers have to test the result before using
// it.
CCamp* playerCamp()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    return CCamp::isValid(camp) ? camp : nullptr;
}

// Counts cities of at least this level, so a level 3 city also counts towards the level 2
// achievements.
int citiesOfLevel(const CCamp& camp, int level)
{
    return static_cast<int>(std::count_if(camp.getCities().begin(), camp.getCities().end(),
                                          [level](const CCity* c) { return c && c->dim >= level; }));
}

// Compares addresses, so it finds this very item and not another one with the same modeid. The
// caller has already ruled out a null item.
bool holdsItem(const CGeneral& g, const CGameItem* item)
{
    for (int slot = 0; slot < CGeneral::kEquipSlots; ++slot)
        if (g.getEquippedItem(slot) == item)
            return true;
    for (int slot = 0; slot < CGeneral::kExtSlots; ++slot)
        if (g.getExtItem(slot) == item)
            return true;
    return false;
}

} // namespace

CAchievementManager::CAchievementManager()
{
    // The id equals the index. The table and the file both address slots by index, while the
    // platform name and the notice are looked up by slot.id.
    for (int id = 0; id < kAchievementCount; ++id)
        achievements[id].id = id;
    lastTick = now();
}

CAchievementManager* CAchievementManager::getInstance()
{
    static CAchievementManager instance;
    return &instance;
}

double CAchievementManager::now()
{
    return s_clock ? s_clock() : steadySeconds();
}

CAchievementManager::Clock CAchievementManager::setClock(Clock clock)
{
    // lastTick still holds a reading of the previous clock, so call restartPlayClock after a
    // switch; otherwise the next difference mixes two time scales.
    const Clock previous = s_clock;
    s_clock = clock;
    return previous;
}

bool CAchievementManager::locked()
{
    return achievementsOff() != 0;
}

void CAchievementManager::reset()
{
    for (TAchievementInfo& slot : achievements) {
        slot.value = 0;
        slot.complete = 0;
    }
    generalCollection.fill(0);
    itemCollection.fill(0);
    playSeconds = 0;
    // Play time stands still from here until parseFileText succeeds again.
    fileRead = false;
    // With the mark cleared, the next save overwrites the file without keeping a copy.
    m_damagedFile = false;
    m_frameSeconds = 0;
    lastTick = now();
}

// ---- the steps every group shares

void CAchievementManager::unlockWithNotice(TAchievementInfo& slot)
{
    slot.complete = 1;
    CPlatformSdk::getInstance()->unlockAchievement(getPlatformName(slot.id));
    CToast::getInstance()->queueAchievement(slot.id);
}

void CAchievementManager::achieve(TAchievementInfo& slot)
{
    // Hides an overshoot: 12 officers against a target of 10 are stored as 10.
    slot.value = slot.target;
    unlockWithNotice(slot);
}

void CAchievementManager::noticeOnly(TAchievementInfo& slot)
{
    slot.complete = 1;
    CToast::getInstance()->queueAchievement(slot.id);
}

// One event moves every open slot of the range, so a group with targets 10 and 50 counts both at
// once, and the 50 goes on after the 10 is complete.
void CAchievementManager::countStep(int first, int last, bool clamp)
{
    for (int id = first; id <= last; ++id) {
        TAchievementInfo& slot = achievements[id];
        if (slot.complete)
            continue;
        // The increment is part of the test, so a slot below its target has been counted even
        // though the loop moves on. With target 3, the step from 2 to 3 falls through and
        // completes it.
        if (++slot.value < slot.target)
            continue;
        if (clamp) {
            achieve(slot);
        } else {
            // The persons found keep their count and show the notice before the unlock.
            slot.complete = 1;
            CToast::getInstance()->queueAchievement(id);
            CPlatformSdk::getInstance()->unlockAchievement(getPlatformName(id));
        }
    }
}

// The value is the highest count seen so far. With value 7, a count of 5 changes nothing, so
// officers or items lost later do not lower the progress.
void CAchievementManager::raiseTo(int first, int last, int count)
{
    for (int id = first; id <= last; ++id) {
        TAchievementInfo& slot = achievements[id];
        if (slot.complete || count <= slot.value)
            continue;
        slot.value = count;
        if (count >= slot.target)
            achieve(slot);
    }
}

// Recounts each open set from the collection instead of adding to it. A list of 4, 9 and 20 with 4
// and 20 collected gives value 2. A set with an empty list counts as full at its first update.
bool CAchievementManager::updateSets(int first, int last, const int* collection, int size)
{
    bool allWereComplete = true;
    for (int id = first; id <= last; ++id) {
        TAchievementInfo& slot = achievements[id];
        if (slot.complete)
            continue;
        // Cleared for a set that was open on entry, even if it is completed a few lines further
        // on.
        allWereComplete = false;
        const int held = static_cast<int>(std::count_if(slot.collectList.begin(), slot.collectList.end(),
                                                        [&](int k) { return k >= 0 && k < size && collection[k]; }));
        slot.value = held;
        if (held == static_cast<int>(slot.collectList.size()))
            noticeOnly(slot);
    }
    return allWereComplete;
}

// ---- counting operations

void CAchievementManager::countPersonFound(int /*generalId*/)
{
    if (locked())
        return;
    countStep(kFoundFirst, kFoundLast, false);
    // Written at once, whereas the counts for battles, duels and cities wait for another save.
    save();
}

void CAchievementManager::updateOfficerAchievements(int generalIndex)
{
    const CCamp* camp = playerCamp();
    if (locked() || !camp)
        return;
    raiseTo(kOfficersFirst, kOfficersLast, camp->countOfficers());
    // The mark has to come before updateSets, so that the new general already counts in this call.
    // An index out of range skips only the mark; the sets are still recounted.
    if (generalIndex >= 0 && generalIndex < kGeneralCollectionSize)
        generalCollection[generalIndex] = 1;
    const bool allWereComplete =
        updateSets(kGeneralSetsFirst, kGeneralSetsLast, generalCollection.data(), kGeneralCollectionSize);
    // Because the result describes the state before the update, the call that completes the last
    // set does not complete this one; the next call does.
    if (allWereComplete && !achievements[kAllGeneralSets].complete)
        noticeOnly(achievements[kAllGeneralSets]);
}

void CAchievementManager::updateItemAchievements(int itemIndex)
{
    const CCamp* camp = playerCamp();
    if (locked() || !camp)
        return;
    raiseTo(kItemsFirst, kItemsLast, camp->countDistinctItems());
    if (itemIndex >= 0 && itemIndex < kItemCollectionSize)
        itemCollection[itemIndex] = 1;
    // The result is not needed, as no achievement here stands for all item sets together.
    updateSets(kItemSetsFirst, kItemSetsLast, itemCollection.data(), kItemCollectionSize);
}

void CAchievementManager::countItemHandedOut()
{
    if (!locked())
        countStep(kHandedOutFirst, kHandedOutLast);
}

void CAchievementManager::updateCitySets()
{
    // Neither the camp nor the off switch is tested here; updateCityAchievements has done both and
    // must stay the way in.
    const CCamp* camp = playerCamp();
    std::set<int> owned;
    for (const CCity* city : camp->getCities())
        if (city)
            owned.insert(city->getId());
    for (int id = kCitySetsFirst; id <= kCitySetsLast; ++id) {
        TAchievementInfo& slot = achievements[id];
        if (slot.complete)
            continue;
        const int count = static_cast<int>(
            std::count_if(slot.collectList.begin(), slot.collectList.end(), [&](int k) { return owned.count(k); }));
        // The value keeps the best count so far, but completion looks at the present one, so all
        // cities of a set must be held at the same time. With 3 of 4 held once and 2 now, the
        // value stays 3 and the set stays open.
        slot.value = std::max(slot.value, count);
        if (count >= static_cast<int>(slot.collectList.size())) {
            slot.value = count;
            noticeOnly(slot);
        }
    }
}

void CAchievementManager::updateCityAchievements()
{
    const CCamp* camp = playerCamp();
    if (locked() || !camp)
        return;
    // The level achievements are judged from the cities held now, and their value is not updated
    // on the way, so it shows no partial progress.
    const int level2 = citiesOfLevel(*camp, 2);
    for (int id = kLevel2First; id <= kLevel2Last; ++id) {
        TAchievementInfo& slot = achievements[id];
        if (!slot.complete && level2 >= slot.target) {
            unlockWithNotice(slot);
        }
    }
    if (TAchievementInfo& slot = achievements[kLevel3]; !slot.complete && citiesOfLevel(*camp, 3) >= slot.target)
        noticeOnly(slot);
    updateCitySets();
}

void CAchievementManager::countCityTaken()
{
    if (locked())
        return;
    countStep(kCitiesTakenFirst, kCitiesTakenLast);
    // A new city can change both the level counts and the city sets. It must already be in the
    // camp's list when this is called, or it is missed until the next update.
    updateCityAchievements();
}

void CAchievementManager::countFieldBattle()
{
    if (!locked())
        countStep(kFieldFirst, kFieldLast);
}

void CAchievementManager::countSiegeBattle()
{
    if (!locked())
        countStep(kSiegeFirst, kSiegeLast);
}

void CAchievementManager::countDuel()
{
    if (!locked())
        countStep(kDuelFirst, kDuelLast);
}

void CAchievementManager::countNewGame(int /*leaderId*/)
{
    if (!locked())
        countStep(kNewGameFirst, kNewGameLast);
}

void CAchievementManager::countCampDestroyed()
{
    if (!locked())
        countStep(kCampsFirst, kCampsLast);
}

void CAchievementManager::recordCampaignVictory()
{
    if (locked())
        return;
    const std::string& stage = stageInPlay().name;
    // At most one key matches. A stage that is not listed completes no campaign achievement, but
    // the victory still counts in the step after the loop.
    for (int k = 0; k < static_cast<int>(std::size(kCampaignKeys)); ++k)
        if (stage == kCampaignKeys[k]) {
            if (TAchievementInfo& slot = achievements[kCampaignFirst + k]; !slot.complete) {
                unlockWithNotice(slot);
            }
            break;
        }
    countStep(kVictoryFirst, kVictoryLast);
}

// ---- collections

bool CAchievementManager::isItemHeldByPlayer(const CGameItem* item) const
{
    // Answers a question and changes nothing, so it does not look at the off switch.
    const CCamp* camp = playerCamp();
    if (!camp || !item)
        return false;
    if (item->getOwnerCamp() == camp)
        return true;
    for (const CampItemEntry& line : camp->getItemList())
        if (line.item == item)
            return true;
    for (const CCity* city : camp->getCities())
        if (city)
            for (const CGeneral* g : city->officers)
                if (g && holdsItem(*g, item))
                    return true;
    return false;
}

void CAchievementManager::refreshCollections()
{
    if (locked())
        return;
    // Id 0 is not looked at. getGeneral is called only for ids that already have a record. This
    // method only fills the collections; the set achievements see the new entries at their next
    // own update.
    CGeneralManager* generals = CGeneralManager::getInstance();
    // Asked many times a month: what is collected stays collected, so only the rest is looked for.
    for (int id = 1; id < kGeneralCollectionSize; ++id)
        if (generalCollection[id] != 1 && generals->isRecordMade(id))
            if (const CGeneral* g = generals->getGeneral(id); g && g->isInPlayerCamp())
                generalCollection[id] = 1;
    const CCamp* camp = playerCamp();
    // The generals above are handled before this test, so a missing camp skips only the items.
    if (!camp)
        return;
    // What the player's camp holds, gathered once: the same answer as isItemHeldByPlayer for each item.
    std::vector<const CGameItem*> held;
    for (const CampItemEntry& line : camp->getItemList())
        held.push_back(line.item);
    for (const CCity* city : camp->getCities())
        if (city)
            for (const CGeneral* g : city->officers)
                if (g) {
                    for (int slot = 0; slot < CGeneral::kEquipSlots; ++slot)
                        held.push_back(g->getEquippedItem(slot));
                    for (int slot = 0; slot < CGeneral::kExtSlots; ++slot)
                        held.push_back(g->getExtItem(slot));
                }
    // binary_search below needs sorted pointers, so anything added to held has to be added before
    // this line.
    std::sort(held.begin(), held.end());
    for (const auto& [itemId, item] : CGameItemManager::getInstance()->getItems()) {
        // An empty entry becomes -1 and fails the range test. Several items can share a modeid;
        // the first one held marks it and the others are then skipped.
        const int k = item ? item->modeid : -1;
        if (k >= 0 && k < kItemCollectionSize && itemCollection[k] != 1 &&
            (item->getOwnerCamp() == camp || std::binary_search(held.begin(), held.end(), item.get())))
            itemCollection[k] = 1;
    }
}

// ---- play time

void CAchievementManager::restartPlayClock()
{
    // Both must restart together: the clock reading sets how much time is added, the frame sum
    // when the next step comes.
    lastTick = now();
    m_frameSeconds = 0;
}

void CAchievementManager::addFrameTime(float seconds)
{
    // Frame time only decides when a step is due. The time added comes from the clock, so rounding
    // in the frame sum does not build up in playSeconds.
    m_frameSeconds += seconds;
    if (m_frameSeconds <= kPlayTimeStepSeconds)
        return;
    m_frameSeconds = 0;
    // Time spent locked or before the file was read is thrown away here; otherwise the next
    // counting step would add all of it at once.
    if (locked() || !fileRead)
        restartPlayClock();
    else
        updatePlayTime();
}

void CAchievementManager::updatePlayTime()
{
    const double tick = now();
    if (locked() || !fileRead) {
        // The tick moves on although nothing is counted, for callers that come here without
        // addFrameTime.
        lastTick = tick;
        return;
    }
    // A reading earlier than the last one adds nothing, so play time never runs backwards.
    playSeconds += std::max(0.0, tick - lastTick);
    lastTick = tick;
    // Only full hours count: 7300 seconds are 2 hours.
    const int hours = static_cast<int>(std::floor(playSeconds / 3600.0));
    for (int id = kHoursFirst; id <= kHoursLast; ++id) {
        TAchievementInfo& slot = achievements[id];
        if (slot.complete)
            continue;
        slot.value = hours;
        if (hours >= slot.target) {
            unlockWithNotice(slot);
        }
    }
    // Saved only when something was reached, so ordinary steps do not write the file. The mark is
    // cleared in either case and does not carry over to the next step.
    if (achievementReached())
        save();
    clearAchievementReached();
}

// ---- queries

int CAchievementManager::countCollectedGenerals() const
{
    // Only the value 1 counts as collected, matching the tests in refreshCollections.
    return static_cast<int>(std::count(generalCollection.begin(), generalCollection.end(), 1));
}

int CAchievementManager::countCollectedItems() const
{
    return static_cast<int>(std::count(itemCollection.begin(), itemCollection.end(), 1));
}

int CAchievementManager::countCompletedOfType(int type) const
{
    int n = static_cast<int>(std::count_if(achievements.begin(), achievements.end(),
                                           [type](const TAchievementInfo& a) { return a.type == type && a.complete; }));
    // Types 0 and 1 add a collection to their achievements: 12 complete achievements of type 0 and
    // 300 collected generals give 312. countOfType must use the same pairing, or progress and
    // total no longer belong together.
    if (type == 0)
        n += countCollectedGenerals();
    else if (type == 1)
        n += countCollectedItems();
    return n;
}

int CAchievementManager::countOfType(int type) const
{
    int n = static_cast<int>(std::count_if(achievements.begin(), achievements.end(),
                                           [type](const TAchievementInfo& a) { return a.type == type; }));
    // The generals' total is the fixed 1380, not the size of the collection array, which also has
    // room for ids beyond that number.
    if (type == 0)
        n += kGeneralCollectionTotal;
    else if (type == 1)
        n += static_cast<int>(CGameItemManager::getInstance()->getItems().size());
    return n;
}

int CAchievementManager::countCompletedInClass(int achievementClass) const
{
    // Classes 17 and 18 stand for the collections themselves, so achievements of those classes
    // would not be counted here.
    if (achievementClass == 17)
        return countCollectedGenerals();
    if (achievementClass == 18)
        return countCollectedItems();
    return static_cast<int>(std::count_if(achievements.begin(), achievements.end(), [&](const TAchievementInfo& a) {
        return a.achievementClass == achievementClass && a.complete;
    }));
}

int CAchievementManager::countInClass(int achievementClass) const
{
    // Has to treat the same two classes specially as countCompletedInClass, since this is the
    // total its count is measured against.
    if (achievementClass == 17)
        return kGeneralCollectionTotal;
    if (achievementClass == 18)
        return static_cast<int>(CGameItemManager::getInstance()->getItems().size());
    return static_cast<int>(std::count_if(achievements.begin(), achievements.end(), [&](const TAchievementInfo& a) {
        return a.achievementClass == achievementClass;
    }));
}
