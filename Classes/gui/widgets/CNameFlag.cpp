/*
 * Keeps a flag as two quads, the composed picture and one glyph, whose geometries come from the
 * registry of the map it stands on. A new colour or text makes setText compose the texture from
 * two shared pictures and look the glyph up; a new position or alpha changes numbers only. Each
 * such change ends in rebuildVertices, which writes both quads, so draw only binds what is ready.
 * The shared pictures are read when the first flag is constructed and stay until purgePictures.
 */
#include "gui/widgets/CNameFlag.h"

#include "common/CCharTextureManager32.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "render/CEffectShader.h"
#include "render/CGeometryRegistry.h"

#include "base/CCConsole.h"
#include "base/ccUTF8.h"
#include "platform/CCImage.h"
#include "renderer/CCTexture2D.h"

#include <cmath>
#include <utility>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kPixels = CNameFlag::kPictureWidth * CNameFlag::kPictureHeight;
constexpr const char* kBackgroundPicture = "res/elements/a1/flag_bk.png";
constexpr const char* kMaskPicture = "res/elements/a1/flag_fg.png";
// The picture is drawn a little larger than it is: 54 x 58 around the flag's point.
constexpr float kHalfWidth = 27.f;
constexpr float kHalfHeight = 29.f;

using Pixels = std::vector<std::uint32_t>;

// A picture of the flag's size as 32-bit RGBA pixels in memory order. A missing or wrongly sized picture
// reads as transparent, so a flag still draws (in plain camp colour where the mask would be).
Pixels readPicture(const char* path, std::uint32_t fill)
{
    Pixels pixels(kPixels, fill);
    cocos2d::Image image;
    // The length test guards the copy below: 50 x 55 pixels of four bytes are 11000 bytes, and an
    // image decoded to three bytes a pixel holds only 8250.
    if (!image.initWithImageFile(path) || image.getWidth() != CNameFlag::kPictureWidth ||
        image.getHeight() != CNameFlag::kPictureHeight || image.getDataLen() < kPixels * 4) {
        cocos2d::logWarning("name flag: %s is missing or not %d x %d", path, CNameFlag::kPictureWidth,
                            CNameFlag::kPictureHeight);
        return pixels;
    }
    std::memcpy(pixels.data(), image.getData(), kPixels * 4);
    return pixels;
}

struct SharedPictures {
    Pixels background;
    Pixels mask;
};

std::unique_ptr<SharedPictures>& sharedPictureSlot()
{
    static std::unique_ptr<SharedPictures> pictures;
    return pictures;
}

// The background fails to transparent and the mask to opaque white, so without a mask every pixel
// takes the camp colour. The reference holds only until purgePictures.
const SharedPictures& sharedPictures()
{
    constexpr std::uint32_t kTransparent = 0;
    constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;
    std::unique_ptr<SharedPictures>& pictures = sharedPictureSlot();
    if (!pictures)
        pictures = std::make_unique<SharedPictures>(
            SharedPictures{readPicture(kBackgroundPicture, kTransparent), readPicture(kMaskPicture, kOpaqueWhite)});
    return *pictures;
}

TEffectVertex vertex(float x, float y, float u, float v, float r, float g, float b, float a)
{
    return TEffectVertex{x, y, 0.f, r, g, b, a, u, v};
}

} // namespace

// Flags already built keep their look, since their textures hold their own composed pixels.
void CNameFlag::purgePictures()
{
    sharedPictureSlot().reset();
}

CNameFlag::CNameFlag(int onBigMap) : m_onBigMap(onBigMap)
{
    sharedPictures();
    m_flagGeometry = createRegisteredGeometry(registry());
    m_textGeometry = createRegisteredGeometry(registry());
}

CNameFlag::~CNameFlag()
{
    release();
}

// m_onBigMap is const, so release turns to the same side the constructor took the geometries from.
CGeometryRegistry* CNameFlag::registry() const
{
    return m_onBigMap ? getBigMapGeometries() : getBattleMapGeometries();
}

// Nothing makes the geometries again, so a released flag draws nothing even after another setText.
void CNameFlag::release()
{
    if (m_flagTexture) {
        m_flagTexture->release();
        m_flagTexture = nullptr;
    }
    registry()->release(m_flagGeometry);
    registry()->release(m_textGeometry);
    m_flagGeometry = nullptr;
    m_textGeometry = nullptr;
    m_text.clear();
    m_glyph = nullptr;
}

// A new text at a new place builds the vertices twice, once in each call.
void CNameFlag::setup(float x, float y, float lift, int colourIndex, const std::string& text)
{
    setText(colourIndex, text);
    setPosition(x, y, lift);
}

void CNameFlag::buildFlagTexture(int colourIndex)
{
    cocos2d::Color4B camp;
    cocos2d::Color4B text;
    getCampColors(&text, colourIndex, &camp);
    m_textColour = {text.r, text.g, text.b, text.a};
    // Red goes into the lowest byte, which gives R, G, B, A in memory on a little-endian machine:
    // camp colour (200, 40, 16) becomes 0xFF1028C8. The camp's own alpha is not used.
    const std::uint32_t tinted = static_cast<std::uint32_t>(camp.r) | static_cast<std::uint32_t>(camp.g) << 8 |
                                 static_cast<std::uint32_t>(camp.b) << 16 | 0xFF000000u;
    const SharedPictures& pictures = sharedPictures();
    Pixels pixels(kPixels);
    // Only a mask pixel of exactly opaque white is tinted. A soft edge such as 0xFEFFFFFF keeps
    // the background pixel; nothing is blended.
    for (int i = 0; i < kPixels; ++i)
        pixels[i] = pictures.mask[i] == 0xFFFFFFFFu ? tinted : pictures.background[i];
    // The flag holds one reference from new, so the old texture has to be given back before the
    // pointer is replaced.
    if (m_flagTexture)
        m_flagTexture->release();
    m_flagTexture = new cocos2d::Texture2D();
    m_flagTexture->initWithData(pixels.data(), kPixels * 4, cocos2d::Texture2D::PixelFormat::RGBA8888, kPictureWidth,
                                kPictureHeight, cocos2d::Size(kPictureWidth, kPictureHeight));
}

void CNameFlag::setText(int colourIndex, const std::string& text)
{
    std::u16string next;
    // Text that is not valid UTF-8 counts as empty: the flag then shows no character instead of
    // keeping the old one.
    if (!cocos2d::StringUtils::UTF8ToUTF16(text, next))
        next.clear();
    // The map sets its flags every frame: the same flag again builds no new picture.
    if (m_flagTexture && colourIndex == m_colourIndex && next == m_text) {
        // The glyph is looked up again: the glyph atlas may have been rebuilt since.
        const TCharGlyph* glyph = nullptr;
        for (char16_t code : m_text)
            glyph = CCharTextureManager32::getInstance()->getGlyph(code, code >= 128);
        // The vertices hold copies of the glyph's texture coordinates, so another glyph means
        // writing them again.
        if (glyph != m_glyph) {
            m_glyph = glyph;
            rebuildVertices();
        }
        return;
    }
    m_colourIndex = colourIndex;
    buildFlagTexture(colourIndex);
    m_text = std::move(next);
    m_glyph = nullptr;
    // The flag carries one character: the glyph kept is the last one's.
    for (char16_t code : m_text)
        m_glyph = CCharTextureManager32::getInstance()->getGlyph(code, code >= 128);
    rebuildVertices();
}

void CNameFlag::setPosition(float x, float y, float lift)
{
    const int newX = static_cast<int>(std::trunc(x));
    // Both parts are cut before subtracting: y 100.2 with lift 20.9 gives 100 - 20 = 80, where
    // cutting the difference 79.3 would give 79.
    const int newY = static_cast<int>(std::trunc(y)) - static_cast<int>(std::trunc(lift));
    if (newX == m_x && newY == m_y)
        return;
    m_x = newX;
    m_y = newY;
    rebuildVertices();
}

// The alpha reaches the picture only; rebuildVertices writes the character with alpha 1.
void CNameFlag::setAlpha(float alpha)
{
    m_alpha = alpha;
    rebuildVertices();
}

void CNameFlag::rebuildVertices()
{
    ++m_vertexBuilds;
    const float x = static_cast<float>(m_x);
    const float y = static_cast<float>(m_y);
    // Two separate triangles, so two corners appear twice. Colour 1, 1, 1 leaves the texture as
    // composed, since the camp colour is already in its pixels.
    const TEffectVertex flag[6] = {
        vertex(x + kHalfWidth, y - kHalfHeight, 1, 0, m_red, m_green, m_blue, m_alpha),
        vertex(x + kHalfWidth, y + kHalfHeight, 1, 1, m_red, m_green, m_blue, m_alpha),
        vertex(x - kHalfWidth, y + kHalfHeight, 0, 1, m_red, m_green, m_blue, m_alpha),
        vertex(x - kHalfWidth, y + kHalfHeight, 0, 1, m_red, m_green, m_blue, m_alpha),
        vertex(x - kHalfWidth, y - kHalfHeight, 0, 0, m_red, m_green, m_blue, m_alpha),
        vertex(x + kHalfWidth, y - kHalfHeight, 1, 0, m_red, m_green, m_blue, m_alpha),
    };
    if (m_flagGeometry)
        m_flagGeometry->setVertices(flag, 6);
    // The text quad is emptied, or the geometry would still hold the previous character.
    if (m_text.empty() || !m_glyph) {
        if (m_textGeometry)
            m_textGeometry->setVertices(nullptr, 0);
        return;
    }
    // Narrow characters take half a cell.
    const float w = m_text.front() <= 128 ? m_cellWidth / 2 : m_cellWidth;
    const float h = m_cellHeight;
    // The character is centred on the point and raised by 2. At (100, 80) with 20 x 20 cells a
    // wide one covers x 90 to 110 and y 68 to 88, a narrow one x 95 to 105.
    const float left = x - w / 2;
    const float top = y - h / 2 - 2;
    const float r = m_textColour[0];
    const float g = m_textColour[1];
    const float b = m_textColour[2];
    // Top left, top right, bottom left, bottom right: the order a triangle strip needs to fill the
    // rectangle from four vertices.
    m_textVertices = {vertex(left, top, m_glyph->uLeft, m_glyph->vTop, r, g, b, 1.f),
                      vertex(left + w, top, m_glyph->uRight, m_glyph->vTop, r, g, b, 1.f),
                      vertex(left, top + h, m_glyph->uLeft, m_glyph->vBottom, r, g, b, 1.f),
                      vertex(left + w, top + h, m_glyph->uRight, m_glyph->vBottom, r, g, b, 1.f)};
    if (m_textGeometry)
        m_textGeometry->setVertices(m_textVertices.data(), 4);
}

void CNameFlag::draw(CEffectShader* shader) const
{
    if (!m_visible || !shader || !m_flagGeometry)
        return;
    shader->setTexture(m_flagTexture);
    shader->use();
    m_flagGeometry->bindAttributes(shader);
    m_flagGeometry->draw(CEffectGeometry::kTriangles);
    m_flagGeometry->endDraw();
    if (m_text.empty() || !m_glyph || !m_textGeometry)
        return;
    // The glyph is read at draw time, so after the atlas was rebuilt setText has to run before the
    // next draw.
    shader->setTexture(m_glyph->texture);
    shader->use();
    m_textGeometry->bindAttributes(shader);
    m_textGeometry->draw(CEffectGeometry::kTriangleStrip);
    m_textGeometry->endDraw();
}
