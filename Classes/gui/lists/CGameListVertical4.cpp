/*
 * Adds three things to the base list: a row template loaded from a layout file, a detail panel
 * that opens under one row at a time, and a bar with filter, sort and full-table buttons. initList
 * builds them in that order, and the bar exists only when a parent node is given; without it the
 * filter and sort calls do nothing or return 0. Filter changes are passed on to the owner, while
 * sorting is done by the list itself. The expand button hands the items and selection to a
 * separate table, and onElementListResult takes them back when the player confirms.
 */
#include "gui/lists/CGameListVertical4.h"

#include "cocostudio/CSLoader.h"
#include "common/TextConvert.h"
#include "gui/widgets/CFliterAndSort.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "common/GuideMode.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/ListFeedback.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"

using namespace cocos2d;

namespace {

constexpr int kOpenButtonStyle = 25;
constexpr int kClosedButtonStyle = 26;
constexpr int kExpandButtonStyle = 47;
constexpr int kFilterButtonStyle = 59;
// The pages draw their lists at about two fifths of their size: the bar's worded buttons are drawn larger so
// that their words stay readable there.
constexpr float kBarButtonScale = 1.3f;
constexpr int kTableSoundKind = 2;

} // namespace

CGameListVertical4::~CGameListVertical4()
{
    // The bar was made with new and belongs to this list. The template root is held by the retain
    // in loadRowTemplate, and the two buttons belong to the parent node.
    delete _bar;
    if (_templateRoot != nullptr)
        _templateRoot->release();
}

bool CGameListVertical4::initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, Node* parent)
{
    if (!initAt(x, y, width, height, owner))
        return false;
    // Cleared first because the steps below may be skipped: without a parent there are no buttons,
    // and without a usable layout file there is no template.
    _expandButton = nullptr;
    _filterButton = nullptr;
    _rowTemplate = nullptr;
    setItemSpacing(4);
    // Whether there is a parent also decides how the detail panel is sized and placed in the
    // template.
    loadRowTemplate(parent != nullptr);
    if (parent != nullptr)
        createBarButtons(x, y, width, height, parent);
    setBackgroundShown(false);
    return true;
}

std::string CGameListVertical4::getRowTemplateFile()
{
    char path[512];
    return layerFilePath(kDefaultRowTemplate, path, sizeof path);
}

void CGameListVertical4::loadRowTemplate(bool withParent)
{
    std::string file = getRowTemplateFile();
    // An override may return an empty name to do without a template; _rowTemplate then stays null,
    // which subclasses check before adding cells.
    if (file.empty())
        return;
    Node* root = CSLoader::createNode(file);
    if (root == nullptr)
        return;
    // createNode returns an autoreleased node, so without this retain the root and the template
    // inside it would be gone after the frame. The destructor releases it.
    root->retain();
    _templateRoot = root;
    applyExtensionStyles(root);
    Node* tmpl = root->getChildByTag(0);
    _rowTemplate = tmpl;
    if (tmpl == nullptr)
        return;
    if (auto* panel = dynamic_cast<ui::ImageView*>(tmpl->getChildByTag(kDetailPanelTag))) {
        if (withParent) {
            // A negative order draws the panel behind the row itself.
            panel->setLocalZOrder(-10);
            // Without this the image view would go back to its picture's own size and ignore the
            // size set next.
            panel->ignoreContentAdaptWithSize(false);
            panel->setContentSize(getExtraSize());
            // An opened row gets the panel's height of room below it (the row gap): the panel fills that room
            // instead of lying over the row's own cells.
            panel->setPosition(Vec2(getCellSize().width * 0.5f, -getExtraSize().height * 0.5f));
        } else {
            panel->setPosition(Vec2(panel->getContentSize().width * 0.5f + 23.f, -3.f));
        }
        panel->setVisible(false);
    }
    // The handler finds its row through the sender's parent, so the button must stay a direct
    // child of the row.
    if (auto* button = dynamic_cast<ui::Button*>(tmpl->getChildByTag(kDetailButtonTag)))
        button->addClickEventListener([this](Ref* s) { onRowDetailButton(s); });
    showRowDetail(tmpl, false);
}

void CGameListVertical4::createBarButtons(int x, int y, unsigned width, unsigned height, Node* parent)
{
    _expandButton = ui::Button::create();
    setExtensionData(_expandButton, "b47");
    applyButtonStyle(_expandButton, kExpandButtonStyle);
    _expandButton->addClickEventListener([this](Ref* s) { onExpandButton(s); });
    _expandButton->setTag(kExpandButtonTag);
    // Anchored at the bottom right, so the position is the button's right edge: with x 100 and
    // width 400 it ends at 485, five units above the list's top.
    _expandButton->setAnchorPoint(Vec2(1.f, 0.f));
    _expandButton->setScale(kBarButtonScale);
    _expandButton->setPosition(Vec2(float(x) + float(width) - 15.f, float(y) + float(height) + 5.f));
    parent->addChild(_expandButton);

    _filterButton = ui::Button::create();
    setExtensionData(_filterButton, "b59");
    applyButtonStyle(_filterButton, kFilterButtonStyle);
    _filterButton->addClickEventListener([this](Ref* s) { onFilterButton(s); });
    _filterButton->setTag(kFilterButtonTag);
    _filterButton->setAnchorPoint(Vec2(1.f, 0.f));
    _filterButton->setScale(kBarButtonScale);
    // The content size does not include the scale, so it is multiplied here. With an expand button
    // 100 wide ending at 485, this one ends at 485 - 130 - 5 = 350.
    _filterButton->setPosition(
        Vec2(_expandButton->getPositionX() - _expandButton->getContentSize().width * kBarButtonScale - 5.f,
             _expandButton->getPositionY()));
    parent->addChild(_filterButton);

    _bar = new CFliterAndSort(parent);
    // Changes in the bar come back through onFilterBarChanged.
    _bar->setChangeDelegate(galehold::newDelegate(this, &CGameListVertical4::onFilterBarChanged));
    _bar->configureForList();
}

Size CGameListVertical4::getCellSize()
{
    return getListCellSize();
}

void CGameListVertical4::showRowDetail(Node* row, bool open)
{
    // Guide mode hides the button whatever _rowButtonsShown says, but the open or closed state is
    // still applied.
    applyRowDetail(row, open, kOpenButtonStyle, kClosedButtonStyle, _rowButtonsShown && !guideMode);
}

void CGameListVertical4::applyRowDetail(Node* row, bool open, int openStyle, int closedStyle, bool buttonShown)
{
    if (row == nullptr)
        return;
    auto* panel = row->getChildByTag(kDetailPanelTag);
    auto* button = dynamic_cast<ui::Button*>(row->getChildByTag(kDetailButtonTag));
    // A row lacking either the panel or the button is left untouched, so templates without details
    // need no special handling.
    if (panel == nullptr || button == nullptr)
        return;
    button->setName(open ? "show" : "close");
    panel->setVisible(open);
    applyButtonStyle(button, open ? openStyle : closedStyle);
    button->setVisible(buttonShown);
}

void CGameListVertical4::prepareRow(Node* row, int index)
{
    // The open state is kept by index in _opened rather than in the row node, so a row being
    // prepared has to be brought in line with its index.
    showRowDetail(row, isIndexOpened(index));
}

void CGameListVertical4::sortOnSet()
{
    // Newly set items take the order currently chosen in the bar; without a bar they keep the
    // order they came in.
    if (_bar != nullptr)
        sortItems(_bar->getSortKey(), _bar->getSortDirection() != 0);
}

void CGameListVertical4::addFilterOption(const std::string& caption, std::uint64_t value)
{
    // Options can only be added once initList has run with a parent; before that, or without one,
    // they are dropped silently.
    if (_bar != nullptr)
        _bar->addFilter(caption, value);
}

void CGameListVertical4::addSortOption(const std::string& caption, int key)
{
    if (_bar != nullptr)
        _bar->addSort(caption, key);
}

std::uint64_t CGameListVertical4::getFilterValue() const
{
    return _bar != nullptr ? _bar->getFilterValue() : 0;
}

int CGameListVertical4::getFilterIndex() const
{
    return _bar != nullptr ? _bar->getFilterIndex() : 0;
}

int CGameListVertical4::getSortKey() const
{
    return _bar != nullptr ? _bar->getSortKey() : 0;
}

int CGameListVertical4::getSortDirection() const
{
    return _bar != nullptr ? _bar->getSortDirection() : 0;
}

void CGameListVertical4::resetFilters()
{
    if (_bar != nullptr)
        _bar->resetFilters();
}

void CGameListVertical4::resetSortOptions()
{
    if (_bar != nullptr)
        _bar->resetSorts();
}

void CGameListVertical4::setFilterBarMode(int mode)
{
    if (_bar != nullptr)
        _bar->setMode(mode);
}

void CGameListVertical4::setDefaultSortDirection(int direction)
{
    if (_bar != nullptr)
        _bar->setDefaultDirection(direction);
}

void CGameListVertical4::setBarButtonsShown(bool shown)
{
    // The buttons are created together, so both are missing when the list has no parent.
    if (_expandButton == nullptr || _filterButton == nullptr)
        return;
    _expandButton->setVisible(shown);
    _filterButton->setVisible(shown);
}

void CGameListVertical4::onFilterBarChanged(CFliterAndSort* bar, int kind)
{
    if (bar == nullptr)
        return;
    bool filter = kind == CFliterAndSort::kFilterChanged || kind == CFliterAndSort::kBothChanged;
    bool sort = kind == CFliterAndSort::kSortChanged || kind == CFliterAndSort::kBothChanged;
    // The list does not filter its items itself; the owner gets the index and the value and
    // reacts. The value travels in a pointer argument and must be cast back, never dereferenced.
    // When both kinds change this runs before the sort, so the sort applies to any items the owner
    // has just set.
    if (filter)
        _filterDelegate.call(bar->getFilterIndex(), reinterpret_cast<void*>(std::uintptr_t(bar->getFilterValue())));
    if (sort)
        sortItems(bar->getSortKey(), bar->getSortDirection() != 0);
}

void CGameListVertical4::onFilterButton(Ref*)
{
    playListSound(0);
    if (_bar != nullptr)
        _bar->openOptionList();
}

void CGameListVertical4::onExpandButton(Ref*)
{
    playListSound(0);
    openElementTable();
}

void CGameListVertical4::onRowDetailButton(Ref* sender)
{
    playListSound(0);
    auto* button = dynamic_cast<Node*>(sender);
    Node* row = button != nullptr ? button->getParent() : nullptr;
    if (row == nullptr)
        return;
    // A row's tag is its item index; a tag outside _opened is ignored.
    int index = row->getTag();
    if (index < 0 || index >= int(_opened.size()))
        return;
    // The new state is read before all flags are cleared, which keeps at most one row open. With
    // row 2 open, a click on row 5 leaves only 5 open, and a second click on 5 leaves none.
    bool open = !_opened[std::size_t(index)];
    std::fill(_opened.begin(), _opened.end(), false);
    _opened[std::size_t(index)] = open;
    showRowDetail(row, open);
    // The gap below the row has the same height as the detail panel, so the following rows make
    // room for it.
    if (open)
        setRowGap(index, int(getExtraSize().height));
    else
        clearRowGap(true);
}

void CGameListVertical4::openElementTable()
{
    CGameElementList* table = getElementTable();
    // A list type without a table returns null, and the expand button then only plays its sound.
    if (table == nullptr)
        return;
    std::vector<void*> all;
    getAllItems(all);
    std::vector<void*> selected;
    getSelectedItemsInOrder(selected);
    std::vector<void*> marked;
    getMarkedItems(marked);
    int flag = 1;
    // Cleared before the owner's open delegate runs, so a handler left from an earlier use does
    // not stay and one the owner sets now is kept.
    table->setSelectionDelegate(nullptr);
    _tableOpenDelegate.call(table, &flag);
    table->setResultDelegate(galehold::newDelegate<CGameListVertical2>(this, &CGameListVertical2::onElementListResult));
    std::vector<ColumnGroup> groups;
    // The columns depend on tableLayoutKind, which a subclass sets in its initList.
    CGameElementList::setupColumns(tableLayoutKind, groups);
    table->openList(all, groups, getMaxSelected(), &selected, &marked, 1, true, selectAllEnabled, kTableSoundKind);
}

void CGameListVertical4::onElementListResult(CGameElementList* table, int button, int* keepOpen)
{
    // The table is asked to stay open while its contents are read below; the flag is set to 0 on
    // cancel and again once everything has been taken over.
    if (keepOpen != nullptr)
        *keepOpen = 1;
    // Cancelling returns before anything is read, so this list keeps its items, selection and
    // marks.
    if (button == CGameElementList::kCancel || table == nullptr) {
        if (keepOpen != nullptr)
            *keepOpen = 0;
        return;
    }
    CGameListVertical3* inner = table->getInnerList();
    std::vector<void*> all;
    inner->getAllItems(all);
    std::vector<void*> selected;
    inner->getSelectedItems(selected);
    std::vector<void*> marked;
    inner->getMarkedItems(marked);
    // The picks are fetched a second time in the order they were made, for the notifications
    // below.
    std::vector<void*> inOrder;
    inner->getSelectedItemsInOrder(inOrder);
    // Takes over the table's items together with its selection limit, so changes made there also
    // hold here.
    setItems(TGameListItems{&all, inner->getMaxSelected(), &selected, &marked, false});
    // The order matters to listeners: first the reset, then one toggle per selected item in pick
    // order, and the click last, when the selection is complete.
    tellReset(0);
    for (void* e : inOrder)
        tellItemToggled(e);
    // Only now may the table's selection go, after the vectors above have been filled from it.
    table->clearSelection();
    if (keepOpen != nullptr)
        *keepOpen = 0;
    tellClicked(0);
}
