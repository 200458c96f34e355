/*
 * Shows game elements as table rows made of a tick box, a fixed first column and a strip of
 * further columns that scrolls sideways. Row content is built from the row template, filled with
 * cell texts for the table's current column group, laid out by column width and restyled when a
 * row's state changes. _table supplies the columns, widths and scroll stops and is told of clicks
 * and scrolling; without it rows stay unfilled. The header's x position is the scroll offset
 * shared by the rows, so a row laid out later lines up with the others.
 */
#include "gui/elements/CGameListVertical3.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "2d/CCLabel.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/ListFeedback.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/StyleTables.h"
#include "ui/UICheckBox.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

// Indexed by RowLook, so the order must follow that enum: a selected row (look 2) gets style 9.
constexpr int kTableRowPictureStyles[] = {7, 8, 9, 10};
constexpr int kLabelWidth = 710;
constexpr int kLabelFontSize = 28;
// Node 0 is the row's box and the rest are columns, so at most 20 columns are laid out.
constexpr int kNodeCount = 21;
constexpr int kNoMatchTextId = 25084;
constexpr int kPlainTextStyle = 4;
constexpr int kSelectedTextStyle = 5;
constexpr int kUnwellTextStyle = 21;

// Marks a label that shows a colour its cell asked for, which the row looks leave alone.
class OwnColourMark : public Ref {
public:
    explicit OwnColourMark(bool own) : own(own) {}
    bool own;
};

bool hasOwnColour(Node* label)
{
    // A label that was never marked has no user object; the cast then gives null and the label
    // counts as having no colour of its own.
    auto* mark = dynamic_cast<OwnColourMark*>(label->getUserObject());
    return mark != nullptr && mark->own;
}

void markColour(Node* label, bool own)
{
    // The node retains its user object and lets go of the one it held, so the creator's reference
    // is released here and the mark lives exactly as long as the label keeps it.
    auto* mark = new OwnColourMark(own);
    label->setUserObject(mark);
    mark->release();
}

// A cell's text wraps at its column's width; one that still needs more lines than its row holds, or a word
// wider than its column, is drawn smaller so that it stays inside its cell.
void fitIntoCell(Label* label, float width, float height)
{
    label->setScale(1.f);
    // A hyphened word wider than its column ("Standard-bearer") breaks after its hyphen before anything is
    // written smaller: shrunk whole it fell under the smallest size of the text scale.
    const std::string text = label->getString();
    // Only the first hyphen is used, and not one at either end of the word, which would leave an
    // empty line. Text that already holds a space or line break is left to ordinary wrapping.
    const std::size_t hyphen = text.find('-');
    if (width > 0.f && label->getContentSize().width > width && text.find('\n') == std::string::npos &&
        text.find(' ') == std::string::npos && hyphen != std::string::npos && hyphen > 0 && hyphen + 1 < text.size())
        label->setString(text.substr(0, hyphen + 1) + "\n" + text.substr(hyphen + 1));
    // Measured again, because the break above changes both width and height. A text of 120 by 40
    // in a cell of 100 by 30 gives 0.83 for the width and 0.75 for the height; the smaller, 0.75,
    // makes both fit. A limit of 0 or less is not applied.
    const Size size = label->getContentSize();
    float scale = 1.f;
    if (size.width > width && width > 0.f)
        scale = width / size.width;
    if (size.height > height && height > 0.f)
        scale = std::min(scale, height / size.height);
    label->setScale(scale);
}

Label* gameLabelLike(Node* model)
{
    Label* label = createGameLabel(kLabelWidth, kLabelFontSize);
    if (label == nullptr)
        return nullptr;
    // Centred on its position, because layoutColumns places a label by the middle of its column.
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setHorizontalAlignment(TextHAlignment::CENTER);
    // The tag must survive the replacement: layoutColumns finds the first column's label by its
    // tag.
    label->setTag(model->getTag());
    label->setPosition(model->getPosition());
    return label;
}

bool isTextNode(Node* n)
{
    return dynamic_cast<Label*>(n) != nullptr || dynamic_cast<ui::Text*>(n) != nullptr;
}

std::string lowered(std::string s)
{
    // Works byte by byte. The unsigned char parameter matters: tolower is undefined for negative
    // values, which bytes above 127 would become where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string trimmed(const std::string& s)
{
    // Strips spaces only, not tabs or line breaks; a text of nothing but spaces becomes empty,
    // which searchItems treats as no search.
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return std::string();
    std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// Health states 1..12 and 14 are shown in the unwell colour.
bool isUnwell(int state)
{
    return (state >= 1 && state <= 12) || state == 14;
}

} // namespace

CGameListVertical3* CGameListVertical3::create(int x, int y, int width, int height, CMouseProtocol* owner)
{
    auto* list = new (std::nothrow) CGameListVertical3();
    if (list == nullptr)
        return nullptr;
    if (list->initAt(x, y, unsigned(width), unsigned(height), owner)) {
        list->setItemSpacing(2);
        // The callback is stored in the list itself, so it holds a plain pointer; a retained one
        // would keep the list alive for good.
        list->onHorizontalSwipe = [list](float dx) { list->scrollColumnsBy(int(dx)); };
        list->autorelease();
    }
    return list;
}

Size CGameListVertical3::getCellSize()
{
    return getWideCellSize();
}

// Copies the template's children in their order, which columnNodes relies on: the box first, the
// first column's label second. Text nodes are replaced by game labels, check boxes and layouts are
// cloned, and other kinds of child are left out.
void CGameListVertical3::buildRowContent(Node* row)
{
    auto* tmpl = static_cast<Node*>(_rowTemplate);
    if (row == nullptr || tmpl == nullptr)
        return;
    const float midY = row->getContentSize().height * 0.5f;
    for (Node* child : tmpl->getChildren()) {
        if (isTextNode(child)) {
            if (Label* label = gameLabelLike(child)) {
                label->setPositionY(midY);
                row->addChild(label);
            }
        } else if (auto* box = dynamic_cast<ui::CheckBox*>(child)) {
            auto* copy = static_cast<ui::CheckBox*>(box->clone());
            copy->setTag(box->getTag());
            copy->setSelected(false);
            // The box only displays the selection: its tick is set by onRowStateChanged, so it
            // must not react to touches by itself.
            copy->setTouchEnabled(false);
            copy->setPositionY(midY);
            row->addChild(copy);
        } else if (auto* layout = dynamic_cast<ui::Layout*>(child)) {
            auto* copy = static_cast<ui::Layout*>(layout->clone());
            copy->setTag(layout->getTag());
            copy->setPositionY(0.f);
            if (!copy->getChildren().empty()) {
                Node* holder = copy->getChildren().at(0);
                // Iterates over a copy, because removing a model changes the holder's own child
                // list.
                std::vector<Node*> models(holder->getChildren().begin(), holder->getChildren().end());
                for (Node* model : models) {
                    // The label is made before the model is removed, since it takes the model's
                    // tag and position and the removal may free the model.
                    Label* label = gameLabelLike(model);
                    holder->removeChild(model);
                    if (label == nullptr)
                        continue;
                    label->setPositionY(midY);
                    holder->addChild(label);
                }
            }
            row->addChild(copy);
        }
    }
}

// Returns the box, then the column labels in display order, so column i of the group is node i +
// 1. The first two come from their place among the row's children, the others from the strip,
// which is the scrolling container's first child.
std::vector<Node*> CGameListVertical3::columnNodes(Node* row) const
{
    std::vector<Node*> nodes;
    const auto& children = row->getChildren();
    for (ssize_t i = 0; i < children.size() && i < 2; ++i)
        nodes.push_back(children.at(i));
    Node* container = row->getChildByTag(kScrollingTag);
    if (container != nullptr && !container->getChildren().empty()) {
        for (Node* label : container->getChildren().at(0)->getChildren())
            nodes.push_back(label);
    }
    return nodes;
}

void CGameListVertical3::fillItemRow(void* element, Node* row, const Vector<Node*>&)
{
    const ColumnGroup* group = _table != nullptr ? _table->currentColumnGroup() : nullptr;
    if (group == nullptr)
        return;
    std::vector<Node*> nodes = columnNodes(row);
    for (int i = 0; i < group->count; ++i) {
        if (std::size_t(i + 1) >= nodes.size())
            break;
        auto* label = dynamic_cast<Label*>(nodes[std::size_t(i + 1)]);
        if (label == nullptr)
            continue;
        int column = group->columns[i];
        const float width = _table->shownColumnWidth(i);
        // The line width is set before the text so that it wraps at the column; onRowStateChanged
        // later reads it back as the cell's width.
        label->setMaxLineWidth(width);
        char buffer[256];
        CellColour colour;
        label->setString(getElementCellText(element, column, buffer, sizeof buffer, &colour));
        // A colour of 1, 1, 1 stands for "none asked for"; any other value is the cell's own and
        // is kept through selection changes.
        bool own = !(colour.r == 1 && colour.g == 1 && colour.b == 1);
        if (own)
            label->setTextColor(Color4B(colour.r, colour.g, colour.b, 255));
        else
            applyTextStyle(label, kPlainTextStyle);
        markColour(label, own);
        // Fitted only after the style and text are set, since both decide the size that is
        // measured.
        fitIntoCell(label, width, cellTextHeight());
    }
    layoutColumns(row);
}

float CGameListVertical3::cellTextHeight()
{
    // Leaves 6 units of the cell's height free, so a height of 60 gives 54. A result of 0 switches
    // off the height limit in fitIntoCell.
    return std::max(0.f, getCellSize().height - 6.f);
}

float CGameListVertical3::boxColumnX()
{
    // Where the table's select-all box stands, once per run: every table shares the one layout.
    static float cached = 0.f;
    static bool known = false;
    // Until the table and its box exist the result is 0 and is not remembered, so a later call
    // tries again.
    if (!known && _table != nullptr && _table->getSelectAllBox() != nullptr) {
        Node* box = _table->getSelectAllBox();
        // The box's position is in its parent's space, so it goes through world space to reach
        // that of the rows.
        Vec2 world = box->getParent() != nullptr ? box->getParent()->convertToWorldSpace(box->getPosition())
                                                 : box->getPosition();
        cached = getRowsNode()->convertToNodeSpace(world).x + 3.f;
        known = true;
    }
    return cached;
}

// Places the row's nodes from left to right and hides those past the current group. For example,
// with a row height of 60 and a first column of 101, the first label is centred at 60 + 50 = 110
// and the container starts at 60 + 101 + 3 = 164. A second column of 80 is then centred at 40
// inside the container.
void CGameListVertical3::layoutColumns(Node* row)
{
    const ColumnGroup* group = _table != nullptr ? _table->currentColumnGroup() : nullptr;
    if (group == nullptr)
        return;
    std::vector<Node*> nodes;
    if (Node* box = row->getChildByTag(kBoxTag))
        nodes.push_back(box);
    if (Node* first = row->getChildByTag(0))
        nodes.push_back(first);
    Node* container = row->getChildByTag(kScrollingTag);
    if (container != nullptr && !container->getChildren().empty()) {
        for (Node* label : container->getChildren().at(0)->getChildren())
            nodes.push_back(label);
    }
    // A template without all 21 nodes gets the columns it has.
    float x = getWideRowHeight();
    float containerX = 0.f;
    const int shown = group->count + 1;
    for (int i = 0; i < kNodeCount && i < int(nodes.size()); ++i) {
        Node* node = nodes[std::size_t(i)];
        if (i >= shown) {
            node->setVisible(false);
            continue;
        }
        if (i == 0) {
            node->setPositionX(boxColumnX());
            node->setVisible(_table->areRowBoxesShown());
            continue;
        }
        float width = _table->shownColumnWidth(i - 1);
        // Node 2 is the first label in the strip, so x is now the container's left edge. It must
        // be recorded before the label is placed, as labels from here on are positioned relative
        // to the container.
        if (i == 2 && container != nullptr) {
            containerX = x;
            container->setPositionX(x);
            container->setContentSize(Size(columnsViewWidth(), getCellSize().height));
        }
        if (i == 1)
            node->setPositionX(x + float(int(width) / 2));
        else
            node->setPositionX(float(int(width) / 2) + x - containerX);
        // Provisional for strip labels: placeScrollingCells below hides those the scroll offset
        // would cut.
        node->setVisible(true);
        x += width + 3.f;
    }
    // A row laid out again after the columns moved keeps to the header.
    placeScrollingCells(row, columnOffset());
}

float CGameListVertical3::columnsViewWidth()
{
    const float first = _table != nullptr ? _table->shownColumnWidth(0) : 0.f;
    // What remains right of the fixed part, which must add up as in layoutColumns: with a cell
    // width of 1000, a row height of 60 and a first column of 200, the view is 1000 - 263 = 737
    // wide.
    return getCellSize().width - (getWideRowHeight() + first + 3.f);
}

float CGameListVertical3::columnOffset() const
{
    // 0 is the unscrolled position; scrolling to later columns makes it negative.
    return _header != nullptr ? _header->getPositionX() : 0.f;
}

// Moves the strip inside its container, which itself stays put, and shows only columns that are
// wholly in view at this offset. Without a column group the strip still moves but visibility is
// left as it was.
void CGameListVertical3::placeScrollingCells(Node* row, float offset)
{
    Node* container = row->getChildByTag(kScrollingTag);
    if (container == nullptr || container->getChildren().empty())
        return;
    Node* strip = container->getChildren().at(0);
    strip->setPositionX(offset);
    const ColumnGroup* group = _table != nullptr ? _table->currentColumnGroup() : nullptr;
    if (group == nullptr)
        return;
    // The strip's labels are the columns from the second on, in order; those past the group stay hidden.
    int column = 1;
    for (Node* label : strip->getChildren()) {
        if (column < group->count)
            label->setVisible(_table->isColumnWhole(column, offset));
        ++column;
    }
}

void CGameListVertical3::onRowStateChanged(bool selected, Node* row, bool marked, int index)
{
    int health = 0;
    if (_table != nullptr && _table->isGeneralMarkerSet()) {
        // Items are held untyped, so this cast is valid only when they are generals; the table's
        // marker is the sole check for that.
        if (auto* general = static_cast<CGeneral*>(getItem(index)))
            health = general->getHealthState();
    }
    std::vector<Node*> nodes = columnNodes(row);
    for (Node* node : nodes) {
        if (auto* box = dynamic_cast<ui::CheckBox*>(node)) {
            // Enabled while the tick is set, then disabled again for a marked row, whose selection
            // is fixed.
            box->setEnabled(true);
            box->setSelected(selected);
            box->setEnabled(!marked);
            continue;
        }
        auto* label = dynamic_cast<Label*>(node);
        if (label == nullptr || hasOwnColour(label))
            continue;
        int style = selected ? kSelectedTextStyle : kPlainTextStyle;
        // Health outranks selection: an unwell general keeps the unwell colour even when selected,
        // and another nonzero state, such as 13, gives the plain style.
        if (health != 0)
            style = isUnwell(health) ? kUnwellTextStyle : kPlainTextStyle;
        applyTextStyle(label, style);
        // The chosen look writes larger: the cell's text is fitted again. Where the larger size does not fit
        // and would be written under the plain one, the chosen row keeps the plain size in its own colour: a
        // long title wrapped into one more line and shrunk fell under the smallest size of the text scale.
        fitIntoCell(label, label->getMaxLineWidth(), cellTextHeight());
        if (style == kSelectedTextStyle && label->getScale() < 1.f) {
            applyTextStyle(label, kPlainTextStyle);
            const std::vector<TextStyleRow>& styles = StyleTables::get().textStyles;
            if (static_cast<std::size_t>(kSelectedTextStyle) < styles.size())
                applyTextColor(label, styles[kSelectedTextStyle].colour);
            fitIntoCell(label, label->getMaxLineWidth(), cellTextHeight());
        }
    }
}

void CGameListVertical3::setRowLook(Node* row, int look)
{
    setPictureLook(row, look, kTableRowPictureStyles);
}

void CGameListVertical3::onItemClicked(Node* row, int index)
{
    // Checked here as well because the marked bits are read after the click is handled.
    if (row == nullptr || index < 0 || index >= int(_markedBits.size()))
        return;
    // The table is told in place of the clicked delegate.
    selectClickedRow(row, index);
    if (isIndexMarked(index) || _table == nullptr)
        return;
    // The table hears of the row before any confirm. Where it shows no confirm button, the click
    // itself completes the choice.
    _table->tellRowSelected();
    if (!_table->isConfirmShown())
        _table->confirm(true);
}

// Selects in list order until the limit is reached, or unselects; marked items are skipped both
// ways. With ten items, a limit of 3 and one already selected, the first two free ones are added.
// A limit of 0 or less adds nothing.
void CGameListVertical3::selectAll(bool select)
{
    if (select) {
        for (std::size_t k = 0; k < _items.size() && getSelectedCount() < _limit; ++k) {
            if (_selectedBits[k] || _markedBits[k])
                continue;
            // The bit is set only when the index was accepted, since addToSelection leaves it to
            // the caller; the list and the bits must agree.
            if (addToSelection(int(k)))
                _selectedBits[k] = true;
        }
        if (_table != nullptr && !_table->isConfirmShown()) {
            _table->confirm(true);
            return;
        }
    } else {
        for (std::size_t k = 0; k < _items.size(); ++k) {
            if (_selectedBits[k] && !_markedBits[k]) {
                _selectedBits[k] = false;
                removeSelectionEntry(int(k));
            }
        }
    }
    updateRows(true);
}

void CGameListVertical3::searchItems(const std::string& text)
{
    std::string wanted = lowered(trimmed(text));
    if (wanted.empty() || _table == nullptr || _table->getColumnGroups().empty())
        return;
    // The search looks at the first column of the first group, whichever group is being shown.
    int column = _table->getColumnGroups().front().columns[0];
    std::vector<void*> matches;
    std::vector<void*> misses;
    for (void* e : _items) {
        char buffer[256];
        std::string cell = lowered(getElementCellText(e, column, buffer, sizeof buffer, nullptr));
        (cell.find(wanted) != std::string::npos ? matches : misses).push_back(e);
    }
    if (matches.empty()) {
        showListNotice(kNoMatchTextId);
        return;
    }
    // Collected before setItems, which replaces the items, selection and marks together; all three
    // are passed back so that a search changes only the order.
    std::vector<void*> selected;
    getSelectedItems(selected);
    std::vector<void*> marked;
    getMarkedItems(marked);
    // Selected items lead, then matches, then the rest, each once and otherwise in their former
    // order. With A, B, C, D, where C is selected and B and C match, the result is C, B, A, D.
    std::vector<void*> order = selected;
    for (const auto* group : {&matches, &misses}) {
        for (void* e : *group) {
            if (std::find(order.begin(), order.end(), e) == order.end())
                order.push_back(e);
        }
    }
    // Sorting is off because it would undo the order just built.
    setItems(TGameListItems{&order, _limit, &selected, &marked, false});
    scrollToRow(1);
}

void CGameListVertical3::scrollColumnsBy(int dx)
{
    if (_header == nullptr) {
        scrollColumns(0.f);
        return;
    }
    // The drag moves by pixels; the columns follow it a whole column at a time, so that none is drawn cut.
    float x = _dragOffset + float(dx);
    // The offset stays between the table's minimum, which is negative, and 0, where the first
    // strip column is at its start.
    x = x >= 0.f ? 0.f : x;
    x = std::max(x, _table != nullptr ? _table->minColumnScroll() : float(kMinColumnScroll));
    scrollColumns(_table != nullptr ? _table->nearestColumnStop(x) : x);
    // scrollColumns has just stored the snapped stop, so the unsnapped position is put back. With
    // stops at 0 and -100, three drags of -20 reach -60 and snap to -100; starting from the stop
    // each time, they would stay at 0.
    _dragOffset = x;
}

// Moves the header, the pooled rows and then the table to one offset. It applies x as given,
// without limits or snapping, and makes it the start of the next drag.
void CGameListVertical3::scrollColumns(float x)
{
    _dragOffset = x;
    if (_header != nullptr)
        _header->setPositionX(x);
    for (Node* row : getRowPool()) {
        // The first pooled row without a scrolling part ends the loop, so later rows are not
        // visited.
        if (row->getChildByTag(kScrollingTag) == nullptr)
            break;
        placeScrollingCells(row, x);
    }
    if (_table != nullptr)
        _table->onColumnsScrolled(x);
}
