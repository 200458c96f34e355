/*
 * Computes the new values behind the trait editor's choices. Stepping, toggling and filtering work
 * on the values passed in and return a result, the two slot functions rewrite the caller's array
 * from the front, and stepWeaponClass alone changes a person record.
 */
#include "editor/TraitEditRules.h"

#include "editor/DuelModelTable.h"
#include "general/CGameItem.h"
#include "general/GeneralSkillTable.h"

#include <algorithm>
#include <iterator>

namespace trait_edit {

namespace {

constexpr int kSlots = CPeopleRecord::kSpecialAttrCount;
constexpr int kWeaponClasses = 7;

// Both ends are included, so {154, 154} withholds a single id.
struct IdRange {
    int low;
    int high;
};
constexpr IdRange kNotForMen[] = {{11, 17}, {154, 154}, {159, 161}, {163, 204}, {210, 210}, {213, 214}, {297, 375}};
constexpr IdRange kNotForWomen[] = {{11, 17}, {153, 153}, {162, 162}, {166, 204}, {297, 375}};

template <std::size_t N> bool inRanges(const IdRange (&ranges)[N], int id)
{
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [id](const IdRange& r) { return id >= r.low && id <= r.high; });
}

} // namespace

int toggledSpecialSkill(int specialSkill, int row)
{
    // Row 19 stands for special skill 1: clicking row 21 gives 3, and clicking it again while 3 is
    // set gives 0.
    return row == specialSkill + (kFirstSpecialSkillRow - 1) ? 0 : row - (kFirstSpecialSkillRow - 1);
}

void removeSpecialAttribute(int (&slots)[kSlots], int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    slots[slot] = 0;
    // The stable form is needed to keep the remaining ids in their order; a plain partition may
    // rearrange them.
    std::stable_partition(std::begin(slots), std::end(slots), [](int id) { return id != 0; });
}

void setSpecialAttributes(int (&slots)[kSlots], const std::vector<int>& chosen)
{
    std::fill(std::begin(slots), std::end(slots), 0);
    for (std::size_t k = 0; k < chosen.size() && k < static_cast<std::size_t>(kSlots); ++k)
        slots[k] = chosen[k];
}

bool isSpecialAttributeOffered(int id, int sex)
{
    if (id < 1 || id > kLastSpecialAttribute)
        return false;
    return sex != 0 ? !inRanges(kNotForMen, id) : !inRanges(kNotForWomen, id);
}

std::vector<int> offeredSpecialAttributes(int sex)
{
    std::vector<int> ids;
    for (int id = 1; id <= kLastSpecialAttribute; ++id)
        if (isSpecialAttributeOffered(id, sex))
            ids.push_back(id);
    return ids;
}

int steppedInterest(int value, bool plus)
{
    if (plus)
        return value >= 3 ? 0 : value + 1;
    return value <= 0 ? 3 : value - 1;
}

int steppedWeaponClass(int weaponClass, int buttonTag)
{
    // From -1, next gives 0, while previous gives -2, which the check below turns into 6. Next
    // from 6 gives 7, which the remainder wraps to 0.
    int c = buttonTag == 1 ? weaponClass - 1 : weaponClass + 1;
    if (c < 0)
        c = kWeaponClasses - 1;
    return c % kWeaponClasses;
}

void stepWeaponClass(CPeopleRecord& person, int buttonTag)
{
    person.itemmainweapontype = weaponClassToItemType(steppedWeaponClass(person.getWeaponClass(), buttonTag));
    // The new weapon type has to be stored first, because the model lookup takes it as input.
    copyModelKey(person.solores1, findModelIndex(person.solores1, person.itemmainweapontype));
    if (CGameItem* weapon = person.equipment[0]) {
        // The item's owner is cleared while the slot still leads to the item.
        weapon->setEditorOwner(nullptr);
        person.equipment[0] = nullptr;
    }
}

SkillRowTexts skillRowTexts(int row)
{
    if (row < 0 || row >= kSkillRows)
        return {};
    const generalskills::Row texts = generalskills::row(row);
    return {texts.nameText, texts.descriptionText};
}

} // namespace trait_edit
