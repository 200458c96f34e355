#pragma once

#include "render/CBigMapShader.h"

#include <vector>

// The big-map shader that remembers each use: the texture and the water frame cell in effect.
class RecordingShader : public CBigMapShader {
public:
    struct Use {
        cocos2d::Texture2D* texture;
        Vec2f subSize, subOffset;
    };
    void use() override { uses.push_back({texture(), subSize(), subOffset()}); }
    std::vector<Use> uses;
};
