/*
 * Drives a screen that picks items from a list of candidates, sets a count for each and allots
 * them to camps. The flow is candidates, chosen items, give list with counts, then allotments, and
 * m_imports holds the state of each stage. A stage's handler changes m_imports first and then
 * redraws what depends on it: buttons, counter or rows. Row widgets carry their list index as tag,
 * so a list must be rebuilt after its entries shift. Call show to open the page; applyImports is a
 * separate step that none of the button handlers takes.
 */
#include "gui/editors/CItemImportUI.h"

#include "common/Delegate.h"
#include "editor/NewItemList.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/editors/EditorWidgets.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include "ui/UIButton.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

#include <algorithm>

using namespace cocos2d;
using editorwidgets::enable;
using editorwidgets::playUI;

namespace {

// Vertical distance between rows in both scroll views; layOut multiplies it by the row count to
// get the content height.
constexpr int kRowHeight = 75;
constexpr int kImportNumberIcon = 4;

// The one screen instance, shared by getInstance, which can create it, and existing, which can't.
CItemImportUI* s_itemImportUI = nullptr;

// Looks among the direct children of parent and gives null for a null parent, a missing tag or a
// child of another type. Callers can therefore chain lookups and test once at the end.
template <class T> T* importChild(Node* parent, int tag)
{
    return parent == nullptr ? nullptr : dynamic_cast<T*>(parent->getChildByTag(tag));
}

Node* rowsOfView(ui::ScrollView* view)
{
    return view == nullptr ? nullptr : view->getInnerContainer();
}

void setLabel(Node* row, int tag, const std::string& value)
{
    if (auto* label = importChild<ui::Text>(row, tag))
        label->setString(value);
}

} // namespace

CItemImportUI* CItemImportUI::getInstance()
{
    return screenSingleton(
        s_itemImportUI, [] { return new (std::nothrow) CItemImportUI(); },
        [](CItemImportUI* screen) { return screen->initScreen(); });
}

// Hands back the held pointer without creating a screen, so a caller must be ready for null.
CItemImportUI* CItemImportUI::existing()
{
    return s_itemImportUI;
}

// Fails when the layout, the backdrop or the panel is missing. Other widgets are optional here: a
// missing button simply gets no listener. The screen starts hidden and waits for show.
bool CItemImportUI::initScreen()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, "editor_item_import.csb");
    if (m_root == nullptr)
        return false;
    m_backdrop = m_root->getChildByTag(kBackdropTag);
    m_panel = m_root->getChildByTag(kPanelTag);
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    fitBackdropAndPanel(m_backdrop, m_panel);
    m_givePanel = m_panel->getChildByTag(kGiveAreaTag);
    m_giveView = importChild<ui::ScrollView>(m_givePanel, kGiveViewTag);
    m_allotmentView = importChild<ui::ScrollView>(m_panel, kAllotmentViewTag);
    // Each button is searched for under its own parent because the tag lookup doesn't descend into
    // nested nodes.
    const struct {
        Node* parent;
        int tag;
        void (CItemImportUI::*action)();
    } bindings[] = {
        {m_panel, kCloseTag, &CItemImportUI::onCloseClicked},
        {m_panel->getChildByTag(kChooseNodeTag), kChooseItemsTag, &CItemImportUI::onChooseItemsClicked},
        {m_panel, kGiveListTag, &CItemImportUI::onChooseGiveClicked},
        {m_givePanel, kCampButtonTag, &CItemImportUI::onChooseCampClicked},
        {m_panel, kOkTag, &CItemImportUI::onOkClicked},
    };
    for (const auto& b : bindings) {
        // The member pointer is copied into the listener, since the bindings array is gone once
        // this method returns.
        auto action = b.action;
        if (auto* widget = importChild<ui::Button>(b.parent, b.tag))
            widget->addClickEventListener([this, action](Ref*) { (this->*action)(); });
    }
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Two of the buttons sit in nested nodes and need their own parent; other tags are looked up
// directly on the panel. The result is null if no such button exists.
ui::Button* CItemImportUI::button(int tag) const
{
    if (tag == kChooseItemsTag)
        return importChild<ui::Button>(m_panel->getChildByTag(kChooseNodeTag), tag);
    if (tag == kCampButtonTag)
        return importChild<ui::Button>(m_givePanel, tag);
    return importChild<ui::Button>(m_panel, tag);
}

// Adds the given candidates to those still held: with 3 held and 2 passed, the page offers 5. An
// empty onClose leaves an earlier callback in place.
void CItemImportUI::show(const std::vector<CGameItem*>& candidates, std::function<void()> onClose)
{
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    if (onClose)
        m_onClose = std::move(onClose);
    std::vector<CGameItem*> all = m_imports.candidates();
    all.insert(all.end(), candidates.begin(), candidates.end());
    m_imports.setCandidates(std::move(all));
    // The candidates must be set by now, as the counter is worked out from m_imports.
    // pushOpenScreen below is paired with removeOpenScreen in hide.
    updateButtons();
    refreshChosenCount();
    rebuildGiveRows();
    rebuildAllotmentRows();
    pushOpenScreen(this, this);
}

// Each button opens when the stage before it has entries: chosen items allow the give list, a give
// list allows the camp choice, and allotments allow OK.
void CItemImportUI::updateButtons()
{
    enable(button(kGiveListTag), !m_imports.chosen().empty());
    enable(button(kCampButtonTag), !m_imports.giveList().empty());
    enable(button(kOkTag), !m_imports.allotments().empty());
}

void CItemImportUI::refreshChosenCount()
{
    if (auto* counter = importChild<ui::Text>(m_panel->getChildByTag(kChooseNodeTag), kCounterTag))
        counter->setString(counterText());
}

// Chosen over candidates: 2 items chosen out of 5 read "2/5".
std::string CItemImportUI::counterText() const
{
    return std::to_string(m_imports.chosen().size()) + "/" + std::to_string(m_imports.candidates().size());
}

// Shared by both item choices, which differ in the entries offered and in the method that receives
// the answer. The current give list is passed as the preselection in either case.
void CItemImportUI::openItemTable(const std::vector<CGameItem*>& entries,
                                  void (CItemImportUI::*answer)(CGameElementList*, int, int*))
{
    CGameElementList* table = CGameElementList::getEditorList();
    if (table == nullptr)
        return;
    // The table works on untyped pointers. selectedItems casts them back to CGameItem*, so exactly
    // that pointer type must go in here.
    std::vector<void*> elements(entries.begin(), entries.end());
    std::vector<void*> preselected(m_imports.giveList().begin(), m_imports.giveList().end());
    const std::vector<void*> none;
    table->setResultDelegate(galehold::newDelegate(this, answer));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(2, groups);
    CGameElementList::sortElements(elements, 404, true);
    table->openList(elements, groups, int(elements.size()), &preselected, &none, 1, true, true, 2);
}

void CItemImportUI::onChooseItemsClicked()
{
    playUI(1);
    openItemTable(m_imports.candidates(), &CItemImportUI::onItemsChosen);
}

void CItemImportUI::onChooseGiveClicked()
{
    playUI(1);
    openItemTable(m_imports.chosen(), &CItemImportUI::onGiveChosen);
}

namespace {

// Copies the selection out of the table, so the caller can clear the table and still use the
// items.
std::vector<CGameItem*> selectedItems(CGameElementList* table)
{
    std::vector<CGameItem*> out;
    for (int n = 0; n < table->getSelectedCount(); ++n)
        out.push_back(static_cast<CGameItem*>(table->getSelected(n)));
    return out;
}

} // namespace

// Button 0 with at least one selected item counts as an answer; anything else leaves the chosen
// items as they were. The keep flag is set to 0 before the early return, so it is written on both
// paths.
void CItemImportUI::onItemsChosen(CGameElementList* table, int button, int* keep)
{
    if (keep != nullptr)
        *keep = 0;
    if (button != 0 || table->getSelectedCount() == 0)
        return;
    const std::vector<CGameItem*> chosen = selectedItems(table);
    // The selection is cleared only after it has been copied, and before chooseItems acts on the
    // copy.
    table->clearSelection();
    chooseItems(chosen);
}

void CItemImportUI::chooseItems(const std::vector<CGameItem*>& chosen)
{
    m_imports.setChosen(chosen);
    updateButtons();
    refreshChosenCount();
}

// Follows the same steps as onItemsChosen, but the answer becomes the give list and its rows are
// rebuilt.
void CItemImportUI::onGiveChosen(CGameElementList* table, int button, int* keep)
{
    if (keep != nullptr)
        *keep = 0;
    if (button != 0 || table->getSelectedCount() == 0)
        return;
    const std::vector<CGameItem*> give = selectedItems(table);
    table->clearSelection();
    chooseGive(give);
}

void CItemImportUI::chooseGive(const std::vector<CGameItem*>& give)
{
    m_imports.setGiveList(give);
    updateButtons();
    rebuildGiveRows();
}

// Places rows from the top down by their tags, which must run from 0. An empty view returns early
// and keeps its old inner size.
void CItemImportUI::layOut(ui::ScrollView* view, float width, float shortHeight, float firstY)
{
    Node* rows = rowsOfView(view);
    if (rows == nullptr || rows->getChildrenCount() == 0)
        return;
    const int n = int(rows->getChildrenCount());
    const float height = float(kRowHeight * n);
    for (Node* row : rows->getChildren()) {
        const int i = row->getTag();
        // Short lists hang from firstY, long ones fill the content height. For the give view (557,
        // 482), 3 rows make 225 and sit at 482, 407 and 332; 8 rows make 600 and run from 525 down
        // to 0.
        row->setPositionY(height < shortHeight ? firstY - float(kRowHeight * i) : height - float(kRowHeight * (i + 1)));
    }
    // The inner container never gets smaller than the view itself, even when few rows are present.
    view->setInnerContainerSize(Size(width, std::max(height, view->getContentSize().height)));
    view->jumpToTop();
}

// Recreates the rows from m_imports by cloning a template widget in the panel. Without the view or
// the template it returns before removing anything.
void CItemImportUI::rebuildGiveRows()
{
    Node* rows = rowsOfView(m_giveView);
    auto* model = importChild<ui::Widget>(m_panel, kGiveRowTemplateTag);
    if (rows == nullptr || model == nullptr)
        return;
    rows->removeAllChildren();
    const auto& give = m_imports.giveRows();
    for (std::size_t i = 0; i < give.size(); ++i) {
        ui::Widget* row = model->clone();
        row->setTag(int(i));
        row->setVisible(true);
        row->setPosition(Vec2::ZERO);
        char name[256];
        setLabel(row, 0, give[i].item != nullptr ? give[i].item->getName(name, sizeof name) : "");
        setLabel(row, 2, std::to_string(give[i].count));
        // The listeners read the row's tag at click time and pass it on as the index into the give
        // rows.
        if (auto* count = importChild<ui::Button>(row, 1))
            count->addClickEventListener([this, row](Ref*) { onCountClicked(row->getTag()); });
        if (auto* remove = importChild<ui::Button>(row, 3))
            remove->addClickEventListener([this, row](Ref*) { onRemoveGiveClicked(row->getTag()); });
        rows->addChild(row);
    }
    m_giveView->setScrollBarEnabled(false);
    // Runs after the loop because the positions depend on the final number of rows.
    layOut(m_giveView, 710, 557, 482);
}

void CItemImportUI::rebuildAllotmentRows()
{
    Node* rows = rowsOfView(m_allotmentView);
    auto* model = importChild<ui::Widget>(m_panel, kAllotmentRowTemplateTag);
    if (rows == nullptr || model == nullptr)
        return;
    rows->removeAllChildren();
    const auto& allotments = m_imports.allotments();
    for (std::size_t i = 0; i < allotments.size(); ++i) {
        ui::Widget* row = model->clone();
        row->setTag(int(i));
        row->setVisible(true);
        row->setPosition(Vec2::ZERO);
        // Starts as an empty string, so an allotment whose camp can't be found still gets a row,
        // with a blank name.
        char name[256] = "";
        if (const CCamp* camp = CCampManager::getInstance()->findCampById(allotments[i].campId))
            camp->getName(name, sizeof name);
        setLabel(row, 0, name);
        setLabel(row, 1, std::to_string(allotments[i].kindCount));
        setLabel(row, 2, std::to_string(allotments[i].total));
        if (auto* remove = importChild<ui::Button>(row, 3))
            remove->addClickEventListener([this, row](Ref*) { onRemoveAllotmentClicked(row->getTag()); });
        rows->addChild(row);
    }
    m_allotmentView->setScrollBarEnabled(false);
    layOut(m_allotmentView, 870, 370, 295);
}

int CItemImportUI::giveRowCount() const
{
    Node* rows = rowsOfView(m_giveView);
    return rows == nullptr ? 0 : int(rows->getChildrenCount());
}

int CItemImportUI::allotmentRowCount() const
{
    Node* rows = rowsOfView(m_allotmentView);
    return rows == nullptr ? 0 : int(rows->getChildrenCount());
}

// Returns three strings, for name, kind count and total; a missing row or label yields an empty
// string in its place.
std::vector<std::string> CItemImportUI::allotmentRowTexts(int row) const
{
    std::vector<std::string> out;
    Node* rows = rowsOfView(m_allotmentView);
    Node* r = rows == nullptr ? nullptr : rows->getChildByTag(row);
    for (int tag : {0, 1, 2}) {
        auto* label = importChild<ui::Text>(r, tag);
        out.push_back(label != nullptr ? label->getString() : std::string());
    }
    return out;
}

void CItemImportUI::onCountClicked(int row)
{
    playUI(1);
    if (row < 0 || row >= int(m_imports.giveRows().size()))
        return;
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (pad == nullptr)
        return;
    // The pad's answer carries just a value, so the row it belongs to is remembered here until
    // onCountEntered takes it.
    m_pendingCount = row;
    pad->setResultDelegate(galehold::newDelegate(this, &CItemImportUI::onCountEntered));
    pad->clearCancelDelegate();
    pad->showNumberInput(0, CItemImports::kMaxCount, m_imports.giveRows()[std::size_t(row)].count, kImportNumberIcon,
                         0);
}

void CItemImportUI::onCountEntered(CNumberInputdlgUI*, int value)
{
    const int row = m_pendingCount;
    // Cleared before use, so a second answer without a new click arrives with row -1, which
    // setCount ignores.
    m_pendingCount = -1;
    setCount(row, value);
}

void CItemImportUI::setCount(int row, int count)
{
    if (row < 0 || row >= int(m_imports.giveRows().size()))
        return;
    m_imports.setCount(row, count);
    // The label shows the count read back from m_imports rather than the argument, so it matches
    // what is stored.
    setLabel(rowsOfView(m_giveView)->getChildByTag(row), 2, std::to_string(m_imports.giveRows()[std::size_t(row)].count));
}

void CItemImportUI::onChooseCampClicked()
{
    playUI(1);
    CGameElementList* table = CGameElementList::getCampList();
    if (table == nullptr)
        return;
    std::vector<void*> camps;
    // Only camps in play are offered. They go in as CCamp*, the type onCampChosen casts back to.
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        camps.push_back(camp);
    const std::vector<void*> none;
    table->setResultDelegate(galehold::newDelegate(this, &CItemImportUI::onCampChosen));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(1005, groups);
    CGameElementList::sortElements(camps, 285, true);
    table->openList(camps, groups, 1, &none, &none, 0, true, true, 0);
}

void CItemImportUI::onCampChosen(CGameElementList* table, int button, int* keep)
{
    if (keep != nullptr)
        *keep = 0;
    if (button != 0 || table->getSelectedCount() == 0)
        return;
    // The id is taken before the selection is cleared, and the camp is passed on by id rather than
    // by pointer.
    const int campId = static_cast<CCamp*>(table->getSelected(0))->id;
    table->clearSelection();
    giveToCamp(campId);
}

// Can affect several stages at once, so buttons, counter and both row lists are refreshed
// together.
void CItemImportUI::giveToCamp(int campId)
{
    m_imports.giveToCamp(campId);
    updateButtons();
    refreshChosenCount();
    rebuildGiveRows();
    rebuildAllotmentRows();
}

void CItemImportUI::onRemoveGiveClicked(int row)
{
    playUI(1);
    editorwidgets::ask(kRemoveGiveQuestion, [this, row](int answer) {
        playUI(1);
        CQueryMissionUI::getInstance()->closeQuery();
        // Answer 1 confirms. The index is checked when the answer comes, not when the button was
        // clicked, because the list may have changed in between.
        if (answer == 1 && row >= 0 && row < int(m_imports.giveRows().size())) {
            m_imports.removeGiveRow(row);
            // Rebuilding numbers the tags from 0 again, so later clicks point at the right
            // entries.
            rebuildGiveRows();
        }
    });
}

void CItemImportUI::onRemoveAllotmentClicked(int row)
{
    playUI(1);
    editorwidgets::ask(kRemoveAllotmentQuestion, [this, row](int answer) {
        playUI(1);
        CQueryMissionUI::getInstance()->closeQuery();
        if (answer == 1 && row >= 0 && row < int(m_imports.allotments().size())) {
            // The row index serves to find the camp id, and the removal itself goes by that id.
            m_imports.removeAllotment(m_imports.allotments()[std::size_t(row)].campId);
            rebuildAllotmentRows();
        }
    });
}

// With allotments present this just hides the page. The callback runs only when there are none and
// one was given.
void CItemImportUI::onOkClicked()
{
    playUI(1);
    if (m_imports.allotments().empty() && m_onClose) {
        // The callback frees the candidates: the chosen items, the give list and its rows go first.
        m_imports.dropCandidates();
        // Redraws the give rows from the emptied list before the callback runs, so no row is left
        // for a dropped item.
        rebuildGiveRows();
        m_onClose();
    }
    hide();
}

void CItemImportUI::onCloseClicked()
{
    playUI(1);
    hide();
}

// Makes the screen invisible but leaves it attached to its parent, so the next show can reuse it.
void CItemImportUI::hide()
{
    setVisible(false);
    // The chosen items and the give list stay: they point at candidates only while those live.
    m_imports.setCandidates({});
    removeOpenScreen(this);
}

void CItemImportUI::applyImports()
{
    m_imports.applyImports(*CCampManager::getInstance(), *CGameItemManager::getInstance(), newItemTable());
}

// Setting the pending row to -1 makes a late number-pad answer harmless, as setCount rejects it.
// Button states and the counter are brought up to date by the next show.
void CItemImportUI::reset()
{
    m_imports.reset();
    m_pendingCount = -1;
    rebuildGiveRows();
    rebuildAllotmentRows();
}
