/*
 * Writes the item table to disk; a missing table or path and a failed write share one exit, which
 * logs the reason and passes it on.
 */
#include "game/orders/ItemTemplates.h"

#include "common/DebugLog.h"
#include "editor/NewItemList.h"

namespace orders {

bool saveItemTemplates(const TItemListSaveOrder& order, std::string* why)
{
    std::string reason;
    if (order.table == nullptr || order.path.empty())
        reason = "no table or no path";
    else if (order.table->writeNewItems(order.path, &reason))
        return true;
    debugLog("item list %s was not written: %s", order.path.c_str(), reason.c_str());
    if (why)
        *why = reason;
    return false;
}

} // namespace orders
