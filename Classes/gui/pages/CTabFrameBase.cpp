#include "gui/pages/CTabFrameBase.h"

#include "common/LanguageManager.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/WidgetTips.h"

#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

namespace {

constexpr float kTabCaptionMargin = 8.f;

// A long page name of several words ("Seat of government") goes on two lines at the size of the others; only
// what is still too wide or too tall for its tab is written smaller. Shrunk onto one line it was half the size
// of its neighbours'.
void fitTabCaption(cocos2d::ui::CheckBox* tab)
{
    auto* caption = frameChild<cocos2d::ui::Text>(tab, 0);
    const float room = tab->getContentSize().width - kTabCaptionMargin;
    if (caption == nullptr || room <= 0.f)
        return;
    caption->setScale(1.f);
    caption->setTextAreaSize(cocos2d::Size::ZERO);
    const bool words = caption->getString().find(' ') != std::string::npos;
    if (words && caption->getVirtualRendererSize().width > room) {
        caption->setTextHorizontalAlignment(cocos2d::TextHAlignment::CENTER);
        caption->setTextAreaSize(cocos2d::Size(room, 0.f));
        if (caption->getLabel()->getStringNumLines() > 2)
            caption->setTextAreaSize(cocos2d::Size::ZERO);
    }
    const cocos2d::Size drawn = caption->getVirtualRendererSize();
    const float high = tab->getContentSize().height - kTabCaptionMargin / 2;
    float scale = drawn.width > room ? room / drawn.width : 1.f;
    if (high > 0.f && drawn.height * scale > high)
        scale = high / drawn.height;
    caption->setScale(scale);
}

} // namespace

void applyTabStyle(cocos2d::ui::CheckBox* tab)
{
    if (tab == nullptr)
        return;
    applyWidgetStyle(tab);
    fitTabCaption(tab);
}

// Not the whole engine namespace: the battle map, which a later file of a batch may read, has a frame type
// of its own by an engine name.
using cocos2d::EventMouse;
using cocos2d::Node;
using cocos2d::Ref;
namespace ui = cocos2d::ui;

void CTabFrameBase::bindTabRow(Node* tabRow, const TabListener& listener)
{
    for (int i = 0; i < kTabs; ++i) {
        m_tabs[i] = frameChild<ui::CheckBox>(tabRow, i + 1);
        if (m_tabs[i])
            m_tabs[i]->addEventListener(listener);
    }
}

void CTabFrameBase::bindTipLayer(Node* root)
{
    if (auto* tips = frameChild<ui::Layout>(root, 789)) {
        tips->setSwallowTouches(false);
        m_tipImage = tips->getChildByTag(345);
    }
}

void CTabFrameBase::takePages(const std::vector<TabPageDescriptor*>& list, CCity* city, int frameValue, int value2)
{
    // The pages of the row shown before go first: a frame opened again for another row (another building's
    // plate) would otherwise keep them drawn under the new ones.
    dropPages(false);
    m_city = city;
    m_value2 = value2;
    m_frameValue = frameValue;
    m_current = -1;
    m_pages.clear();
    for (ui::CheckBox* tab : m_tabs)
        if (tab)
            tab->setVisible(false);
    for (size_t i = 0; i < list.size(); ++i) {
        m_pages.push_back(list[i]);
        ui::CheckBox* tab = i < kTabs ? m_tabs[i] : nullptr;
        if (tab == nullptr)
            continue;
        // A page not built yet cannot be chosen.
        tab->setEnabled(hasTabPage(list[i]->kind));
        tab->setVisible(true);
        if (auto* caption = frameChild<ui::Text>(tab, 0))
            caption->setString(CLanguageManager::getInstance()->getText(list[i]->captionId));
        applyTabStyle(tab);
    }
}

void CTabFrameBase::selectTabsFor(int n)
{
    for (int i = 0; i < static_cast<int>(m_pages.size()) && i < kTabs; ++i)
        if (m_tabs[i]) {
            m_tabs[i]->setSelected(n == i + 1);
            applyTabStyle(m_tabs[i]);
        }
}

void CTabFrameBase::hideShownPage()
{
    if (!hasCurrentPage())
        return;
    TabPageDescriptor* shown = m_pages[m_current];
    if (shown->page && shown->added) {
        closeOpenScreensBelow(shown->page);
        shown->page->setVisible(false);
        if (shown->pageInterface)
            shown->pageInterface->hidePage();
    }
}

void CTabFrameBase::dropPages(bool cleanup)
{
    for (TabPageDescriptor* descriptor : m_pages) {
        if (descriptor->page == nullptr || !descriptor->added)
            continue;
        if (descriptor->pageInterface)
            descriptor->pageInterface->resetPage();
        // A pop-up the page opened goes with it.
        closeOpenScreensBelow(descriptor->page);
        descriptor->page->setVisible(false);
        descriptor->page->removeFromParentAndCleanup(cleanup);
        descriptor->added = false;
    }
    m_pages.clear();
    m_current = -1;
}

void CTabFrameBase::setTabEnabled(int tab, bool enable)
{
    if (ui::CheckBox* box = this->tab(tab)) {
        const bool built = tab >= 0 && tab < static_cast<int>(m_pages.size()) && hasTabPage(m_pages[tab]->kind);
        box->setEnabled(enable && built);
        applyTabStyle(box);
    }
}

ui::Button* CTabFrameBase::getButton(int index) const
{
    return index == 0 ? m_buttons[0] : index == 1 ? m_buttons[1] : m_buttons[2];
}

void CTabFrameBase::onMouseEnter(Ref* widget, EventMouse*)
{
    if (auto* w = dynamic_cast<ui::Widget*>(widget))
        showWidgetTip(w, m_tipImage);
}

void CTabFrameBase::onMouseLeave(Ref* widget, EventMouse*)
{
    if (auto* w = dynamic_cast<ui::Widget*>(widget))
        hideWidgetTip(w, m_tipImage);
}
