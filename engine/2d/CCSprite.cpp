/*
 * Keeps one textured quad up to date and hands it to the renderer. The init variants funnel into
 * one initWithTexture, which sets the texture first and the rectangle second, because texture
 * coordinates are fractions of the texture's pixel size. Later changes of frame, rectangle or flip
 * run through setTextureRect, which rebuilds coordinates and vertices together; colour and opacity
 * go through updateColor. Texture, program state and sprite frame are reference counted: retained
 * when set, released when replaced or in the destructor.
 */
#include "2d/CCSprite.h"

#include <utility>
#include <vector>

#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCConsole.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

namespace cocos2d {

namespace {

// The function-local static is built on first use, so a provider can be installed even during
// static initialisation of another source file.
Sprite::MissingTextureProvider& missingProvider()
{
    static Sprite::MissingTextureProvider provider;
    return provider;
}

// 16 x 16 magenta and black squares of 4 pixels: unmistakable on screen, and no file needed.
Texture2D* builtInStandIn()
{
    static Texture2D* texture = nullptr;
    if (!texture || (texture->getName() == 0 && isOpenGLBackend())) {
        std::vector<unsigned char> pixels(16 * 16 * 4);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // The parity of the square's column plus row picks the colour: pixel (5, 0) gives
                // 1 + 0, odd, so black; pixel (5, 5) gives 1 + 1, even, so magenta.
                bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
                unsigned char* p = &pixels[size_t(y * 16 + x) * 4];
                p[0] = magenta ? 255 : 0;
                p[1] = 0;
                p[2] = magenta ? 255 : 0;
                p[3] = 255;
            }
        if (texture)
            texture->release();
        texture = new Texture2D();
        texture->initWithData(pixels.data(), ssize_t(pixels.size()), Texture2D::PixelFormat::RGBA8888, 16, 16,
                              Size(16, 16));
        // Nearest-pixel sampling keeps the edges of the squares sharp when the sprite is scaled
        // up.
        texture->setAliasTexParameters();
    }
    return texture;
}

} // namespace

void Sprite::setMissingTextureProvider(MissingTextureProvider provider)
{
    missingProvider() = std::move(provider);
}

// An installed provider has the last word: if it returns null, the checker board is not used
// instead. Installing an empty function brings the checker board back.
Texture2D* Sprite::getMissingTexture(const std::string& filename)
{
    if (missingProvider())
        return missingProvider()(filename);
    return builtInStandIn();
}

// Like the other factories, returns an autoreleased sprite, so a caller that keeps it without
// adding it to a parent must retain it. A failed init deletes the sprite directly, as it has not
// yet been handed to the autorelease pool.
Sprite* Sprite::create()
{
    auto* sprite = new Sprite();
    if (sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::create(const std::string& filename)
{
    auto* sprite = new Sprite();
    if (sprite->initWithFile(filename)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect)
{
    auto* sprite = new Sprite();
    if (sprite->initWithFile(filename, rect)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    auto* sprite = new Sprite();
    if (sprite->initWithTexture(texture)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    auto* sprite = new Sprite();
    if (sprite->initWithTexture(texture, rect, rotated)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame)
{
    auto* sprite = new Sprite();
    if (sprite->initWithSpriteFrame(spriteFrame)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& spriteFrameName)
{
    auto* sprite = new Sprite();
    if (sprite->initWithSpriteFrameName(spriteFrameName)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite::Sprite() = default;

Sprite::~Sprite()
{
    if (_spriteFrame)
        _spriteFrame->release();
    if (_texture)
        _texture->release();
    if (_glProgramState)
        _glProgramState->release();
}

// A sprite without a texture is valid: it has zero size and draw skips it until a texture and
// rectangle are set. The three-argument overload is called because the one-argument one refuses
// null.
bool Sprite::init()
{
    return initWithTexture(nullptr, Rect::ZERO, false);
}

bool Sprite::initWithFile(const std::string& filename)
{
    if (filename.empty())
        return false;
    _fileName = filename;
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        texture = getMissingTexture(filename);
        if (texture)
            log("Sprite: showing a stand-in for \"%s\"", filename.c_str());
    }
    if (!texture)
        return false;
    Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, size.width, size.height));
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect)
{
    if (filename.empty())
        return false;
    _fileName = filename;
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    if (!texture)
        return false;
    Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, size.width, size.height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _flippedX = _flippedY = false;
    _quad = V3F_C4B_T2F_Quad{};
    _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = Color4B::WHITE;
    // A program state chosen before a repeated init is kept; the default is fetched only when
    // there is none.
    if (!_glProgramState)
        setGLProgramState(
            GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

// initWithTexture sizes the node to the trimmed rectangle and centres the anchor. setSpriteFrame
// must follow, since it puts in the untrimmed size, the trim offset and the frame's own anchor, if
// it has one.
bool Sprite::initWithSpriteFrame(SpriteFrame* spriteFrame)
{
    if (!spriteFrame)
        return false;
    bool ok = initWithTexture(spriteFrame->getTexture(), spriteFrame->getRect(), spriteFrame->isRotated());
    setSpriteFrame(spriteFrame);
    return ok;
}

bool Sprite::initWithSpriteFrameName(const std::string& spriteFrameName)
{
    if (spriteFrameName.empty())
        return false;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(spriteFrameName);
    if (frame)
        return initWithSpriteFrame(frame);
    Texture2D* standIn = getMissingTexture(spriteFrameName);
    if (!standIn)
        return false;
    log("Sprite: no sprite frame \"%s\"; showing a stand-in", spriteFrameName.c_str());
    return initWithTexture(standIn);
}

// Retains the new state before releasing the old one. Null is accepted and leaves the sprite
// without a state.
void Sprite::setGLProgramState(GLProgramState* state)
{
    if (state == _glProgramState)
        return;
    if (state)
        state->retain();
    if (_glProgramState)
        _glProgramState->release();
    _glProgramState = state;
}

void Sprite::setTexture(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture)
        texture = getMissingTexture(filename);
    setTexture(texture);
    if (texture) {
        Size size = texture->getContentSize();
        setTextureRect(Rect(0, 0, size.width, size.height));
    }
}

// Leaves rectangle, vertices and texture coordinates alone, so a caller switching to a texture of
// another size must call setTextureRect afterwards. The blend function is chosen anew even for the
// same texture, so a custom one has to be set after this call.
void Sprite::setTexture(Texture2D* texture)
{
    if (texture != _texture) {
        if (texture)
            texture->retain();
        if (_texture)
            _texture->release();
        _texture = texture;
    }
    updateBlendFunc();
}

// Premultiplied textures need vertex colours multiplied by opacity as well, so the blend function
// and _opacityModifyRGB change together, and updateColor then rewrites the quad. No texture counts
// as premultiplied.
void Sprite::updateBlendFunc()
{
    bool premultiplied = !_texture || _texture->hasPremultipliedAlpha();
    _blendFunc = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    _opacityModifyRGB = premultiplied;
    updateColor();
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    // The order matters: setTextureCoords reads the rotation flag, and updateVertices reads the
    // content size and _rect.
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);
    updateVertices();
}

// Places the trimmed rectangle inside the untrimmed content size. With content 100 x 80, rectangle
// 60 x 40 and offset (5, -10), the corner is at (5 + 20, -10 + 20) = (25, 10) and the quad reaches
// (85, 50). Flipped in x, the offset becomes -5 and the left edge 15, so the trimmed margins are
// mirrored too.
void Sprite::updateVertices()
{
    Vec2 relative = _unflippedOffsetPositionFromCenter;
    if (_flippedX)
        relative.x = -relative.x;
    if (_flippedY)
        relative.y = -relative.y;
    _offsetPosition.x = relative.x + (_contentSize.width - _rect.size.width) / 2;
    _offsetPosition.y = relative.y + (_contentSize.height - _rect.size.height) / 2;
    float x1 = _offsetPosition.x, y1 = _offsetPosition.y;
    float x2 = x1 + _rect.size.width, y2 = y1 + _rect.size.height;
    _quad.bl.vertices = Vec3(x1, y1, 0);
    _quad.br.vertices = Vec3(x2, y1, 0);
    _quad.tl.vertices = Vec3(x1, y2, 0);
    _quad.tr.vertices = Vec3(x2, y2, 0);
}

void Sprite::setTextureCoords(const Rect& rect)
{
    if (!_texture)
        return;
    float w = float(_texture->getPixelsWide()), h = float(_texture->getPixelsHigh());
    if (w <= 0 || h <= 0)
        return;
    // A rotated frame lies on its side in the texture, while rect.size keeps the upright size. A
    // 60 x 40 rectangle at the origin of a 128 x 128 texture covers 40 across and 60 down, so
    // right is 0.3125 and bottom 0.46875. The sprite's x axis runs down the texture, which is why
    // flipping in x swaps top and bottom here.
    if (_rectRotated) {
        float left = rect.origin.x / w, right = (rect.origin.x + rect.size.height) / w;
        float top = rect.origin.y / h, bottom = (rect.origin.y + rect.size.width) / h;
        if (_flippedX)
            std::swap(top, bottom);
        if (_flippedY)
            std::swap(left, right);
        _quad.bl.texCoords = Tex2F(left, top);
        _quad.br.texCoords = Tex2F(left, bottom);
        _quad.tl.texCoords = Tex2F(right, top);
        _quad.tr.texCoords = Tex2F(right, bottom);
    } else {
        float left = rect.origin.x / w, right = (rect.origin.x + rect.size.width) / w;
        float top = rect.origin.y / h, bottom = (rect.origin.y + rect.size.height) / h;
        if (_flippedX)
            std::swap(left, right);
        if (_flippedY)
            std::swap(top, bottom);
        // The rectangle is measured from the texture's top, so the lower vertices take the larger
        // vertical coordinate.
        _quad.bl.texCoords = Tex2F(left, bottom);
        _quad.br.texCoords = Tex2F(right, bottom);
        _quad.tl.texCoords = Tex2F(left, top);
        _quad.tr.texCoords = Tex2F(right, top);
    }
}

void Sprite::setSpriteFrame(const std::string& spriteFrameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(spriteFrameName);
    if (frame)
        setSpriteFrame(frame);
    else
        log("Sprite: no sprite frame \"%s\"", spriteFrameName.c_str());
}

void Sprite::setSpriteFrame(SpriteFrame* newFrame)
{
    if (!newFrame)
        return;
    if (newFrame != _spriteFrame) {
        newFrame->retain();
        if (_spriteFrame)
            _spriteFrame->release();
        _spriteFrame = newFrame;
    }
    // Must be set before setTextureRect, whose updateVertices reads it.
    _unflippedOffsetPositionFromCenter = newFrame->getOffset();
    Texture2D* texture = newFrame->getTexture();
    // Skipping an unchanged texture keeps a custom blend function while an animation steps through
    // the frames of one sheet.
    if (texture != _texture)
        setTexture(texture);
    setTextureRect(newFrame->getRect(), newFrame->isRotated(), newFrame->getOriginalSize());
    if (newFrame->hasAnchorPoint())
        setAnchorPoint(newFrame->getAnchorPoint());
}

// Built from the current state, so it also works for a sprite that never had a frame. Flips and
// the anchor point are not carried over.
SpriteFrame* Sprite::getSpriteFrame() const
{
    return SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffsetPositionFromCenter,
                                          _contentSize);
}

// Compares texture and rectangle only; offset, rotation and original size are ignored.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    return frame && frame->getTexture() == _texture && frame->getRect().equals(_rect);
}

void Sprite::setFlippedX(bool flippedX)
{
    if (_flippedX == flippedX)
        return;
    _flippedX = flippedX;
    // Passing the current values again mirrors both the texture coordinates and the trim offset.
    setTextureRect(_rect, _rectRotated, _contentSize);
}

void Sprite::setFlippedY(bool flippedY)
{
    if (_flippedY == flippedY)
        return;
    _flippedY = flippedY;
    setTextureRect(_rect, _rectRotated, _contentSize);
}

// The choice lasts until the next setTexture, which derives the flag from the texture again.
void Sprite::setOpacityModifyRGB(bool modify)
{
    if (_opacityModifyRGB != modify) {
        _opacityModifyRGB = modify;
        updateColor();
    }
}

void Sprite::updateColor()
{
    Color4B color(_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity);
    // Scales by opacity in integer arithmetic, rounding down: red 200 at opacity 128 gives 25600 /
    // 255 = 100.
    if (_opacityModifyRGB) {
        color.r = GLubyte(color.r * _displayedOpacity / 255);
        color.g = GLubyte(color.g * _displayedOpacity / 255);
        color.b = GLubyte(color.b * _displayedOpacity / 255);
    }
    _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = color;
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!_texture || _rect.size.width <= 0 || _rect.size.height <= 0)
        return;
    // The command and the quad are members because the renderer is given their addresses; locals
    // would be gone once draw returns.
    _quadCommand.init(_globalZOrder, _texture->getName(), _glProgramState, _blendFunc, &_quad, 1, transform, flags);
    renderer->addCommand(&_quadCommand);
}

} // namespace cocos2d
