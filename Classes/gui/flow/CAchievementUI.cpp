/*
 * Builds the screen once from its layout, hidden, and fills it from the achievement manager's
 * records each time it opens. Control runs one way: choosing a tab gathers that tab's classes for
 * the bar, then picks the first class, which rebuilds the list, and the list calls back to build
 * and fill its cells. The gathered class ids turn a button position into a class. The view mode
 * set during a rebuild tells the cell filler which type hides behind each untyped element, so mode
 * and elements must change together. The selection methods use the widget pointers unchecked and
 * rely on a successful setup.
 */
#include "gui/flow/CAchievementUI.h"

#include "gui/framework/CPublicLayer.h"
#include "cocostudio/CSLoader.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSingleton.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "story/CAchievementManager.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <algorithm>
#include <new>
#include <string>

using namespace cocos2d;

namespace {

CAchievementUI* s_achievementUI = nullptr;

constexpr int kAchievementPanelTag = 4000;
constexpr int kListHolderTag = 2851;
constexpr int kListZOrder = 77;
constexpr int kCloseTag = 60;
constexpr int kFitlessImageTag = 3392;
constexpr int kFirstTabTag = 2000;
constexpr int kFirstHighlightTag = 200;
constexpr int kFirstClassTag = 100;
constexpr int kClassCaptions = 55000;
constexpr int kProgressText = 8690;
constexpr int kHeadTag = 100;
// The records the class bar passes over, and those the list passes over (one fewer: 168 is listed).
constexpr int kBarSkipFirst = 168;
constexpr int kRowSkipFirst = 169;
constexpr int kSkipLast = 177;
// Its progress counts something no player sees grow.
constexpr int kNoProgressRecord = 52;
constexpr int kGeneralDescriptionRecord = 192;
constexpr int kItemDescriptionRecord = 193;

// The five boxes stand for types 0 to 3 and 5, so only the last one differs from its position: box
// 3 gives 3, box 4 gives 5.
int achievementTabOfBox(int index)
{
    return index == 4 ? 5 : index;
}

// Inverse of achievementTabOfBox: tab 5 goes back to box 4, the others to the box of the same
// number.
int achievementBoxOfTab(int tab)
{
    return tab == 5 ? 4 : tab;
}

// Turns a null text into an empty string, so callers can build a std::string or fill a format from
// it directly.
const char* achievementText(int id)
{
    const char* words = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
    return words ? words : "";
}

// A null parent, an absent child or a child that is no text is passed over quietly, so one missing
// label doesn't stop the rest of a cell.
void setCellText(Node* parent, int tag, const std::string& words)
{
    if (auto* label = parent ? dynamic_cast<ui::Text*>(parent->getChildByTag(tag)) : nullptr)
        label->setString(words);
}

void setCellShown(Node* parent, int tag, bool shown)
{
    if (Node* child = parent ? parent->getChildByTag(tag) : nullptr)
        child->setVisible(shown);
}

// The caption is the box's child with tag 0. Setup refuses a class box without one, which is why
// buildClassBar uses the result unchecked.
ui::Text* classBoxLabel(ui::CheckBox* box)
{
    return box ? dynamic_cast<ui::Text*>(box->getChildByTag(0)) : nullptr;
}

} // namespace

CAchievementUI* CAchievementUI::getInstance()
{
    return screenSingleton(
        s_achievementUI, [] { return new (std::nothrow) CAchievementUI(); },
        [](CAchievementUI* screen) { return screen->initPage(); });
}

void CAchievementUI::destroyInstance()
{
    dropScreenSingleton(s_achievementUI);
}

void CAchievementUI::registerPage()
{
    registerTabPage<CAchievementUI>(true);
}

void CAchievementUI::unregisterPage()
{
    registerTabPage<CAchievementUI>(false);
}

CAchievementUI::~CAchievementUI()
{
    if (m_cellTemplate)
        m_cellTemplate->release();
}

// Looks up the widgets by tag and returns false at the first one missing; only the picture with
// kFitlessImageTag may be absent.
bool CAchievementUI::initPage()
{
    if (!Layer::init())
        return false;
    // The page joins the public layer at the end of setup, so without this it would show as soon
    // as the instance was made.
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    m_backdrop = root ? root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = root ? root->getChildByTag(kAchievementPanelTag) : nullptr;
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    fitBackdropAndPanel(m_backdrop, m_panel);
    char path[256] = "";
    m_cellTemplate = CSLoader::createNode(layerFilePath(kCellFile, path, sizeof path));
    if (m_cellTemplate == nullptr || m_cellTemplate->getChildByTag(0) == nullptr)
        return false;
    // createNode returns an autoreleased node and this one gets no parent, so without its own
    // reference it would be gone before cells are cloned from it.
    m_cellTemplate->retain();
    applyExtensionStyles(m_cellTemplate);
    if (auto* picture = dynamic_cast<ui::ImageView*>(m_panel->getChildByTag(kFitlessImageTag)))
        picture->ignoreContentAdaptWithSize(true);
    auto* closeButton = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kCloseTag));
    Node* holder = m_panel->getChildByTag(kListHolderTag);
    if (closeButton == nullptr || holder == nullptr)
        return false;
    closeButton->addClickEventListener([this](Ref*) { close(); });
    // Cells take their size from the template's tag 0 child, hence the check for that child above.
    m_list = CCommonCellList::create(312, 70, 1586, 854, this, m_cellTemplate->getChildByTag(0)->getContentSize());
    if (m_list == nullptr)
        return false;
    m_list->cellBuilder = [this](Node* cell) { createAchievementCell(cell); };
    m_list->cellFiller = [this](void* element, Node* cell, int) { fillAchievementCell(element, cell); };
    m_list->cellStyler = [](Node*, int) {};
    m_list->setColumns(2);
    holder->addChild(m_list, kListZOrder);
    for (int k = 0; k < kTabs; ++k) {
        auto* box = dynamic_cast<ui::CheckBox*>(m_panel->getChildByTag(kFirstTabTag + k));
        m_highlights[static_cast<std::size_t>(k)] = m_panel->getChildByTag(kFirstHighlightTag + k);
        if (box == nullptr || m_highlights[static_cast<std::size_t>(k)] == nullptr)
            return false;
        m_tabBoxes[static_cast<std::size_t>(k)] = box;
        // The event type is ignored because the selection sets every box itself: a second click on
        // the chosen box, which would untick it, leaves it chosen.
        box->addEventListener([this, k](Ref*, ui::CheckBox::EventType) {
            selectAchievementTab(achievementTabOfBox(k));
            SoundManager::getInstance()->playUISound(0);
        });
    }
    for (int j = 0; j < kClassButtons; ++j) {
        auto* box = dynamic_cast<ui::CheckBox*>(m_panel->getChildByTag(kFirstClassTag + j));
        if (box == nullptr || classBoxLabel(box) == nullptr)
            return false;
        m_classBoxes[static_cast<std::size_t>(j)] = box;
        box->addEventListener([this, j](Ref*, ui::CheckBox::EventType) {
            SoundManager::getInstance()->playUISound(0);
            selectAchievementClass(j);
        });
    }
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CAchievementUI::open()
{
    m_tab = 0;
    // The rebuild shows the list only when the tab has classes. Hiding it first keeps old contents
    // from appearing on opening when there are none.
    m_list->setVisible(false);
    selectAchievementTab(0);
    // The page may have been taken out of the layer since setup. The test matters because cocos2d
    // asserts when a node that already has a parent is added.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CAchievementUI::close()
{
    SoundManager::getInstance()->playUISound(1);
    m_list->clearItems();
    closeScreen(this);
}

void CAchievementUI::onMouseRightUp(EventMouse*, int)
{
    close();
}

void CAchievementUI::selectAchievementTab(int tab)
{
    m_tab = tab;
    for (int k = 0; k < kTabs; ++k) {
        const bool chosen = k == achievementBoxOfTab(tab);
        // setSelected only changes the state and sends no event, so this loop doesn't call the tab
        // listener again.
        m_tabBoxes[static_cast<std::size_t>(k)]->setSelected(chosen);
        m_highlights[static_cast<std::size_t>(k)]->setVisible(chosen);
        applyWidgetStyle(m_tabBoxes[static_cast<std::size_t>(k)]);
    }
    // The bar must come first: selectAchievementClass reads the ids gathered here, and with the
    // old ones it would pick a class of the previous tab.
    buildClassBar(tab);
    selectAchievementClass(0);
}

// Collects the tab's distinct classes in record order: records of classes 3, 3 and 1 give a button
// for 3, then one for 1. Classes beyond the eighth stay in m_classIds but get no button.
void CAchievementUI::buildClassBar(int tab)
{
    m_classIds.clear();
    const auto& records = CAchievementManager::getInstance()->achievements;
    for (int index = 0; index < CAchievementManager::kAchievementCount; ++index) {
        if (index >= kBarSkipFirst && index <= kSkipLast)
            continue;
        const TAchievementInfo& record = records[static_cast<std::size_t>(index)];
        if (record.type == tab &&
            std::find(m_classIds.begin(), m_classIds.end(), record.achievementClass) == m_classIds.end())
            m_classIds.push_back(record.achievementClass);
    }
    ui::CheckBox* previous = nullptr;
    for (int j = 0; j < kClassButtons; ++j) {
        ui::CheckBox* box = m_classBoxes[static_cast<std::size_t>(j)];
        ui::Text* label = classBoxLabel(box);
        const bool shown = j < static_cast<int>(m_classIds.size());
        box->setVisible(shown);
        if (!shown)
            continue;
        // The caption's text id is the base plus the class, so class 17 reads text 55017.
        label->setString(achievementText(kClassCaptions + m_classIds[static_cast<std::size_t>(j)]));
        // The first button keeps its layout place and size. If a later caption is 90 wide, its box
        // becomes 110 wide and the button after it starts 110 further right.
        if (previous != nullptr) {
            // Each button after the first is as wide as its caption and follows the one before.
            box->setContentSize(Size(label->getContentSize().width + 20, box->getContentSize().height));
            box->setPositionX(previous->getPositionX() + previous->getContentSize().width);
        }
        // Centred after the resize, since the label's place is measured from the box's lower left
        // corner and the width may just have changed.
        label->setPosition(Vec2(box->getContentSize().width / 2, box->getContentSize().height / 2));
        previous = box;
    }
}

// Takes a button position, not a class id.
void CAchievementUI::selectAchievementClass(int n)
{
    for (int j = 0; j < kClassButtons; ++j) {
        m_classBoxes[static_cast<std::size_t>(j)]->setSelected(j == n);
        applyWidgetStyle(m_classBoxes[static_cast<std::size_t>(j)]);
    }
    // A position outside the gathered ids falls back to the first class: with ids 4 and 7, n = 1
    // gives 7 and n = 5 gives 4.
    if (!m_classIds.empty())
        m_class = n >= 0 && n < static_cast<int>(m_classIds.size()) ? m_classIds[static_cast<std::size_t>(n)]
                                                                    : m_classIds.front();
    rebuildAchievementList();
}

void CAchievementUI::rebuildAchievementList()
{
    if (m_classIds.empty())
        return;
    m_list->setVisible(false);
    CAchievementManager* records = CAchievementManager::getInstance();
    // Collected entries first, newest id on top, then the others in id order.
    std::vector<void*> collected;
    // The vectors hold untyped pointers of a different type in each branch. Each branch therefore
    // sets m_viewMode to match, because fillAchievementCell chooses its cast by it.
    std::vector<void*> others;
    if (m_class == kGeneralClass) {
        m_viewMode = kGenerals;
        for (int id = 1; id < CAchievementManager::kGeneralCollectionSize; ++id) {
            TGeneralCatalogueEntry& entry = records->catalogue[static_cast<std::size_t>(id)];
            // Only entries that carry their own position as id are listed, which also lets the
            // cell filler index the collection by entry id.
            if (entry.id != id)
                continue;
            if (records->generalCollection[static_cast<std::size_t>(id)] != 0)
                collected.insert(collected.begin(), &entry);
            else
                others.push_back(&entry);
        }
    } else if (m_class == kItemClass) {
        m_viewMode = kItems;
        for (int id = 0; id < CAchievementManager::kItemCollectionSize; ++id) {
            CGameItem* item = CGameItemManager::getInstance()->findItem(id);
            // Ids without an item are gaps in the range and get no row.
            if (item == nullptr)
                continue;
            if (records->itemCollection[static_cast<std::size_t>(id)] != 0)
                collected.insert(collected.begin(), item);
            else
                others.push_back(item);
        }
    } else {
        m_viewMode = kAchievements;
        for (int index = 0; index < CAchievementManager::kAchievementCount; ++index) {
            TAchievementInfo& record = records->achievements[static_cast<std::size_t>(index)];
            // Achievement records aren't split by completion; all of them go to the second group
            // and so keep index order.
            if ((index < kRowSkipFirst || index > kSkipLast) && record.achievementClass == m_class)
                others.push_back(&record);
        }
    }
    collected.insert(collected.end(), others.begin(), others.end());
    CGameListVertical2::fillGameList(m_list, &collected, 1, nullptr, nullptr, false);
    m_list->setVisible(true);
}

void CAchievementUI::createAchievementCell(Node* cell)
{
    for (Node* child : m_cellTemplate->getChildren()) {
        auto* widget = dynamic_cast<ui::Widget*>(child);
        // Only widgets can be cloned, so plain nodes directly under the template are not carried
        // over.
        if (widget == nullptr)
            continue;
        // The clone brings its children and their tags along, which is how fillAchievementCell
        // finds the parts later.
        ui::Widget* copy = widget->clone();
        copy->setSwallowTouches(true);
        copy->setTouchEnabled(false);
        cell->addChild(copy);
    }
}

void CAchievementUI::fillAchievementCell(void* element, Node* cell)
{
    // The frame is the first widget createAchievementCell copied into the cell; an empty cell is
    // left alone.
    Node* frame = cell->getChildren().empty() ? nullptr : cell->getChildren().front();
    if (element == nullptr || frame == nullptr)
        return;
    // The panels' tags equal the view mode values, so kItems shows panel 2 and hides 0 and 1.
    // Setting all three lets a cell switch from one kind to another.
    for (int mode = 0; mode < 3; ++mode)
        setCellShown(frame, mode, mode == m_viewMode);
    Node* panel = frame->getChildByTag(m_viewMode);
    if (panel == nullptr)
        return;
    const auto& records = CAchievementManager::getInstance()->achievements;
    if (m_viewMode == kAchievements) {
        const auto* record = static_cast<const TAchievementInfo*>(element);
        // A complete value of 0 means still to be achieved: such a record shows its progress and
        // uses the _d picture, any other value the _a picture.
        const bool open = record->complete == 0;
        setCellText(panel, 0, achievementText(record->name));
        setCellText(panel, 1, pagetext::formatPlain(achievementText(record->description), record->target));
        setCellText(panel, 2, pagetext::formatPlain(achievementText(kProgressText), record->value, record->target));
        setCellShown(panel, 2, open && record->id != kNoProgressRecord);
        setCellShown(panel, 3, open);
        if (auto* icon = dynamic_cast<ui::ImageView*>(panel->getChildByTag(4)))
            icon->loadTexture(pagetext::formatPlain(open ? "res/achiecementicon/%s_d.jpg"
                                                         : "res/achiecementicon/%s_a.jpg",
                                                    record->imageName));
        return;
    }
    if (m_viewMode == kGenerals) {
        const auto* entry = static_cast<const TGeneralCatalogueEntry*>(element);
        const bool have =
            CAchievementManager::getInstance()->generalCollection[static_cast<std::size_t>(entry->id)] != 0;
        Node* holder = panel->getChildByTag(0);
        auto* head = holder ? dynamic_cast<CGeneralHead*>(holder->getChildByTag(kHeadTag)) : nullptr;
        // The head is made on the first fill and found by its tag afterwards, so a refilled cell
        // doesn't gather a second one.
        if (holder && head == nullptr && (head = CGeneralHead::createHead(5)) != nullptr) {
            head->setTag(kHeadTag);
            head->setTouchEnabled(false);
            holder->addChild(head);
        }
        if (head && have)
            head->setPortrait(entry->icon);
        else if (head)
            head->setGeneral(nullptr, 0);
        const std::string name = pagetext::formatPlain("%s %s", achievementText(entry->surname), achievementText(entry->name));
        setCellText(panel, 1, name);
        // One sentence serves all generals: the description of record 192 is the format and the
        // name is put into it.
        setCellText(panel, 2, pagetext::formatPlain(
                              achievementText(records[static_cast<std::size_t>(kGeneralDescriptionRecord)].description), name));
        setCellShown(panel, 3, !have);
        return;
    }
    const auto* item = static_cast<const CGameItem*>(element);
    // Item ids are checked against the collection's range here; one outside it counts as not
    // collected.
    const bool have = item->id >= 0 && item->id < CAchievementManager::kItemCollectionSize &&
                      CAchievementManager::getInstance()->itemCollection[static_cast<std::size_t>(item->id)] != 0;
    char buffer[256] = "";
    if (auto* icon = dynamic_cast<ui::ImageView*>(panel->getChildByTag(0))) {
        icon->setTouchEnabled(false);
        icon->loadTexture(have ? std::string(item->getIconPath(buffer, sizeof buffer)) : "res/itemicon/0.jpg");
    }
    // The buffer can be used again because the icon path was already copied into a std::string.
    const std::string name = item->getName(buffer, sizeof buffer);
    setCellText(panel, 1, name);
    setCellText(panel, 2,
            pagetext::formatPlain(achievementText(records[static_cast<std::size_t>(kItemDescriptionRecord)].description), name));
    setCellShown(panel, 3, !have);
}
