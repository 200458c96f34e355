/*
 * The object pool is tested alone first, then under a whole layer. Acquiring hands out an idle
 * object of the wanted kind, reset, or makes a new one; releasing parks it, and the counts cover
 * parked objects only. An object that was handed out belongs to its holder, who releases or
 * deletes it. The last test runs fifty full battles to show that layer and pool together free what
 * they were given.
 */
#include <gtest/gtest.h>

#include "BattleLayerFixtures.h"
#include "../weather/WeatherDoubles.h"
#include "weather/CWeatherFine.h"
#include "weather/CWeatherFog.h"
#include "weather/CWeatherRain.h"
#include "map/CFloatingTexts.h"
#include "map/CImpactEffects.h"
#include "map/CMapEffectSprite.h"
#include "map/CNumberLabel.h"
#include "map/CProjectileEffects.h"

namespace {

class MapObjectPoolTest : public ::testing::Test {
protected:
    // The pool is shared by the whole process, so it is emptied before as well as after a test;
    // otherwise objects parked by other suites would upset the counts.
    void SetUp() override { CMapObjectPool::releaseAllMapObjects(); }
    void TearDown() override { CMapObjectPool::releaseAllMapObjects(); }
    CMapObjectPool* pool() { return CMapObjectPool::getInstance(); }
};

} // namespace

TEST_F(MapObjectPoolTest, AReleasedEffectComesBackResetOnlyForItsKind)
{
    CMapEffectSprite* bomo = pool()->acquireBomoEffect();
    ASSERT_NE(bomo, nullptr);
    EXPECT_EQ(bomo->Kind(), kEffectBomo);
    CBattleUnit owner(nullptr);
    // Owner, life and alpha are all spoiled before the release, so the checks on the reacquired
    // effect prove that each was reset.
    bomo->m_owner.Link(&owner);
    bomo->Kill();
    bomo->m_alpha = 0;
    EXPECT_TRUE(pool()->releaseEffectSprite(bomo));

    // An idle effect of another kind must not be handed out, so the parked one stays and the count
    // remains 1.
    CMapEffectSprite* arrow = pool()->acquireArrow();
    EXPECT_NE(arrow, bomo) << "another kind makes a new effect";
    EXPECT_EQ(arrow->Kind(), kEffectArrow);
    EXPECT_EQ(pool()->effectCount(), 1);

    CMapEffectSprite* again = pool()->acquireBomoEffect();
    EXPECT_EQ(again, bomo);
    EXPECT_TRUE(again->IsAlive());
    EXPECT_EQ(again->m_alpha, 1.0f);
    EXPECT_EQ(again->m_owner.Get(), nullptr);
    EXPECT_EQ(pool()->effectCount(), 0);
    // Both effects are out of the pool by now, so emptying it would not free them.
    delete arrow;
    delete again;
}

TEST_F(MapObjectPoolTest, EffectKindsWithoutAClassMakeNothing)
{
    for (int kind : {-1, 1, 2, 3, 4, 5, 12, 17})
        EXPECT_EQ(pool()->acquireEffectSprite(kind), nullptr) << kind;
}

TEST_F(MapObjectPoolTest, WeatherOfTheKindIsHandedOutAgainReset)
{
    RecordingWeatherSounds sounds;
    auto* rain = dynamic_cast<CWeatherRain*>(pool()->acquireWeather(3));
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->sceneKind(), CWeather::kBattleMap);
    rain->begin();
    rain->update(0.05f);
    EXPECT_GT(rain->drops().liveCount(), 0);
    // The rain is ended before it is parked, after an update that left live drops for the reset to
    // clear.
    rain->end();
    EXPECT_TRUE(pool()->releaseWeather(rain));

    CWeather* again = pool()->acquireWeather(3);
    EXPECT_EQ(again, rain);
    EXPECT_EQ(rain->drops().liveCount(), 0) << "reset for the layer to begin";
    EXPECT_EQ(rain->splashes().liveCount(), 0);
    EXPECT_TRUE(pool()->releaseWeather(again));

    // The parked rain does not serve a request for fog, so the count stays at 1 after this call.
    CWeather* fog = pool()->acquireWeather(2);
    EXPECT_NE(fog, rain);
    EXPECT_NE(dynamic_cast<CWeatherFog*>(fog), nullptr);
    EXPECT_EQ(pool()->weatherCount(), 1);
    delete fog;
    EXPECT_EQ(pool()->acquireWeather(8), nullptr);
    // Three numbers lead to the same class of weather, whereas 8 above leads to none.
    for (int fine : {0, 6, 7}) {
        CWeather* w = pool()->acquireWeather(fine);
        EXPECT_NE(dynamic_cast<CWeatherFine*>(w), nullptr) << fine;
        delete w;
    }
}

TEST_F(MapObjectPoolTest, ReleaseAllLeavesANewEmptyPool)
{
    // One object of each of the seven sorts is parked, so a list forgotten by the release would
    // leave the sum above zero.
    pool()->releaseUnitSprite(new CBattleUnit(nullptr));
    pool()->releaseBuff(new CBuffer(3));
    pool()->releaseEffectSprite(pool()->acquireStoneEffect());
    pool()->releaseFloatingNumber(pool()->acquireFloatingNumber());
    pool()->releaseWeather(pool()->acquireWeather(5));
    pool()->releaseGlyph(pool()->acquireGlyph());
    pool()->releaseSkillName(pool()->acquireSkillName());
    CMapObjectPool::releaseAllMapObjects();
    // The pool is fetched again because the release replaces it; a pointer taken earlier must not
    // be used.
    CMapObjectPool* fresh = pool();
    EXPECT_EQ(fresh->unitCount() + fresh->buffCount() + fresh->effectCount() + fresh->floatingNumberCount() +
                  fresh->weatherCount() + fresh->glyphCount() + fresh->skillNameCount(),
              0);
}

TEST_F(MapObjectPoolTest, ASecondReleaseIsRefused)
{
#ifdef NDEBUG
    // With NDEBUG assertions are compiled out, so a second release shows as a false return and the
    // test can go on to look at the counts.
    CMapEffectSprite* effect = pool()->acquireTrapEffect();
    CFloatingNumber* label = pool()->acquireFloatingNumber();
    auto* buff = new CBuffer(0);
    auto* unit = new CBattleUnit(nullptr);
    EXPECT_TRUE(pool()->releaseEffectSprite(effect));
    EXPECT_FALSE(pool()->releaseEffectSprite(effect));
    EXPECT_TRUE(pool()->releaseFloatingNumber(label));
    EXPECT_FALSE(pool()->releaseFloatingNumber(label));
    EXPECT_TRUE(pool()->releaseBuff(buff));
    EXPECT_FALSE(pool()->releaseBuff(buff));
    EXPECT_TRUE(pool()->releaseUnitSprite(unit));
    EXPECT_FALSE(pool()->releaseUnitSprite(unit));
    EXPECT_FALSE(pool()->releaseGlyph(nullptr));
    // Two releases left a single entry. A duplicate would let two later callers share one object.
    EXPECT_EQ(pool()->effectCount(), 1);
    EXPECT_EQ(pool()->floatingNumberCount(), 1);
    // Handed out once only: the second acquire makes a new one.
    CMapEffectSprite* first = pool()->acquireTrapEffect();
    CMapEffectSprite* second = pool()->acquireTrapEffect();
    EXPECT_EQ(first, effect);
    EXPECT_NE(second, effect);
    delete first;
    delete second;
#else
    // Without NDEBUG the second release aborts. The death test runs it in a child process, so this
    // process still holds the effect parked once.
    CMapEffectSprite* effect = pool()->acquireTrapEffect();
    pool()->releaseEffectSprite(effect);
    EXPECT_DEATH(pool()->releaseEffectSprite(effect), "twice");
#endif
}

// Many battles in one run: every object made goes back through the pool and is freed at the tear-down (the
// leak check of the test command sees any that is not).
TEST(MapLayerCycles, FiftyBattlesFilledAndTornDownThroughThePool)
{
    // The current layer is a global, so whatever was installed before is put back at the end.
    IMapLayerQueries* previous = CurrentMapLayer();
    // Units hold plain pointers to these members, so the list is cleared only after the layer and
    // its units are gone.
    std::vector<std::unique_ptr<FakeMember>> members;
    for (int cycle = 0; cycle < 50; ++cycle) {
        CMapLayer::DestroyInstance();
        auto* layer = new CMapLayer;
        auto* grid = new CTileManager(layer);
        ASSERT_TRUE(grid->LoadMapFromText(
            gridMapText(kBattleMapSide, kBattleMapSide, [](int, int) { return std::string(); }), "24x24", nullptr));
        layer->SetTileManager(grid);
        CMapObjectPool* pool = CMapObjectPool::getInstance();
        for (int i = 0; i < 12; ++i) {
            members.push_back(std::make_unique<FakeMember>());
            members.back()->m_armyTypeId = 1 + i;
            auto* unit = new CBattleUnit(grid);
            // Twelve units spread evenly over the three sides, four to each, while the category
            // runs from 1 to 5.
            unit->m_side = i % 3;
            unit->m_category = 1 + i % 5;
            unit->m_member = members.back().get();
            unit->AddBuff(new CBuffer(i));
            placeUnit(*grid, *unit, i, cycle % kBattleMapSide);
            layer->AddUnitSprite(unit);
            layer->AddEffectSprite(pool->acquireBomoEffect(), unit);
            layer->AddEffectSprite(pool->acquireArrow(), nullptr);
            layer->AddTileBuff(new CBuffer(0));
            layer->AddFloatingNumber(pool->acquireFloatingNumber());
            layer->AddSkillText(pool->acquireSkillName());
            layer->AddEquipSkillText(pool->acquireSkillName());
            pool->releaseGlyph(pool->acquireGlyph());
        }
        auto* skill = new CSpecialSkill(20);
        // The skill is tied to the front unit, which is removed a few lines below, so the
        // tear-down also meets a skill whose owner has left the battle.
        skill->m_owner.Link(layer->UnitSprites().front());
        layer->AddSpecialSkill(skill);
        layer->SetSelectedUnit(layer->UnitSprites().back());
        layer->RemoveUnit(layer->UnitSprites().front());
        layer->m_weather = pool->acquireWeather(cycle % 6);
        layer->ToggleAppointBuffs();
        // Odd cycles end the battle first and then destroy the layer; even cycles destroy it with
        // everything still in place. Both ways must free each object exactly once.
        if (cycle % 2)
            layer->ReleaseBattle(); // the battle's end, then the next battle's start deletes the layer
        CMapLayer::DestroyInstance();
        EXPECT_EQ(CMapLayer::GetCurrent(), nullptr);
        members.clear();
    }
    CMapObjectPool::releaseAllMapObjects();
    SetCurrentMapLayer(previous);
}
