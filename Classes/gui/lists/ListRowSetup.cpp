#include "gui/lists/ListRowSetup.h"

#include "common/TextConvert.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/lists/CGameListVertical4.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/lists/ListRowCells.h"

using namespace cocos2d;

std::string rowTemplatePath(const char* name)
{
    char path[512];
    return layerFilePath(name, path, sizeof path);
}

CCampFlagIcon* addCellFlag(Node* rowTemplate, int tag)
{
    Node* cell = rowTemplate != nullptr ? rowTemplate->getChildByTag(tag) : nullptr;
    if (cell == nullptr)
        return nullptr;
    CCampFlagIcon* flag = CCampFlagIcon::create();
    if (flag == nullptr)
        return nullptr;
    flag->setTag(0);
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
