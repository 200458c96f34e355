/*
 * Runs the screen on which item templates are edited: a list, a card and two tabs. Handlers change
 * the current template in place, refresh methods redraw from it, and a snapshot holds the state to
 * revert to. Number pads, text boxes and choice lists answer later through callbacks, which first
 * check what is current. The list and m_current point at templates owned by the table, so
 * makeCurrent must run when the current one changes, and a deleted template must leave the list
 * before the table drops it. Files are written on a confirmed save, delete or close.
 */
#include "gui/editors/CEditorItemUI.h"

#include "common/DebugLog.h"
#include "common/Delegate.h"
#include "common/ElementColumns.h"
#include "editor/NewItemList.h"
#include "editor/ItemTemplateOrders.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CInputTextUI.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/editors/CEditorSelecticonUI.h"
#include "gui/editors/EditorWidgets.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "platform/CPlatformSdk.h"
#include "platform/Platform.h"

#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <algorithm>

using namespace cocos2d;
using editorwidgets::enable;
using editorwidgets::playUI;
using pagetext::text;

namespace {

// These tags must agree with editor_item.csb. Lookups skip a widget they cannot find, so a wrong
// tag shows as a dead control and not as an error.
constexpr int kItemNameTag = 2;
constexpr int kItemIconTag = 10;
constexpr int kItemIconTouchTag = 2542;
constexpr int kItemLevelRowTag = 7;
constexpr int kItemTypeRowTag = 1485;
constexpr int kItemSmallTypeRowTag = 1501;
constexpr int kItemUniqueTag = 11;
constexpr int kItemNotUniqueTag = 12;
constexpr int kItemPriceRowTag = 1580;
constexpr int kItemCostRowTag = 1584;
constexpr int kItemNumberIconKind = 4;
constexpr int kItemNameButtonTag = 1702;
constexpr int kItemDescButtonTag = 1578;
constexpr int kItemDescViewTag = 1744;
// openChoice adds a number that starts at 1, so ability 1 reads text 8328, the text the general
// editor shows for its ability 0.
constexpr int kAbilityDescText = 8327;
const char* const kNoItemIcon = "res/itemicon/0.jpg";

CEditorItemUI* s_editorItemUI = nullptr;

template <class T> T* itemChild(Node* parent, int tag)
{
    return parent == nullptr ? nullptr : dynamic_cast<T*>(parent->getChildByTag(tag));
}

// A card row's value label: child 3 of the row, its child 0.
ui::Text* itemRowLabel(Node* card, int rowTag)
{
    Node* row = card == nullptr ? nullptr : card->getChildByTag(rowTag);
    return itemChild<ui::Text>(row == nullptr ? nullptr : row->getChildByTag(3), 0);
}

// Bonus rows: the row node, its button and the button's value label, with the caption's text and number.
struct TItemBonusRow {
    int row;
    int button;
    int label;
};
// The tags follow the screen file and no formula: slot 0 uses row 0, button 1 and label 0, while
// slot 1 uses 1522 to 1524. A label is looked up inside its button, so a row and a label can both
// be 0.
constexpr TItemBonusRow kAbilityRows[3] = {{0, 1, 0}, {1522, 1523, 1524}, {1538, 1539, 1540}};
constexpr TItemBonusRow kAbilityValueRows[3] = {{1517, 1518, 1519}, {1526, 1527, 1528}, {1542, 1543, 1544}};
constexpr TItemBonusRow kSkillRows[2] = {{1546, 1547, 1548}, {1550, 1551, 1552}};
constexpr TItemBonusRow kEffectRows[2] = {{1554, 1555, 1556}, {1562, 1563, 1564}};
constexpr TItemBonusRow kEffectValueRows[2] = {{1558, 1559, 1560}, {1566, 1567, 1568}};

// Handed to item_edit::bonusView as its source of texts, so the rules there decide which text to
// show and this type fetches it.
struct TItemBonusTexts {
    std::string abilityCaption(int slot) const
    {
        char buffer[128];
        // Slot 3 reads the caption of column 53. The answer may point into the local buffer, so it
        // is turned into a std::string before the method returns.
        const char* caption = getColumnCaption(slot + 50, buffer, int(sizeof buffer));
        return caption != nullptr ? caption : item_edit::kEmptyValue;
    }
    // The qualified name is needed: a plain text(id) in here would mean this member and call
    // itself without end.
    std::string text(int id) const { return pagetext::text(id); }
};

std::string itemIconFile(int icon)
{
    return "res/itemicon/" + std::to_string(icon) + ".jpg";
}

} // namespace

// The screen is made on the first call and set up by initScreen. Either step can fail, so callers
// test the result for null.
CEditorItemUI* CEditorItemUI::getInstance()
{
    return screenSingleton(
        s_editorItemUI, [] { return new (std::nothrow) CEditorItemUI(); },
        [](CEditorItemUI* screen) { return screen->initScreen(); });
}

// Gives the screen only if it has already been made, so a caller can ask after it without creating
// it.
CEditorItemUI* CEditorItemUI::existing()
{
    return s_editorItemUI;
}

void CEditorItemUI::openFromLaunchMenu()
{
    CEditorItemUI* editor = getInstance();
    if (editor == nullptr)
        return;
    // The writable folder is looked up at each opening: the player may have moved it since the last one.
    editor->table = &newItemTable();
    editor->listPath = newItemListPath();
    CNewItemTable& table = *editor->table;
    // The file is read before the pointers are gathered, since reading changes the table they
    // point into.
    table.readNewItems(editor->listPath);
    std::vector<TItemTemplate*> items;
    for (const auto& entry : table.items())
        items.push_back(table.findNewItem(entry.first));
    // Opens on the first template, or with nothing current when the table is empty.
    editor->show(items, items.empty() ? nullptr : items.front());
}

// Gives up if the layout, backdrop, panel, card or list is missing. The bonus and info pages may
// be absent, and the methods that bind and refresh them allow for that.
bool CEditorItemUI::initScreen()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, "editor_item.csb");
    if (m_root == nullptr)
        return false;
    m_backdrop = m_root->getChildByTag(kBackdropTag);
    m_panel = m_root->getChildByTag(kPanelTag);
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    fitBackdropAndPanel(m_backdrop, m_panel);
    m_card = m_panel->getChildByTag(kCardTag);
    m_bonusPage = m_panel->getChildByTag(kBonusPageTag);
    m_infoPage = m_panel->getChildByTag(kInfoPageTag);
    m_itemList = CGameListVertical5::create(87, 65, 230, 838, this);
    if (m_card == nullptr || m_itemList == nullptr)
        return false;
    // The label is taken from the template when a row is drawn, so after a change of name it is
    // enough to call refreshRows.
    m_itemList->labelFiller = [this](void* item, Label* label) { label->setString(listLabel(item)); };
    m_itemList->setItemToggledDelegate(galehold::newDelegate(this, &CEditorItemUI::selectItem));
    if (Node* holder = m_panel->getChildByTag(kListHolderTag))
        holder->addChild(m_itemList);
    bindCard();
    bindPanel();
    bindBonusPage();
    bindInfoPage();
    m_iconFile = kNoItemIcon;
    if (auto* icon = itemChild<ui::ImageView>(m_card, kItemIconTag))
        icon->loadTexture(m_iconFile, ui::Widget::TextureResType::LOCAL);
    showTab(true);
    table = &newItemTable();
    listPath = newItemListPath();
    m_snapshot = blankItemTemplate();
    // The screen joins the public layer hidden and stays there between uses; openOnItems shows it
    // and leave hides it.
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    // These rows tell which bonuses a small type may have. row() searches them, and the bonus
    // handlers offer nothing when it finds none.
    m_screenRows.load();
    return true;
}

void CEditorItemUI::bindCard()
{
    struct Arrows {
        int row;
        void (CEditorItemUI::*down)();
        void (CEditorItemUI::*up)();
    };
    // In each of these card rows the button with tag 1 steps down or back and the one with tag 2
    // steps up or on.
    const Arrows arrows[] = {
        {kItemLevelRowTag, &CEditorItemUI::onLevelDown, &CEditorItemUI::onLevelUp},
        {kItemTypeRowTag, &CEditorItemUI::onTypePrev, &CEditorItemUI::onTypeNext},
        {kItemSmallTypeRowTag, &CEditorItemUI::onSmallTypePrev, &CEditorItemUI::onSmallTypeNext},
    };
    for (const Arrows& a : arrows) {
        Node* row = m_card->getChildByTag(a.row);
        // The member pointers are copied so that the listeners do not refer to the local table,
        // which is gone by the time a button is clicked.
        auto down = a.down;
        auto up = a.up;
        if (auto* button = itemChild<ui::Button>(row, 1))
            button->addClickEventListener([this, down](Ref*) { (this->*down)(); });
        if (auto* button = itemChild<ui::Button>(row, 2))
            button->addClickEventListener([this, up](Ref*) { (this->*up)(); });
    }
    if (auto* name = itemChild<ui::Button>(m_card, kItemNameButtonTag))
        name->addClickEventListener([this](Ref*) { onNameClicked(); });
    m_uniqueBox = itemChild<ui::CheckBox>(m_card, kItemUniqueTag);
    m_notUniqueBox = itemChild<ui::CheckBox>(m_card, kItemNotUniqueTag);
    for (ui::CheckBox* box : {m_uniqueBox, m_notUniqueBox})
        if (box != nullptr)
            box->addEventListener([this](Ref*, ui::CheckBox::EventType) { onUniqueClicked(); });
    if (auto* touch = itemChild<ui::ImageView>(m_card, kItemIconTouchTag)) {
        // An image view ignores touches until they are enabled. Waiting for ENDED means that
        // sliding off the picture before letting go does not open the picker.
        touch->setTouchEnabled(true);
        touch->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType type) {
            if (type == ui::Widget::TouchEventType::ENDED)
                onIconTouched();
        });
    }
}

void CEditorItemUI::bindPanel()
{
    struct Binding {
        int tag;
        void (CEditorItemUI::*action)();
    };
    const Binding bindings[] = {
        {kNewTag, &CEditorItemUI::onNewItem},         {kDeleteTag, &CEditorItemUI::onDeleteItem},
        {kSaveTag, &CEditorItemUI::onSaveClicked},    {kRevertTag, &CEditorItemUI::onRevertClicked},
        {kCloseTag, &CEditorItemUI::onCloseClicked},
    };
    for (const Binding& b : bindings) {
        auto action = b.action;
        if (ui::Button* button = panelButton(b.tag))
            button->addClickEventListener([this, action](Ref*) { (this->*action)(); });
    }
    m_bonusTab = itemChild<ui::CheckBox>(m_panel, kBonusTabTag);
    m_infoTab = itemChild<ui::CheckBox>(m_panel, kInfoTabTag);
    if (m_bonusTab != nullptr)
        m_bonusTab->addEventListener([this](Ref*, ui::CheckBox::EventType) { onBonusTabClicked(); });
    if (m_infoTab != nullptr)
        m_infoTab->addEventListener([this](Ref*, ui::CheckBox::EventType) { onInfoTabClicked(); });
}

// The loops pass the slot number by value to each handler, so the three ability and two skill or
// effect slots share their methods.
void CEditorItemUI::bindBonusPage()
{
    if (m_bonusPage == nullptr)
        return;
    auto bind = [this](const TItemBonusRow& r, std::function<void()> action) {
        if (ui::Button* button = bonusButton(r.row, r.button))
            button->addClickEventListener([action](Ref*) { action(); });
    };
    for (int r = 0; r < 3; ++r) {
        bind(kAbilityRows[r], [this, r] { onAbilityClicked(r); });
        bind(kAbilityValueRows[r], [this, r] { onAbilityValueClicked(r); });
    }
    for (int r = 0; r < 2; ++r) {
        bind(kSkillRows[r], [this, r] { onSkillClicked(r); });
        bind(kEffectRows[r], [this, r] { onEffectClicked(r); });
        bind(kEffectValueRows[r], [this, r] { onEffectValueClicked(r); });
    }
    // The captions take their number as text: a translated caption is never read as a format.
    const struct {
        int row;
        int caption;
        int textId;
        int number;
    } captions[] = {{1522, 1525, 5194, 1}, {1538, 1541, 5194, 2}, {1546, 1549, 7101, 1},
                    {1550, 1553, 7101, 2}, {1554, 1557, 7103, 1}};
    for (const auto& c : captions)
        if (auto* caption = itemChild<ui::Text>(m_bonusPage->getChildByTag(c.row), c.caption))
            caption->setString(item_edit::withNumber(text(c.textId), c.number));
    if (auto* caption = itemChild<ui::Text>(m_bonusPage->getChildByTag(1562), 1565))
        caption->setString(std::string(text(7103)) + "2");
}

void CEditorItemUI::bindInfoPage()
{
    if (m_infoPage == nullptr)
        return;
    if (auto* price = itemChild<ui::Button>(m_infoPage->getChildByTag(kItemPriceRowTag), 1581))
        price->addClickEventListener([this](Ref*) { onPriceClicked(); });
    if (auto* cost = itemChild<ui::Button>(m_infoPage->getChildByTag(kItemCostRowTag), 1585))
        cost->addClickEventListener([this](Ref*) { onCostClicked(); });
    if (auto* desc = itemChild<ui::Button>(m_infoPage, kItemDescButtonTag))
        desc->addClickEventListener([this](Ref*) { onDescClicked(); });
    // A description of 300 characters wraps and scrolls in its box: the screen file's single line gives way.
    if (Node* holder = m_infoPage->getChildByTag(kItemDescViewTag)) {
        if (Node* line = holder->getChildByTag(0))
            holder->removeChild(line, true);
        if (MyRichScrollView2* view = MyRichScrollView2::create(holder->getContentSize())) {
            // The view takes over tag 0 from the line removed above. The holder owns it, and
            // m_descView is kept for refreshInfoPage to write to.
            view->setTag(0);
            holder->addChild(view);
            m_descView = view;
        }
    }
}

ui::Button* CEditorItemUI::panelButton(int tag) const
{
    return itemChild<ui::Button>(m_panel, tag);
}

ui::Button* CEditorItemUI::bonusButton(int rowTag, int buttonTag) const
{
    return itemChild<ui::Button>(m_bonusPage == nullptr ? nullptr : m_bonusPage->getChildByTag(rowTag), buttonTag);
}

// Gives null when the current small type has no row, and callers take that to mean that no bonus
// is allowed.
const TItemScreenInfo* CEditorItemUI::row() const
{
    return item_edit::rowOf(m_screenRows, m_current);
}

std::string CEditorItemUI::listLabel(void* item) const
{
    return static_cast<TItemTemplate*>(item)->namestr;
}

void CEditorItemUI::show(const std::vector<TItemTemplate*>& items, TItemTemplate* current)
{
    if (auto* picker = CEditorSelecticonUI::getInstance())
        picker->clearList();
    openOnItems(items, current, true);
}

// The current template is set before the refresh, because refreshItemList preselects m_current and
// the pages are drawn from it.
void CEditorItemUI::openOnItems(const std::vector<TItemTemplate*>& items, TItemTemplate* current, bool resetTab)
{
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    m_items = items;
    makeCurrent(current);
    if (resetTab)
        showTab(true);
    if (m_current != nullptr)
        refreshItemList();
    else if (resetTab)
        refreshAll();
    pushOpenScreen(this, this);
}

// Takes a full copy as the state that revert goes back to. Clearing m_numberField drops a pointer
// into the former template, so a number pad that is still open can no longer write to it.
void CEditorItemUI::makeCurrent(TItemTemplate* item)
{
    m_current = item;
    m_numberField = nullptr;
    m_snapshot = item != nullptr ? *item : blankItemTemplate();
}

void CEditorItemUI::refreshAll()
{
    beforeRefresh();
    refreshCard();
    refreshBonusPage();
    refreshInfoPage();
}

void CEditorItemUI::refreshItemList()
{
    // The list holds the same TItemTemplate pointers as void pointers. listLabel and selectItem
    // cast them straight back, so nothing of another type may go in.
    std::vector<void*> entries(m_items.begin(), m_items.end());
    std::vector<void*> preselected;
    if (m_current != nullptr)
        preselected.push_back(m_current);
    CGameListVertical2::fillGameList(m_itemList, &entries, 1, &preselected, nullptr, false);
    m_itemList->refreshRows();
    refreshAll();
}

// With nothing current the card shows level 1, type 1 and small type 7, the same values onNewItem
// gives a new template.
void CEditorItemUI::refreshCard()
{
    beforeRefresh();
    const TItemTemplate* item = m_current;
    if (auto* name = itemChild<ui::Text>(m_card, kItemNameTag))
        name->setString(item != nullptr ? item->namestr : std::string());
    m_iconFile = item != nullptr ? itemIconFile(item->icon) : kNoItemIcon;
    if (auto* icon = itemChild<ui::ImageView>(m_card, kItemIconTag))
        icon->loadTexture(m_iconFile, ui::Widget::TextureResType::LOCAL);
    if (ui::Text* level = itemRowLabel(m_card, kItemLevelRowTag))
        level->setString(std::to_string(item != nullptr ? item->level : 1));
    // A number without a name shows "----" rather than an empty text.
    const int typeText = item_edit::typeNameText(item != nullptr ? item->newclass : 1);
    if (ui::Text* type = itemRowLabel(m_card, kItemTypeRowTag))
        type->setString(typeText != 0 ? text(typeText) : item_edit::kEmptyValue);
    const int smallText = item_edit::smallTypeNameText(item != nullptr ? item->type : 7);
    if (ui::Text* small = itemRowLabel(m_card, kItemSmallTypeRowTag))
        small->setString(smallText != 0 ? text(smallText) : item_edit::kEmptyValue);
    const bool unique = item != nullptr && item->unique != 0;
    if (m_uniqueBox != nullptr)
        m_uniqueBox->setSelected(unique);
    if (m_notUniqueBox != nullptr)
        m_notUniqueBox->setSelected(!unique);
    enable(panelButton(kDeleteTag), item != nullptr);
    enable(panelButton(kRevertTag), item != nullptr);
}

void CEditorItemUI::refreshBonusPage()
{
    beforeRefresh();
    // bonusView decides which buttons can be used and what they say; the loops below only copy its
    // answer onto the widgets.
    const item_edit::TBonusView view = item_edit::bonusView(m_current, row(), TItemBonusTexts());
    auto show = [this](const TItemBonusRow& r, bool on, const std::string& value) {
        ui::Button* button = bonusButton(r.row, r.button);
        enable(button, on);
        if (auto* label = itemChild<ui::Text>(button, r.label))
            label->setString(value);
    };
    for (int r = 0; r < 3; ++r) {
        show(kAbilityRows[r], view.abilityButtons, view.abilityName[r]);
        show(kAbilityValueRows[r], view.abilityButtons, view.abilityValue[r]);
    }
    for (int r = 0; r < 2; ++r) {
        show(kSkillRows[r], view.skillButtons, view.skillName[r]);
        // effectButtons holds name and value buttons in turn: slot 0 uses entries 0 and 1, slot 1
        // uses entries 2 and 3.
        show(kEffectRows[r], view.effectButtons[2 * r], view.effectName[r]);
        show(kEffectValueRows[r], view.effectButtons[2 * r + 1], view.effectValue[r]);
    }
}

void CEditorItemUI::refreshInfoPage()
{
    beforeRefresh();
    if (m_infoPage == nullptr)
        return;
    const auto label = [this](int rowTag, int buttonTag, int labelTag) {
        return itemChild<ui::Text>(itemChild<ui::Button>(m_infoPage->getChildByTag(rowTag), buttonTag), labelTag);
    };
    if (ui::Text* price = label(kItemPriceRowTag, 1581, 1582))
        price->setString(std::to_string(m_current != nullptr ? m_current->price : 0));
    if (ui::Text* cost = label(kItemCostRowTag, 1585, 1586))
        cost->setString(std::to_string(m_current != nullptr ? m_current->cost : 0));
    if (auto* view = dynamic_cast<MyRichScrollView2*>(m_descView)) {
        // The view adds to what it holds, so the previous description must be cleared before the
        // new one is appended.
        view->clearRows();
        view->appendText(m_current != nullptr ? m_current->descstr.c_str() : "");
        view->updateRows();
        view->scrollToTop(0.f, false);
    }
}

// Reads back what the view holds and not descstr. Lines are joined without a break between them.
std::string CEditorItemUI::descriptionText() const
{
    std::string shown;
    if (auto* view = dynamic_cast<MyRichScrollView2*>(m_descView))
        for (const RichLogLine& line : view->lines().lines())
            for (const RichLogRun& run : line)
                shown += run.style.text;
    return shown;
}

// Reads the widgets and not the template. The name is a direct child of the card, while the other
// labels sit inside their rows; a missing one gives an empty string.
std::string CEditorItemUI::cardText(int cardTag) const
{
    if (cardTag == kItemNameTag) {
        auto* name = itemChild<ui::Text>(m_card, kItemNameTag);
        return name != nullptr ? name->getString() : std::string();
    }
    ui::Text* label = itemRowLabel(m_card, cardTag);
    return label != nullptr ? label->getString() : std::string();
}

std::string CEditorItemUI::bonusText(int rowTag, int labelTag) const
{
    // The ability tables have three slots and the others two, hence two loops; a single loop to 3
    // would read past the shorter tables.
    for (const TItemBonusRow* rows : {kAbilityRows, kAbilityValueRows})
        for (int r = 0; r < 3; ++r)
            if (rows[r].row == rowTag && rows[r].label == labelTag)
                if (auto* label = itemChild<ui::Text>(bonusButton(rows[r].row, rows[r].button), labelTag))
                    return label->getString();
    for (const TItemBonusRow* rows : {kSkillRows, kEffectRows, kEffectValueRows})
        for (int r = 0; r < 2; ++r)
            if (rows[r].row == rowTag && rows[r].label == labelTag)
                if (auto* label = itemChild<ui::Text>(bonusButton(rows[r].row, rows[r].button), labelTag))
                    return label->getString();
    return {};
}

std::string CEditorItemUI::infoText(int rowTag) const
{
    if (m_infoPage == nullptr)
        return {};
    // Relies on the numbering of the info rows: row 1580 has button 1581 and label 1582, and row
    // 1584 has 1585 and 1586.
    const int buttonTag = rowTag + 1;
    auto* label = itemChild<ui::Text>(itemChild<ui::Button>(m_infoPage->getChildByTag(rowTag), buttonTag), rowTag + 2);
    return label != nullptr ? label->getString() : std::string();
}

bool CEditorItemUI::bonusPageShown() const
{
    return m_bonusPage != nullptr && m_bonusPage->isVisible();
}

void CEditorItemUI::selectItem(void* item)
{
    if (m_current == nullptr)
        return;
    // The pointer is looked for in m_items before it is used, so a row whose template has left the
    // list is ignored.
    const auto at = std::find(m_items.begin(), m_items.end(), static_cast<TItemTemplate*>(item));
    if (at == m_items.end())
        return;
    // Edits to the former template stay in it, since they were made in place. Its snapshot is
    // replaced here, so they can no longer be reverted.
    makeCurrent(*at);
    refreshAll();
}

void CEditorItemUI::onNewItem()
{
    playUI(0);
    if (!m_editsTemplates)
        return;
    // The new template is in the table at once but reaches the file only with the next save. Its
    // address is kept in m_items and m_current, so the table must not move its entries when it
    // grows.
    TItemTemplate& item = table->addNewItem();
    item.level = 1;
    item.newclass = 1;
    item.type = 7;
    item.itemClass = 2;
    item.unique = 1;
    item.cost = 0;
    item.price = 0;
    item.icon = kNewItemIcon;
    item.namestr = text(item_edit::kNoneText);
    resetItemBonuses(item);
    m_items.push_back(&item);
    makeCurrent(&item);
    refreshItemList();
}

// Turns a member function into the callback of a question. The handlers passed here all take 1 as
// yes and any other answer as no.
void CEditorItemUI::ask(int textId, void (CEditorItemUI::*answer)(int))
{
    editorwidgets::ask(textId, [this, answer](int pressed) { (this->*answer)(pressed); });
}

void CEditorItemUI::onDeleteItem()
{
    playUI(0);
    if (!m_editsTemplates)
        return;
    ask(kDeleteQuestion, &CEditorItemUI::onDeleteAnswered);
}

void CEditorItemUI::onDeleteAnswered(int answer)
{
    CQueryMissionUI::getInstance()->closeQuery();
    if (answer != 1 || m_current == nullptr || m_items.empty())
        return;
    const auto at = std::find(m_items.begin(), m_items.end(), m_current);
    // The position is noted before the erase so that a neighbour can be selected afterwards.
    const std::size_t index = at == m_items.end() ? m_items.size() : std::size_t(at - m_items.begin());
    if (at != m_items.end())
        m_items.erase(at);
    // The pointer goes with the table's entry: it leaves the list first.
    table->removeNewItem(m_current->id);
    // Cleared at once, because the template is gone and the save below may put up a message while
    // the pointer would still dangle.
    m_current = nullptr;
    // A deletion is written straight away. The save takes the whole table, so unsaved edits to
    // other templates go with it.
    saveNewItems();
    if (m_items.empty()) {
        makeCurrent(nullptr);
    } else {
        // The template that moved into the gap becomes current. Deleting index 2 of 5 selects
        // index 2 again; deleting the last, index 4, gives min(4, 3) = 3.
        makeCurrent(m_items[std::min(index, m_items.size() - 1)]);
    }
    refreshItemList();
    // refreshCard leaves the name blank when nothing is current, so the mark for an empty value
    // has to be set after the refresh.
    if (m_current == nullptr) {
        if (auto* name = itemChild<ui::Text>(m_card, kItemNameTag))
            name->setString(item_edit::kEmptyValue);
    }
}

// On failure the message is shown here and false is returned, so callers add none of their own.
// m_lastFailure holds the number of the message text, or 0 after a success.
bool CEditorItemUI::saveNewItems()
{
    std::string why;
    if (orders::saveItemTemplates({table, listPath}, &why)) {
        m_lastFailure = 0;
        return true;
    }
    m_lastFailure = kSaveFailedText;
    platform::showMessageBox(text(kSaveFailedText), text(kSaveFailedCaption));
    return false;
}

void CEditorItemUI::onSaveClicked()
{
    playUI(0);
    if (m_current != nullptr && m_editsTemplates)
        ask(kSaveQuestion, &CEditorItemUI::onSaveAnswered);
}

void CEditorItemUI::onSaveAnswered(int answer)
{
    CQueryMissionUI::getInstance()->closeQuery();
    if (answer != 1 || m_current == nullptr)
        return;
    // Only a file really written is reported as saved; a failure has shown its own message.
    if (!saveNewItems())
        return;
    // The snapshot moves on only once the file is written; after a failed save, revert still goes
    // back to the earlier state.
    m_snapshot = *m_current;
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
        talk->setSpeakerById(std::to_string(kSavedSpeaker).c_str(), 1);
        talk->setText(text(kSavedText));
        talk->show(nullptr, true);
    }
}

// Copies the snapshot over the template in place, so the pointers to it in the list stay good. The
// file is not touched.
void CEditorItemUI::onRevertClicked()
{
    playUI(0);
    if (m_current == nullptr)
        return;
    *m_current = m_snapshot;
    refreshAll();
}

// With a template current there are two questions, first about saving and then about leaving;
// without one, only the second is asked.
void CEditorItemUI::onCloseClicked()
{
    playUI(1);
    if (m_current != nullptr)
        ask(kSaveQuestion, &CEditorItemUI::onCloseAnswered);
    else
        ask(kLeaveQuestion, &CEditorItemUI::onLeaveAnswered);
}

void CEditorItemUI::onCloseAnswered(int answer)
{
    // The answered question is closed before the next one is asked, since closing afterwards could
    // take the new one away.
    CQueryMissionUI::getInstance()->closeQuery();
    if (answer == 1)
        saveNewItems();
    // Follows whatever the first answer was, and also a save that failed, so the user can still
    // answer no and stay in the editor.
    ask(kLeaveQuestion, &CEditorItemUI::onLeaveAnswered);
}

void CEditorItemUI::onLeaveAnswered(int answer)
{
    CQueryMissionUI::getInstance()->closeQuery();
    if (answer == 1)
        leave();
}

void CEditorItemUI::leave()
{
    // The templates stay in their table; the hidden editor keeps no pointer into it.
    m_items.clear();
    // This also clears the snapshot and the number field, so a pad or text box that answers after
    // closing finds no template to change.
    makeCurrent(nullptr);
    releaseChoices();
    setVisible(false);
    removeOpenScreen(this);
}

// m_noneEntry points into m_pickEntries, so the two are cleared together.
void CEditorItemUI::releaseChoices()
{
    m_noneEntry = nullptr;
    m_pickEntries.clear();
}

void CEditorItemUI::onLevelDown()
{
    playUI(0);
    if (m_current == nullptr)
        return;
    // Level 1 is where stepping down stops. The clamp matters for stored values outside the usual
    // range: 0 stays 0, and one far above kMaxLevel comes down to kMaxLevel.
    if (m_current->level != 1)
        m_current->level = std::clamp(m_current->level - 1, 0, CNewItemTable::kMaxLevel);
    refreshCard();
}

void CEditorItemUI::onLevelUp()
{
    playUI(0);
    if (m_current == nullptr)
        return;
    const int next = m_current->level + 1;
    // At kMaxLevel another step leaves the level as it is, and a result outside 0 to kMaxLevel
    // also becomes kMaxLevel.
    m_current->level = next >= 0 && next <= CNewItemTable::kMaxLevel ? next : CNewItemTable::kMaxLevel;
    refreshCard();
}

// Callers must have checked m_current. The small type is fitted to the new type first, and
// changeSmallType then does the remaining work and the redraw.
void CEditorItemUI::changeType(int newType)
{
    m_current->newclass = newType;
    changeSmallType(item_edit::smallTypeAfterTypeChange(newType, m_current->type));
}

// The small type decides which bonuses are allowed, so they are reset with each step, even one
// that is stepped back at once. Revert is the way to get them back. itemClass is derived here to
// keep it in line with type.
void CEditorItemUI::changeSmallType(int smallType)
{
    m_current->type = smallType;
    m_current->itemClass = itemClassOfSmallType(smallType);
    resetItemBonuses(*m_current);
    refreshCard();
    refreshBonusPage();
}

void CEditorItemUI::onTypePrev()
{
    playUI(0);
    if (m_current != nullptr && m_editsTemplates)
        changeType(item_edit::prevNewType(m_current->newclass));
}

void CEditorItemUI::onTypeNext()
{
    playUI(0);
    if (m_current != nullptr && m_editsTemplates)
        changeType(item_edit::nextNewType(m_current->newclass));
}

void CEditorItemUI::onSmallTypePrev()
{
    playUI(0);
    if (m_current != nullptr && m_editsTemplates)
        changeSmallType(item_edit::stepSmallType(m_current->newclass, m_current->type, false));
}

void CEditorItemUI::onSmallTypeNext()
{
    playUI(0);
    if (m_current != nullptr && m_editsTemplates)
        changeSmallType(item_edit::stepSmallType(m_current->newclass, m_current->type, true));
}

void CEditorItemUI::onUniqueClicked()
{
    // The boxes only show the stored flag again.
    refreshCard();
}

// Ticks and visibility are set together, so the marked tab and the page on show cannot drift
// apart.
void CEditorItemUI::showTab(bool bonus)
{
    if (m_bonusTab != nullptr)
        m_bonusTab->setSelected(bonus);
    if (m_infoTab != nullptr)
        m_infoTab->setSelected(!bonus);
    if (m_bonusPage != nullptr)
        m_bonusPage->setVisible(bonus);
    if (m_infoPage != nullptr)
        m_infoPage->setVisible(!bonus);
}

void CEditorItemUI::onBonusTabClicked()
{
    playUI(0);
    showTab(true);
}

void CEditorItemUI::onInfoTabClicked()
{
    playUI(0);
    showTab(false);
}

void CEditorItemUI::onIconTouched()
{
    if (m_current == nullptr)
        return;
    CEditorSelecticonUI* picker = CEditorSelecticonUI::getInstance();
    if (picker == nullptr)
        return;
    picker->openItemIconList(m_current->icon);
    // The picker answers later, so the template is remembered, and an icon chosen after another
    // one became current is dropped.
    TItemTemplate* chosenFor = m_current;
    picker->resultCallback = [this, chosenFor](int icon) {
        if (m_current == chosenFor)
            onIconChosen(icon);
    };
}

void CEditorItemUI::onIconChosen(int icon)
{
    if (m_current == nullptr)
        return;
    m_current->icon = std::clamp(icon, 0, CNewItemTable::kMaxIcon);
    refreshCard();
}

// Opens the shared number pad for one field of the template. The field's address and the page to
// redraw are kept until onNumberEntered is called.
void CEditorItemUI::askNumber(int minimum, int maximum, int initial, int* field, bool bonusPage)
{
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (pad == nullptr)
        return;
    m_numberField = field;
    m_numberOnBonusPage = bonusPage;
    pad->setResultDelegate(galehold::newDelegate(this, &CEditorItemUI::onNumberEntered));
    // The pad is shared between screens, so a cancel handler left by an earlier user has to be
    // removed.
    pad->clearCancelDelegate();
    // std::clamp needs its low bound not to exceed its high one, which std::max ensures: a minimum
    // of 1 with a maximum of 0 starts at 1. An unset value of -1 with a minimum of 0 starts at 0.
    pad->showNumberInput(minimum, maximum, std::clamp(initial, minimum, std::max(minimum, maximum)), kItemNumberIconKind,
                         0);
}

void CEditorItemUI::onNumberEntered(CNumberInputdlgUI*, int value)
{
    // A null field means that the current template changed after the pad was opened, so the answer
    // is dropped.
    if (m_numberField == nullptr || m_current == nullptr)
        return;
    *m_numberField = value;
    // Cleared once used, so one opening of the pad stores at most one number.
    m_numberField = nullptr;
    if (m_numberOnBonusPage)
        refreshBonusPage();
    else
        refreshInfoPage();
}

void CEditorItemUI::onAbilityValueClicked(int r)
{
    playUI(0);
    const TItemScreenInfo* info = row();
    if (m_current == nullptr || info == nullptr || info->hasAttrs != 1 || r < 0 || r > 2)
        return;
    askNumber(0, info->attrMax, m_current->abilityValue[r], &m_current->abilityValue[r], true);
}

void CEditorItemUI::onEffectValueClicked(int r)
{
    playUI(0);
    const TItemScreenInfo* info = row();
    // effectCount tells how many slots are open: slot 0 needs at least 1 and slot 1 needs 2.
    if (m_current == nullptr || info == nullptr || r < 0 || r > 1 || info->effectCount < r + 1)
        return;
    askNumber(1, info->effectValueMax, m_current->effectValue[r], &m_current->effectValue[r], true);
}

void CEditorItemUI::onPriceClicked()
{
    playUI(0);
    if (m_current != nullptr)
        askNumber(0, 9999, m_current->price, &m_current->price, false);
}

void CEditorItemUI::onCostClicked()
{
    playUI(0);
    if (m_current != nullptr)
        askNumber(0, 999, m_current->cost, &m_current->cost, false);
}

// Gives the typed text back unchanged if it is allowed; otherwise it warns and returns the
// filtered text, which the callers then store. m_lastWarning is 0 when there was nothing to warn
// about.
std::string CEditorItemUI::allowedText(const std::string& typed)
{
    m_lastWarning = 0;
    std::string filtered;
    if (isTextAllowed(typed, filtered))
        return typed;
    m_lastWarning = kBannedWordText;
    CInputTextUI::showWarning(kBannedWordText);
    return filtered;
}

void CEditorItemUI::onNameClicked()
{
    playUI(0);
    if (m_current == nullptr || !m_editsTemplates)
        return;
    TInputBoxInfo request;
    request.title = text(kNameTitle);
    request.maxLength = kNameLength;
    TItemTemplate* askedFor = m_current;
    request.onResult = [this, askedFor](const std::string& typed) {
        if (m_current == askedFor)
            onNameEntered(typed);
    };
    CPlatformSdk::getInstance()->showSingleLineInput(request);
}

void CEditorItemUI::onNameEntered(const std::string& typed)
{
    // An empty name is refused and the old one stays, whereas a description may be emptied.
    if (typed.empty() || m_current == nullptr)
        return;
    m_current->namestr = allowedText(typed);
    refreshCard();
    // The list shows the name as well, and refreshCard does not redraw it.
    m_itemList->refreshRows();
}

void CEditorItemUI::onDescClicked()
{
    if (m_current == nullptr)
        return;
    TInputBoxInfo request;
    request.title = text(kDescTitle);
    request.initialText = m_current->descstr;
    request.hint = text(kDescHint);
    request.maxLength = kDescLength;
    TItemTemplate* askedFor = m_current;
    request.onResult = [this, askedFor](const std::string& typed) {
        if (m_current == askedFor)
            onDescEntered(typed);
    };
    CPlatformSdk::getInstance()->showMultiLineInput(request);
}

void CEditorItemUI::onDescEntered(const std::string& typed)
{
    if (m_current == nullptr)
        return;
    const std::string allowed = allowedText(typed);
    // Compared after filtering, so a text that comes out equal to the stored one causes no redraw.
    if (allowed == m_current->descstr)
        return;
    m_current->descstr = allowed;
    refreshInfoPage();
}

void CEditorItemUI::onAbilityClicked(int r)
{
    playUI(0);
    openChoice(kAbilityChoice, r);
}

void CEditorItemUI::onSkillClicked(int r)
{
    playUI(0);
    openChoice(kSkillChoice, r);
}

void CEditorItemUI::onEffectClicked(int r)
{
    playUI(0);
    openChoice(kEffectChoice, r);
}

// Offers what the small type allows for one slot, plus an entry for none. The entry's index is the
// value that onChoiceChosen stores; kind and slot are remembered for it in members.
void CEditorItemUI::openChoice(int kind, int slot)
{
    const TItemScreenInfo* info = row();
    // A small type without a row offers nothing, and a row offers only what it allows.
    if (m_current == nullptr || info == nullptr || slot < 0)
        return;
    const bool allowed = kind == kAbilityChoice   ? info->hasAttrs == 1 && slot < 3
                         : kind == kSkillChoice   ? info->hasSkills == 1 && slot < 2
                                                  : slot < 2 && info->effectCount >= slot + 1;
    if (!allowed)
        return;
    CGameElementList* table = CGameElementList::getEditorList();
    if (table == nullptr)
        return;
    releaseChoices();
    int* field = nullptr;
    // The value of an empty slot: -1 for abilities and skills, 0 for effects. The marking loop
    // needs it so that another empty slot does not mark the entry for none as taken.
    int unset = -1;
    if (kind == kAbilityChoice) {
        // The numbers start at 1 and a value of 0 or less ends them, while the stored index starts
        // at 0: a 5 gives index 4 and description text 8332.
        for (int n : info->attrs) {
            if (n <= 0)
                break;
            m_pickEntries.push_back(TPickEntry{n - 1, n - 1, kAbilityDescText + n, kind});
        }
        m_pickEntries.push_back(TPickEntry{-1, item_edit::kNoneText, item_edit::kNoneText, kind});
        field = m_current->abilityId;
    } else if (kind == kSkillChoice) {
        for (int n : info->skills) {
            if (n <= 0)
                break;
            // Skill 7 is stored as index 6, but its texts are looked up under 7 itself.
            m_pickEntries.push_back(TPickEntry{n - 1, n, n, kind});
        }
        m_pickEntries.push_back(TPickEntry{-1, item_edit::kNoneText, item_edit::kNoneText, kind});
        field = m_current->skillId;
    } else {
        for (int key : info->effects) {
            if (key <= 0)
                break;
            // A key the effect table does not know has nothing to show or store.
            if (const item_edit::TItemEffectInfo* effect = item_edit::effectOfKey(key))
                m_pickEntries.push_back(TPickEntry{effect->code, effect->nameText, effect->noValue, kind});
        }
        m_pickEntries.push_back(TPickEntry{0, item_edit::kNoneText, 0, kind});
        field = m_current->effectKind;
        unset = 0;
    }
    // Taken after the last entry has been added, since adding more could move the entries. The
    // same holds for the addresses gathered below.
    m_noneEntry = &m_pickEntries.back();
    m_choiceKind = kind;
    m_choiceSlot = slot;

    std::vector<void*> elements;
    std::vector<void*> preselected;
    std::vector<void*> marked;
    for (TPickEntry& entry : m_pickEntries) {
        elements.push_back(&entry);
        // The empty test keeps one preselected entry at most, even if two entries share an index.
        if (preselected.empty() && entry.index == field[slot])
            preselected.push_back(&entry);
        // Collects what the item's other slots already hold. With abilityId starting 4, -1 and
        // slot 1 being edited, the entry for none is preselected and entry 4 is marked.
        for (int other = 0; other < CGameItem::kRows; ++other)
            if (other != slot && field[other] != unset && field[other] == entry.index) {
                marked.push_back(&entry);
                break;
            }
    }
    table->setResultDelegate(galehold::newDelegate(this, &CEditorItemUI::onChoiceChosen));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kChoiceLayout, groups);
    CGameElementList::sortElements(elements, kChoiceSortColumn, true);
    table->openList(elements, groups, 1, &preselected, &marked, 1, true, true, 2);
}

void CEditorItemUI::onChoiceChosen(CGameElementList* table, int button, int* keepOpen)
{
    if (keepOpen != nullptr)
        *keepOpen = 0;
    // Without a confirmed selection the template stays as it was. The entry for none counts as a
    // selection, and that is how a slot is emptied.
    if (button != CGameElementList::kConfirm || table == nullptr || table->getSelectedCount() <= 0 ||
        m_current == nullptr)
        return;
    const auto* entry = static_cast<const TPickEntry*>(table->getSelected(0));
    if (entry == nullptr)
        return;
    const int value = entry->index;
    const int r = m_choiceSlot;
    if (m_choiceKind == kAbilityChoice) {
        if (value == m_current->abilityId[r])
            return;
        m_current->abilityId[r] = value;
        // A slot that had no value yet starts at 1; a value that is already set is kept when the
        // ability changes.
        if (m_current->abilityValue[r] == -1)
            m_current->abilityValue[r] = 1;
    } else if (m_choiceKind == kSkillChoice) {
        if (value == m_current->skillId[r])
            return;
        m_current->skillId[r] = value;
    } else if (m_choiceKind == kEffectChoice) {
        if (value == m_current->effectKind[r])
            return;
        // Choosing none, or filling a slot that had no value, sets the value to 1. Going from one
        // effect to another keeps it, so a 20 stays 20.
        if (value <= 0 || m_current->effectValue[r] == -1)
            m_current->effectValue[r] = 1;
        m_current->effectKind[r] = value;
    } else {
        return;
    }
    refreshBonusPage();
}
