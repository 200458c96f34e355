/*
 * Runs a single popup that walks through a fixed table of pages, each pairing a picture with the
 * menu row its button opens. The nodes are bound once and the layer stays attached but hidden.
 * Each show loads the sprite sheets, goes back to page 0, takes a new z-order and registers with
 * the open screens, and closing only hides it and takes it off that list. The next button moves
 * m_page on and has showPage lay the page out, which also stores the row that onGo hands to the
 * map frame.
 */
#include "gui/guide/CNewGame4EeventUI.h"

#include "2d/CCSpriteFrameCache.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "platform/FileIO.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <new>

using namespace cocos2d;

namespace {

CNewGame4EeventUI* s_popup = nullptr;

// The picture is a sprite-frame name looked up in the frame cache, not a file path.
struct PopupPage {
    int row;
    const char* picture;
};
constexpr PopupPage kPages[CNewGame4EeventUI::kPageCount] = {
    {18, "elements/a1/4event_0.png"}, {16, "elements/a1/4event_1.png"}, {19, "elements/a1/4event_2.png"},
    {22, "elements/a1/4event_3.png"}, {40, "elements/a1/4event_5.png"}};
constexpr const char* kSheets[] = {"res/elements/plist/Plist026.plist", "res/elements/plist/Plist027.plist",
                                   "res/elements/plist/Plist028.plist", "res/elements/plist/Plist034.plist",
                                   "res/elements/plist/Plist035.plist", "res/elements/plist/Plist036.plist"};
constexpr int kLastPage = CNewGame4EeventUI::kPageCount - 1;

} // namespace

// Out-of-range pages give -1 here and an empty string in pagePicture: pageRow(1) is 16, pageRow(5)
// is -1.
int CNewGame4EeventUI::pageRow(int page)
{
    return page >= 0 && page < kPageCount ? kPages[page].row : -1;
}

const char* CNewGame4EeventUI::pagePicture(int page)
{
    return page >= 0 && page < kPageCount ? kPages[page].picture : "";
}

CNewGame4EeventUI* CNewGame4EeventUI::getInstance()
{
    return screenSingleton(
        s_popup, [] { return new (std::nothrow) CNewGame4EeventUI(); },
        [](CNewGame4EeventUI* screen) { return screen->init(); });
}

CNewGame4EeventUI* CNewGame4EeventUI::existing()
{
    return s_popup;
}

void CNewGame4EeventUI::destroyInstance()
{
    dropScreenSingleton(s_popup);
}

bool CNewGame4EeventUI::init()
{
    if (!Layer::init())
        return false;
    const ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    if (!nodes.complete())
        return false;
    m_picture = dynamic_cast<ui::ImageView*>(nodes.panel->getChildByTag(kPictureTag));
    m_go = dynamic_cast<ui::Button*>(nodes.panel->getChildByTag(kGoTag));
    m_next = dynamic_cast<ui::Button*>(nodes.panel->getChildByTag(kNextTag));
    // The label shares tag 0 with the go button, so it has to be looked up beneath the next button
    // and not on the panel.
    m_nextLabel = m_next ? dynamic_cast<ui::Text*>(m_next->getChildByTag(kNextLabelTag)) : nullptr;
    // Every check comes before the listeners and addChild, so a failed init leaves nothing
    // attached to the public layer.
    if (m_picture == nullptr || m_go == nullptr || m_next == nullptr || m_nextLabel == nullptr)
        return false;
    m_go->addClickEventListener([this](Ref* sender) { onGo(sender); });
    m_next->addClickEventListener([this](Ref* sender) { onNext(sender); });
    fitBackdropAndPanel(nodes.backdrop, nodes.panel);
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CNewGame4EeventUI::show()
{
    // The frames must be cached before showPage asks for a picture by frame name. A sheet that
    // does not exist is skipped.
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets)
        if (resourceFileExists(sheet))
            cache->addSpriteFramesWithFile(sheet);
    m_page = 0;
    showPage(0);
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    pushOpenScreen(this, this);
}

// Leaves m_page alone, so callers set it first. Page 4 hides the go button and takes text 7034;
// pages 0 to 3 show the button and take text 816.
void CNewGame4EeventUI::showPage(int page)
{
    if (page < 0 || page >= kPageCount)
        return;
    m_menuRow = kPages[page].row;
    m_picture->loadTexture(kPages[page].picture, ui::Widget::TextureResType::PLIST);
    const bool last = page == kLastPage;
    m_go->setVisible(!last);
    m_nextLabel->setString(CLanguageManager::getInstance()->getText(last ? kLastNextText : kNextText));
}

void CNewGame4EeventUI::onNext(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    // Tested before the step: from page 3 the click shows page 4, and from page 4 it closes.
    // m_page then stays at 4 until show resets it.
    if (m_page >= kLastPage) {
        close();
        return;
    }
    ++m_page;
    showPage(m_page);
}

void CNewGame4EeventUI::onGo(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    const CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = camp ? camp->getCapital() : nullptr;
    // A camp without a capital has no page to open: the frame is not asked for one without a city.
    if (capital == nullptr)
        return;
    // On page 2 this opens row 19 for the capital. The popup itself is not closed here.
    openMapFrameMenu(m_menuRow, capital, 0);
    if (CBaseLayerMapUI* frame = CBaseLayerMapUI::getInstance())
        frame->setCloseOnConfirm(false);
}

void CNewGame4EeventUI::onMouseRightUp(EventMouse*, int)
{
    SoundManager::getInstance()->playUISound(1);
    close();
}

void CNewGame4EeventUI::close()
{
    setVisible(false);
    removeOpenScreen(this);
}
