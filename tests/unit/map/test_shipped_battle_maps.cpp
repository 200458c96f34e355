/*
 * Loads the battle maps named by the field records, their siege variants and the siege range table
 * from the resource folder, and checks that each map has a valid size, deployment tiles and exits.
 * A search path guard lives for the length of each test so that the readers find files under res.
 * The last test joins the range table with a real siege map and asks for the range of a wall top.
 */
#include <gtest/gtest.h>

#include "battlefield/CBattleFieldInfoManager.h"
#include "platform/FileIO.h"
#include "map/CMapItemList.h"
#include "map/CSiegeMapConfig.h"
#include "map/CTileManager.h"
#include "platform/CCFileUtils.h"

#include <string>
#include <vector>

// The sample world's battle maps and siege range table, read through the game's own readers.

namespace {

// The game finds its pictures and maps under res/.
class ResSearchPath {
public:
    // The old paths are copied before the body adds res, so the destructor can put back exactly
    // that list, also when an ASSERT leaves the test early.
    ResSearchPath() : m_previous(cocos2d::FileUtils::getInstance()->getSearchPaths())
    {
        cocos2d::FileUtils::getInstance()->addSearchPath("res");
    }
    ~ResSearchPath() { cocos2d::FileUtils::getInstance()->setSearchPaths(m_previous); }

private:
    std::vector<std::string> m_previous;
};

// A failed ASSERT returns from this helper only, so the caller goes on to the remaining maps and
// one run reports every map that does not load.
void expectPlayableMap(const std::string& name)
{
    CTileManager grid;
    CMapItemList items;
    ASSERT_TRUE(grid.LoadMap(name.c_str(), &items)) << name;
    EXPECT_TRUE(grid.HasBattleMapSize()) << name;
    int deployment = 0, exits = 0;
    for (int r = 0; r < grid.Height(); ++r)
        for (int c = 0; c < grid.Width(); ++c) {
            deployment += grid.GetTile(c, r)->role == kTileRoleDeploy;
            exits += IsExitTile(grid.GetTile(c, r));
        }
    EXPECT_GT(deployment, 0) << name;
    EXPECT_GT(exits, 0) << name;
}

TEST(ShippedBattleMaps, EveryRecordsFieldAndSiegeMapsLoad)
{
    ResSearchPath paths;
    CBattleFieldInfoManager records;
    ASSERT_TRUE(records.loadMapsFromText(readResourceText("config/battlefield/battlefieldmapinfo.txt")));
    ASSERT_GT(records.mapCount(), 0);
    for (int i = 0; i < records.mapCount(); ++i) {
        const std::string base = records.getMapInfo(i)->fileName;
        expectPlayableMap(base);
        // A base name stands for the field itself and five siege maps: base, then base0.sgm to
        // base4.sgm.
        for (int level = 0; level <= 4; ++level)
            expectPlayableMap(base + std::to_string(level) + ".sgm");
    }
    expectPlayableMap("battlefiled1.sgm");
}

TEST(ShippedBattleMaps, TheSiegeRangeTableLoadsAndAnswersOnASiegeMap)
{
    ResSearchPath paths;
    CSiegeMapConfig config;
    ASSERT_TRUE(config.LoadSiegeMapConfig());
    EXPECT_GT(config.EntryCount(0), 0u);
    EXPECT_GT(config.EntryCount(1), 0u);
    CTileManager grid;
    ASSERT_TRUE(grid.LoadMap("bfmap_012.sgm", nullptr));
    CMapTile* wallTop = grid.GetTile(3, 4);
    ASSERT_TRUE(wallTop->IsKind(kTileKindPassageEnd));
    config.SetSiegeType(1);
    CTileManager::TileList list;
    // The centre is part of the list and comes last, so more than 1 means that the table gave at
    // least one other tile.
    EXPECT_GT(config.GetRangeTiles(&grid, wallTop, 2, &list), 1);
    EXPECT_EQ(list.back(), wallTop);
    CTileManager::TileList links;
    EXPECT_GT(grid.CollectSiegeLinks(links), 0) << "the ladders link a foot, a passage and a wall top";
}

} // namespace
