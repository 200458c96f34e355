/*
 * Wraps a caller's draw callback in the GL state and starting uniforms it needs, then puts depth
 * testing back and brings GL blending in line with the engine's cache.
 */
#include "render/EffectCanvasDraw.h"

#include "render/CEffectMaterial.h"
#include "render/CEffectShader.h"

#include "renderer/CCGLBackend.h"
#include "renderer/ccGLStateCache.h"

#include <epoxy/gl.h>

namespace {

// The uniforms of the normal effect shader, by its table index.
constexpr int kTransformUniform = 0;
// These indices follow kAtlasTable; 1 is left out because it is the texture's entry.
constexpr int kGrayUniform = 2;
constexpr int kColourUniform = 3;
constexpr int kSubSizeUniform = 4;
constexpr int kSubOffsetUniform = 5;

} // namespace

void drawWithEffectMaterial(CEffectMaterial* material, const cocos2d::Mat4& transform,
                            const std::function<void(CEffectShader*)>& draw)
{
    if (material == nullptr)
        return;
    material->apply(transform);
    const bool gl = cocos2d::isOpenGLBackend();
    const GLboolean depth = gl ? glIsEnabled(GL_DEPTH_TEST) : GL_FALSE;
    if (gl)
        glDisable(GL_DEPTH_TEST);
    cocos2d::GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    CEffectShader* shader = material->shader();
    if (shader != nullptr) {
        shader->setUniformMat4(kTransformUniform, transform);
        shader->setUniformFloat(kGrayUniform, 0);
        shader->setUniformVec4(kColourUniform, 1, 1, 1, 1);
        // Size 1 with offset 0 leaves coordinates unchanged in cellUv: 0.3 gives 0 + 0.3 * 1 + 0 *
        // 1 = 0.3.
        shader->setUniformVec2(kSubSizeUniform, 1, 1);
        shader->setUniformVec2(kSubOffsetUniform, 0, 0);
    }
    // The callback also runs when the material has no shader, so it must accept null.
    draw(shader);
    if (gl) {
        if (depth)
            glEnable(GL_DEPTH_TEST);
        cocos2d::GL::blendResetToCache();
    }
}
