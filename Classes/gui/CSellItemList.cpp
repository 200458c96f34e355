/*
 * Creates the sell list through the shared list setup, without a parent node, and names its row
 * layout.
 */
#include "gui/CSellItemList.h"

#include "gui/ListRowSetup.h"

CSellItemList* CSellItemList::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    return initCreatedList(new CSellItemList(), x, y, width, height, owner, nullptr);
}

std::string CSellItemList::getRowTemplateFile()
{
    return rowTemplatePath("sellItemList.csb");
}
