#include "AutoBattleFixture.h"

#include "autobattle/CGridMap.h"
#include "autobattle/CSpriteManager.h"

#include <cstdlib>

using namespace kiwa::mebattle;

class AutoBattleGrid : public AutoBattleFixture {
protected:
    void SetUp() override
    {
        AutoBattleFixture::SetUp();
        grid.Reset();
    }
    // Blocks the cells given as (column, row) through sprites standing on them, as the field does.
    void standOn(std::initializer_list<TGridCell> cells)
    {
        for (const TGridCell& c : cells) {
            auto* sprite = new CSprite(nullptr, unitOf(fighter(800, {}), kFoot, 100), 0, 0, 0, 0, 7, 1);
            sprite->SetGridPos(c.column, c.row);
            sprites.Add(sprite);
        }
        grid.RebuildOccupancy(sprites);
    }
    static bool steps(const TGridPath& path, TGridCell from, TGridCell to)
    {
        TGridCell at = from;
        for (const TGridCell& c : path) {
            if (std::abs(c.column - at.column) + std::abs(c.row - at.row) != 1)
                return false;
            at = c;
        }
        return std::abs(to.column - at.column) + std::abs(to.row - at.row) == 1;
    }

    CGridMap grid;
    CSpriteManager sprites;
};

TEST_F(AutoBattleGrid, PathsBetweenTheEndsAndTheTargetCellAfterwards)
{
    standOn({{0, 2}, {1, 2}, {5, 2}});
    TGridPath path;
    EXPECT_EQ(grid.FindPath(0, 2, 1, 2, path), 0) << "a neighbour is reached without a step";
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(grid.cell(1, 2), 0);

    // Straight along the row to the enemy in column 5: columns 2, 3 and 4 between.
    EXPECT_EQ(grid.FindPath(1, 2, 5, 2, path), 3);
    EXPECT_EQ(path, (TGridPath{{2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(grid.cell(5, 2), 0) << "the target's cell is blocked again";

    // A target on a free cell is blocked after the search too: it holds the enemy aimed at.
    EXPECT_EQ(grid.cell(8, 4), 1);
    EXPECT_EQ(grid.FindPath(5, 2, 8, 4, path), 4);
    EXPECT_TRUE(steps(path, {5, 2}, {8, 4}));
    EXPECT_EQ(grid.cell(8, 4), 0);

    // The start equal to the target, an end outside the grid: no path, and no cell written.
    EXPECT_EQ(grid.FindPath(3, 3, 3, 3, path), 0);
    struct Ends {
        int fc, fr, tc, tr;
    };
    for (const Ends e : {Ends{0, 0, 9, 0}, Ends{0, 0, 0, 5}, Ends{-1, 0, 3, 3}, Ends{0, -1, 3, 3}, Ends{9, 4, 3, 3},
                         Ends{2, 2, -1, -1}, Ends{2, 2, 100, 2}}) {
        EXPECT_EQ(grid.FindPath(e.fc, e.fr, e.tc, e.tr, path), 0) << e.fc << "," << e.fr << " -> " << e.tc << "," << e.tr;
        EXPECT_TRUE(path.empty());
    }
    int free = 0;
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c)
            free += grid.cell(c, r);
    // The three sprites' cells and the two targets aimed at, (8, 4) and (3, 3); nothing outside.
    EXPECT_EQ(free, 45 - 5);
}

TEST_F(AutoBattleGrid, DetoursAroundSpritesAndEnclosedTargets)
{
    // A wall in column 4 over rows 0..3: from (2, 0) to (6, 0) the way goes down to row 4 and back up.
    standOn({{4, 0}, {4, 1}, {4, 2}, {4, 3}, {6, 0}});
    TGridPath path;
    const int length = grid.FindPath(2, 0, 6, 0, path);
    EXPECT_EQ(length, 11) << "4 down, 4 across, 4 up, less the last step into the target";
    EXPECT_TRUE(steps(path, {2, 0}, {6, 0}));
    for (const TGridCell& c : path) {
        EXPECT_TRUE(isGridCell(c.column, c.row));
        EXPECT_NE(c.column == 4 && c.row < 4, true) << "through the wall at row " << c.row;
    }

    // A target boxed in on all four sides has no way in.
    CSpriteManager boxed;
    for (TGridCell c : {TGridCell{3, 2}, TGridCell{2, 2}, TGridCell{4, 2}, TGridCell{3, 1}, TGridCell{3, 3}}) {
        auto* sprite = new CSprite(nullptr, unitOf(fighter(801, {}), kFoot, 100), 1, 0, 0, 0, 7, 1);
        sprite->SetGridPos(c.column, c.row);
        boxed.Add(sprite);
    }
    grid.RebuildOccupancy(boxed);
    EXPECT_EQ(grid.FindPath(0, 0, 3, 2, path), 0);
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(grid.cell(3, 2), 0);

    // In a corner the edge of the grid walls the target in with two sprites.
    grid.RebuildOccupancy(sprites);
    grid.setCell(7, 4, 0);
    grid.setCell(8, 3, 0);
    EXPECT_EQ(grid.FindPath(0, 4, 8, 4, path), 0);
}

TEST_F(AutoBattleGrid, TheCellQuestionStaysInsideTheGrid)
{
    // Weapons stand beside the grid and block nothing; cells outside it are never answered.
    auto* weapon = new CWeaponSprite(nullptr, fighter(802, {}), 0, 3);
    weapon->PlaceInSlot(0);
    sprites.Add(weapon);
    standOn({{8, 4}});
    EXPECT_EQ(grid.cell(8, 4), 0);
    struct Case {
        int column, row, answer;
    };
    for (const Case c : {Case{0, 0, 1}, Case{8, 4, 0}, Case{9, 0, -7}, Case{0, 5, -7}, Case{-1, 2, -7},
                         Case{3, -1, -7}, Case{8, 5, -7}, Case{1000, 1000, -7}}) {
        int answer = -7;
        grid.GetCellFactor(c.column, c.row, nullptr, &answer);
        EXPECT_EQ(answer, c.answer) << c.column << "," << c.row;
    }
    grid.setCell(9, 0, 0);
    grid.setCell(-1, -1, 0);
    EXPECT_EQ(grid.cell(0, 1), 1) << "a write outside the grid lands nowhere";
}
