/*
 * Runs a frame that holds one page at a time, described by a TabPageDescriptor. openPage() stores
 * the descriptor, shows the frame, attaches the page to the content node and lets the page fill
 * itself. Confirm and close go to the page first, and hideFrame() then detaches it and clears
 * m_current. While m_current is null, both buttons do nothing.
 */
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/framework/ScreenSingleton.h"

#include "gui/framework/CPublicLayer.h"
#include "common/LanguageManager.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"

#include "ui/UIButton.h"
#include "ui/UIText.h"

namespace {

using namespace cocos2d;

CBaseLayerMapUI* s_baseLayerMapUI = nullptr;

// Minus half the design width: the page's centre on the panel's.
constexpr float kCentredContentX = -960.f;
// 74 units further left than the centred position (-960 - 74); used when contentFlag is false.
constexpr float kShiftedContentX = -1034.f;

} // namespace

CBaseLayerMapUI* CBaseLayerMapUI::getInstance()
{
    return screenSingleton(
        s_baseLayerMapUI, [] { return new (std::nothrow) CBaseLayerMapUI(); }, [](CBaseLayerMapUI* frame) { return frame->init(); });
}

void CBaseLayerMapUI::destroyInstance()
{
    releaseFrame(s_baseLayerMapUI);
    s_baseLayerMapUI = nullptr;
}

bool CBaseLayerMapUI::init()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, "BaseLayermap.csb");
    setVisible(false);
    // A missing layout or node leaves null pointers and init() still succeeds, so later uses of
    // the content and title test them first.
    Node* backdrop = m_root ? m_root->getChildByTag(kBackdropTag) : nullptr;
    Node* panel = m_root ? m_root->getChildByTag(kPanelTag) : nullptr;
    m_content = panel ? panel->getChildByTag(11) : nullptr;
    m_title = frameChild<ui::Text>(panel, 20);
    bindFrameButtons(
        panel, m_buttons, [this](Ref* sender) { confirmFrame(sender); }, [this](Ref* sender) { closeFrame(sender); });
    CPublicLayer::getInstance()->addChild(this);
    fitBackdropAndPanel(backdrop, panel);
    m_city = nullptr;
    m_value2 = 0;
    return true;
}

void CBaseLayerMapUI::openPage(int frameValue, int titleText, TabPageDescriptor* descriptor, bool contentFlag,
                               CCity* city, int value2)
{
    m_city = city;
    m_frameValue = frameValue;
    m_value2 = value2;
    // Reset by every opening, so an opener that wants the frame to stay must call
    // setCloseOnConfirm(false) after openPage().
    m_closeOnConfirm = true;
    // This title lasts only when there is no descriptor; otherwise the descriptor's caption
    // replaces it below.
    setTitle(titleText);
    m_current = descriptor;
    // Shown before its page is: the page's own refresh sets this frame's confirm button, which it finds as
    // the frame on top.
    showScreen(this, this);
    if (descriptor != nullptr) {
        attachFramePage(*descriptor, m_content, frameValue, city, value2);
        if (descriptor->page)
            descriptor->page->setVisible(true);
        // Named before the page shows, so that a page opened in a narrower mode can say so in the title.
        setTitle(descriptor->captionId);
        if (descriptor->pageInterface)
            descriptor->pageInterface->showPage(0);
    }
    if (m_content)
        m_content->setPositionX(contentFlag ? kCentredContentX : kShiftedContentX);
}

void CBaseLayerMapUI::setTitle(int textId)
{
    if (m_title)
        m_title->setString(CLanguageManager::getInstance()->getText(textId));
}

void CBaseLayerMapUI::confirmFrame(Ref*)
{
    if (m_current == nullptr)
        return;
    playFrameSound(0);
    if (m_current->pageInterface)
        m_current->pageInterface->confirmPage(0);
    // Read after confirmPage(), so the page can still decide during its own confirm whether the
    // frame stays open.
    if (m_closeOnConfirm)
        hideFrame();
}

void CBaseLayerMapUI::closeFrame(Ref* sender)
{
    if (m_current == nullptr)
        return;
    if (m_current->pageInterface)
        m_current->pageInterface->closePage(sender, 0);
    hideFrame();
}

void CBaseLayerMapUI::onMouseRightUp(EventMouse*, int)
{
    // A right click counts as close; the page's closePage() then receives a null sender.
    closeFrame(nullptr);
}

void CBaseLayerMapUI::hideFrame()
{
    if (m_current != nullptr) {
        if (m_current->page && m_current->added) {
            // The page resets while it is still attached; only then is it hidden, removed and
            // marked as not added.
            if (m_current->pageInterface)
                m_current->pageInterface->resetPage();
            m_current->page->setVisible(false);
            m_current->page->removeFromParent();
            m_current->added = false;
        }
        m_current = nullptr;
        closeScreen(this);
    }
    // Played even when no page was open, so a confirm that closes the frame gives sound 0 and then
    // sound 1.
    playFrameSound(1);
}

ui::Button* CBaseLayerMapUI::getButton(int index) const
{
    // Any index other than 0 or 1 gives the third button, so no value reads outside the array.
    return index == 0 ? m_buttons[0] : index == 1 ? m_buttons[1] : m_buttons[2];
}
