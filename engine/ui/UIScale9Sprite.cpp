/*
 * Turns one picture into up to nine textured quads and queues them for drawing. The creation paths
 * that take a picture end in updateWithSprite, which stores the sprite, its rectangle in the
 * texture and the blend mode, then works out the insets and the size. Changes to size, insets,
 * flips or rendering type go through rebuild, which refills _quads from the stored fields, while
 * colour and opacity changes repaint the existing quads in place. The draw call does no geometry
 * work: it hands the finished quads to the renderer with the shader state that setState picked.
 */
#include "ui/UIScale9Sprite.h"

#include <algorithm>

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCConsole.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"

namespace cocos2d::ui {

namespace {

// Shared ending of the create functions: a sprite whose init succeeded goes to the autorelease
// pool, and a failed one is deleted so that the caller gets null. A null `sprite` is fine here, as
// deleting null does nothing.
Scale9Sprite* autoreleasedOrDeleted(Scale9Sprite* sprite, bool ok)
{
    if (sprite != nullptr && ok) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

// Splits one axis of `target` pixels into a near cap, a stretched middle and a far cap. Caps that do not fit
// share the length in proportion to their own sizes and the middle vanishes.
void splitAxis(float nearCap, float farCap, float target, float out[4])
{
    // The four values in `out` are rising edge positions, not lengths. Caps of 20 and 10 on a
    // target of 100 give 0, 20, 90, 100. On a target of 15 they give 0, 10, 10, 15: the caps keep
    // their 2:1 ratio, and the equal inner edges make an empty middle that addQuad drops.
    out[0] = 0.f;
    out[3] = target;
    if (target >= nearCap + farCap) {
        out[1] = nearCap;
        out[2] = target - farCap;
    } else {
        float caps = nearCap + farCap;
        out[1] = out[2] = caps > 0.f ? target * nearCap / caps : 0.f;
    }
}

} // namespace

Scale9Sprite* Scale9Sprite::create()
{
    Scale9Sprite* sprite = new (std::nothrow) Scale9Sprite();
    // The null test comes first in the `&&`, so init is not called when the nothrow allocation
    // failed.
    return autoreleasedOrDeleted(sprite, sprite != nullptr && sprite->init());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets)
{
    Scale9Sprite* sprite = new (std::nothrow) Scale9Sprite();
    return autoreleasedOrDeleted(sprite, sprite != nullptr && sprite->initWithFile(file, rect, capInsets));
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file)
{
    return create(file, Rect::ZERO, capInsets);
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect)
{
    return create(file, rect, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::create(const std::string& file)
{
    return create(file, Rect::ZERO, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets)
{
    Scale9Sprite* sprite = new (std::nothrow) Scale9Sprite();
    return autoreleasedOrDeleted(sprite, sprite != nullptr && sprite->initWithSpriteFrame(spriteFrame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& spriteFrameName, const Rect& capInsets)
{
    Scale9Sprite* sprite = new (std::nothrow) Scale9Sprite();
    return autoreleasedOrDeleted(sprite,
                                 sprite != nullptr && sprite->initWithSpriteFrameName(spriteFrameName, capInsets));
}

// Gives back the two references taken by updateWithSprite and setState.
Scale9Sprite::~Scale9Sprite()
{
    CC_SAFE_RELEASE(_sprite);
    CC_SAFE_RELEASE(_programState);
}

// The picture-taking overloads call this first, so the node has its centred anchor and a shader
// state before a picture arrives. A node that stops here is valid but has no quads.
bool Scale9Sprite::init()
{
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setState(State::NORMAL);
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets)
{
    if (!init() || file.empty()) return false;
    Sprite* sprite = Sprite::create(file);
    if (sprite == nullptr || sprite->getTexture() == nullptr) return false;
    // A file has no sheet entry, so a zero rectangle falls back to the rectangle the loaded sprite
    // reports, and the picture counts as not rotated.
    Rect picture = rect.equals(Rect::ZERO) ? sprite->getTextureRect() : rect;
    return updateWithSprite(sprite, picture, false, capInsets);
}

bool Scale9Sprite::initWithFile(const Rect& capInsets, const std::string& file)
{
    return initWithFile(file, Rect::ZERO, capInsets);
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect)
{
    return initWithFile(file, rect, Rect::ZERO);
}

bool Scale9Sprite::initWithFile(const std::string& file)
{
    return initWithFile(file, Rect::ZERO, Rect::ZERO);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets)
{
    // The frame supplies both the rectangle and the rotation flag, and addQuad needs the two
    // together to find the picture in a sheet.
    if (!init() || spriteFrame == nullptr) return false;
    Sprite* sprite = Sprite::createWithSpriteFrame(spriteFrame);
    if (sprite == nullptr) return false;
    return updateWithSprite(sprite, spriteFrame->getRect(), spriteFrame->isRotated(), capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& spriteFrameName, const Rect& capInsets)
{
    // The lookup runs before init, so an unknown name fails without setting up the node.
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(spriteFrameName);
    if (frame == nullptr) {
        log("Scale9Sprite: no sprite frame \"%s\"", spriteFrameName.c_str());
        return false;
    }
    return initWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::init(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets)
{
    if (!init()) return false;
    // A null sprite counts as success here and leaves an empty node, whereas updateWithSprite
    // returns false for it.
    return sprite == nullptr || updateWithSprite(sprite, rect, rotated, capInsets);
}

bool Scale9Sprite::init(Sprite* sprite, const Rect& rect, const Rect& capInsets)
{
    return init(sprite, rect, false, capInsets);
}

// Replaces the picture and everything derived from it. The order matters: the rectangle gives
// _originalSize, applyInsets measures against that size, and setPreferredSize then rebuilds the
// quads from both.
bool Scale9Sprite::updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets)
{
    if (sprite == nullptr) return false;
    Texture2D* texture = sprite->getTexture();
    // Retaining before releasing keeps the sprite alive when the caller passes the one already
    // held.
    sprite->retain();
    CC_SAFE_RELEASE(_sprite);
    _sprite = sprite;
    _spriteRect = rect;
    if (_spriteRect.equals(Rect::ZERO) && texture != nullptr)
        _spriteRect = Rect(Vec2::ZERO, texture->getContentSize());
    _spriteRotated = rotated;
    _originalSize = _spriteRect.size;
    // Blend function and colour handling are chosen as a pair: with premultiplied texels,
    // colourQuads must scale the vertex colour by the opacity too. A sprite without a texture
    // counts as premultiplied. This overwrites a blend function set earlier through setBlendFunc.
    bool premultiplied = texture == nullptr || texture->hasPremultipliedAlpha();
    _blendFunc = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    _opacityModifyRGB = premultiplied;
    applyInsets(capInsets);
    setPreferredSize(_originalSize);
    return true;
}

// Goes through updateWithSprite, so the preferred size returns to the frame's own size; a caller
// that wants the old size must set it again afterwards. A null frame leaves the current picture as
// it is.
void Scale9Sprite::setSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets)
{
    if (spriteFrame == nullptr) return;
    Sprite* sprite = Sprite::createWithSpriteFrame(spriteFrame);
    if (sprite != nullptr) updateWithSprite(sprite, spriteFrame->getRect(), spriteFrame->isRotated(), capInsets);
}

void Scale9Sprite::setPreferredSize(const Size& size)
{
    // Negative sizes become zero, so Size(-5, 40) is stored as 0 by 40 and yields no quads.
    _preferredSize = Size(std::max(0.f, size.width), std::max(0.f, size.height));
    // The qualified call is needed: the override in this class calls setPreferredSize, so an
    // unqualified call would recurse without end.
    Node::setContentSize(_preferredSize);
    rebuild();
}

void Scale9Sprite::setContentSize(const Size& size)
{
    setPreferredSize(size);
}

void Scale9Sprite::applyInsets(const Rect& capInsets)
{
    // The rectangle is stored as requested, so getCapInsets can differ from the four clamped inset
    // fields that the slicing uses.
    _capInsets = capInsets;
    float w = _originalSize.width, h = _originalSize.height;
    // For a 30 by 60 picture, the zero rectangle becomes a centre at (10, 20) of size 10 by 20.
    Rect centre = capInsets.equals(Rect::ZERO) ? Rect(w / 3.f, h / 3.f, w / 3.f, h / 3.f) : capInsets;
    // Insets reaching past the picture would make slices with negative sizes; keep them inside it.
    float x = std::clamp(centre.origin.x, 0.f, w);
    float y = std::clamp(centre.origin.y, 0.f, h);
    // The limit uses the already clamped x, so it can't be negative. With a width of 30, x = 20
    // and a requested centre width of 25, the centre is cut to 10 and the right inset becomes 0.
    float cw = std::clamp(centre.size.width, 0.f, w - x);
    float ch = std::clamp(centre.size.height, 0.f, h - y);
    _insetLeft = x;
    _insetTop = y;
    _insetRight = w - x - cw;
    _insetBottom = h - y - ch;
}

void Scale9Sprite::setCapInsets(const Rect& insets)
{
    applyInsets(insets);
    rebuild();
}

// Converts one inset back to a centre rectangle and keeps the other three. With a width of 30 and
// a right inset of 10, a left inset of 5 gives a centre 15 wide. A left inset of 25 would give -5,
// which applyInsets clamps to 0, so the right inset shrinks to 5.
void Scale9Sprite::setInsetLeft(float inset)
{
    setCapInsets(Rect(inset, _insetTop, _originalSize.width - inset - _insetRight,
                      _originalSize.height - _insetTop - _insetBottom));
}

void Scale9Sprite::setInsetTop(float inset)
{
    setCapInsets(Rect(_insetLeft, inset, _originalSize.width - _insetLeft - _insetRight,
                      _originalSize.height - inset - _insetBottom));
}

// When the two insets don't fit, the left one wins: with a width of 30 and a left inset of 10,
// asking for 25 here ends as 20.
void Scale9Sprite::setInsetRight(float inset)
{
    setCapInsets(Rect(_insetLeft, _insetTop, _originalSize.width - _insetLeft - inset,
                      _originalSize.height - _insetTop - _insetBottom));
}

void Scale9Sprite::setInsetBottom(float inset)
{
    setCapInsets(Rect(_insetLeft, _insetTop, _originalSize.width - _insetLeft - _insetRight,
                      _originalSize.height - _insetTop - inset));
}

void Scale9Sprite::setScale9Enabled(bool enabled)
{
    setRenderingType(enabled ? RenderingType::SLICE : RenderingType::SIMPLE);
}

void Scale9Sprite::setRenderingType(RenderingType type)
{
    _renderingType = type;
    rebuild();
}

// The quads don't depend on the state, so no rebuild is needed; the next draw uses the new shader
// state.
void Scale9Sprite::setState(State state)
{
    _state = state;
    const char* program = state == State::GRAY ? GLProgram::SHADER_NAME_POSITION_GRAYSCALE
                                               : GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    GLProgramState* programState = GLProgramState::getOrCreateWithGLProgramName(program);
    if (programState == _programState) return;
    // The new state is retained before the old one is released, and _programState holds one
    // reference at a time.
    CC_SAFE_RETAIN(programState);
    CC_SAFE_RELEASE(_programState);
    _programState = programState;
}

void Scale9Sprite::setFlippedX(bool flippedX)
{
    _flippedX = flippedX;
    rebuild();
}

void Scale9Sprite::setFlippedY(bool flippedY)
{
    _flippedY = flippedY;
    rebuild();
}

// Adds one slice. `v` is the target rectangle in node space, measured from the bottom left; `p` is
// the matching part of the picture, measured from the top left.
void Scale9Sprite::addQuad(const Rect& v, const Rect& p)
{
    // Empty slices are dropped here, so a zero inset or a vanished middle needs no special case in
    // rebuild.
    if (v.size.width <= 0.f || v.size.height <= 0.f || p.size.width <= 0.f || p.size.height <= 0.f) return;
    Texture2D* texture = _sprite != nullptr ? _sprite->getTexture() : nullptr;
    float tw = texture != nullptr ? float(texture->getPixelsWide()) : 0.f;
    float th = texture != nullptr ? float(texture->getPixelsHigh()) : 0.f;
    if (tw <= 0.f || th <= 0.f) return;

    V3F_C4B_T2F_Quad quad{};
    float x1 = v.getMinX(), x2 = v.getMaxX(), y1 = v.getMinY(), y2 = v.getMaxY();
    // A flip mirrors the whole grid, so the picture's left column ends up at the right edge.
    if (_flippedX) {
        // Vertices move while the texture coordinates stay with their corners, which mirrors the
        // image inside the slice as well. At a preferred width of 100, a slice from 0 to 20
        // becomes 100 to 80.
        x1 = _preferredSize.width - x1;
        x2 = _preferredSize.width - x2;
    }
    if (_flippedY) {
        y1 = _preferredSize.height - y1;
        y2 = _preferredSize.height - y2;
    }
    quad.bl.vertices = Vec3(x1, y1, 0.f);
    quad.br.vertices = Vec3(x2, y1, 0.f);
    quad.tl.vertices = Vec3(x1, y2, 0.f);
    quad.tr.vertices = Vec3(x2, y2, 0.f);

    // `p` is in picture pixels from the top left. A sheet that turned the picture stores its x axis downwards
    // and its upward y axis to the right.
    const Rect& r = _spriteRect;
    if (_spriteRotated) {
        // Take a 40 by 20 picture stored turned at the sheet's origin, where it covers 20 by 40.
        // For the whole picture, left is 0, right is 20 / tw, top is 0 and bottom is 40 / th.
        float left = (r.origin.x + r.size.height - p.getMaxY()) / tw;
        float right = (r.origin.x + r.size.height - p.getMinY()) / tw;
        float top = (r.origin.y + p.getMinX()) / th;
        float bottom = (r.origin.y + p.getMaxX()) / th;
        quad.bl.texCoords = Tex2F(left, top);
        quad.br.texCoords = Tex2F(left, bottom);
        quad.tl.texCoords = Tex2F(right, top);
        quad.tr.texCoords = Tex2F(right, bottom);
    } else {
        float left = (r.origin.x + p.getMinX()) / tw;
        float right = (r.origin.x + p.getMaxX()) / tw;
        float top = (r.origin.y + p.getMinY()) / th;
        float bottom = (r.origin.y + p.getMaxY()) / th;
        // Texture rows count downwards and node y upwards, so the bottom vertices take the larger
        // v.
        quad.bl.texCoords = Tex2F(left, bottom);
        quad.br.texCoords = Tex2F(right, bottom);
        quad.tl.texCoords = Tex2F(left, top);
        quad.tr.texCoords = Tex2F(right, top);
    }
    _quads.push_back(quad);
}

// Clears first, so a node without a sprite ends with no quads. Both paths must finish with
// colourQuads, since addQuad leaves the vertex colours at zero.
void Scale9Sprite::rebuild()
{
    _quads.clear();
    if (_sprite == nullptr) return;
    float w = _originalSize.width, h = _originalSize.height;
    float pw = _preferredSize.width, ph = _preferredSize.height;
    if (_renderingType == RenderingType::SIMPLE) {
        addQuad(Rect(0.f, 0.f, pw, ph), Rect(0.f, 0.f, w, h));
        colourQuads();
        return;
    }
    // Picture columns and rows (rows from the top) against target columns and rows (from the bottom).
    const float px[4] = {0.f, _insetLeft, w - _insetRight, w};
    const float py[4] = {0.f, _insetTop, h - _insetBottom, h};
    float tx[4], ty[4];
    splitAxis(_insetLeft, _insetRight, pw, tx);
    // The bottom inset is the near cap here because target y starts at the bottom. Insets of 5 at
    // the bottom and 10 at the top, on a height of 50, give 0, 5, 40, 50.
    splitAxis(_insetBottom, _insetTop, ph, ty);
    for (int row = 0; row < 3; ++row) {
        // Picture row 0 is the top one; it lands in the top target row.
        float vy1 = ty[2 - row], vy2 = ty[3 - row];
        for (int col = 0; col < 3; ++col) {
            Rect vertices(tx[col], vy1, tx[col + 1] - tx[col], vy2 - vy1);
            Rect picture(px[col], py[row], px[col + 1] - px[col], py[row + 1] - py[row]);
            addQuad(vertices, picture);
        }
    }
    colourQuads();
}

void Scale9Sprite::colourQuads()
{
    Color4B colour(_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity);
    if (_opacityModifyRGB) {
        // The product is computed as an int, so it doesn't overflow a byte: 200 at opacity 128
        // gives 25600 / 255, cut to 100.
        colour.r = GLubyte(colour.r * _displayedOpacity / 255);
        colour.g = GLubyte(colour.g * _displayedOpacity / 255);
        colour.b = GLubyte(colour.b * _displayedOpacity / 255);
    }
    for (V3F_C4B_T2F_Quad& quad : _quads) quad.bl.colors = quad.br.colors = quad.tl.colors = quad.tr.colors = colour;
}

// Node's version runs first because it refreshes _displayedColor, which colourQuads reads.
void Scale9Sprite::updateDisplayedColor(const Color3B& parentColor)
{
    Node::updateDisplayedColor(parentColor);
    colourQuads();
}

void Scale9Sprite::updateDisplayedOpacity(GLubyte parentOpacity)
{
    Node::updateDisplayedOpacity(parentOpacity);
    colourQuads();
}

void Scale9Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (_quads.empty() || _sprite == nullptr || _sprite->getTexture() == nullptr || _programState == nullptr) return;
    // The command refers to the data in _quads and is itself queued by address, so both have to
    // stay in place until the renderer has processed the frame.
    _command.init(_globalZOrder, _sprite->getTexture()->getName(), _programState, _blendFunc, _quads.data(),
                  ssize_t(_quads.size()), transform, flags);
    renderer->addCommand(&_command);
}

} // namespace cocos2d::ui
