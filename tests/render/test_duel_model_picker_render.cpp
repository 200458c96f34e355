#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "RenderHarness.h"
#include "gui/framework/CPublicLayer.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "gui/editors/CEditorSelectSolotypeUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "platform/CCImage.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::drawnOverFrame;
using renderharness::kFrameColour;
using renderharness::near;
using renderharness::pixelAt;

namespace {

class DuelModelPickerRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        setLanguageId(0);
        setLanguageCode("en");
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        loadStyleTables();
        resetOpenScreenStack();
    }
    void TearDown() override
    {
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
};

// How many pixels of the box differ clearly from the frame colour: cells, icons and text drawn over it.
TEST_F(DuelModelPickerRender, MenModelsInThreeColumnsOverTheFrame)
{
    Scene* s = Scene::create();
    CPublicLayer::getInstance()->moveToScene(s);
    CEditorSelectSolotypeUI* picker = CEditorSelectSolotypeUI::getInstance();
    ASSERT_NE(picker, nullptr);
    picker->open(20, 1);
    Image* image = renderharness::renderScene(s, "duel_model_picker");
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), renderharness::kWidth);
    // The 1920 x 1080 screen fits the window at a sixth, 30 pixels of letterbox above and below. The last row
    // holds two models: its third cell is the bare frame.
    const Color4B frame = pixelAt(image, 250, 58);
    EXPECT_TRUE(near(frame, kFrameColour, 14)) << "frame: " << describe(frame);
    const Color4B cell = pixelAt(image, 160, 58);
    EXPECT_FALSE(near(cell, kFrameColour, 20)) << "second cell of the last row: " << describe(cell);
    const Color4B outside = pixelAt(image, 10, 120);
    EXPECT_LT(outside.r, 60) << "dimmed backdrop: " << describe(outside);
    // Each of the three columns of the top rows is drawn on.
    for (int column = 0; column < 3; ++column) {
        int x0 = 40 + column * 85;
        EXPECT_GT(drawnOverFrame(image, x0, 150, x0 + 70, 175), 200) << "column " << column;
    }
    image->release();
    picker->close();
}

} // namespace
