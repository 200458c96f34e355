/*
 * Specialises the sale list in two ways: certain items are capped at one per row, and a click goes
 * straight to toggling the row.
 */
#include "gui/lists/CSellItemList2.h"

#include "general/CGameItem.h"
#include "gui/elements/ElementRecords.h"
#include "gui/lists/ListRowSetup.h"
#include "general/RelationRules.h"

CSellItemList2* CSellItemList2::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    return initCreatedList(new CSellItemList2(), x, y, width, height, owner, nullptr);
}

std::string CSellItemList2::getRowTemplateFile()
{
    return rowTemplatePath("sellItemList_2.csb");
}

int CSellItemList2::countMaximum(const TSaleEntry& entry) const
{
    // An entry without a stack or item gets id 0, outside the card range. Both ends of the range
    // count: 92201 and 92296 give 1.
    const int id = entry.stack && entry.stack->item ? entry.stack->item->id : 0;
    // Cards are handed over one at a time.
    if (isSummonCardItem(id) || (id >= 92201 && id <= 92296))
        return 1;
    return CSaleListBase::countMaximum(entry);
}

void CSellItemList2::onItemClicked(cocos2d::Node* row, int index)
{
    toggleRowByClick(row, index);
}
