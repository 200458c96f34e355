#pragma once

#include "render/CEffectShader.h"

// The big map's shader (kind 9): atlas cells of a texture (the water's animation frames), a second texture
// whose alpha can replace the first's (the portrait mask), and a colour multiplied into every fragment;
// fragments with alpha below 0.01 are dropped. Every texture set by table index goes to the alpha texture
// u_Texture1. The big map's layers set their values through the named setters below, which keep them for the
// next use(); use() without a matrix takes the transform set with setTransform as u_Transform.
class CBigMapShader : public CEffectShader {
public:
    struct Vec2f {
        float x = 0, y = 0;
    };
    struct Colour {
        float r = 1, g = 1, b = 1, a = 1;
    };

    CBigMapShader() : CEffectShader(9, MainTexture::Bind) {}
    int init() override;
    using CEffectShader::setTexture;
    int setTexture(int index, cocos2d::Texture2D* texture) override;

    void setTexture(cocos2d::Texture2D* texture) override { m_texture = texture; }
    void setTexture1(cocos2d::Texture2D* texture) { m_texture1 = texture; }
    void setTextType(float type) { m_textType = type; }
    void setColour(const Colour& colour) { m_colour = colour; }
    void setSubSize(float w, float h) { m_subSize = {w, h}; }
    void setSubOffset(float x, float y) { m_subOffset = {x, y}; }
    // Back to the values every layer may assume: no mask, white, the whole texture.
    void resetUniforms();
    // Builds the program on first use (on the GL backend), uploads the kept values and applies it.
    using CEffectShader::use;
    void use() override;

    cocos2d::Texture2D* texture() const { return m_texture; }
    cocos2d::Texture2D* texture1() const { return m_texture1; }
    float textType() const { return m_textType; }
    const Colour& colour() const { return m_colour; }
    Vec2f subSize() const { return m_subSize; }
    Vec2f subOffset() const { return m_subOffset; }

private:
    cocos2d::Texture2D* m_texture = nullptr;
    cocos2d::Texture2D* m_texture1 = nullptr;
    float m_textType = 0;
    Colour m_colour;
    Vec2f m_subSize{1, 1};
    Vec2f m_subOffset{0, 0};
};
