/*
 * Draws a scale-nine button, a selected check box, a slider and a loading bar in one scene and
 * compares single pixels of the rendered image with flat colours. The source pictures are
 * generated and written as PNG files first, because the widgets are created from file paths. Probe
 * points use the scene's own coordinates, so a widget placed at y 40 is read at y 40.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/CCScene.h"
#include "RenderAssets.h"
#include "RenderHarness.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UILoadingBar.h"
#include "ui/UISlider.h"

using namespace cocos2d;
using namespace cocos2d::ui;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

const Color4B kWidgetBlue(0, 0, 200, 255), kWidgetWhite(255, 255, 255, 255), kWidgetGreen(0, 200, 0, 255), kWidgetGrey(90, 90, 90, 255),
    kWidgetRed(220, 0, 0, 255), kWidgetYellow(240, 220, 0, 255), kWidgetBlack(0, 0, 0, 255);

// The name alone decides the path, so pictures used together need different names.
std::string picture(const std::string& name, int w, int h, const testassets::PixelFn& pixel)
{
    std::string path = renderharness::assetPath(name + ".png");
    testassets::writeFile(path, testassets::pngBytes(w, h, pixel));
    return path;
}

std::string solid(const std::string& name, int w, int h, Color4B c)
{
    return picture(name, w, h, [c](int, int) { return testassets::Rgba{c.r, c.g, c.b, c.a}; });
}

TEST(RenderUiWidgets, ScaleNineButtonCheckBoxSliderAndLoadingBar)
{
    Scene* scene = Scene::create();

    // A 30 x 30 picture: a 10-pixel blue frame round a white middle, sliced to 150 x 60 at (90, 180).
    std::string framed = picture("w_framed", 30, 30, [](int x, int y) {
        bool frame = x < 10 || x >= 20 || y < 10 || y >= 20;
        return frame ? testassets::Rgba{0, 0, 200, 255} : testassets::Rgba{255, 255, 255, 255};
    });
    Button* button = Button::create(framed);
    // Only the middle stretches. The button covers x 15 to 165, so its left cap ends at 25 and the
    // probe at 32 is white. Stretched whole, five times as wide, the frame would reach x 65 and
    // turn that probe blue.
    button->setCapInsets(Rect(10, 10, 10, 10));
    button->setScale9Enabled(true);
    button->setContentSize(Size(150.f, 60.f));
    button->setPosition(Vec2(90.f, 180.f));
    scene->addChild(button);

    // A selected check box at (240, 180): grey box, green cross in its middle.
    std::string cross = picture("w_cross", 32, 32, [](int x, int y) {
        // On screen the mark covers x 232 to 248. Around it the picture is transparent, so the
        // probe at 228 sees the grey box, which begins at 224.
        bool mark = x >= 8 && x < 24 && y >= 8 && y < 24;
        return mark ? testassets::Rgba{0, 200, 0, 255} : testassets::Rgba{0, 0, 0, 0};
    });
    CheckBox* box = CheckBox::create(solid("w_box", 32, 32, kWidgetGrey), cross);
    box->setSelected(true);
    box->setPosition(Vec2(240.f, 180.f));
    scene->addChild(box);

    // A slider from x 60 to 260 at y 100, half way: red up to the yellow ball, grey after it.
    Slider* slider = Slider::create(solid("w_bar", 200, 12, kWidgetGrey), solid("w_ball", 16, 16, kWidgetYellow));
    slider->loadProgressBarTexture(solid("w_progress", 200, 12, kWidgetRed));
    // The 16-pixel ball then hides x 152 to 168, well clear of the probes at 80 and 230.
    slider->setPercent(50);
    slider->setPosition(Vec2(160.f, 100.f));
    scene->addChild(slider);

    // A loading bar from x 60 to 260 at y 40, a quarter full.
    LoadingBar* bar = LoadingBar::create(solid("w_loading", 200, 16, kWidgetGreen), 25.f);
    // A quarter of 200 pixels fills x 60 to 110: 70 is green, 150 shows the background.
    bar->setPosition(Vec2(160.f, 40.f));
    scene->addChild(bar);

    Image* image = renderharness::renderScene(scene, "ui_widgets");
    ASSERT_NE(image, nullptr);
    struct Probe {
        const char* what;
        int x, y;
        Color4B expected;
    } probes[] = {
        {"button frame, left", 20, 180, kWidgetBlue},
        {"button inside the frame: the caps keep 10 pixels", 32, 180, kWidgetWhite},
        {"button middle", 90, 180, kWidgetWhite},
        {"button frame, top", 90, 205, kWidgetBlue},
        {"button frame, right", 160, 180, kWidgetBlue},
        {"beside the button", 170, 180, kWidgetBlack},
        {"check box edge", 228, 180, kWidgetGrey},
        {"check mark", 240, 180, kWidgetGreen},
        {"slider filled part", 80, 100, kWidgetRed},
        {"slider ball", 160, 100, kWidgetYellow},
        {"slider rest", 230, 100, kWidgetGrey},
        {"loading bar filled", 70, 40, kWidgetGreen},
        {"loading bar empty", 150, 40, kWidgetBlack},
    };
    for (const Probe& p : probes) {
        Color4B got = pixelAt(image, p.x, p.y);
        // A failed EXPECT lets the other probes report and the image still be released.
        EXPECT_TRUE(near(got, p.expected, 12)) << p.what << " at " << p.x << "," << p.y << ": " << describe(got);
    }
    image->release();
}

} // namespace
