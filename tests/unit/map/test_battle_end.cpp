/*
 * Checks how a battle ends: units falling or fleeing, the banner lost, a retreat, the rewards and
 * the release of the layer. The fixture sets up a complete battle with two generals on each side,
 * so the tests start from placed units and filled deployment lists. Most then call one layer
 * method, such as RemoveUnit or ConfirmRetreat, and read the flags and counters it leaves behind.
 * General slots, geometry registry and unit world are shared beyond the layer, so what a test
 * swaps there has to be put back.
 */
#include <gtest/gtest.h>

#include "BattleSetupFixtures.h"
#include "common/EffectTextureCache.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/GeneralLinks.h"
#include "map/CMapEffectSprite.h"
#include "map/CTileManager.h"
#include "map/mapsprite/UnitWorld.h"
#include "render/CGeometryRegistry.h"

#include <algorithm>

namespace {

// Generals outside the sample world's ids, as the battle-only generals are.
constexpr int kPlayerLead = 9591;
constexpr int kEnemyLead = 9700;
// The fall of this general's unit is counted for its side but does not raise m_unitFallen.
constexpr int kUncounted = 9803;

// The 500 experience of a reward as the campaign's experience factor grants them.
int rewardedExp()
{
    // The cast drops the fraction: a factor of 1.333 would give 666.
    return static_cast<int>(500.0f * generalLinks().expFactor());
}

// Puts pooled generals into the shared slots, starts a battle between two corps and restores the
// slots afterwards. The commanders are set on the corps before Init, so the battle knows from the
// start whose fall decides it.
class BattleEndTest : public BattleMapSetupTest {
protected:
    void SetUp() override
    {
        BattleMapSetupTest::SetUp();
        // The battle's generals are in play for the test only.
        auto& slots = CGeneralManager::getInstance()->getSlots();
        // Both corps use two consecutive ids from their lead upwards; 9750 and 9751 are the main
        // and vice general of the reward test. The former slot content is saved before it is
        // overwritten.
        for (int id : {kPlayerLead, kPlayerLead + 1, kEnemyLead, kEnemyLead + 1, 9750, 9751}) {
            held.emplace_back(id, slots[static_cast<std::size_t>(id)]);
            slots[static_cast<std::size_t>(id)] = CGeneralManager::getInstance()->getPooledGeneral(id);
        }
        writeMap("field.sgm", fieldMapText());
        player = makeCorps(2, kPlayerLead);
        enemy = makeCorps(2, kEnemyLead);
        player->m_commander = CGeneralManager::getInstance()->getGeneral(kPlayerLead);
        enemy->m_commander = CGeneralManager::getInstance()->getGeneral(kEnemyLead);
        layer->Init("field.sgm", player, 1, enemy, 2, 0, 0, 1, -1, nullptr, nullptr);
        ASSERT_FALSE(layer->SetupFailed());
    }
    void TearDown() override
    {
        // The battle is torn down first, while its generals are still in their slots; only then
        // does the old content return.
        BattleMapSetupTest::TearDown();
        for (auto& [id, general] : held)
            CGeneralManager::getInstance()->getSlots()[static_cast<std::size_t>(id)] = general;
    }
    CMapSprite* unitOf(int generalId) const { return layer->FindUnitByGeneral(generalId); }
    bool onMap(const CMapSprite* unit) const
    {
        return std::find(layer->m_unitSprites.begin(), layer->m_unitSprites.end(), unit) != layer->m_unitSprites.end();
    }
    // A further unit of the side led by the general, on no tile.
    CBattleUnit* addUnit(int side, int generalId, int category = 1)
    {
        // The fixture owns the member, since the unit is given only a plain pointer. Each member
        // is allocated separately, so its address stays valid when the vector grows.
        members.push_back(std::make_unique<FakeMember>());
        members.back()->generalId = generalId;
        auto* unit = new CBattleUnit(layer->GetTileManager());
        unit->m_side = side;
        unit->InitFromCorps(members.back().get(), 0, -1, -1);
        // Written after InitFromCorps so that the category asked for is the one that stands.
        unit->m_category = category;
        layer->AddUnitSprite(unit, -1, -1);
        return unit;
    }

    CCorps* player = nullptr;
    CCorps* enemy = nullptr;
    std::vector<std::pair<int, CGeneral*>> held;
};

} // namespace

TEST_F(BattleEndTest, TheEnemyCommanderFleeingSetsTheResultSideAndTheVictoryCause)
{
    CMapSprite* commander = unitOf(kEnemyLead);
    ASSERT_NE(commander, nullptr);
    // With this buff the removal counts as a flight of the commander.
    commander->AddBuff(new CBuffer(kBuffEscape));
    layer->RemoveUnit(commander);
    EXPECT_EQ(layer->m_resultSide, 1);
    // Index 0 is the first side and index 1 the second: only the enemy's commander is gone.
    EXPECT_EQ(layer->m_commanderFallen, (std::array<int, 2>{0, 1}));
    EXPECT_TRUE(layer->IsDecisiveLoss());
    EXPECT_EQ(layer->m_lastFallenSide, kSideSecond);
    EXPECT_EQ(layer->m_fallenCount[1], 1);
    EXPECT_FALSE(onMap(commander));
    EXPECT_EQ(std::string(CMapLayer::ResultCauseText(layer->m_resultSide)),
              CLanguageManager::getInstance()->getText(811));

    CMapSprite* other = unitOf(kEnemyLead + 1);
    layer->RemoveUnit(other);
    EXPECT_EQ(layer->m_resultSide, 1) << "only the commander decides the cause";
    layer->RemoveUnit(other);
    EXPECT_EQ(layer->m_fallenCount[1], 2) << "a unit already off the map is skipped";
}

TEST_F(BattleEndTest, FallenUnitsCountByGeneralAndSide)
{
    // The flag and the count are listed separately because they can differ: general 9803 raises
    // the count alone, a machine neither.
    struct Case {
        const char* what;
        int side;
        int general;
        int category;
        int unitFallen;
        int fallen;
    } cases[] = {
        {"an ordinary unit", kSideFirst, 50, 1, 1, 1},
        {"general 9803's unit is fallen but leaves the flag", kSideFirst, kUncounted, 2, 0, 1},
        {"a machine is no fighting unit", kSideSecond, 51, kCategoryMachine, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases remove units from the same layer, so the results of the previous case are
        // cleared.
        layer->m_unitFallen = 0;
        layer->m_fallenCount = {};
        CBattleUnit* unit = addUnit(c.side, c.general, c.category);
        layer->RemoveUnit(unit);
        EXPECT_EQ(layer->m_unitFallen, c.unitFallen);
        EXPECT_EQ(layer->m_fallenCount[static_cast<std::size_t>(c.side)], c.fallen);
        EXPECT_FALSE(onMap(unit));
    }
    EXPECT_EQ(layer->m_commanderFallen, (std::array<int, 2>{0, 0}));
}

// The removal spreads in two ways: from the leader to the units of group 4, and from the fallen
// follower to the machine of its general 61. The machine has no group number set here, so only the
// shared general can take it along.
TEST_F(BattleEndTest, AGroupLeaderTakesItsGroupAndTheSidesDeploymentLists)
{
    CBattleUnit* leader = addUnit(kSideSecond, 60);
    CBattleUnit* follower = addUnit(kSideSecond, 61);
    CBattleUnit* outsider = addUnit(kSideSecond, 62);
    CBattleUnit* companion = addUnit(kSideSecond, 61, kCategoryMachine);
    leader->m_groupLeader = 1;
    leader->m_groupNumber = follower->m_groupNumber = 4;
    outsider->m_groupNumber = 5;
    // Fills the list so that its clearing can be seen. The outsider leaves the list but stays on
    // the map, because its group is 5.
    layer->m_sideUnits[1].push_back(outsider);
    ASSERT_FALSE(layer->m_deployTiles[1].empty());
    layer->RemoveUnit(leader);
    EXPECT_FALSE(onMap(leader));
    EXPECT_FALSE(onMap(follower));
    EXPECT_FALSE(onMap(companion)) << "a fallen unit's general's own unit goes with it";
    EXPECT_TRUE(onMap(outsider));
    EXPECT_TRUE(layer->m_deployTiles[1].empty());
    EXPECT_TRUE(layer->m_sideUnits[1].empty());
    EXPECT_FALSE(layer->m_deployTiles[0].empty()) << "the other side keeps its lists";
    // Leader and follower make 2; the companion is a machine and is not counted.
    EXPECT_EQ(layer->m_fallenCount[1], 2);

    CBattleUnit* lone = addUnit(kSideFirst, 63);
    lone->m_groupLeader = 1;
    // Group 0 means no group. Treating it as a real one would sweep away other units whose number
    // is 0.
    lone->m_groupNumber = 0;
    layer->RemoveUnit(lone);
    EXPECT_FALSE(onMap(lone));
    EXPECT_FALSE(layer->m_deployTiles[0].empty()) << "a leader of group 0 removes only itself";
}

TEST_F(BattleEndTest, TheBannerFallingEndsTheBattleForItsSide)
{
    CBattleUnit* banner = addUnit(kSideSecond, 0, kCategoryMachine);
    // The army type makes this machine the banner. Its fall raises m_unitFallen, which an ordinary
    // machine does not.
    banner->m_armyType = kArmyTypeUnpassable;
    // The return value tells whether a banner stands, and its side is left in m_bannerSide. After
    // the removal the answer is 0.
    EXPECT_EQ(layer->FindBannerSide(), 1);
    EXPECT_EQ(layer->m_bannerSide, kSideSecond);
    layer->RemoveUnit(banner);
    EXPECT_EQ(layer->m_bannerFallen, 1);
    EXPECT_EQ(layer->m_unitFallen, 1);
    // The second side loses here just as when its commander flees, yet the value is 2 and not 1:
    // it tells the cause, not the side.
    EXPECT_EQ(layer->m_resultSide, 2);
    EXPECT_TRUE(layer->IsDecisiveLoss());
    EXPECT_EQ(layer->FindBannerSide(), 0);
}

TEST_F(BattleEndTest, TheResultPanelShowsTheEntrysPictureAndText)
{
    // Cause 0 stands for text 809, which entry 2 inserts into the format text 792. Entry 4 shows
    // text 795 as it is, without a cause.
    layer->m_resultSide = 0;
    layer->ShowBattleResult(2);
    EXPECT_EQ(layer->m_resultPicture, "illustration/gcsl.jpg");
    char expected[512];
    formatText(expected, sizeof expected, CLanguageManager::getInstance()->getText(792),
               CLanguageManager::getInstance()->getText(809));
    EXPECT_EQ(layer->m_resultText, expected);
    layer->ShowBattleResult(4);
    EXPECT_EQ(layer->m_resultPicture, "illustration/zb.jpg");
    EXPECT_EQ(layer->m_resultText, CLanguageManager::getInstance()->getText(795));
    // Were text 795 missing, the comparison above could match one placeholder with another and
    // prove nothing.
    EXPECT_STRNE(CLanguageManager::getInstance()->getText(795), kNoText) << "the sample world has the text";
}

// Only answer 1 confirms a retreat. An ordinary battle then just raises two flags and leaves the
// end callback alone, while a scripted one rewards the enemy and calls it at once.
TEST_F(BattleEndTest, ARetreatIsAnsweredByTheKindOfBattle)
{
    std::vector<int> ended;
    layer->m_endCallback = [&ended](int result) { ended.push_back(result); };
    layer->ConfirmRetreat(0);
    layer->ConfirmRetreat(2);
    EXPECT_EQ(layer->m_endRequested, 0) << "any answer but yes only closes the box";
    EXPECT_EQ(layer->m_phaseEndRequested, 0);

    layer->ConfirmRetreat(1);
    EXPECT_EQ(layer->m_endRequested, 1) << "an ordinary battle leaves the closing to the rounds";
    EXPECT_EQ(layer->m_phaseEndRequested, 1);
    EXPECT_TRUE(ended.empty());

    CGeneral* enemyLead = CGeneralManager::getInstance()->getGeneral(kEnemyLead);
    CGeneral* playerLead = CGeneralManager::getInstance()->getGeneral(kPlayerLead);
    // Rewards add to what the generals already have, so the values are noted first and only the
    // differences are checked.
    const int exp = enemyLead->getExp(), prestige = enemyLead->getPrestige(), playerExp = playerLead->getExp();
    // This entry marks the battle as scripted. The flag raised by the ordinary retreat is still 1,
    // so the 0 expected below shows that it was taken back.
    layer->m_specialBattle[3] = 1;
    layer->ConfirmRetreat(1);
    EXPECT_EQ(ended, std::vector<int>{2}) << "a scripted battle ends at once, lost";
    EXPECT_EQ(layer->m_endRequested, 0);
    EXPECT_EQ(enemyLead->getExp() - exp, rewardedExp()) << "side 1 is rewarded";
    EXPECT_EQ(enemyLead->getPrestige() - prestige, 200);
    EXPECT_EQ(playerLead->getExp(), playerExp);
}

TEST_F(BattleEndTest, RewardsGoToMainAndViceGenerals)
{
    struct ViceMember : FakeMember {
        int vice = 0;
        int ViceGeneralId() const override { return vice; }
    };
    ViceMember withVice;
    withVice.generalId = 9750;
    withVice.vice = 9751;
    // Built by hand because the fixture's addUnit makes members without a vice general.
    auto* unit = new CBattleUnit(layer->GetTileManager());
    unit->m_side = kSideFirst;
    unit->InitFromCorps(&withVice, 0, -1, -1);
    layer->AddUnitSprite(unit, -1, -1);
    CGeneralManager* generals = CGeneralManager::getInstance();
    auto snapshot = [generals] {
        std::vector<int> values;
        for (int id : {kPlayerLead, kPlayerLead + 1, 9750, 9751, kEnemyLead})
            values.push_back(generals->getGeneral(id)->getExp() * 1000 + generals->getGeneral(id)->getPrestige());
        return values;
    };
    // The fight's statistics hear of each reward through the campaign the start-up installs.
    struct RecordingWorld : IBattleUnitWorld {
        void RecordGeneralExp(CCombatStatistics* statistics, int id, int n) override
        {
            recorded.push_back({id, n});
            seen = statistics;
        }
        std::vector<std::pair<int, int>> recorded;
        CCombatStatistics* seen = nullptr;
    } world;
    // The recording world is a local object, so the previous one is kept and reinstalled as soon
    // as the rewards are given.
    IBattleUnitWorld* const previousWorld = setBattleUnitWorld(&world);
    const std::vector<int> before = snapshot();
    layer->RewardSide(kSideNone);
    EXPECT_EQ(snapshot(), before) << "side 3 rewards nobody";
    layer->RewardSide(kSideFirst);
    setBattleUnitWorld(previousWorld);
    const std::vector<int> after = snapshot();
    // The first four ids belong to the rewarded side, vice general included; the fifth is the
    // enemy commander.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(after[i] - before[i], rewardedExp() * 1000 + 200) << i;
    EXPECT_EQ(after[4], before[4]) << "the other side's general gets nothing";
    // Sorted because the order in which the generals are rewarded is not part of the check.
    std::sort(world.recorded.begin(), world.recorded.end());
    const std::vector<std::pair<int, int>> recorded = {
        {kPlayerLead, 500}, {kPlayerLead + 1, 500}, {9750, 500}, {9751, 500}};
    EXPECT_EQ(world.recorded, recorded) << "the statistics record the reward before the experience factor";
    EXPECT_EQ(world.seen, layer->m_statistics);
}

TEST_F(BattleEndTest, TearDownEmptiesTheLayerAndMayBeRepeated)
{
    // Makes sure there is something to release; on an empty layer the checks below would pass
    // without showing anything.
    ASSERT_FALSE(layer->m_unitSprites.empty());
    ASSERT_GT(getBattleMapGeometries()->size(), 0u);
    layer->ReleaseBattle();
    EXPECT_TRUE(layer->m_unitSprites.empty());
    EXPECT_TRUE(layer->m_effectSprites.empty());
    EXPECT_TRUE(layer->m_tileBuffs.empty());
    EXPECT_TRUE(layer->m_deployTiles[0].empty());
    EXPECT_TRUE(layer->m_deployTiles[1].empty());
    EXPECT_TRUE(layer->m_tileTextureGroups.empty());
    EXPECT_EQ(layer->GetTileManager(), nullptr);
    EXPECT_EQ(layer->m_mouseListener, nullptr);
    EXPECT_EQ(getBattleMapGeometries()->size(), 0u);
    EXPECT_EQ(CEffectTextureCache::getBattleMapCache()->size(), 0u);
    EXPECT_FALSE(CMapLayer::IsBattleOpen());
    EXPECT_EQ(layer->m_released, 1);
    // The second call finds the tile manager already null and the lists empty, and must cope with
    // both.
    layer->ReleaseBattle();
    EXPECT_TRUE(layer->m_unitSprites.empty());
}

// Repeats set-up and release, field battles on even cycles and sieges on odd ones. Camp and city
// are declared outside the loop because corps and layer are given pointers to them.
TEST_F(BattleMapSetupTest, TenBattlesOnTheSampleFieldAndSiegeMapsSetUpAndTearDown)
{
    cocos2d::FileUtils::getInstance()->addSearchPath("res");
    CCamp camp;
    camp.setTech(38, 1);
    camp.setTech(40, 1);
    CCity city;
    city.id = 50;
    for (int cycle = 0; cycle < 10; ++cycle) {
        SCOPED_TRACE(cycle);
        // The old layer goes before its successor is created, so each cycle starts with a fresh
        // one.
        CMapLayer::DestroyInstance();
        layer = new CMapLayer;
        layer->ResetUnitIdPools(0);
        CCorps* first = makeCorps(5, 100);
        CCorps* second = makeCorps(5, 200);
        if (cycle % 2 == 0) {
            layer->Init("battlefiled1.sgm", first, 1, second, 2, 0, 0, 1, -1, nullptr, nullptr);
        } else {
            second->m_camp = &camp;
            layer->Init("bfmap_01", first, 3, second, 1, 3500, 1, 0, 2, &city, nullptr);
        }
        ASSERT_FALSE(layer->SetupFailed()) << layer->m_mapFileName;
        // Five generals on each side give at least 10 units; the map may add more.
        EXPECT_GE(layer->m_unitSprites.size(), 10u);
        // Runs one frame, so the release is tested on a battle that has already been updated.
        layer->update(0.1f);
        layer->ReleaseBattle();
        EXPECT_TRUE(layer->m_unitSprites.empty());
        // The registry is shared by successive layers, so geometry left behind by one cycle would
        // show up here.
        EXPECT_EQ(getBattleMapGeometries()->size(), 0u);
    }
}

TEST_F(BattleEndTest, SmallQueriesOfTheRulesAndTheAi)
{
    std::vector<CMapTile*> one{layer->GetTileManager()->GetTile(2, 2)};
    EXPECT_EQ(CMapLayer::PickRandomTileAndFree(one), layer->GetTileManager()->GetTile(2, 2)) << "chance 1/1";
    EXPECT_TRUE(one.empty());
    std::vector<CMapTile*> none;
    EXPECT_EQ(CMapLayer::PickRandomTileAndFree(none), nullptr);
    std::vector<CMapTile*> many;
    for (int c = 0; c < 6; ++c)
        many.push_back(layer->GetTileManager()->GetTile(c, 5));
    // Each pick empties the vector it is given, so the second draw needs a copy to choose from the
    // same tiles.
    const std::vector<CMapTile*> copy = many;
    seedRandom(5);
    CMapTile* first = CMapLayer::PickRandomTileAndFree(many);
    many = copy;
    // The same seed must lead to the same tile, which would not be assured if the pick drew from
    // another source.
    seedRandom(5);
    EXPECT_EQ(CMapLayer::PickRandomTileAndFree(many), first) << "drawn from the game generator";

    EXPECT_EQ(layer->FindArmyType42Unit(), nullptr);
    CBattleUnit* engine = addUnit(kSideSecond, 70, kCategoryMachine);
    engine->m_armyType = 42;
    EXPECT_EQ(layer->FindArmyType42Unit(), engine);

    CBattleUnit* caster = addUnit(kSideFirst, 71);
    auto* own = new CSpecialSkill(12);
    own->m_owner.Link(caster);
    auto* otherKind = new CSpecialSkill(13);
    // Both skills have the same owner and differ only in their id, so removal by owner alone would
    // take this one too.
    otherKind->m_owner.Link(caster);
    layer->AddSpecialSkill(own);
    layer->AddSpecialSkill(otherKind);
    layer->RemoveUnitSkill(12, caster);
    EXPECT_EQ(layer->m_specialSkills, std::vector<CSpecialSkill*>{otherKind});

    CBattleUnit* companion = addUnit(kSideFirst, 72, kCategoryMachine);
    // Id 0 stands for no general and must remove nothing; 72 then takes the machine of that
    // general.
    layer->RemoveGeneralCompanion(0);
    EXPECT_TRUE(onMap(companion));
    layer->RemoveGeneralCompanion(72);
    EXPECT_FALSE(onMap(companion));

    // State 1 requests nothing. State 0 asks for the end of the phase and arms the prompt.
    layer->SetBattleDayState(1);
    EXPECT_EQ(layer->m_phaseEndRequested, 0);
    layer->SetBattleDayState(0);
    EXPECT_EQ(layer->m_phaseEndRequested, 1);
    EXPECT_EQ(layer->m_endPromptArmed, 1);
}
