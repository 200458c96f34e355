/*
 * Draws two name flags through a custom render command and checks pixels of the pictures that come
 * out. The fixture silences the log and keeps a set of test flag pictures, and FlagLayer turns the
 * node's space upside down before handing its shader to the flags in its list. The scene is
 * rendered twice, with the character and without it, so the difference between the two pictures is
 * the glyph alone. The layer holds bare pointers to flags on the test's stack, so both renders
 * must run while the flags are in scope.
 */
#include "FlagPictures.h"
#include "RenderHarness.h"

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "base/CCConsole.h"
#include "gui/widgets/CNameFlag.h"
#include "platform/CCImage.h"
#include "render/CEffectShader.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCRenderer.h"
#include "world/CCamp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

// Draws name flags the way the map's drawers do: in the map's coordinates (y grows downwards) through one
// effect shader, from a custom draw.
class FlagLayer : public Node {
public:
    static FlagLayer* create()
    {
        auto* layer = new FlagLayer();
        layer->autorelease();
        return layer;
    }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override
    {
        _command.init(_globalZOrder, transform, flags);
        // The renderer runs this later, after draw() has returned, so the transform is captured by
        // copy and the layer must still be alive then.
        _command.func = [this, transform] {
            Mat4 down;
            Mat4::createTranslation(0, renderharness::kHeight, 0, &down);
            Mat4 flip;
            Mat4::createScale(1, -1, 1, &flip);
            // Points are flipped first and moved up second: map y 120 becomes -120, then kHeight -
            // 120, which is 120 down from the top.
            shader.setTransform(transform * down * flip);
            for (CNameFlag* flag : flags_)
                flag->draw(&shader);
        };
        renderer->addCommand(&_command);
    }

    std::vector<CNameFlag*> flags_;
    CEffectShader shader;

private:
    CustomCommand _command;
};

int darkColour()
{
    // Index 0 is not tried. The channel sum must exceed 120, so 50+40+40 passes and 40+40+40 does
    // not; index 1 is the fallback.
    for (int index = 1; index < CCamp::kColourCount; ++index) {
        std::uint8_t entry[4];
        CCamp::getCampColor(index, entry);
        if (entry[3] != 0 && entry[0] + entry[1] + entry[2] > 120)
            return index;
    }
    return 1;
}

class NameFlagRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sink = cocos2d::setLogSink([](const std::string&) {});
    }
    void TearDown() override { cocos2d::setLogSink(m_sink); }

    std::string folder = renderharness::assetPath("nameflag");
    // Declared after folder, because members are initialised in order and this one reads it.
    std::unique_ptr<TestFlagPictures> pictures = std::make_unique<TestFlagPictures>(folder);

private:
    cocos2d::LogSink m_sink;
};

TEST_F(NameFlagRender, AFlagInTheCampColourWithItsCharacter)
{
    const int colour = darkColour();
    std::uint8_t entry[4];
    CCamp::getCampColor(colour, entry);
    CNameFlag shown(1);
    shown.setup(100, 120, 0, colour, "W");
    CNameFlag hidden(1);
    hidden.setup(220, 120, 0, colour, "W");
    hidden.hide();

    Scene* scene = Scene::create();
    FlagLayer* layer = FlagLayer::create();
    layer->flags_ = {&shown, &hidden};
    scene->addChild(layer);
    Image* withText = renderharness::renderScene(scene, "name_flag_with_character");
    ASSERT_NE(withText, nullptr);
    shown.setText(colour, "");
    Image* plain = renderharness::renderScene(scene, "name_flag_without_character");
    ASSERT_NE(plain, nullptr);

    // Map y 120 is window y 120; the flag spans 54 x 58 around it, its picture's upper rows (the mask) at
    // the top of the window's view of it.
    const Color4B camp(entry[0], entry[1], entry[2], 255);
    const Color4B background(80, 80, 80, 255);
    // Sampled away from both flags, so it shows what an undrawn pixel looks like; the flag at x
    // 220 ends near x 247.
    const Color4B empty = pixelAt(plain, 300, 20);
    EXPECT_TRUE(near(pixelAt(plain, 80, 140), camp, 12)) << describe(pixelAt(plain, 80, 140));
    EXPECT_TRUE(near(pixelAt(plain, 80, 100), background, 12)) << describe(pixelAt(plain, 80, 100));
    EXPECT_TRUE(near(pixelAt(plain, 220, 120), empty)) << "a hidden flag draws nothing";
    EXPECT_TRUE(near(pixelAt(plain, 160, 120), empty)) << "nothing between the flags";

    // The character is drawn over the flag around (100, 122) and only there.
    int changed = 0;
    int bright = 0;
    // The box holds 21 x 29 = 609 pixels, of which more than 8 must change and more than 4 must be
    // nearly white.
    for (int y = 108; y <= 136; ++y)
        for (int x = 90; x <= 110; ++x) {
            const Color4B a = pixelAt(withText, x, y);
            changed += near(a, pixelAt(plain, x, y), 4) ? 0 : 1;
            bright += a.r > 200 && a.g > 200 && a.b > 200 ? 1 : 0;
        }
    EXPECT_GT(changed, 8) << "the glyph shows";
    EXPECT_GT(bright, 4) << "in white on a dark colour";
    EXPECT_TRUE(near(pixelAt(withText, 80, 100), pixelAt(plain, 80, 100), 4)) << "away from the character";
    withText->release();
    plain->release();
}

} // namespace
