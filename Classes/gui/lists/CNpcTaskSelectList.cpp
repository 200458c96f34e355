/*
 * Shows the general behind each NPC, with his name and portrait filled here and anything further
 * left to the owning screen's rowFill. The portrait head is added to the template during initList
 * and looked up again when a row is filled. Selection changes only the text style of the row's
 * direct children.
 */
#include "gui/lists/CNpcTaskSelectList.h"

#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "gui/widgets/CGeneralHead.h"
#include "story/CNpcInfo.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

constexpr int kNpcRowLooks[4] = {11, 12, 13, 14};
constexpr int kNpcRowSelectedStyle = 5;
constexpr int kNpcRowTextStyle = 2;

} // namespace

CNpcTaskSelectList* CNpcTaskSelectList::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    return initCreatedList(new CNpcTaskSelectList(), x, y, width, height, owner, nullptr);
}

bool CNpcTaskSelectList::initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, Node* parent)
{
    if (!CScreenRowList::initList(x, y, width, height, owner, parent))
        return false;
    // Runs after the base initialisation, which has to succeed before the template is asked for.
    if (auto* tmpl = static_cast<Node*>(getRowTemplate()))
        addCellHead(tmpl, kHeadCell, kHeadKind);
    return true;
}

std::string CNpcTaskSelectList::getRowTemplateFile()
{
    return rowTemplatePath("npctaskselect.csb");
}

Size CNpcTaskSelectList::getCellSize()
{
    return Size(774.f, 155.f);
}

void CNpcTaskSelectList::fillItemRow(void* element, Node* row, const Vector<Node*>& children)
{
    const auto* npc = static_cast<const CNpcInfo*>(element);
    // A null element or an NPC without a general still goes through the loop with a null general,
    // so the name and head are set anew instead of keeping those of an earlier element.
    const CGeneral* general = npc ? npc->getGeneral() : nullptr;
    for (Node* cell : children) {
        if (cell->getTag() == kNameCell)
            setCellText(cell, pagetext::fullName(general));
        else if (cell->getTag() == kHeadCell)
            if (auto* head = cellContent<CGeneralHead>(cell))
                head->setGeneral(general, 0);
    }
    // Called last, so whatever rowFill writes to the name or portrait cell replaces the text and
    // head set above.
    CScreenRowList::fillItemRow(element, row, children);
}

void CNpcTaskSelectList::setRowLook(Node* row, int look)
{
    // Nine-slice stretching is turned off before the look is applied, so the look's picture is
    // drawn whole rather than cut.
    if (auto* picture = dynamic_cast<ui::ImageView*>(row))
        picture->setScale9Enabled(false);
    setPictureLook(row, look, kNpcRowLooks);
}

void CNpcTaskSelectList::onRowStateChanged(bool selected, Node* row, bool, int)
{
    if (row == nullptr)
        return;
    for (Node* child : row->getChildren())
        if (dynamic_cast<ui::Text*>(child) != nullptr)
            applyTextStyle(child, selected ? kNpcRowSelectedStyle : kNpcRowTextStyle);
}
