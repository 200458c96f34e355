/*
 * Offers the duel models of one sex in a list and reports the one clicked. The shared screen is
 * set up once by initScreen, and initList gives the list callbacks that clone and fill cells from
 * a retained template. Each open filters the model table into m_items as pointers to its entries
 * and shows the screen. A click brings one of those pointers to onModelClicked, which passes its
 * index to onModelChosen and closes. m_selectedIndex ties the two ends together: open sets it
 * before the rows are filled, and fillCell draws the mark from it.
 */
#include "gui/editors/CEditorSelectSolotypeUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "editor/DuelModelTable.h"
#include "general/CGameItem.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"

#include "cocostudio/CSLoader.h"
#include "common/TextConvert.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <cstdio>

using namespace cocos2d;

namespace {

constexpr int kCloseTag = 5;
constexpr int kHiddenButtonTag = 6;
constexpr int kTitleTag = 987;
constexpr int kListContainerTag = 500;
constexpr int kListZOrder = 77;
constexpr int kNameTag = 0;
constexpr int kSexTag = 1;
constexpr int kWeaponTag = 2;
constexpr int kMarkTag = 4;
constexpr int kIconTag = 5;
constexpr int kSexWordText = 410; // + sex: 410 a woman, 411 a man
constexpr int kClickSound = 1;

CEditorSelectSolotypeUI* s_editorSelectSolotypeUI = nullptr;

void setEntryText(Node* parent, int tag, const char* text)
{
    if (auto* label = dynamic_cast<ui::Text*>(parent->getChildByTag(tag)))
        label->setString(text);
}

} // namespace

CEditorSelectSolotypeUI* CEditorSelectSolotypeUI::getInstance()
{
    // The reference of new keeps the picker for the rest of the run.
    return screenSingleton(
        s_editorSelectSolotypeUI, [] { return new (std::nothrow) CEditorSelectSolotypeUI(); },
        [](CEditorSelectSolotypeUI* screen) { return screen->initScreen(); });
}

CEditorSelectSolotypeUI::~CEditorSelectSolotypeUI()
{
    if (m_cellTemplate != nullptr)
        m_cellTemplate->release();
}

bool CEditorSelectSolotypeUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    if (!loadDialogLayout(this, "editor_solotypeselectui.csb", kBackdropTag, m_backdrop, m_panel))
        return false;
    m_root = m_backdrop->getParent();
    m_title = dynamic_cast<ui::Text*>(m_panel->getChildByTag(kTitleTag));
    if (m_title != nullptr)
        m_title->setString(CLanguageManager::getInstance()->getText(kTitleText));
    if (auto* close = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kCloseTag)))
        close->addClickEventListener([this](Ref*) { this->close(); });
    m_hiddenButton = m_panel->getChildByTag(kHiddenButtonTag);
    if (m_hiddenButton != nullptr)
        m_hiddenButton->setVisible(false);
    Node* container = m_panel->getChildByTag(kListContainerTag);
    if (container == nullptr || !initList(container))
        return false;
    // Joins the layer only after all parts were found, so a dialog that failed to load never
    // enters the scene.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

bool CEditorSelectSolotypeUI::initList(Node* container)
{
    char path[512];
    m_cellTemplate = CSLoader::createNode(layerFilePath("editor_solotype_list.csb", path, sizeof path));
    if (m_cellTemplate == nullptr || m_cellTemplate->getChildByTag(0) == nullptr)
        return false;
    applyExtensionStyles(m_cellTemplate);
    // The loader's node is autoreleased and the template gets no parent, so without this reference
    // it would be gone before buildCell clones from it.
    m_cellTemplate->retain();
    Rect rect = getWideListRect();
    m_list = CCommonCellList::create(static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                                     static_cast<int>(rect.size.width), static_cast<int>(rect.size.height), this,
                                     m_cellTemplate->getChildByTag(0)->getContentSize());
    if (m_list == nullptr)
        return false;
    m_list->cellBuilder = [this](Node* cell) { buildCell(cell); };
    m_list->cellFiller = [this](void* entry, Node* cell, int) { fillCell(entry, cell); };
    m_list->cellStyler = [](Node*, int) {};
    m_list->setItemToggledDelegate(galehold::newDelegate(this, &CEditorSelectSolotypeUI::onModelClicked));
    m_list->setColumns(kColumns);
    container->addChild(m_list, kListZOrder);
    return true;
}

void CEditorSelectSolotypeUI::buildCell(Node* cell)
{
    // Only widgets can be cloned, so plain nodes in the template are left out. The copies keep the
    // tags of their children, by which fillCell finds labels, icon and mark.
    for (Node* child : m_cellTemplate->getChildren()) {
        auto* widget = dynamic_cast<ui::Widget*>(child);
        if (widget == nullptr)
            continue;
        ui::Widget* copy = widget->clone();
        if (Node* mark = copy->getChildByTag(kMarkTag))
            mark->setVisible(false);
        cell->addChild(copy);
    }
}

void CEditorSelectSolotypeUI::fillCell(void* item, Node* cell)
{
    // A cell that buildCell left without content has no first child, and at(0) below would be out
    // of range.
    if (item == nullptr || cell->getChildrenCount() == 0)
        return;
    const auto* entry = static_cast<const DuelModelEntry*>(item);
    Node* root = cell->getChildren().at(0);
    // This overwrites the tag the clone took from the template, which is why the root is fetched
    // by position and not by tag.
    root->setTag(entry->index);
    CLanguageManager* texts = CLanguageManager::getInstance();
    setEntryText(root, kNameTag, texts->getText(static_cast<std::uint32_t>(entry->nameText)));
    setEntryText(root, kSexTag, texts->getText(static_cast<std::uint32_t>(kSexWordText + entry->sex)));
    char weapon[128];
    setEntryText(root, kWeaponTag, itemTypeName(entry->weaponType, weapon, sizeof weapon));
    if (auto* icon = dynamic_cast<ui::ImageView*>(root->getChildByTag(kIconTag))) {
        char path[1024];
        std::snprintf(path, sizeof path, "res/solosr/soloicon/%d.jpg", entry->index);
        icon->loadTexture(path);
    }
    // Set on each fill in both directions, so a cell reused for another entry does not keep the
    // previous entry's mark.
    if (Node* mark = root->getChildByTag(kMarkTag))
        mark->setVisible(entry->index == m_selectedIndex);
}

void CEditorSelectSolotypeUI::open(int currentIndex, int sex)
{
    m_list->clearRows();
    // Has to be set before setItems, since fillCell compares entries with it.
    m_selectedIndex = currentIndex;
    m_items.clear();
    m_preselected.clear();
    const DuelModelEntry* table = duelModelTable();
    for (int i = 0; i < kDuelModelEntries; ++i) {
        if (table[i].sex != sex)
            continue;
        // The list carries plain void pointers, so const is cast away for the transport only;
        // fillCell and onModelClicked cast back to const and just read.
        void* entry = const_cast<DuelModelEntry*>(&table[i]);
        m_items.push_back(entry);
        // When no entry of this sex has the current index, m_preselected stays empty and no cell
        // shows the mark.
        if (table[i].index == currentIndex)
            m_preselected.push_back(entry);
    }
    const std::vector<void*> noneMarked;
    TGameListItems items;
    items.items = &m_items;
    items.limit = 1;
    items.preselected = &m_preselected;
    items.marked = &noneMarked;
    items.sort = false;
    m_list->setItems(items);
    showScreen(this, this);
}

void CEditorSelectSolotypeUI::close()
{
    closeScreen(this);
}

void CEditorSelectSolotypeUI::onModelClicked(void* item)
{
    if (item == nullptr)
        return;
    SoundManager::getInstance()->playUISound(kClickSound);
    // Stored before the callback runs, so a caller asking getSelectedIndex from inside it already
    // gets the new choice.
    m_selectedIndex = static_cast<const DuelModelEntry*>(item)->index;
    if (onModelChosen)
        onModelChosen(nullptr, m_selectedIndex);
    closeScreen(this);
}

// Leaves without calling onModelChosen; m_selectedIndex keeps the value that open was given.
void CEditorSelectSolotypeUI::onMouseRightUp(EventMouse*, int)
{
    close();
}
