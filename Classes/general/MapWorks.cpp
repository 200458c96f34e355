/*
 * Collects works by type, scanning every slot for idle generals and only the marked ones for other
 * types.
 */
#include "general/MapWorks.h"

#include "general/BusyGeneralMarks.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"

int collectWorks(int type, std::vector<CWork*>& list)
{
    auto& slots = CGeneralManager::getInstance()->getSlots();
    auto add = [&](CGeneral* general) {
        if (general && general->isOnMap() && general->getWork()->type == type)
            list.push_back(general->getWork());
    };
    if (type == CWork::kIdle) {
        for (CGeneral* general : slots)
            add(general);
    } else {
        const BusyGeneralMarks& marks = busyGeneralMarks();
        // The marks give slot indices; going on from i + 1 steps past the one just handled, and
        // reaching kIds ends the walk.
        for (int i = marks.next(0); i < BusyGeneralMarks::kIds; i = marks.next(i + 1))
            add(slots[static_cast<std::size_t>(i)]);
    }
    return static_cast<int>(list.size());
}
