#pragma once

#include "math/Mat4.h"

#include <functional>

class CEffectMaterial;
class CEffectShader;

// A canvas's own GL command drawing effect geometry through a material: the material is used with the
// transform, depth testing is off and alpha blends over what is drawn; the shader starts from the transform,
// no grey, white and the whole texture. What the renderer's cache believes is given back afterwards, so the
// draws after the command find the state they expect.
void drawWithEffectMaterial(CEffectMaterial* material, const cocos2d::Mat4& transform,
                            const std::function<void(CEffectShader*)>& draw);
