/*
 * Answers what equipment sets a general wears and how far they are starred, and creates or
 * improves items from weighted templates. Set membership comes from comparing item ids with the
 * setItems lists of the equip skills, which loadEquipmentTables fills and the other methods read.
 * The star checks build on one another: countStarredSlots counts slots at a threshold, and the
 * tier and per-skill queries call it. New items are handed to the manager through insert, and
 * later tempering changes their values in place.
 */
#include "general/CGameItemManager.h"

#include "platform/FileIO.h"
#include "common/ContentSwitches.h"
#include "common/LanguageManager.h"
#include "common/TextConvert.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"

#include <algorithm>
#include <string>

namespace {

// Switch number that decides whether the equipment and dispatch tables are read at all.
constexpr int kLfgContent = 5;
// The four slots that make up a set. getSetStarTier compares its count with 4, so a change to this
// list must be matched there.
constexpr int kSetSlots[] = {0, 2, 3, 5};
// Adds slot 4, which takes part in the checks on worn items but not in set completeness or star
// counts.
constexpr int kWornSlots[] = {0, 2, 3, 4, 5};
constexpr std::size_t kChildNameLimit = 511;

// Treats a null general as one with empty slots, so the callers need no check of their own.
const CGameItem* slotItem(const CGeneral* general, int slot)
{
    return general ? general->getEquippedItem(slot) : nullptr;
}

bool listsItem(const TEquipSkillInfo& skill, int itemId)
{
    return std::find(skill.setItems.begin(), skill.setItems.end(), itemId) != skill.setItems.end();
}

} // namespace

// The dispatch tables are loaded here too, so the dispatch queries depend on this call as much as
// the set queries do.
void CGameItemManager::loadEquipmentTables()
{
    if (!isContentOn(kLfgContent))
        return;
    const auto read = [](const char* path) { return readResourceText(path); };
    m_equipment.load(read);
    m_dispatch.load(read);
}

// Searches by map key, whereas findEquipSkillById compares the id field inside the entries. The
// pointer leads into the table and must not outlive its entry.
const TEquipSkillInfo* CGameItemManager::getEquipSkill(int id) const
{
    auto it = m_equipment.equipSkills.find(id);
    return it == m_equipment.equipSkills.end() ? nullptr : &it->second;
}

const TEquipSkillInfo* CGameItemManager::findEquipSkillById(int id) const
{
    for (const auto& [key, skill] : m_equipment.equipSkills)
        if (skill.id == id)
            return &skill;
    return nullptr;
}

// Zero is turned away first because isEquipSetComplete uses it to mean that an item belongs to no
// skill.
bool CGameItemManager::hasEquipSkill(int id) const
{
    return id != 0 && findEquipSkillById(id) != nullptr;
}

// Copies the first skill that lists the item into out and returns 1. On 0, out is left as it was,
// so test the result before reading it.
int CGameItemManager::findEquipSkillByItem(int itemId, TEquipSkillInfo& out) const
{
    if (itemId <= 0)
        return 0;
    for (const auto& [key, skill] : m_equipment.equipSkills) {
        if (listsItem(skill, itemId)) {
            out = skill;
            return 1;
        }
    }
    return 0;
}

const TEquipAttrGrowth* CGameItemManager::getAttrGrowth(int id) const
{
    auto it = m_equipment.attrGrowth.find(id);
    return it == m_equipment.attrGrowth.end() ? nullptr : &it->second;
}

const TEquipUpgradeCost* CGameItemManager::getUpgradeCost(int level) const
{
    auto it = m_equipment.upgradeCosts.find(level);
    return it == m_equipment.upgradeCosts.end() ? nullptr : &it->second;
}

bool CGameItemManager::isEquipSetComplete(const CGeneral* general) const
{
    // Below zero means no piece has been compared yet. Skill ids 7, 7, 7, 7 pass, while 7, 7, 0, 7
    // fail at the third slot, where 0 marks an item in no set.
    int common = -1;
    for (int slot : kSetSlots) {
        const CGameItem* item = slotItem(general, slot);
        if (!item)
            return false;
        TEquipSkillInfo skill;
        int skillId = findEquipSkillByItem(item->id, skill) ? skill.id : 0;
        if (common >= 0 && skillId != common)
            return false;
        common = skillId;
    }
    return true;
}

// Once the set is complete the weapon in slot 0 can speak for the other pieces. Null is still
// possible then, since four items outside any set agree on 0 as well.
const TEquipSkillInfo* CGameItemManager::getWeaponEquipSkill(const CGeneral* general) const
{
    const CGameItem* weapon = slotItem(general, 0);
    if (!weapon || !isEquipSetComplete(general))
        return nullptr;
    for (const auto& [key, skill] : m_equipment.equipSkills)
        if (listsItem(skill, weapon->id))
            return &skill;
    return nullptr;
}

int CGameItemManager::countStarredSlots(const CGeneral* general, int n) const
{
    int count = 0;
    for (int slot : kSetSlots) {
        const CGameItem* item = slotItem(general, slot);
        // The condition adds 1 or 0, and an empty slot adds 0.
        count += item && item->equiplevel >= n;
    }
    return count;
}

// Tries the highest tier first, and the weakest slot decides. Levels 3, 3, 3, 2 give three slots
// at tier 3 but four at tier 2, so the result is 2.
int CGameItemManager::getSetStarTier(const CGeneral* general) const
{
    for (int tier = 3; tier >= 1; --tier)
        if (countStarredSlots(general, tier) >= 4)
            return tier;
    return 0;
}

bool CGameItemManager::allEquipmentStarred(const CGeneral* general) const
{
    for (int slot : kWornSlots) {
        const CGameItem* item = slotItem(general, slot);
        // Empty slots are passed over, so a general wearing nothing gets true.
        if (item && item->equiplevel <= 0)
            return false;
    }
    return true;
}

int CGameItemManager::countStarredSlotsForSkill(const CGeneral* general, int skillId, int n) const
{
    const TEquipSkillInfo* skill = skillId == 0 ? nullptr : getEquipSkill(skillId);
    if (!skill)
        return 0;
    for (int slot : kWornSlots) {
        const CGameItem* item = slotItem(general, slot);
        // One worn piece of the skill is enough to start the count, which then covers the four set
        // slots whichever skill their items belong to.
        if (item && listsItem(*skill, item->id))
            return countStarredSlots(general, n);
    }
    return 0;
}

// An item outside any set counts as upgraded. Otherwise the pieces are looked up in the manager
// and not on a general, and a missing piece fails the test.
bool CGameItemManager::isWholeSetUpgraded(int itemId) const
{
    TEquipSkillInfo skill;
    if (!findEquipSkillByItem(itemId, skill))
        return true;
    for (int piece : skill.setItems) {
        const CGameItem* item = findItem(piece);
        if (!item || item->equiplevel <= 0)
            return false;
    }
    return true;
}

int CGameItemManager::countUpgradedSetItems(int itemId, int n) const
{
    TEquipSkillInfo skill;
    if (!findEquipSkillByItem(itemId, skill))
        return 0;
    int count = 0;
    for (int piece : skill.setItems) {
        const CGameItem* item = findItem(piece);
        count += item && item->equiplevel >= n;
    }
    return count;
}

// The template is taken by value, so the weighted draws work on a copy and the caller's lists stay
// untouched.
CGameItem* CGameItemManager::createChildEquipItem(TChildEquipTemplate tmpl)
{
    auto item = std::make_unique<CGameItem>();
    item->id = nextItemId();
    item->isnew = 1;
    item->uitype = tmpl.uiType;
    CLanguageManager* language = CLanguageManager::getInstance();
    std::string name;
    // One text is drawn for each name part and the texts are joined in order; the byte limit is
    // applied to the joined name.
    for (TWeightedList& part : tmpl.namePart)
        name += language->getText(static_cast<std::uint32_t>(drawWeightedValue(part)));
    item->namestr = cutTextToBytes(name, static_cast<int>(kChildNameLimit));
    item->itemclass = tmpl.itemClass;
    item->etype = tmpl.itemType;
    item->icon = drawWeightedValue(tmpl.icons);
    item->level = tmpl.level;
    item->cost = tmpl.cost;
    item->price = tmpl.price;
    item->unique = tmpl.unique;
    item->descstr = language->getText(static_cast<std::uint32_t>(tmpl.desc));
    for (int k = 0; k < 3; ++k) {
        // The first kRows entries hold ids and the entry kRows further on holds the value of the
        // same row. Id and value are drawn separately.
        item->ability[k] = drawWeightedValue(tmpl.ability[k]);
        item->ability[CGameItem::kRows + k] = drawWeightedValue(tmpl.abilityValue[k]);
    }
    item->liliancount = 1;
    item->skill[0] = drawWeightedValue(tmpl.skill[0]);
    item->skill[1] = drawWeightedValue(tmpl.skill[1]);
    for (int k = 0; k < 2; ++k) {
        item->effect[k] = drawWeightedValue(tmpl.effect[k]);
        item->effect[CGameItem::kRows + k] = drawWeightedValue(tmpl.effectParam[k]);
    }
    return insert(std::move(item));
}

// Job 1 raises the three ability values and job 2 the two effect values, with a fresh draw per
// row. The draws are added to what is there, so repeated tempering accumulates. Other jobs change
// nothing.
void CGameItemManager::temperChildEquipItem(CGameItem* item, TChildEquipTemplate tmpl, int job)
{
    if (!item)
        return;
    if (job == 1)
        for (int k = 0; k < 3; ++k)
            item->ability[CGameItem::kRows + k] += drawWeightedValue(tmpl.abilityUpgrade);
    else if (job == 2)
        for (int k = 0; k < 2; ++k)
            item->effect[CGameItem::kRows + k] += drawWeightedValue(tmpl.effectUpgrade);
}
