/*
 * Describes a rectangle of a texture together with its rotation, trim offset and untrimmed size.
 * The texture is either given at once or named by file and loaded when getTexture first needs it;
 * in both cases setTexture holds the reference and the destructor drops it.
 */
#include "2d/CCSpriteFrame.h"

#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

namespace cocos2d {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect)
{
    // Without trimming, the offset is zero and the original size equals the rectangle's.
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    auto* frame = new SpriteFrame();
    frame->initWithTextureFilename(filename, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize)
{
    auto* frame = new SpriteFrame();
    frame->initWithTexture(texture, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame()
{
    if (_texture)
        _texture->release();
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize)
{
    setTexture(texture);
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

// Only stores the name, so it succeeds even if the file does not exist; a bad name shows up later
// as a null from getTexture.
bool SpriteFrame::initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize)
{
    _textureFilename = filename;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

Texture2D* SpriteFrame::getTexture()
{
    // A failed load leaves _texture null, so the next call tries again. A frame made without a
    // file name just returns null.
    if (!_texture && !_textureFilename.empty())
        setTexture(TextureCache::getInstance()->addImage(_textureFilename));
    return _texture;
}

void SpriteFrame::setTexture(Texture2D* texture)
{
    if (texture == _texture)
        return;
    if (texture)
        texture->retain();
    if (_texture)
        _texture->release();
    _texture = texture;
}

// Reads _texture directly, so cloning loads nothing: an unloaded copy keeps the file name and
// loads on its own first use. A loaded texture is shared, with the copy holding its own reference.
SpriteFrame* SpriteFrame::clone() const
{
    auto* copy = new SpriteFrame();
    copy->initWithTextureFilename(_textureFilename, _rect, _rotated, _offset, _originalSize);
    copy->setTexture(_texture);
    copy->_anchorPoint = _anchorPoint;
    copy->_hasAnchorPoint = _hasAnchorPoint;
    copy->autorelease();
    return copy;
}

} // namespace cocos2d
