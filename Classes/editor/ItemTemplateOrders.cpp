/*
 * Carries item templates between the editor, the list file and a game item in play. Saving goes
 * through the table's own writer and adds a log line and a reason on failure. For an edit in play,
 * editableFieldsOf copies the item into a template and applyItemFields brings the changed copy
 * back, clamping each number.
 */
#include "editor/ItemTemplateOrders.h"

#include "common/DebugLog.h"
#include "editor/NewItemList.h"
#include "general/CGameItem.h"

#include <algorithm>

namespace orders {

bool saveItemTemplates(const TItemListSaveOrder& order, std::string* why)
{
    std::string reason;
    // The table is tested first, so the writer runs only with both a table and a path. On success
    // why is left untouched.
    if (order.table == nullptr || order.path.empty())
        reason = "no table or no path";
    else if (order.table->writeNewItems(order.path, &reason))
        return true;
    debugLog("item list %s was not written: %s", order.path.c_str(), reason.c_str());
    if (why)
        *why = reason;
    return false;
}

TItemTemplate editableFieldsOf(const CGameItem& item)
{
    TItemTemplate fields;
    fields.id = item.id;
    fields.namestr = item.namestr;
    fields.descstr = item.descstr;
    fields.newclass = item.newclass;
    fields.itemClass = item.itemclass;
    fields.type = item.etype;
    fields.icon = item.icon;
    fields.level = item.level;
    for (int k = 0; k < CGameItem::kRows; ++k) {
        // The item keeps kinds and values in one array: row 1 is effect[1] with its value in
        // effect[kRows + 1].
        fields.effectKind[k] = item.effect[k];
        fields.effectValue[k] = item.effect[CGameItem::kRows + k];
        fields.abilityId[k] = item.ability[k];
        fields.abilityValue[k] = item.ability[CGameItem::kRows + k];
        fields.skillId[k] = item.skill[k];
    }
    fields.cost = item.cost;
    fields.price = item.price;
    fields.unique = item.unique;
    return fields;
}

void applyItemFields(CGameItem& item, const TItemTemplate& fields)
{
    const int limit = CGameItem::kMaxValue;
    item.descstr = fields.descstr;
    item.icon = std::clamp(fields.icon, 0, CNewItemTable::kMaxIcon);
    // Here -1 is kept as a legal level, while an icon of -1 becomes 0.
    item.level = std::clamp(fields.level, -1, CNewItemTable::kMaxLevel);
    for (int k = 0; k < CGameItem::kRows; ++k) {
        item.effect[k] = std::clamp(fields.effectKind[k], -1, CNewItemTable::kMaxEffect);
        item.effect[CGameItem::kRows + k] = std::clamp(fields.effectValue[k], -limit, limit);
        item.ability[k] = std::clamp(fields.abilityId[k], -1, CNewItemTable::kMaxAbility);
        item.ability[CGameItem::kRows + k] = std::clamp(fields.abilityValue[k], -limit, limit);
        item.skill[k] = std::clamp(fields.skillId[k], -1, CNewItemTable::kMaxSkill);
    }
    item.cost = std::clamp(fields.cost, -1, CGameItem::kMaxPrice);
    item.price = std::clamp(fields.price, -1, CGameItem::kMaxPrice);
}

} // namespace orders
