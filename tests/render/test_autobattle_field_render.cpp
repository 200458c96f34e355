#include "RenderHarness.h"
#include "SampleSceneTest.h"

#include "autobattle/CABAtlasTable.h"
#include "autobattle/CABEffects.h"
#include "autobattle/CSprite.h"
#include "autobattle/CSpriteManager.h"
#include "general/CArmyUnit.h"
#include "general/CGeneral.h"
#include "render/CEffectMaterial.h"
#include "render/CEffectShader.h"
#include "render/CSpecialEffectManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCRenderer.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace cocos2d;
using namespace kiwa::mebattle;

namespace {

constexpr float kScale = 2.0f / 3; // 720 / 1080
constexpr float kOriginX = 190;
constexpr float kOriginY = 110; // from the window's top

// Draws the field's sprites and effects as the auto-battle screen will: design pixels, y downwards, scaled to the window,
// with the normal effect material, no depth test, alpha blending.
class FieldNode : public Node {
public:
    static FieldNode* create(std::function<void(CEffectMaterial*)> draw)
    {
        auto* node = new FieldNode();
        node->m_draw = std::move(draw);
        node->autorelease();
        return node;
    }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override
    {
        m_command.init(_globalZOrder, transform, flags);
        m_command.func = [this] { drawField(); };
        renderer->addCommand(&m_command);
    }

private:
    void drawField()
    {
        glClearColor(0.18f, 0.22f, 0.16f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        CEffectMaterial* material = CSpecialEffectManager::getInstance()->acquireMaterial(0);
        Mat4 toClip, origin, scale;
        Mat4::createOrthographicOffCenter(0, 1280, 720, 0, -1, 1, &toClip);
        Mat4::createTranslation(kOriginX, kOriginY, 0, &origin);
        Mat4::createScale(kScale, kScale, kScale, &scale);
        const Mat4 m = toClip * origin * scale;
        material->apply(m);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        CEffectShader* shader = material->shader();
        shader->setUniformMat4(0, m);
        shader->setUniformFloat(2, 0);
        shader->setUniformVec4(3, 1, 1, 1, 1);
        shader->setUniformVec2(4, 1, 1);
        shader->setUniformVec2(5, 0, 0);
        m_draw(material);
        CSpecialEffectManager::getInstance()->releaseMaterial(material);
        // The window shows no alpha, but the saved shot would be read back premultiplied by it.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    std::function<void(CEffectMaterial*)> m_draw;
    CustomCommand m_command;
};

// A design point of the field in the shot's coordinates (origin bottom left).
int shotX(float x)
{
    return static_cast<int>(kOriginX + x * kScale);
}
int shotY(float y)
{
    return static_cast<int>(720 - (kOriginY + y * kScale));
}

// Pixels of the design box (x0..x1, y0..y1) near the colour.
int pixelsNear(Image* shot, float x0, float y0, float x1, float y1, const Color4B& colour, int tolerance)
{
    int n = 0;
    for (int y = shotY(y1); y <= shotY(y0); ++y)
        for (int x = shotX(x0); x <= shotX(x1); ++x)
            n += renderharness::near(renderharness::pixelAt(shot, x, y), colour, tolerance);
    return n;
}

} // namespace

class AutoBattleFieldRender : public SampleSceneTest {
protected:
    renderharness::GameSizedWindow window;

    // The first officer of a city of the camp (the player's when own), or null.
    static CGeneral* officerOf(bool own)
    {
        CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        for (int id = 1; id <= 107; ++id) {
            CCity* city = CCityManager::getInstance()->findCity(id);
            if (!CCity::isValid(city) || !city->getCityOwner() || city->getOfficerList().empty())
                continue;
            if ((city->getCityOwner() == player) == own)
                return city->getOfficerList().front();
        }
        return nullptr;
    }
};

TEST_F(AutoBattleFieldRender, TwoUnitsAWeaponALossAndABoom)
{
    CGeneral* mine = officerOf(true);
    CGeneral* theirs = officerOf(false);
    ASSERT_TRUE(mine && theirs);
    CArmyUnit ownUnit, enemyUnit;
    ownUnit.general = mine;
    ownUnit.armyType = 1;
    ownUnit.soldiers = 2480;
    enemyUnit.general = theirs;
    enemyUnit.armyType = 2;
    enemyUnit.soldiers = 1650;

    CSpriteManager sprites;
    auto* own = new CSprite(nullptr, &ownUnit, 0, 0, 1, 0, 7, 1);
    own->PlaceAt(3, 2);
    sprites.Add(own);
    auto* enemy = new CSprite(nullptr, &enemyUnit, 1, 1, 0, 1, 7, 0);
    enemy->PlaceAt(4, 2);
    sprites.Add(enemy);
    auto* weapon = new CWeaponSprite(nullptr, mine, 0, 3);
    weapon->PlaceInSlot(1);
    sprites.Add(weapon);
    ASSERT_EQ(enemy->TakeDamage(372, 0), 372);
    enemy->Update(0.98f); // near the end of its second the loss has risen 49 pixels, clear of the portrait

    CABEffectList effects;
    const float between = (own->x() + enemy->x()) / 2;
    effects.Add(new CABEffectBoom(between, own->y(), kMeleeAtlas));
    effects.Update(0.15f); // frame 4 of 12

    Scene* scene = Scene::create();
    scene->addChild(FieldNode::create([&](CEffectMaterial* material) {
        sprites.Draw(material);
        effects.Draw(material);
    }));
    Image* shot = renderharness::renderScene(scene, "autobattle_field");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->getWidth(), 1280);

    // The player's general in the blue frame, the other in the red one (the frame's 4-pixel border on the left).
    EXPECT_GT(pixelsNear(shot, own->x() - 39, own->y() - 40, own->x() - 36, own->y(), {60, 110, 190, 255}, 30), 10);
    EXPECT_GT(pixelsNear(shot, enemy->x() - 39, enemy->y() - 40, enemy->x() - 36, enemy->y(), {180, 50, 40, 255}, 30),
              10);
    // The rising loss in red over the enemy, 1 s long, and the burst between the two.
    EXPECT_GT(pixelsNear(shot, enemy->x() - 50, enemy->y() - 90, enemy->x() + 50, enemy->y() - 50, {243, 62, 36, 255},
                         40),
              20);
    EXPECT_NE(enemy->damageNumber(), nullptr);
    EXPECT_GT(pixelsNear(shot, between - 20, own->y() - 20, between + 20, own->y() + 20, {230, 140, 30, 255}, 50), 20);
    // The weapon's picture in the left column, slot 1.
    EXPECT_GT(pixelsNear(shot, weapon->x() - 30, weapon->y() - 45, weapon->x() + 30, weapon->y() + 15,
                         {150, 80, 40, 255}, 20),
              100);
    // The soldier counts: light digits right of the soldier icon.
    EXPECT_GT(pixelsNear(shot, own->x() - 20, own->y() + 28, own->x() + 30, own->y() + 52, {243, 225, 182, 255}, 30),
              10);
    shot->release();
}
