/*
 * Runs a tab frame over a list of pages and shows one of them at a time. openPages() clears the
 * tabs, hands the list to takePages() and selects the starting tab; selectTab() does the switching
 * from then on. Confirm and close are passed to the current page with its index. Tab tags count
 * from 1 while m_pages and m_current count from 0, so the tab with tag n belongs to page n - 1.
 */
#include "gui/pages/CBaseLayerUI.h"
#include "gui/framework/ScreenSingleton.h"

#include "gui/framework/CPublicLayer.h"
#include "common/LanguageManager.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "gui/framework/WidgetTips.h"

#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

namespace {

using namespace cocos2d;

CBaseLayerUI* s_baseLayerUI = nullptr;

} // namespace

CBaseLayerUI* CBaseLayerUI::getInstance()
{
    return screenSingleton(
        s_baseLayerUI, [] { return new (std::nothrow) CBaseLayerUI(); }, [](CBaseLayerUI* frame) { return frame->init(); });
}

void CBaseLayerUI::destroyInstance()
{
    releaseFrame(s_baseLayerUI);
    s_baseLayerUI = nullptr;
}

bool CBaseLayerUI::init()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    m_root = loadScreenLayout(this, "BaseLayer.csb");
    Node* backdrop = m_root ? m_root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = m_root ? m_root->getChildByTag(kPanelTag) : nullptr;
    bindFrameButtons(
        m_panel, m_buttons, [this](Ref* sender) { confirmFrame(sender); }, [this](Ref* sender) { closeFrame(sender); });
    m_titlePicture = frameChild<ui::ImageView>(m_panel ? m_panel->getChildByTag(20) : nullptr, 0);
    // Lets the picture take its texture's own size, so titles of different widths are not
    // stretched to the layout's size.
    if (m_titlePicture)
        m_titlePicture->ignoreContentAdaptWithSize(true);
    m_content = m_panel ? m_panel->getChildByTag(0) : nullptr;
    Node* tabRow = m_panel ? m_panel->getChildByTag(1) : nullptr;
    bindTabRow(tabRow, [this](Ref* tab, ui::CheckBox::EventType type) { selectTab(tab, type); });
    CPublicLayer::getInstance()->addChild(this);
    fitBackdropAndPanel(backdrop, m_panel);
    bindTipLayer(m_root);
    return true;
}

void CBaseLayerUI::openPages(int frameValue, int titlePicture, const std::vector<TabPageDescriptor*>& list,
                             int tabIndex, CCity* city, int value2)
{
    if (m_titlePicture)
        applyPictureStyle(m_titlePicture, titlePicture);
    // The frame is reused between openings, so a tab may still be marked from the last one.
    for (ui::CheckBox* tab : m_tabs)
        if (tab)
            tab->setSelected(false);
    // Must come before selectTab(), which checks the tab's tag against m_pages.
    takePages(list, city, frameValue, value2);
    // Opening is no click: UNSELECTED keeps the sound off.
    if (ui::CheckBox* tab = tabIndex >= 0 && tabIndex < kTabs ? m_tabs[tabIndex] : nullptr)
        selectTab(tab, ui::CheckBox::EventType::UNSELECTED);
    showScreen(this, this);
}

void CBaseLayerUI::selectTab(Ref* sender, ui::CheckBox::EventType type)
{
    auto* tab = dynamic_cast<ui::CheckBox*>(sender);
    if (tab == nullptr)
        return;
    const int n = tab->getTag();
    // A click on the chosen tab has already unchecked its box, so the mark is set again; the page
    // is not reloaded and no sound plays.
    if (n == m_current + 1) {
        tab->setSelected(true);
        applyTabStyle(tab);
        return;
    }
    const int count = static_cast<int>(m_pages.size());
    // A tab without a page is ignored: with three pages, tag 4 changes nothing.
    if (n < 1 || n > count)
        return;
    selectTabsFor(n);
    hideShownPage();
    TabPageDescriptor& next = *m_pages[n - 1];
    attachFramePage(next, m_content, m_frameValue, m_city, m_value2);
    if (next.page)
        next.page->setVisible(true);
    if (next.pageInterface)
        next.pageInterface->showPage(n - 1);
    // Moved only after showPage(), so m_current still names the page shown before while the new
    // one fills itself. Tag 3 shows m_pages[2] and leaves m_current at 2.
    m_current = n - 1;
    if (type == ui::CheckBox::EventType::SELECTED)
        playFrameSound(0);
}

void CBaseLayerUI::confirmFrame(Ref*)
{
    playFrameSound(0);
    if (!hasCurrentPage())
        return;
    if (CComboProtocol* page = m_pages[m_current]->pageInterface)
        page->confirmPage(m_current);
}

void CBaseLayerUI::closeFrame(Ref* sender)
{
    if (!hasCurrentPage())
        return;
    // The page hears of the closing first, before dropPages() lets go of the list.
    if (CComboProtocol* page = m_pages[m_current]->pageInterface)
        page->closePage(sender, m_current);
    dropPages(false);
    closeScreen(this);
    // A null sender comes from the right click, whose handler plays this sound itself; without the
    // test it would play twice.
    if (sender != nullptr)
        playFrameSound(1);
}

void CBaseLayerUI::onMouseRightUp(EventMouse*, int)
{
    closeFrame(nullptr);
    playFrameSound(1);
}
