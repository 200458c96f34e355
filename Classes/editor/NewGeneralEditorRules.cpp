/*
 * Turns the choices held in a TEditorChoices record into changes to the campaign's generals,
 * cities and camps. Generals first become participants, can then be placed in cities, and a slot's
 * leader founds a camp whose capital may later move or be dissolved. Nearly every move first cuts
 * a general's old ties through detachGeneral, which is also given his new state, and only then
 * makes new links. openEditor must come before a reset that is to restore the game-edited flag,
 * because it takes the note the reset uses.
 */
#include "editor/NewGeneralEditorRules.h"

#include "editor/CustomGenerals.h"
#include "general/CArmyUnit.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CampaignInPlay.h"

#include <algorithm>

namespace new_general_editor {

namespace {

constexpr int kCapitalGarrisonLimit = 50000;
constexpr int kCapitalGuard = 10000;
constexpr int kCapitalWing = 5000;
constexpr int kCapitalUnitExp = 100;
constexpr int kCapitalUnitMorale = 100;
constexpr int kCityPeople = 110000;
constexpr int kCityMoney = 6000;
constexpr int kCityFood = 70000;
// One figure serves all six development values of a city: 600 for a capital, 400 for a city its
// camp has left.
constexpr int kCapitalDevelopment = 600;
constexpr int kNeutralDevelopment = 400;
// Camps above this id are the special ones: an adult joining one does not make it the player's choice.
constexpr int kLastChoosableCampId = 1000;

bool contains(const std::vector<CGeneral*>& list, const CGeneral* general)
{
    return std::find(list.begin(), list.end(), general) != list.end();
}

void setDevelopment(CCity* city, int value)
{
    city->setAgriculture(value);
    city->setBusiness(value);
    city->setIrrigation(value);
    city->setSafety(value);
    city->setDefence(value);
    city->setSupport(value);
}

void readListAgain(TEditorChoices& choices)
{
    // The slots are emptied whether or not the load succeeds; the participants and the total
    // change only when the list could be read.
    choices.slots = {};
    const custom_generals::TLoadResult result = custom_generals::loadCustomGenerals();
    if (result.unreadable)
        return;
    choices.participants.clear();
    choices.customTotal = static_cast<int>(custom_generals::customGenerals().size());
}

} // namespace

int ageOf(const CGeneral* general)
{
    // With a start year of 200, a birth in 184 gives 16 and one in 205 gives -5. Zero or less is a
    // normal result, which placeInCity uses to tell the unborn from children.
    return campaignInPlay().campaignStartYear - general->birth;
}

bool leadsACamp(const TEditorChoices& choices, const CGeneral* general)
{
    // The leader is asked of the camp each time, since a slot stores only camp and capital. Empty
    // slots have a null camp and are passed over.
    return std::any_of(choices.slots.begin(), choices.slots.end(), [general](const TCampSlot& slot) {
        return slot.camp != nullptr && slot.camp->getLeader() == general;
    });
}

void openEditor(TEditorChoices& choices, bool reload)
{
    // Noted once per selection: a later opening would otherwise record a flag the editor's own
    // work may have changed, and a reset would give back the wrong one.
    if (!choices.flagKept) {
        choices.flagBefore = achievementsOff();
        choices.flagKept = true;
    }
    if (reload) {
        // Zeroed beforehand because readListAgain returns early on an unreadable list and would
        // leave the former total standing.
        choices.customTotal = 0;
        readListAgain(choices);
    } else {
        choices.customTotal = static_cast<int>(custom_generals::customGenerals().size());
    }
}

void forgetSelection(TEditorChoices& choices)
{
    // Only the mark is dropped, so that the next openEditor notes the flag afresh. Slots and
    // participants stay until an opening with reload.
    choices.flagKept = false;
}

void chooseParticipants(TEditorChoices& choices, const std::vector<CGeneral*>& selected)
{
    std::vector<CGeneral*>& list = choices.participants;
    // Leaders stay even when they are not selected, since their camps still refer to them. The
    // iterator moves on by itself only for a kept general; after a removal, erase already returns
    // the next one.
    for (auto it = list.begin(); it != list.end();) {
        if (!leadsACamp(choices, *it) && !contains(selected, *it)) {
            custom_generals::detachGeneral(*it, CGeneral::kNotInPlay);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    for (CGeneral* general : selected) {
        // Someone already taking part is skipped before the detach, so he keeps his city and camp.
        // As each new general joins the list at once, a duplicate in the selection is caught here
        // too.
        if (general == nullptr || contains(list, general))
            continue;
        custom_generals::detachGeneral(general, ageOf(general) < kAdultAge ? CGeneral::kChild : CGeneral::kFree);
        list.push_back(general);
    }
}

CCamp* placeInCity(const std::vector<CGeneral*>& generals, CCity* city)
{
    CCamp* chosen = nullptr;
    if (city == nullptr)
        return chosen;
    for (CGeneral* general : generals) {
        const int age = ageOf(general);
        if (age < kAdultAge) {
            // With a start year of 200, a birth in 200 gives age 0 and not appeared, 185 gives 15
            // and a child, 184 gives 16 and an adult. Those under age get the city but no camp,
            // and do not count towards the returned choice.
            custom_generals::detachGeneral(general, age <= 0 ? CGeneral::kNotAppeared : CGeneral::kChild);
            general->setCity(city);
            continue;
        }
        custom_generals::detachGeneral(general, CGeneral::kFree);
        // In an owned city the adult becomes an officer and takes the owner as his camp; without
        // an owner he joins the free generals. An owner with id 1000 can be returned, one with
        // 1001 cannot, though he serves there all the same.
        if (CCamp* owner = city->getCityOwner()) {
            city->addOfficer(general);
            general->setCamp(owner);
            if (owner->id <= kLastChoosableCampId)
                chosen = owner;
        } else {
            city->addFreeGeneral(general, false);
        }
    }
    return chosen;
}

void removeFromCities(const std::vector<CGeneral*>& generals)
{
    for (CGeneral* general : generals)
        custom_generals::detachGeneral(general, ageOf(general) < kAdultAge ? CGeneral::kChild : CGeneral::kFree);
}

bool chooseLeader(TEditorChoices& choices, int slot, CGeneral* leader)
{
    if (slot < 0 || slot >= kCampSlots)
        return false;
    TCampSlot& entry = choices.slots[static_cast<std::size_t>(slot)];
    // A slot with a camp keeps its seat, while an empty one draws a free city. A null result from
    // either ends the call before anything is changed.
    CCity* city = entry.camp != nullptr ? entry.camp->getCapital() : CCityManager::getInstance()->pickRandomFreeCity();
    if (city == nullptr || leader == nullptr || (entry.camp != nullptr && entry.camp->getLeader() == leader))
        return false;
    CCamp* camp = entry.camp;
    if (camp != nullptr) {
        // The old leader is released before the new one is set, while the camp can still name him.
        if (CGeneral* old = camp->getLeader())
            custom_generals::detachGeneral(old, CGeneral::kFree);
    } else {
        camp = CCampManager::getInstance()->createNewCamp(false);
        if (camp == nullptr)
            return false;
        // Only a newly founded camp prepares its city; a change of leader leaves the garrison and
        // stores as they are.
        prepareCapital(city);
        city->setCamp(camp);
        camp->setCapital(city);
        camp->addCity(city);
    }
    // He may still belong to another city or camp, so those ties are cut before he is linked here.
    // Camp, general and city must all agree on him afterwards.
    if (leader->getCamp() != nullptr || leader->getCity() != nullptr)
        custom_generals::detachGeneral(leader, CGeneral::kFree);
    camp->setLeader(leader);
    leader->setCamp(camp);
    city->addOfficer(leader);
    camp->refreshFromLeader();
    entry = {camp, city};
    return true;
}

bool moveCapital(TEditorChoices& choices, int slot, CCity* city)
{
    if (slot < 0 || slot >= kCampSlots || city == nullptr)
        return false;
    TCampSlot& entry = choices.slots[static_cast<std::size_t>(slot)];
    CCamp* camp = entry.camp;
    CCity* old = entry.capital;
    if (camp == nullptr || camp->getLeader() == nullptr || old == nullptr || city == old)
        return false;
    // A city still held by a valid camp would end up with two owners, so it is refused before any
    // list is touched.
    if (CCamp::isValid(city->getCityOwner()) || city->isMinorSite())
        return false;
    std::vector<CGeneral*> moving;
    // Gathered before the officer list is cleared, or there would be no officers left to hand to
    // the new city.
    old->collectOfficersAndChildren(moving);
    old->getOfficerList().clear();
    camp->removeCity(old);
    old->setCamp(nullptr);
    camp->addCity(city);
    for (CGeneral* general : moving)
        city->addOfficer(general);
    // The garrison does not travel: the new seat is prepared as a founded one is, and the old
    // city's slots are emptied.
    prepareCapital(city);
    resetToNeutralCity(old);
    entry.capital = city;
    return true;
}

void dissolveSlotCamp(TEditorChoices& choices, int slot)
{
    if (slot < 0 || slot >= kCampSlots)
        return;
    TCampSlot& entry = choices.slots[static_cast<std::size_t>(slot)];
    CCamp* camp = entry.camp;
    if (camp == nullptr)
        return;
    // Read now, because he is needed after the camp has been removed.
    CGeneral* leader = camp->getLeader();
    // The followers are found by their camp pointer, so they are released while the camp is still
    // in play. The leader is left out and released after the removal.
    for (CGeneral* general : custom_generals::customGenerals())
        if (general != leader && general->getCamp() == camp)
            custom_generals::detachGeneral(general, CGeneral::kFree);
    CCampManager::getInstance()->removeCampQuietly(camp);
    if (leader != nullptr)
        custom_generals::detachGeneral(leader, CGeneral::kFree);
    // The capital is left without an owner, whatever the removal made of it.
    if (entry.capital != nullptr)
        entry.capital->setCamp(nullptr);
    // The slot must not keep a pointer to the removed camp; with a null camp it can found a new
    // one.
    entry = {};
}

void resetCustomGenerals(TEditorChoices& choices)
{
    // The function keeps its own list, as readListAgain loads the custom generals again before the
    // work is done.
    const std::vector<CGeneral*> generals = custom_generals::customGenerals();
    CCampManager* camps = CCampManager::getInstance();
    for (CGeneral* general : generals) {
        CCamp* camp = general->getCamp();
        if (camp == nullptr || camp->getLeader() != general)
            continue;
        // The camp's cities end without an owner, as a dissolved slot's capital does, rather than with the
        // neutral camp a fallen camp leaves: a later leader can found his camp in them again.
        const std::vector<CCity*> cities = camp->getCities();
        camps->removeCampQuietly(camp);
        // The city list was taken before the removal and is walked after it. Only cities that fell
        // to the neutral camp lose their owner; one that has another owner keeps it.
        for (CCity* city : cities)
            if (city != nullptr && city->getCityOwner() == camps->getNeutralCamp())
                city->setCamp(nullptr);
    }
    // A second pass, so that the camps led by custom generals are gone before their leaders are
    // detached.
    for (CGeneral* general : generals)
        custom_generals::detachGeneral(general, CGeneral::kNotInPlay);
    readListAgain(choices);
    // Needed besides the reload, which leaves the participants alone when the list is unreadable.
    choices.participants.clear();
    // The flag as the editor found it, a stage's own included: only custom generals taking part mark a game.
    if (choices.flagKept)
        setAchievementsOff(choices.flagBefore);
}

bool setSlotColour(TEditorChoices& choices, int slot, int colour)
{
    if (slot < 0 || slot >= kCampSlots || colour < kFirstSlotColour || colour > kLastSlotColour)
        return false;
    CCamp* camp = choices.slots[static_cast<std::size_t>(slot)].camp;
    if (camp == nullptr)
        return false;
    // The colour lives on the camp, not in the slot, so dissolving the camp drops the choice with
    // it.
    camp->color = colour;
    return true;
}

void equipContentGenerals()
{
    CItemManager* definitions = CItemManager::getInstance();
    CGameItemManager* items = CGameItemManager::getInstance();
    for (CGeneral* general : custom_generals::customGenerals()) {
        const int id = general->getId();
        // Both ends of the range count as content generals; other custom generals get nothing
        // here.
        if (id < custom_generals::kFirstContentId || id > custom_generals::kLastContentId)
            continue;
        for (int itemId : definitions->findCpEquip(id).itemIds) {
            // An item id of 0 is an empty entry, and an id without a definition is skipped, so the
            // other pieces are still worn.
            const CItem* definition = itemId != 0 ? definitions->findItem(itemId) : nullptr;
            if (definition != nullptr)
                general->equipItemDirect(items->getUniqueItem(*definition));
        }
    }
}

void prepareCapital(CCity* city)
{
    long long garrison = 0;
    // Slot 0 is left out of the sum. With 49,999 soldiers in the other slots, slots 0, 12 and 24
    // are set to 10,000, 5,000 and 5,000; with 50,000 the army stays as it is.
    for (int slot = 1; slot < CCity::kSlotCount; ++slot)
        garrison += city->getSlotSoldiers(slot);
    if (garrison < kCapitalGarrisonLimit) {
        for (auto [slot, soldiers] : {std::pair{0, kCapitalGuard}, {12, kCapitalWing}, {24, kCapitalWing}}) {
            CArmyUnit& unit = city->getArmySlot(slot);
            unit.setSoldiers(soldiers);
            unit.exp = kCapitalUnitExp;
            unit.morale = kCapitalUnitMorale;
        }
    }
    city->setPeople(kCityPeople);
    city->setMoney(kCityMoney);
    city->setFood(kCityFood);
    setDevelopment(city, kCapitalDevelopment);
}

void resetToNeutralCity(CCity* city)
{
    // Every slot: an army left in the last two would stand in a city nobody owns.
    for (int slot = 0; slot < CCity::kSlotCount; ++slot) {
        CArmyUnit& unit = city->getArmySlot(slot);
        unit.setSoldiers(0);
        unit.exp = 0;
        unit.morale = 0;
    }
    // People, money and food equal those of a capital; the garrison and the development make the
    // difference.
    city->setPeople(kCityPeople);
    city->setMoney(kCityMoney);
    city->setFood(kCityFood);
    setDevelopment(city, kNeutralDevelopment);
}

} // namespace new_general_editor
