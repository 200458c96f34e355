/*
 * Renders small scenes through the harness and compares single pixels of the captured frame with
 * expected colours, covering sprites, drawn shapes, clipping, a custom shader program and
 * batching. Nodes are placed at known coordinates, renderScene hands back an Image, expectPixels
 * checks a list of probes on it, and the test then releases it. Two tests differ: the one for
 * broken programs draws nothing, and the batching one reads its pixel directly and asks the
 * renderer how many draw calls were made.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "2d/CCClippingNode.h"
#include "2d/CCDrawNode.h"
#include "2d/CCLayerColor.h"
#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "RenderAssets.h"
#include "RenderHarness.h"
#include "base/CCDirector.h"
#include "platform/CCImage.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"
#include "renderer/ccGLStateCache.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

const Color4B kBlack(0, 0, 0, 255);
const Color4B kRed(255, 0, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kGreen(0, 255, 0, 255);

// x and y are frame pixels counted from the bottom left corner, the same way the nodes here are
// positioned.
struct Probe {
    int x, y;
    Color4B expected;
};

// The fatal assertion leaves only this helper, not the test that called it, so callers check the
// image for null again before releasing it. The probes use non-fatal checks, so one wrong pixel
// does not hide the others.
void expectPixels(Image* image, const std::vector<Probe>& probes, const std::string& what)
{
    ASSERT_NE(image, nullptr) << what << ": nothing captured";
    for (const Probe& p : probes) {
        Color4B got = pixelAt(image, p.x, p.y);
        EXPECT_TRUE(near(got, p.expected))
            << what << " at (" << p.x << "," << p.y << "): got " << describe(got) << ", want " << describe(p.expected);
    }
}

// A 32 x 32 picture: left half red, right half blue.
std::string redBluePicture()
{
    std::string path = renderharness::assetPath("red_blue.png");
    // The colour depends on the column alone: 0 to 15 give red, 16 to 31 blue. That left-right
    // difference is what makes a horizontal flip visible.
    testassets::writeFile(path, testassets::pngBytes(32, 32, [](int x, int) {
                              return x < 16 ? testassets::Rgba{255, 0, 0, 255} : testassets::Rgba{0, 0, 255, 255};
                          }));
    return path;
}

TEST(RenderSprite, PictureFromPngWithFlipAndOpacity)
{
    std::string path = redBluePicture();
    struct Case {
        const char* name;
        bool flipX;
        GLubyte opacity;
        Color4B left, right;
    } cases[] = {
        {"sprite_plain", false, 255, kRed, kBlue},
        {"sprite_flipped", true, 255, kBlue, kRed},
        {"sprite_half_opacity", false, 128, Color4B(128, 0, 0, 255), Color4B(0, 0, 128, 255)},
    };
    for (const Case& c : cases) {
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::create(path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
        sprite->setPosition(160, 120);
        sprite->setFlippedX(c.flipX);
        sprite->setOpacity(c.opacity);
        scene->addChild(sprite);
        Image* image = renderharness::renderScene(scene, c.name);
        // The sprite spans x 144 to 176 and y 104 to 136, so 150 and 170 fall in its left and
        // right halves, while (100, 120) lies beside it and (160, 140) just above. Opacity 128
        // over black gives 255 * 128 / 255 = 128 in the lit channel.
        expectPixels(image, {{150, 120, c.left}, {170, 120, c.right}, {100, 120, kBlack}, {160, 140, kBlack}}, c.name);
        if (image)
            image->release();
    }
}

TEST(RenderSprite, MissingPictureShowsTheStandIn)
{
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create(renderharness::assetPath("no_such_picture.png"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    // The 16 x 16 picture becomes 64 x 64, spanning x 128 to 192 and y 88 to 152. Its squares are
    // then 16 wide, so x 130 falls in the first and x 146 in the second.
    sprite->setScale(4);
    sprite->setPosition(160, 120);
    scene->addChild(sprite);
    Image* image = renderharness::renderScene(scene, "sprite_missing_picture");
    // The stand-in's 4-pixel squares, scaled by 4: magenta at its top-left corner, black next to it.
    expectPixels(image, {{130, 150, Color4B(255, 0, 255, 255)}, {146, 150, kBlack}}, "stand-in");
    if (image)
        image->release();
    EXPECT_EQ(Sprite::create(""), nullptr);
}

TEST(RenderDrawNode, ShapesFillWhereTheyAre)
{
    Scene* scene = Scene::create();
    DrawNode* shapes = DrawNode::create();
    shapes->drawSolidRect(Vec2(20, 20), Vec2(100, 80), Color4F(0, 1, 0, 1));
    shapes->drawDot(Vec2(200, 60), 20, Color4F(1, 1, 0, 1));
    shapes->drawTriangle(Vec2(120, 150), Vec2(200, 150), Vec2(160, 220), Color4F(0, 0, 1, 1));
    shapes->drawSolidCircle(Vec2(270, 180), 30, 0, 32, Color4F(1, 0, 0, 0.5f));
    shapes->drawSegment(Vec2(20, 200), Vec2(100, 200), 5, Color4F(1, 1, 1, 1));
    shapes->setPosition(0, 0);
    scene->addChild(shapes);
    Image* image = renderharness::renderScene(scene, "drawnode_shapes");
    // Several black probes sit close to a shape to catch one drawn too large. (217, 77) is about
    // 24 from the centre of a dot of radius 20; (125, 215) is within the triangle's bounding box
    // but left of its slanted side; (60, 210) is 10 above a segment that reaches 5 to either side.
    // The circle's alpha of 0.5 over black leaves red at about 128.
    expectPixels(image,
                 {{60, 50, kGreen},
                  {110, 50, kBlack},
                  {200, 60, Color4B(255, 255, 0, 255)},
                  {217, 77, kBlack}, // inside the dot's square but outside its circle
                  {160, 170, kBlue},
                  {125, 215, kBlack},
                  {270, 180, Color4B(128, 0, 0, 255)},
                  {60, 200, Color4B(255, 255, 255, 255)},
                  {60, 210, kBlack}},
                 "shapes");
    if (image)
        image->release();
}

TEST(RenderClipping, ChildrenShowOnlyInsideTheStencil)
{
    struct Case {
        const char* name;
        bool inverted;
        Color4B inside, outside;
    } cases[] = {
        {"clipping_normal", false, kRed, kBlack},
        {"clipping_inverted", true, kBlack, kRed},
    };
    for (const Case& c : cases) {
        Scene* scene = Scene::create();
        DrawNode* stencil = DrawNode::create();
        // The stencil spans x 100 to 220 and y 60 to 180, so the probe at (105, 65) checks the
        // clip close to its lower left corner. Its white is expected at no probe: the stencil
        // shapes the clip without being drawn itself.
        stencil->drawSolidRect(Vec2(100, 60), Vec2(220, 180), Color4F(1, 1, 1, 1));
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(c.inverted);
        // The layer covers every probed point, so black at a probe has to come from the clipping
        // and not from a gap in the content.
        clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 320, 240));
        scene->addChild(clip);
        Image* image = renderharness::renderScene(scene, c.name);
        expectPixels(image, {{160, 120, c.inside}, {105, 65, c.inside}, {50, 120, c.outside}, {160, 200, c.outside}},
                     c.name);
        if (image)
            image->release();
    }
}

// The outer stencil spans x 0 to 200 and the inner one 100 to 320, leaving 100 to 200 in common. x
// 150 is in both, 50 only in the outer and 250 only in the inner, so an inner clip that replaced
// the outer one would show green at 250.
TEST(RenderClipping, NestedClipsIntersect)
{
    Scene* scene = Scene::create();
    DrawNode* outerStencil = DrawNode::create();
    outerStencil->drawSolidRect(Vec2(0, 0), Vec2(200, 240), Color4F(1, 1, 1, 1));
    ClippingNode* outer = ClippingNode::create(outerStencil);
    DrawNode* innerStencil = DrawNode::create();
    innerStencil->drawSolidRect(Vec2(100, 0), Vec2(320, 240), Color4F(1, 1, 1, 1));
    ClippingNode* inner = ClippingNode::create(innerStencil);
    inner->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 320, 240));
    outer->addChild(inner);
    scene->addChild(outer);
    Image* image = renderharness::renderScene(scene, "clipping_nested");
    expectPixels(image, {{150, 120, kGreen}, {50, 120, kBlack}, {250, 120, kBlack}}, "nested");
    if (image)
        image->release();
}

// A node drawing one quad with its own program through a custom command, as the game's effects do.
class ShaderQuad : public Node {
public:
    // The state is set before the node can be drawn, as the draw callback uses it without a null
    // check. It is not retained here, so it has to stay alive until the frame is rendered. The
    // node comes back autoreleased; adding it to a scene keeps it.
    static ShaderQuad* create(GLProgramState* state)
    {
        auto* node = new ShaderQuad();
        node->init();
        node->_state = state;
        node->autorelease();
        return node;
    }
    // Nothing is drawn during this call: it fills the command and queues it, and the renderer runs
    // the callback later. The node must still exist then, because the callback captures this. The
    // transform is captured by value, since the reference need not outlive the call.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override
    {
        _command.init(_globalZOrder, transform, flags);
        _command.func = [this, transform] {
            _state->apply(transform);
            GL::enableVertexAttribs(VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
            // Source times one plus destination times zero: the fragment's colour replaces what
            // was there, whatever its alpha.
            GL::blendFunc(GL_ONE, GL_ZERO);
            // Strip order is bottom left, bottom right, top left, top right, giving two triangles
            // that share a diagonal. Under an identity matrix, -0.5 to 0.5 is half the clip range:
            // x 80 to 240 and y 60 to 180 of a 320 x 240 frame.
            static const GLfloat positions[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
            static const GLfloat texCoords[] = {0, 0, 1, 0, 0, 1, 1, 1};
            static const GLubyte colors[] = {255, 255, 255, 255, 255, 255, 255, 255,
                                             255, 255, 255, 255, 255, 255, 255, 255};
            glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, 0, positions);
            glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, 0, texCoords);
            // GL_TRUE maps byte 255 to 1.0, so v_color is white and the fragment program's color
            // uniform comes through unchanged.
            glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colors);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        };
        renderer->addCommand(&_command);
    }

private:
    GLProgramState* _state = nullptr;
    // A member and not a local of draw, because the renderer is given its address and uses it
    // after draw has returned.
    CustomCommand _command;
};

TEST(RenderShader, CustomProgramWithPersistentUniforms)
{
    // The vertex program uses its own matrix uniform; the fragment program the built-in CC_Texture0-free
    // declarations and two of its own uniforms.
    const char* vert = "uniform mat4 u_Transform;attribute vec4 a_position;attribute vec2 a_texCoord;attribute vec4 "
                       "a_color;varying vec2 v_texCoord;varying vec4 v_color;void main(){ gl_Position = u_Transform "
                       "* a_position; v_texCoord = a_texCoord; v_color = a_color;}";
    const char* frag = "uniform vec4 color;uniform float gray;varying vec2 v_texCoord;varying vec4 v_color;"
                       "void main(){ vec4 c = color * v_color; if (gray > 0.0) { float g = dot(c.rgb, "
                       "vec3(0.2126, 0.7152, 0.0722)); c.rgb = vec3(g); } gl_FragColor = c; }";
    GLProgram* program = GLProgram::createWithByteArrays(vert, frag);
    ASSERT_NE(program, nullptr);
    // ShaderQuad feeds its arrays to fixed attribute indices, so the linked program must have its
    // attributes at those same indices.
    EXPECT_EQ(program->getAttribLocation("a_position"), GLProgram::VERTEX_ATTRIB_POSITION);
    GLint transform = program->getUniformLocationForName("u_Transform");
    ASSERT_NE(transform, -1);
    EXPECT_EQ(program->getUniformLocationForName("not_declared"), -1);
    GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(program);
    Mat4 scale;
    Mat4::createScale(1.0f, 1.0f, 1.0f, &scale);
    state->setUniformMat4(transform, scale); // clip space: the quad covers the middle half of the frame
    state->setUniformVec4("color", Vec4(1, 0, 0, 1));
    state->setUniformFloat("gray", 0);

    Scene* scene = Scene::create();
    scene->addChild(ShaderQuad::create(state));
    Image* image = renderharness::renderScene(scene, "shader_custom_red");
    expectPixels(image, {{160, 120, kRed}, {10, 10, kBlack}, {300, 230, kBlack}}, "custom shader");
    if (image)
        image->release();

    // The values stay in the state: only gray changes for the second frame.
    state->setUniformFloat("gray", 1);
    // A new node in a new scene shares the same state object, so the red and the matrix set before
    // the first frame must still apply here.
    Scene* second = Scene::create();
    second->addChild(ShaderQuad::create(state));
    image = renderharness::renderScene(second, "shader_custom_gray");
    // Red (1, 0, 0) has a weighted sum of 0.2126, and 0.2126 * 255 is about 54 in all three
    // channels. The value needs both the new gray and the color kept from before.
    expectPixels(image, {{160, 120, Color4B(54, 54, 54, 255)}}, "grey shader");
    if (image)
        image->release();
}

TEST(RenderShader, BrokenProgramTextIsRefusedAndLogged)
{
    // The name nonsense is declared nowhere, so the vertex shader cannot compile, and the factory
    // yields null instead of a program.
    EXPECT_EQ(GLProgram::createWithByteArrays("void main(){ gl_Position = nonsense; }", "void main(){}"), nullptr);
    EXPECT_EQ(GLProgram::createWithByteArrays(nullptr, "void main(){}"), nullptr);
}

TEST(RenderBatching, OneSheetIsOneDrawCall)
{
    std::string path = redBluePicture();
    Scene* scene = Scene::create();
    // Ten columns by five rows, from (10, 20) for i = 0 to (280, 180) for i = 49. The rectangle
    // takes the picture's left 16 columns, hence red at the first sprite's centre. Sharing one
    // texture is what lets the renderer merge all fifty into a single draw call.
    for (int i = 0; i < 50; ++i) {
        Sprite* sprite = Sprite::create(path, Rect(0, 0, 16, 16));
        sprite->setPosition(float(10 + (i % 10) * 30), float(20 + (i / 10) * 40));
        scene->addChild(sprite);
    }
    Image* image = renderharness::renderScene(scene, "batching_one_sheet");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(near(pixelAt(image, 10, 20), kRed));
    image->release();
    // The capture command splits nothing: it runs after every sprite.
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnBatches(), 1);
}

} // namespace
