/*
 * Keeps a list of element pointers and shows them as clickable rows, which can be selected up to a
 * limit or marked, a mark making the row ignore selecting clicks. _items, _opened, _selectedBits
 * and _markedBits run in parallel, one entry per item, while _selection holds the picked indexes,
 * so a change of selection has to update both the bit and _selection. setItems loads all of them
 * together; rows are built in createRow and given their item in fillRow. A click runs from
 * onRowClicked through onItemClicked to the selection code, and the click is told last.
 */
#include "gui/elements/CGameListVertical2.h"

#include <algorithm>

#include "gui/elements/ElementOrder.h"
#include "gui/framework/ListFeedback.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIImageView.h"

using namespace cocos2d;

namespace {

// Picture styles of the four looks.
constexpr int kLookPictureStyles[] = {3, 4, 5, 6};
// Template children with this tag stay in the template.
constexpr int kTemplateOnlyTag = 59;

bool contains(const std::vector<void*>& list, const void* e)
{
    return std::find(list.begin(), list.end(), e) != list.end();
}

} // namespace

CGameListVertical2::~CGameListVertical2() = default;

bool CGameListVertical2::initAt(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner)
{
    if (!initWithSize(Size(float(width), float(height))))
        return false;
    _clickSound = 0;
    setMouseOwner(owner);
    _x = x;
    _y = y;
    setBackgroundShown(false);
    setAnchorPoint(Vec2::ZERO);
    setPosition(Vec2(float(x), float(y)));
    return true;
}

// Copies the template's direct children into the new row. Children that are not ui::Widget are
// skipped, since clone() comes from that class.
void CGameListVertical2::buildRowContent(Node* row)
{
    auto* tmpl = static_cast<Node*>(_rowTemplate);
    if (row == nullptr || tmpl == nullptr)
        return;
    for (Node* child : tmpl->getChildren()) {
        if (child->getTag() == kTemplateOnlyTag)
            continue;
        auto* widget = dynamic_cast<ui::Widget*>(child);
        if (widget == nullptr)
            continue;
        ui::Widget* copy = widget->clone();
        copy->setTag(child->getTag());
        row->addChild(copy);
    }
}

// Follows each look change, so that the row keeps the cell size whatever picture it was given.
void CGameListVertical2::resetRowSize(Node* row)
{
    row->setContentSize(getCellSize());
}

// Paints the row from the stored bits. A mark wins over a selection for the look, but
// onRowStateChanged still learns of both. The index must not be negative; only the upper end is
// tested here.
void CGameListVertical2::applyRowState(Node* row, int index)
{
    bool selected = index < int(_selectedBits.size()) && _selectedBits[std::size_t(index)];
    if (isIndexMarked(index)) {
        setRowLook(row, kLookMarked);
        resetRowSize(row);
        onRowStateChanged(selected, row, true, index);
        return;
    }
    setRowLook(row, selected ? kLookSelected : kLookNormal);
    resetRowSize(row);
    onRowStateChanged(selected, row, false, index);
}

// Changes the bit alone; callers bring _selection in line themselves.
void CGameListVertical2::setSelectedBit(int index, bool on)
{
    if (index >= 0 && index < int(_selectedBits.size()))
        _selectedBits[std::size_t(index)] = on;
}

// Shows and tells a selection already recorded: the caller has added the index and set the bit
// before.
void CGameListVertical2::selectByClick(Node* row, int index)
{
    setRowLook(row, kLookSelected);
    resetRowSize(row);
    tellItemToggled(_items[std::size_t(index)]);
    onRowStateChanged(true, row, false, index);
}

void CGameListVertical2::deselectByClick(Node* row, int index)
{
    setRowLook(row, kLookNormal);
    resetRowSize(row);
    // Removed before the toggle is told, so whoever is told finds the selection already without
    // this row. The bit was cleared by toggleClickedRow.
    removeSelectionEntry(index);
    tellItemToggled(_items[std::size_t(index)]);
    onRowStateChanged(false, row, false, index);
}

// Returns true when the row is marked and the click must therefore change nothing; the marked look
// is put back on the way.
bool CGameListVertical2::keepMarkedRow(Node* row, int index)
{
    if (!isIndexMarked(index))
        return false;
    setRowLook(row, kLookMarked);
    resetRowSize(row);
    if (_selectedBits[std::size_t(index)])
        onRowStateChanged(true, row, true, index);
    return true;
}

void CGameListVertical2::toggleClickedRow(Node* row, int index)
{
    bool nowSet = !_selectedBits[std::size_t(index)];
    setSelectedBit(index, nowSet);
    if (nowSet) {
        // The limit may refuse the row, and then the bit is taken back. With a limit of 3 and
        // three rows picked, a click on a fourth leaves _selection as it was and its bit false.
        if (addToSelection(index))
            selectByClick(row, index);
        else
            setSelectedBit(index, false);
    } else {
        deselectByClick(row, index);
    }
}

// Returns whether the click counts, not whether the selection changed: a row refused by the limit,
// or any valid unmarked row under a limit of 0, still gives true and is told as clicked.
bool CGameListVertical2::selectClickedRow(Node* row, int index)
{
    if (row == nullptr || index < 0 || index >= int(_items.size()) || keepMarkedRow(row, index))
        return false;
    if (_limit > 1) {
        toggleClickedRow(row, index);
    } else if (_limit == 1) {
        // With a limit of 1 a click replaces the earlier pick. Clearing comes first, as
        // addToSelection would refuse while the old entry is there; clicking the picked row again
        // leaves it picked.
        clearSelection();
        addToSelection(index);
        setSelectedBit(index, true);
        selectByClick(row, index);
    }
    return true;
}

void CGameListVertical2::onItemClicked(Node* row, int index)
{
    if (selectClickedRow(row, index))
        tellClicked(index);
}

void CGameListVertical2::onRowClicked(Ref* sender)
{
    auto* row = dynamic_cast<Node*>(sender);
    if (row == nullptr)
        return;
    int index = row->getTag();
    onItemClicked(row, index);
    // The first row plays no sound: its tag is 0, which the sound test takes for "no row".
    if (index > 0 && !isIndexMarked(index))
        playListSound(_clickSound);
}

void CGameListVertical2::clearItems()
{
    _opened.clear();
    // Runs while the marks still exist, because it repaints the visible rows and looks up the mark
    // of each.
    clearSelection();
    _items.clear();
    _selectedBits.clear();
    _markedBits.clear();
    clearRows();
    setVisible(false);
    _clickSound = 0;
}

void CGameListVertical2::setRowLook(Node* row, int look)
{
    setPictureLook(row, look, kLookPictureStyles);
}

// Refuses looks outside 0 to 3, which also keeps setPictureLook inside its four styles: look 2
// reads styles[2], which is 5 in the table above.
bool CGameListVertical2::rememberLook(Node* row, int look)
{
    if (row == nullptr || look < 0 || look > 3)
        return false;
    _looks[row] = look;
    return true;
}

void CGameListVertical2::setPictureLook(Node* row, int look, const int (&styles)[4])
{
    if (rememberLook(row, look))
        applyPictureStyle(row, styles[look]);
}

// Gives -1 for a row whose look was never stored.
int CGameListVertical2::getRowLook(Node* row) const
{
    auto it = _looks.find(row);
    return it != _looks.end() ? it->second : -1;
}

void CGameListVertical2::onRowHover(Node* row, int kind)
{
    if (row == nullptr || row->getTag() < 0)
        return;
    int index = row->getTag();
    // Hover borrows the selected look without selecting anything. Marked and selected rows are
    // left out, or the pointer leaving a selected row would paint it as normal.
    if (isIndexMarked(index) || isIndexSelected(index))
        return;
    if (kind == 8)
        setRowLook(row, kLookSelected);
    else if (kind == 16)
        setRowLook(row, kLookNormal);
    resetRowSize(row);
}

Node* CGameListVertical2::obtainRow(int index)
{
    if (index < 0 || index >= int(_items.size()))
        return nullptr;
    return MyListView2::obtainRow(index);
}

// Builds an empty row; its item comes later through fillRow. The click listener captures this
// list, so a row must not be clicked after the list is gone.
Node* CGameListVertical2::createRow(int, void*)
{
    auto* row = ui::ImageView::create();
    // Without this the image view would take its size from the picture instead of the size set
    // below.
    row->ignoreContentAdaptWithSize(false);
    row->setAnchorPoint(Vec2(0.5f, 1.0f));
    row->setScale9Enabled(true);
    setRowLook(row, kLookNormal);
    row->setContentSize(getCellSize());
    buildRowContent(row);
    row->setTouchEnabled(true);
    row->addClickEventListener([this](Ref* sender) { onRowClicked(sender); });
    row->setTag(0);
    return row;
}

void CGameListVertical2::fillRow(Node* row, int index)
{
    if (row == nullptr || index < 0 || index >= int(_items.size()))
        return;
    prepareRow(row, index);
    fillItemRow(_items[std::size_t(index)], row, row->getChildren());
    // Comes last, so the look and the state hook work on a row that already holds its item's
    // content.
    applyRowState(row, index);
}

// Replaces the whole content. Null vectors in the record count as empty, and preselected elements
// that are not among the items are dropped. The limit is not applied to the preselection.
void CGameListVertical2::setItems(const TGameListItems& record)
{
    _opened.clear();
    _items.clear();
    _selectedBits.clear();
    _markedBits.clear();
    _selection.clear();
    clearRowGap(true);

    // Copied first: the caller may pass this list's own vectors.
    std::vector<void*> source = record.items != nullptr ? *record.items : std::vector<void*>();
    std::vector<void*> working = record.preselected != nullptr ? *record.preselected : std::vector<void*>();
    std::vector<void*> marked = record.marked != nullptr ? *record.marked : std::vector<void*>();
    for (std::size_t k = 0; k < source.size(); ++k) {
        void* e = source[k];
        _items.push_back(e);
        _opened.push_back(false);
        auto found = std::find(working.begin(), working.end(), e);
        bool selected = found != working.end();
        if (selected) {
            // Each preselected entry serves one item: with items A, A, B and A preselected once,
            // only index 0 is selected. Marks are not used up, so marking A marks both.
            working.erase(found);
            _selection.push_back(int(k));
        }
        _selectedBits.push_back(selected);
        _markedBits.push_back(contains(marked, e));
    }
    _limit = record.limit;

    int columns = std::max(1, getColumns());
    int count = int(_items.size());
    // Rounds up so that a part-filled last row counts: 10 items in 3 columns give (10 + 2) / 3 = 4
    // rows.
    setRowCount(columns > 1 ? (count + columns - 1) / columns : count);
    if (record.sort)
        sortOnSet();
    if (!_selection.empty())
        scrollToRow((_selection.front() + 1 + columns - 1) / columns);
    updateRows(true);
    onItemsSet();
    setVisible(true);
}

void CGameListVertical2::fillGameList(CGameListVertical2* list, const std::vector<void*>* items, int limit,
                                      const std::vector<void*>* preselected, const std::vector<void*>* marked,
                                      bool sort)
{
    if (list == nullptr)
        return;
    list->setItems(TGameListItems{items, limit, preselected, marked, sort});
}

// Selection and marks are saved as element pointers and looked up again afterwards, since sorting
// makes the old indexes meaningless. _selection then follows the new item order, and opened flags
// are reset.
void CGameListVertical2::sortItems(int key, bool descending)
{
    setElementSortColumn(key);
    std::vector<void*> selected;
    getSelectedItemsInOrder(selected);
    std::vector<void*> marked;
    getMarkedItems(marked);

    // Both directions use a strict comparison, so elements that compare equal keep their present
    // order whether ascending or descending.
    std::stable_sort(_items.begin(), _items.end(), [key, descending](void* a, void* b) {
        int order = compareElements(a, b, key);
        return descending ? order > 0 : order < 0;
    });

    clearSelection();
    for (std::size_t k = 0; k < _items.size(); ++k) {
        bool on = contains(selected, _items[k]) && addToSelection(int(k));
        _selectedBits[k] = on;
        _markedBits[k] = contains(marked, _items[k]);
        _opened[k] = false;
    }
    updateRows(true);
    scrollToRow(_selection.empty() ? 1 : _selection.back() + 1);
}

// Drops the selection without telling items of a toggle, though the state hook runs for each
// visible row. Hidden rows get their look when they are filled again.
void CGameListVertical2::clearSelection()
{
    _selection.clear();
    std::fill(_selectedBits.begin(), _selectedBits.end(), false);
    for (Node* row : getRowPool()) {
        if (!row->isVisible())
            continue;
        int index = row->getTag();
        bool marked = isIndexMarked(index);
        setRowLook(row, marked ? kLookMarked : kLookNormal);
        resetRowSize(row);
        onRowStateChanged(false, row, marked, index);
    }
}

void* CGameListVertical2::getItem(int index) const
{
    return index >= 0 && index < int(_items.size()) ? _items[std::size_t(index)] : nullptr;
}

void* CGameListVertical2::getSelectedItem(int n) const
{
    if (n < 0 || n >= int(_selection.size()))
        return nullptr;
    return getItem(_selection[std::size_t(n)]);
}

int CGameListVertical2::getSelectedIndex(int n) const
{
    return n >= 0 && n < int(_selection.size()) ? _selection[std::size_t(n)] : -1;
}

bool CGameListVertical2::isIndexSelected(int index) const
{
    return std::find(_selection.begin(), _selection.end(), index) != _selection.end();
}

bool CGameListVertical2::isIndexMarked(int index) const
{
    return index >= 0 && index < int(_markedBits.size()) && _markedBits[std::size_t(index)];
}

bool CGameListVertical2::isIndexOpened(int index) const
{
    return index >= 0 && index < int(_opened.size()) && _opened[std::size_t(index)];
}

// Appends in list order, whereas getSelectedItemsInOrder follows _selection. Neither empties out
// first.
void CGameListVertical2::getSelectedItems(std::vector<void*>& out) const
{
    for (std::size_t k = 0; k < _items.size(); ++k) {
        if (_selectedBits[k])
            out.push_back(_items[k]);
    }
}

void CGameListVertical2::getSelectedItemsInOrder(std::vector<void*>& out) const
{
    for (int index : _selection) {
        if (index >= 0 && index < int(_items.size()))
            out.push_back(_items[std::size_t(index)]);
    }
}

void CGameListVertical2::getMarkedItems(std::vector<void*>& out) const
{
    for (std::size_t k = 0; k < _items.size(); ++k) {
        if (_markedBits[k])
            out.push_back(_items[k]);
    }
}

void CGameListVertical2::getAllItems(std::vector<void*>& out) const
{
    out.insert(out.end(), _items.begin(), _items.end());
}

// Fails once the limit is reached. It neither sets the bit nor looks for an index already present,
// so callers must do both.
bool CGameListVertical2::addToSelection(int index)
{
    if (int(_selection.size()) >= _limit)
        return false;
    _selection.push_back(index);
    return true;
}

void CGameListVertical2::removeSelectionEntry(int index)
{
    auto it = std::find(_selection.begin(), _selection.end(), index);
    if (it != _selection.end())
        _selection.erase(it);
}

// Removes the first selection entry that holds this element. Only the data changes: no row is
// repainted and nothing is told.
void CGameListVertical2::deselectItem(void* element)
{
    for (auto it = _selection.begin(); it != _selection.end(); ++it) {
        if (getItem(*it) == element) {
            setSelectedBit(*it, false);
            _selection.erase(it);
            return;
        }
    }
}

// Takes a new limit only if it is above the present selection count: with 3 rows selected, 4 is
// taken and 3 is ignored.
void CGameListVertical2::setMaxSelected(int n)
{
    if (n > int(_selection.size()))
        _limit = n;
}

// Toggles whatever the limit is. Under a limit of 1 it can therefore deselect the picked row, and
// it refuses a second row instead of replacing the first.
void CGameListVertical2::toggleRowByClick(cocos2d::Node* row, int index)
{
    if (row == nullptr || index < 0 || index >= int(_items.size()) || keepMarkedRow(row, index))
        return;
    toggleClickedRow(row, index);
    tellClicked(index);
}
