#include "gui/lists/ListRowSetup.h"

#include <algorithm>

#include "common/TextConvert.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/lists/CGameListVertical4.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/lists/ListRowCells.h"
#include "ui/UIImageView.h"

using namespace cocos2d;

std::string rowTemplatePath(const char* name)
{
    char path[512];
    return layerFilePath(name, path, sizeof path);
}

namespace {

// Draws the flag in the middle of a cell of that size, scaled down to fit it (never up).
void fitFlagToCell(CCampFlagIcon* flag, const Size& cell)
{
    if (flag == nullptr || flag->getFlag() == nullptr)
        return;
    // The banner is drawn round its middle: in the cell's middle, and no larger than the cell, it stays inside
    // the row and beside the row's name whatever the picture's size.
    const Size banner = flag->getFlag()->getContentSize();
    float scale = 1.f;
    if (banner.width > 0 && banner.height > 0 && cell.width > 0 && cell.height > 0)
        scale = std::min({1.f, cell.width / banner.width, cell.height / banner.height});
    flag->setScale(scale);
    flag->setPosition(Vec2(cell.width / 2, cell.height / 2));
}

} // namespace

CCampFlagIcon* addCellFlag(Node* rowTemplate, int tag)
{
    Node* cell = rowTemplate != nullptr ? rowTemplate->getChildByTag(tag) : nullptr;
    if (cell == nullptr)
        return nullptr;
    CCampFlagIcon* flag = CCampFlagIcon::create();
    if (flag == nullptr)
        return nullptr;
    flag->setTag(0);
    fitFlagToCell(flag, cell->getContentSize());
    cell->addChild(flag);
    return flag;
}

CGeneralHead* addCellHead(Node* rowTemplate, int tag, int sizeKind)
{
    Node* cell = rowTemplate != nullptr ? rowTemplate->getChildByTag(tag) : nullptr;
    CGeneralHead* head = cell != nullptr ? CGeneralHead::createHead(sizeKind) : nullptr;
    if (head == nullptr)
        return nullptr;
    head->setTag(0);
    cell->addChild(head);
    return head;
}

void addDetailPanelTexts(Node* rowTemplate)
{
    Node* panel = rowTemplate != nullptr ? rowTemplate->getChildByTag(CGameListVertical4::kDetailPanelTag) : nullptr;
    if (panel == nullptr)
        return;
    addCellRichText(panel->getChildByTag(0), 0, 1);
    addCellRichText(panel->getChildByTag(1), 0, 1);
}

void fillDetailPanelTexts(CGameListVertical4* list, void* element, Node* panel)
{
    if (panel == nullptr)
        return;
    fillCellFromProvider(list, element, 2, panel->getChildByTag(0));
    fillCellFromProvider(list, element, 3, panel->getChildByTag(1));
}
