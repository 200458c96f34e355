/*
 * Shows a grid of portraits or item icons and reports the id clicked. openIconList and
 * openItemIconList gather the ids and both go through showIds, which sets the mode and title,
 * stores the ids and fills the grid. The grid's items are pointers to the elements of m_iconIds,
 * so whenever that vector changes the grid must be filled again. fillCell picks the texture by
 * m_portraitMode, and a click runs through onIconClicked to resultCallback before the screen
 * closes.
 */
#include "gui/editors/CEditorSelecticonUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "general/CPortraitManager.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"

#include "2d/CCSprite.h"
#include "base/CCConsole.h"
#include "cocostudio/CSLoader.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <cstdio>

using namespace cocos2d;

namespace {

constexpr int kIconCloseTag = 5;
constexpr int kSpareTag = 6;
constexpr int kPortraitTitleTag = 987;
constexpr int kItemTitleTag = 412;
constexpr int kGridHolderTag = 1240;
constexpr int kGridZOrder = 77;
constexpr int kFrameTag = 3;
constexpr int kPictureTag = 4;
constexpr int kIdLabelTag = 5;
constexpr int kOverlayTag = 326;
constexpr int kCurrentStyle = 5;
constexpr int kOtherStyle = 4;
constexpr float kPictureSide = 128.f;

CEditorSelecticonUI* s_editorSelecticonUI = nullptr;
// Belongs to the class and not to the screen, so sources can be installed, and portraitIds asked,
// before the picker exists. Both functions are empty until then and are tested before each call.
CEditorSelecticonUI::TIconSources s_sources;

} // namespace

void CEditorSelecticonUI::setIconSources(TIconSources sources)
{
    s_sources = std::move(sources);
}

CEditorSelecticonUI* CEditorSelecticonUI::getInstance()
{
    return screenSingleton(
        s_editorSelecticonUI, [] { return new (std::nothrow) CEditorSelecticonUI(); },
        [](CEditorSelecticonUI* screen) { return screen->initScreen(); });
}

CEditorSelecticonUI::~CEditorSelecticonUI()
{
    if (m_cellTemplate != nullptr)
        m_cellTemplate->release();
}

bool CEditorSelecticonUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    if (!loadDialogLayout(this, "editor_generaliconselectui.csb", kBackdropTag, m_backdrop, m_panel))
        return false;
    if (auto* title = dynamic_cast<ui::Text*>(m_panel->getChildByTag(kPortraitTitleTag)))
        title->setString(CLanguageManager::getInstance()->getText(kPortraitTitleText));
    if (auto* close = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kIconCloseTag)))
        close->addClickEventListener([this](Ref*) { closeWithoutChoice(); });
    if (auto* spare = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kSpareTag))) {
        spare->addClickEventListener([](Ref*) {});
        spare->setVisible(false);
    }
    Node* holder = m_panel->getChildByTag(kGridHolderTag);
    if (holder == nullptr || !initList(holder))
        return false;
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

bool CEditorSelecticonUI::initList(Node* holder)
{
    char path[512];
    m_cellTemplate = CSLoader::createNode(layerFilePath("editor_generalicon_list.csb", path, sizeof path));
    // At least one child is required because the first one gives the list its cell size below.
    if (m_cellTemplate == nullptr || m_cellTemplate->getChildrenCount() == 0)
        return false;
    applyExtensionStyles(m_cellTemplate);
    // Keeps the parentless template alive for buildCell, which clones it long after the loader's
    // autorelease.
    m_cellTemplate->retain();
    const Rect rect = getWideListRect();
    m_list = CCommonCellList::create(static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                                     static_cast<int>(rect.size.width), static_cast<int>(rect.size.height), this,
                                     m_cellTemplate->getChildren().at(0)->getContentSize());
    if (m_list == nullptr)
        return false;
    m_list->cellBuilder = [this](Node* cell) { buildCell(cell); };
    m_list->cellFiller = [this](void* item, Node* cell, int) { fillCell(item, cell); };
    m_list->cellStyler = [](Node*, int) {};
    m_list->setItemToggledDelegate(galehold::newDelegate(this, &CEditorSelecticonUI::onIconClicked));
    m_list->setColumns(kColumns);
    holder->addChild(m_list, kGridZOrder);
    return true;
}

std::vector<int> CEditorSelecticonUI::portraitIds(int sex)
{
    // The two sources take opposite flags: the configured portraits ask for female, the portrait
    // manager for 1 as male. Sex 0 therefore calls portraits(true) and faceIds(0), sex 1 calls
    // portraits(false) and faceIds(1). Ids are appended without a check for duplicates.
    const bool male = sex != 0;
    std::vector<int> ids;
    if (s_sources.portraits)
        ids = s_sources.portraits(!male);
    if (CPortraitManager* portraits = CPortraitManager::getInstance())
        for (int face : portraits->faceIds(male ? 1 : 0))
            ids.push_back(face);
    return ids;
}

void CEditorSelecticonUI::openIconList(int, int current, int sex)
{
    showIds(true, current, portraitIds(sex));
}

void CEditorSelecticonUI::openItemIconList(int current)
{
    // Without an installed source the list is empty, and the picker still opens with an empty
    // grid.
    showIds(false, current, s_sources.itemIcons ? s_sources.itemIcons() : std::vector<int>());
}

void CEditorSelecticonUI::showIds(bool portraits, int current, std::vector<int> ids)
{
    m_portraitMode = portraits ? 1 : 0;
    if (Node* title = m_panel->getChildByTag(kPortraitTitleTag))
        title->setVisible(portraits);
    if (Node* title = m_panel->getChildByTag(kItemTitleTag))
        title->setVisible(!portraits);
    // The old rows go first, because their items point into the vector that is replaced two lines
    // further down.
    m_list->clearRows();
    // Set before fillGrid, since fillCell compares each id with it to choose the label's style.
    m_currentIcon = current;
    m_iconIds = std::move(ids);
    fillGrid();
    showScreen(this, this);
}

void CEditorSelecticonUI::buildCell(Node* cell)
{
    for (Node* child : m_cellTemplate->getChildren()) {
        auto* widget = dynamic_cast<ui::Widget*>(child);
        if (widget == nullptr)
            continue;
        ui::Widget* copy = widget->clone();
        if (Node* frame = copy->getChildByTag(kFrameTag)) {
            Sprite* picture = Sprite::create();
            picture->setTag(kPictureTag);
            // Scales a picture of 128 units to the width of the frame: a frame 96 wide gives 0.75.
            // The sprite starts without a texture, and fillCell finds it later by its tag.
            picture->setScale(frame->getContentSize().width / kPictureSide);
            picture->setAnchorPoint(Vec2(0.5f, 0.5f));
            picture->setPosition(frame->getPosition());
            copy->addChild(picture, 1);
        }
        // Lifts the overlay above the picture, which was added at order 1 and would otherwise
        // cover it.
        if (Node* overlay = copy->getChildByTag(kOverlayTag))
            overlay->setLocalZOrder(1000);
        cell->addChild(copy);
    }
}

std::string CEditorSelecticonUI::itemIconPath(int id)
{
    // The longest int has 11 characters, which makes a path of 28 characters and leaves the buffer
    // ample room.
    char path[64];
    std::snprintf(path, sizeof path, "res/itemicon/%d.jpg", id);
    if (FileUtils::getInstance()->isFileExist(path))
        return path;
    return "res/itemicon/0.jpg";
}

namespace {

// Falls back to portrait 0 when the id has no texture. The result can still be null, and fillCell
// then leaves the sprite as it was.
Texture2D* portraitTexture(int id)
{
    CPortraitManager* portraits = CPortraitManager::getInstance();
    if (portraits == nullptr)
        return nullptr;
    if (Texture2D* texture = portraits->getPortraitTexture(id)) {
        log("SetGameElementInfo %d", 1);
        return texture;
    }
    log("SetGameElementInfo %d", 2);
    Texture2D* fallback = portraits->getPortraitTexture(0);
    if (fallback != nullptr)
        log("SetGameElementInfo %d", 3);
    return fallback;
}

Texture2D* itemTexture(int id)
{
    // Item icons are plain pictures: no premultiplied alpha, whatever a PNG among them would carry.
    Image::setPNGPremultipliedAlphaEnabled(false);
    Texture2D* texture = TextureCache::getInstance()->addImage(CEditorSelecticonUI::itemIconPath(id));
    // The switch is global to Image, so it goes back on right after the load; left off, PNG files
    // loaded later elsewhere would lose their premultiplied alpha.
    Image::setPNGPremultipliedAlphaEnabled(true);
    return texture;
}

} // namespace

void CEditorSelecticonUI::fillCell(void* item, Node* cell)
{
    if (item == nullptr || cell->getChildrenCount() == 0)
        return;
    const int id = *static_cast<const int*>(item);
    Node* first = cell->getChildren().at(0);
    if (auto* picture = dynamic_cast<Sprite*>(first->getChildByTag(kPictureTag))) {
        Texture2D* texture = m_portraitMode != 0 ? portraitTexture(id) : itemTexture(id);
        if (texture != nullptr) {
            picture->setTexture(texture);
            // Setting a texture does not change the sprite's rectangle, and the sprite was created
            // with an empty one, so without this line nothing would be drawn.
            picture->setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
        }
    }
    if (auto* label = dynamic_cast<ui::Text*>(first->getChildByTag(kIdLabelTag))) {
        char caption[256];
        std::snprintf(caption, sizeof caption, "%s:%d", CLanguageManager::getInstance()->getText(kIdCaptionText), id);
        label->setString(caption);
        // Applied for both cases on each fill, so a reused cell does not keep the look of the
        // current icon.
        applyTextStyle(label, id == m_currentIcon ? kCurrentStyle : kOtherStyle);
    }
}

void CEditorSelecticonUI::onIconClicked(void* item)
{
    if (item == nullptr)
        return;
    // The id is copied out before the callback runs, because the callback may call clearList or
    // open another list, and the item's pointer into m_iconIds would then dangle.
    m_currentIcon = *static_cast<const int*>(item);
    if (resultCallback)
        resultCallback(m_currentIcon);
    closeScreen(this);
}

void CEditorSelecticonUI::clearList()
{
    m_iconIds.clear();
    // Follows the clear at once: until m_items is rebuilt it still holds pointers to the removed
    // ids.
    fillGrid();
}

void CEditorSelecticonUI::fillGrid()
{
    m_items.clear();
    // The loop variable must be a reference, so that the address taken is that of the element in
    // m_iconIds and not of a local copy.
    for (int& id : m_iconIds)
        m_items.push_back(&id);
    const std::vector<void*> none;
    TGameListItems items;
    items.items = &m_items;
    items.limit = 1;
    // The current icon is not preselected here; it shows only through the label style chosen in
    // fillCell.
    items.preselected = &none;
    items.marked = &none;
    items.sort = false;
    m_list->setItems(items);
}

// Leaves resultCallback uncalled, so the caller's icon stays as it is.
void CEditorSelecticonUI::closeWithoutChoice()
{
    SoundManager::getInstance()->playUISound(1);
    closeScreen(this);
}

void CEditorSelecticonUI::onRightReleaseOver(Node* target)
{
    // The node under the pointer decides: a release over the panel or one of its cells has another
    // tag and keeps the picker open.
    if (target != nullptr && target->getTag() == kBackdropTag)
        closeWithoutChoice();
}

void CEditorSelecticonUI::onMouseRightUp(EventMouse*, int)
{
    closeWithoutChoice();
}
