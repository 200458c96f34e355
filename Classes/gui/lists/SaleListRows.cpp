/*
 * Fills the rows of a sale list and runs the edits made on them. fillItemRow ties each row's
 * buttons to its entry: one leads to removeEntry, which passes the entry's stack to the page, the
 * other to askCount. askCount remembers the row in m_countRow and opens the shared number pad,
 * whose result reaches onCountEntered and is written into the entry found at that row.
 */
#include "gui/lists/SaleListRows.h"

#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "game/CaravanTrade.h"
#include "general/CGameItem.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/framework/StyleCodes.h"
#include "gui/lists/ListRowCells.h"
#include "gui/elements/ElementRecords.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

constexpr int kSaleRowSpacing = 10;
constexpr int kSaleLooks[4] = {7, 8, 9, 10};
constexpr int kSaleSelectedStyle = 5;
constexpr int kSaleNormalStyle = 2;
constexpr int kSaleIconKind = 3;

} // namespace

bool CSaleListBase::initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, Node* parent)
{
    if (!CScreenRowList::initList(x, y, width, height, owner, parent))
        return false;
    setItemSpacing(kSaleRowSpacing);
    return true;
}

void CSaleListBase::setRowLook(Node* row, int look)
{
    // A false result means there is nothing to redraw, so the picture and the text styles are left
    // as they are.
    if (!rememberLook(row, look))
        return;
    setPictureLook(row, look, kSaleLooks);
    for (Node* child : row->getChildren())
        if (dynamic_cast<ui::Text*>(child) != nullptr)
            applyTextStyle(child, look == kLookSelected ? kSaleSelectedStyle : kSaleNormalStyle);
}

void CSaleListBase::fillItemRow(void* element, Node* row, const Vector<Node*>& children)
{
    auto* entry = static_cast<TSaleEntry*>(element);
    // An entry without a stack or an item leaves the row untouched, listeners included.
    const CGameItem* item = entry && entry->stack ? entry->stack->item : nullptr;
    if (item == nullptr)
        return;
    char name[256] = "";
    for (Node* cell : children) {
        switch (cell->getTag()) {
        case kNameCell:
            setCellText(cell, item->getName(name, sizeof name));
            break;
        case kCountCell:
            setCellText(cell, std::to_string(entry->count));
            break;
        case kSaleValueCell:
            setCellText(cell, showsValue() ? std::to_string(caravantrade::saleValue(*item, entry->count)) : "");
            break;
        case kCountButtonTag:
            if (auto* button = dynamic_cast<ui::Button*>(cell))
                button->addClickEventListener([this, entry](Ref*) { askCount(entry); });
            break;
        case kRemoveButtonTag:
            if (auto* button = dynamic_cast<ui::Button*>(cell))
                button->addClickEventListener([this, entry](Ref*) { removeEntry(entry); });
            break;
        default:
            break;
        }
    }
    // Runs last, so the hook can overwrite what was filled above.
    if (rowFill)
        rowFill(element, row, children);
}

void CSaleListBase::removeEntry(TSaleEntry* entry)
{
    SoundManager::getInstance()->playUISound(0);
    if (entry != nullptr && onRemove)
        onRemove(entry->stack);
}

int CSaleListBase::countMaximum(const TSaleEntry& entry) const
{
    return entry.stack ? entry.stack->count : 1;
}

void CSaleListBase::askCount(TSaleEntry* entry)
{
    SoundManager::getInstance()->playUISound(0);
    // Cleared first, so an entry no longer in the list leaves -1 and no pad opens. If the entry
    // stood in several rows, the last one would be taken.
    m_countRow = -1;
    for (int i = 0; i < getItemCount(); ++i)
        if (getItem(i) == entry)
            m_countRow = i;
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (entry == nullptr || m_countRow < 0 || pad == nullptr)
        return;
    pad->clearCancelDelegate();
    pad->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
        [this](CNumberInputdlgUI*, int value) { onCountEntered(value); }));
    // A stack of 12 with 3 chosen opens the pad for 1 to 12, starting at 3.
    pad->showNumberInput(1, countMaximum(*entry), entry->count, kSaleIconKind, 0);
}

void CSaleListBase::onCountEntered(int value)
{
    auto* entry = static_cast<TSaleEntry*>(getItem(m_countRow));
    if (entry == nullptr)
        return;
    // Stored as it comes, so the range rests on the limits askCount gave the pad.
    entry->count = value;
    if (onCountChanged)
        onCountChanged();
    refreshRows();
}
