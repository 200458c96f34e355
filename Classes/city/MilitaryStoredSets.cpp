/*
 * Saves the chosen armies in the campaign's storage slots and forms them again from there.
 * pressStoredSet decides by whether armies are chosen and whether the slot is in use: it stores,
 * applies, asks first or only shows a message. storeSet copies the composition into the slot,
 * while applyStoredSet rebuilds the composition with what the source city can give now and redraws
 * through refreshRows. The slots belong to the camp manager and are changed in place.
 */
#include "city/CMilitaryUI.h"
#include "city/MilitaryUIParts.h"

#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CampaignCounters.h"

#include <algorithm>

using namespace cocos2d;
using militaryui::text;

namespace {

// A stored army is formed again only from a garrison entry holding at least this many.
constexpr int kStoredSetMinGarrison = 1000;

// Gives the manager's own slot, so a write through it changes the stored data at once. Callers
// secure the index first, by validSet or a bounded loop.
TroopStorageSlot& storedSet(int index)
{
    return CCampManager::getInstance()->troopStorageSlot(index);
}

bool validSet(int index)
{
    return index >= 0 && index < CCampaignCounters::kStorageSlots;
}

// The talk box without a speaker, closing by itself.
void tellWithoutSpeaker(int textId)
{
    // Without a talk box the message is dropped and the caller's work goes on.
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    if (talk == nullptr)
        return;
    talk->setSpeakerByOffice(nullptr, 0);
    talk->setMarkup(reportLineMarkup(text(textId)).c_str());
    talk->show(new galehold::CFunctionDelegate<>([] {}), true);
}

// With usedFlags false the entries keep their used mark but lose their generals, which is enough
// for applyStoredSet to skip them.
void clearEntries(TroopStorageSlot& set, bool usedFlags)
{
    for (StoredArmy& army : set.armies) {
        army.general0 = army.general1 = nullptr;
        army.type = army.number = army.weapontype = 0;
        army.boattype = 0;
        if (usedFlags)
            army.used = 0;
    }
    set.money = set.food = set.cityid = 0;
}

// Accepts null for both, so stored entries can be passed as they are. The general must be in this
// city's officer list and not away on work at the time of the call.
bool available(CCity* city, CGeneral* general)
{
    if (city == nullptr || general == nullptr || general->isAwayOnWork())
        return false;
    const auto& officers = city->getOfficerList();
    return std::find(officers.begin(), officers.end(), general) != officers.end();
}

} // namespace

// The first army stands for all of them, because storeSet fills the entries from index 0. The used
// flags are not consulted, since clearing a single set leaves them standing.
bool CMilitaryUI::hasStoredSet(int index)
{
    if (!validSet(index))
        return false;
    const TroopStorageSlot& set = storedSet(index);
    const StoredArmy& first = set.armies[0];
    return first.general0 || first.general1 || first.type > 0 || first.number > 0 || first.weapontype >= 1 ||
           set.food > 0 || set.money > 0 || set.cityid > 0;
}

void CMilitaryUI::clearAllStoredSets()
{
    CCampManager::getInstance()->clearTroopStorage();
}

void CMilitaryUI::onShowStoredSets(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    m_storedSetPanel->setVisible(true);
}

void CMilitaryUI::onHideStoredSets(Ref*)
{
    SoundManager::getInstance()->playUISound(1);
    m_storedSetPanel->setVisible(false);
}

void CMilitaryUI::onStoredSetButton(Ref* button)
{
    SoundManager::getInstance()->playUISound(0);
    pressStoredSet(rowOf(button, 1));
}

void CMilitaryUI::pressStoredSet(int index)
{
    if (!validSet(index))
        return;
    const bool chosen = m_composition.count() > 0;
    const bool inUse = hasStoredSet(index);
    if (chosen && inUse) {
        CQueryMissionUI* box = CQueryMissionUI::getInstance();
        if (box == nullptr)
            return;
        // Remembered here because the callback brings only the answer and not the slot it belongs
        // to.
        m_overwriteSet = index;
        box->setQueryGeneral(nullptr, text(9037), 1);
        box->showQuery();
        box->setResultCallback([this](int answer) { onOverwriteAnswer(answer); });
    } else if (inUse) {
        applyStoredSet(index);
    } else if (chosen) {
        storeSet(index);
    } else {
        tellWithoutSpeaker(9035);
    }
}

// Replaces the slot's content, used flags included: with 2 armies, entries 0 and 1 are marked and
// the rest are skipped when the set is applied. The composition must not hold more armies than the
// slot has entries.
void CMilitaryUI::storeSet(int index)
{
    TroopStorageSlot& set = storedSet(index);
    clearEntries(set, true);
    int k = 0;
    for (const CChosenArmy& army : m_composition.armies()) {
        StoredArmy& entry = set.armies[k++];
        entry.general0 = army.general;
        entry.general1 = army.viceGeneral;
        entry.type = army.unit.armyType;
        entry.number = army.unit.soldiers;
        entry.weapontype = army.weaponType;
        entry.boattype = army.boatType;
        entry.used = 1;
    }
    // A m_foodChosen of 0 means no choice was made, so the default from the last refreshFood is
    // stored.
    set.food = m_foodChosen != 0 ? m_foodChosen : m_defaultFood;
    set.money = m_moneyCarried;
    // The city is that of the first army's general and not m_source. Without one, 0 is stored and
    // the slot's label shows dashes.
    const CCity* home = m_composition.count() > 0 && m_composition.armies().front().general
                            ? m_composition.armies().front().general->getCity()
                            : nullptr;
    set.cityid = home ? home->id : 0;
    tellWithoutSpeaker(8943);
    refreshStoredSets();
}

// Answer 1 replaces the armies chosen so far with the stored set; any other answer leaves both as
// they are.
void CMilitaryUI::onOverwriteAnswer(int answer)
{
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
    if (answer == 1) {
        // Applying a set takes soldiers out of the garrison entries, so these are loaded afresh
        // first.
        loadGarrison();
        applyStoredSet(m_overwriteSet);
        SoundManager::getInstance()->playUISound(0);
    } else {
        SoundManager::getInstance()->playUISound(1);
    }
    refreshStoredSets();
}

void CMilitaryUI::onClearStoredSet(Ref* button)
{
    SoundManager::getInstance()->playUISound(1);
    const int index = rowOf(button, 1);
    if (!validSet(index))
        return;
    // The used flags stay: a cleared set is out of use by its empty first entry.
    clearEntries(storedSet(index), false);
    refreshStoredSets();
}

// Rebuilds the armies entry by entry. Shortages found on the way are gathered in changed, so one
// message at the end covers them together.
void CMilitaryUI::applyStoredSet(int index)
{
    if (!validSet(index))
        return;
    const TroopStorageSlot& set = storedSet(index);
    m_composition.clearArmies();
    bool changed = false;
    int equipment = 0;
    const int money = m_source ? m_source->getEffectiveMoney() : 0;
    for (const StoredArmy& entry : set.armies) {
        if (entry.used != 1)
            continue;
        CChosenArmy army;
        // The vice general moves up when the main one cannot go, leaving the vice place empty;
        // with neither available the entry is dropped.
        if (available(m_source, entry.general0)) {
            army.general = entry.general0;
            army.viceGeneral = available(m_source, entry.general1) ? entry.general1 : nullptr;
            changed = changed || (entry.general1 && !army.viceGeneral);
        } else {
            changed = true;
            if (!available(m_source, entry.general1))
                continue;
            army.general = entry.general1;
        }
        // The type also serves as the index of the garrison entry, so its range is tested before
        // the lookup.
        const bool known = entry.type > 0 && entry.type < CDispatchComposition::kGarrisonSlots;
        CArmyUnit* from = known ? &m_composition.entry(entry.type) : nullptr;
        const bool leadable =
            CDispatchComposition::mayLead(available(m_source, entry.general0) ? entry.general0 : nullptr,
                                          available(m_source, entry.general1) ? entry.general1 : nullptr, entry.type);
        // Stored 5000, garrison 3000, general's limit 2500: n drops to 3000, which sets changed,
        // then to 2500, and 500 stay behind. A later entry of the same type finds fewer than 1000
        // and gets its generals but no soldiers.
        if (from && from->soldiers >= kStoredSetMinGarrison && leadable) {
            int n = entry.number;
            if (n > from->soldiers) {
                n = from->soldiers;
                changed = true;
            }
            n = std::min(n, army.general->getMaxSoldiers());
            from->addSoldiers(-n);
            // The copy brings the unit's other values along; soldiers and wounded are then set for
            // the new army alone.
            army.unit = *from;
            army.unit.soldiers = n;
            army.unit.wounded = 0;
        } else {
            changed = true;
        }
        // Weapons and boats while the money lasts after what the earlier entries carry.
        const int left = money - m_moneyCarried - equipment;
        if (entry.weapontype != 0) {
            army.weaponType = left > 0 ? entry.weapontype : CChosenArmy::kNoWeapon;
            changed = changed || left <= 0;
            equipment += CDispatchComposition::weaponCost(m_source, entry.weapontype);
        }
        // Both 0 and kNoBoat mean that no boat was stored, so they cost nothing and do not count
        // as a shortage.
        if (entry.boattype != 0 && entry.boattype != CArmyUnit::kNoBoat) {
            army.boatType = left > 0 ? entry.boattype : CArmyUnit::kNoBoat;
            changed = changed || left <= 0;
            equipment += CDispatchComposition::boatCost(entry.boattype);
        }
        army.viewFlag = 0;
        m_composition.armies().push_back(army);
        if (m_composition.count() >= CDispatchComposition::kMaxArmies)
            break;
    }
    const int food = m_source ? m_source->getEffectiveFood() : 0;
    // A set with 900 food in a city holding 400 gives 400 and the message. A stored 0 counts as no
    // choice, for which refreshFood takes its default.
    m_foodChosen = std::min(food, set.food);
    m_moneyCarried = std::min(money, set.money);
    if (changed || m_foodChosen < set.food || m_moneyCarried < set.money)
        tellWithoutSpeaker(9036);
    refreshRows();
}

// Labels each slot with its city. Dashes do not prove a slot empty: a set in use shows them too
// when its city id is 0 or the city is not found.
void CMilitaryUI::refreshStoredSets()
{
    for (int i = 0; i < CCampaignCounters::kStorageSlots; ++i) {
        const std::string path = "2000/101/21/" + std::to_string(i) + "/0/0";
        std::string label = "---";
        const int cityId = storedSet(i).cityid;
        if (hasStoredSet(i) && cityId > 0)
            if (CCity* city = CCityManager::getInstance()->findCity(cityId)) {
                char name[256];
                label = city->formatName(name, sizeof name);
            }
        militaryui::setText(dynamic_cast<ui::Text*>(nodeAt(path.c_str())), label);
    }
}
