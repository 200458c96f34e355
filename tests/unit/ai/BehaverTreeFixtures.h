#pragma once

// The trees on the bare 24 x 24 layer of the battle AI tests, decided one at a time: the open field, or the
// siege map with its wall, ladders, gate, breach points and exits.

#include "BattleAiFixtures.h"
#include "ai/battle/BehaverTrees.h"
#include "common/GameRandom.h"
#include "general/CArmyTypeManager.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

// Every action kind reaches the units within the unit's range of the tile it acts from (at least the
// neighbours); the tile action reaches the burning tiles beside it.
class TreeTestParts : public AiTestParts {
public:
    void CollectActionTargets(const CMapSprite& unit, int kind, const CMapTile* from, const std::vector<CMapTile*>&,
                              std::vector<CMapTile*>& out) const override
    {
        out.clear();
        CTileManager* grid = CBattleGlobal::getInstance()->m_tileManager;
        if (grid == nullptr || from == nullptr)
            return;
        const int reach = kind == 18 ? 1 : std::max(1, unit.m_range);
        for (int c = 0; c < kBattleMapSide; ++c)
            for (int r = 0; r < kBattleMapSide; ++r) {
                CMapTile* t = grid->GetTile(c, r);
                const int d = std::abs(c - from->column) + std::abs(r - from->row);
                if (t == nullptr || d == 0 || d > reach)
                    continue;
                if (kind == 18 ? (t->buff && t->buff->m_type == kBuffFire) : (t->unit && t->unit != &unit))
                    out.push_back(t);
            }
    }
};

class BehaverTreeTest : public BattleAiTest {
protected:
    static constexpr int kLadderColumns[4] = {3, 6, 15, 20};

    void SetUp() override
    {
        BattleAiTest::SetUp();
        CArmyTypeManager::getInstance()->load();
        setBattleRoundParts(&treeParts);
        seedRandom(7);
    }
    void TearDown() override
    {
        for (CMapTile* tile : burning)
            tile->buff = nullptr;
        burning.clear();
        fires.clear();
        BattleAiTest::TearDown();
    }

    // The siege map: the wall top on row 4 (the gate's columns 11 and 12 open), its face on rows 5 to 7
    // blocked but for the ladders (foot on row 8, passage on rows 5 to 7, top on row 4, one link id each),
    // the gate on (11, 8) with its unit, and exits in the lower corners and at both ends of the wall.
    void useSiegeMap(bool withGateUnit = true)
    {
        for (int c = 0; c < kBattleMapSide; ++c) {
            if (c == 11 || c == 12)
                continue;
            tile(c, 4)->kind = kTileKindPassageEnd;
            for (int r = 5; r <= 7; ++r)
                tile(c, r)->block = 1;
        }
        int link = 1;
        for (int c : kLadderColumns) {
            tile(c, 4)->p1 = link;
            for (int r = 5; r <= 7; ++r) {
                tile(c, r)->kind = kTileKindPassage;
                tile(c, r)->p1 = link;
                tile(c, r)->block = 0;
            }
            tile(c, 8)->kind = kTileKindLink;
            tile(c, 8)->p1 = link++;
        }
        tile(11, 8)->kind = kTileKindFiltered;
        layer->m_gateTile = tile(11, 8);
        for (auto at : {std::pair{0, 23}, std::pair{23, 23}, std::pair{0, 4}, std::pair{23, 4}})
            tile(at.first, at.second)->role = kTileRoleExit;
        layer->m_siegeRole = {1, 2};
        if (withGateUnit)
            gate = unitAt(1, 11, 8, kArmyTypeCityGate, kArmyClassEngine, 1);
    }

    void burn(int column, int row)
    {
        fires.push_back(std::make_unique<CBuffer>(kBuffFire));
        tile(column, row)->buff = fires.back().get();
        burning.push_back(tile(column, row));
    }

    template <class Tree, class... Args> std::unique_ptr<Tree> decide(CMapSprite* unit, Args... args)
    {
        auto tree = std::make_unique<Tree>(args...);
        tree->Think(unit);
        return tree;
    }

    TreeTestParts treeParts;
    CMapSprite* gate = nullptr;
    std::vector<std::unique_ptr<CBuffer>> fires;
    std::vector<CMapTile*> burning;
};
