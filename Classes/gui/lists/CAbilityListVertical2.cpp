/*
 * Fills the cells of a compact ability grid, each with an ability's name and its value on a grade
 * picture. The element points to the ability index and the general comes from the _general member.
 */
#include "gui/lists/CAbilityListVertical2.h"

#include "common/FormatText.h"
#include "general/CGeneral.h"
#include "gui/widgets/AbilityGrade.h"
#include "gui/elements/ElementColumnRanges.h"
#include "gui/elements/ElementColumns.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"

using namespace cocos2d;

CAbilityListVertical2* CAbilityListVertical2::create(int x, int y, int width, int height, CMouseProtocol* owner,
                                                     Node* parent)
{
    return initCreatedList(new CAbilityListVertical2(), x, y, width, height, owner, parent);
}

std::string CAbilityListVertical2::getRowTemplateFile()
{
    return rowTemplatePath("ability_vertical_item_2.csb");
}

Size CAbilityListVertical2::getCellSize()
{
    return Size(260.f, 45.f);
}

void CAbilityListVertical2::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    int index = *static_cast<const int*>(element);
    // Read once ahead of the loop, because both the grade picture and the number depend on it;
    // without a general it is 0.
    int value = _general != nullptr ? _general->getAbility(index) : 0;
    char buffer[256];
    for (Node* cell : children) {
        switch (cell->getTag()) {
        case kNameCell:
            setCellText(cell, getColumnCaption(kFirstAbilityColumn + index, buffer, int(sizeof buffer)));
            break;
        case kValueCell:
            // One buffer serves the picture name and then the number, so the frame must be set
            // before the text is formatted.
            setCellFrame(cell, getAbilityGradePicture(value, buffer, sizeof buffer));
            setCellText(cell->getChildByTag(0), formatText(buffer, sizeof buffer, "%d", value));
            break;
        default:
            break;
        }
    }
}
