/*
 * Runs a singleton screen that lists heroes by force. show() first reads the heroes file into the
 * general slots, then picks a tab; the tab gathers matching ids into m_ids, and the list calls
 * back with an index that fillRow turns into an id and then into a general from the slots. The
 * slots therefore have to stay filled while rows are drawn, and onClose empties them. The ids come
 * from the item manager's map, not the heroes file, so an id can be listed while its slot is
 * empty.
 */
#include "gui/generals/COshmereListUI.h"

#include "gui/framework/CPublicLayer.h"
#include "cocostudio/CSLoader.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItemManager.h"
#include "general/CPortraitManager.h"
#include "general/PortraitPaths.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "platform/CCFileUtils.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

#include <cstdint>
#include <new>

using namespace cocos2d;

namespace {

COshmereListUI* s_oshmereListUI = nullptr;

constexpr int kTabHolderTag = 10000;
constexpr int kBarTag = 10;
constexpr int kListHolderTag = 10001;
constexpr int kRosterCloseTag = 10002;
constexpr int kCaptionText = 80080;
// The slots the roster fills are the ones closing it empties.
constexpr int kFirstHero = 1407;
constexpr int kLastHero = 1449;

} // namespace

COshmereListUI* COshmereListUI::getInstance()
{
    return screenSingleton(
        s_oshmereListUI, [] { return new (std::nothrow) COshmereListUI(); },
        [](COshmereListUI* screen) { return screen->initScreen(); });
}

void COshmereListUI::destroyInstance()
{
    dropScreenSingleton(s_oshmereListUI);
}

COshmereListUI::~COshmereListUI()
{
    if (m_rowTemplate)
        m_rowTemplate->release();
}

bool COshmereListUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    m_backdrop = root ? root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = root ? root->getChildByTag(kPanelTag) : nullptr;
    char path[256] = "";
    m_rowTemplate = CSLoader::createNode(layerFilePath(kRowFile, path, sizeof path));
    if (m_backdrop == nullptr || m_panel == nullptr || m_rowTemplate == nullptr ||
        m_rowTemplate->getChildByTag(0) == nullptr)
        return false;
    // CSLoader returns an autoreleased node and this one gets no parent, so without the retain it
    // would be freed while createRow still needs it for cloning.
    m_rowTemplate->retain();
    applyExtensionStyles(m_rowTemplate);
    Node* tabs = m_panel->getChildByTag(kTabHolderTag);
    Node* holder = m_panel->getChildByTag(kListHolderTag);
    auto* closeButton = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kRosterCloseTag));
    if (tabs == nullptr || holder == nullptr || closeButton == nullptr)
        return false;
    // The boxes carry tags 0 to 3, which double as tab numbers. The listener takes k by value
    // because the loop is over when a click arrives.
    for (int k = 0; k < kTabs; ++k) {
        m_tabs[static_cast<std::size_t>(k)] = dynamic_cast<ui::CheckBox*>(tabs->getChildByTag(k));
        if (m_tabs[static_cast<std::size_t>(k)] == nullptr)
            return false;
        m_tabs[static_cast<std::size_t>(k)]->addEventListener([this, k](Ref*, ui::CheckBox::EventType) {
            SoundManager::getInstance()->playUISound(0);
            selectTab(k);
        });
    }
    // The bar is optional, while a missing tab box fails the whole screen. The call lets the image
    // keep its texture's own size.
    if (auto* bar = dynamic_cast<ui::ImageView*>(tabs->getChildByTag(kBarTag)))
        bar->ignoreContentAdaptWithSize(true);
    closeButton->addClickEventListener([this](Ref*) { onClose(); });
    if (auto* backdrop = dynamic_cast<ui::Widget*>(m_backdrop))
        backdrop->addClickEventListener([this](Ref*) { onClose(); });
    const Size size = holder->getContentSize();
    m_list = CCommonCellList::create(0, 0, static_cast<int>(size.width), static_cast<int>(size.height), this,
                                     m_rowTemplate->getChildByTag(0)->getContentSize());
    if (m_list == nullptr)
        return false;
    m_list->cellBuilder = [this](Node* cell) { createRow(cell); };
    // The item pointer is ignored and only the index is used, so m_ids must keep the same order as
    // the items given to the list.
    m_list->cellFiller = [this](void*, Node* cell, int index) { fillRow(cell, index); };
    m_list->cellStyler = [](Node*, int) {};
    m_list->setColumns(2);
    m_list->setItemSpacing(4);
    holder->addChild(m_list);
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void COshmereListUI::loadHeroRosterText(const std::string& text)
{
    CXMLDocment document(text.c_str(), 0, kHeroesFile);
    if (!document.loaded())
        return;
    CXMLNode root = document.firstElement("kestrumgqeltstage");
    CXMLNode list = root ? root.firstChild("generalinfo") : CXMLNode();
    if (!list)
        return;
    CGeneralManager* generals = CGeneralManager::getInstance();
    for (CXMLNode element = list.firstChild("general"); element; element = element.nextSiblingNamed("general")) {
        // A missing a0 reads as 0, which the range test rejects because it is below 1407.
        const int id = element.attributeInt("a0", 0);
        // A record outside the heroes' slots would stay in the world after the close.
        if (id < kFirstHero || id > kLastHero)
            continue;
        CGeneral* record = generals->getPooledGeneral(id);
        if (record == nullptr)
            continue;
        record->readStageRecord(element);
        // Slots whose ids the file does not name are left as they were.
        generals->getSlots()[static_cast<std::size_t>(id)] = record;
    }
}

void COshmereListUI::loadHeroRoster()
{
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(kHeroesFile)) {
        // Without the file no hero of an earlier load may remain. The tabs still list their ids,
        // but fillRow finds no general for them and leaves those cells alone.
        CGeneralManager::getInstance()->clearRosterSlots();
        return;
    }
    loadHeroRosterText(files->getStringFromFile(kHeroesFile));
}

void COshmereListUI::show()
{
    loadHeroRoster();
    selectTab(0);
    // initScreen already attached the screen, so this matters only if it was detached since.
    // Adding a node that still has a parent is an error in cocos2d.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void COshmereListUI::selectTab(int tab)
{
    // setSelected does not fire the box's listener, so this cannot call selectTab again. Clicking
    // the open tab unchecks its box, and this loop checks it again.
    for (int k = 0; k < kTabs; ++k) {
        m_tabs[static_cast<std::size_t>(k)]->setSelected(k == tab);
        applyWidgetStyle(m_tabs[static_cast<std::size_t>(k)]);
    }
    // Forces count from 1 and tabs from 0: tab 0 gathers the ids of force 1, tab 3 those of force
    // 4.
    m_ids.clear();
    m_list->clearItems();
    // The map is ordered by general id, so the heroes come in ascending id order.
    for (const auto& [id, force] : CItemManager::getInstance()->getCpGroupMap())
        if (force == tab + 1)
            m_ids.push_back(id);
    std::vector<void*> items;
    // Addresses are taken only once m_ids is complete, since a push_back that reallocates would
    // leave earlier pointers dangling. id must be a reference here, or &id would point at the
    // loop's local copy.
    for (int& id : m_ids)
        items.push_back(&id);
    CGameListVertical2::fillGameList(m_list, &items, 1, nullptr, nullptr, false);
}

void COshmereListUI::createRow(Node* cell)
{
    for (Node* child : m_rowTemplate->getChildren()) {
        auto* widget = dynamic_cast<ui::Widget*>(child);
        if (widget == nullptr)
            continue;
        ui::Widget* copy = widget->clone();
        // With touch off, a press on the copy goes through to what lies beneath it instead of
        // being kept by the row.
        copy->setSwallowTouches(false);
        copy->setTouchEnabled(false);
        cell->addChild(copy);
    }
}

void COshmereListUI::fillRow(Node* cell, int index)
{
    if (index < 0 || index >= static_cast<int>(m_ids.size()) || cell->getChildren().empty())
        return;
    const int id = m_ids[static_cast<std::size_t>(index)];
    CGeneral* general =
        id >= 0 && id < CGeneralManager::kPoolSize ? CGeneralManager::getInstance()->getSlots()[static_cast<std::size_t>(id)]
                                                   : nullptr;
    if (general == nullptr)
        return;
    // The first clone serves as the frame, and the portrait, name and caption are found by tag
    // among its children, so the template's first widget must be the one that holds them.
    Node* frame = cell->getChildren().front();
    if (auto* portrait = dynamic_cast<ui::ImageView*>(frame->getChildByTag(4))) {
        CPortraitManager* portraits = CPortraitManager::getInstance();
        const int icon = general->getPortraitId(false);
        const std::string path = portraits ? portraits->getPortraitPath(icon) : getPortraitPathOf(icon);
        // If the picture file is missing, the portrait keeps the texture it has.
        if (FileUtils::getInstance()->isFileExist(path))
            portrait->loadTexture(path);
    }
    char buffer[128] = "";
    const char* name = general->getFullName(buffer, sizeof buffer);
    if (auto* label = dynamic_cast<ui::Text*>(frame->getChildByTag(0)))
        label->setString(name ? name : "");
    // A null name becomes empty text, because passing null for %s is undefined.
    if (auto* caption = dynamic_cast<ui::Text*>(frame->getChildByTag(1)))
        caption->setString(pagetext::formatPlain("%s%s", pagetext::text(kCaptionText), name ? name : ""));
}

void COshmereListUI::onClose()
{
    SoundManager::getInstance()->playUISound(1);
    CGeneralManager::getInstance()->clearRosterSlots();
    closeScreen(this);
}

void COshmereListUI::onMouseRightUp(EventMouse*, int)
{
    onClose();
}
