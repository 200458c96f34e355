/*
 * Runs the base list's setup first and, only if that succeeds, clears the general and applies the
 * grid settings.
 */
#include "gui/lists/CGeneralGridList.h"

bool CGeneralGridList::initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner,
                                cocos2d::Node* parent)
{
    if (!CGameListVertical4::initList(x, y, width, height, owner, parent))
        return false;
    _general = nullptr;
    setColumns(kColumns);
    setRowButtonsShown(false);
    return true;
}
