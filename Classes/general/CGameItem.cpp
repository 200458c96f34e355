/*
 * Builds items from a definition or a custom template and answers questions about them. The
 * getters for class, type, icon and texts branch on isnew: a custom item answers from its own
 * fields, any other looks up the definition of modeid anew. The horse methods look up id instead,
 * and write what they work out back into the item.
 */
#include "general/CGameItem.h"

#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItem.h"
#include "general/CItemManager.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string kNoOwnText;

// Special skills from this number on belong to an equipment set.
constexpr int kFirstSetSpecialSkill = 147;

// Equipment slot of item types 0..56 (7: not worn); type 43 goes to slot 3 when tempered.
constexpr int kSlotOfType[57] = {
    7, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 3, 4, 4, 4, 4, 4, 4, 4, 4, 7,
    7, 7, 7, 7, 7, 5, 5, 7, 7, 5, 5, 7, 7, 7, 5, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 4, 4, 7,
};

} // namespace

CGameItem::CGameItem() : handle(new TItemHandle{this, 1}) {}

// isnew stays 0, so class, type and icon are still read through the definition; level, effects,
// abilities and skills become this instance's own copies.
CGameItem::CGameItem(const CItem& definition) : CGameItem()
{
    id = modeid = definition.id;
    level = definition.level;
    itemclass = definition.itemClass;
    etype = definition.type;
    copyValues(definition.effectKind, definition.effectValue, definition.abilityId, definition.abilityValue,
               definition.skillId);
    cost = definition.cost;
    price = definition.price;
    unique = definition.unique;
    horsetype = definition.horseType;
    for (int k = 0; k < 3; ++k)
        horsevalue[k] = definition.horseValue[k];
}

// With isnew set, the getters read the fields copied here. Horse type and values stay 0, which the
// horse methods take as not yet worked out.
CGameItem::CGameItem(const TItemTemplate& custom) : CGameItem()
{
    id = modeid = custom.id;
    isnew = 1;
    namestr = custom.namestr;
    descstr = custom.descstr;
    newclass = custom.newclass;
    itemclass = custom.itemClass;
    etype = custom.type;
    icon = custom.icon;
    level = custom.level;
    copyValues(custom.effectKind, custom.effectValue, custom.abilityId, custom.abilityValue, custom.skillId);
    cost = custom.cost;
    price = custom.price;
    unique = custom.unique;
}

CGameItem::~CGameItem()
{
    delete handle;
}

// Row k is split over one array: row 2 of the effects puts its kind in effect[2] and its value in
// effect[6].
void CGameItem::copyValues(const int (&kinds)[kRows], const int (&values)[kRows], const int (&abilityIds)[kRows],
                           const int (&amounts)[kRows], const int (&skills)[kRows])
{
    for (int k = 0; k < kRows; ++k) {
        effect[k] = kinds[k];
        effect[kRows + k] = values[k];
        ability[k] = abilityIds[k];
        ability[kRows + k] = amounts[k];
        skill[k] = skills[k];
    }
}

// Uses modeid, not id: an imported item gets a fresh id while modeid keeps the template's. Callers
// must handle null.
const CItem* CGameItem::getDefinition() const
{
    return CItemManager::getInstance()->findItem(modeid);
}

int CGameItem::getLevelValue() const
{
    if (isItem426(this))
        return 1000;
    // An item without a level (-1) would raise a negative base to a fractional power.
    return level > 0 ? static_cast<int>(std::pow(static_cast<float>(level), 1.7f)) : 0;
}

int CGameItem::getClass() const
{
    if (isnew)
        return itemclass < 15 ? itemclass : 0;
    const CItem* d = getDefinition();
    return d ? d->itemClass : 0;
}

// A custom type of 57 or more becomes 0, which is not worn. Negative types and a definition's type
// pass unbounded, so slotOfType checks both ends.
int CGameItem::getType() const
{
    if (isnew)
        return etype < 57 ? etype : 0;
    const CItem* d = getDefinition();
    return d ? d->type : 0;
}

int CGameItem::getIcon() const
{
    if (isnew)
        return icon;
    const CItem* d = getDefinition();
    return d ? d->icon : 0;
}

int CGameItem::getSort() const
{
    const CItem* d = getDefinition();
    return d ? d->sort : 0;
}

int CGameItem::getNameId() const
{
    const CItem* d = getDefinition();
    return d ? d->nameId : 0;
}

const std::string& CGameItem::getNameString() const
{
    if (isnew)
        return namestr;
    const CItem* d = getDefinition();
    return d ? d->name : kNoOwnText;
}

int CGameItem::getDescId() const
{
    const CItem* d = getDefinition();
    return d ? d->descId : 0;
}

// For a custom item the pointer leads into descstr and lasts only until that string changes or the
// item is deleted.
const char* CGameItem::getDescription() const
{
    if (isnew)
        return descstr.c_str();
    const CItem* d = getDefinition();
    int text = d ? d->descId : 0;
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(text < 0 ? 0 : text));
}

const std::string& CGameItem::getDescString() const
{
    if (isnew)
        return descstr;
    const CItem* d = getDefinition();
    return d ? d->desc : kNoOwnText;
}

// A definition decides even when its setId is 0; only an item without one takes its set from the
// special skill of the general in liliangeneral.
int CGameItem::getSetId() const
{
    if (const CItem* d = getDefinition())
        return d->setId;
    if (liliangeneral <= 0)
        return 0;
    const CGeneral* general = CGeneralManager::getInstance()->getGeneral(liliangeneral);
    if (!general || general->specialskill < kFirstSetSpecialSkill)
        return 0;
    const std::map<int, int>& sets = CItemManager::getInstance()->getSpecialSkillSets();
    auto it = sets.find(general->specialskill);
    return it == sets.end() ? 0 : it->second;
}

const TItemSetInfo* CGameItem::getItemSet() const
{
    return CItemManager::getInstance()->findItemSet(getSetId());
}

bool CGameItem::hasEffectKind(int kind) const
{
    for (int k = 0; k < kRows; ++k)
        if (effect[k] == kind)
            return true;
    return false;
}

// Stars add up: amount 5 with growth 1, 2 and 3 for the row gives 5 + 1 + 2 = 8 at equiplevel 2.
// Rows 0 to 2 can grow. An unfilled row returns its default -1.
int CGameItem::getAbilityBonus(int row) const
{
    if (row < 0 || row >= kRows)
        return 0;
    int bonus = ability[kRows + row];
    const TEquipAttrGrowth* growth = row < 3 ? CGameItemManager::getInstance()->getAttrGrowth(id) : nullptr;
    for (int star = 1; growth && star <= 3 && star <= equiplevel; ++star)
        bonus += growth->values[star - 1][row];
    return bonus;
}

int CGameItem::getEquipSlot() const
{
    int type = getType();
    if (type == 43)
        return liliangeneral > 0 ? 3 : 5;
    return slotOfType(type);
}

int CGameItem::slotOfType(int type)
{
    // A definition's type outside the table is not worn.
    return type >= 0 && type < 57 ? kSlotOfType[type] : kNotWorn;
}

// Writes the result back: 1 and 2 stay, 3 becomes 2, 4 becomes 3 and then 0. A further call gives
// the same answer, so the shift down is not applied twice.
int CGameItem::normalisedHorseType()
{
    if (horsetype == 0) {
        // The horse's own id names its definition (a made horse has none and keeps its rolled values).
        const CItem* d = CItemManager::getInstance()->findItem(id);
        horsetype = d ? d->horseType : 0;
    }
    if (horsetype > 2)
        --horsetype;
    if (horsetype > 2)
        horsetype = 0;
    return horsetype;
}

int CGameItem::getHorseType()
{
    return normalisedHorseType();
}

// Takes the definition's values if its first is positive, then a stored value, then computes one.
// The value computed for the horse's own type is not stored and follows later bonuses; the other
// types are stored, so asking again draws nothing new.
int CGameItem::getHorseValue(int index)
{
    if (index < 1 || index > 3)
        index = 1;
    const CItem* d = CItemManager::getInstance()->findItem(id);
    if (d && d->horseValue[0] > 0)
        return d->horseValue[index - 1];
    if (horsevalue[index - 1] != 0)
        return horsevalue[index - 1];
    int sum = 0;
    for (int row = 0; row < 3; ++row)
        sum += std::max(0, getAbilityBonus(row));
    int base = std::max(sum, 10);
    if (index - 1 == normalisedHorseType())
        return base;
    // Base 30 at level 8 with a draw of 2 gives 30 - 2 - 1 = 27. The floor of 9 keeps a stored
    // value from being 0, which means not rolled.
    int reduction = level < 6 ? 0 : level < 8 ? randomBelow(2) : level < 10 ? randomBelow(3) : randomBelow(4);
    horsevalue[index - 1] = std::max(base - reduction - 1, 9);
    return horsevalue[index - 1];
}

// A group goes by its lowest type; a type outside the groups, such as 9, is its own kind.
int weaponKind(int type)
{
    switch (type) {
    case 5:
    case 7:
        return 5;
    case 6:
    case 8:
    case 13:
    case 15:
        return 6;
    case 10:
    case 11:
        return 10;
    default:
        return type;
    }
}
