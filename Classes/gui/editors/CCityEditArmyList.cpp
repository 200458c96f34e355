/*
 * Shows one garrison slot per row as five text cells, built on the shared vertical list.
 * buildRowContent makes the labels of a row and tags them 0 to 4; fillItemRow and
 * onRowStateChanged find them again by those tags, so tag, x position and text order must stay in
 * step. The elements are CArmyUnit pointers owned elsewhere and are only read here.
 */
#include "gui/editors/CCityEditArmyList.h"

#include "2d/CCLabel.h"
#include "general/CArmyType.h"
#include "general/CArmyUnit.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/StyleCodes.h"

#include <new>
#include <string>

using namespace cocos2d;

namespace {

constexpr int kArmyRowPictureStyles[] = {7, 8, 9, 10};
constexpr float kArmyRowWidth = 1075.f;
constexpr float kArmyRowHeight = 60.f;
// Left edges of the cells, since the labels are anchored at their left middle. The name cell runs
// from 20 to 280, clear of the next cell at 300.
constexpr float kArmyCellX[CCityEditArmyList::kCellCount] = {20.f, 300.f, 500.f, 700.f, 900.f};
constexpr float kArmyNameWidth = 260.f;
constexpr int kArmyRowFontSize = 24;
constexpr int kArmyRowStyle = 4;
constexpr int kArmyRowSelectedStyle = 5;

} // namespace

CCityEditArmyList* CCityEditArmyList::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    auto* list = new (std::nothrow) CCityEditArmyList();
    if (list == nullptr)
        return nullptr;
    // A failed list is deleted directly because it joins the autorelease pool only after it
    // succeeds; the caller must then attach or retain it.
    if (!list->initAt(x, y, unsigned(width), unsigned(height), owner)) {
        delete list;
        return nullptr;
    }
    list->setItemSpacing(2);
    list->autorelease();
    return list;
}

Size CCityEditArmyList::getCellSize()
{
    return Size(kArmyRowWidth, kArmyRowHeight);
}

void CCityEditArmyList::buildRowContent(Node* row)
{
    for (int cell = 0; cell < kCellCount; ++cell) {
        Label* label = createGameLabel(cell == 0 ? int(kArmyNameWidth) : 180, kArmyRowFontSize);
        if (label == nullptr)
            return;
        label->setTag(cell);
        label->setAnchorPoint(Vec2(0.f, 0.5f));
        label->setPosition(Vec2(kArmyCellX[cell], kArmyRowHeight * 0.5f));
        row->addChild(label);
    }
}

void CCityEditArmyList::fillItemRow(void* element, Node* row, const Vector<Node*>&)
{
    const auto* slot = static_cast<const CArmyUnit*>(element);
    if (slot == nullptr)
        return;
    const CArmyType* type = slot->getArmyType();
    // Same order as the label tags; a slot whose type has no record gets an empty name but keeps
    // its numbers.
    const std::string cells[kCellCount] = {type != nullptr ? type->getName() : "", std::to_string(slot->soldiers),
                                           std::to_string(slot->wounded), std::to_string(slot->exp),
                                           std::to_string(slot->morale)};
    // A label that buildRowContent could not make is skipped.
    for (int cell = 0; cell < kCellCount; ++cell)
        if (auto* label = dynamic_cast<Label*>(row->getChildByTag(cell)))
            label->setString(cells[cell]);
}

void CCityEditArmyList::onRowStateChanged(bool selected, Node* row, bool, int)
{
    for (int cell = 0; cell < kCellCount; ++cell)
        if (Node* label = row->getChildByTag(cell))
            applyTextStyle(label, selected ? kArmyRowSelectedStyle : kArmyRowStyle);
}

void CCityEditArmyList::setRowLook(Node* row, int look)
{
    setPictureLook(row, look, kArmyRowPictureStyles);
}
