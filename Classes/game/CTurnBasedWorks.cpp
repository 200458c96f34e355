#include "game/CTurnBased.h"

#include "game/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"

int CTurnBased::collectWorks(int type, std::vector<CWork*>& list) const
{
    int added = 0;
    for (CGeneral* general : CGeneralManager::getInstance()->getSlots())
        if (general && general->getWork()->type == type) {
            list.push_back(general->getWork());
            ++added;
        }
    return added;
}
