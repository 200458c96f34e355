#include "render/CEffectMaterial.h"
#include "render/CEffectTexture.h"
#include "render/CSpecialEffectManager.h"
#include "render/EffectShaderKinds.h"

#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCTexture2D.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const cocos2d::UniformValue* stored(const CEffectShader& shader, int index)
{
    return shader.programState()->getUniformValue(shader.uniformLocation(index));
}

cocos2d::Texture2D* madeTexture()
{
    auto* texture = new cocos2d::Texture2D();
    const unsigned char pixel[4] = {255, 255, 255, 255};
    texture->initWithData(pixel, 4, cocos2d::Texture2D::PixelFormat::RGBA8888, 1, 1, cocos2d::Size(1, 1));
    return texture;
}

} // namespace

TEST(EffectShaders, TheFactoryMakesEveryKindWithItsTableAndNothingAbove12)
{
    struct Case {
        int kind, kindField, mainIndex;
        const char* firstUniform;
    };
    const Case cases[] = {{0, 0, 1, "u_Transform"},  {1, 1, 1, "u_Transform"},   {2, 2, 2, "u_MainTex_ST"},
                          {3, 3, 3, "u_MainTex_ST"}, {4, 3, 3, "u_MainTex_ST"},  {5, 5, 3, "u_MainTex_ST"},
                          {6, 6, 0, "u_Texture"},    {7, 7, 1, "u_Transform"},   {8, 8, 0, "u_Texture"},
                          {9, 9, 1, "u_Transform"},  {10, 10, 1, "u_Transform"}, {11, 11, 1, "u_Transform"},
                          {12, 12, 2, "ViewSize"}};
    for (const Case& c : cases) {
        std::unique_ptr<CEffectShader> shader(createEffectShader(c.kind));
        ASSERT_NE(shader, nullptr) << c.kind;
        EXPECT_EQ(shader->kind(), c.kindField) << c.kind;
        EXPECT_EQ(shader->mainTextureIndex(), c.mainIndex) << c.kind;
        ASSERT_NE(shader->program(), nullptr) << c.kind;
        EXPECT_EQ(shader->uniformLocation(0), shader->program()->getUniformLocation(c.firstUniform)) << c.kind;
        EXPECT_GE(shader->positionLocation(), 0) << c.kind;
    }
    EXPECT_NE(dynamic_cast<CCityLightShader*>(std::unique_ptr<CEffectShader>(createEffectShader(4)).get()), nullptr);
    for (int kind : {-1, 13, 14})
        EXPECT_EQ(createEffectShader(kind), nullptr) << kind;
}

TEST(EffectShaders, TheBigMapShaderSendsEveryIndexedTextureToItsAlphaTexture)
{
    std::unique_ptr<CEffectShader> shader(createEffectShader(9));
    cocos2d::Texture2D* texture = madeTexture();
    shader->setTexture(1, texture);
    ASSERT_NE(stored(*shader, 2), nullptr);
    EXPECT_EQ(stored(*shader, 2)->texture, texture) << "u_Texture1";
    EXPECT_EQ(stored(*shader, 1), nullptr) << "u_Texture untouched";
    shader.reset();
    texture->release();
}

TEST(EffectShaders, SkippingClassesBindAnEffectTextureOnlyWhenItChanges)
{
    std::unique_ptr<CEffectShader> rain(createEffectShader(6));
    CEffectTexture a;
    CEffectTexture b;
    cocos2d::Texture2D* ta = madeTexture();
    cocos2d::Texture2D* tb = madeTexture();
    a.initWithTexture(ta, 0x2600, 0x2900);
    b.initWithTexture(tb, 0x2600, 0x2900);
    rain->setMainEffectTexture(&a);
    EXPECT_EQ(stored(*rain, 0)->texture, ta);
    rain->setMainTexture(tb);
    EXPECT_EQ(stored(*rain, 0)->texture, ta) << "engine textures are not taken by this class";
    rain->setMainEffectTexture(&b);
    EXPECT_EQ(stored(*rain, 0)->texture, tb);

    std::unique_ptr<CEffectShader> normal(createEffectShader(0));
    normal->setMainEffectTexture(&a);
    normal->setMainEffectTexture(nullptr);
    EXPECT_EQ(stored(*normal, 1)->texture, ta) << "a null texture changes nothing for the normal shader";
    std::unique_ptr<CEffectShader> battle(createEffectShader(10));
    battle->setMainEffectTexture(&a);
    battle->setMainEffectTexture(nullptr);
    EXPECT_EQ(stored(*battle, 1)->texture, nullptr) << "the battle shader binds none";
}

TEST(EffectMaterials, AMaterialLivesWhileItIsHeldAndAFreshOneFollowsTheLastRelease)
{
    CSpecialEffectManager* manager = CSpecialEffectManager::getInstance();
    CEffectMaterial* first = manager->acquireMaterial(15);
    CEffectMaterial* second = manager->acquireMaterial(15);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->useCount(), 2);
    EXPECT_EQ(first->shader(), manager->getShader(10));
    manager->releaseMaterial(first);
    EXPECT_EQ(first->useCount(), 1);
    EXPECT_EQ(manager->materialSlot(15), first);
    manager->releaseMaterial(second);
    EXPECT_EQ(manager->materialSlot(15), nullptr) << "deleted, slot emptied";
    CEffectMaterial* third = manager->acquireMaterial(15);
    EXPECT_EQ(third->useCount(), 1);
    manager->releaseMaterial(third);
    EXPECT_EQ(manager->acquireMaterial(18), nullptr);
    EXPECT_EQ(manager->acquireMaterial(-1), nullptr);
}

TEST(EffectMaterials, MaterialsOfOneShaderKindShareItsShaderAndItsValues)
{
    CSpecialEffectManager* manager = CSpecialEffectManager::getInstance();
    EXPECT_EQ(manager->getShader(10), manager->getShader(10));
    CEffectMaterial* river = manager->acquireMaterial(11);
    CEffectMaterial* waterfall = manager->acquireMaterial(1);
    ASSERT_NE(river, nullptr);
    ASSERT_NE(waterfall, nullptr);
    EXPECT_EQ(river->shader(), waterfall->shader());
    EXPECT_EQ(river->shader()->kind(), 2);
    const cocos2d::UniformValue* alpha = stored(*river->shader(), 3);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->floats[0], 1.0f) << "u_Alpha from the waterfall material's init";
    manager->releaseMaterial(river);
    manager->releaseMaterial(waterfall);
    CEffectMaterial* launch = manager->acquireMaterial(13);
    manager->releaseMaterial(launch);
    EXPECT_EQ(manager->materialSlot(13), nullptr);
}
