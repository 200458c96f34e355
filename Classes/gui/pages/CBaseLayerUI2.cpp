/*
 * Runs a tab frame whose first page, the home page, sits in the main panel, while the others open
 * in a sub panel with its own backdrop, title and buttons. Openings and tab clicks both lead to
 * selectPage(), which attaches the page and switches the surrounding nodes between the two looks.
 * Closing from a sub page returns to the home page, and closing from there ends the frame. Tab
 * tags count from 1, page indices and m_current from 0.
 */
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/framework/ScreenSingleton.h"

#include "gui/framework/CPublicLayer.h"
#include "common/LanguageId.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "gui/framework/WidgetTips.h"
#include "gui/framework/WindowFit.h"
#include "world/CCampManager.h"

#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

namespace {

using namespace cocos2d;
using pagetext::text;

CBaseLayerUI2* s_baseLayerUI2 = nullptr;

// Both constants serve the refusal in selectPage(): the content number that must be enabled for a
// dispatch page, and the text shown when it is not.
constexpr int kDispatchContent = 5;
constexpr int kDispatchRefusedText = 81104;

} // namespace

CBaseLayerUI2* CBaseLayerUI2::getInstance()
{
    return screenSingleton(
        s_baseLayerUI2, [] { return new (std::nothrow) CBaseLayerUI2(); }, [](CBaseLayerUI2* frame) { return frame->init(); });
}

void CBaseLayerUI2::destroyInstance()
{
    releaseFrame(s_baseLayerUI2);
    s_baseLayerUI2 = nullptr;
}

bool CBaseLayerUI2::init()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, "BaseLayer2.csb");
    setVisible(false);
    Node* backdrop = m_root ? m_root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = m_root ? m_root->getChildByTag(kPanelTag) : nullptr;
    m_holder = m_root ? m_root->getChildByTag(3000) : nullptr;
    m_subPanel = m_root ? m_root->getChildByTag(4000) : nullptr;
    // Remembers the look the layout gave the sub panel, because selectPage() blanks it for the
    // home page and needs these values to bring it back.
    if (auto* subPanel = dynamic_cast<ui::Layout*>(m_subPanel)) {
        m_subPanelOpacity = subPanel->getBackGroundColorOpacity();
        m_subPanelPicture = subPanel->getBackGroundImageFile();
    }
    m_subBackdrop = m_root ? m_root->getChildByTag(5000) : nullptr;
    m_subContent = m_subPanel ? m_subPanel->getChildByTag(11) : nullptr;
    m_subNodes[0] = m_subPanel ? m_subPanel->getChildByTag(10) : nullptr;
    m_subNodes[1] = m_subPanel ? m_subPanel->getChildByTag(15) : nullptr;
    m_subTitle = frameChild<ui::Text>(m_subPanel, 20);
    Node* tabRow = m_panel ? m_panel->getChildByTag(1) : nullptr;
    m_frameTitle = frameChild<ui::Text>(tabRow ? tabRow->getChildByTag(100) : nullptr, 0);
    bindFrameButtons(
        m_subPanel, m_buttons, [this](Ref* sender) { confirmFrame(sender); },
        [this](Ref* sender) { closeFrame(sender); });
    m_titlePicture = frameChild<ui::ImageView>(m_panel, 10);
    m_homeContent = m_panel ? m_panel->getChildByTag(0) : nullptr;
    bindTabRow(tabRow, [this](Ref* tab, ui::CheckBox::EventType type) { onTabEvent(tab, type); });
    CPublicLayer::getInstance()->addChild(this);
    centerOnScreen(backdrop, true);
    centerOnScreen(m_panel, false);
    centerOnScreen(m_subPanel, false);
    centerOnScreen(m_subBackdrop, true);
    bindTipLayer(m_root);
    return true;
}

void CBaseLayerUI2::openPages(int frameValue, int titlePicture, int titleText,
                              const std::vector<TabPageDescriptor*>& list, int tabIndex, CCity* city, int value2)
{
    if (m_titlePicture) {
        m_titlePicture->ignoreContentAdaptWithSize(true);
        // The simplified Chinese market picture has its own row.
        applyPictureStyle(m_titlePicture, titlePicture == 21 && languageId() == 6 ? 196 : titlePicture);
    }
    if (m_frameTitle)
        m_frameTitle->setString(text(titleText));
    takePages(list, city, frameValue, value2);
    // A building's own scene page has no caption of its own: its tab carries the frame's title, not a blank.
    for (size_t i = 0; i < list.size() && i < static_cast<size_t>(kTabs); ++i)
        if (list[i] && list[i]->captionId == 0 && m_tabs[i])
            if (auto* caption = frameChild<ui::Text>(m_tabs[i], 0)) {
                caption->setString(text(titleText));
                // Styled again after the caption has changed, so the tab's look is applied to the
                // new text.
                applyTabStyle(m_tabs[i]);
            }
    // The tab's own tag decides the page; without a tab the position does. With tabIndex 2 and no
    // such tab, n is 3 and selectPage(2) is called.
    const int n = tabIndex >= 0 && tabIndex < kTabs && m_tabs[tabIndex] ? m_tabs[tabIndex]->getTag() : tabIndex + 1;
    // The wanted page is already current, so only its tab's mark is renewed and showPage() is not
    // called again.
    if (n - 1 == m_current) {
        if (m_tabs[tabIndex]) {
            m_tabs[tabIndex]->setSelected(true);
            applyTabStyle(m_tabs[tabIndex]);
        }
    } else {
        selectPage(n - 1);
    }
    // The main screen would lend its panel to the holder here; this build's world screen keeps its own.
    showScreen(this, this);
}

void CBaseLayerUI2::onTabEvent(Ref* sender, ui::CheckBox::EventType type)
{
    auto* tab = dynamic_cast<ui::CheckBox*>(sender);
    if (tab == nullptr)
        return;
    // Comes before the test for the current tab, so clicking the tab already chosen makes a sound
    // too.
    if (type == ui::CheckBox::EventType::SELECTED)
        playFrameSound(0);
    const int n = tab->getTag();
    if (n == m_current + 1) {
        // The click has unchecked the box, so the mark is put back.
        tab->setSelected(true);
        applyTabStyle(tab);
        return;
    }
    selectPage(n - 1);
}

void CBaseLayerUI2::selectPage(int index)
{
    // An index without a page changes nothing, neither the tabs nor the page shown.
    if (m_pages.empty() || index < 0 || index >= static_cast<int>(m_pages.size()))
        return;
    TabPageDescriptor& next = *m_pages[index];
    // Tested before anything is switched, so a refusal has only the tab marks to put back. With
    // m_current at 1, the tab with tag 2 is marked again.
    if (next.kind == kDispatchPage && !CCampManager::getInstance()->isDlcEnabled(kDispatchContent)) {
        // The talk box says why; the page shown before stays, and so does its tab's chosen look.
        showFrameTalk(kDispatchRefusedText);
        selectTabsFor(m_current + 1);
        return;
    }
    // The chosen tab is the page's, however the page was asked for.
    selectTabsFor(index + 1);
    // Asking for the current page again only refreshes it, without hiding it first.
    if (index != m_current)
        hideShownPage();
    // The home page and the sub pages have separate parents: index 0 goes into the main panel's
    // content, every other index into the sub panel's.
    attachFramePage(next, index == 0 ? m_homeContent : m_subContent, m_frameValue, m_city, m_value2);
    if (next.page)
        next.page->setVisible(true);
    if (next.pageInterface)
        next.pageInterface->showPage(index);
    if (m_subTitle)
        m_subTitle->setString(text(next.captionId));
    const bool home = index == 0;
    // The building's own page fills the frame: the sub page's panel keeps only its buttons over it.
    if (auto* subPanel = dynamic_cast<ui::Layout*>(m_subPanel)) {
        subPanel->setBackGroundColorOpacity(home ? 0 : m_subPanelOpacity);
        // The picture changes only when its state differs from the wanted one. Going home with a
        // picture set compares false with true and clears it; going home again compares true with
        // true and skips the call.
        if (!m_subPanelPicture.empty() && subPanel->getBackGroundImageFile().empty() != home)
            subPanel->setBackGroundImage(home ? std::string() : m_subPanelPicture);
    }
    // These nodes belong to the sub page look. The backdrop's visibility is also what
    // showsSubPage() reads later, so it must be switched here with the rest.
    for (Node* node : {m_subBackdrop, m_subNodes[0], m_subNodes[1], static_cast<Node*>(m_subTitle),
                       static_cast<Node*>(m_buttons[0])})
        if (node)
            node->setVisible(!home);
    if (m_holder)
        m_holder->setVisible(home);
    // The second button stays hidden on the home page and on sub pages alike.
    if (m_buttons[1])
        m_buttons[1]->setVisible(false);
    // Set last: hideShownPage() and the new page's showPage() both run while m_current still names
    // the page shown before.
    m_current = index;
}

void CBaseLayerUI2::confirmFrame(Ref*)
{
    playFrameSound(0);
    if (hasCurrentPage())
        if (CComboProtocol* page = m_pages[m_current]->pageInterface)
            page->confirmPage(m_current);
}

void CBaseLayerUI2::closeFrame(Ref* sender)
{
    playFrameSound(1);
    // The page gets closePage() even when the frame only goes back to the home page.
    if (hasCurrentPage())
        if (CComboProtocol* page = m_pages[m_current]->pageInterface)
            page->closePage(sender, m_current);
    backOrClose();
}

bool CBaseLayerUI2::showsSubPage() const
{
    // Without a backdrop in the layout, the page index answers instead: any page after the first
    // is a sub page.
    return m_subBackdrop ? m_subBackdrop->isVisible() : m_current > 0;
}

void CBaseLayerUI2::backOrClose()
{
    if (showsSubPage() && m_tabs[0] != nullptr) {
        // Acts like a choice of the home tab, but UNSELECTED adds no click sound to the close
        // sound already played. Without a home tab the frame closes at once.
        onTabEvent(m_tabs[0], ui::CheckBox::EventType::UNSELECTED);
        return;
    }
    dropPages(true);
    closeScreen(this);
}

void CBaseLayerUI2::setTabVisible(int tab, bool visible)
{
    // The parameter hides the member function of the same name, so the call needs "this->".
    if (ui::CheckBox* box = this->tab(tab)) {
        box->setVisible(visible);
        applyTabStyle(box);
    }
}

// What is added here shows only with the home page, because selectPage() hides the holder for all
// others. Without a holder or a node the call does nothing.
void CBaseLayerUI2::addToHolder(Node* node)
{
    if (m_holder && node)
        m_holder->addChild(node);
}
