/*
 * Loads a saved dialog layout, draws it once into an image and compares single pixels with the
 * colours expected there, so a missing, misplaced or miscoloured part fails its own probe. Loading
 * and drawing are asserted first, because the probes read from the image they yield.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "cocostudio/CSLoader.h"
#include "platform/CCImage.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

struct ScreenProbe {
    const char* what;
    int x, y;
    Color4B expected;
};

// The sample dialog is laid out for the harness window: backdrop, panel, pictures, a list of rows and buttons.
TEST(RenderScreenFile, SampleDialogDrawsWhereItsFileSays)
{
    Scene* scene = Scene::create();
    Node* root = CSLoader::createNode("res/ui/SampleDialog.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    Image* image = renderharness::renderScene(scene, "screenfile_sample_dialog");
    ASSERT_NE(image, nullptr);
    const Color4B backdrop(30, 40, 70, 255);
    const Color4B panel(200, 180, 140, 255);
    const Color4B row(60, 110, 170, 255);
    const Color4B list(90, 70, 50, 255);
    // Points count from the bottom left, y upwards. The first and fourth rows are probed 190 - 112
    // = 78 pixels apart, 26 per row, so y 171 lies between the first row's probe and the second
    // row's place at 164.
    const std::vector<ScreenProbe> probes = {
        {"backdrop, bottom left", 4, 4, backdrop},
        {"backdrop, top right", 316, 236, backdrop},
        {"panel, left of the buttons", 120, 20, panel},
        {"panel, between picture and list", 110, 150, panel},
        {"first row, right end", 292, 190, row},
        {"fourth row, right end", 292, 112, row},
        {"list behind the gap under the first row", 292, 171, list},
        {"OK button, left of its title", 166, 38, Color4B(200, 200, 190, 255)},
        {"flag picture from the sheet", 47, 168, Color4B(255, 255, 255, 255)},
        {"the nested badge's coin", 112, 70, Color4B(220, 180, 40, 255)},
    };
    for (const ScreenProbe& p : probes) {
        Color4B got = pixelAt(image, p.x, p.y);
        // EXPECT rather than ASSERT: one wrong pixel still lets the other probes report, and the
        // image is released below.
        EXPECT_TRUE(near(got, p.expected)) << p.what << " at (" << p.x << "," << p.y << "): got " << describe(got)
                                           << ", want " << describe(p.expected);
    }
    image->release();
}

} // namespace
