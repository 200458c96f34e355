/*
 * Lays out a grid and leaves the look and content of its cells to three functions set by the
 * owner. Each hook from the base list forwards to one of them and does nothing while it is unset.
 */
#include "gui/elements/CCommonCellList.h"

using namespace cocos2d;

CCommonCellList* CCommonCellList::create(int x, int y, int width, int height, CMouseProtocol* owner,
                                         const Size& cellSize)
{
    auto* list = new (std::nothrow) CCommonCellList();
    if (list == nullptr)
        return nullptr;
    if (list->initCells(x, y, width, height, owner, cellSize))
        list->autorelease();
    return list;
}

bool CCommonCellList::initCells(int x, int y, int width, int height, CMouseProtocol* owner, const Size& cellSize)
{
    // Stored before initAt so that getCellSize already gives the right size during the base
    // set-up.
    _cellSize = cellSize;
    if (!initAt(x, y, unsigned(width), unsigned(height), owner))
        return false;
    setItemSpacing(2);
    // Clears the three functions, so the owner has to assign them after create.
    cellFiller = nullptr;
    cellBuilder = nullptr;
    cellStyler = nullptr;
    return true;
}

void CCommonCellList::buildRowContent(Node* row)
{
    if (cellBuilder)
        cellBuilder(row);
}

void CCommonCellList::onRowStateChanged(bool, Node* row, bool, int index)
{
    if (cellFiller)
        cellFiller(getItem(index), row, index);
}

void CCommonCellList::setRowLook(Node* row, int look)
{
    if (rememberLook(row, look) && cellStyler)
        cellStyler(row, look);
}
