#pragma once

#include <array>

class CEffectMaterial;
class CEffectShader;

// The one home of the effect shaders and materials: each shader kind is made once and kept for the run;
// materials are handed out by kind with a use count, so a scene takes one when it opens and gives it back when
// it closes, and the last holder's release deletes it.
class CSpecialEffectManager {
public:
    static constexpr int kShaderKinds = 13;
    static constexpr int kMaterialKinds = 18;

    static CSpecialEffectManager* getInstance();

    // The shader of the kind (0 to 12), made on the first request; null for other kinds.
    CEffectShader* getShader(int kind);
    // The material of the kind (0 to 17), made when absent; its use count goes up. Null for other kinds.
    CEffectMaterial* acquireMaterial(int kind);
    // Its use count goes down; below 1 its slot is emptied and it is deleted.
    void releaseMaterial(CEffectMaterial* material);

    CEffectMaterial* materialSlot(int kind) const;
    CEffectShader* shaderSlot(int kind) const;

private:
    CSpecialEffectManager() = default;

    std::array<CEffectShader*, kShaderKinds> m_shaders{};
    std::array<CEffectMaterial*, kMaterialKinds> m_materials{};
};
