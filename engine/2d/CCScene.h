#pragma once

#include "2d/CCNode.h"

namespace cocos2d {

// The root of a tree that the director runs; it covers the design size and is anchored at its centre with
// its bottom-left corner at the origin.
class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithSize(const Size& size);

    bool init() override;
    virtual bool initWithSize(const Size& size);

    // Visits the tree into the renderer with the given eye transform.
    virtual void render(Renderer* renderer, const Mat4& eyeTransform);

protected:
    Scene();
    ~Scene() override;
};

} // namespace cocos2d
