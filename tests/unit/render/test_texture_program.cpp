/*
 * Checks textures, shader programs and their uniform states on the null render backend, where no
 * GL object stands behind them and results come from memory. The texture tests hand in pixel
 * blocks and read them back through getPixelData. The program tests build a program from one
 * shared pair of shader sources, ask it for locations by name, and use those locations to read
 * back what a program state stored. The built-in programs come by name from the process-wide
 * cache.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <vector>

#include "RenderAssets.h"
#include "platform/CCImage.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCTexture2D.h"

using namespace cocos2d;

namespace {

TEST(NullTexture, KeepsPixelsAndSizesAndUpdatesSubRectangles)
{
    // The texture name of 0 expected below belongs to the null backend, so the test stops here
    // under another one.
    ASSERT_EQ(getRenderBackend(), RenderBackend::Null);
    std::vector<unsigned char> block(8 * 4 * 4, 0x55);
    Texture2D texture;
    ASSERT_TRUE(
        texture.initWithData(block.data(), ssize_t(block.size()), Texture2D::PixelFormat::RGBA8888, 8, 4, Size(8, 4)));
    EXPECT_EQ(texture.getName(), 0u) << "no GL object on the null backend";
    EXPECT_EQ(texture.getPixelsWide(), 8);
    EXPECT_EQ(texture.getPixelsHigh(), 4);
    EXPECT_EQ(texture.getContentSize(), Size(8, 4));

    // The cell covers columns 6 and 7 of rows 2 and 3, so it ends exactly on both far edges and
    // must still be accepted.
    std::vector<unsigned char> cell(2 * 2 * 4, 0xAA);
    ASSERT_TRUE(texture.updateWithData(cell.data(), 6, 2, 2, 2));
    const auto& pixels = texture.getPixelData();
    // Reads the first byte of a pixel, with rows of 8 pixels and 4 bytes a pixel: (6, 2) starts at
    // byte (2 * 8 + 6) * 4 = 88.
    auto at = [&](int x, int y) { return pixels[(size_t(y) * 8 + x) * 4]; };
    EXPECT_EQ(at(6, 2), 0xAA);
    EXPECT_EQ(at(7, 3), 0xAA);
    EXPECT_EQ(at(5, 2), 0x55);
    EXPECT_EQ(at(6, 1), 0x55);

    // These must be refused whole, not clipped: 7 + 2 = 9 passes the width of 8, 3 + 2 = 5 passes
    // the height of 4, then come a negative x and a width of 0.
    struct Bad {
        int x, y, w, h;
    } outside[] = {{7, 0, 2, 1}, {0, 3, 1, 2}, {-1, 0, 1, 1}, {0, 0, 0, 1}};
    for (const Bad& b : outside)
        EXPECT_FALSE(texture.updateWithData(cell.data(), b.x, b.y, b.w, b.h)) << b.x << "," << b.y;
    // Pixel (7, 0) lies inside the first refused rectangle, so a clipped write would have left
    // 0xAA here.
    EXPECT_EQ(at(7, 0), 0x55) << "a rejected update writes nothing";
}

TEST(NullTexture, RejectsImpossibleShapesAndShortData)
{
    unsigned char few[4] = {};
    Texture2D texture;
    // A 2 x 2 RGBA8888 texture needs 16 bytes and 4 are offered.
    EXPECT_FALSE(texture.initWithData(few, 4, Texture2D::PixelFormat::RGBA8888, 2, 2, Size(2, 2)));
    EXPECT_FALSE(texture.initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, 0, 2, Size(0, 2)));
    // 1 << 20 asks for a width of 1048576 pixels.
    EXPECT_FALSE(texture.initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, 1 << 20, 2, Size()));
    // Null data alone is no ground for refusal, as the RGB888 case below shows; here the format is
    // turned down.
    EXPECT_FALSE(texture.initWithData(nullptr, 0, Texture2D::PixelFormat::RGB565, 2, 2, Size(2, 2)));
    // A8 takes one byte a pixel, so the same 4 bytes are enough for 2 x 2.
    EXPECT_TRUE(texture.initWithData(few, 4, Texture2D::PixelFormat::A8, 2, 2, Size(2, 2)));
    EXPECT_TRUE(texture.initWithData(nullptr, 0, Texture2D::PixelFormat::RGB888, 3, 3, Size(3, 3)));
}

// GL_CLAMP may blend the border colour in at the edge under linear filtering, while
// GL_CLAMP_TO_EDGE stays on the edge texels. The other two cases show that no other wrap mode is
// rewritten.
TEST(NullTexture, ClampWrapMeansClampToEdge)
{
    struct Case {
        GLuint wrap;
        GLuint stored;
    } cases[] = {{GL_CLAMP, GL_CLAMP_TO_EDGE}, {GL_REPEAT, GL_REPEAT}, {GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE}};
    for (const Case& c : cases) {
        Texture2D texture;
        texture.setTexParameters({GL_NEAREST, GL_LINEAR, c.wrap, c.wrap});
        EXPECT_EQ(texture.getTexParams().wrapS, c.stored);
        EXPECT_EQ(texture.getTexParams().wrapT, c.stored);
        EXPECT_EQ(texture.getTexParams().minFilter, GLuint(GL_NEAREST));
        EXPECT_EQ(texture.getTexParams().magFilter, GLuint(GL_LINEAR));
    }
}

TEST(NullTexture, FromImageKeepsPremultiplicationAndPath)
{
    // The alpha has to be below 255, because an opaque picture has the same bytes whether
    // premultiplied or not.
    auto png = testassets::solidPng(5, 3, {200, 100, 50, 128});
    std::string path = testassets::scratchDir("texture") + "/half.png";
    testassets::writeFile(path, png);
    Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    Texture2D texture;
    ASSERT_TRUE(texture.initWithImage(&image));
    EXPECT_TRUE(texture.hasPremultipliedAlpha());
    EXPECT_EQ(texture.getPixelFormat(), Texture2D::PixelFormat::RGBA8888);
    EXPECT_EQ(texture.getPixelsWide(), 5);
    EXPECT_EQ(texture.getPath(), path);
    EXPECT_EQ(texture.getPixelData()[0], 100) << "200 premultiplied by 128/255";
}

const char* kVert = "uniform mat4 u_Transform;attribute vec4 a_position;attribute vec2 a_texCoord;attribute vec4 "
                    "a_color;varying vec2 v_texCoord;varying vec4 v_color;void main(){ gl_Position = u_Transform * "
                    "a_position; v_texCoord = a_texCoord; v_color = a_color;}";
// Main reads just u_Texture and color. A GL driver may drop the other uniforms as inactive, but
// the null backend goes by the declarations, and the tests below rely on that.
const char* kFrag = "uniform sampler2D u_Texture;uniform sampler2D u_Mask;uniform float gray;uniform vec4 color;"
                    "uniform vec2 subsize;uniform vec3 tint;uniform int mode;varying vec2 v_texCoord;varying vec4 "
                    "v_color;void main(){ gl_FragColor = texture2D(u_Texture, v_texCoord) * color; }";

TEST(NullProgram, HandsOutDeclaredLocationsAndMinusOneForUnknownNames)
{
    GLProgram* program = GLProgram::createWithByteArrays(kVert, kFrag);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->getAttribLocation("a_position"), GLProgram::VERTEX_ATTRIB_POSITION);
    EXPECT_EQ(program->getAttribLocation("a_color"), GLProgram::VERTEX_ATTRIB_COLOR);
    EXPECT_EQ(program->getAttribLocation("a_texCoord"), GLProgram::VERTEX_ATTRIB_TEX_COORD);
    EXPECT_EQ(program->getAttribLocation("a_missing"), -1);
    std::vector<GLint> seen;
    // Neither source declares CC_MVPMatrix or CC_Texture0, yet the program must know them as well.
    // The locations seen so far are kept to show that no two names share one.
    for (const char* name : {"u_Transform", "u_Texture", "gray", "color", "subsize", "CC_MVPMatrix", "CC_Texture0"}) {
        GLint location = program->getUniformLocationForName(name);
        EXPECT_GE(location, 0) << name;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), location), 0) << name;
        seen.push_back(location);
    }
    EXPECT_EQ(program->getUniformLocationForName("suboffset"), -1);
    EXPECT_NE(program->getUniform(GLProgram::UNIFORM_MVP_MATRIX), -1);
}

TEST(NullProgramState, StoresEveryKindOfValueUntilChanged)
{
    GLProgram* program = GLProgram::createWithByteArrays(kVert, kFrag);
    ASSERT_NE(program, nullptr);
    GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(program);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program), state) << "one shared state per program";

    // The texture starts with one reference, held by this test; the two bindings below bring it to
    // 3.
    auto* texture = new Texture2D();
    unsigned char px[4] = {1, 2, 3, 4};
    texture->initWithData(px, 4, Texture2D::PixelFormat::RGBA8888, 1, 1, Size(1, 1));
    Mat4 m;
    m.m[12] = 7;
    state->setUniformMat4("u_Transform", m);
    state->setUniformVec4("color", Vec4(0.1f, 0.2f, 0.3f, 0.4f));
    state->setUniformVec3("tint", Vec3(1, 2, 3));
    state->setUniformVec2("subsize", Vec2(0.25f, 0.5f));
    state->setUniformFloat("gray", 1.0f);
    state->setUniformInt("mode", 3);
    state->setUniformTexture("u_Texture", texture);
    state->setUniformTexture("u_Mask", texture);
    // A name the program does not declare is ignored: it adds nothing to the count of 8 checked
    // further down.
    state->setUniformFloat("no_such_uniform", 5.0f);
    EXPECT_EQ(texture->getReferenceCount(), 3u) << "the state holds each texture it binds";
    state->apply(Mat4::IDENTITY); // a draw on the null backend keeps every value
    state->applyUniforms();

    // Looks the value up anew at each call, from name to location to stored value, so checks made
    // after a change see the new state.
    auto value = [&](const char* name) { return state->getUniformValue(program->getUniformLocationForName(name)); };
    ASSERT_NE(value("u_Transform"), nullptr);
    EXPECT_EQ(value("u_Transform")->floats[12], 7.0f);
    EXPECT_EQ(value("color")->floats[3], 0.4f);
    EXPECT_EQ(value("tint")->floats[2], 3.0f);
    EXPECT_EQ(value("subsize")->floats[1], 0.5f);
    EXPECT_EQ(value("gray")->floats[0], 1.0f);
    EXPECT_EQ(value("mode")->intValue, 3);
    EXPECT_EQ(value("u_Texture")->texture, texture);
    EXPECT_NE(value("u_Texture")->textureUnit, value("u_Mask")->textureUnit);
    // Eight values were set under declared names: one matrix, three vectors, a float, an int and
    // two textures.
    EXPECT_EQ(state->getUniformCount(), 8);

    // The unit belongs to the uniform and not to the texture, so unbinding must leave it as it
    // was.
    GLuint unit = value("u_Texture")->textureUnit;
    state->setUniformTexture("u_Texture", static_cast<Texture2D*>(nullptr));
    EXPECT_EQ(value("u_Texture")->texture, nullptr) << "a null texture binds none";
    EXPECT_EQ(value("u_Texture")->textureUnit, unit);
    state->setUniformTexture("u_Mask", static_cast<Texture2D*>(nullptr));
    // Both bindings have given their reference back, which leaves the one from new for the release
    // below.
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    texture->release();
    // The shared states outlive a test, so they are dropped here for the tests that follow; the
    // state pointer must not be used after this.
    GLProgramState::clearSharedStates();
}

TEST(NullProgramCache, BuildsEveryBuiltInProgram)
{
    for (const char* name :
         {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP,
          GLProgram::SHADER_NAME_POSITION_COLOR, GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR,
          GLProgram::SHADER_NAME_LABEL_NORMAL, GLProgram::SHADER_NAME_POSITION_U_COLOR}) {
        GLProgram* program = GLProgramCache::getInstance()->getGLProgram(name);
        ASSERT_NE(program, nullptr) << name;
        // The second request must return the same object, not a newly built program.
        EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram(name), program) << name;
    }
    EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram("NoSuchProgram"), nullptr);
}

} // namespace
