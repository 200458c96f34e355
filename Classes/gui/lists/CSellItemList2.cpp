#include "gui/lists/CSellItemList2.h"

#include "gui/lists/ListRowSetup.h"

CSellItemList2* CSellItemList2::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    return initCreatedList(new CSellItemList2(), x, y, width, height, owner, nullptr);
}

std::string CSellItemList2::getRowTemplateFile()
{
    return rowTemplatePath("sellItemList_2.csb");
}
