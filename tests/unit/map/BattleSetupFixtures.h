#pragma once

#include "MapFakes.h"
#include "common/GameRandom.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CBattleWeatherTable.h"
#include "map/CCorps.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/IBattleDeployment.h"
#include "platform/CCFileUtils.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// A deployment layout that puts one unit per member on its side's deployment tiles, in order, as the real
// layouts will; it counts its calls.
class FakeDeployment : public IBattleDeployment {
public:
    void Start(CMapLayer* layer, const TDeploymentStart& start) override
    {
        ++starts;
        seen = start;
        for (int side = 0; side < 2; ++side) {
            if (start.corps[side] == nullptr)
                continue;
            std::size_t next = 0;
            for (CCorpsMember* member : start.corps[side]->m_members) {
                auto* unit = new CBattleUnit(layer->GetTileManager());
                unit->m_side = side;
                unit->InitFromCorps(member, 0, -1, -1);
                unit->m_category = 1;
                const CMapTile* tile = next < start.tiles[side]->size() ? (*start.tiles[side])[next++] : nullptr;
                layer->AddUnitSprite(unit, tile ? tile->column : -1, tile ? tile->row : -1);
            }
        }
    }
    bool Update(float) override
    {
        ++updates;
        return false;
    }
    void Stop() override { ++stops; }

    static inline int starts = 0;
    static inline int updates = 0;
    static inline int stops = 0;
    static inline TDeploymentStart seen;
};

// A bare layer (no screen) whose set-up loads maps written for the test into a folder searched first. Puts
// back the search paths, the deployment maker, the weather table, the seed and the layer the process had.
class BattleMapSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = CurrentMapLayer();
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        root = ::testing::TempDir() + "battle_setup_" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(root + "battlemaps");
        paths = cocos2d::FileUtils::getInstance()->getSearchPaths();
        cocos2d::FileUtils::getInstance()->addSearchPath(root, true);
        previousMaker = SetDeploymentMaker([] { return new FakeDeployment; });
        FakeDeployment::starts = FakeDeployment::updates = FakeDeployment::stops = 0;
        CMapLayer::SetBattleDate(1, 1);
        savedState = randomState();
        layer = new CMapLayer;
        layer->ResetUnitIdPools(0);
    }
    void TearDown() override
    {
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        cocos2d::FileUtils::getInstance()->setSearchPaths(paths);
        SetDeploymentMaker(previousMaker);
        SetCurrentMapLayer(previous);
        CBattleWeatherTable::Load();
        setFixedRandomSeed(0);
        setRandomState(savedState);
        CMapLayer::SetBattleDate(1, 1);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void writeMap(const std::string& name, const std::string& text)
    {
        std::ofstream(root + "battlemaps/" + name) << text;
    }

    // A corps of n members (the first the commander) led by general `commander`.
    CCorps* makeCorps(int n, int commander = 0)
    {
        corps.push_back(std::make_unique<CCorps>());
        CCorps* c = corps.back().get();
        for (int i = 0; i < n; ++i) {
            members.push_back(std::make_unique<FakeMember>());
            members.back()->generalId = commander + i;
            members.back()->m_commander = i == 0 ? 1 : 0;
            c->m_members.push_back(members.back().get());
        }
        return c;
    }

    IMapLayerQueries* previous = nullptr;
    CMapLayer* layer = nullptr;
    std::string root;
    std::vector<std::string> paths;
    DeploymentMaker previousMaker;
    std::uint32_t savedState = 0;
    std::vector<std::unique_ptr<CCorps>> corps;
    std::vector<std::unique_ptr<FakeMember>> members;
};

// A 24 x 24 siege map: the defender's deployment row 0 (group 3), the attacker's row 20 (group 1), a crossbow
// site (3,3), a catapult site (4,3), the gate at (10,10), markers of kind 9 at (2,2) and kind 8 at (6,6).
inline std::string siegeMapText()
{
    return gridMapText(kBattleMapSide, kBattleMapSide, [](int c, int r) -> std::string {
        if (c >= kBattleMapSide || r >= kBattleMapSide)
            return "";
        if (r == 0)
            return "but=\"1\" p0=\"3\"";
        if (r == 20)
            return "but=\"1\" p0=\"1\"";
        if (c == 3 && r == 3)
            return "but=\"5\" p0=\"0\"";
        if (c == 4 && r == 3)
            return "but=\"5\" p0=\"1\"";
        if (c == 10 && r == 10)
            return "ba=\"1\"";
        if (c == 2 && r == 2)
            return "ba=\"9\" p0=\"1\"";
        if (c == 6 && r == 6)
            return "ba=\"8\" p0=\"1\"";
        return "";
    });
}

// A 24 x 24 field map: group 1 on row 0, group 2 on row 23.
inline std::string fieldMapText()
{
    return gridMapText(kBattleMapSide, kBattleMapSide, [](int c, int r) -> std::string {
        if (c >= kBattleMapSide)
            return "";
        if (r == 0)
            return "but=\"1\" p0=\"1\"";
        if (r == 23)
            return "but=\"1\" p0=\"2\"";
        return "";
    });
}
