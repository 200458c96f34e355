#include "RenderHarness.h"
#include "SampleSceneTest.h"

#include "autobattle/CAnimatedAutoBattleFiled.h"
#include "autobattle/CAutoBattleCanvas.h"
#include "autobattle/CSprite.h"
#include "autobattle/CSpriteManager.h"
#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "general/CArmyUnit.h"
#include "game/CCombatStatistics.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "2d/CCLayerColor.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "platform/CCImage.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

using namespace cocos2d;
using namespace kiwa::mebattle;

namespace {

// The field's width with the city's weapon column, and its height, in design pixels.
constexpr float kFieldWidth = 1350;
constexpr float kFieldHeight = 645;
const Color4B kFieldGround(46, 58, 40, 255);

// Where a design point of the field lands in the shot (origin bottom left).
struct CanvasPlacement {
    float originX, originTop, scale, height;
    int x(float designX) const { return static_cast<int>(originX + designX * scale); }
    int y(float designY) const { return static_cast<int>(height - (originTop + designY * scale)); }
};

int canvasPixelsNear(Image* shot, const CanvasPlacement& at, float x0, float y0, float x1, float y1, const Color4B& colour,
               int tolerance)
{
    int n = 0;
    for (int y = at.y(y1); y <= at.y(y0); ++y)
        for (int x = at.x(x0); x <= at.x(x1); ++x)
            n += renderharness::near(renderharness::pixelAt(shot, x, y), colour, tolerance);
    return n;
}

} // namespace

// One window size a test: the effect shaders and atlases live for the process, in the first window's context.
class AutoBattleCanvasRender : public SampleSceneTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    renderharness::SizedWindow window{GetParam().first, GetParam().second};

    // Officers of cities of the camp (the player's when own), up to n.
    static std::vector<CGeneral*> officersOf(bool own, std::size_t n)
    {
        std::vector<CGeneral*> out;
        CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        for (int id = 1; id <= 107 && out.size() < n; ++id) {
            CCity* city = CCityManager::getInstance()->findCity(id);
            if (!CCity::isValid(city) || !city->getCityOwner() || (city->getCityOwner() == player) != own)
                continue;
            for (CGeneral* g : city->getOfficerList())
                if (out.size() < n)
                    out.push_back(g);
        }
        return out;
    }

    // Both sides of six in formation cells, the attacker with a siege weapon, the defender's city armed.
    std::unique_ptr<CAnimatedAutoBattleFiled> seededField()
    {
        seedRandom(19);
        const std::vector<CGeneral*> mine = officersOf(true, 6), theirs = officersOf(false, 6);
        EXPECT_EQ(mine.size(), 6u);
        EXPECT_EQ(theirs.size(), 6u);
        static const int kCells[6][2] = {{1, 2}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 0}};
        TABUnitEntry sides[2][CAutoBattleFiled::kSlots] = {};
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 6 && i < static_cast<int>((side == 0 ? mine : theirs).size()); ++i) {
                CArmyUnit& unit = m_units.emplace_back();
                unit.general = (side == 0 ? mine : theirs)[static_cast<std::size_t>(i)];
                unit.armyType = 1 + i % 3;
                unit.soldiers = 1500 + 400 * i + 300 * side;
                unit.morale = 90;
                TABUnitEntry& e = sides[side][i];
                e.unit = &unit;
                e.type = CAnimatedAutoBattleFiled::spriteTypeOf(&unit, 0);
                e.column = kCells[i][0];
                e.row = kCells[i][1];
                e.weapon = side == 0 && i == 1 ? 3 : 7;
                e.formation = 1;
            }
        CGeneral* holder = theirs.front();
        if (holder->getCamp())
            holder->getCamp()->setTech(38, 1);
        auto field = std::make_unique<CAnimatedAutoBattleFiled>();
        field->Setup(sides[0], sides[1], 1, 2500, 1);
        field->linkStatistics(&m_statistics);
        return field;
    }

    // The field centred on the window at its fit scale, over a dark ground.
    Scene* sceneWith(CAutoBattleCanvas*& canvas, CanvasPlacement& at)
    {
        const Size win = Director::getInstance()->getWinSize();
        at.scale = CAutoBattleCanvas::fieldScale();
        at.height = win.height;
        at.originX = (win.width - kFieldWidth * at.scale) / 2;
        at.originTop = (win.height - kFieldHeight * at.scale) / 2;
        Scene* s = Scene::create();
        s->addChild(LayerColor::create(kFieldGround, win.width, win.height));
        canvas = CAutoBattleCanvas::create(Vec2(at.originX, win.height - at.originTop));
        s->addChild(canvas);
        return s;
    }

    static void stepRound(CAnimatedAutoBattleFiled& field)
    {
        for (int calls = 0; calls < 20000 && field.Update(1.0f / 30) != 3; ++calls)
            CGlobalNode::getInstance()->update(1.0f / 30);
    }

    std::deque<CArmyUnit> m_units;
    CCombatStatistics m_statistics;
};

TEST_P(AutoBattleCanvasRender, ASeededFieldAfterSetupAndAfterARound)
{
    {
        const auto [w, h] = GetParam();
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        SCOPED_TRACE(size);
        EXPECT_FLOAT_EQ(CAutoBattleCanvas::fieldScale(), h / 1080.0f);
        auto field = seededField();
        CAutoBattleCanvas* canvas = nullptr;
        CanvasPlacement at{};
        Scene* s = sceneWith(canvas, at);
        canvas->show(field.get());
        ASSERT_EQ(canvas->field(), field.get());

        Image* shot = renderharness::renderScene(s, "autobattle_canvas_setup_" + size);
        ASSERT_NE(shot, nullptr);
        ASSERT_EQ(shot->getWidth(), w);
        // Every unit in its frame on its cell: the player's in blue on the left, the others in red.
        for (const CSprite* sprite : field->sprites().live()) {
            if (sprite->kind() == CSprite::kWeaponKind)
                continue;
            const Color4B frame = sprite->camp() == 0 ? Color4B(60, 110, 190, 255) : Color4B(180, 50, 40, 255);
            EXPECT_GT(canvasPixelsNear(shot, at, sprite->x() - 39, sprite->y() - 40, sprite->x() - 36, sprite->y(), frame, 30),
                      4)
                << sprite->column() << "," << sprite->row();
        }
        // The attacker's siege weapon in the left column and the city's two beside the right edge.
        int weapons = 0;
        for (const CSprite* sprite : field->sprites().live())
            if (sprite->kind() == CSprite::kWeaponKind) {
                ++weapons;
                EXPECT_GT(renderharness::drawnOverCorner(shot), 0);
            }
        EXPECT_EQ(weapons, 3);
        shot->release();

        const std::vector<int> before = [&] {
            std::vector<int> v;
            for (const CArmyUnit& u : m_units)
                v.push_back(u.soldiers);
            return v;
        }();
        stepRound(*field);
        int lost = 0;
        for (std::size_t i = 0; i < m_units.size(); ++i)
            lost += before[i] - m_units[i].soldiers;
        EXPECT_GT(lost, 0) << "the round was fought";
        Image* after = renderharness::renderScene(s, "autobattle_canvas_round_" + size);
        ASSERT_NE(after, nullptr);
        after->release();

        // The field gone while the canvas is still shown: an empty canvas over the ground.
        field.reset();
        EXPECT_EQ(canvas->field(), nullptr);
        Image* empty = renderharness::renderScene(s, "autobattle_canvas_gone_" + size);
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(renderharness::drawnOverCorner(empty), 0);
        empty->release();
        m_units.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, AutoBattleCanvasRender,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.first); });

// The transform puts design pixels s times as large from the canvas origin, y downwards.
TEST(AutoBattleCanvasTransform, DesignPointsLandAtTheWindowsScaleFromTheOrigin)
{
    for (const auto& [w, h] : {std::pair{1920.0f, 1080.0f}, std::pair{1280.0f, 720.0f}}) {
        const float s = std::min(w / 1920, h / 1080);
        const Mat4 m = CAutoBattleCanvas::fieldTransform(w, h, 200, 100, s);
        Vec4 clip;
        m.transformVector(Vec4(181.5f, 64.5f, 0, 1), &clip);
        const float px = (clip.x + 1) / 2 * w, downward = (1 - clip.y) / 2 * h;
        EXPECT_NEAR(px - 200, 181.5f * s, 0.01f) << w;
        EXPECT_NEAR(downward - 100, 64.5f * s, 0.01f) << w;
    }
    EXPECT_FLOAT_EQ(std::min(1280.0f / 1920, 720.0f / 1080), 2.0f / 3);
}
