#pragma once

#include "math/Mat4.h"

class CEffectShader;

// A way of drawing: one shared effect shader kind and the first uniform values given to it. Materials of one
// shader kind share its shader and so its values: the last one made sets them, and what a caller sets through
// one is seen through the others. Handed out with a use count by CSpecialEffectManager.
class CEffectMaterial {
public:
    static constexpr int kBaseKind = 18;

    CEffectMaterial(int kind, int shaderKind) : m_kind(kind), m_shaderKind(shaderKind) {}
    virtual ~CEffectMaterial() = default;
    CEffectMaterial(const CEffectMaterial&) = delete;
    CEffectMaterial& operator=(const CEffectMaterial&) = delete;

    // Takes the shader from the manager and sets the class's first uniforms; 0.
    virtual int init();
    // Uses the shader with the model-view matrix; 0.
    virtual int apply(const cocos2d::Mat4& modelView);

    int kind() const { return m_kind; }
    CEffectShader* shader() const { return m_shader; }
    int useCount() const { return m_useCount; }

protected:
    // The class's first uniform values, by the shader's table index.
    virtual void setInitialUniforms() {}

    int m_kind;
    int m_shaderKind;
    CEffectShader* m_shader = nullptr;
    void* m_spare = nullptr;

private:
    friend class CSpecialEffectManager;
    int m_useCount = 0;
};

// A new material of the kind (0 to 17) after its init, with use count 0; null for other kinds.
CEffectMaterial* createEffectMaterial(int kind);
