#pragma once

#include "MapFakes.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"

#include <memory>
#include <vector>

// A bare battle layer (made, not initialised: the queries need no screen) with units it owns, each led by a
// member of its own. Tears the layer and the pool down and puts back the layer the process had.
class BattleLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = CurrentMapLayer();
        CMapLayer::DestroyInstance();
        layer = new CMapLayer;
        grid = new CTileManager(layer);
        ASSERT_TRUE(grid->LoadMapFromText(
            gridMapText(kBattleMapSide, kBattleMapSide, [](int, int) { return std::string(); }), "24x24", nullptr));
        layer->SetTileManager(grid);
    }
    void TearDown() override
    {
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        SetCurrentMapLayer(previous);
    }

    // A unit of the side and category led by general `generalId`, on (column, row) when column >= 0.
    CBattleUnit* addUnit(int side, int category, int generalId = 1, int column = -1, int row = -1, int armyType = 1)
    {
        members.push_back(std::make_unique<FakeMember>());
        members.back()->generalId = generalId;
        auto* unit = new CBattleUnit(grid);
        unit->m_side = side;
        unit->m_category = category;
        unit->m_armyType = armyType;
        unit->m_member = members.back().get();
        if (column >= 0)
            placeUnit(*grid, *unit, column, row);
        layer->AddUnitSprite(unit);
        return unit;
    }

    IMapLayerQueries* previous = nullptr;
    CMapLayer* layer = nullptr;
    CTileManager* grid = nullptr;
    std::vector<std::unique_ptr<FakeMember>> members;
};
