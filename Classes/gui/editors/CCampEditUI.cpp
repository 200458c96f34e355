/*
 * Runs the page on which a camp's technologies and its relations with other camps are edited.
 * getInstance hands out one shared page, openCamp resets and shows it, and picking a camp in the
 * list refreshes it. The two kinds of edit travel differently: technology ticks live in the check
 * boxes until onSave sends them, while the relation sliders write to the relations at once.
 * refreshRelationList therefore records the relations before they can be changed, and cancelling
 * or discarding restores them from that record. Two changed flags decide whether saving is enabled
 * and whether closing asks first.
 */
#include "gui/editors/CCampEditUI.h"

#include "2d/CCLabel.h"
#include "common/Delegate.h"
#include "common/ElementColumns.h"
#include "gui/editors/EditorWidgets.h"
#include "common/GameFont.h"
#include "common/MonthsText.h"
#include "common/SoundManager.h"
#include "game/orders/CampaignEdits.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CGameListVertical2.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/ListFeedback.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/lists/CCampFriendlyList.h"
#include "gui/lists/ListRowCells.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/CMyCheckBox.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIScrollView.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/TechnologyTable.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <new>
#include <string>

using namespace cocos2d;

namespace {

CCampEditUI* s_campEditPage = nullptr;

constexpr int kCampEditConfirmSound = 0;
constexpr int kCampEditCloseSound = 1;
constexpr int kCampEditTechnologySound = 2;
// Where the relation list sits on its page.
constexpr int kCampEditListX = 760;
constexpr int kCampEditListY = 75;
constexpr int kCampEditListWidth = 1080;
constexpr int kCampEditListHeight = 760;
constexpr int kCampEditCampListTag = 3;
constexpr int kCampEditHeaderTag = 8;
constexpr int kCampEditSummaryTag = 9;
// A column's position here is also the tag of its value text, and 100 more is the tag of its
// caption: column 293 sits at position 3, so its texts are 3 and 103. Reordering the list moves
// values to other places on the page.
constexpr int kCampEditSummaryColumns[] = {289, 292, 290, 293, 291, 294, 310, 386, 311, 295, 400, 399};
constexpr int kCampEditCaptionTagBase = 100;
constexpr int kCampEditTechnologyClasses = 4;
constexpr int kCampEditClassContainerTag = 10000;
constexpr int kCampEditRowHolderTag = 100;
constexpr int kCampEditOtherFlagTag = 310;
constexpr int kCampEditOtherLeaderHolderTag = 8888;
constexpr int kCampEditOtherLeaderTag = 309;
constexpr int kCampEditRelationTextTag = 305;
constexpr int kCampEditMonthsTextTag = 297;
// Given by box position: neutral, hostile, allied, the order in which onConfirmRelation reads the
// boxes.
constexpr int kCampEditStateLabelTexts[] = {8450, 8449, 8448};
constexpr int kCampEditRelationLevelText = 8528;
// The relation manager's state numbers, which differ from the box positions: allied is state 0 but
// box 2. A state other than these two is shown as neutral.
constexpr int kCampEditAllied = 0;
constexpr int kCampEditHostile = 1;
// A technology the camp has is named in white on its class's plate, one it lacks in a light grey on the grey
// plate: both read at 4.5:1 on their plates (the blue one's light top bevel too), the plate telling them apart.
const Color3B kCampEditOwnedColour(255, 255, 255);
const Color3B kCampEditNotOwnedColour(222, 218, 204);

std::string campEditCell(CCamp* camp, int column)
{
    // The words may lie in this local buffer, so they are copied into the returned string before
    // it goes; no words give an empty string.
    char buffer[256] = "";
    const char* words = getElementCellText(camp, column, buffer, sizeof buffer, nullptr);
    return words ? words : "";
}

void setCampEditText(Node* node, const std::string& words)
{
    // A missing node or one of another type fails the cast and is skipped, so callers can pass a
    // child looked up by tag unchecked.
    if (auto* text = dynamic_cast<ui::Text*>(node))
        text->setString(words);
}

} // namespace

CCampEditUI* CCampEditUI::getInstance()
{
    return screenSingleton(
        s_campEditPage, [] { return new (std::nothrow) CCampEditUI(); },
        [](CCampEditUI* page) { return page->initScreen(); });
}

void CCampEditUI::destroyInstance()
{
    dropScreenSingleton(s_campEditPage);
}

// Builds the page in steps that depend on each other and returns false as soon as a required node
// is missing. The tabs come before the relation list's delegate and the technology rows, since
// initTabs creates that list and finds the pages. initRelationPanel reports failure by leaving
// _relationPanel null.
bool CCampEditUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    const ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    if (nodes.backdrop == nullptr || nodes.panel == nullptr)
        return false;
    fitBackdropAndPanel(nodes.backdrop, nodes.panel);
    Node* panel = nodes.panel;
    Node* header = panel->getChildByTag(kCampEditHeaderTag);
    Node* campHolder = panel->getChildByTag(kCampEditCampListTag);
    _saveButton = dynamic_cast<ui::Button*>(panel->getChildByTag(kSaveTag));
    auto* close = dynamic_cast<ui::Button*>(panel->getChildByTag(kCloseTag));
    if (header == nullptr || campHolder == nullptr || _saveButton == nullptr || close == nullptr ||
        header->getChildByTag(348) == nullptr || header->getChildByTag(1) == nullptr)
        return false;
    _flag = CCampFlagIcon::create();
    _leaderHead = CGeneralHead::createHead(2);
    if (_flag == nullptr || _leaderHead == nullptr)
        return false;
    header->getChildByTag(348)->addChild(_flag);
    header->getChildByTag(1)->addChild(_leaderHead);

    const Rect column = getLeftColumnRect();
    _campList = CGameListVertical5::create(static_cast<int>(column.origin.x), static_cast<int>(column.origin.y),
                                           static_cast<int>(column.size.width),
                                           static_cast<int>(column.size.height), this);
    if (_campList == nullptr)
        return false;
    _campList->setMaxSelected(1);
    // The list holds plain void pointers; the cast back is valid because openCamp fills it from
    // CCamp pointers.
    _campList->labelFiller = [](void* element, Label* label) {
        char buffer[128] = "";
        const char* name = element ? static_cast<CCamp*>(element)->getName(buffer, sizeof buffer) : nullptr;
        if (label)
            label->setString(name ? name : "");
    };
    _campList->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void* element) {
        if (element)
            onCampSelected(static_cast<CCamp*>(element));
    }));
    campHolder->addChild(_campList);
    _saveButton->addClickEventListener([this](Ref*) { onSave(); });
    close->addClickEventListener([this](Ref*) { onCloseRequest(); });

    initTabs(panel);
    // initTabs leaves out a tab whose box is missing, so only a size of two makes index 0 the
    // technology tab and index 1 the relation tab.
    if (_tabs.size() != 2 || _tabs[0].page == nullptr || _tabs[1].page == nullptr)
        return false;
    _relationList->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void* element) {
        if (element)
            openRelationPanel(static_cast<const TCampPair*>(element));
    }));
    // Buttons 1 to 4 of the relation page share one action, rebuilding the list from the camps now
    // in play; a missing button is passed over.
    for (int k = 1; k <= 4; ++k)
        if (auto* button = dynamic_cast<ui::Button*>(_tabs[1].page->getChildByTag(k)))
            button->addClickEventListener([this](Ref*) {
                SoundManager::getInstance()->playUISound(kCampEditConfirmSound);
                refreshRelationList();
            });
    buildTechnologyRows(_tabs[0].page);
    initRelationPanel();
    if (_relationPanel == nullptr)
        return false;
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Pairs each tab's check box with its page, whose tag is the box's tag plus kPageTagOffset. The
// relation list hangs on its page, or on the panel itself when there is no such page.
void CCampEditUI::initTabs(Node* panel)
{
    _panel = panel;
    _tabs.clear();
    _currentTab = kTechnologyTab;
    if (panel == nullptr)
        return;
    for (int tag : {kTechnologyTab, kRelationTab}) {
        auto* box = dynamic_cast<ui::CheckBox*>(panel->getChildByTag(tag));
        if (box == nullptr)
            continue;
        box->addEventListener([this](Ref* sender, ui::CheckBox::EventType type) { onTabEvent(sender, type); });
        _tabs.push_back(Tab{box, panel->getChildByTag(tag + kPageTagOffset)});
    }
    _relationList = CCampFriendlyList::create(kCampEditListX, kCampEditListY, kCampEditListWidth, kCampEditListHeight, this);
    Node* relationPage = panel->getChildByTag(kRelationTab + kPageTagOffset);
    (relationPage != nullptr ? relationPage : panel)->addChild(_relationList, 1);
    _relationList->setVisible(false);
}

// Makes one row, a name plate and a check box, for each technology whose NoOpen is 1 and whose
// class is 0 to 3, then lays the rows out class by class. A class's rows go into a holder found by
// tag: class 2 uses container 10002 and its child 100. Without the scroll view no rows are made,
// and refreshTechChecks falls back to boxes on the page.
void CCampEditUI::buildTechnologyRows(Node* page)
{
    auto* scroll = dynamic_cast<ui::ScrollView*>(page->getChildByTag(0));
    if (scroll == nullptr)
        return;
    scroll->setScrollBarEnabled(true);
    Node* inner = scroll->getInnerContainer();
    for (int index = 1; index < CCamp::kTechCount; ++index) {
        const TTechnology* row = CTechnologyTable::getInstance()->find(index);
        if (row == nullptr || row->NoOpen != 1 || row->Class < 0 || row->Class >= kCampEditTechnologyClasses)
            continue;
        Node* container = inner->getChildByTag(kCampEditClassContainerTag + row->Class);
        Node* holder = container ? container->getChildByTag(kCampEditRowHolderTag) : nullptr;
        if (holder == nullptr)
            continue;
        auto* image = ui::ImageView::create("elements/a1/public_32_n.png", ui::Widget::TextureResType::PLIST);
        // The plate's own height, read before the nine slices take the size given them (none yet): the name
        // is written on the whole plate, not across a thin bar of it.
        const float plateHeight = image->getContentSize().height;
        image->setScale9Enabled(true);
        image->setCapInsets(Rect(10, 5, 10, 5));
        image->ignoreContentAdaptWithSize(false);
        auto* name = ui::Text::create(pagetext::text(row->Name), getGameFontPath(), 24);
        name->setTag(0);
        name->setAnchorPoint(Vec2(0.5f, 0.5f));
        image->addChild(name, 1);
        image->setTag(index);
        image->setAnchorPoint(Vec2(0, 0.5f));
        auto* box = ui::CheckBox::create();
        applyButtonStyle(box, 65);
        box->setAnchorPoint(Vec2(0, 0.5f));
        box->setTag(kTechCheckTag + index);
        // The image goes in before its box: the layout below reads the holder's children as such
        // pairs.
        holder->addChild(image);
        holder->addChild(box);
        image->setContentSize(Size(image->getContentSize().width, plateHeight + 8));
        // A widget that adapts to its content ignores setContentSize, so this must come first for
        // the extra 20 each way to take effect.
        box->ignoreContentAdaptWithSize(false);
        box->setContentSize(Size(box->getContentSize().width + 20, box->getContentSize().height + 20));
        name->setPositionY(image->getContentSize().height / 2);
        fitNodeToChild(image, 14);
        // The handler gets the technology index rather than a pointer to its row, since rows move
        // in memory when _technologyRows grows.
        box->addEventListener([this, index](Ref*, ui::CheckBox::EventType) { onTechnologyToggled(index); });
        _technologyRows.push_back(TechnologyRow{index, image, box, name});
    }
    // Each class in lines from the top left; each class below the last line of the one before.
    const float width = scroll->getContentSize().width - 100;
    // y grows upward, so the layout starts at the container's full height and steps down. A class
    // of one line leaves y at -50 and puts the next class 120 lower; two lines leave it at -120
    // and make that 190.
    float containerY = inner->getContentSize().height;
    for (int k = 0; k < kCampEditTechnologyClasses; ++k) {
        Node* container = inner->getChildByTag(kCampEditClassContainerTag + k);
        Node* holder = container ? container->getChildByTag(kCampEditRowHolderTag) : nullptr;
        if (holder == nullptr)
            continue;
        container->setPosition(Vec2(0, containerY));
        float x = 20;
        float y = -50;
        const auto& children = holder->getChildren();
        for (std::ptrdiff_t n = 0; n + 1 < children.size(); n += 2) {
            Node* image = children.at(n);
            Node* box = children.at(n + 1);
            const float imageWidth = image->getContentSize().width;
            const float boxWidth = box->getContentSize().width;
            // Wraps before a pair that would pass the right limit. With a plate of 200 and a box
            // of 60, the first box goes at 20, its plate at 96, and the next pair starts at 312.
            if (x + imageWidth + 16 + boxWidth > width) {
                x = 20;
                y -= 70;
            }
            box->setPosition(Vec2(x, y));
            image->setPosition(Vec2(x + 16 + boxWidth, y));
            x += imageWidth + boxWidth + 32;
        }
        containerY += y - 70;
    }
}

// Finds the parts of the relation panel and wires their events. _relationPanel stays set only when
// all of them were found, so once it is not null the other methods can use the sliders, texts and
// boxes without checking each.
void CCampEditUI::initRelationPanel()
{
    _relationPanel = _panel->getChildByTag(kRelationPanelTag);
    if (_relationPanel == nullptr)
        return;
    Node* flagHolder = _relationPanel->getChildByTag(kCampEditOtherFlagTag);
    Node* leaderHolder = _relationPanel->getChildByTag(kCampEditOtherLeaderHolderTag);
    _otherLeader = leaderHolder ? dynamic_cast<ui::Text*>(leaderHolder->getChildByTag(kCampEditOtherLeaderTag)) : nullptr;
    _relationSlider = dynamic_cast<ui::Slider*>(_relationPanel->getChildByTag(kRelationSliderTag));
    _relationText = dynamic_cast<ui::Text*>(_relationPanel->getChildByTag(kCampEditRelationTextTag));
    _monthsSlider = dynamic_cast<ui::Slider*>(_relationPanel->getChildByTag(kMonthsSliderTag));
    _monthsText = dynamic_cast<ui::Text*>(_relationPanel->getChildByTag(kCampEditMonthsTextTag));
    _confirmButton = dynamic_cast<ui::Button*>(_relationPanel->getChildByTag(kConfirmTag));
    auto* cancel = dynamic_cast<ui::Button*>(_relationPanel->getChildByTag(kCancelTag));
    _otherFlag = CCampFlagIcon::create();
    if (flagHolder == nullptr || _otherLeader == nullptr || _relationSlider == nullptr || _relationText == nullptr ||
        _monthsSlider == nullptr || _monthsText == nullptr || _confirmButton == nullptr || cancel == nullptr ||
        _otherFlag == nullptr) {
        _relationPanel = nullptr;
        return;
    }
    flagHolder->addChild(_otherFlag);
    // The slider covers relation values from -100 to 100 as 0 to 200, so the code that reads or
    // sets it shifts by 100.
    _relationSlider->setMaxPercent(200);
    _relationSlider->addEventListener([this](Ref*, ui::Slider::EventType) { onRelationSlider(); });
    _monthsSlider->addEventListener([this](Ref*, ui::Slider::EventType) { onMonthsSlider(); });
    _confirmButton->addClickEventListener([this](Ref*) { onConfirmRelation(); });
    cancel->addClickEventListener([this](Ref*) { onCancelRelation(); });
    for (int k = 0; k < 3; ++k) {
        // The box tags must run on from kNeutralBox in the order neutral, hostile, allied, since
        // selectStateBox matches kNeutralBox + k and onConfirmRelation reads the boxes by
        // position. Each box hangs on the text whose tag is 200 higher.
        const int tag = kNeutralBox + k;
        auto* holder = dynamic_cast<ui::Text*>(_relationPanel->getChildByTag(tag + 200));
        CMyCheckBox* box = CMyCheckBox::create(kCampEditStateLabelTexts[k]);
        if (holder == nullptr || box == nullptr) {
            _relationPanel = nullptr;
            return;
        }
        holder->setString("");
        box->setTag(tag);
        box->setCallback([this, tag](ui::CheckBox*) { onStateBox(tag); });
        holder->addChild(box);
        _stateBoxes[k] = box;
    }
    _relationPanel->setVisible(false);
}

// Resets what the last opening left behind, fills the camp list and shows the page on the
// technology tab. The backups are cleared before setEditedCamp because that can record new ones:
// if the page was last left on the relation tab, _currentTab still says so, and refreshing the
// camp rebuilds the relation list. A null camp is accepted and leaves nothing preselected.
void CCampEditUI::openCamp(const std::vector<CCamp*>& camps, CCamp* camp)
{
    _technologiesChanged = false;
    _relationsChanged = false;
    _pairFirst = _pairSecond = nullptr;
    _backups.clear();
    if (_relationPanel != nullptr)
        _relationPanel->setVisible(false);
    std::vector<void*> items(camps.begin(), camps.end());
    std::vector<void*> preselected;
    if (camp != nullptr)
        preselected.push_back(camp);
    if (_campList != nullptr) {
        CGameListVertical2::fillGameList(_campList, &items, 1, &preselected, nullptr, false);
        _campList->setVisible(true);
    }
    setEditedCamp(camp);
    refreshSaveButton();
    if (_confirmButton != nullptr)
        _confirmButton->setEnabled(_relationsChanged);
    selectTab(kTechnologyTab);
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CCampEditUI::onCampSelected(CCamp* camp)
{
    // The backup is not emptied here: a discard must also take back what was done to the camp shown before.
    setEditedCamp(camp);
}

void CCampEditUI::setEditedCamp(CCamp* camp)
{
    _editedCamp = camp;
    refreshCamp();
}

void CCampEditUI::refreshCamp()
{
    // The technology checks read the edited camp: with none there is nothing to show.
    if (_editedCamp == nullptr)
        return;
    refreshCampInfo(_panel);
    refreshTechChecks(_panel);
    // Selecting the current tab again keeps it open and, if it is the relation tab, rebuilds its
    // list for the new camp.
    selectTab(_currentTab);
}

// Shows one page and ticks its box, like a radio group. Entering the relation tab rebuilds its
// list, which also records the relations for a later restore. For the other tab the list is
// emptied and hidden on its own, since it may hang on the panel rather than on the page being
// hidden.
void CCampEditUI::selectTab(int tab)
{
    _currentTab = tab;
    for (const Tab& entry : _tabs) {
        bool shown = entry.box->getTag() == tab;
        entry.box->setSelected(shown);
        applyWidgetStyle(entry.box);
        if (entry.page != nullptr)
            entry.page->setVisible(shown);
    }
    if (tab == kRelationTab) {
        refreshRelationList();
    } else if (_relationList != nullptr) {
        _relationList->clearItems();
        _relationList->setVisible(false);
    }
}

void CCampEditUI::onTabEvent(Ref* sender, ui::CheckBox::EventType)
{
    playListSound(kCampEditConfirmSound);
    auto* box = dynamic_cast<Node*>(sender);
    if (box == nullptr || box->getTag() == _currentTab)
        return;
    selectTab(box->getTag());
}

void CCampEditUI::setNodeShown(Node* node, bool shown)
{
    if (node != nullptr)
        node->setVisible(shown);
}

void CCampEditUI::refreshCampInfo(Node* panel)
{
    if (panel == nullptr || _editedCamp == nullptr)
        return;
    char name[256];
    setCellText(panel->getChildByTag(kCampNameTag), _editedCamp->getName(name, sizeof name));
    if (Node* header = panel->getChildByTag(kCampEditHeaderTag)) {
        setCampEditText(header->getChildByTag(2), campEditCell(_editedCamp, 285));
        if (Node* lines = header->getChildByTag(3)) {
            // Each line's value reads right after its column's caption, the text before it in the line.
            constexpr int kLineColumns[] = {306, 286, 287};
            for (int n = 0; n < 3; ++n)
                editorwidgets::showAfterCaption(dynamic_cast<ui::Text*>(lines->getChildByTag(2 * n)),
                                                dynamic_cast<ui::Text*>(lines->getChildByTag(2 * n + 1)),
                                                kLineColumns[n], campEditCell(_editedCamp, kLineColumns[n]));
        }
    }
    if (Node* summary = panel->getChildByTag(kCampEditSummaryTag))
        for (int n = 0; n < static_cast<int>(std::size(kCampEditSummaryColumns)); ++n) {
            const int column = kCampEditSummaryColumns[n];
            setCampEditText(summary->getChildByTag(n), campEditCell(_editedCamp, column));
            // Each value under its column's caption; a column without one holds no value to read and stays out.
            char caption[128] = "";
            const char* words = getColumnCaption(column, caption, sizeof caption);
            const bool captioned = words != nullptr && *words != '\0';
            setCampEditText(summary->getChildByTag(kCampEditCaptionTagBase + n), captioned ? words : "");
            if (Node* value = summary->getChildByTag(n))
                value->setVisible(captioned);
        }
    if (_flag != nullptr)
        _flag->setCamp(_editedCamp);
    if (_leaderHead != nullptr)
        _leaderHead->setGeneral(_editedCamp->getLeader(), 0);
}

// Sets the built rows from what the camp holds, so ticks that were not saved are replaced. The
// boxes have to match the edited camp before a save, because onSave sends them as that camp's
// technologies.
void CCampEditUI::refreshTechChecks(Node* panel)
{
    if (_editedCamp == nullptr)
        return;
    for (const TechnologyRow& row : _technologyRows)
        showTechnologyRow(row.index, _editedCamp->hasTech(row.index) != 0);
    // A page without the built rows: the boxes by tag on the page itself.
    Node* page = panel != nullptr ? panel->getChildByTag(kTechnologyTab + kPageTagOffset) : nullptr;
    if (page == nullptr || !_technologyRows.empty())
        return;
    for (int tech = 0; tech < CCamp::kTechCount; ++tech) {
        if (auto* box = dynamic_cast<ui::CheckBox*>(page->getChildByTag(kTechCheckTag + tech)))
            box->setSelected(_editedCamp->hasTech(tech) != 0);
    }
}

// Changes only what the row shows; the camp stays as it is until onSave. The plate's icon depends
// on the class and on ownership (0 owned, 1 not), and a technology the table lacks falls back to
// class 0.
void CCampEditUI::showTechnologyRow(int index, bool owned)
{
    for (const TechnologyRow& row : _technologyRows) {
        if (row.index != index)
            continue;
        row.box->setSelected(owned);
        const TTechnology* tech = CTechnologyTable::getInstance()->find(index);
        const char* icon = CCampManager::getTechClassIcon(tech ? tech->Class : 0, owned ? 0 : 1);
        if (auto* image = dynamic_cast<ui::ImageView*>(row.image); image != nullptr && icon != nullptr && *icon)
            image->loadTexture(icon, ui::Widget::TextureResType::PLIST);
        row.name->setTextColor(Color4B(owned ? kCampEditOwnedColour : kCampEditNotOwnedColour));
    }
}

void CCampEditUI::onTechnologyToggled(int index)
{
    SoundManager::getInstance()->playUISound(kCampEditTechnologySound);
    if (_editedCamp == nullptr)
        return;
    // The check box has already changed its state when its event arrives, so isSelected gives the
    // new choice, and the plate and name colour are brought into line with it.
    for (const TechnologyRow& row : _technologyRows)
        if (row.index == index)
            showTechnologyRow(index, row.box->isSelected());
    // Compares the rows with the camp instead of just setting the flag: ticking a technology and
    // unticking it again counts as no change, and the save button goes off unless a relation was
    // edited.
    _technologiesChanged = std::any_of(_technologyRows.begin(), _technologyRows.end(), [this](const TechnologyRow& row) {
        return row.box->isSelected() != (_editedCamp->hasTech(row.index) != 0);
    });
    refreshSaveButton();
}

// Fills the list with the edited camp's pairs and records its relations. The relation panel is
// opened from a row of this list, so the record exists before a slider can write. Run for each
// camp shown on the relation tab, it gathers the relations of them all until openCamp clears the
// record.
void CCampEditUI::refreshRelationList()
{
    if (_editedCamp == nullptr || _relationList == nullptr)
        return;
    const std::vector<CCamp*>& camps = CCampManager::getInstance()->getCampsInPlay();
    _relationList->setPairs(_editedCamp, camps);
    _relationList->setVisible(true);
    _backups.keepAll(orders::currentCampRelations(_editedCamp));
}

// Keeps the two camps rather than the pair, so the panel does not depend on a list row that a
// refill may replace. They must be set before showRelationText and showMonthsText, which read
// them.
void CCampEditUI::openRelationPanel(const TCampPair* pair)
{
    if (pair == nullptr || pair->first == nullptr || pair->second == nullptr || _relationPanel == nullptr)
        return;
    _pairFirst = pair->first;
    _pairSecond = pair->second;
    _relationPanel->setVisible(true);
    _otherFlag->setCamp(_pairSecond);
    _otherLeader->setString(pagetext::fullName(_pairSecond->getLeader()));
    const CCampRelationManager* relations = CCampRelationManager::getInstance();
    // Setting a slider from code raises no event, so opening the panel writes nothing back. A
    // relation of -30 puts the slider at 70.
    _relationSlider->setPercent(relations->getRelationValue(_pairFirst, _pairSecond) + 100);
    showRelationText();
    const int state = relations->getAllianceState(_pairFirst, _pairSecond);
    selectStateBox(state == kCampEditAllied ? kAlliedBox : state == kCampEditHostile ? kHostileBox : kNeutralBox);
    // The slider counts from 0 and the months from 1: 12 months sit at 11, and onMonthsSlider adds
    // the 1 back. Without an alliance it rests at 0.
    _monthsSlider->setPercent(state == kCampEditAllied ? relations->getAllianceMonths(_pairFirst, _pairSecond) - 1 : 0);
    showMonthsText();
    // The flag is for the whole page, so after a first relation edit the button is active as soon
    // as the next pair opens.
    _confirmButton->setEnabled(_relationsChanged);
}

// Reads the stored value, not the slider, so onRelationSlider has to store before calling it. The
// level is an offset into consecutive texts: level 2 takes text 8530.
void CCampEditUI::showRelationText()
{
    const int value = CCampRelationManager::getInstance()->getRelationValue(_pairFirst, _pairSecond);
    const int level = CCampRelationManager::relationLevelOfValue(value);
    _relationText->setString(pagetext::formatPlain("%s(%d)", pagetext::text(kCampEditRelationLevelText + level), value));
}

// Goes by the stored state, not the ticked box, so picking a box does not by itself change this
// text.
void CCampEditUI::showMonthsText()
{
    const CCampRelationManager* relations = CCampRelationManager::getInstance();
    if (relations->getAllianceState(_pairFirst, _pairSecond) != kCampEditAllied) {
        _monthsText->setString("---");
        return;
    }
    const int months = relations->getAllianceMonths(_pairFirst, _pairSecond);
    _monthsText->setString(pagetext::formatTextPlain(monthsTextId(months), months));
}

// Makes the three boxes act as one choice by setting each from the tag, so the one picked before
// goes off. Months belong to an alliance, so their slider works only with the allied box.
void CCampEditUI::selectStateBox(int tag)
{
    for (int k = 0; k < 3; ++k)
        _stateBoxes[k]->setSelected(kNeutralBox + k == tag);
    _monthsSlider->setEnabled(tag == kAlliedBox);
}

// Stores the value while the slider moves, which is why cancelling has to restore it. With no pair
// open the event is ignored.
void CCampEditUI::onRelationSlider()
{
    if (_pairFirst == nullptr)
        return;
    _relationsChanged = true;
    orders::setEditedRelationValue(_pairFirst, _pairSecond, _relationSlider->getPercent() - 100);
    showRelationText();
    _confirmButton->setEnabled(true);
}

// Works like onRelationSlider: store first, then show, because the text is read from the stored
// months. The lowest slider position stands for 1 month, so 0 is never sent from here.
void CCampEditUI::onMonthsSlider()
{
    if (_pairFirst == nullptr)
        return;
    _relationsChanged = true;
    orders::setEditedAllianceMonths(_pairFirst, _pairSecond, _monthsSlider->getPercent() + 1);
    showMonthsText();
    _confirmButton->setEnabled(true);
}

// Unlike the sliders, this stores nothing: the choice stays in the boxes until onConfirmRelation
// reads it.
void CCampEditUI::onStateBox(int tag)
{
    SoundManager::getInstance()->playUISound(kCampEditConfirmSound);
    _relationsChanged = true;
    selectStateBox(tag);
    _confirmButton->setEnabled(true);
}

void CCampEditUI::onConfirmRelation()
{
    SoundManager::getInstance()->playUISound(kCampEditConfirmSound);
    if (_pairFirst != nullptr) {
        // Sends the whole panel as one order: the slider values once more, and the state for the
        // first time. kKeep gives way to the ticked box's state and remains only if none is
        // ticked.
        orders::TRelationEditOrder order{_pairFirst, _pairSecond, _relationSlider->getPercent() - 100,
                                         orders::AllianceChoice::kKeep, _monthsSlider->getPercent() + 1};
        if (_stateBoxes[0]->isSelected())
            order.alliance = orders::AllianceChoice::kNeutral;
        else if (_stateBoxes[1]->isSelected())
            order.alliance = orders::AllianceChoice::kHostile;
        else if (_stateBoxes[2]->isSelected())
            order.alliance = orders::AllianceChoice::kAllied;
        orders::editCampRelation(order);
    }
    // The list is rebuilt after the order so that it shows the new values. Clearing the pair below
    // then makes later slider events do nothing.
    refreshRelationList();
    _relationPanel->setVisible(false);
    _pairFirst = _pairSecond = nullptr;
    // The slider and box handlers set the changed flag without touching the save button, so it is
    // brought up to date here.
    refreshSaveButton();
}

// Hiding the panel is not enough, because the sliders have already stored their values. The
// restore comes before the refresh, so that the list shows the values put back.
void CCampEditUI::onCancelRelation()
{
    SoundManager::getInstance()->playUISound(kCampEditCloseSound);
    _pairFirst = _pairSecond = nullptr;
    orders::restoreCampRelations(_backups.entries());
    refreshRelationList();
    _relationPanel->setVisible(false);
}

void CCampEditUI::refreshSaveButton()
{
    if (_saveButton != nullptr)
        _saveButton->setEnabled(_technologiesChanged || _relationsChanged);
}

// Sends the state of each built row, ticked or not, rather than just the differences. Relation
// edits are not in the order, as they are already stored, and technologies without a row are left
// out.
void CCampEditUI::onSave()
{
    SoundManager::getInstance()->playUISound(kCampEditCloseSound);
    orders::TTechnologyEditOrder order;
    order.camp = _editedCamp;
    for (const TechnologyRow& row : _technologyRows)
        order.technologies.emplace_back(row.index, row.box->isSelected());
    orders::saveCampEdits(order);
    closePage();
}

// Only empties and hides; it neither stores nor restores edits, so callers must have settled them
// first. openCamp fills the camp list again next time.
void CCampEditUI::closePage()
{
    if (_campList != nullptr) {
        _campList->clearItems();
        _campList->setVisible(false);
    }
    if (_relationPanel != nullptr)
        _relationPanel->setVisible(false);
    closeScreen(this);
}

// Closes at once when nothing changed; otherwise asks, and leaves the page open until
// onDiscardAnswer gets the reply. The confirm sound is played only when askDiscard returns true.
void CCampEditUI::onCloseRequest()
{
    if (!_technologiesChanged && !_relationsChanged) {
        SoundManager::getInstance()->playUISound(kCampEditCloseSound);
        closePage();
        return;
    }
    if (!editorwidgets::askDiscard(_editedCamp, [this](int answer) { onDiscardAnswer(answer); }))
        return;
    SoundManager::getInstance()->playUISound(kCampEditConfirmSound);
}

// Answer 1 discards and closes; any other answer keeps the page open with its edits as they are.
void CCampEditUI::onDiscardAnswer(int answer)
{
    if (answer != 1) {
        SoundManager::getInstance()->playUISound(kCampEditCloseSound);
        return;
    }
    // The technology edits never reached the camp; the relation edits did and are taken back, of every camp
    // shown since the page opened.
    orders::restoreCampRelations(_backups.entries());
    closePage();
}

// A right click takes the same way as the close button, question included. The check keeps a
// hidden page from reacting.
void CCampEditUI::onMouseRightUp(EventMouse*, int)
{
    if (isVisible())
        onCloseRequest();
}
