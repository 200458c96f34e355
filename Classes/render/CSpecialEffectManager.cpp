/*
 * Hands out one shared shader and one shared material per kind from slots filled on demand.
 * Shaders stay in their slots, while materials are counted: each acquireMaterial has to be matched
 * by one releaseMaterial, or the material is kept too long or deleted under another holder.
 */
#include "render/CSpecialEffectManager.h"

#include "render/CEffectMaterial.h"
#include "render/EffectShaderKinds.h"

CSpecialEffectManager* CSpecialEffectManager::getInstance()
{
    static CSpecialEffectManager* manager = new CSpecialEffectManager();
    return manager;
}

CEffectShader* CSpecialEffectManager::getShader(int kind)
{
    if (kind < 0 || kind >= kShaderKinds)
        return nullptr;
    CEffectShader*& slot = m_shaders[static_cast<std::size_t>(kind)];
    if (!slot)
        slot = createEffectShader(kind);
    return slot;
}

CEffectMaterial* CSpecialEffectManager::acquireMaterial(int kind)
{
    if (kind < 0 || kind >= kMaterialKinds)
        return nullptr;
    CEffectMaterial*& slot = m_materials[static_cast<std::size_t>(kind)];
    if (!slot)
        slot = createEffectMaterial(kind);
    if (slot)
        ++slot->m_useCount;
    return slot;
}

void CSpecialEffectManager::releaseMaterial(CEffectMaterial* material)
{
    // With two holders the first release takes the count from 2 to 1 and returns; the second takes
    // it to 0 and goes on to delete.
    if (!material || --material->m_useCount >= 1)
        return;
    const int kind = material->kind();
    // The slot is emptied only if it holds this very object, so releasing a material made
    // elsewhere leaves the shared one in place.
    if (kind >= 0 && kind < kMaterialKinds && m_materials[static_cast<std::size_t>(kind)] == material)
        m_materials[static_cast<std::size_t>(kind)] = nullptr;
    delete material;
}

CEffectMaterial* CSpecialEffectManager::materialSlot(int kind) const
{
    return kind >= 0 && kind < kMaterialKinds ? m_materials[static_cast<std::size_t>(kind)] : nullptr;
}

CEffectShader* CSpecialEffectManager::shaderSlot(int kind) const
{
    return kind >= 0 && kind < kShaderKinds ? m_shaders[static_cast<std::size_t>(kind)] : nullptr;
}
