/*
 * Each test draws effect shaders, geometry or weather into a small window and checks the pixels
 * read back. A test hands a drawing function to render, which wraps it in a node whose custom
 * command clears the frame to blue and calls the function with the model-view. Inside that
 * function areaToClip maps map pixels to the window, and drawWith runs one geometry through a
 * shader, while weather objects draw themselves. Blue is the marker for "nothing drawn here", so
 * the checks look for it or for its absence. Shader uniforms keep their values between draws, so
 * the order of the set calls within a frame matters.
 */
#include "RenderHarness.h"

#include "BuildPaths.h"

#include "common/EffectTextureCache.h"
#include "map/CMapLayer.h"
#include "platform/Platform.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectTexture.h"
#include "render/EffectShaderKinds.h"
#include "weather/CWeatherFog.h"
#include "weather/CWeatherRain.h"

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"
#include "renderer/ccGLStateCache.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using namespace cocos2d;
using renderharness::describe;
using renderharness::kHeight;
using renderharness::kWidth;
using renderharness::near;
using renderharness::pixelAt;

namespace {

constexpr unsigned kNearest = 0x2600;
constexpr unsigned kClamp = 0x2900;

// Runs a drawing function from a custom command: the frame is cleared to the background first, then the
// function draws with the node's model-view.
class EffectNode : public Node {
public:
    // The node is autoreleased, so it lives on only if a parent takes it before the pool is
    // drained; render adds it to a scene at once.
    static EffectNode* create(std::function<void(const Mat4&)> draw)
    {
        auto* node = new EffectNode();
        node->m_draw = std::move(draw);
        node->autorelease();
        return node;
    }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override
    {
        // The renderer queues a pointer to the command and runs it later, which is why the command
        // is a member and not a local. The function captures the transform by value because draw
        // has returned by the time it runs.
        m_command.init(_globalZOrder, transform, flags);
        m_command.func = [this, transform] {
            // Clearing inside the command puts it in queue order: it wipes what earlier commands
            // drew and leaves what later ones draw.
            glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            // The quads lie at depth 0, so without the depth test the order of the draw calls
            // alone decides what is on top.
            glDisable(GL_DEPTH_TEST);
            m_draw(transform);
        };
        renderer->addCommand(&m_command);
    }

private:
    std::function<void(const Mat4&)> m_draw;
    CustomCommand m_command;
};

// Clip space of an area in map pixels (y downwards) drawn over the whole window.
Mat4 areaToClip(const Mat4& modelView, float left, float top, float width, float height)
{
    // Read the product from right to left: shift the area's corner to the origin, scale it to the
    // window while flipping y, then lift it by the window height. The corner (left, top) ends at
    // (0, kHeight), the upper left in y-up window space, and (left + width, top + height) ends at
    // (kWidth, 0).
    Mat4 fit;
    Mat4::createTranslation(0, kHeight, 0, &fit);
    Mat4 scale;
    Mat4::createScale(kWidth / width, -kHeight / height, 1, &scale);
    Mat4 origin;
    Mat4::createTranslation(-left, -top, 0, &origin);
    return Director::getInstance()->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION) * modelView * fit * scale *
           origin;
}

// A texture of w x h texels, straight alpha, nearest and clamped.
std::unique_ptr<CEffectTexture> texelTexture(int w, int h, const std::vector<unsigned char>& rgba)
{
    auto* engine = new Texture2D();
    // The bytes must hold w * h * 4 values, row by row from v = 0. Nearest filtering returns one
    // stored texel unmixed, so the expected colours can be worked out exactly.
    engine->initWithData(rgba.data(), static_cast<ssize_t>(rgba.size()), Texture2D::PixelFormat::RGBA8888, w, h,
                         Size(static_cast<float>(w), static_cast<float>(h)));
    auto texture = std::make_unique<CEffectTexture>();
    texture->initWithTexture(engine, kNearest, kClamp);
    return texture;
}

// Two triangles share the diagonal from the first to the third corner, giving the six white
// vertices that callers pass to setVertices and draw as plain triangles.
std::vector<TEffectVertex> quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1)
{
    const TEffectVertex c[4] = {{x0, y0, 0, 1, 1, 1, 1, u0, v0},
                                {x1, y0, 0, 1, 1, 1, 1, u1, v0},
                                {x1, y1, 0, 1, 1, 1, 1, u1, v1},
                                {x0, y1, 0, 1, 1, 1, 1, u0, v1}};
    return {c[0], c[1], c[2], c[2], c[3], c[0]};
}

// Draws one geometry through the draw contract with the shader's transform table entry (if any) set.
void drawWith(CEffectShader& shader, const Mat4& modelView, const Mat4& toClip, const CEffectTexture* texture,
              const CEffectGeometry& geometry, int primitive = CEffectGeometry::kTriangles)
{
    // The program is made current first, then the matrix and texture are set, and applyUniforms
    // follows so that it covers both. Colour, grey and cell values are set by the caller
    // beforehand.
    shader.use(modelView);
    // Uniform index 0 receives the clip matrix only where the program has u_Transform; kinds 6 and
    // 8 are skipped regardless.
    if (shader.kind() != 6 && shader.kind() != 8 && shader.program()->getUniformLocation("u_Transform") != -1)
        shader.setUniformMat4(0, toClip);
    shader.setMainEffectTexture(texture);
    shader.applyUniforms();
    geometry.bindAttributes(&shader);
    geometry.draw(primitive);
    geometry.endDraw();
}

// The drawing function runs before this returns, so callers may capture their locals by reference.
// The caller releases the returned image.
Image* render(const std::string& name, std::function<void(const Mat4&)> draw)
{
    Scene* scene = Scene::create();
    scene->addChild(EffectNode::create(std::move(draw)));
    return renderharness::renderScene(scene, name);
}

class EffectRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Log output is swallowed during a test; the previous sink is kept so that TearDown can
        // put it back.
        m_sink = setLogSink([](const std::string&) {});
        FileUtils* files = FileUtils::getInstance();
        // The paths are copied before the data folder is added in front of them, so restoring the
        // copy removes that folder again for later tests.
        m_paths = files->getSearchPaths();
        files->addSearchPath(std::string(VARKELM_DATA_DIR) + "/res", true);
    }
    void TearDown() override
    {
        FileUtils::getInstance()->setSearchPaths(m_paths);
        setLogSink(m_sink);
    }

private:
    LogSink m_sink;
    std::vector<std::string> m_paths;
};

} // namespace

TEST_F(EffectRender, EveryShaderKindCompilesAndLinks)
{
    for (int kind = 0; kind <= 12; ++kind) {
        std::unique_ptr<CEffectShader> shader(createEffectShader(kind));
        ASSERT_NE(shader, nullptr) << kind;
        ASSERT_NE(shader->program(), nullptr) << kind;
        EXPECT_NE(shader->program()->getProgram(), 0u) << kind;
        // The engine addresses vertex attributes by fixed slots, so the position has to sit in the
        // engine's own slot.
        EXPECT_EQ(shader->positionLocation(), GLProgram::VERTEX_ATTRIB_POSITION) << kind;
        // A location of -1 would mean that the linked program has no active uniform for the main
        // texture.
        EXPECT_NE(shader->uniformLocation(shader->mainTextureIndex()), -1) << kind;
    }
    // These two classes are built directly instead of through createEffectShader, and their init
    // reports success as 0.
    CBuildingShader building;
    EXPECT_EQ(building.init(), 0);
    CSimWeatherShader weather;
    EXPECT_EQ(weather.init(), 0);
    EXPECT_EQ(weather.kind(), 12);
}

TEST_F(EffectRender, ThePixelTableOfTheShaderPrograms)
{
    // A 4 x 4 atlas, texel (column c, row r) = (40 c + 20, 40 r + 20, 200, 255).
    std::vector<unsigned char> atlas;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            atlas.insert(atlas.end(),
                         {static_cast<unsigned char>(40 * c + 20), static_cast<unsigned char>(40 * r + 20), 200, 255});
    auto cells = texelTexture(4, 4, atlas);
    // One step of 255 is 0.0039, just under the 0.005 limit named in the cases below, and 252 /
    // 255 = 0.988 is just under 0.99.
    auto faint = texelTexture(1, 1, {255, 0, 0, 1});          // alpha 0.004
    auto nearlyOpaque = texelTexture(1, 1, {255, 0, 0, 252}); // alpha 0.988
    auto red = texelTexture(1, 1, {255, 0, 0, 255});
    auto keyed = texelTexture(1, 1, {200, 200, 200, 204});   // alpha 0.8
    auto unkeyed = texelTexture(1, 1, {200, 200, 200, 230}); // alpha 0.9

    std::unique_ptr<CEffectShader> normal(createEffectShader(0));
    std::unique_ptr<CEffectShader> bigMap(createEffectShader(9));
    std::unique_ptr<CEffectShader> battle(createEffectShader(10));
    std::unique_ptr<CEffectShader> water(createEffectShader(1));
    std::unique_ptr<CEffectShader> pixelSpace(createEffectShader(12));
    // The uniform indices differ by program: colour, cell size and cell offset are 3, 4, 5 for
    // normal and battle, but 4, 5, 6 for bigMap. The values set are white, the whole texture and
    // no offset.
    for (CEffectShader* s : {normal.get(), bigMap.get(), battle.get()}) {
        s->setUniformVec4(s == bigMap.get() ? 4 : 3, 1, 1, 1, 1);
        s->setUniformVec2(s == normal.get() ? 4 : 5 - (s == battle.get()), 1, 1);
        s->setUniformVec2(s == normal.get() ? 5 : 6 - (s == battle.get()), 0, 0);
    }
    water->setUniformVec4(2, 1, 1, 1, 1);

    // Eight 40 x 240 columns, one case each.
    CEffectGeometry columns[8];
    for (int i = 0; i < 8; ++i) {
        const float x = 40.0f * static_cast<float>(i);
        const float uv = i == 0 ? 0.5f : 0.5f; // one texture coordinate over the whole quad
        const auto v = quad(x, 0, x + 40, 240, uv, uv, uv, uv);
        columns[i].setVertices(v.data(), 6);
    }
    Image* shot = render("effect_shader_table", [&](const Mat4& mv) {
        const Mat4 clip = areaToClip(mv, 0, 0, kWidth, kHeight);
        glDisable(GL_BLEND); // the fragment's own colour and alpha reach the frame as written
        // The cell is found as (uv + offset) * size: (0.5 + 1) * 0.25 = 0.375 and (0.5 + 2) * 0.25
        // = 0.625. In a 4 x 4 atlas that is column 1, row 2, whose texel is (60, 100, 200).
        normal->setUniformVec2(4, 0.25f, 0.25f);
        normal->setUniformVec2(5, 1, 2);
        normal->setUniformFloat(2, 0);
        drawWith(*normal, mv, clip, cells.get(), columns[0]); // atlas cell (1, 2)
        normal->setUniformVec2(4, 1, 1);
        normal->setUniformVec2(5, 0, 0);
        // With blending off, a fragment that was not discarded would write plain red here. With
        // blending on, so low an alpha would look like the background either way and the case
        // would prove nothing.
        drawWith(*normal, mv, clip, faint.get(), columns[1]); // discarded
        drawWith(*bigMap, mv, clip, faint.get(), columns[2]); // discarded
        // Index 2 is a four-component value in this program, while in normal it is the single
        // float that switches grey on.
        battle->setUniformVec4(2, 0, 0, 0, 0);
        drawWith(*battle, mv, clip, faint.get(), columns[3]);       // discarded
        drawWith(*water, mv, clip, nearlyOpaque.get(), columns[4]); // discarded
        normal->setUniformFloat(2, 1);
        drawWith(*normal, mv, clip, red.get(), columns[5]); // grey
        normal->setUniformFloat(2, 0);
        // The cast is unchecked, so the object made for kind 12 has to remain a CSimBattleShader.
        auto* sim = static_cast<CSimBattleShader*>(pixelSpace.get());
        sim->setViewSize(kWidth, kHeight);
        sim->setTranslate(0, 0, 0);
        sim->setColor(0.5f, 1, 1, 0.6f);
        sim->setBrightness(1);
        sim->setBrightAlpha(1);
        drawWith(*sim, mv, clip, keyed.get(), columns[6]);   // tinted, opaque
        drawWith(*sim, mv, clip, unkeyed.get(), columns[7]); // unchanged
        // The raw GL call above bypasses the engine's state cache, so blending is switched back on
        // by hand for whatever draws next.
        glEnable(GL_BLEND);
    });
    ASSERT_NE(shot, nullptr);
    const Color4B background(0, 0, 255, 255);
    struct Case {
        int column;
        Color4B expected;
        const char* what;
    };
    // Columns 6 and 7 share all uniforms and differ only in texel alpha. At 0.8 the texel turns
    // opaque and is tinted: 200 * 0.5 * 0.6 = 60, 200 * 1 * 0.6 = 120, alpha 0.6 * 255 = 153. At
    // 0.9 it stays as it is: 200 * 230 / 255 = 180.
    const Case cases[] = {
        {0, Color4B(60, 100, 200, 255), "(0.5, 0.5) of cell size 0.25 at offset (1, 2) reads (0.375, 0.625)"},
        {1, background, "alpha 0.005 discarded by the grey atlas program"},
        {2, background, "alpha 0.005 discarded by the alpha-texture atlas program"},
        {3, background, "alpha 0.005 discarded by the mask atlas program"},
        {4, background, "alpha 0.99 discarded by the opaque-texel program"},
        {5, Color4B(54, 54, 54, 255), "grey of pure red is 0.2126"},
        // The screenshot is read back with its colours multiplied by the frame's alpha.
        {6, Color4B(60, 120, 120, 153), "alpha 0.8 with Color alpha 0.6: (200, 200, 200, 1) tinted by Color"},
        {7, Color4B(180, 180, 180, 230), "alpha 0.9: the texel as it is"},
    };
    for (const Case& c : cases) {
        // The sample is taken at the middle of each column, 20 pixels from its edges, so a
        // neighbour cannot bleed into it.
        const Color4B got = pixelAt(shot, 40 * c.column + 20, 120);
        EXPECT_TRUE(near(got, c.expected, 2)) << c.what << ": " << describe(got);
    }
    EXPECT_EQ(pixelAt(shot, 260, 120).a, 153) << "the keyed texel's alpha becomes 1 before Color's 0.6";
    EXPECT_EQ(pixelAt(shot, 300, 120).a, 230);
    shot->release();
}

TEST_F(EffectRender, PrimitivesAndAnAtlasCellMatchTheirStoredPicture)
{
    std::vector<unsigned char> atlas;
    // Only texel (2, 1) is opaque; a wrong cell would differ in colour and also let the blue
    // background through.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            atlas.insert(atlas.end(), {static_cast<unsigned char>(60 * c), static_cast<unsigned char>(60 * r), 120,
                                       static_cast<unsigned char>(c == 2 && r == 1 ? 255 : 180)});
    auto cells = texelTexture(4, 4, atlas);
    auto white = texelTexture(1, 1, {255, 255, 255, 255});
    std::unique_ptr<CEffectShader> normal(createEffectShader(0));
    normal->setUniformVec4(3, 1, 1, 1, 1);
    normal->setUniformFloat(2, 0);

    CEffectGeometry strip;
    std::vector<TEffectVertex> line;
    // Nine points zigzag between y 80 and 30 from x 20 to x 300, which makes eight joined
    // segments.
    for (int i = 0; i <= 8; ++i)
        line.push_back({20.0f + 35 * static_cast<float>(i), i % 2 ? 30.0f : 80.0f, 0, 1, 1, 0, 1, 0.5f, 0.5f});
    strip.setVertices(line.data(), static_cast<int>(line.size()));
    CEffectGeometry triangles;
    // The first triangle is opaque with a red, a green and a blue corner; the second has alpha
    // 0.5, so it also exercises blending.
    std::vector<TEffectVertex> tri = {
        {30, 200, 0, 1, 0, 0, 1, 0.5f, 0.5f},     {110, 200, 0, 0, 1, 0, 1, 0.5f, 0.5f},
        {70, 120, 0, 0, 0, 1, 1, 0.5f, 0.5f},     {130, 210, 0, 1, 1, 1, 0.5f, 0.5f, 0.5f},
        {170, 130, 0, 1, 1, 1, 0.5f, 0.5f, 0.5f}, {150, 220, 0, 1, 0, 1, 0.5f, 0.5f, 0.5f}};
    triangles.setVertices(tri.data(), static_cast<int>(tri.size()));
    CEffectGeometry cell;
    const auto q = quad(200, 110, 300, 210, 0, 0, 1, 1);
    cell.setVertices(q.data(), 6);

    Image* shot = render("effect_primitives", [&](const Mat4& mv) {
        const Mat4 clip = areaToClip(mv, 0, 0, kWidth, kHeight);
        GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        normal->setUniformVec2(4, 1, 1);
        normal->setUniformVec2(5, 0, 0);
        drawWith(*normal, mv, clip, white.get(), strip, CEffectGeometry::kLineStrip);
        drawWith(*normal, mv, clip, white.get(), triangles, CEffectGeometry::kTriangles);
        // The quad's coordinates 0 to 1 now cover 0.5 to 0.75 across and 0.25 to 0.5 down, exactly
        // one texel, so the quad is a single flat colour.
        normal->setUniformVec2(4, 0.25f, 0.25f);
        normal->setUniformVec2(5, 2, 1);
        drawWith(*normal, mv, clip, cells.get(), cell);
    });
    ASSERT_NE(shot, nullptr);
    // Map y 110..210 is window y 30..130; the cell (2, 1) is (120, 60, 120) and opaque.
    EXPECT_TRUE(near(pixelAt(shot, 250, 80), Color4B(120, 60, 120, 255), 3)) << describe(pixelAt(shot, 250, 80));
    // Window y 60 is map y 180, a quarter of the way from the base to the blue tip. The mix is
    // about (96, 96, 64), which the wide tolerance around 86 admits.
    EXPECT_TRUE(near(pixelAt(shot, 70, 60), Color4B(86, 86, 86, 255), 40)) << "the colours of three corners mix";
    EXPECT_TRUE(near(pixelAt(shot, 300, 20), Color4B(0, 0, 255, 255), 2)) << "the background";
    renderharness::compareWithReference(shot, "effect_primitives", 6, 0.002);
    shot->release();
}

TEST_F(EffectRender, ARainFrameAndAFogFrameWithAFixedVisualSeedMatchTheirStoredPictures)
{
    std::unique_ptr<CEffectShader> normal(createEffectShader(0));
    normal->setUniformVec4(3, 1, 1, 1, 1);
    normal->setUniformFloat(2, 0);
    normal->setUniformVec2(4, 1, 1);
    normal->setUniformVec2(5, 0, 0);

    // The seed has to be set before the rain is built and stepped, or the stored picture could not
    // be matched.
    platform::crtSrand(2024);
    CWeatherRain rain(CWeather::kCityScene);
    rain.begin();
    // Forty steps of 1/40 advance the rain by one second; the step size is fixed so that each run
    // takes the same path.
    for (int i = 0; i < 40; ++i)
        rain.update(1.0f / 40);
    ASSERT_NE(rain.texture()->texture(), nullptr) << "the generator writes battlesprite/rain.png";
    Image* wet = render("weather_rain", [&](const Mat4& mv) {
        const Mat4 clip = areaToClip(mv, -800, 0, 1600, 1200);
        // The rain issues its own draws with the shader it is given, so drawWith is not used and
        // only the program and its matrix are prepared here.
        normal->use(mv);
        normal->setUniformMat4(0, clip);
        GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        rain.draw(normal.get());
    });
    ASSERT_NE(wet, nullptr);
    int changed = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            changed += near(pixelAt(wet, x, y), Color4B(0, 0, 255, 255), 4) ? 0 : 1;
    EXPECT_GT(changed, 200) << "drops and splashes show";
    renderharness::compareWithReference(wet, "weather_rain", 8, 0.004);
    wet->release();
    rain.releaseTextures();

    // The generator is not seeded again, so whatever the rain drew from it comes before the fog's
    // own draws.
    CWeatherFog fog(CWeather::kBattleMap);
    fog.begin();
    for (int i = 0; i < 20; ++i)
        fog.update(0.1f);
    Image* misty = render("weather_fog", [&](const Mat4& mv) {
        // The area is squeezed by 12 across and by 9 down. The centre pixel (160, 120) therefore
        // shows map point (0, 980), and (5, 5) lies near the lower left corner.
        const Mat4 clip = areaToClip(mv, -1920, -100, 3840, 2160);
        normal->use(mv);
        normal->setUniformMat4(0, clip);
        GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        fog.draw(normal.get());
    });
    ASSERT_NE(misty, nullptr);
    const Color4B centre = pixelAt(misty, 160, 120);
    // The background is pure blue: red anywhere is fog.
    EXPECT_GT(centre.r, 40) << "the fog lies over the whole map: " << describe(centre);
    EXPECT_GT(pixelAt(misty, 5, 5).r, 40) << describe(pixelAt(misty, 5, 5));
    renderharness::compareWithReference(misty, "weather_fog", 6, 0.002);
    misty->release();
    fog.releaseTextures();
}

// The battle layer draws its weather last, through the battle shader with the light colour the storm set.
TEST_F(EffectRender, TheBattleLayerDrawsItsStormOverTheTopOfTheMap)
{
    platform::crtSrand(7);
    CMapLayer::DestroyInstance();
    auto* layer = new CMapLayer();
    ASSERT_TRUE(layer->ui::Widget::init()); // the layer's own init binds the battle screen, not needed here
    layer->setAnchorPoint(Vec2::ZERO);
    // This must come before setContentSize: a widget that still ignores custom sizes would take
    // its renderer's size instead.
    layer->ignoreContentAdaptWithSize(false);
    layer->setContentSize(Size(kWidth, kHeight));
    layer->SetRoundWeather(1, CWeather::kRainStorm, 1);
    layer->ChangeRoundWeather(1);
    // The light colour is already in place after the change of round, before the weather has been
    // stepped.
    EXPECT_EQ(layer->m_lightColour[0], 0.8f);
    for (int i = 0; i < 30; ++i)
        layer->StepWeather(1.0f / 30);
    Scene* scene = Scene::create();
    // This node draws nothing and is there for its blue clear. It has to be added before the
    // layer, since a later clear would wipe the storm.
    scene->addChild(EffectNode::create([](const Mat4&) {}));
    scene->addChild(layer);
    Image* shot = renderharness::renderScene(scene, "battle_layer_storm");
    ASSERT_NE(shot, nullptr);
    int streaks = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            streaks += near(pixelAt(shot, x, y), Color4B(0, 0, 255, 255), 4) ? 0 : 1;
    EXPECT_GT(streaks, 300) << "the storm's drops and splashes over the top of the map";
    shot->release();
    // The layer leaves the scene first. The reference from new is still held, so the layer is
    // alive for ReleaseBattle.
    scene->removeAllChildren();
    layer->ReleaseBattle();
    CMapLayer::DestroyInstance();
}
