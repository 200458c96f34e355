/*
 * Gives the sale list its own row template and a parentless factory; the remaining behaviour is
 * inherited from CSaleListBase.
 */
#include "gui/lists/CSellItemList.h"

#include "gui/lists/ListRowSetup.h"

CSellItemList* CSellItemList::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    return initCreatedList(new CSellItemList(), x, y, width, height, owner, nullptr);
}

std::string CSellItemList::getRowTemplateFile()
{
    return rowTemplatePath("sellItemList.csb");
}
