/*
 * Keeps a pool of table screens that list game elements, with tabs for column groups, sortable
 * headers, sideways column scrolling, search and selection. A caller gets a table by key, opens it
 * with openList and learns of confirm or cancel through the result delegate; closeList then
 * returns the table to the pool. This class handles the frame, tabs and headers, while the inner
 * _list holds rows and selection. switchGroup measures and lays out the columns, and the scrolling
 * methods read the positions it leaves behind. Sort column, sort direction and referenceGeneral
 * are shared by all tables.
 */
#include "gui/elements/CGameElementList.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "2d/CCLabel.h"
#include "2d/CCSprite.h"
#include "common/ElementColumns.h"
#include "common/LanguageManager.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/ElementOrder.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/ListFeedback.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PopupHost.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "platform/CPlatformSdk.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

using namespace cocos2d;

// One value for all tables. Creating a table, closing one or destroying the pool resets it to
// null, so set it only after the table has been obtained.
CGeneral* CGameElementList::referenceGeneral = nullptr;

namespace {

constexpr int kTabHolderTag = 118;
// The room a tab leaves on each side of its caption.
constexpr float kTabCaptionMargin = 6.f;
// The tab column's scroll bar keeps within the captions' margin, light over the dark tabs.
constexpr float kTabScrollBarWidth = 4.f;
const Color3B kTabScrollBarColour(240, 200, 90);
// The header frame and the confirm button carry the same tag, 200. They do not clash because one
// is looked up under the header and the other under the panel.
constexpr int kHeaderFrameTag = 200;
constexpr int kTitleTag = 269;
constexpr int kConfirmTag = 200;
constexpr int kCancelTag = 201;
constexpr int kSelectAllTag = 108;
constexpr int kSearchTag = 112;
constexpr int kListHolderTag = 542;
constexpr int kTitleTextId = 71474;
constexpr int kSearchTextId = 25082;
constexpr int kSearchMaxChars = 40;
constexpr float kHeaderHeight = 66.f;
constexpr float kHeaderStartX = 320.f;
constexpr float kHeaderRightEdge = 1840.f;
constexpr float kHeaderCaptionMargin = 6.f;
// A cell's text keeps this much room on each side; no column gets narrower than the least width.
constexpr float kCellMargin = 10.f;
constexpr float kLeastColumnWidth = 60.f;
constexpr int kCellFontSize = 28;
constexpr int kCellTextStyle = 4;
constexpr float kColumnGap = 3.f;
constexpr float kArrowSize = 36.f;
constexpr float kArrowFontSize = 28.f;
constexpr int kArrowButtonStyle = 67;
constexpr int kOkSound = 0;
constexpr int kCancelSound = 1;

// The live lists, kept until the process ends.
std::vector<CGameElementList*>& thePool()
{
    static std::vector<CGameElementList*> lists;
    return lists;
}

void tellListeners(std::array<galehold::COwnedDelegate<bool>, 2>& listeners, bool open)
{
    for (auto& l : listeners)
        l.call(open);
}

} // namespace

CGameElementList::~CGameElementList() = default;

// Looks first for the table already held by this key, then for a hidden one whose key is 0, and
// creates a table only when both fail. Key 0 marks a free table, so it can't serve as an owner's
// key. A table claimed here stays claimed until closeList, even if it is never opened. Returns
// null when the screen can't be built.
CGameElementList* CGameElementList::getInstance(int key)
{
    for (CGameElementList* t : thePool()) {
        if (t->_ownerKey == key)
            return t;
    }
    for (CGameElementList* t : thePool()) {
        if (!t->isVisible() && t->_ownerKey == 0) {
            t->_ownerKey = key;
            return t;
        }
    }
    auto* table = new (std::nothrow) CGameElementList();
    if (table == nullptr)
        return nullptr;
    if (!table->init()) {
        // Without its screen file a table cannot show anything; callers get none.
        delete table;
        return nullptr;
    }
    table->_ownerKey = key;
    thePool().push_back(table);
    return table;
}

// The remembered pointer is overwritten on every call, so a table destroyed with the pool is not
// handed out again. The marker is only ever switched on here; closeList switches it off.
CGameElementList* CGameElementList::named(int key, CGameElementList*& remembered, bool generalMarker)
{
    remembered = getInstance(key);
    if (remembered != nullptr && generalMarker)
        remembered->_generalMarker = true;
    return remembered;
}

// Defines one getter per key. Callers should fetch the table anew for each use, because after
// closeList another key may take over the same object.
#define ELEMENT_LIST_GETTER(name, key, marker)                                                                         \
    CGameElementList* CGameElementList::name()                                                                         \
    {                                                                                                                  \
        static CGameElementList* remembered = nullptr;                                                                 \
        return named(key, remembered, marker);                                                                         \
    }

ELEMENT_LIST_GETTER(getMain, kMainKey, true)
ELEMENT_LIST_GETTER(getEditorList, kEditorKey, false)
ELEMENT_LIST_GETTER(getSubCampList, kSubCampKey, false)
ELEMENT_LIST_GETTER(getAttributeInfoList, kAttributeInfoKey, false)
ELEMENT_LIST_GETTER(getRelationList, kRelationKey, true)
ELEMENT_LIST_GETTER(getCityList, kCityKey, false)
ELEMENT_LIST_GETTER(getCampList, kCampKey, false)
ELEMENT_LIST_GETTER(getEquipList, kEquipKey, false)
ELEMENT_LIST_GETTER(getUnitList, kUnitKey, false)
ELEMENT_LIST_GETTER(getArmyTypeList, kArmyTypeKey, false)
ELEMENT_LIST_GETTER(getItemList, kItemKey, false)
ELEMENT_LIST_GETTER(getTechnologyList, kTechnologyKey, false)
ELEMENT_LIST_GETTER(getOfficeList, kOfficeKey, false)
ELEMENT_LIST_GETTER(getOfficeBriefList, kOfficeBriefKey, false)
ELEMENT_LIST_GETTER(getTroopsList, kTroopsKey, false)
ELEMENT_LIST_GETTER(getExpandList, kExpandKey, false)
ELEMENT_LIST_GETTER(getCountryList, kCountryKey, false)

#undef ELEMENT_LIST_GETTER

const std::vector<CGameElementList*>& CGameElementList::pool()
{
    return thePool();
}

// The pool is swapped empty first, so nothing that asks for it during the teardown finds a table
// about to go. removeFromParent gives up the parent's reference and release the one held since
// new.
void CGameElementList::destroyPool()
{
    std::vector<CGameElementList*> tables;
    tables.swap(thePool());
    for (CGameElementList* t : tables) {
        removeOpenScreen(t);
        t->removeFromParent();
        t->release();
    }
    referenceGeneral = nullptr;
}

std::vector<ColumnGroup>* CGameElementList::setupColumns(int layoutKind, std::vector<ColumnGroup>& groups)
{
    return setupElementColumns(layoutKind, groups);
}

// Sorts in place and returns the same vector. The shared sort column is set for the length of the
// sort and then put back, so an open table's header state is not disturbed. Both directions use a
// strict comparison and a stable sort, so equal elements keep their given order whether ascending
// or descending.
std::vector<void*>& CGameElementList::sortElements(std::vector<void*>& elements, int column, bool ascending)
{
    int saved = elementSortColumn();
    setElementSortColumn(column);
    std::stable_sort(elements.begin(), elements.end(), [column, ascending](void* a, void* b) {
        int order = compareElements(a, b, column);
        return ascending ? order < 0 : order > 0;
    });
    setElementSortColumn(saved);
    return elements;
}

// The order matters: findNodes fills the pointers that bindActions and createInnerList use without
// checking. A false return makes getInstance delete the table before it enters the pool.
bool CGameElementList::init()
{
    if (!Layer::init())
        return false;
    _ownerKey = 0;
    referenceGeneral = nullptr;
    _generalMarker = false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    if (root == nullptr || !findNodes(root))
        return false;
    bindActions();
    createInnerList();
    attachPopup(this);
    fitBackdropAndPanel(_backdrop, _panel);
    return true;
}

// Collects the widgets by tag and fails if a required one is missing. The title and search button
// are optional, so later code checks them for null. This must run before the first layoutHeader,
// which replaces the header buttons' tags with column ids.
bool CGameElementList::findNodes(Node* root)
{
    _backdrop = root->getChildByTag(kBackdropTag);
    _panel = root->getChildByTag(kPanelTag);
    if (_panel == nullptr)
        return false;
    _rowTemplate = dynamic_cast<Sprite*>(_panel->getChildByTag(2));
    Node* tabs = _panel->getChildByTag(0);
    Node* header = _panel->getChildByTag(1);
    _tabBar = tabs != nullptr ? dynamic_cast<ui::ScrollView*>(tabs->getChildByTag(kTabHolderTag)) : nullptr;
    Node* tabHolder = _tabBar != nullptr ? _tabBar->getChildByTag(kTabHolderTag) : nullptr;
    _headerFrame = header != nullptr ? dynamic_cast<ui::Layout*>(header->getChildByTag(kHeaderFrameTag)) : nullptr;
    _title = dynamic_cast<ui::Text*>(_panel->getChildByTag(kTitleTag));
    _confirm = dynamic_cast<ui::Button*>(_panel->getChildByTag(kConfirmTag));
    _cancelButton = dynamic_cast<ui::Button*>(_panel->getChildByTag(kCancelTag));
    _selectAll = dynamic_cast<ui::CheckBox*>(_panel->getChildByTag(kSelectAllTag));
    _search = dynamic_cast<ui::Button*>(_panel->getChildByTag(kSearchTag));
    if (_rowTemplate == nullptr || tabHolder == nullptr || _headerFrame == nullptr || _confirm == nullptr ||
        _cancelButton == nullptr || _selectAll == nullptr || _headerFrame->getChildren().empty() ||
        _panel->getChildByTag(kListHolderTag) == nullptr)
        return false;
    _rowTemplate->setVisible(false);
    for (int i = 0; i < kTabCount; ++i) {
        _tabs[std::size_t(i)] = dynamic_cast<ui::CheckBox*>(tabHolder->getChildByTag(i));
        if (_tabs[std::size_t(i)] == nullptr)
            return false;
    }
    // The header is known to exist here, because a null one would have left _headerFrame null and
    // returned above. Button 0 sits directly under it and stays put, while the others sit on the
    // strip that scrolls sideways.
    _headers[0] = dynamic_cast<ui::Button*>(header->getChildByTag(0));
    Node* scrolling = _headerFrame->getChildren().at(0);
    for (int i = 1; i < kHeaderCount; ++i)
        _headers[std::size_t(i)] = dynamic_cast<ui::Button*>(scrolling->getChildByTag(i));
    return std::all_of(_headers.begin(), _headers.end(), [](ui::Button* b) { return b != nullptr; });
}

void CGameElementList::bindActions()
{
    // The tabs fill the column's width, so a "more below" arrow would stand over a caption: a column with more
    // tabs than it shows keeps its scroll bar shown instead (showTabScrollBar).
    _tabBar->setArrowHintsEnabled(false);
    _tabBar->setBounceEnabled(true);
    for (ui::CheckBox* tab : _tabs) {
        tab->setSelected(false);
        // Clicking the tab that is already chosen reports it as unselected. switchGroup then sets
        // it selected again, so one tab stays lit, and no sound is played.
        tab->addEventListener([this, tab](Ref*, ui::CheckBox::EventType type) {
            switchGroup(tab->getTag(), type == ui::CheckBox::EventType::SELECTED);
        });
    }
    // The tag is read at click time, not when binding, because layoutHeader stores the id of the
    // column currently shown in it.
    for (ui::Button* b : _headers)
        b->addClickEventListener([this, b](Ref*) { onHeaderClicked(b->getTag()); });
    _headerFrame->setClippingEnabled(true);
    if (_search != nullptr)
        _search->addClickEventListener([this](Ref*) {
            playListSound(kOkSound);
            TInputBoxInfo info;
            const char* prompt = CLanguageManager::getInstance()->getText(kSearchTextId);
            info.title = prompt;
            info.hint = prompt;
            info.maxLength = kSearchMaxChars;
            // The text comes a moment later, when the list may already be gone.
            std::weak_ptr<int> alive = _alive;
            info.onResult = [this, alive](const std::string& text) {
                if (!alive.expired())
                    onSearchText(text);
            };
            CPlatformSdk::getInstance()->showSingleLineInput(info);
        });
    _confirm->addClickEventListener([this](Ref*) { confirm(true); });
    _cancelButton->addClickEventListener([this](Ref*) {
        playListSound(kCancelSound);
        cancel();
    });
    _selectAll->addEventListener([this](Ref*, ui::CheckBox::EventType type) {
        playListSound(kOkSound);
        onSelectAll(type == ui::CheckBox::EventType::SELECTED);
    });
}

void CGameElementList::createInnerList()
{
    _list = CGameListVertical3::create(225, 65, 1625, 850, this);
    _list->setItemToggledDelegate(nullptr);
    _list->setRowTemplate(_rowTemplate);
    _list->setBackgroundShown(false);
    _list->setOwnerTable(this);
    // The strip given to the list is the node getHeaderNode returns; its x position is the column
    // offset that stepColumns reads.
    _list->setHeaderNode(_headerFrame->getChildren().at(0));
    _list->setSwipeEnabled(true);
    _panel->getChildByTag(kListHolderTag)->addChild(_list);
    createColumnArrows();
}

// Fills and shows the table. The unnamed int is ignored. Cancelling, the sort state and the
// current group are reset at each opening, so setCancelable(false) has to come after this call.
void CGameElementList::openList(const std::vector<void*>& elements, const std::vector<ColumnGroup>& groups,
                                int selectionMode, const std::vector<void*>* preselected,
                                const std::vector<void*>* marked, int, bool confirmShown, bool selectAllEnabled,
                                int rowSoundKind)
{
    tellListeners(_openListeners, true);
    _cancelable = true;
    _cancelButton->setVisible(true);
    _rowBoxesShown = true;
    _confirmShown = confirmShown;
    _currentGroup = 0;
    _selectAll->setSelected(false);
    setElementSortColumn(kNoSortColumn);
    setElementSortDescending(true);
    // Copied first: a caller may pass this table's own groups back in.
    std::vector<ColumnGroup> taken = groups;
    _groups.clear();
    // The box starts ticked when everything selectable is already chosen, for example three
    // preselected elements with a selectionMode of 3.
    if (preselected != nullptr && int(preselected->size()) == selectionMode)
        _selectAll->setSelected(true);
    // Groups, then items, then switchGroup: the widths are measured from the rows of the group
    // shown, so both must be in place before the layout.
    takeOverGroups(taken);
    std::vector<void*> items = elements;
    _list->setClickSound(rowSoundKind);
    _list->setItems(TGameListItems{&items, selectionMode, preselected, marked, false});
    switchGroup(0, false);
    attachPopup(this);
    setLocalZOrder(int(takeScreenZOrder()));
    setVisible(true);
    if (_title != nullptr)
        _title->setString(CLanguageManager::getInstance()->getText(kTitleTextId));
    _confirm->setVisible(_confirmShown);
    // With no rows there is nothing to select, so the box is disabled whatever the caller asked
    // for.
    _selectAll->setEnabled(selectAllEnabled && !elements.empty());
    pushOpenScreen(this, this);
}

// Shows one tab per group with its caption and hides the rest. Groups beyond kTabCount are
// dropped, and with no groups the tab column keeps its old size.
void CGameElementList::takeOverGroups(const std::vector<ColumnGroup>& groups)
{
    for (ui::CheckBox* tab : _tabs)
        tab->setVisible(false);
    ui::CheckBox* last = nullptr;
    for (std::size_t i = 0; i < groups.size() && i < std::size_t(kTabCount); ++i) {
        _groups.push_back(groups[i]);
        ui::CheckBox* tab = _tabs[i];
        tab->setVisible(true);
        if (!tab->getChildren().empty()) {
            if (auto* text = dynamic_cast<ui::Text*>(tab->getChildren().at(0))) {
                text->setString(CLanguageManager::getInstance()->getText(std::uint32_t(groups[i].caption)));
                // A caption wider than its tab ("Technologies") is written smaller, not past the tab's edges.
                fitTextToWidth(text, tab->getContentSize().width - 2 * kTabCaptionMargin);
            }
        }
        last = tab;
    }
    if (last == nullptr)
        return;
    ui::CheckBox* first = _tabs[0];
    float top = first->getTopBoundary();
    // The height spans from the first tab's top to the last shown tab's bottom, but is never less
    // than the view. Tabs spanning 700 in a view of 600 give 700 and a scroll bar; tabs spanning
    // 400 give 600 and none.
    float height = std::max(top - last->getBottomBoundary(), _tabBar->getContentSize().height);
    // Before the size: setting it places the bar where its margins now say.
    showTabScrollBar(height > _tabBar->getContentSize().height);
    _tabBar->setInnerContainerSize(Size(_tabBar->getInnerContainerSize().width, height));
    // The holder hangs its tabs from its own y, so it moves up with the inner height to keep the
    // first tab at the top.
    if (Node* holder = _tabBar->getChildByTag(kTabHolderTag))
        holder->setPositionY(height);
}

void CGameElementList::showTabScrollBar(bool overflowing)
{
    _tabBar->setScrollBarEnabled(overflowing);
    if (!overflowing)
        return;
    _tabBar->setScrollBarColor(kTabScrollBarColour);
    _tabBar->setScrollBarWidth(kTabScrollBarWidth);
    _tabBar->setScrollBarPositionFromCornerForVertical(Vec2(kTabScrollBarWidth / 2 + 1.f, 0.f));
    _tabBar->setScrollBarOpacity(255);
    _tabBar->setScrollBarAutoHideEnabled(false);
}

// Lights the chosen tab, lays out its columns and redraws the rows. byClick only decides whether
// the sound is played.
void CGameElementList::switchGroup(int group, bool byClick)
{
    for (ui::CheckBox* tab : _tabs) {
        tab->setSelected(tab->getTag() == group);
        applyWidgetStyle(tab);
    }
    // All headers are hidden first, so those left over from a wider group don't remain;
    // layoutHeader shows the ones it needs.
    for (ui::Button* b : _headers)
        b->setVisible(false);
    // The inner max keeps the upper bound at 0 when there are no groups, since clamp needs a range
    // that isn't reversed.
    int g = std::clamp(group, 0, std::max(0, int(_groups.size()) - 1));
    if (!_groups.empty()) {
        // Measuring comes first, because layoutHeader places the buttons by the widths stored
        // here.
        fitColumnWidths(_groups[std::size_t(g)]);
        layoutHeader(_groups[std::size_t(g)]);
    }
    // Set before the rows are refreshed, so that currentColumnGroup already answers with the new
    // group while they are redrawn.
    _currentGroup = g;
    _list->refreshRows();
    // The new group has its own column positions, so an offset from the previous one would mean
    // nothing.
    _list->resetColumnScroll();
    if (byClick)
        playListSound(kOkSound);
}

// Gives each column the width its caption and texts need, with the width from getColumnWidth as
// the ceiling. For a ceiling of 200, a longest text of 130 gives 150 with its margins, and one of
// 190 stops at 200. The ceiling also wins over kLeastColumnWidth where it is smaller.
void CGameElementList::fitColumnWidths(const ColumnGroup& group)
{
    _shownWidths.assign(std::size_t(std::max(0, group.count)), 0.f);
    Label* probe = createGameLabel(0, kCellFontSize);
    if (probe != nullptr)
        applyTextStyle(probe, kCellTextStyle);
    // Every row counts: a long name far down a sorted table must not be cut. A text met before in the column is
    // not laid out again, which keeps a long table of repeated values cheap to open.
    const int rows = _list->getItemCount();
    std::unordered_set<std::string> measured;
    for (int j = 0; j < group.count && j < kHeaderCount; ++j) {
        const int column = group.columns[j];
        const float own = float(getColumnWidth(column));
        float wanted = kLeastColumnWidth;
        if (ui::Button* b = _headers[std::size_t(j)]) {
            char caption[256];
            b->setTitleText(getColumnCaption(column, caption, sizeof caption));
            if (Label* title = b->getTitleRenderer()) {
                title->setScale(1.f);
                wanted = std::max(wanted, title->getContentSize().width + 2 * kHeaderCaptionMargin);
            }
        }
        measured.clear();
        // Stops as soon as the wanted width reaches the ceiling, since further rows could not
        // change the result.
        for (int r = 0; probe != nullptr && r < rows && wanted < own; ++r) {
            char buffer[256];
            const char* text = getElementCellText(_list->getItem(r), column, buffer, sizeof buffer, nullptr);
            // emplace reports false for a text already in the set. A null text counts as an empty
            // one.
            if (!measured.emplace(text != nullptr ? text : "").second)
                continue;
            probe->setString(text != nullptr ? text : "");
            wanted = std::max(wanted, probe->getContentSize().width + 2 * kCellMargin);
        }
        _shownWidths[std::size_t(j)] = std::floor(std::min(own, wanted));
    }
}

// Returns the measured width, or the one from getColumnWidth where nothing was measured, which a
// stored 0 marks. An index outside the current group gives 0.
float CGameElementList::shownColumnWidth(int j) const
{
    if (j >= 0 && std::size_t(j) < _shownWidths.size() && _shownWidths[std::size_t(j)] > 0.f)
        return _shownWidths[std::size_t(j)];
    const ColumnGroup* group = currentColumnGroup();
    return group != nullptr && j >= 0 && j < group->count ? float(getColumnWidth(group->columns[j])) : 0.f;
}

void CGameElementList::createColumnArrows()
{
    Node* header = _headerFrame->getParent();
    int tag = 0;
    for (ui::Button** arrow : {&_arrowLeft, &_arrowRight}) {
        *arrow = ui::Button::create();
        applyButtonStyle(*arrow, kArrowButtonStyle);
        (*arrow)->ignoreContentAdaptWithSize(false);
        (*arrow)->setContentSize(Size(kArrowSize, kArrowSize));
        (*arrow)->setName(tag == 0 ? "columns_left" : "columns_right");
        // Copied into the click handler by value, because tag moves on with the loop.
        const bool right = tag == 1;
        (*arrow)->setTitleText(right ? ">" : "<");
        (*arrow)->setTitleFontSize(kArrowFontSize);
        (*arrow)->addClickEventListener([this, right](Ref*) {
            playListSound(kOkSound);
            stepColumns(right);
        });
        (*arrow)->setVisible(false);
        header->addChild(*arrow);
        ++tag;
    }
}

// Brings headers and arrows in line with a strip offset, which is 0 at rest and negative once
// scrolled. Column 0 is left out because it does not scroll.
void CGameElementList::onColumnsScrolled(float offset)
{
    const ColumnGroup* group = currentColumnGroup();
    for (int j = 1; group != nullptr && j < group->count && j < kHeaderCount; ++j)
        _headers[std::size_t(j)]->setVisible(isColumnWhole(j, offset));
    if (_arrowLeft == nullptr || _arrowRight == nullptr)
        return;
    const Vec2 at = _headerFrame->getPosition();
    const float frameRight = at.x + _headerFrame->getContentSize().width;
    // Beside the header's right end, the left arrow over the right one's left.
    _arrowRight->setPosition(Vec2(frameRight + kArrowSize * 1.5f + 4.f, at.y));
    // The centres lie 20 and 58 past the frame's right end, so two arrows 36 wide stand 2 apart.
    _arrowLeft->setPosition(Vec2(frameRight + kArrowSize * 0.5f + 2.f, at.y));
    _arrowLeft->setVisible(offset < 0.f);
    // An arrow shows only while there is something left to scroll to on its side; the half unit
    // absorbs float rounding at the end stop.
    _arrowRight->setVisible(offset > _minColumnScroll + 0.5f);
}

// True when the whole column lies inside the view, give or take half a unit. Column 0 answers
// false, as it is not on the strip.
bool CGameElementList::isColumnWhole(int j, float offset) const
{
    if (j < 1 || std::size_t(j) >= _columnStarts.size())
        return false;
    const float left = _columnStarts[std::size_t(j)] + offset;
    return left >= -0.5f && left + shownColumnWidth(j) <= _columnView + 0.5f;
}

// Finds the offset that puts the start of a column nearest to x at the left edge. With starts 0,
// 500 and 1000 and a scroll limit of -1000, an x of -620 gives -500. Equal distances keep the stop
// closer to 0.
float CGameElementList::nearestColumnStop(float x) const
{
    float nearest = 0.f;
    for (std::size_t j = 1; j < _columnStarts.size(); ++j) {
        const float stop = -_columnStarts[j];
        // The starts grow from column to column, so once one stop lies past the limit the later
        // ones do too.
        if (stop < _minColumnScroll - 0.5f)
            break;
        if (std::fabs(stop - x) < std::fabs(nearest - x))
            nearest = stop;
    }
    return nearest;
}

void CGameElementList::stepColumns(bool right)
{
    Node* header = getHeaderNode();
    if (currentColumnGroup() == nullptr || header == nullptr)
        return;
    // One whole column a press: the next or the previous column comes to the view's left edge.
    const float shown = -header->getPositionX();
    // If no further column is found, the step goes to the end of the range on that side.
    float target = right ? -_minColumnScroll : 0.f;
    if (right) {
        for (std::size_t j = 1; j < _columnStarts.size(); ++j)
            if (_columnStarts[j] > shown + 0.5f) {
                target = _columnStarts[j];
                break;
            }
    } else {
        // Walks down from the last column and ends at index 1, leaving out the fixed column 0. An
        // empty vector skips the body at once.
        for (std::size_t j = _columnStarts.size(); j-- > 1;)
            if (_columnStarts[j] < shown - 0.5f) {
                target = _columnStarts[j];
                break;
            }
    }
    // Starts are positive distances while scroll offsets are negative, hence the sign change. The
    // clamp keeps a column start beyond the limit from scrolling too far.
    _list->scrollColumns(std::clamp(-target, _minColumnScroll, 0.f));
}

// Places the header buttons and derives the scroll range. With a first column 150 wide, its button
// stands at 323 and the frame begins at 473 and is 1367 wide. A second column 200 wide then starts
// at 0 on the strip and a third at 203. Must run after fitColumnWidths and before anything that
// scrolls.
void CGameElementList::layoutHeader(const ColumnGroup& group)
{
    float x = kHeaderStartX;
    float scrolled = 0.f;
    _columnStarts.assign(std::size_t(std::clamp(group.count, 0, kHeaderCount)), 0.f);
    for (int j = 0; j < group.count && j < kHeaderCount; ++j) {
        ui::Button* b = _headers[std::size_t(j)];
        int column = group.columns[j];
        float width = shownColumnWidth(j);
        if (j > 0) {
            _columnStarts[std::size_t(j)] = scrolled;
            scrolled += width + kColumnGap;
        }
        // From here on the tag is the column id that onHeaderClicked receives.
        b->setTag(column);
        b->setVisible(true);
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(Size(width, kHeaderHeight));
        b->setAnchorPoint(Vec2(0.f, 0.5f));
        char caption[256];
        b->setTitleText(getColumnCaption(column, caption, sizeof caption));
        // A caption longer than its column is written smaller, never past the button's edges.
        if (Label* title = b->getTitleRenderer()) {
            title->setScale(1.f);
            const float room = width - 2 * kHeaderCaptionMargin;
            const float wide = title->getContentSize().width;
            // A caption 240 wide in a column of 132 has a room of 120 and is scaled to 0.5; one
            // that fits gets 1, which also undoes the scale left by an earlier group.
            title->setScale(wide > room && room > 0.f ? room / wide : 1.f);
        }
        if (j == 0) {
            b->setPositionX(x + 3.f);
            float right = b->getPositionX() + width;
            _headerFrame->setContentSize(Size(kHeaderRightEdge - right, kHeaderHeight));
            _headerFrame->setPosition(Vec2(x + width + 3.f, b->getPositionY()));
        } else {
            // The strip's buttons are placed relative to the frame, so the frame's own x is taken
            // off; column 1 therefore stands at 3.
            b->setPositionX(x - _headerFrame->getPositionX() + 3.f);
        }
        x += width + 3.f;
    }
    // A header button stands a gap right of its column's start on the strip; the rows' clip ends a little left
    // of the header's. A column is whole where both show it.
    _columnView = std::min(_headerFrame->getContentSize().width - kColumnGap, _list->columnsViewWidth());
    // The scrolling columns go left, a whole column at a time, until the last one stands wholly in the view.
    _minColumnScroll = 0.f;
    const std::size_t last = _columnStarts.size();
    // With fewer than two columns nothing scrolls and the limit stays 0.
    if (last < 2)
        return;
    const float end = _columnStarts[last - 1] + shownColumnWidth(int(last) - 1);
    // For starts of 0, 500, 1000 and 1500, columns 497 wide and a view of 1364, the last column
    // ends at 1997. Moving by 500 leaves it at 1497, still too far, and moving by 1000 brings it
    // to 997, so the limit becomes -1000.
    for (std::size_t j = 1; j < last && end + _minColumnScroll > _columnView + 0.5f; ++j)
        _minColumnScroll = -_columnStarts[j];
}

void CGameElementList::onHeaderClicked(int column)
{
    playListSound(kOkSound);
    // A newly chosen column starts descending, and clicking the same one again turns the order
    // round. openList resets the column to none, so the first click after opening sorts
    // descending.
    bool descending = column != elementSortColumn() ? true : !elementSortDescending();
    setElementSortColumn(column);
    setElementSortDescending(descending);
    _list->sortItems(column, descending);
}

void CGameElementList::onSelectAll(bool selected)
{
    _list->selectAll(selected);
}

void CGameElementList::onSearchText(const std::string& text)
{
    if (_list != nullptr)
        _list->searchItems(text);
}

// The delegate runs while the list is still open, so it can read the selection. It may set keep to
// a nonzero value to refuse the close, for example when the choice is not acceptable yet.
void CGameElementList::confirm(bool withSound)
{
    if (withSound)
        playListSound(kOkSound);
    int keep = 0;
    _result.call(this, kConfirm, &keep);
    if (keep == 0)
        closeList();
}

void CGameElementList::cancel()
{
    if (!_cancelable)
        return;
    // Passed only because the delegate's signature wants it; a cancelled list closes whatever
    // value comes back.
    int keep = 0;
    _result.call(this, kCancel, &keep);
    closeList();
}

void CGameElementList::onMouseDown() {}

void CGameElementList::onMouseUp() {}

void CGameElementList::onMouseRightUp(EventMouse*, int)
{
    playListSound(kCancelSound);
    cancel();
}

// Undoes what the opening and the owner set up and frees the table for another key. The selection
// delegate is dropped here and must be set again for the next use, while the result delegate stays
// until it is replaced.
void CGameElementList::closeList()
{
    tellListeners(_openListeners, false);
    _groups.clear();
    _selection.reset();
    setVisible(false);
    _list->clearItems();
    recordStoreA.clear();
    recordStoreB.clear();
    _cancelable = true;
    _cancelButton->setVisible(true);
    referenceGeneral = nullptr;
    removeOpenScreen(this);
    // A key of 0 on a hidden table is what getInstance looks for when it reuses one.
    _ownerKey = 0;
    _generalMarker = false;
}

void CGameElementList::setCancelable(bool cancelable)
{
    _cancelable = cancelable;
    _cancelButton->setVisible(cancelable);
    // A list that can't be cancelled needs another way out, so the confirm button appears even if
    // openList was told to hide it.
    if (!cancelable)
        _confirm->setVisible(true);
}

void CGameElementList::setResultDelegate(galehold::IDelegate3<CGameElementList*, int, int*>* delegate)
{
    _result.reset(delegate);
}

void CGameElementList::setSelectionDelegate(galehold::IDelegate2<CGameElementList*, int*>* delegate)
{
    _selection.reset(delegate);
}

void CGameElementList::tellRowSelected()
{
    // The delegate's signature has an out value, but nothing is done with it here.
    int unused = 0;
    _selection.call(this, &unused);
}

// Takes ownership of the listener in every case: slots 0 and 1 keep it, replacing the one held
// before, and for another index it is deleted so that it doesn't leak.
void CGameElementList::setOpenListener(int which, galehold::IDelegate1<bool>* listener)
{
    if (which == 0 || which == 1)
        _openListeners[std::size_t(which)].reset(listener);
    else
        delete listener;
}

int CGameElementList::getSelectedCount() const
{
    return _list->getSelectedCount();
}

void* CGameElementList::getSelected(int n) const
{
    return _list->getSelectedItem(n);
}

void CGameElementList::clearSelection()
{
    _list->clearSelection();
}

void CGameElementList::refreshRows()
{
    _list->refreshRows();
}

bool CGameElementList::isOpen() const
{
    return isVisible();
}

// Null while the table has no groups, as after closeList, so callers must check. The pointer leads
// into _groups and goes stale when that vector is refilled.
const ColumnGroup* CGameElementList::currentColumnGroup() const
{
    if (_groups.empty())
        return nullptr;
    return &_groups[std::size_t(std::clamp(_currentGroup, 0, int(_groups.size()) - 1))];
}

ui::Button* CGameElementList::getHeaderButton(int i) const
{
    return i >= 0 && i < kHeaderCount ? _headers[std::size_t(i)] : nullptr;
}

Node* CGameElementList::getHeaderNode() const
{
    return _headerFrame != nullptr && !_headerFrame->getChildren().empty() ? _headerFrame->getChildren().at(0)
                                                                           : nullptr;
}
