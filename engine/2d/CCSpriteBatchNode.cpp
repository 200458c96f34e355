/*
 * Holds a texture and lets in only children that pass a check against it. Both addChild overrides
 * ask accepts first and then leave the real work to Node, while creation by file name loads the
 * texture through the cache and joins the path used for a ready texture.
 */
#include "2d/CCSpriteBatchNode.h"

#include "2d/CCSprite.h"
#include "base/CCConsole.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

namespace cocos2d {

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileImage, ssize_t capacity)
{
    auto* node = new SpriteBatchNode();
    if (node->initWithFile(fileImage, capacity)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* tex, ssize_t capacity)
{
    auto* node = new SpriteBatchNode();
    if (node->initWithTexture(tex, capacity)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

SpriteBatchNode::~SpriteBatchNode()
{
    if (_texture)
        _texture->release();
}

// A null texture fails here, which is also how a picture that could not be loaded makes create
// return null.
bool SpriteBatchNode::initWithTexture(Texture2D* tex, ssize_t capacity)
{
    if (!tex || !Node::init())
        return false;
    setTexture(tex);
    // Only reserves room; more children than this can still be added.
    if (capacity > 0)
        _children.reserve(capacity);
    return true;
}

bool SpriteBatchNode::initWithFile(const std::string& fileImage, ssize_t capacity)
{
    return initWithTexture(TextureCache::getInstance()->addImage(fileImage), capacity);
}

void SpriteBatchNode::setTexture(Texture2D* texture)
{
    // Retaining first keeps the texture alive when the same one is set again and this node holds
    // its last reference.
    if (texture)
        texture->retain();
    if (_texture)
        _texture->release();
    _texture = texture;
    _blendFunc = !texture || texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                              : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

bool SpriteBatchNode::accepts(Node* child) const
{
    // A null child also gives a null cast, so it is logged and refused here.
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        log("SpriteBatchNode: only sprites can be added");
        return false;
    }
    // Compares pointers, so a separate texture object with the same pixels does not match.
    if (sprite->getTexture() != _texture) {
        log("SpriteBatchNode: a sprite of another texture is refused");
        return false;
    }
    return true;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag)
{
    if (accepts(child))
        Node::addChild(child, zOrder, tag);
}

void SpriteBatchNode::addChild(Node* child, int zOrder, const std::string& name)
{
    if (accepts(child))
        Node::addChild(child, zOrder, name);
}

} // namespace cocos2d
