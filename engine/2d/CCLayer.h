#pragma once

#include "2d/CCNode.h"

namespace cocos2d {

// A full-screen container: it covers the design size, anchored at its centre with its bottom-left corner at
// its position.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer();
    ~Layer() override;
};

} // namespace cocos2d
