#pragma once

#include <string>

#include "2d/CCNode.h"
#include "base/ccTypes.h"

namespace cocos2d {

class Texture2D;

// A parent for sprites of one texture. The renderer already merges consecutive quads of one texture into one
// draw call, so the batch node only guards that its children use its texture and draws nothing itself.
class SpriteBatchNode : public Node {
public:
    static const int DEFAULT_CAPACITY = 29;

    static SpriteBatchNode* create(const std::string& fileImage, ssize_t capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture2D* tex, ssize_t capacity = DEFAULT_CAPACITY);

    bool initWithTexture(Texture2D* tex, ssize_t capacity = DEFAULT_CAPACITY);
    bool initWithFile(const std::string& fileImage, ssize_t capacity = DEFAULT_CAPACITY);

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

    // Only sprites of the batch node's texture are taken; anything else is logged and refused.
    void addChild(Node* child, int zOrder, int tag) override;
    void addChild(Node* child, int zOrder, const std::string& name) override;
    using Node::addChild;

protected:
    SpriteBatchNode() = default;
    ~SpriteBatchNode() override;
    bool accepts(Node* child) const;

    Texture2D* _texture = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace cocos2d
