/*
 * Fills the world's managers from the blocks of a stage file, one function per block. forEachChild
 * walks a block's entries, and each entry is matched by id to a record in a manager. The order of
 * calls therefore matters: camps come before their relations and storehouses, cities must already
 * exist when their values and garrisons are read, and settleCampCapitals comes after the leaders
 * and their cities are set. With fixedOnly the city and general steps read a smaller set of
 * values, for a world whose other values come from a save.
 */
#include "launch/StageWorld.h"

#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"

#include "common/SaveBounds.h"
#include "common/XMLDocment.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItem.h"
#include "general/CItemManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "base/CCConsole.h"

#include <algorithm>

namespace {

constexpr int kLastStageArmyType = 31;
constexpr int kFirstMadeAtLoadItem = 110000; // ids from here name a definition whose instance is made on use
constexpr int kMaxRelation = 100;

// read is called once per child, so a return inside the caller's lambda skips that entry and the
// walk goes on.
template <class Read> void forEachChild(const CXMLNode& element, const char* name, Read read)
{
    if (!element)
        return;
    for (CXMLNode e = element.firstChild(name); e; e = e.nextSiblingNamed(name))
        read(e);
}

CCity* stageCity(const CXMLNode& e, const char* key, const char* block)
{
    const int id = e.attributeInt(key, 0);
    CCity* city = CCityManager::getInstance()->findCity(id);
    if (!city)
        cocos2d::log("stage %s: city %d does not exist; skipped", block, id);
    return city;
}

// Id 109999 goes straight to getItem; id 110000 first looks for an instance already held and only
// then asks for one from its definition. The result is null when there is no definition.
CGameItem* stageItem(int id)
{
    CGameItemManager* instances = CGameItemManager::getInstance();
    if (id >= kFirstMadeAtLoadItem) {
        if (CGameItem* held = instances->findItem(id))
            return held;
        const CItem* definition = CItemManager::getInstance()->findItem(id);
        return definition ? instances->getUniqueItem(*definition) : nullptr;
    }
    return instances->getItem(id);
}

} // namespace

void readStageArmyTypes(const CXMLNode& element)
{
    CArmyTypeManager* types = CArmyTypeManager::getInstance();
    // Runs even when the stage has no such block, so changes made by an earlier stage do not carry
    // over.
    types->restoreFileValues();
    forEachChild(element, "armytype", [&](const CXMLNode& e) {
        const int index = e.attributeInt("a0", 0);
        CArmyType* type = index >= 0 && index <= kLastStageArmyType ? types->getArmyType(index) : nullptr;
        if (!type) {
            cocos2d::log("stage army types: a0 %d is outside 0..%d or names no army type; skipped", index,
                         kLastStageArmyType);
            return;
        }
        type->loadStageRecord(e);
    });
}

void readStageCamps(const CXMLNode& element)
{
    CCampManager* camps = CCampManager::getInstance();
    forEachChild(element, "camp", [&](const CXMLNode& e) {
        const int id = e.attributeInt("a0", 0);
        if (id < 0 || camps->findCampById(id)) {
            cocos2d::log("stage camps: camp id %d is negative or given twice; skipped", id);
            return;
        }
        if (CCamp* camp = camps->createCamp(id))
            camp->loadFromStage(e);
    });
    // A second pass, so each camp is registered with its stage values already loaded; it covers
    // every camp the manager holds, even when the element is null.
    for (const auto& camp : camps->getCamps())
        camps->registerCamp(camp.get());
}

void readStageCampRelations(const CXMLNode& element)
{
    CCampManager* camps = CCampManager::getInstance();
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    forEachChild(element, "item", [&](const CXMLNode& e) {
        // The default -1 is an id readStageCamps never creates, so a missing attribute ends in the
        // skip below.
        const CCamp* a = camps->findCampById(e.attributeInt("a1", -1));
        const CCamp* b = camps->findCampById(e.attributeInt("a2", -1));
        if (!a || !b || a == b) {
            cocos2d::log("stage camp relations: camps %d and %d are not two camps; skipped", e.attributeInt("a1", -1),
                         e.attributeInt("a2", -1));
            return;
        }
        // A relation of 250 is stored as 100 and one of -180 as -100.
        relations->setRelationValue(a, b, std::clamp(e.attributeInt("a3", 0), -kMaxRelation, kMaxRelation));
        relations->setAllianceMonths(a, b, e.attributeInt("a4", 0));
    });
}

void readStageCities(const CXMLNode& element, bool fixedOnly)
{
    forEachChild(element, "city", [&](const CXMLNode& e) {
        CCity* city = stageCity(e, "a0", "cities");
        if (!city)
            return;
        // A restore takes the short form, so the values held by the save are not taken from the
        // stage.
        if (fixedOnly)
            city->readStageElementShort(e);
        else
            city->readStageElement(e);
    });
}

void readStageGarrisons(const CXMLNode& element)
{
    forEachChild(element, "cityarmy", [&](const CXMLNode& e) {
        CCity* city = stageCity(e, "a1", "garrisons");
        // The default -1 lies outside the table, so an entry without "a2" is skipped instead of
        // landing in slot 0.
        const int type = e.attributeInt("a2", -1);
        if (!city)
            return;
        if (type < 0 || type > kLastStageArmyType) {
            cocos2d::log("stage garrisons: army type %d of city %d is outside 0..%d; skipped", type, city->id,
                         kLastStageArmyType);
            return;
        }
        CArmyUnit& slot = city->getArmySlot(type);
        slot.soldiers = e.attributeInt("a3", 0);
        slot.exp = e.attributeInt("a4", 0);
        slot.morale = e.attributeInt("a5", 0);
        slot.energy = e.attributeInt("a6", 0);
        // As a save's garrison: the month's rules add to these and sum them over the slots.
        boundRead("stage", "city army", city->id, "a3", slot.soldiers, 0, CArmyUnit::kMaxSoldiers);
        boundRead("stage", "city army", city->id, "a4", slot.exp, 0, CArmyUnit::kMaxExp);
        boundRead("stage", "city army", city->id, "a5", slot.morale, 0, CArmyUnit::kMaxSavedMorale);
        boundRead("stage", "city army", city->id, "a6", slot.energy, 0, CArmyUnit::kMaxEnergy);
    });
}

void readStageGenerals(const CXMLNode& element, bool fixedOnly)
{
    // Held by reference so that entries land in the manager's own table, where the family and
    // feeling lists later look generals up.
    auto& slots = CGeneralManager::getInstance()->getSlots();
    forEachChild(element, "general", [&](const CXMLNode& e) {
        CGeneral* general = findStageGeneral(e);
        if (!general)
            return;
        if (fixedOnly) {
            general->readStageStaticRecord(e);
            general->stageSpecialSkill = e.attributeInt("a89", 0);
        } else {
            general->readStageRecord(e);
        }
        slots[general->getId()] = general;
    });
}

void readStageNpcs(const CXMLNode& element)
{
    auto& slots = CGeneralManager::getInstance()->getSlots();
    forEachChild(element, "npc", [&](const CXMLNode& e) {
        CGeneral* general = findStageGeneral(e);
        if (!general)
            return;
        general->readSystemUnitRecord(e);
        slots[general->getId()] = general;
        // A stage may seat its NPC in a city from the first day; an unknown city leaves him where he was put.
        if (const int cityId = e.attributeInt("staysin", 0); cityId > 0)
            if (CNpcInfo* npc = CNpcInfoManager::getInstance()->findByGeneral(general->getId()))
                if (CCity* city = CCityManager::getInstance()->findCity(cityId)) {
                    // The pointer and the id are set together, and only when both the NPC record
                    // and the city exist; with "staysin" 0 or missing neither is touched.
                    npc->city = city;
                    npc->stageCity = cityId;
                }
    });
}

void readStageStorehouses(const CXMLNode& element)
{
    CCampManager* camps = CCampManager::getInstance();
    forEachChild(element, "items", [&](const CXMLNode& e) {
        const int itemId = e.attributeInt("a1", 0);
        CCamp* camp = camps->findCampById(e.attributeInt("a3", -1));
        // The camp is checked before the item, because stageItem may make an instance and an entry
        // without a camp would leave it with no holder.
        if (!camp) {
            cocos2d::log("stage storehouses: item %d names camp %d, which does not exist; skipped", itemId,
                         e.attributeInt("a3", -1));
            return;
        }
        if (CGameItem* item = stageItem(itemId))
            camp->addItem(item, 1);
        else
            cocos2d::log("stage storehouses: item %d does not exist; skipped", itemId);
    });
}

// Needs the camps, their leaders and the leaders' cities in place. A camp without a leader is left
// as it is.
void settleCampCapitals()
{
    for (const auto& camp : CCampManager::getInstance()->getCamps()) {
        CGeneral* leader = camp->getLeader();
        if (!leader)
            continue;
        // A leader with no valid city leaves the capital unchanged, yet his office is still copied
        // below.
        if (CCity* city = leader->getCity(); city && CCity::isValid(city))
            camp->setCapital(city);
        camp->leaderOffice = leader->getOfficial();
    }
}
