/*
 * Builds, captions and lays out option check boxes and wires the screen that holds them. Positions
 * run downwards from the content's top, so y values fall: placeOption returns a box's bottom edge,
 * from which a caller can work out the next start, and the lowest depth goes to fitOptionContent.
 * Boxes are found again by tag alone, the caption by tag 0 within its box.
 */
#include "gui/widgets/OptionBoxes.h"

#include <algorithm>

#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

constexpr int kOptionButtonStyle = 60;
constexpr int kColumnsPerRow = 4;
constexpr int kFrameTag = 92;
constexpr int kCloseTag = 93;
constexpr int kOkTag = 94;
constexpr int kScrollTag = 111;
constexpr int kContentTag = 113;

} // namespace

ui::CheckBox* makeOptionBox(bool ticked, int tag)
{
    ui::CheckBox* box = ui::CheckBox::create();
    setExtensionData(box, "b60");
    applyButtonStyle(box, kOptionButtonStyle);
    box->setAnchorPoint(Vec2(0.f, 1.f));
    box->setTag(tag);
    box->setSelected(ticked);
    return box;
}

ui::Text* addOptionCaption(ui::CheckBox* box, const std::string& caption, float dx, float fontSize,
                           const std::string& font)
{
    ui::Text* label = ui::Text::create();
    label->setString(caption);
    label->setFontSize(fontSize);
    if (!font.empty())
        label->setFontName(font);
    label->setAnchorPoint(Vec2(0.f, 0.5f));
    // Read once here: a box resized later does not move its caption along.
    const Size& size = box->getContentSize();
    label->setPosition(Vec2(size.width + dx, size.height * 0.5f));
    box->addChild(label, 1, 0);
    // Comes after addChild, so that the caption is already part of the box when the style is
    // applied.
    if (font.empty())
        applyWidgetStyle(box);
    return label;
}

float widestCaptionLook(ui::CheckBox* box)
{
    auto* caption = dynamic_cast<ui::Text*>(box->getChildByTag(0));
    if (caption == nullptr)
        return 0.f;
    const bool ticked = box->isSelected();
    float widest = caption->getContentSize().width;
    // The box's own state comes last, so it leaves with the tick and style it came with.
    for (bool look : {!ticked, ticked}) {
        box->setSelected(look);
        applyWidgetStyle(box);
        widest = std::max(widest, caption->getContentSize().width);
    }
    return widest;
}

float placeOption(ui::CheckBox* box, const OptionGrid& grid, int i, float startY)
{
    // At least one column keeps the division below valid, and more than four are cut to four.
    const int columns = std::clamp(grid.columns, 1, kColumnsPerRow);
    int row = i / columns;
    int column = i % columns;
    float x = grid.firstX + float(column) * (grid.cell.width + grid.gap);
    // With the default grid, option 5 falls in row 1, column 1: x is 240 and y is startY - 100. A
    // box no taller than its cell then returns startY - 160.
    float y = startY - float(row) * grid.rowPitch;
    box->setPosition(Vec2(x, y));
    float height = std::max(grid.cell.height, box->getContentSize().height);
    return y - height;
}

void tickOnlyInGroup(Node* holder, int tag)
{
    if (holder == nullptr)
        return;
    // Integer division finds the group's first tag: 2003 gives 2000.
    int first = tag / 1000 * 1000;
    for (int t = first;; ++t) {
        auto* box = dynamic_cast<ui::CheckBox*>(holder->getChildByTag(t));
        // The group ends at the first tag without a check box, so its indices must run from 0
        // without a gap; boxes after a gap keep their ticks.
        if (box == nullptr)
            break;
        box->setSelected(t == tag);
    }
}

void fitOptionContent(ui::ScrollView* scroll, Node* content, float depth)
{
    if (scroll == nullptr || content == nullptr)
        return;
    const Size& view = scroll->getContentSize();
    // Depth is negative, measured down from the content's top: -700 in a view of 500 gives a
    // height of 700, while -200 gives 500, so short content still starts at the view's top.
    float height = std::max(-depth, view.height);
    scroll->setInnerContainerSize(Size(scroll->getInnerContainerSize().width, height));
    content->setPosition(Vec2(content->getPositionX(), height));
}

bool loadOptionScreen(Node* screen, const char* file, OptionScreenNodes& out, const std::function<void(Ref*)>& onOk,
                      const std::function<void(Ref*)>& onClose)
{
    Node* root = loadScreenLayout(screen, file);
    if (root == nullptr)
        return false;
    // Each lookup passes a null on to the next, so the one check on content covers panel, frame
    // and scroll too. On failure, out may be left partly filled.
    out.backdrop = root->getChildByTag(kBackdropTag);
    out.panel = root->getChildByTag(kPanelTag);
    out.frame = out.panel != nullptr ? out.panel->getChildByTag(kFrameTag) : nullptr;
    out.scroll = out.frame != nullptr ? dynamic_cast<ui::ScrollView*>(out.frame->getChildByTag(kScrollTag)) : nullptr;
    out.content = out.scroll != nullptr ? out.scroll->getChildByTag(kContentTag) : nullptr;
    if (out.content == nullptr)
        return false;
    if (auto* t = dynamic_cast<ui::Text*>(out.content))
        t->setString("");
    out.boxHolder = out.content->getChildByTag(0);
    out.summary1 = dynamic_cast<ui::Text*>(out.content->getChildByTag(1));
    out.summary2 = dynamic_cast<ui::Text*>(out.content->getChildByTag(2));
    if (out.boxHolder == nullptr || out.summary1 == nullptr || out.summary2 == nullptr)
        return false;
    out.scroll->setScrollBarEnabled(true);
    // The buttons are optional: a screen without one still loads, just without that handler.
    if (auto* ok = dynamic_cast<ui::Button*>(out.frame->getChildByTag(kOkTag)))
        ok->addClickEventListener(onOk);
    if (auto* close = dynamic_cast<ui::Button*>(out.frame->getChildByTag(kCloseTag)))
        close->addClickEventListener(onClose);
    fitBackdropAndPanel(out.backdrop, out.panel);
    return true;
}
