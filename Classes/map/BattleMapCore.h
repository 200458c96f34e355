#pragma once

// The battle map's shared vocabulary: the numbers every battle rule agrees on, and the two interfaces through
// which the tile grid reaches the units standing on it and the layer that holds the battle. The grid, the
// movement rules and the siege range table (CTileManager, CMapTile, CSiegeMapConfig, CSiegeRangeFinder) are
// declared in their own headers and build on this one; later battle code adds its shared types here.
//
// Other battle code knows two operations by other names: the battle AI's MarkTileDistances is
// CSiegeMapConfig::GetRangeTiles, and its FindLinkedTileState walks CTileManager::FindLinkedTile.

#include <array>
#include <cstdint>
#include <vector>

class CMapTile;
class CTileManager;
struct TBattleSkill;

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

// Buff types the grid rules and the battle formulas read.
constexpr int kBuffFire = 0;
constexpr int kBuffVolley = 3;
constexpr int kBuffHidden = 4;
constexpr int kBuffCharge = 5;
constexpr int kBuffEscape = 10;
constexpr int kBuffFear = 15;
constexpr int kBuffGrounded = 16;
constexpr int kBuffSkill58Mark = 22;
constexpr int kBuffNoDamage = 23;
constexpr int kBuffHurtImmune = 24;
constexpr int kBuffSkill69Mark = 25;
constexpr int kBuffSkill90Mark = 27;
constexpr int kBuffSkill97Mark = 28;

// Army classes: 1..4 fight, 5 engines and structures.
constexpr int kArmyClassEngine = 5;

// Army types the grid rules read.
constexpr int kArmyTypeSiegeTower = 40;
constexpr int kArmyTypeCityGate = 44;
constexpr int kArmyTypeUnpassable = 45;

// Set-up lays out, deploys and draws maps of exactly this many columns and rows; no map may be larger.
constexpr int kBattleMapSide = 24;

// Item sets a general's worn pieces are counted by (ids 0..104).
constexpr int kSetPieceEntries = 105;

// The equipment effects of a unit: effect ids 1..48 hold the parameters its equipment skills grant, and five
// integer counters that the round machine grows. They are kept apart so that no table id can reach a counter.
struct TEquipEffectBlock {
    static constexpr int kFirstEffect = 1;
    static constexpr int kLastEffect = 48;
    static constexpr int kFirstCounter = 49; // counters are numbered 49..53 as the rules name them
    static constexpr int kLastCounter = 53;

    std::array<float, kLastEffect + 1> effect{};
    std::array<std::int32_t, kLastCounter - kFirstCounter + 1> counter{};

    static bool IsEffectId(int id) { return id >= kFirstEffect && id <= kLastEffect; }
    float Effect(int id) const { return id >= 0 && id <= kLastEffect ? effect[id] : 0.0f; }
    int Counter(int n) const { return n >= kFirstCounter && n <= kLastCounter ? counter[n - kFirstCounter] : 0; }
    void SetCounter(int n, int v)
    {
        if (n >= kFirstCounter && n <= kLastCounter)
            counter[n - kFirstCounter] = v;
    }
    // Writes only ids 1..48; false (and nothing written) for any other id.
    bool SetEffect(int id, float v)
    {
        if (!IsEffectId(id))
            return false;
        effect[id] = v;
        return true;
    }
};

// A corps member as the battle reads it: its generals' abilities and equipment, its troops and its camp. The
// turn loop's member record stands behind it in a battle; tests give plain values.
class CCorpsMember {
public:
    virtual ~CCorpsMember() = default;

    virtual bool HasMainGeneral() const = 0;
    virtual int MainGeneralId() const = 0; // 0 without a main general
    // The main general's effective ability (0 without him).
    virtual int MainAbility(int index) const = 0;
    // The better effective ability of the main and the vice general.
    virtual int getBestAbility(int index) const = 0;
    // The main general's equipment effect of a kind, as his record gives it (0 without him).
    virtual float MainEquipmentEffect(int kind) const = 0;
    virtual bool MainHasActiveSpecialAttribute(int attributeId) const = 0;
    // The star level 0..3 of the main general's equipment for an equipment skill (4 pieces at that star).
    virtual int MainEquipSkillLevel(int skillId) const = 0;
    // The level of the main general's equipped item in a slot; 0 without one.
    virtual int MainEquippedItemLevel(int slot) const = 0;

    virtual int getSoldiers() const = 0;
    virtual int getWounded() const = 0;
    virtual int getExperience() const = 0; // 0..1000
    virtual int getMorale() const = 0;     // 0..120
    virtual int getBoatType() const = 0;

    virtual bool HasCamp() const = 0;
    virtual bool IsPlayerCamp() const = 0;
    // The camp's researched bonuses of a type; 0 without a camp.
    virtual float TechPlus(int type) const = 0;
};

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

    // What the battle formulas read and keep.
    CCorpsMember* m_member = nullptr;
    int m_onBoat = 0;
    int m_longAttack = 0;
    int m_shortAttack = 0;
    int m_longDefence = 0;
    int m_shortDefence = 0;
    float m_attackGrowth = 1.0f;
    float m_defenceGrowth = 1.0f;
    int m_skillShareCount = 0;
    int m_lastTargetGeneral = 0;
    int m_sameAttackTile = 0;
    int m_startSoldiers = 0;
    CMapSprite* m_linkedUnit = nullptr;
    int m_boostFlag = 0;
    int m_followUpFlag = 0;
    int m_penaltyFlag = 0;
    int m_actionKind = 0;
    int m_fireVulnerable = 0;
    int m_fireProof = 0;
    CMapTile* m_actionTargetTile = nullptr;
    std::array<int, kSetPieceEntries> m_setPieces{};
    TEquipEffectBlock m_equipEffects;

    virtual bool HasBuff(int type) const = 0;
    virtual bool HasSpecialSkill(int type) const = 0;
    // Whether a fighting unit of this unit's side has the skill active.
    virtual bool SideHasSpecialSkill(int type) const = 0;
    virtual int GetMovePoints() const = 0;
    // The battle skill of an action kind used from a tile; null when the unit has none (read as a blank row).
    virtual const TBattleSkill* GetActionSkill(int kind, const CMapTile* tile) const;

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

    // What the battle formulas ask of the layer.
    virtual bool IsOnlineBattle() const = 0;
    // The campaign setting factor of a kind (the rules' table), for the player's values when forPlayer is 1.
    virtual float SettingFactor(int kind, int forPlayer) const = 0;
    virtual bool SideHasArmyType45(int side) const = 0;
    // Units of the side removed while the side had special skill 75.
    virtual int RemovedUnderSkill75(int side) const = 0;
    // Whether the side was placed by the edge deployment.
    virtual bool SideEdgeDeployed(int side) const = 0;
    // No other unit of the unit's side stands within the range of special skill 104.
    virtual bool HasNoAllyNear(const CMapSprite* unit) const = 0;
    virtual int SpecialBattle(int entry) const = 0;
    virtual CTileManager* Tiles() const = 0;
};

// The battle layer every battle rule reaches; null outside a battle.
IMapLayerQueries* CurrentMapLayer();
void SetCurrentMapLayer(IMapLayerQueries* layer);
