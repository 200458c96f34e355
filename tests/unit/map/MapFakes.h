#pragma once

#include "map/BattleMapCore.h"
#include "map/CTileManager.h"

#include <set>
#include <string>
#include <vector>

// A unit as the grid sees it: side, army type and buffs are set by the test.
class FakeUnit : public CMapSprite {
public:
    FakeUnit(int side, int armyType = 1)
    {
        m_side = side;
        m_armyType = armyType;
        m_category = 1;
    }
    bool HasBuff(int type) const override { return buffs.count(type) != 0; }
    bool HasSpecialSkill(int type) const override { return skills.count(type) != 0; }
    bool SideHasSpecialSkill(int type) const override { return skills.count(type) != 0; }
    int GetMovePoints() const override { return movePoints; }

    std::set<int> buffs;
    std::set<int> skills;
    int movePoints = 10;
};

class FakeLayer : public IMapLayerQueries {
public:
    int CurrentWeather() const override { return weather; }
    int SiegeRole(int side) const override { return side == 0 ? roles[0] : roles[1]; }
    const std::vector<CMapSprite*>& UnitSprites() const override { return units; }
    bool HasBackground() const override { return background; }
    void SetHasBackground(bool value) override { background = value; }
    CMapTile* GateTile() const override { return gate; }
    bool IsSurrounded() const override { return surrounded; }
    CMapSprite* SelectedUnit() const override { return selected; }

    int weather = 0;
    int roles[2] = {0, 0};
    std::vector<CMapSprite*> units;
    bool background = false;
    CMapTile* gate = nullptr;
    bool surrounded = false;
    CMapSprite* selected = nullptr;
};

// Puts the unit on the tile at (column, row), both ways.
inline void placeUnit(CTileManager& grid, CMapSprite& unit, int column, int row)
{
    CMapTile* tile = grid.GetTile(column, row);
    unit.m_column = column;
    unit.m_row = row;
    unit.m_tile = tile;
    if (tile)
        tile->unit = &unit;
}

// A map text of width x height cells whose every corner record gets the attributes the function returns
// (for example "btt=\"8\""); corner points lie 100 pixels apart.
template <class Attributes> std::string gridMapText(int width, int height, Attributes attributes)
{
    std::string text = "<Map width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                       "\"><BK offsetX=\"0\" offsetY=\"0\"/><Tiles>";
    for (int r = 0; r <= height; ++r)
        for (int c = 0; c <= width; ++c)
            text += "<Tile x=\"" + std::to_string(c * 100) + "\" y=\"" + std::to_string(r * 100) + "\" " +
                    attributes(c, r) + "/>";
    return text + "</Tiles></Map>";
}

inline std::string plainGrid(int width, int height)
{
    return gridMapText(width, height, [](int, int) { return std::string(); });
}
