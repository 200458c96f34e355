/*
 * Lists the server's notices in a column of tabs and shows the chosen one's text. The static
 * notice list is the data source: show() asks for it when it is empty, and the listener set by
 * listenToNoticeReplies() calls refreshNotices() when a reply comes in. Both ways end in
 * selectTab(), which redraws the whole board from the list. A tab's node tag is its index in the
 * list, which ties clicks, lookups and m_selected together.
 */
#include "gui/flow/CGameNoticeUI.h"


#include "common/LanguageId.h"
#include "common/SoundManager.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "platform/NoticeRequest.h"
#include "system/SetInfo.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

#include <new>

using namespace cocos2d;

namespace {

CGameNoticeUI* s_noticeUI = nullptr;

constexpr int kNoticeBodyTag = 300;
constexpr int kNoticePictureTag = 113;
constexpr int kNoticeHiddenTag = 52;
constexpr int kNoticeTabTextTag = 2;
constexpr int kNoticeTabMarkTag = 1;
constexpr int kNoticeSelectedStyle = 82;
constexpr int kNoticeOtherStyle = 83;
constexpr int kNoticeFontSize = 24;
constexpr int kNoticeMaxLines = 500;
constexpr int kNoticeLineSpacing = 8;
constexpr float kNoticeTabGap = 6.f;
const Color4B kNoticeTextColour(15, 49, 87, 255);
// The parchment under the body as the board draws it: the server's notices may use the text styles of the dark
// pages, which would be light on it.
const Color3B kNoticeParchment(228, 216, 189);

} // namespace

CGameNoticeUI* CGameNoticeUI::getInstance()
{
    return screenSingleton(
        s_noticeUI, [] { return new (std::nothrow) CGameNoticeUI(); },
        [](CGameNoticeUI* screen) { return screen->initScreen(); });
}

void CGameNoticeUI::destroyInstance()
{
    dropScreenSingleton(s_noticeUI);
}

void CGameNoticeUI::listenToNoticeReplies()
{
    // The listener looks the board up on each reply instead of keeping a pointer, so it stays
    // usable after destroyInstance(); a reply may then create a board, which init leaves hidden.
    setNoticeListListener([] {
        if (CGameNoticeUI* board = getInstance())
            board->refreshNotices();
    });
}

bool CGameNoticeUI::initScreen()
{
    if (!Layer::init())
        return false;
    m_selected = -1;
    const bool found = loadTitleInfoScreen(this, kScreenFile, m_nodes);
    // The body is looked up only under a panel that was found, and the result is tested together
    // with the load, before any other node is used.
    auto* bodyHolder = m_nodes.panel ? frameChild<ui::Layout>(m_nodes.panel, kNoticeBodyTag) : nullptr;
    if (!found || bodyHolder == nullptr)
        return false;
    m_nodes.close->addClickEventListener([this](Ref* sender) { onCloseClicked(sender); });
    m_body = MyRichScrollView2::create(bodyHolder->getContentSize());
    if (m_body == nullptr)
        return false;
    m_body->setFontSize(kNoticeFontSize);
    m_body->setBackGroundImageScale9Enabled(true);
    // It fills its holder: anchored at its middle, in the holder's middle.
    m_body->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_body->setPosition(Vec2(bodyHolder->getContentSize().width / 2, bodyHolder->getContentSize().height / 2));
    m_body->setMaxLines(kNoticeMaxLines);
    m_body->setItemSpacing(kNoticeLineSpacing);
    m_body->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
    m_body->defaults().colour = kNoticeTextColour;
    // Gives the rich text the colour it is read against, so that light text styles can be told
    // from dark ones.
    m_body->lines().pageColour = kNoticeParchment;
    bodyHolder->addChild(m_body);
    CPublicLayer::getInstance()->addChild(this);
    if (!buildTabs())
        return false;
    m_picture = frameChild<ui::ImageView>(m_nodes.panel, kNoticePictureTag);
    if (Node* hidden = m_nodes.panel->getChildByTag(kNoticeHiddenTag))
        hidden->setVisible(false);
    setVisible(false);
    centerOnScreen(m_nodes.backdrop, true);
    centerOnScreen(m_nodes.panel, false);
    onCloseCallback = nullptr;
    return true;
}

bool CGameNoticeUI::buildTabs()
{
    Node* templ = m_nodes.tabs->getChildByTag(0);
    // The template is checked before it is copied, because the copies can only carry the text and
    // the mark if the template has them.
    if (templ == nullptr || templ->getChildByTag(kNoticeTabTextTag) == nullptr ||
        templ->getChildByTag(kNoticeTabMarkTag) == nullptr || !cloneTabColumn(m_nodes.tabs, kTabs, kNoticeTabGap))
        return false;
    for (int i = 0; i < kTabs; ++i) {
        ui::Layout* entry = tab(i);
        // selectTab() uses the tab and its text without testing them; this loop is what guarantees
        // that all five exist.
        if (entry == nullptr || tabText(i) == nullptr)
            return false;
        entry->setTouchEnabled(true);
        entry->addClickEventListener([this](Ref* sender) { onTabClicked(sender); });
    }
    return true;
}

ui::Layout* CGameNoticeUI::tab(int index) const
{
    return frameChild<ui::Layout>(m_nodes.tabs, index);
}

ui::Text* CGameNoticeUI::tabText(int index) const
{
    return frameChild<ui::Text>(tab(index), kNoticeTabTextTag);
}

Node* CGameNoticeUI::tabMark(int index) const
{
    ui::Layout* entry = tab(index);
    return entry ? entry->getChildByTag(kNoticeTabMarkTag) : nullptr;
}

void CGameNoticeUI::show()
{
    // Clears the callback of an earlier opening, so a caller that wants one must set
    // onCloseCallback after show(), not before.
    onCloseCallback = nullptr;
    if (noticeList().empty())
        requestNotices(theSetInfo().noticeServer, languageId());
    // With an empty list this leaves the caption at "---" and hides the tabs until a reply
    // refreshes the board.
    selectTab(0);
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CGameNoticeUI::refreshNotices()
{
    selectTab(0);
}

// Redraws everything, not just the two tabs that change. With three notices and index 0, tabs 0 to
// 2 are visible, tab 0 in style 82 and the others in 83, and tabs 3 and 4 are hidden. An index
// past the list chooses nothing, so the body stays empty. Notices after the fifth have no tab.
void CGameNoticeUI::selectTab(int index)
{
    m_selected = index;
    m_body->clearRows();
    m_nodes.caption->setString("---");
    const std::vector<TNoticeInfo>& notices = noticeList();
    for (int i = 0; i < kTabs; ++i) {
        ui::Layout* entry = tab(i);
        if (i >= static_cast<int>(notices.size())) {
            entry->setVisible(false);
            continue;
        }
        const TNoticeInfo& notice = notices[static_cast<std::size_t>(i)];
        entry->setVisible(true);
        tabText(i)->setString(notice.name);
        const bool chosen = i == index;
        applyTextStyle(tabText(i), chosen ? kNoticeSelectedStyle : kNoticeOtherStyle);
        if (Node* mark = tabMark(i))
            mark->setVisible(chosen);
        if (chosen) {
            m_nodes.caption->setString(notice.caption);
            m_body->appendMarkup(notice.desc.c_str());
        }
    }
    m_body->updateRows();
}

void CGameNoticeUI::onTabClicked(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    auto* node = dynamic_cast<Node*>(sender);
    // Clicking the tab that is already open plays the sound but does not rebuild the body, so its
    // text is left as it was.
    if (node != nullptr && node->getTag() != m_selected)
        selectTab(node->getTag());
}

void CGameNoticeUI::onCloseClicked(Ref*)
{
    closeScreen(this);
    if (onCloseCallback) {
        // The callback is moved out and the member cleared before the call, so the callback can
        // set a new onCloseCallback without having it wiped afterwards. The screen is already
        // closed by then, and nothing after the call touches a member.
        std::function<void()> callback = std::move(onCloseCallback);
        onCloseCallback = nullptr;
        callback();
    }
    SoundManager::getInstance()->playUISound(1);
}

void CGameNoticeUI::onMouseRightUp(EventMouse*, int)
{
    // The null sender is fine here, as onCloseClicked() does not use it.
    onCloseClicked(nullptr);
}
