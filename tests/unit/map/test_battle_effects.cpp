/*
 * Exercises the battle effects: reuse through the pool, callbacks, visibility, projectile flight
 * and the states of gate, ladder and dust. An effect is usually acquired from the pool, shown or
 * launched on a tile, stepped with Update until that answers false, and released. Effects in the
 * layer's list are released by TearDown; those outside it must be released by the test itself. The
 * battle speed is a field of the shared layer that scales some effects, so tests that change it
 * set it back to 1.
 */
#include <gtest/gtest.h>

#include "BattleLayerFixtures.h"
#include "EffectShaderProbe.h"
#include "common/SpriteRes.h"
#include "map/BattleEffects.h"
#include "map/CImpactEffects.h"
#include "map/CMapTile.h"
#include "map/CProjectileEffects.h"
#include "map/CTileManager.h"
#include "render/CEffectGeometry.h"

#include <cmath>

namespace {

// Adds tile geometry to the battle layer and returns leftover effects to the pool. The order in
// TearDown matters: the effects are released and the list emptied while the layer still exists,
// and the sprite resources are dropped last, when no listed effect is in use any more.
class BattleEffectsTest : public BattleLayerTest {
protected:
    void SetUp() override
    {
        BattleLayerTest::SetUp();
        grid->DeriveTileGeometry(); // screen points and 3-D positions, as the set-up gives them
    }
    void TearDown() override
    {
        for (CMapEffectSprite* effect : layer->m_effectSprites)
            CMapObjectPool::getInstance()->releaseEffectSprite(effect);
        layer->m_effectSprites.clear();
        BattleLayerTest::TearDown();
        clearSpriteResCache(getBattleSpriteResCache());
    }
    CMapObjectPool* pool() { return CMapObjectPool::getInstance(); }
};

} // namespace

// Sets each property away from its default, sends the effect through the pool and checks that none
// of it survives. Only the geometry is meant to outlive the release.
TEST_F(BattleEffectsTest, APooledEffectComesBackAliveVisibleOpaqueWithoutOwnerOrCallbacks)
{
    CBattleUnit* owner = addUnit(kSideFirst, 1, 1, 2, 2);
    CBomoEffect* hit = pool()->acquireBomoEffect();
    hit->ShowOnTile(grid->GetTile(2, 2), "effect_firetrap0.txt");
    EXPECT_EQ(hit->m_drawLayer, -1) << "a ground file";
    int finished = 0, frames = 0;
    hit->SetOnFinished([&finished](CMapEffectSprite*) { ++finished; });
    hit->SetOnFrame([&frames](CBomoEffect*, int) { ++frames; });
    layer->AddEffectSprite(hit, owner);
    EXPECT_EQ(hit->m_owner.Get(), owner);
    // Dead, hidden and a quarter opaque: values that differ from the defaults, so a property
    // missed by the reset would show up below.
    hit->Kill();
    hit->m_visible = false;
    hit->SetAlpha(0.25f);
    // Taken back before it ended: its callbacks never fire, not even in its next use.
    layer->m_effectSprites.clear();
    ASSERT_TRUE(pool()->releaseEffectSprite(hit));
    CBomoEffect* again = pool()->acquireBomoEffect();
    // The remaining checks mean something only if the pool hands out the very same object, so the
    // test stops here otherwise.
    ASSERT_EQ(again, hit);
    EXPECT_TRUE(again->IsAlive());
    EXPECT_TRUE(again->m_visible);
    EXPECT_EQ(again->m_alpha, 1.0f);
    EXPECT_EQ(again->m_drawLayer, 1) << "back over the units";
    EXPECT_EQ(again->m_owner.Get(), nullptr);
    EXPECT_FALSE(again->HasOnFinished());
    EXPECT_FALSE(again->HasOnFrame());
    EXPECT_NE(again->Geometry(), nullptr) << "the geometry is kept";
    again->ShowOnTile(grid->GetTile(2, 2), "effect_hurt0.txt");
    EXPECT_EQ(again->m_drawLayer, 1);
    // Plays the effect for at most 100 * 0.05 = 5 seconds. Together with the Finish that follows,
    // this gives a callback left over from the first use its chance to fire; both counters must
    // stay 0.
    for (int i = 0; i < 100 && again->Update(0.05f); ++i) {
    }
    again->Finish();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(frames, 0);
    pool()->releaseEffectSprite(again);
}

TEST_F(BattleEffectsTest, AFinishCallbackFiresOnceAndTheOwnerIsRebound)
{
    CBattleUnit* first = addUnit(kSideFirst, 1, 1, 1, 1);
    CPersistentEffect* effect = pool()->acquirePersistentEffect();
    effect->ShowOnTile(grid->GetTile(1, 1), "effect_usual.txt", -1);
    int calls = 0;
    effect->SetOnFinished([&calls](CMapEffectSprite*) { ++calls; });
    layer->AddEffectSprite(effect, first);
    effect->Finish();
    // The second call must find no callback left, which keeps calls at 1.
    effect->Finish();
    EXPECT_EQ(calls, 1);
    layer->AddEffectSprite(effect, nullptr);
    EXPECT_EQ(effect->m_owner.Get(), nullptr) << "an effect added without owner keeps none of its last one";
    // Emptied before the release by hand; otherwise TearDown would release the same effect a
    // second time.
    layer->m_effectSprites.clear();
    pool()->releaseEffectSprite(effect);
}

TEST_F(BattleEffectsTest, TheOwnerDecidesWhetherTheEffectShows)
{
    // For the first side fog does not matter. The second side's effect disappears if its owner is
    // in fog or carries the hidden buff, and a neutral owner's effect is not shown even without
    // either.
    struct Case {
        int side, inFog, hidden;
        bool shows;
    } cases[] = {{kSideFirst, 1, 0, true},
                 {kSideSecond, 0, 0, true},
                 {kSideSecond, 1, 0, false},
                 {kSideSecond, 0, 1, false},
                 {kSideNeutral, 0, 0, false}};
    for (const Case& c : cases) {
        FakeUnit owner(c.side);
        owner.m_inFog = c.inFog;
        if (c.hidden)
            owner.buffs.insert(kBuffHidden);
        CBomoEffect effect;
        // This effect is built on the stack and not acquired, so it is reset by hand to start from
        // the same values.
        effect.Reset();
        effect.ShowOnTile(grid->GetTile(3, 3), "effect_usual.txt");
        // Linked directly instead of through AddEffectSprite, so the layer never holds a pointer
        // to this local effect.
        effect.m_owner.Link(&owner);
        EffectShowProbe probe;
        effect.Draw(&probe);
        // Visibility is judged by drawing: a hidden effect must not reach the point where a
        // texture is used.
        EXPECT_EQ(probe.textures > 0, c.shows) << c.side << " " << c.inFog << " " << c.hidden;
    }
}

// The file name selects launch height and arc. Launching a second file on the reused stone shows
// that the 200 and 0.3 of the first do not leak into it.
TEST_F(BattleEffectsTest, AStoneOfTheCatapultFileThenAnotherFliesWithTheResetValues)
{
    CStoneEffect* stone = pool()->acquireStoneEffect();
    stone->Launch("toushiji_stone.txt", 0, 0, 4, 3);
    EXPECT_EQ(stone->m_launchHeight, 200);
    EXPECT_FLOAT_EQ(stone->m_arcRatio, 0.3f);
    ASSERT_TRUE(pool()->releaseEffectSprite(stone));
    CStoneEffect* again = pool()->acquireStoneEffect();
    ASSERT_EQ(again, stone);
    again->Launch("firebottle.txt", 0, 0, 4, 3);
    EXPECT_EQ(again->m_launchHeight, 0);
    EXPECT_FLOAT_EQ(again->m_arcRatio, 0.1f);
    pool()->releaseEffectSprite(again);
    CArrowSprite* arrow = pool()->acquireArrow();
    arrow->Launch("arrow_chuanglu.txt", 0, 0, 4, 3);
    EXPECT_EQ(arrow->m_launchHeight, 60);
    EXPECT_FLOAT_EQ(arrow->m_arcRatio, 0.2f);
    // The same arrow is launched again without passing through the pool, so Launch itself must
    // replace the height of 60 by 100.
    arrow->Launch("arrow_common.txt", 0, 0, 4, 3);
    EXPECT_EQ(arrow->m_launchHeight, 100);
    pool()->releaseEffectSprite(arrow);
}

TEST_F(BattleEffectsTest, AFlightLastsItsLengthOverAThousandAndStopsAtTheTarget)
{
    for (const char* file : {"arrow_common.txt", "piliche_stone.txt"}) {
        for (int speed : {1, 2}) {
            layer->m_battleSpeed = speed;
            // The arrow and stone pointers have different types, and the conditional operator
            // needs one common type. Casting one branch to the base lets the other convert
            // implicitly.
            CParabloaobjectManager* p = IsArrowFile(file) ? static_cast<CParabloaobjectManager*>(pool()->acquireArrow())
                                                          : pool()->acquireStoneEffect();
            p->Launch(file, 1, 1, 7, 4);
            const CMapTile* s = grid->GetTile(1, 1);
            const CMapTile* t = grid->GetTile(7, 4);
            // The flight starts m_launchHeight above the source tile, so the height is taken off
            // the vertical difference. For equal ground and a height of 100 the vector falls by
            // 100.
            const cocos2d::Vec3 d(t->worldX - s->worldX, t->worldY - s->worldY,
                                  t->worldZ - s->worldZ - p->m_launchHeight);
            EXPECT_NEAR(p->m_flightLength, d.length(), 0.01f) << file;
            const float dt = 0.002f;
            int steps = 0;
            float lastRemaining = p->m_flightLength;
            while (p->Update(dt)) {
                ++steps;
                // The effect stores the squared distance; the root makes it comparable with
                // m_flightLength, which is a plain length.
                const float remaining = std::sqrt(p->m_remainingSq);
                EXPECT_LT(remaining, lastRemaining) << "the drawn point only comes closer";
                lastRemaining = remaining;
                // Ends the test if a projectile never arrives: 100000 steps of 0.002 are 200
                // seconds of flight.
                ASSERT_LT(steps, 100000);
            }
            // The update that answered false used up time as well but was not counted, hence the
            // one added step.
            const float seconds = static_cast<float>(steps + 1) * dt;
            // The speed is 1000 units a second times the battle speed, so 500 units take 0.5
            // seconds at speed 1 and 0.25 at speed 2. The tolerance is two steps.
            EXPECT_NEAR(seconds, d.length() / (1000.0f * speed), 2 * dt) << file << " at speed " << speed;
            EXPECT_GT(lastRemaining, 0) << "the last drawn position lies before the target ";
            pool()->releaseEffectSprite(p);
        }
    }
    layer->m_battleSpeed = 1;
}

TEST_F(BattleEffectsTest, AProjectileLaunchedAtItsOwnTileArrivesAtOnce)
{
    int arrived = 0;
    CParabloaobjectManager* p = LaunchProjectile("arrow_common.txt", grid->GetTile(5, 5), grid->GetTile(5, 5), nullptr,
                                                 [&arrived](CMapEffectSprite*) { ++arrived; });
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(layer->m_effectSprites.size(), 1u);
    EXPECT_EQ(p->Geometry()->vertexCount(), 0) << "nothing drawn";
    // The layer's step: an effect whose update answers false is finished.
    EXPECT_FALSE(p->Update(0.016f));
    // Finish is called here in the layer's place and fires the arrival callback. The projectile
    // stays in the layer's list, so TearDown releases it.
    p->Finish();
    EXPECT_EQ(arrived, 1);
}

TEST_F(BattleEffectsTest, TheStoneTurnsThreeTimesOverItsFlight)
{
    CStoneEffect* stone = pool()->acquireStoneEffect();
    stone->Launch("piliche_stone.txt", 0, 0, 9, 0);
    int wraps = 0, last = 0;
    // Small steps keep a whole turn from passing unnoticed between two looks at the frame index.
    while (stone->Update(0.001f)) {
        EXPECT_GE(stone->m_frameIndex, 0);
        EXPECT_LT(stone->m_frameIndex, 45);
        // A smaller index than before means that a turn was completed. The third turn ends with
        // the flight, so it leaves no wrap to count.
        if (stone->m_frameIndex < last)
            ++wraps;
        last = stone->m_frameIndex;
    }
    EXPECT_EQ(wraps, 2) << "frames 0..44 three times: two wraps";
    pool()->releaseEffectSprite(stone);
}

TEST_F(BattleEffectsTest, TheCityGateFollowsItsStateTable)
{
    using Gate = CCityGateSpriteEffect;
    // Each row gives a starting state, an event and the expected state; "end" means that the
    // current action runs out. Open and close can reverse a movement halfway, and a call for the
    // state already reached or under way changes nothing. Destroyed is final: neither opening nor
    // elapsed time leads out of it.
    struct Case {
        int from;
        const char* event;
        int to;
    } cases[] = {
        {Gate::kClosed, "open", Gate::kOpening},
        {Gate::kClosing, "open", Gate::kOpening},
        {Gate::kOpen, "open", Gate::kOpen},
        {Gate::kOpening, "open", Gate::kOpening},
        {Gate::kOpen, "close", Gate::kClosing},
        {Gate::kOpening, "close", Gate::kClosing},
        {Gate::kClosed, "close", Gate::kClosed},
        {Gate::kClosing, "close", Gate::kClosing},
        {Gate::kOpening, "end", Gate::kOpen},
        {Gate::kClosing, "end", Gate::kClosed},
        {Gate::kClosed, "end", Gate::kClosed},
        {Gate::kOpen, "end", Gate::kOpen},
        {Gate::kDestroyed, "end", Gate::kDestroyed},
        {Gate::kOpen, "destroy", Gate::kDestroyed},
        {Gate::kClosing, "destroy", Gate::kDestroyed},
        {Gate::kDestroyed, "open", Gate::kDestroyed},
    };
    for (int speed : {1, 2}) {
        layer->m_battleSpeed = speed;
        for (const Case& c : cases) {
            CCityGateSpriteEffect* gate = pool()->acquireCityGateEffect();
            gate->Show(grid->GetTile(6, 6));
            // Forces the starting state directly, so a row does not depend on the transitions that
            // would normally lead there.
            gate->SetGateAction(c.from);
            ASSERT_EQ(gate->GetActionId(), c.from);
            const std::string event = c.event;
            if (event == "open")
                gate->Open();
            else if (event == "close")
                gate->Close();
            else if (event == "destroy")
                gate->Destroy();
            else {
                // Four frames at 4 to 6 a second: one second ends any action, at either battle speed.
                for (int i = 0; i < 40 && gate->GetActionId() == c.from && c.from != c.to; ++i)
                    gate->Update(0.05f);
                // The loop above does not run when no change is expected. Here the gate is stepped
                // for 40 * 0.05 = 2 seconds without looking, to show that time alone does not move
                // it.
                if (c.from == c.to) {
                    for (int i = 0; i < 40; ++i)
                        gate->Update(0.05f);
                }
            }
            EXPECT_EQ(gate->GetActionId(), c.to) << c.from << " " << c.event << " at speed " << speed;
            EXPECT_TRUE(gate->HasFrame());
            pool()->releaseEffectSprite(gate);
        }
    }
    layer->m_battleSpeed = 1;
}

TEST_F(BattleEffectsTest, TheBaseEffectPlaysOnceThenLoopsTwentyAndRepeatsElevenToFourteen)
{
    CPersistentEffect* once = pool()->acquirePersistentEffect();
    // With a count of 1 the action plays once; after 2 seconds the effect has moved on to action
    // 20.
    once->ShowOnTile(grid->GetTile(1, 1), "effect_zhishibiao.txt", 1);
    for (int i = 0; i < 40; ++i)
        once->Update(0.05f);
    EXPECT_EQ(once->GetActionId(), 20);
    CPersistentEffect* loop = pool()->acquirePersistentEffect();
    // Action 12 is the one tried from the range 11 to 14. With a count of -1 it is still running
    // after the same 2 seconds.
    loop->ShowOnTileAs(grid->GetTile(1, 1), "effect_zhishibiao.txt", 12, 0, -1);
    for (int i = 0; i < 40; ++i)
        loop->Update(0.05f);
    EXPECT_EQ(loop->GetActionId(), 12);
    EXPECT_TRUE(loop->IsAlive());
    pool()->releaseEffectSprite(once);
    pool()->releaseEffectSprite(loop);
}

TEST_F(BattleEffectsTest, EffectsWithoutTheirDataDrawNothing)
{
    CBomoEffect* effect = pool()->acquireBomoEffect();
    effect->ShowOnTile(grid->GetTile(1, 1), "no_such_effect.txt");
    EXPECT_FALSE(effect->HasFrame());
    EXPECT_FALSE(effect->Update(0.1f)) << "a one-shot effect without frames ends";
    EffectShowProbe probe;
    effect->Draw(&probe);
    EXPECT_EQ(probe.textures, 0);
    pool()->releaseEffectSprite(effect);
    // A ladder takes its look from the unit on the tile, so it is tried first on an empty tile and
    // then with a unit whose army type has none.
    CLadderEffect* ladder = pool()->acquireLadderEffect();
    ladder->Show(grid->GetTile(2, 2), 1);
    EXPECT_FALSE(ladder->HasFrame()) << "no unit on the tile: nothing shown";
    CBattleUnit* archer = addUnit(kSideFirst, 3, 1, 2, 2, 40);
    (void)archer;
    ladder->Show(grid->GetTile(2, 2), 1);
    EXPECT_FALSE(ladder->HasFrame()) << "army type 40 has no ladder";
    pool()->releaseEffectSprite(ladder);
    CEffectAssault* dust = pool()->acquireAssaultEffect();
    // No unit was placed on tile (9, 9), so the dust has nothing to follow and gets no frame.
    dust->Show(grid->GetTile(9, 9));
    EXPECT_FALSE(dust->HasFrame());
    pool()->releaseEffectSprite(dust);
}

TEST_F(BattleEffectsTest, TheLadderRisesThenStandsAndTheDustStaysWhereItsUnitFell)
{
    CBattleUnit* climber = addUnit(kSideFirst, 1, 1, 4, 4, 1);
    CMapTile* foot = grid->GetTile(4, 4);
    foot->role = 4; // half hidden
    CLadderEffect* ladder = pool()->acquireLadderEffect();
    ladder->Show(foot, 1);
    ASSERT_TRUE(ladder->HasFrame());
    EXPECT_EQ(ladder->GetActionId(), 1);
    EXPECT_EQ(ladder->m_alpha, 0.5f);
    EXPECT_EQ(ladder->m_drawLayer, -1);
    layer->m_battleSpeed = 2; // the ladder keeps its own pace
    // Four frames at six a second last about 0.67 seconds. Ten steps make 0.5, so the ladder is
    // still rising; at doubled pace it would be done after 0.33. The next ten steps reach 1.0 and
    // action 20.
    for (int i = 0; i < 10; ++i)
        ladder->Update(0.05f);
    EXPECT_EQ(ladder->GetActionId(), 1) << "four frames at six a second take longer than half a second";
    for (int i = 0; i < 10; ++i)
        ladder->Update(0.05f);
    EXPECT_EQ(ladder->GetActionId(), 20);
    layer->m_battleSpeed = 1;
    pool()->releaseEffectSprite(ladder);

    CEffectAssault* dust = pool()->acquireAssaultEffect();
    dust->Show(foot);
    ASSERT_TRUE(dust->HasFrame());
    // Moves only the drawn position and not the tile, which shows that the dust follows the unit
    // itself.
    climber->m_x += 40;
    dust->Update(0.01f);
    EXPECT_EQ(dust->m_x, climber->m_x) << "the dust travels with the charge";
    // Kept in a local because the unit must not be relied on once RemoveUnit has taken it away.
    const float lastSeen = climber->m_x;
    layer->RemoveUnit(climber);
    dust->Update(0.01f);
    EXPECT_EQ(dust->m_x, lastSeen);
    int steps = 0;
    // Without its unit the dust must still run out by its own frames, here in under 40 * 0.05 = 2
    // seconds.
    while (dust->Update(0.05f))
        ++steps;
    EXPECT_LT(steps, 40) << "it still finishes by itself";
    pool()->releaseEffectSprite(dust);
}
