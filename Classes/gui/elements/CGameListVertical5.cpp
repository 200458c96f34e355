/*
 * Draws a list whose rows each hold one centred label. buildRowContent adds the label under tag 0,
 * and fillItemRow and onRowStateChanged find it again by that tag, so the three must agree on it.
 * The text comes from labelFiller, which the owner sets after create; while it is empty,
 * fillItemRow leaves the labels alone. createBrowseList and showBrowse wrap the list for picking a
 * single element.
 */
#include "gui/elements/CGameListVertical5.h"

#include "2d/CCLabel.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/StyleCodes.h"
#include "common/Delegate.h"

using namespace cocos2d;

namespace {

constexpr int kTextGridPictureStyles[] = {155, 156, 157, 158};
// Wider texts are scaled down to fit the cell.
constexpr float kMaxTextWidth = 190.f;
// The text styles of the chosen row and of the others, both light on the rows' brown.
constexpr int kChosenRowStyle = 82;
constexpr int kOtherRowStyle = 9;

} // namespace

CGameListVertical5* CGameListVertical5::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    auto* list = new (std::nothrow) CGameListVertical5();
    if (list == nullptr)
        return nullptr;
    if (list->initAt(x, y, unsigned(width), unsigned(height), owner)) {
        list->setItemSpacing(2);
        list->labelFiller = nullptr;
        list->autorelease();
    }
    return list;
}

CGameListVertical5* CGameListVertical5::createBrowseList(Node* holder, CMouseProtocol* owner,
                                                         const std::function<void(void*)>& picked)
{
    if (holder == nullptr)
        return nullptr;
    const Rect column = getLeftColumnRect();
    CGameListVertical5* list =
        create(static_cast<int>(column.origin.x), static_cast<int>(column.origin.y),
               static_cast<int>(column.size.width), static_cast<int>(column.size.height), owner);
    if (list == nullptr)
        return nullptr;
    list->setMaxSelected(1);
    // The delegate holds its own copy of picked, so the caller's function object may be gone by
    // the time a row is toggled.
    list->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([picked](void* element) {
        if (element && picked)
            picked(element);
    }));
    holder->addChild(list);
    return list;
}

void CGameListVertical5::showBrowse(const std::vector<void*>& rows, void* chosen)
{
    // Stays empty when nothing is chosen; otherwise it holds one entry, in keeping with the limit
    // of one selected row.
    std::vector<void*> preselected;
    if (chosen)
        preselected.push_back(chosen);
    fillGameList(this, &rows, 1, &preselected, nullptr, false);
    setVisible(true);
}

Size CGameListVertical5::getCellSize()
{
    return getIconCellSize();
}

void CGameListVertical5::buildRowContent(Node* row)
{
    Label* label = Label::createWithTTF("", getGameFontPath(), 28.f);
    if (label == nullptr)
        return;
    label->setTag(0);
    const Size& size = row->getContentSize();
    label->setPosition(Vec2(size.width * 0.5f, size.height * 0.55f));
    row->addChild(label);
}

void CGameListVertical5::fillItemRow(void* element, Node* row, const Vector<Node*>&)
{
    auto* label = dynamic_cast<Label*>(row->getChildByTag(0));
    if (labelFiller && label != nullptr)
        labelFiller(element, label);
}

void CGameListVertical5::onRowStateChanged(bool selected, Node* row, bool, int)
{
    auto* label = dynamic_cast<Label*>(row->getChildByTag(0));
    if (label == nullptr)
        return;
    applyTextStyle(label, selected ? kChosenRowStyle : kOtherRowStyle);
    // The scale goes back to 1 so that a text that fits does not keep an earlier reduction. The
    // width is read after the style is applied, and getContentSize leaves the node's own scale
    // out: a text 380 wide gets scale 0.5 and shows 190 wide.
    label->setScale(1.f);
    float width = label->getContentSize().width;
    if (width > kMaxTextWidth)
        label->setScale(kMaxTextWidth / width);
}

void CGameListVertical5::setRowLook(Node* row, int look)
{
    setPictureLook(row, look, kTextGridPictureStyles);
}
