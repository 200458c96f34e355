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

class CArmyType;
class CEffectShader;
class CMapEffectSprite;
class CMapSprite;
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
// Unit categories: 1..4 fight, 5 a general's own unit or a machine.
constexpr int kCategoryMachine = 5;
inline bool IsCombatCategory(int category)
{
    return category >= 1 && category <= 4;
}

// The appoint buff a side-0 unit carries while the player has appointed.
constexpr int kBuffAppoint = 11;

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
    virtual int MainGeneralId() const = 0;          // 0 without a main general
    virtual int ViceGeneralId() const { return 0; } // 0 without a vice general
    // The member's unit has fallen: its campaign unit is marked so when the battle writes its units back.
    virtual void MarkUnitFallen() {}
    // The member's energy changes by d, kept within 0..100 by the member's record.
    virtual void addEnergy(int /*d*/) {}
    // What the rounds change on the member's record: morale (kept within 0..120 by the record), soldiers, and
    // the fraction of the wounded that become soldiers again.
    virtual void setMorale(int /*morale*/) {}
    virtual void addSoldiers(int /*d*/) {}
    virtual void healWounded(float /*fraction*/) {}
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

    // The member's army type record; a dismounted member fights on foot (type 46 for 13, 16 and 17, type 11
    // for 19, type 47 for every other). Null when the table has no such type.
    const CArmyType* getArmyType() const;
    // The unit of the member's troop class on the side, not yet on a tile; null when its army type has none.
    // The caller owns it until it is added to the layer.
    CMapSprite* CreateUnitSprite(int side, int facing, CTileManager* tiles);
    // The foot type a dismounted member of that army type fights as.
    static int DismountedType(int armyType);

    int m_armyTypeId = 0;
    int m_weaponType = 0;
    int m_commander = 0;
    int m_dismounted = 0;
};

// A timed status lying on a tile or carried by a unit. Only its type is read by the grid.
class CBuffer {
public:
    explicit CBuffer(int type = 0) : m_type(type) {}
    virtual ~CBuffer() = default;
    // The frame's step; false once the buff has run out.
    virtual bool Update(float /*dt*/) { return true; }
    virtual void End(int /*reason*/) {}
    int m_type;
    // Set while the map object pool holds it; a second release is refused.
    bool m_inPool = false;
};

// A reference to a unit that empties itself when the unit is destroyed: the selected unit and an effect's
// owner are held this way, so a unit may leave the battle while others still point at it.
class CUnitLink {
public:
    CUnitLink() = default;
    explicit CUnitLink(CMapSprite* unit) { Link(unit); }
    CUnitLink(const CUnitLink& other) { Link(other.Get()); }
    CUnitLink& operator=(const CUnitLink& other);
    ~CUnitLink() { Link(nullptr); }

    // Detaches from the unit it pointed at first.
    void Link(CMapSprite* unit);
    CMapSprite* Get() const { return m_unit; }

private:
    friend class CMapSprite;
    CMapSprite* m_unit = nullptr;
};

// A unit on the battle map, as far as the grid rules see it: the fields they read and the questions they ask.
class CMapSprite {
public:
    // Empties every link that still points here and deletes the buffs it carries. A copy (tests keep units
    // by value) starts with no links and no buffs.
    virtual ~CMapSprite();

    int m_side = kSideNone;
    int m_category = 0; // 1..4 fighting units, 5 a general's own unit or a machine
    int m_armyClass = 0;
    int m_armyType = 0;
    int m_boatType = 0; // the army type it fights with on water; 0 = none
    CMapTile* m_tile = nullptr;
    int m_column = -1;
    int m_row = -1;
    int m_hidden = 0; // hidden from the player
    int m_unitId = 0; // taken from the side's id pool when set up
    int m_sortKey = 0;
    int m_acted = 0;
    int m_isCommander = 0;
    int m_moveValue = 0; // non-zero while the unit moves
    int m_facing = 0;
    int m_appointMark = 0; // 1 while a side-0 unit carries the appoint buff
    int m_groupNumber = 0; // units of one group above 0 fall together with their leader
    int m_groupLeader = 0;
    int m_skill131Mark = 0; // set by special skill 131; read when the unit falls
    int m_onWater = 0;      // the unit stands on water and shows its water appearance
    int m_redraw = 0;       // redrawn on its next update
    int m_calledWeapon = 0; // the unit has called the siege weapon it carried
    int m_layoutMark = 0;   // the deployment group of its side, set while the sides deploy
    // Set while the map object pool holds it; a second release is refused.
    bool m_inPool = false;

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
    // What the rounds and the battle day count on the unit.
    int m_countdown = 99999; // rounds left before the unit dies at a round's events; 99999 runs none
    int m_inFog = 0;         // hidden by the day's fog
    int m_dayReady = 0;      // the day start has readied it
    int m_energyBonus = 0;   // extra energy a day (special skills 140, 201 to 203)
    int m_skillCounter = 0;  // daily points the special skills spend
    int m_extraActions = 0;  // further picks a round the unit's extra-action skills still allow

    virtual bool HasBuff(int type) const = 0;
    virtual bool HasSpecialSkill(int type) const = 0;
    // Whether a fighting unit of this unit's side has the skill active.
    virtual bool SideHasSpecialSkill(int type) const = 0;
    virtual int GetMovePoints() const = 0;
    // The frame's step and the three drawing passes of the battle map (1 ground, 2 body, 3 over the upper
    // items); the troop classes fill them.
    virtual void Update(float /*dt*/) {}
    virtual void Draw(int /*pass*/, CEffectShader* /*shader*/) {}
    // The battle skill of an action kind used from a tile; null when the unit has none (read as a blank row).
    virtual const TBattleSkill* GetActionSkill(int kind, const CMapTile* tile) const;

    // The boat's army type while the unit stands on water and has a boat, else its own.
    int EffectiveArmyType() const;
    // The main general's id through the member; 0 without one.
    int MainGeneralId() const;
    int Soldiers() const;
    // The higher ability 14 of its two generals, never below 0.
    int GetCommandValue() const;
    // Carried buffs: the unit owns them until they are removed, which parks them in the map object pool.
    void AddBuff(CBuffer* buff);
    // Removes every carried buff of the type; the number removed.
    int RemoveBuff(int type);
    bool CarriesBuff(int type) const;

    // Never shared between copies of a unit: a copy starts empty.
    template <typename T> struct OwnList : std::vector<T> {
        OwnList() = default;
        OwnList(const OwnList&) : std::vector<T>() {}
        OwnList& operator=(const OwnList&) { return *this; }
    };
    OwnList<CBuffer*> m_buffs;

private:
    friend class CUnitLink;
    OwnList<CUnitLink*> m_links; // the link anchor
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

    // What units, skills and the battle AI ask of the layer.
    // The weather plan's entry of the round (taken modulo 360); rounds are 0 and above.
    virtual void GetRoundWeather(int round, int& kind, int& wind) const = 0;
    virtual int GetBattleSpeed() const = 0;
    // The first positive id of the side's pool, which it empties; 0 when the pool is spent.
    virtual int TakeUnitId(int side) = 0;
    virtual CMapSprite* FindUnitById(int id) const = 0;
    // The last unit in list order led by the general.
    virtual CMapSprite* FindUnitByGeneral(int generalId) const = 0;
    // A fighting unit of the side drawn with the game generator; null when the side has none.
    virtual CMapSprite* PickRandomUnit(int side) const = 0;
    // The unit of the list nearest to the unit's tile; the first of equals; null for an empty list.
    virtual CMapSprite* FindNearestUnit(const CMapSprite* unit, const std::vector<CMapSprite*>& list) const = 0;
    // Every fighting unit of another side (neutral ones included), in list order.
    virtual void CollectOpponents(int side, std::vector<CMapSprite*>& out) const = 0;
    virtual bool CanUseTactics(const CMapSprite* unit) const = 0;
    // Appends the effect; the owner is held by a weak link.
    virtual void AddEffectSprite(CMapEffectSprite* effect, CMapSprite* owner) = 0;
    virtual void AddTileBuff(CBuffer* buff) = 0;
};

// The battle layer every battle rule reaches; null outside a battle.
IMapLayerQueries* CurrentMapLayer();
void SetCurrentMapLayer(IMapLayerQueries* layer);
