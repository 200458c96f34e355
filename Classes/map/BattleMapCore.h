#pragma once

// The battle map's shared vocabulary: the numbers every battle rule agrees on, and the two interfaces through
// which the tile grid reaches the units standing on it and the layer that holds the battle. The grid, the
// movement rules and the siege range table (CTileManager, CMapTile, CSiegeMapConfig, CSiegeRangeFinder) are
// declared in their own headers and build on this one; later battle code adds its shared types here.
//
// Other battle code knows two operations by other names: the battle AI's MarkTileDistances is
// CSiegeMapConfig::GetRangeTiles, and its FindLinkedTileState walks CTileManager::FindLinkedTile.

#include <vector>

class CMapTile;
class CTileManager;

// Battle sides. Side 0 is the first corps given to set-up (the player's in a campaign battle).
constexpr int kSideFirst = 0;
constexpr int kSideSecond = 1;
constexpr int kSideNeutral = 2; // obstacles: never passed, never an enemy for the zone of control
constexpr int kSideNone = 3;

// Tile kinds ("ba" in the map file).
constexpr int kTileKindOrdinary = 0;
constexpr int kTileKindFiltered = 1;
constexpr int kTileKindLink = 4;       // foot of a siege passage, linked to the kind-6 tile of the same p1
constexpr int kTileKindPassageEnd = 6; // the far end of a passage (the wall top)
constexpr int kTileKindPassage = 7;    // the passage itself; entering it ends a move
constexpr int kTileKindPairFirst = 8;  // paired with the kind-9 tile of the same p0
constexpr int kTileKindPairSecond = 9;

// Tile roles ("but" in the map file).
constexpr int kTileRoleDeploy = 1;      // deployment tile of group p0
constexpr int kTileRoleExit = 3;        // a fleeing unit leaves the field here
constexpr int kTileRoleSiegeWeapon = 5; // p0 0 a crossbow cart, 1 a catapult

// Terrains ("btt"): 0..9 index the cost table; water is a terrain class of its own.
constexpr int kTerrainCount = 10;
constexpr int kTerrainWater = 8;
constexpr int kTerrainClassWater = 8;
constexpr int kTerrainClassLand = 10;

// Move costs.
constexpr int kImpassableCost = 10000; // also the remaining points of a reached zone-stop tile
constexpr int kBurningExtraCost = 15;

// Buff types the grid rules read.
constexpr int kBuffFire = 0;
constexpr int kBuffHidden = 4;
constexpr int kBuffEscape = 10;

// Army types the grid rules read.
constexpr int kArmyTypeSiegeTower = 40;
constexpr int kArmyTypeCityGate = 44;
constexpr int kArmyTypeUnpassable = 45;

// Set-up lays out, deploys and draws maps of exactly this many columns and rows; no map may be larger.
constexpr int kBattleMapSide = 24;

// A timed status lying on a tile or carried by a unit. Only its type is read by the grid.
class CBuffer {
public:
    explicit CBuffer(int type = 0) : m_type(type) {}
    virtual ~CBuffer() = default;
    int m_type;
};

// A unit on the battle map, as far as the grid rules see it: the fields they read and the questions they ask.
class CMapSprite {
public:
    virtual ~CMapSprite() = default;

    int m_side = kSideNone;
    int m_category = 0; // 1..4 fighting units, 5 a general's own unit or a machine
    int m_armyClass = 0;
    int m_armyType = 0;
    int m_boatType = 0; // the army type it fights with on water; 0 = none
    CMapTile* m_tile = nullptr;
    int m_column = -1;
    int m_row = -1;
    int m_hidden = 0; // hidden from the player

    virtual bool HasBuff(int type) const = 0;
    virtual bool HasSpecialSkill(int type) const = 0;
    // Whether a fighting unit of this unit's side has the skill active.
    virtual bool SideHasSpecialSkill(int type) const = 0;
    virtual int GetMovePoints() const = 0;

    // The boat's army type while the unit stands on water and has a boat, else its own.
    int EffectiveArmyType() const;
};

// What the grid asks of the battle layer that owns it.
class IMapLayerQueries {
public:
    virtual ~IMapLayerQueries() = default;

    virtual int CurrentWeather() const = 0; // 0 fine .. 5 snow
    virtual int SiegeRole(int side) const = 0;
    virtual const std::vector<CMapSprite*>& UnitSprites() const = 0;
    virtual bool HasBackground() const = 0;
    virtual void SetHasBackground(bool value) = 0;
    // The gate tile of a siege map, or null.
    virtual CMapTile* GateTile() const = 0;
    virtual bool IsSurrounded() const = 0;
    virtual CMapSprite* SelectedUnit() const = 0;
};
