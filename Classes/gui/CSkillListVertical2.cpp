/*
 * Fills rows that each show one skill as a check box with its name, ticked when _general has
 * mastered it. Creation and row layout go through the shared list helpers, and fillItemRow does
 * the work for each row.
 */
#include "gui/CSkillListVertical2.h"

#include "general/CGeneral.h"
#include "gui/ElementColumns.h"
#include "gui/ListRowCells.h"
#include "gui/ListRowSetup.h"
#include "gui/StyleCodes.h"
#include "ui/UICheckBox.h"

using namespace cocos2d;

namespace {

constexpr int kFirstSkillColumn = 80;
constexpr int kMasteredTextStyle = 4;
constexpr int kTextStyle = 49;

} // namespace

CSkillListVertical2* CSkillListVertical2::create(int x, int y, int width, int height, CMouseProtocol* owner,
                                                 Node* parent)
{
    return initCreatedList(new CSkillListVertical2(), x, y, width, height, owner, parent);
}

std::string CSkillListVertical2::getRowTemplateFile()
{
    return rowTemplatePath("skill_vertical_item_2.csb");
}

Size CSkillListVertical2::getCellSize()
{
    return Size(200.f, 60.f);
}

void CSkillListVertical2::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    // The element is a pointer to an int skill index, not to an object. The same index picks the
    // caption, so skill 5 takes column 85.
    int index = *static_cast<const int*>(element);
    // Without a general every skill counts as not mastered.
    bool mastered = _general != nullptr && _general->getSkillLevel(index) >= kMasteredLevel;
    char buffer[256];
    for (Node* cell : children) {
        if (cell->getTag() != kCheckCell)
            continue;
        auto* box = dynamic_cast<ui::CheckBox*>(cell);
        if (box == nullptr)
            continue;
        // The tick only displays a state, so the player must not be able to toggle it.
        box->setTouchEnabled(false);
        box->setSelected(mastered);
        Node* name = box->getChildByTag(0);
        setCellText(name, getColumnCaption(kFirstSkillColumn + index, buffer, int(sizeof buffer)));
        if (name != nullptr)
            applyTextStyle(name, mastered ? kMasteredTextStyle : kTextStyle);
    }
}
