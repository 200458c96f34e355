#include "gui/lists/CNpcTaskSelectList.h"

#include "gui/lists/ListRowSetup.h"

CNpcTaskSelectList* CNpcTaskSelectList::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    return initCreatedList(new CNpcTaskSelectList(), x, y, width, height, owner, nullptr);
}

std::string CNpcTaskSelectList::getRowTemplateFile()
{
    return rowTemplatePath("npctaskselect.csb");
}
