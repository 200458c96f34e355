/*
 * Keeps every row picture cut and sized like the row template, whatever changes its state. The cut
 * is made again on each state change and on hover enter and leave, while setRowLook only loads the
 * shared frame picture. All of it works on rows that are ImageViews; other nodes are passed over.
 */
#include "gui/lists/CNineSliceRowList.h"

#include "ui/UIImageView.h"

using namespace cocos2d;

namespace {

constexpr int kHoverEnter = 8;
constexpr int kHoverLeave = 16;

} // namespace

Size CNineSliceRowList::getCellSize()
{
    auto* tmpl = static_cast<Node*>(getRowTemplate());
    return tmpl != nullptr ? tmpl->getContentSize() : Size(10.f, 10.f);
}

void CNineSliceRowList::cutRow(Node* row)
{
    auto* image = dynamic_cast<ui::ImageView*>(row);
    if (image == nullptr)
        return;
    image->setScale9Enabled(true);
    if (auto* tmpl = dynamic_cast<ui::ImageView*>(static_cast<Node*>(getRowTemplate())))
        image->setCapInsets(tmpl->getCapInsets());
    // The size comes from getCellSize, so the row matches the space the list gives it.
    image->setContentSize(getCellSize());
}

void CNineSliceRowList::onRowStateChanged(bool, Node* row, bool, int)
{
    cutRow(row);
}

void CNineSliceRowList::setRowLook(Node* row, int look)
{
    // A false answer means there is no look to apply, and the texture load is skipped.
    if (!rememberLook(row, look))
        return;
    if (auto* image = dynamic_cast<ui::ImageView*>(row))
        image->loadTexture(kRowFrame, ui::Widget::TextureResType::PLIST);
}

void CNineSliceRowList::onRowHover(Node* row, int kind)
{
    // The base runs first, so the cut is the last word on the row's shape.
    CGameListVertical4::onRowHover(row, kind);
    if (kind == kHoverEnter || kind == kHoverLeave)
        cutRow(row);
}
