#pragma once

#include "math/Mat4.h"

namespace cocos2d {
class GLProgram;
class Texture2D;
} // namespace cocos2d

// The map's effect shader: textured, vertex-coloured geometry in the map's own coordinates, which the owner
// maps onto the screen with its transform. Draws set the texture, then use the shader.
class CEffectShader {
public:
    CEffectShader() = default;
    virtual ~CEffectShader() = default;
    CEffectShader(const CEffectShader&) = delete;
    CEffectShader& operator=(const CEffectShader&) = delete;

    virtual void setTexture(cocos2d::Texture2D* texture);
    // Applies the program with the transform and the texture (nothing on the headless renderer).
    virtual void use();
    void setTransform(const cocos2d::Mat4& modelView) { m_transform = modelView; }
    const cocos2d::Mat4& transform() const { return m_transform; }

private:
    static cocos2d::GLProgram* program();

    cocos2d::Texture2D* m_texture = nullptr;
    cocos2d::Mat4 m_transform;
};
