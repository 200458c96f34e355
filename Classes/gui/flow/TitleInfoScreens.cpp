/*
 * Prepares the common part of tabbed title screens: one function loads a layout and collects its
 * shared nodes, the other grows the layout's single tab into a full column.
 */
#include "gui/flow/TitleInfoScreens.h"

#include "gui/framework/ScreenPattern.h"
#include "gui/pages/TabFrameMenus.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

constexpr int kInfoCloseTag = 5;
constexpr int kInfoTabsTag = 100;
constexpr int kInfoCaptionTag = 200;
constexpr int kInfoFitlessImageTag = 1120;

} // namespace

// A false return can leave out half filled: without a backdrop or panel, the last three fields
// stay as the caller passed them.
bool loadTitleInfoScreen(Node* screen, const char* fileName, TitleInfoNodes& out)
{
    out.root = loadScreenLayout(screen, fileName);
    out.backdrop = out.root ? out.root->getChildByTag(kBackdropTag) : nullptr;
    out.panel = out.root ? out.root->getChildByTag(kPanelTag) : nullptr;
    if (out.backdrop == nullptr || out.panel == nullptr)
        return false;
    if (auto* image = dynamic_cast<ui::ImageView*>(out.panel->getChildByTag(kInfoFitlessImageTag)))
        image->ignoreContentAdaptWithSize(true);
    out.close = frameChild<ui::Button>(out.panel, kInfoCloseTag);
    out.tabs = out.panel->getChildByTag(kInfoTabsTag);
    out.caption = frameChild<ui::Text>(out.panel, kInfoCaptionTag);
    return out.close != nullptr && out.tabs != nullptr && out.caption != nullptr;
}

// Meant to run once per column, since a second call would add copies with the same tags. A count
// of 1 or less adds nothing and succeeds.
bool cloneTabColumn(Node* column, int count, float gap)
{
    auto* templ = dynamic_cast<ui::Widget*>(column ? column->getChildByTag(0) : nullptr);
    if (templ == nullptr)
        return false;
    for (int i = 1; i < count; ++i) {
        ui::Widget* copy = templ->clone();
        if (copy == nullptr)
            return false;
        copy->setTag(templ->getTag() + i);
        column->addChild(copy);
        // Offsets count from the template, not from the previous copy: at y 300, height 50 and gap
        // 10, tab 2 lands at 300 - 60 * 2 = 180.
        copy->setPosition(
            Vec2(templ->getPositionX(), templ->getPositionY() - (copy->getContentSize().height + gap) * float(i)));
    }
    return true;
}
