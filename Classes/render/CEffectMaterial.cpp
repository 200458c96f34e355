/*
 * Makes the drawing materials by number and gives them a shared shader with its first values.
 * createEffectMaterial picks a maker from a table, the maker constructs the object and runs
 * init(), and init() fetches the shader from the manager before calling the class's
 * setInitialUniforms(). The slot numbers used there are places in the shader's own uniform table.
 */
#include "render/CEffectMaterial.h"

#include "render/CEffectShader.h"
#include "render/CSpecialEffectManager.h"
#include "render/EffectMaterialKinds.h"

int CEffectMaterial::init()
{
    // The base kind takes no shader, so m_shader stays null and apply() does nothing.
    if (m_kind == kBaseKind)
        return 0;
    m_shader = CSpecialEffectManager::getInstance()->getShader(m_shaderKind);
    // The overrides below use m_shader unchecked, so they may run only when the manager returned
    // one.
    if (m_shader)
        setInitialUniforms();
    m_spare = nullptr;
    return 0;
}

int CEffectMaterial::apply(const cocos2d::Mat4& modelView)
{
    if (m_shader)
        m_shader->use(modelView);
    return 0;
}

void CWaterFallMaterial::setInitialUniforms()
{
    m_shader->setUniformVec4(0, 1, 1, 0, 0);
    m_shader->setUniformFloat(1, 0);
    m_shader->setUniformFloat(3, 1);
}

void CCityLightMaterial::setInitialUniforms()
{
    m_shader->setUniformVec4(0, 1, 1, 0, 0);
    m_shader->setUniformVec4(1, 1, 1, 0, 0);
    m_shader->setUniformFloat(2, 0);
}

// The three materials below write values that do not fit their shader's table; nothing in the game takes
// them. They write the same slots with the same values, which the program state keeps only where the types
// agree with the program's declarations.
void CWaterMaterial::setInitialUniforms()
{
    m_shader->setUniformVec4(0, 1.5f, 1, 0, 0);
    for (int index : {1, 2, 3})
        m_shader->setUniformVec4(index, 1.5f, 1.5f, 0, 0);
    m_shader->setUniformFloat(4, 20);
    m_shader->setUniformFloat(5, -15.4f);
    m_shader->setUniformFloat(6, -0.39f);
    // Slot 7 is passed over and keeps what it held.
    for (int index : {8, 9, 10})
        m_shader->setUniformVec4(index, 1, 1, 1, 1);
}

void CBuildingMaterial::setInitialUniforms()
{
    m_shader->setUniformVec4(0, 1, 1, 0, 0);
    m_shader->setUniformVec4(1, 1, 1, 0, 0);
    m_shader->setUniformFloat(2, 0);
}

void CHaloMaterial::setInitialUniforms()
{
    m_shader->setUniformVec4(0, 1, 1, 0, 0);
    m_shader->setUniformVec4(1, 1, 1, 0, 0);
    m_shader->setUniformFloat(2, 0);
    m_shader->setUniformVec4(4, 0, 0, 0, 1);
    m_shader->setUniformFloat(5, 1);
}

void CRainMaterial::setInitialUniforms()
{
    m_shader->setUniformVec2(1, 0, 0);
}

void CRainMeshMaterial::setInitialUniforms()
{
    m_shader->setUniformVec2(1, 0, 0);
}

namespace {

template <class T> CEffectMaterial* made()
{
    // init() runs after construction because it calls a virtual method: from the base constructor,
    // setInitialUniforms() would reach the empty base version.
    auto* material = new T();
    material->init();
    return material;
}

} // namespace

CEffectMaterial* createEffectMaterial(int kind)
{
    using Maker = CEffectMaterial* (*)();
    // The position is the kind: 0 makes CNormalMaterial, 3 CWaterMaterial and 17
    // CSimBattleMapMaterial, so an entry inserted between them would renumber those after it. Kind
    // 18, the base, falls outside and gives null.
    static const Maker makers[] = {made<CNormalMaterial>,    made<CWaterFallMaterial>,  made<CCityLightMaterial>,
                                   made<CWaterMaterial>,     made<CBuildingMaterial>,   made<CHaloMaterial>,
                                   made<CRainMaterial>,      made<CRainMeshMaterial>,   made<CTestMaterial>,
                                   made<CBombMaterial>,      made<CWaterSmokeMaterial>, made<CRiverMaterial>,
                                   made<CSkyFireMaterial>,   made<CLaunchFireMaterial>, made<CBigMapMaterial>,
                                   made<CBattleMapMaterial>, made<CCitySceneMaterial>,  made<CSimBattleMapMaterial>};
    if (kind < 0 || kind >= static_cast<int>(sizeof(makers) / sizeof(makers[0])))
        return nullptr;
    return makers[kind]();
}
