// The window's loop draws a frame only when it would show something else than the picture already on screen: a
// screen that waits for the player is drawn once, not sixty times a second. Every kind of change a frame can
// carry (a node moved or recoloured, a texture's pixels, a program's uniform, a clipper's rectangle, a drawn
// shape, the window uncovered) must still reach the screen on the very frame it happens, and a command whose
// drawing cannot be told in advance keeps every frame drawn.
#include "RenderAssets.h"
#include "RenderHarness.h"
#include "BuildPaths.h"

#include "2d/CCDrawNode.h"
#include "2d/CCLayerColor.h"
#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "base/CCDirector.h"
#include "platform/CCImage.h"
#include "renderer/CCCaptureScreen.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"
#include "ui/UILayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kQuietFrames = 5;

struct Stage {
    Scene* scene = nullptr;
    LayerColor* backdrop = nullptr;
    ui::Layout* clipper = nullptr;
    Sprite* sprite = nullptr;
    DrawNode* chart = nullptr;
};

// Draws by a callback of its own and says nothing of what it draws.
class UntoldDrawing : public Node {
public:
    static UntoldDrawing* create()
    {
        auto* node = new UntoldDrawing();
        node->autorelease();
        return node;
    }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override
    {
        m_command.init(_globalZOrder, transform, flags);
        m_command.func = [] {};
        renderer->addCommand(&m_command);
    }

private:
    CustomCommand m_command;
};

Stage buildStage()
{
    Stage s;
    s.scene = Scene::create();
    s.backdrop = LayerColor::create(Color4B(30, 40, 90, 255), renderharness::kWidth, renderharness::kHeight);
    s.scene->addChild(s.backdrop);
    s.clipper = ui::Layout::create();
    s.clipper->setContentSize(Size(200, 160));
    s.clipper->setPosition(Vec2(60, 40));
    s.clipper->setClippingEnabled(true);
    s.scene->addChild(s.clipper);
    const std::string path = renderharness::assetPath("unchanged_frames_square.png");
    testassets::writeFile(path, testassets::solidPng(32, 32, {230, 200, 40, 255}));
    s.sprite = Sprite::create(path);
    s.sprite->setPosition(Vec2(100, 80));
    s.clipper->addChild(s.sprite);
    s.chart = DrawNode::create();
    s.chart->drawSegment(Vec2(300, 40), Vec2(400, 140), 2.f, Color4F(1, 1, 1, 1));
    s.scene->addChild(s.chart);
    return s;
}

unsigned drawnAfter(int frames)
{
    Director* director = Director::getInstance();
    const unsigned before = director->getDrawnFrames();
    for (int i = 0; i < frames; ++i)
        director->mainLoop(kFrame);
    return director->getDrawnFrames() - before;
}

class UnchangedFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage = buildStage();
        Director* director = Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(stage.scene);
        else
            director->runWithScene(stage.scene);
        director->setSkipUnchangedFrames(true);
    }
    void TearDown() override { Director::getInstance()->setSkipUnchangedFrames(false); }

    Stage stage;
};

} // namespace

TEST_F(UnchangedFrames, AScreenThatWaitsIsDrawnOnce)
{
    // The frame the scene comes in is held back, the next one drawn, the same ones after it not.
    EXPECT_EQ(drawnAfter(kQuietFrames), 1u);
    EXPECT_EQ(drawnAfter(kQuietFrames), 0u);
    EXPECT_EQ(Director::getInstance()->getSkippedFrames() > 0, true);
}

// Each change is drawn on its own frame, and the frames after it, which show the same again, are not.
TEST_F(UnchangedFrames, EveryChangeIsDrawnOnceOnTheFrameItHappens)
{
    drawnAfter(2);
    const std::vector<unsigned char> cyan = {0, 220, 230, 255};
    struct Case {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"a sprite moved", [&] { stage.sprite->setPosition(Vec2(130, 90)); }},
        {"a sprite recoloured", [&] { stage.sprite->setColor(Color3B(120, 255, 120)); }},
        {"a sprite hidden", [&] { stage.sprite->setVisible(false); }},
        {"a sprite shown again", [&] { stage.sprite->setVisible(true); }},
        {"a coloured layer's colour", [&] { stage.backdrop->setColor(Color3B(90, 20, 20)); }},
        {"a coloured layer's size", [&] { stage.backdrop->setContentSize(Size(200, 200)); }},
        {"a clipping layout moved", [&] { stage.clipper->setPosition(Vec2(40, 30)); }},
        {"a clipping layout's size", [&] { stage.clipper->setContentSize(Size(120, 120)); }},
        {"a texture's pixels", [&] { stage.sprite->getTexture()->updateWithData(cyan.data(), 0, 0, 1, 1); }},
        {"a uniform of a program", [&] {
             GLProgramState* state = stage.sprite->getGLProgramState();
             state->setUniformInt(state->getGLProgram()->getUniform(GLProgram::UNIFORM_SAMPLER0), 0);
         }},
        {"the window uncovered", [] { Director::getInstance()->requestRedraw(); }},
        {"the clear colour", [] { Director::getInstance()->getRenderer()->setClearColor(Color4F(0.1f, 0, 0, 1)); }},
        {"a draw node's shape", [&] { stage.chart->drawTriangle({300, 200}, {360, 200}, {330, 240}, {1, 0, 0, 1}); }},
        {"a draw node's lines", [&] { stage.chart->drawLine({300, 10}, {400, 10}, {0, 1, 0, 1}); }},
        {"a draw node's line width", [&] { stage.chart->setLineWidth(4.f); }},
        {"a draw node cleared", [&] { stage.chart->clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        EXPECT_EQ(drawnAfter(1), 1u) << "the change was not drawn";
        EXPECT_EQ(drawnAfter(kQuietFrames), 0u) << "the same picture was drawn again";
    }
    Director::getInstance()->getRenderer()->setClearColor(Color4F(0, 0, 0, 1));
}

// A command that draws by a callback of its own, with nothing that says what it draws, may draw something new
// on every frame: those frames are all drawn.
TEST_F(UnchangedFrames, ADrawingThatCannotBeToldKeepsEveryFrameDrawn)
{
    drawnAfter(2);
    UntoldDrawing* untold = UntoldDrawing::create();
    stage.scene->addChild(untold);
    EXPECT_EQ(drawnAfter(kQuietFrames), static_cast<unsigned>(kQuietFrames));
    untold->removeFromParent();
    drawnAfter(1);
    EXPECT_EQ(drawnAfter(kQuietFrames), 0u);
}

// After frames left out, the picture taken is the scene as it stands: the last change is on it.
TEST_F(UnchangedFrames, TheScreenShowsTheLastChangeAfterQuietFrames)
{
    drawnAfter(kQuietFrames);
    stage.sprite->setPosition(Vec2(40, 40));
    drawnAfter(kQuietFrames);
    const std::string path = std::string(VARKELM_SCREENSHOT_DIR) + "/unchanged_frames_after_quiet.png";
    bool captured = false;
    utils::captureScreen([&](bool ok, const std::string&) { captured = ok; }, path);
    EXPECT_EQ(drawnAfter(1), 1u) << "a frame that is read back is always drawn";
    ASSERT_TRUE(captured);
    auto* shot = new Image();
    ASSERT_TRUE(shot->initWithImageFile(path));
    // The sprite stands at (60 + 40, 40 + 40) on screen, inside the clipper; its old place shows the backdrop.
    EXPECT_TRUE(renderharness::near(renderharness::pixelAt(shot, 100, 80), Color4B(230, 200, 40, 255)))
        << renderharness::describe(renderharness::pixelAt(shot, 100, 80));
    EXPECT_TRUE(renderharness::near(renderharness::pixelAt(shot, 160, 120), Color4B(30, 40, 90, 255)))
        << renderharness::describe(renderharness::pixelAt(shot, 160, 120));
    shot->release();
}

// A caller that reads back only some frames has the others made and counted but not drawn: the picture it
// reads after them is the scene as it stands, drawn whole.
TEST_F(UnchangedFrames, FramesNobodyReadsAreCountedAndTheFrameReadShowsTheScene)
{
    Director* director = Director::getInstance();
    drawnAfter(kQuietFrames);
    director->setDrawDemandedFramesOnly(true);
    stage.sprite->setPosition(Vec2(40, 40));
    EXPECT_EQ(drawnAfter(1), 1u) << "a new picture counts as drawn";
    EXPECT_EQ(drawnAfter(kQuietFrames), 0u) << "the same picture counts once";
    stage.sprite->setPosition(Vec2(140, 100));
    drawnAfter(kQuietFrames);
    const std::string path = std::string(VARKELM_SCREENSHOT_DIR) + "/unchanged_frames_unread.png";
    bool captured = false;
    utils::captureScreen([&](bool ok, const std::string&) { captured = ok; }, path);
    drawnAfter(1);
    director->setDrawDemandedFramesOnly(false);
    ASSERT_TRUE(captured);
    auto* shot = new Image();
    ASSERT_TRUE(shot->initWithImageFile(path));
    // The sprite stands at (60 + 140, 40 + 100) on screen; its two earlier places show the backdrop.
    const struct {
        int x, y;
        Color4B colour;
    } spots[] = {{200, 140, Color4B(230, 200, 40, 255)},
                 {100, 80, Color4B(30, 40, 90, 255)},
                 {160, 120, Color4B(30, 40, 90, 255)}};
    for (const auto& spot : spots)
        EXPECT_TRUE(renderharness::near(renderharness::pixelAt(shot, spot.x, spot.y), spot.colour))
            << spot.x << "," << spot.y << ": " << renderharness::describe(renderharness::pixelAt(shot, spot.x, spot.y));
    shot->release();
}

// With counting off as well, the frames nobody reads are neither made nor counted. Counting again, the frames
// go on as though each had been made, and a shot taken meanwhile still shows the scene as it stands.
TEST_F(UnchangedFrames, UncountedFramesAreLeftUnmadeAndCountingGoesOnAsThoughTheyWereMade)
{
    Director* director = Director::getInstance();
    drawnAfter(kQuietFrames);
    director->setDrawDemandedFramesOnly(true);
    director->setCountUnreadFrames(false);
    stage.sprite->setPosition(Vec2(40, 40));
    EXPECT_EQ(drawnAfter(kQuietFrames), 0u) << "an uncounted frame counts nothing";
    director->setCountUnreadFrames(true);
    EXPECT_EQ(drawnAfter(kQuietFrames), 0u) << "the picture is the one the uncounted frames would have made";
    stage.sprite->setPosition(Vec2(140, 100));
    EXPECT_EQ(drawnAfter(kQuietFrames), 1u) << "a change after them counts once";
    director->setCountUnreadFrames(false);
    stage.sprite->setPosition(Vec2(60, 100));
    drawnAfter(kQuietFrames);
    const std::string path = std::string(VARKELM_SCREENSHOT_DIR) + "/unchanged_frames_uncounted.png";
    bool captured = false;
    utils::captureScreen([&](bool ok, const std::string&) { captured = ok; }, path);
    drawnAfter(1);
    director->setCountUnreadFrames(true);
    director->setDrawDemandedFramesOnly(false);
    ASSERT_TRUE(captured);
    auto* shot = new Image();
    ASSERT_TRUE(shot->initWithImageFile(path));
    // The sprite stands at (60 + 60, 40 + 100) on screen; where it stood before shows the backdrop.
    EXPECT_TRUE(renderharness::near(renderharness::pixelAt(shot, 120, 140), Color4B(230, 200, 40, 255)))
        << renderharness::describe(renderharness::pixelAt(shot, 120, 140));
    EXPECT_TRUE(renderharness::near(renderharness::pixelAt(shot, 200, 140), Color4B(30, 40, 90, 255)))
        << renderharness::describe(renderharness::pixelAt(shot, 200, 140));
    shot->release();
}
