/*
 * Fills a text box on the big map, places it at a window point and takes it away again. init finds
 * the layout and its box by name and tag and adds a rich text view to the box. showMarkup and
 * showText replace the view's rows and then call placeBox, which makes the layout visible. A click
 * on the layout runs hide. When init stopped before the text view was made, the show calls do
 * nothing.
 */
#include "bigmap/CBigMapTipsInfo.h"

#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapRouteOverlay.h"
#include "gui/widgets/MyRichScrollView2.h"

#include "ui/UILayout.h"

#include <algorithm>

namespace {

using namespace cocos2d;

constexpr const char* kLayoutName = "Panel_6";
constexpr int kBoxTag = 1;
const Size kTextSize(221, 247);
constexpr int kFontSize = 28;
const Color4B kTextColour(87, 38, 14, 255);
constexpr int kMaxLines = 100;
constexpr int kLineSpacing = 8;
const Vec2 kTextPosition(27, 26);
// A markup tip keeps this much room under its lines.
constexpr float kBottomMargin = 10.f;

} // namespace

void CBigMapTipsInfo::init(Node* panel, CMouseProtocol*)
{
    m_layout = panel ? dynamic_cast<ui::Layout*>(panel->getChildByName(kLayoutName)) : nullptr;
    if (m_layout == nullptr)
        return;
    m_layout->setVisible(false);
    m_layout->setTouchEnabled(true);
    m_layout->addClickEventListener([this](Ref* sender) { hide(static_cast<Node*>(sender)); });
    m_box = dynamic_cast<ui::Widget*>(m_layout->getChildByTag(kBoxTag));
    if (m_box == nullptr)
        return;
    // With content adaptation off the box keeps the size it is given instead of taking one from
    // its content.
    m_box->ignoreContentAdaptWithSize(false);
    m_text = MyRichScrollView2::create(kTextSize);
    if (m_text == nullptr)
        return;
    m_text->setFontSize(kFontSize);
    m_text->defaults().colour = kTextColour;
    m_text->setAnchorPoint(Vec2::ZERO);
    m_text->setMaxLines(kMaxLines);
    m_text->setScrollBarEnabled(true);
    m_text->setItemSpacing(kLineSpacing);
    m_text->setPosition(kTextPosition);
    m_box->addChild(m_text);
}

bool CBigMapTipsInfo::isShown() const
{
    return m_layout && m_layout->isVisible();
}

void CBigMapTipsInfo::placeBox(float x, float y)
{
    // The box is a child of the layout, so the window point has to be turned into the layout's own
    // space before it is set.
    if (m_box)
        m_box->setPosition(m_layout->convertToNodeSpace(Vec2(x, y)));
    m_layout->setVisible(true);
}

void CBigMapTipsInfo::showMarkup(float x, float y, const char* markup)
{
    if (m_layout == nullptr || m_text == nullptr)
        return;
    m_text->clearRows();
    m_text->appendMarkup(markup ? markup : "");
    // Ten lines at a pitch of 30 make 300, plus the margin 310: a tip asked for at y 200 is raised
    // to 310, while one at 500 stays there.
    const float height = static_cast<float>(m_text->lines().lineCount()) * m_text->getRowPitch();
    placeBox(x, std::max(y, height + kBottomMargin));
}

void CBigMapTipsInfo::showText(float x, float y, const char* text)
{
    if (m_layout == nullptr || m_text == nullptr)
        return;
    m_text->clearRows();
    m_text->appendText(text ? text : "");
    placeBox(x, y);
}

void CBigMapTipsInfo::hide(Node*)
{
    if (m_layout == nullptr)
        return;
    // Route and pending action are reset just when the tip was up, so hiding a tip that is already
    // hidden leaves the map's state alone.
    if (m_layout->isVisible()) {
        CBigMapRouteOverlay::getInstance()->showRoute(nullptr);
        if (CBigMapDrawer* drawer = CBigMapDrawer::existingInstance())
            drawer->setPendingAction(CBigMapDrawer::kClosed);
    }
    m_layout->setVisible(false);
}
