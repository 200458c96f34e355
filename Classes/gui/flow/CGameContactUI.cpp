/*
 * Builds the contact page once, hidden, and runs its tabs, links and scrolling. initScreen fills
 * m_nodes, then buildTabs clones the tab column and buildPages checks the page's nodes, hooks
 * their clicks and places them; later methods rely on those checks. show selects tab 0 and opens
 * the screen. A link click travels from onLinkClicked through beginOpenLink to openPendingLink,
 * with m_pendingLink carrying the address across the delay.
 */
#include "gui/flow/CGameContactUI.h"


#include "base/CCEventMouse.h"
#include "cocostudio/CCComExtensionData.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/pages/TabFrameMenus.h"
#include "platform/AddressLauncher.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

#include <algorithm>
#include <cstdlib>
#include <new>

using namespace cocos2d;

namespace {

CGameContactUI* s_contactUI = nullptr;

constexpr int kContactPagesTag = 300;
constexpr int kContactPictureTag = 113;
constexpr int kContactTabTextTag = 2;
constexpr int kContactTabMarkTag = 1;
constexpr int kContactButtonLabelTag = 20;
constexpr int kContactSelectedStyle = 82;
constexpr int kContactOtherStyle = 83;
constexpr int kContactTitleStyle = 27;
constexpr int kContactLineStyle = 2;
constexpr float kContactTabGap = 6.f;
constexpr float kContactButtonGap = 30.f;
constexpr float kContactButtonRowGap = 14.f;
constexpr int kContactButtonsPerLine = 3;
constexpr int kContactRowTwoText = 72134;
constexpr int kContactRowThreeText = 72135;
constexpr const char* kOpenLinkKey = "openPendingLink";
// Language numbers the layout tells apart; all others lay out as English.
constexpr int kKorean = 4;
constexpr int kSimplifiedChinese = 6;
constexpr int kTraditionalChinese = 7;
constexpr int kJapanese = 10;
// TEXTID(9900) TEXTID(9901) TEXTID(9902)
constexpr int kContactTabTitles[] = {9900, 9901};
constexpr int kContactCaption = 9902;

const char* contactText(int id)
{
    // A negative id would become a huge unsigned number, so it is read as 0. A text that is not
    // found comes back as an empty string, which lets callers pass the result straight to
    // setString or std::string.
    const char* words = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id < 0 ? 0 : id));
    return words ? words : "";
}

std::string customProperty(Node* node)
{
    auto* data = node ? dynamic_cast<cocostudio::ComExtensionData*>(
                            node->getComponent(cocostudio::ComExtensionData::COMPONENT_NAME))
                      : nullptr;
    return data ? data->getCustomProperty() : std::string();
}

// The text the property names by its number; an empty text for a property that is no number.
std::string textOfProperty(Node* node)
{
    const std::string property = customProperty(node);
    char* end = nullptr;
    // Leading digits are enough, so "12ab" reads as 12; end still at the start means there was no
    // digit at all. The upper bound keeps the later cast to int from changing the number.
    const long id = std::strtol(property.c_str(), &end, 10);
    if (property.empty() || end == property.c_str() || id <= 0 || id > 0x7fffffffL)
        return std::string();
    return contactText(static_cast<int>(id));
}

float widthOf(Node* node)
{
    // The fraction is dropped, so 120.7 gives 120, and a null node counts as width 0.
    return node ? static_cast<float>(static_cast<int>(node->getContentSize().width)) : 0.f;
}

// Which of the buttons 5 to 9 a language shows.
std::array<bool, CGameContactUI::kLinkButtons> shownButtons(int language)
{
    // Index 0 stands for tag 5. Simplified Chinese thus shows buttons 5, 6 and 9, Korean 7 and 8,
    // Japanese 5, 7 and 8, and the rest, Traditional Chinese among them, 5 and 7.
    switch (language) {
    case kSimplifiedChinese:
        return {true, true, false, false, true};
    case kKorean:
        return {false, false, true, true, false};
    case kJapanese:
        return {true, false, true, true, false};
    default:
        return {true, false, true, false, false};
    }
}

} // namespace

CGameContactUI* CGameContactUI::getInstance()
{
    return screenSingleton(
        s_contactUI, [] { return new (std::nothrow) CGameContactUI(); },
        [](CGameContactUI* screen) { return screen->initScreen(); });
}

void CGameContactUI::destroyInstance()
{
    dropScreenSingleton(s_contactUI);
}

bool CGameContactUI::initScreen()
{
    if (!Layer::init())
        return false;
    m_selected = -1;
    const bool found = loadTitleInfoScreen(this, kScreenFile, m_nodes);
    if (!found)
        return false;
    m_nodes.close->addClickEventListener([this](Ref* sender) { onCloseClicked(sender); });
    CPublicLayer::getInstance()->addChild(this);
    if (!buildTabs() || !buildPages())
        return false;
    m_picture = frameChild<ui::ImageView>(m_nodes.panel, kContactPictureTag);
    setVisible(false);
    centerOnScreen(m_nodes.backdrop, true);
    centerOnScreen(m_nodes.panel, false);
    return true;
}

bool CGameContactUI::buildTabs()
{
    m_tabEntries.clear();
    // Both tabs carry the same single line, which selectTab writes into the caption when the tab
    // is chosen.
    for (int title : kContactTabTitles)
        m_tabEntries.push_back({title, {kContactCaption}});
    // The column must hold one entry per title before the loop runs, because tab() finds an entry
    // by a tag equal to its index. onTabClicked hands that same tag to selectTab.
    if (!cloneTabColumn(m_nodes.tabs, static_cast<int>(m_tabEntries.size()), kContactTabGap))
        return false;
    for (std::size_t i = 0; i < m_tabEntries.size(); ++i) {
        ui::Layout* entry = tab(static_cast<int>(i));
        if (entry == nullptr)
            return false;
        entry->setTouchEnabled(true);
        entry->addClickEventListener([this](Ref* sender) { onTabClicked(sender); });
    }
    return true;
}

Node* CGameContactUI::page(int index) const
{
    Node* pages = m_nodes.panel ? m_nodes.panel->getChildByTag(kContactPagesTag) : nullptr;
    return pages ? pages->getChildByTag(index) : nullptr;
}

Node* CGameContactUI::pageNode(int tag) const
{
    Node* first = page(0);
    return first ? first->getChildByTag(tag) : nullptr;
}

ui::Layout* CGameContactUI::linkButton(int tag) const
{
    // Tag 5 maps to slot 0 and tag 9 to slot 4; a tag outside that range gives null instead of
    // reading past the array.
    const int n = tag - kFirstLinkButton;
    return n >= 0 && n < kLinkButtons ? m_linkButtons[static_cast<std::size_t>(n)] : nullptr;
}

ui::Layout* CGameContactUI::tab(int index) const
{
    return frameChild<ui::Layout>(m_nodes.tabs, index);
}

bool CGameContactUI::buildPages()
{
    // The static_casts to Widget and the unchecked uses of pageNode(0) to pageNode(4) below depend
    // on this check.
    for (int tag = 0; tag <= 4; ++tag)
        if (dynamic_cast<ui::Widget*>(pageNode(tag)) == nullptr)
            return false;
    for (int n = 0; n < kLinkButtons; ++n) {
        m_linkButtons[static_cast<std::size_t>(n)] = dynamic_cast<ui::Layout*>(pageNode(kFirstLinkButton + n));
        if (m_linkButtons[static_cast<std::size_t>(n)] == nullptr)
            return false;
    }
    Node* buttonLabel = pageNode(kContactButtonLabelTag);
    // buildInfoList uses this scroll view and its child 0 without testing them again, so both have
    // to be confirmed before it is called.
    auto* scroll = dynamic_cast<ui::ScrollView*>(page(1) ? page(1)->getChildByTag(0) : nullptr);
    if (buttonLabel == nullptr || scroll == nullptr || scroll->getChildByTag(0) == nullptr)
        return false;
    // Link rows and link buttons share one handler, which can serve them all because the address
    // comes from the clicked node's own property.
    for (int tag : {0, 1}) {
        auto* row = static_cast<ui::Widget*>(pageNode(tag));
        row->setTouchEnabled(true);
        row->addClickEventListener([this](Ref* sender) { onLinkClicked(sender); });
    }
    for (ui::Layout* button : m_linkButtons) {
        button->setTouchEnabled(true);
        button->addClickEventListener([this](Ref* sender) { onLinkClicked(sender); });
    }
    for (int tag : {2, 3, 4}) {
        auto* row = static_cast<ui::Widget*>(pageNode(tag));
        row->setTouchEnabled(true);
        row->addClickEventListener([this](Ref* sender) { onInfoRowClicked(sender); });
    }
    layoutLinkRow(pageNode(0));
    layoutLinkRow(pageNode(1));
    layoutIconRow(pageNode(2));
    layoutIconRow(pageNode(4));

    const int language = languageId();
    const int y0 = static_cast<int>(pageNode(0)->getPositionY());
    // The gap between rows 0 and 1 in the layout becomes the line height for what follows. With
    // row 0 at 500 and row 1 at 440, step is 60.
    const int step = static_cast<int>(static_cast<float>(y0) - pageNode(1)->getPositionY());
    const bool secondRow = language == kKorean || language == kTraditionalChinese || language == kJapanese;
    pageNode(1)->setVisible(secondRow);
    const int k = secondRow ? 1 : 0;
    pageNode(3)->setVisible(true);
    if (auto* value = frameChild<ui::Text>(pageNode(2), 2))
        value->setString(contactText(kContactRowTwoText));
    if (auto* value = frameChild<ui::Text>(pageNode(3), 2))
        value->setString(contactText(kContactRowThreeText));
    // n is the number of lines above the button label. With y0 500 and step 60, English has row 0
    // only and puts the label at 440. Korean and Japanese add row 1 and get 380. Simplified
    // Chinese adds the line shared by rows 2 and 3 instead, also 380, and Traditional Chinese has
    // both, which gives 320.
    int n = k + 1;
    if (language == kSimplifiedChinese || language == kTraditionalChinese) {
        const float y = static_cast<float>(y0 - (k + 1) * step);
        pageNode(2)->setPositionY(y);
        pageNode(3)->setPositionY(y);
        pageNode(4)->setVisible(false);
        n = k + 2;
    } else {
        for (int tag : {2, 3, 4})
            pageNode(tag)->setVisible(false);
    }
    buttonLabel->setPositionY(static_cast<float>(y0 - n * step));
    // This has to follow the label's move, since the buttons are placed from the label's position.
    placeLinkButtons(language);
    buildInfoList();
    return true;
}

void CGameContactUI::placeLinkButtons(int language)
{
    Node* label = pageNode(kContactButtonLabelTag);
    const float startX = label->getPositionX() + label->getContentSize().width + 2.f;
    float x = startX;
    float y = label->getPositionY();
    const std::array<bool, kLinkButtons> shown = shownButtons(language);
    int placed = 0;
    for (int n = 0; n < kLinkButtons; ++n) {
        ui::Layout* button = m_linkButtons[static_cast<std::size_t>(n)];
        // A hidden button is skipped before x advances, so the shown ones close up without a hole.
        if (!shown[static_cast<std::size_t>(n)]) {
            button->setVisible(false);
            continue;
        }
        button->setVisible(true);
        button->setPosition(Vec2(x, y));
        x += button->getContentSize().width + kContactButtonGap;
        // A fourth shown button would start a new line at the first button's x, lower by the third
        // button's height plus 14. The sets in shownButtons hold at most three.
        if (++placed == kContactButtonsPerLine) {
            x = static_cast<float>(static_cast<int>(startX));
            y -= button->getContentSize().height + kContactButtonRowGap;
        }
    }
}

std::vector<TContactEntry> CGameContactUI::collectInfoEntries()
{
    return {{9917, {9918}},
            {9919, {9920}},
            {9921, {9922}},
            {9923, {9924}},
            {9925, {9926}},
            {9927, {9928}},
            {71594, {71716, 71717, 72131, 71595, 71596, 71597, 71598}}};
}

void CGameContactUI::buildInfoList()
{
    auto* scroll = static_cast<ui::ScrollView*>(page(1)->getChildByTag(0));
    scroll->setScrollBarEnabled(true);
    const int h = static_cast<int>(scroll->getContentSize().height);
    Node* texts = scroll->getChildByTag(0);
    // The list starts at the height the layout gives its first text, which must be read before
    // place moves that node.
    float y = texts->getChildByTag(0) ? texts->getChildByTag(0)->getPositionY() : 0.f;
    int next = 0;
    // Takes the text nodes in tag order, one per call, and returns false once the next tag has no
    // Text. The entries above need 20 nodes, tags 0 to 19: seven titles and thirteen lines.
    auto place = [&](int textId, int style) {
        auto* node = dynamic_cast<ui::Text*>(texts->getChildByTag(next));
        if (node == nullptr)
            return false;
        ++next;
        applyTextStyle(node, style);
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        node->setString(contactText(textId));
        node->setPosition(Vec2(0.f, y));
        return true;
    };
    // When the nodes run out the remaining entries are dropped, and the container is sized for
    // what was placed.
    for (const TContactEntry& block : collectInfoEntries()) {
        if (!place(block.title, kContactTitleStyle))
            break;
        y -= 40.f;
        bool room = true;
        for (std::size_t i = 0; i < block.lines.size() && room; ++i) {
            room = place(block.lines[i], kContactLineStyle);
            // Lines are 40 apart, with 50 after a block's last one. A block of one line takes 90:
            // title at 0, line at -40, next title at -90. The six short blocks and the long one of
            // 330 come to 870 in all.
            if (room)
                y -= i + 1 == block.lines.size() ? 50.f : 40.f;
        }
        if (!room)
            break;
    }
    // y runs downwards, so from a start at 0 it ends at -870 and the height is 870. The view's own
    // height is the minimum, which keeps a short list from shrinking the container below it.
    const int height = std::max(h, static_cast<int>(std::abs(y)));
    const float width = scroll->getContentSize().width;
    scroll->setInnerContainerSize(Size(width, static_cast<float>(height)));
    // The holder sits at the top middle of the container. Its texts have x 0 and falling y, so
    // they hang centred below that point.
    texts->setPosition(Vec2(width * 0.5f, static_cast<float>(height)));
}

void CGameContactUI::layoutLinkRow(Node* row)
{
    Node* label = row ? row->getChildByTag(0) : nullptr;
    Node* link = row ? row->getChildByTag(1) : nullptr;
    auto* underline = dynamic_cast<ui::ImageView*>(row ? row->getChildByTag(2) : nullptr);
    if (label == nullptr || link == nullptr)
        return;
    const float linkX = label->getPositionX() + widthOf(label) + 1.f;
    link->setPositionX(linkX);
    if (underline != nullptr) {
        underline->setPositionX(linkX);
        // With the adaptation left on, the image view would keep its picture's size and ignore the
        // width set on the next line.
        underline->ignoreContentAdaptWithSize(false);
        underline->setContentSize(Size(widthOf(link), underline->getContentSize().height));
    }
    // A widget takes clicks within its content size, so the row must span label and link. With the
    // label at 0 and 100 wide and a link 200 wide, the link starts at 101 and the row becomes 311
    // wide.
    row->setContentSize(
        Size(static_cast<float>(static_cast<int>(linkX + widthOf(link) + 10.f)), row->getContentSize().height));
}

void CGameContactUI::layoutIconRow(Node* row)
{
    Node* label = row ? row->getChildByTag(0) : nullptr;
    Node* icon = row ? row->getChildByTag(1) : nullptr;
    Node* value = row ? row->getChildByTag(2) : nullptr;
    if (label == nullptr || icon == nullptr || value == nullptr)
        return;
    // The icon must be placed first because the value is measured from it. A label at 0 and 100
    // wide puts the icon at 101, and an icon 30 wide puts the value at 136.
    icon->setPositionX(label->getPositionX() + widthOf(label) + 1.f);
    value->setPositionX(icon->getPositionX() + widthOf(icon) + 5.f);
}

void CGameContactUI::show()
{
    // If the page was closed while a link was still waiting, the buttons can be untouchable from
    // that click.
    setLinkButtonsTouchable(true);
    selectTab(0);
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CGameContactUI::selectTab(int index)
{
    m_selected = index;
    // The dashes remain when index matches no tab or the chosen tab has no lines.
    m_nodes.caption->setString("---");
    for (std::size_t i = 0; i < m_tabEntries.size(); ++i) {
        ui::Layout* entry = tab(static_cast<int>(i));
        auto* text = frameChild<ui::Text>(entry, kContactTabTextTag);
        const bool chosen = static_cast<int>(i) == index;
        if (text != nullptr) {
            text->setString(contactText(m_tabEntries[i].title));
            applyTextStyle(text, chosen ? kContactSelectedStyle : kContactOtherStyle);
        }
        if (Node* mark = entry ? entry->getChildByTag(kContactTabMarkTag) : nullptr)
            mark->setVisible(chosen);
        if (chosen && !m_tabEntries[i].lines.empty())
            m_nodes.caption->setString(contactText(m_tabEntries[i].lines.front()));
    }
    showSelectedPage();
}

void CGameContactUI::showSelectedPage()
{
    Node* pages = m_nodes.panel->getChildByTag(kContactPagesTag);
    // Pages are matched here by their place among the children, while page() finds them by tag, so
    // order and tags must agree. A selection of -1 hides them all.
    int position = 0;
    for (Node* child : pages->getChildren())
        child->setVisible(position++ == m_selected);
}

void CGameContactUI::onTabClicked(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    auto* node = dynamic_cast<Node*>(sender);
    // A click on the tab already open plays the sound but does not rebuild anything.
    if (node != nullptr && node->getTag() != m_selected)
        selectTab(node->getTag());
}

void CGameContactUI::onLinkClicked(Ref* sender)
{
    m_pendingLink = textOfProperty(dynamic_cast<Node*>(sender));
    beginOpenLink();
}

void CGameContactUI::beginOpenLink()
{
    // Button 9 stays touchable: a second click on it or on a link row replaces the address and waits again.
    setLinkButtonsTouchable(false);
    // Removing the waiting timer makes a new click start the full delay again. Clicks on the two
    // link rows at 0 and 0.05 seconds open one address, the second row's, at about 0.15.
    unschedule(kOpenLinkKey);
    scheduleOnce([this](float) { openPendingLink(); }, kLinkDelay, kOpenLinkKey);
}

void CGameContactUI::openPendingLink()
{
    // The address is copied out so that the pending one is already empty when the opening begins.
    const std::string address = m_pendingLink;
    m_pendingLink.clear();
    openAddress(address);
    setLinkButtonsTouchable(true);
}

void CGameContactUI::setLinkButtonsTouchable(bool on)
{
    // The loop stops one short of the end, so it switches tags 5 to 8 and leaves 9 alone.
    for (int n = 0; n + 1 < kLinkButtons; ++n)
        if (ui::Layout* button = m_linkButtons[static_cast<std::size_t>(n)])
            button->setTouchEnabled(on);
}

void CGameContactUI::onInfoRowClicked(Ref*)
{
    // The icon rows name their texts but open nothing.
}

void CGameContactUI::onCloseClicked(Ref*)
{
    closeScreen(this);
    SoundManager::getInstance()->playUISound(1);
}

void CGameContactUI::onMouseRightUp(EventMouse*, int)
{
    // The null sender is fine because onCloseClicked ignores its argument.
    onCloseClicked(nullptr);
}

void CGameContactUI::onMouseScroll(Ref* widget, EventMouse* event)
{
    auto* scroll = dynamic_cast<ui::ScrollView*>(widget);
    if (scroll == nullptr || event == nullptr)
        return;
    // b is the distance the content can travel, at least 1 so that a list that fits does not
    // divide by zero.
    const float b = std::max(1.f, scroll->getInnerContainerSize().height - scroll->getContentSize().height);
    const float d = event->getScrollY() > 0.f ? 1.f : -1.f;
    const float inner = static_cast<float>(static_cast<int>(scroll->getInnerContainerPosition().y));
    // The inner position is -b at the top and 0 at the bottom, so adding b and dividing by b gives
    // the share scrolled. With b 400 at the top, a positive wheel value gives (-400 + 8 + 400) /
    // 400, or 2 percent. A wheel value of 0 or less moves 8 units the other way.
    scroll->scrollToPercentVertical((inner + 8.f * d + b) / b * 100.f, 0.01f, false);
}
