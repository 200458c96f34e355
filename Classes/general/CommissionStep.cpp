/*
 * Works in two passes: the first ages the commission slots and hands finished items to the
 * player's camp, the second reports them one by one and then together in a closing line.
 */
#include "general/CommissionStep.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/TextById.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <string>

namespace {

} // namespace

std::vector<CGameItem*> stepCommissions()
{
    std::vector<CGameItem*> made;
    CCampManager* camps = CCampManager::getInstance();
    CCamp* player = camps->getPlayerCamp();
    for (TItemCommission& slot : camps->counters.commissions) {
        // An empty slot (modeid 0 or less) stops at the first test, so its monthsWaited is not
        // raised.
        if (slot.modeid <= 0 || ++slot.monthsWaited < TItemCommission::kMonthsToMake)
            continue;
        CGameItem* item = CGameItemManager::getInstance()->createCommissionedItem(slot);
        // Cleared only after the item has been made from the slot's data; the count starts again
        // from its default.
        slot = TItemCommission{};
        made.push_back(item);
        if (player)
            player->addItem(item, 1);
    }
    if (made.empty())
        return made;
    std::string names;
    char name[256];
    char line[1024];
    // Without a player camp the items are still made and reported, with a null capital.
    const CCity* capital = player ? player->getCapital() : nullptr;
    for (const CGameItem* item : made) {
        item->getName(name, sizeof name);
        CReportLog::getInstance()->addReport(capital, 6, formatText(line, sizeof line, textById(71684), name),
                                                  false);
        names += names.empty() ? "" : ", ";
        names += name;
    }
    CReportLog::getInstance()->addReport(capital, 6, formatText(line, sizeof line, textById(71818), names), false);
    return made;
}
