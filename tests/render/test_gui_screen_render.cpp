/*
 * Renders the sample styled screen twice and compares single pixels with expected colours, first
 * untouched and then with the mouse over the gold button. buildScreen loads the layout, fills its
 * two placeholders with a portrait and a camp flag and shows it; check reads the rendered picture
 * and frees it. Each picture gets a screen of its own, so the hover cannot reach the plain one.
 * The mouse manager is a singleton and is destroyed before and after the test, so no hover state
 * carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/CCLayer.h"
#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "RenderHarness.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventMouse.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/framework/CMouseEventManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleTables.h"
#include "platform/CCImage.h"
#include "ui/UIWidget.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

// One pixel to read, in window coordinates with y counting upward, the colour it should have, and
// a label for the failure message.
struct Probe {
    const char* what;
    int x, y;
    Color4B expected;
};

// The sample screen is laid out for the harness window: styled buttons on the right, a portrait and a camp
// flag on the left, placed in code where the file leaves room for them.
class GuiScreenRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        renderharness::prepareScreens();
        CMouseEventManager::destroyInstance();
    }
    void TearDown() override
    {
        resetOpenScreenStack();
        CMouseEventManager::destroyInstance();
        StyleTables::get().clear();
    }

    Scene* buildScreen()
    {
        Scene* scene = Scene::create();
        Layer* screen = Layer::create();
        scene->addChild(screen);
        Node* root = loadScreenLayout(screen, "SampleStyledScreen.csb");
        EXPECT_NE(root, nullptr);
        // The function returns a value, and gtest's ASSERT macros work only in void functions, so
        // a failed load is recorded by EXPECT and the bare scene is returned. The caller can still
        // render it, and the probes then fail too.
        if (root == nullptr)
            return scene;
        Node* panel = root->getChildByTag(kPanelTag);
        // A button disabled in its file shows its disabled picture once its state is set after the pictures
        // arrive, as a screen does when it enables or disables it.
        if (auto* off = dynamic_cast<ui::Widget*>(panel->getChildByTag(30)->getChildByTag(102))) {
            // Going through true first makes the call with false a real change of state, not a
            // repeat of what the file already set.
            off->setEnabled(true);
            off->setEnabled(false);
        }
        CGeneralHead* head = CGeneralHead::createHead(7);
        head->setPortrait(1);
        panel->getChildByTag(200)->addChild(head);
        CCampFlagIcon* flag = CCampFlagIcon::create();
        // The position is counted from the corner of placeholder 201, not from the window's.
        flag->setPosition(Vec2(48.f, 32.f));
        flag->setFlag(2, "RED");
        panel->getChildByTag(201)->addChild(flag);
        showScreen(screen, nullptr);
        return scene;
    }

    // Takes over the picture and releases it, so callers pass the render result straight in and
    // must not use it afterwards. A null picture ends only this function, not the test that called
    // it.
    void check(Image* image, const std::vector<Probe>& probes)
    {
        ASSERT_NE(image, nullptr);
        for (const Probe& p : probes) {
            Color4B got = pixelAt(image, p.x, p.y);
            // The tolerance of 12 is far below the gap between the two gold shades, 170 against
            // 230 in red, so a probe cannot accept the wrong hover state.
            EXPECT_TRUE(near(got, p.expected, 12)) << p.what << " at (" << p.x << "," << p.y << "): got "
                                                   << describe(got) << ", want " << describe(p.expected);
        }
        image->release();
    }
};

const Color4B kGold(170, 130, 30, 255), kGoldLit(230, 190, 60, 255), kBlue(52, 74, 110, 255), kGrey(90, 90, 90, 255),
    kCampRed(161, 3, 3, 255), kPortraitFrame(200, 160, 60, 255), kButtonPanel(200, 180, 140, 255);

TEST_F(GuiScreenRender, StyledButtonsPortraitAndFlagHoveredAndNot)
{
    // These spots must look the same in both pictures: hovering over the gold button may not
    // change the other buttons, the flag or the portrait.
    const std::vector<Probe> common = {
        {"blue button (style 0)", 190, 122, kBlue},
        {"disabled button (style 1)", 190, 68, kGrey},
        {"camp flag's field tinted with colour 2", 44, 47, kCampRed},
        {"portrait frame", 28, 150, kPortraitFrame},
        {"panel between portrait and buttons", 140, 150, kButtonPanel},
    };
    std::vector<Probe> plain = common;
    plain.push_back({"gold button (style 12)", 190, 176, kGold});
    check(renderharness::renderScene(buildScreen(), "gui_screen_plain"), plain);

    Scene* scene = buildScreen();
    EventMouse move(EventMouse::MouseEventType::MOUSE_MOVE);
    // The cursor stands at x 238 and the probe reads x 190 on the same height, so the button must
    // light up across its width and not just under the cursor.
    move.setCursorPosition(238.f, 176.f);
    // Going through the director's dispatcher reaches the listeners the way a real mouse move
    // does. The call is synchronous, so the event can live on the stack and the new state is in
    // place before the picture is rendered.
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&move);
    std::vector<Probe> hovered = common;
    hovered.push_back({"gold button under the cursor", 190, 176, kGoldLit});
    check(renderharness::renderScene(scene, "gui_screen_hovered"), hovered);
}

} // namespace
