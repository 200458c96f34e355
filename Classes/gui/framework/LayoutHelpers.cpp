/*
 * Supplies fixed list places and cell sizes, and fits nodes to their contents, to a given room or
 * to the window. The helpers that size a box read its tag-0 child's size first and then place the
 * child, so the child's text must be set beforehand. The text helpers instead work on a text's own
 * scale, wrap area or font size. Nothing follows later changes: a new text or window size needs
 * the helper called again.
 */
#include "gui/framework/LayoutHelpers.h"

#include <algorithm>
#include <cmath>

#include "2d/CCLabel.h"
#include "2d/CCNode.h"
#include "base/CCDirector.h"
#include "platform/CCGLView.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using cocos2d::Rect;
using cocos2d::Size;

namespace {

cocos2d::Node* tagZeroChild(cocos2d::Node* node)
{
    return node != nullptr ? node->getChildByTag(0) : nullptr;
}

// Gives the divisor for the two window-width helpers: 1 when there is no parent or its scale is 0,
// so they never divide by zero. Only the direct parent's scale counts, not that of nodes higher
// up.
float parentScaleX(cocos2d::Node* node)
{
    cocos2d::Node* parent = node->getParent();
    float s = parent != nullptr ? parent->getScaleX() : 1.f;
    return s != 0.f ? s : 1.f;
}

} // namespace

Rect getLeftColumnRect()
{
    return Rect(0, 65, 230, 870);
}
Rect getLeftColumnRect2()
{
    return Rect(0, 65, 230, 870);
}
Rect getNarrowColumnRect()
{
    return Rect(87, 65, 230, 838);
}
Rect getSideListRect(int side)
{
    return Rect(side == 1 ? 1000 : 225, 65, 768, 850);
}
Rect getPageListRect(int side)
{
    return Rect(side == 1 ? 978 : 180, 90, 768, 850);
}
Rect getWideListRect()
{
    return Rect(186, 162, 1554, 760);
}
Rect getElementTableRect()
{
    return Rect(225, 65, 1625, 850);
}
Rect getAchievementListRect()
{
    return Rect(312, 70, 1586, 854);
}
Rect getAppointmentListRect()
{
    // Its foot stays above the frame's OK and Close buttons, which a list reaching down to 120 ran under.
    return Rect(186, 165, 1558, 655);
}
Rect getArchiveListRect()
{
    return Rect(233, 106, 1583, 910);
}
Rect getCampDetailListRect()
{
    return Rect(750, 75, 1080, 760);
}
Rect getCityEditArmyRect()
{
    return Rect(756, 118, 1082, 213);
}
Rect getLoanListRect()
{
    return Rect(180, 90, 768, 750);
}
Rect getMissionListRect()
{
    return Rect(104, 65, 780, 841);
}
Rect getNpcVisitListRect()
{
    return Rect(180, 90, 785, 826);
}
Rect getRemoveTaskListRect()
{
    return Rect(320, 140, 1540, 800);
}
Size getListCellSize()
{
    return Size(744, 161);
}
Size getSkillCellSize()
{
    return Size(916, 80);
}
Size getOfficeCellSize()
{
    return Size(1548, 60);
}
Size getEditRowCellSize()
{
    return Size(1075, 60);
}
Size getScriptCellSize()
{
    return Size(692, 155);
}
Size getIconCellSize()
{
    return Size(210, 108);
}
Size getWideCellSize()
{
    return Size(1610, 90);
}
Size getMissionCellSize()
{
    return Size(780, 110);
}
Size getTaskCellSize()
{
    return Size(1522, 90);
}

void getHeadIconSize(float& width, float& height)
{
    width = 112.69f;
    height = 112.69f;
}

float getWideRowHeight()
{
    return 105.f;
}

cocos2d::Node* childAtTags(cocos2d::Node* parent, std::initializer_list<int> tags)
{
    // An empty tag list returns parent itself. A tag missing at the last step needs no check, as
    // getChildByTag then gives the null to return.
    cocos2d::Node* node = parent;
    for (int tag : tags) {
        if (node == nullptr)
            return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

cocos2d::Label* createGameLabel(int maxLineWidth, int fontSize)
{
    cocos2d::Label* label =
        cocos2d::Label::createWithTTF("", getGameFontPath(), static_cast<float>(fontSize), Size::ZERO,
                                      cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
    if (label == nullptr)
        return nullptr;
    label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    // Ten pixels between lines, on top of the font's own line height.
    label->setLineHeight(label->getLineHeight() + 10.f);
    label->setAnchorPoint(cocos2d::Vec2(0.f, 1.f));
    return label;
}

void fitNodeToChild(cocos2d::Node* node, float margin)
{
    cocos2d::Node* child = tagZeroChild(node);
    if (child == nullptr)
        return;
    // A child 200 wide with margin 10 gives a node 220 wide and the child at x 110. The child's
    // anchor is left alone, so it has to be in the middle already.
    float width = child->getContentSize().width + 2 * margin;
    node->setContentSize(Size(width, node->getContentSize().height));
    child->setPositionX(width / 2);
}

void fitPanelToChild(cocos2d::Node* panel, float minimumWidth, float margin)
{
    fitBoxToChild(panel, minimumWidth, panel != nullptr ? panel->getContentSize().height : 0.f, margin, 0.f);
}

void fitBoxToChild(cocos2d::Node* node, float minimumWidth, float height, float marginX, float marginY)
{
    cocos2d::Node* child = tagZeroChild(node);
    if (child == nullptr)
        return;
    // The fraction is cut off before the comparison: a child 200.7 wide, minimum 150 and margin 10
    // give 200 + 20 = 220, while a child 90 wide gives 150 + 20 = 170.
    float width = std::max(std::trunc(child->getContentSize().width), minimumWidth) + 2 * marginX;
    node->setContentSize(Size(width, height + 2 * marginY));
    // Centred by its middle: a text anchored at its left edge, as screen files set many, started at the middle
    // and ran out of the right side of the box made to fit it.
    child->setAnchorPoint(cocos2d::Vec2(0.5f, child->getAnchorPoint().y));
    child->setPositionX(width / 2);
}

void centerChildHorizontally(cocos2d::Node* node)
{
    if (cocos2d::Node* child = tagZeroChild(node))
        child->setPositionX(node->getContentSize().width / 2);
}

void fitLabelBackground(cocos2d::ui::ImageView* image)
{
    cocos2d::Node* text = tagZeroChild(image);
    if (text == nullptr)
        return;
    image->setScale9Enabled(true);
    image->setCapInsets(Rect(30, 5, 20, 43));
    float height = image->getContentSize().height;
    // 25 pixels stay free left of the text and 30 right of it: a text 100 wide gives a background
    // of 155.
    image->setContentSize(Size(text->getContentSize().width + 25 + 30, height));
    text->setAnchorPoint(cocos2d::Vec2(0.f, 0.5f));
    text->setPosition(25.f, height * 0.54f);
}

void fitTextToWidth(cocos2d::ui::Text* text, float width)
{
    if (text == nullptr || width <= 0.f)
        return;
    // Back to full size first, so a text shrunk for longer words grows again when its new words
    // fit. Words 400 wide in a room of 300 then get scale 0.75.
    text->setScale(1.f);
    const float drawn = text->getVirtualRendererSize().width;
    if (drawn > width)
        text->setScale(width / drawn);
}

void wrapTextToWidth(cocos2d::ui::Text* text, float width)
{
    if (text == nullptr)
        return;
    text->setScale(1.f);
    // Without a text area the words are measured as one unwrapped line, whatever area an earlier
    // call set.
    text->setTextAreaSize(cocos2d::Size::ZERO);
    const float drawn = text->getVirtualRendererSize().width;
    if (drawn <= width)
        return;
    text->setTextAreaSize(cocos2d::Size(width, 0.f));
    const float lineHeight = text->getFontSize() * 1.3f;
    const float height = text->getVirtualRendererSize().height;
    // A line counts as 1.3 times the font size: at size 30 two lines get 78 pixels, and a text 104
    // high is scaled by 0.75 in both directions.
    if (height > 2.f * lineHeight)
        text->setScale(2.f * lineHeight / height);
}

float textScalePixelsPerUnit(const cocos2d::Node* node)
{
    cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    if (node == nullptr || view == nullptr)
        return 0.f;
    // The text scale is set for a window of its height, so a smaller or larger window draws every text smaller
    // or larger alike.
    const float designHeight = view->getDesignResolutionSize().height;
    if (designHeight <= 0.f)
        return 0.f;
    const cocos2d::Vec2 low = node->convertToWorldSpace(cocos2d::Vec2::ZERO);
    const cocos2d::Vec2 high = node->convertToWorldSpace(cocos2d::Vec2(0.f, 1.f));
    // Measuring in world space takes in the scale of the node and of those above it. A node drawn
    // at 0.75 in a design 1080 high gives 0.75 * 720 / 1080 = 0.5.
    return low.distance(high) * kTextScaleWindowHeight / designHeight;
}

int readableFontSize(const cocos2d::Node* node, int fontSize)
{
    const float pixels = textScalePixelsPerUnit(node);
    if (pixels <= 0.f || float(fontSize) * pixels >= kSmallestTextPixels)
        return fontSize;
    // At 0.5 pixels per unit, size 20 would draw 10 pixels, under the 12 wanted, so it becomes 12
    // / 0.5 = 24.
    return std::max(fontSize, static_cast<int>(std::ceil(kSmallestTextPixels / pixels)));
}

cocos2d::Node* findVisibleNodeByName(cocos2d::Node* node, const std::string& name)
{
    if (node == nullptr || !node->isVisible())
        return nullptr;
    if (node->getName() == name)
        return node;
    for (cocos2d::Node* child : node->getChildren()) {
        if (cocos2d::Node* found = findVisibleNodeByName(child, name))
            return found;
    }
    return nullptr;
}

void exitGame()
{
    cocos2d::Director::getInstance()->end();
}

void noopLayout(cocos2d::Node*) {}

void stretchToWindowWidth(cocos2d::Node* node)
{
    if (node == nullptr)
        return;
    float win = cocos2d::Director::getInstance()->getWinSize().width;
    node->setContentSize(Size(win / parentScaleX(node), node->getContentSize().height));
}

void scaleToWindowWidth(cocos2d::Node* node)
{
    if (node == nullptr || node->getContentSize().width <= 0.f)
        return;
    float win = cocos2d::Director::getInstance()->getWinSize().width;
    // In a window 1920 wide, a node 960 wide under a parent scaled 0.5 gets 1920 / 0.5 / 960 = 4.
    // The width divides here, which is why 0 is turned away above.
    node->setScaleX(win / parentScaleX(node) / node->getContentSize().width);
}
