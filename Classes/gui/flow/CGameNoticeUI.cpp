#include "gui/flow/CGameNoticeUI.h"

#include "common/SoundManager.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "platform/NoticeRequest.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

#include <new>

using namespace cocos2d;

namespace {

CGameNoticeUI* s_noticeUI = nullptr;

constexpr int kNoticeCloseTag = 5;
constexpr int kNoticeTabsTag = 100;
constexpr int kNoticeCaptionTag = 200;
constexpr int kNoticeBodyTag = 300;
constexpr int kNoticePictureTag = 113;
constexpr int kNoticeHiddenTag = 52;
constexpr int kNoticeFitlessImageTag = 1120;
constexpr int kNoticeTabTextTag = 2;
constexpr int kNoticeTabMarkTag = 1;
constexpr int kNoticeSelectedStyle = 82;
constexpr int kNoticeOtherStyle = 83;
constexpr int kNoticeFontSize = 24;
constexpr int kNoticeMaxLines = 500;
constexpr int kNoticeLineSpacing = 8;
constexpr float kNoticeTabGap = 6.f;
const Color4B kNoticeTextColour(15, 49, 87, 255);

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
    m_root = loadScreenLayout(this, kScreenFile);
    m_backdrop = m_root ? m_root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = m_root ? m_root->getChildByTag(kPanelTag) : nullptr;
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    if (auto* image = dynamic_cast<ui::ImageView*>(m_panel->getChildByTag(kNoticeFitlessImageTag)))
        image->ignoreContentAdaptWithSize(true);
    m_close = frameChild<ui::Button>(m_panel, kNoticeCloseTag);
    m_tabContainer = m_panel->getChildByTag(kNoticeTabsTag);
    m_caption = frameChild<ui::Text>(m_panel, kNoticeCaptionTag);
    auto* bodyHolder = frameChild<ui::Layout>(m_panel, kNoticeBodyTag);
    if (m_close == nullptr || m_tabContainer == nullptr || m_caption == nullptr || bodyHolder == nullptr)
        return false;
    m_close->addClickEventListener([this](Ref* sender) { onCloseClicked(sender); });
    m_body = MyRichScrollView2::create(bodyHolder->getContentSize());
    if (m_body == nullptr)
        return false;
    m_body->setFontSize(kNoticeFontSize);
    m_body->setBackGroundImageScale9Enabled(true);
    m_body->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_body->setPositionType(ui::Widget::PositionType::PERCENT);
    m_body->setPositionPercent(Vec2(0.5f, 0.5f));
    m_body->setPosition(Vec2(bodyHolder->getContentSize().width / 2, bodyHolder->getContentSize().height / 2));
    m_body->setMaxLines(kNoticeMaxLines);
    m_body->setItemSpacing(kNoticeLineSpacing);
    m_body->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
    m_body->defaults().colour = kNoticeTextColour;
    bodyHolder->addChild(m_body);
    CPublicLayer::getInstance()->addChild(this);
    if (!buildTabs())
        return false;
    m_picture = frameChild<ui::ImageView>(m_panel, kNoticePictureTag);
    if (Node* hidden = m_panel->getChildByTag(kNoticeHiddenTag))
        hidden->setVisible(false);
    setVisible(false);
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    onCloseCallback = nullptr;
    return true;
}

bool CGameNoticeUI::buildTabs()
{
    auto* templ = dynamic_cast<ui::Widget*>(m_tabContainer->getChildByTag(0));
    if (templ == nullptr || templ->getChildByTag(kNoticeTabTextTag) == nullptr ||
        templ->getChildByTag(kNoticeTabMarkTag) == nullptr)
        return false;
    const int base = templ->getTag();
    for (int i = 1; i < kTabs; ++i) {
        ui::Widget* copy = templ->clone();
        if (copy == nullptr)
            return false;
        copy->setTag(base + i);
        m_tabContainer->addChild(copy);
        copy->setPosition(Vec2(templ->getPositionX(),
                               templ->getPositionY() - (copy->getContentSize().height + kNoticeTabGap) * float(i)));
    }
    for (int i = 0; i < kTabs; ++i) {
        ui::Layout* entry = tab(i);
        if (entry == nullptr || tabText(i) == nullptr)
            return false;
        entry->setTouchEnabled(true);
        entry->addClickEventListener([this](Ref* sender) { onTabClicked(sender); });
    }
    return true;
}

ui::Layout* CGameNoticeUI::tab(int index) const
{
    return frameChild<ui::Layout>(m_tabContainer, index);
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
    onCloseCallback = nullptr;
    if (noticeList().empty())
        requestNotice();
    selectTab(0);
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CGameNoticeUI::refreshNotices()
{
    selectTab(0);
}

void CGameNoticeUI::selectTab(int index)
{
    m_selected = index;
    m_body->clearRows();
    m_caption->setString("---");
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
            m_caption->setString(notice.caption);
            m_body->appendMarkup(notice.desc.c_str());
        }
    }
    m_body->updateRows();
}

void CGameNoticeUI::onTabClicked(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    auto* node = dynamic_cast<Node*>(sender);
    if (node != nullptr && node->getTag() != m_selected)
        selectTab(node->getTag());
}

void CGameNoticeUI::onCloseClicked(Ref*)
{
    closeScreen(this);
    if (onCloseCallback) {
        std::function<void()> callback = std::move(onCloseCallback);
        onCloseCallback = nullptr;
        callback();
    }
    SoundManager::getInstance()->playUISound(1);
}

void CGameNoticeUI::onMouseRightUp(EventMouse*, int)
{
    onCloseClicked(nullptr);
}
