// The settings screen drawn with real GL: the difficulty page of a new game and the game and display page
// with its display-mode list open.
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "RenderHarness.h"
#include "gui/framework/CPublicLayer.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "gui/setsystemui/DisplayModes.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "platform/CCImage.h"
#include "system/SetInfo.h"
#include "ui/UICheckBox.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

// The screen's colours: the panel, the description box and the display-mode pop-up.
const Color4B kPanel(58, 46, 34, 255);
const Color4B kDescription(30, 24, 18, 255);
const Color4B kPopup(40, 34, 28, 255);

// Whether some pixel of the box is far brighter than the ground: drawn text, sliders or boxes.
bool hasBrightPixel(Image* image, int x0, int y0, int x1, int y1, const Color4B& ground)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Color4B c = pixelAt(image, x, y);
            if (c.r > ground.r + 70 && c.g > ground.g + 50)
                return true;
        }
    return false;
}

class SettingsRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        setLanguageId(0);
        setLanguageCode("en");
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        loadStyleTables();
        resetOpenScreenStack();
        infoWas = theSetInfo();
        besideWas = theSetInfoBeside();
        modesWas = displayModes();
        theSetInfo() = SetInfo();
        theSetInfoBeside() = SetInfoBeside();
        displayModes() = {{1280, 720, 1}, {1600, 900, 1}, {1920, 1080, 1}, {1920, 1080, 0}};
        theSetInfo().displayModeIndex = 1;
    }
    void TearDown() override
    {
        if (CSetSystemUI* screen = CSetSystemUI::existingInstance()) {
            screen->setVisible(false);
            removeOpenScreen(screen);
        }
        displayModes() = modesWas;
        theSetInfo() = infoWas;
        theSetInfoBeside() = besideWas;
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
    Scene* scene()
    {
        Scene* s = Scene::create();
        CPublicLayer::getInstance()->moveToScene(s);
        return s;
    }
    SetInfo infoWas;
    SetInfoBeside besideWas;
    std::vector<DisplayMode> modesWas;
};

// The panel (1600 x 960 of 1920 x 1080) fits the 320 x 240 window at a sixth: x 27..293, y 40..200. Its
// pages start 50 points (300 / 6) right of its left edge.
TEST_F(SettingsRender, TheDifficultyPageOfANewGame)
{
    Scene* s = scene();
    CSetSystemUI* screen = CSetSystemUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->showSettings(CSetSystemUI::kNewGameMask);
    screen->selectTab(5);
    screen->onPresetClicked(screen->presetBox(4));
    Image* image = renderharness::renderScene(s, "settings_difficulty");
    ASSERT_NE(image, nullptr);
    const Color4B panel = pixelAt(image, 280, 120);
    EXPECT_TRUE(near(panel, kPanel, 10)) << "panel: " << describe(panel);
    const Color4B description = pixelAt(image, 120, 50);
    EXPECT_TRUE(near(description, kDescription, 10)) << "description box: " << describe(description);
    const Color4B dim = pixelAt(image, 160, 230);
    EXPECT_LT(dim.r, 40) << "backdrop: " << describe(dim);
    EXPECT_TRUE(hasBrightPixel(image, 80, 80, 270, 170, kPanel)) << "no option rows drawn";
    EXPECT_TRUE(hasBrightPixel(image, 30, 150, 76, 190, kPanel)) << "no tab boxes drawn";
    image->release();
}

TEST_F(SettingsRender, TheGamePageWithTheDisplayModeListOpen)
{
    Scene* s = scene();
    CSetSystemUI* screen = CSetSystemUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->showSettings(CSetSystemUI::kLaunchMask);
    screen->hideExtraButtons();
    screen->onGameOptionClicked(dynamic_cast<ui::CheckBox*>(screen->gameRow(1)->getChildByTag(2)));
    ASSERT_TRUE(screen->isDisplayModeListOpen());
    Image* image = renderharness::renderScene(s, "settings_display_modes");
    ASSERT_NE(image, nullptr);
    // The pop-up (900 x 680 at page point 180, 40) covers x 107..257, y 65..178 of the window.
    const Color4B popup = pixelAt(image, 115, 75);
    EXPECT_TRUE(near(popup, kPopup, 10)) << "pop-up: " << describe(popup);
    const Color4B panel = pixelAt(image, 280, 120);
    EXPECT_TRUE(near(panel, kPanel, 10)) << "panel: " << describe(panel);
    EXPECT_TRUE(hasBrightPixel(image, 112, 95, 250, 170, kPopup)) << "no mode rows drawn";
    image->release();
}

} // namespace
