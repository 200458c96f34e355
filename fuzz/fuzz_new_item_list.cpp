// Feeds arbitrary text to the reader of the player's item list and to the item editor's rules reader. They
// must refuse or load, never crash; every number the list keeps stays inside its bound, and what it writes
// reads back to the same text.
#include "editor/ItemScreenRules.h"
#include "editor/NewItemList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool inside(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool bounded(const TItemTemplate& item)
{
    using T = CNewItemTable;
    bool ok = inside(item.price, 0, T::kMaxPrice) && inside(item.cost, 0, T::kMaxPrice) &&
              inside(item.level, 0, T::kMaxLevel) && inside(item.newclass, 0, T::kMaxNewType) &&
              inside(item.itemClass, 0, T::kMaxClass) && inside(item.type, 0, T::kMaxSmallType) &&
              inside(item.icon, 0, T::kMaxIcon) && inside(item.unique, 0, 1) && item.id >= 0;
    for (int k = 0; k < CGameItem::kRows; ++k)
        ok = ok && inside(item.effectKind[k], 0, T::kMaxEffect) &&
             inside(item.effectValue[k], -1, T::kMaxEffectValue) && inside(item.abilityId[k], -1, T::kMaxAbility) &&
             inside(item.abilityValue[k], -1, T::kMaxAbilityValue) && inside(item.skillId[k], -1, T::kMaxSkill);
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    CNewItemTable table;
    std::vector<TItemListProblem> problems;
    table.readNewItemsText(text, "fuzz", &problems);
    for (const auto& [id, item] : table.items())
        if (id != item.id || !bounded(item))
            std::abort();
    const std::string written = table.newItemsText();
    CNewItemTable again;
    if (again.readNewItemsText(written, "fuzz written") != 1 || again.newItemsText() != written)
        std::abort();
    CItemScreenTable rules;
    rules.loadFromText(text, "fuzz");
    for (const auto& [id, row] : rules.rows())
        if (id != row.id || !inside(row.hasAttrs, 0, 1) || !inside(row.hasSkills, 0, 1))
            std::abort();
    return 0;
}
