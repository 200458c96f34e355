#pragma once

// The battle map's shared vocabulary: the numbers every battle rule agrees on, and the two interfaces through
// which the tile grid reaches the units standing on it and the layer that holds the battle. The grid, the
// movement rules and the siege range table (CTileManager, CMapTile, CSiegeMapConfig, CSiegeRangeFinder) are
// declared in their own headers and build on this one; later battle code adds its shared types here.
//
// Other battle code knows two operations by other names: the battle AI's MarkTileDistances is
// CSiegeMapConfig::GetRangeTiles, and its FindLinkedTileState walks CTileManager::FindLinkedTile.

#include "map/IBuffCarrier.h"
#include "map/WeakLink.h"

#include <array>
#include <memory>
#include <cstdint>
#include <vector>

class CArmyType;
class CArmyUnit;
class CEffectShader;
class CHeldSkill;
class CMapEffectSprite;
class CMapSprite;
class CMapTile;
class CSpecialSkill;
class CTileManager;
struct TBattleSkill;
struct TSpecialSkill;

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
// And the others by their statuses: 3 is the hold-ground stance, 5 the scaling ladder.
constexpr int kBuffMiasma = 1;
constexpr int kBuffMarsh = 2;
constexpr int kBuffDefend = 3;
constexpr int kBuffLadder = 5;
constexpr int kBuffTrap = 6;
constexpr int kBuffBoatFire = 7;
constexpr int kBuffMoveDust = 8;
constexpr int kBuffChaos = 9;
constexpr int kBuffDupe = 12;
constexpr int kBuffProvocation = 13;
constexpr int kBuffPoisoning = 14;
constexpr int kBuffLinkGrounded = 17;
constexpr int kBuffBuilding = 18;
constexpr int kBuffValuable = 19;
constexpr int kBuffInfighting = 20;
constexpr int kBuffFrantic = 21;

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

// The boats a unit on water fights from (its member's boat type, 32 when it has none) and the fire ship.
constexpr int kBoatTypeFirst = 32;
constexpr int kBoatTypeLast = 35;
constexpr int kArmyTypeFireShip = 36;

// The shield wall: never confused, feared or provoked, whatever casts it.
constexpr int kArmyTypeShieldwall = 8;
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

    // What a battle unit reads and changes of its member beyond the formulas' needs. The defaults are those of
    // a member without generals whose morale and energy stay as they are.
    virtual int getEnergy() const { return 0; }
    // Morale += n within 0..120.
    virtual void addMorale(int /*n*/) {}
    // Energy = morale, at the start of a battle.
    virtual void resetEnergy() {}
    // The main general's special-skill row (0 none), which the battle may overwrite.
    virtual int MainSpecialSkill() const { return 0; }
    virtual void SetMainSpecialSkill(int /*row*/) {}
    // The level of a general skill 0..18 of the main and of the vice general (0 without him).
    virtual int MainSkillLevel(int /*skill*/) const { return 0; }
    virtual int ViceSkillLevel(int /*skill*/) const { return 0; }
    int getBestSkillLevel(int skill) const;
    virtual int MainSex() const { return 1; }
    // Whether the main general's camp owns the camp technology.
    virtual bool MainCampHasTech(int /*tech*/) const { return false; }
    // The item-set id of the main general's equipped item in slot 0..5; 0 for none.
    virtual int MainEquippedSetId(int /*slot*/) const { return 0; }

    // What a loss and a win change on the member: the wounded grow by n; the army unit's experience by n
    // (kept within 0..1000 by the record); the vice general takes the main general's place, the vice slot
    // empties, and the army unit is emptied (soldiers, wounded, experience, morale and energy 0).
    virtual void addWounded(int /*n*/) {}
    virtual void addUnitExp(int /*n*/) {}
    virtual void promoteViceGeneral() {}
    virtual void clearViceGeneral() {}
    virtual void emptyUnit() { addSoldiers(-getSoldiers()); }
    // The campaign's army unit behind the member (the combat statistics count by it); null for the pieces a
    // battle makes and for members of tests.
    virtual CArmyUnit* armyUnit() const { return nullptr; }
    // n clamped to 0..the soldiers present; the wounded rise by trunc(n x share), but not for a loss of
    // exactly 1; the soldiers fall by n. Answers the loss.
    int loseSoldiers(int n, float share);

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

// A timed status lying on a tile or carried by a unit: its type names the status everywhere it is asked for,
// its class decides what it does. The layer's buff list owns every buff it registers (AddTileBuff); a buff
// given to a unit with no layer to register it stays the unit's and goes to the object pool when it leaves.
class CBuffer {
public:
    explicit CBuffer(int type = 0) : m_type(type) {}
    CBuffer(int type, CTileManager* tiles, CMapSprite* source = nullptr, int skillId = 0)
        : m_type(type), m_tileManager(tiles), m_source(source), m_skillId(skillId)
    {
    }
    // Takes itself off its carrier and detaches every link to it.
    virtual ~CBuffer();
    CBuffer(const CBuffer&) = delete;
    CBuffer& operator=(const CBuffer&) = delete;

    // The frame's step: the effect follows the carrier; false once the buff is no longer active.
    virtual bool Update(float dt);
    // The layer's name for Remove when a buff has run out.
    virtual void End(int reason);
    // Ends the buff's picture, takes it off its carrier and undoes what it changed: once, however often it is
    // called (a buff that ends itself is ended again by the layer the next frame).
    void Remove(int atBattleEnd);
    // The tile it lies on; a unit standing there becomes its owner.
    virtual void BindTile(CMapTile* tile);
    virtual int OnRoundBegin() { return 1; }
    // Counts a round off; false once none is left (the buffs that count out deactivate themselves on it).
    virtual bool OnRoundEnd();
    virtual void Apply() {}
    // Control statuses and frenzy: the unit is left out of joint actions and can be cleansed.
    virtual int IsAbnormal() const { return 0; }
    // The unit that provoked the carrier; null once it has left the battle, and for every other buff.
    virtual CMapSprite* Provoker() const { return nullptr; }

    void SetRounds(int n) { m_rounds = n < 0 ? 0 : n; }
    // Off the carrier at once; a second call does nothing.
    void Deactivate();
    int IsActive() const { return m_active; }
    void SetEffectVisible(bool visible);
    // Marsh and miasma: the grid asks before it lays another tile buff or places a unit.
    int IsTerrainBuff() const { return m_type == 1 || m_type == 2 ? 1 : 0; }
    void LinkEffect(CMapEffectSprite* effect);
    CMapSprite* Owner() const;
    CMapEffectSprite* Effect() const;
    // Off the carrier's list, with no owner left; nothing else changes (the pool and the destructor use it).
    // It reads only this vocabulary (BattleMapCoreLinks.cpp), so the pool below the buffs may call it.
    virtual void LeaveOwner();

    int m_type;
    CWeakAnchor m_weakAnchor;
    CTileManager* m_tileManager = nullptr;
    CMapTile* m_boundTile = nullptr;
    CMapSprite* m_source = nullptr; // the damage modifier of type 24 only
    int m_skillId = 0;
    TWeakLink<CMapSprite> m_owner;
    TWeakLink<CMapEffectSprite> m_effect;
    int m_rounds = 10000;
    int m_active = 1;
    int m_removed = 0;
    // Registered in a layer's buff list, which deletes or pools it.
    bool m_layerOwned = false;
    // Set while the map object pool holds it; a second release is refused.
    bool m_inPool = false;

protected:
    // What a buff class undoes when it is removed; runs once.
    virtual void Undo(int /*atBattleEnd*/) {}
    // The common attach steps: the carrier's tile and the unit as owner, the picture (a persistent effect of
    // the file, under the units for a negative draw layer), the battle sound (0 none), then the unit's attach
    // rule. Answers the rule's answer; 0 (the buff deleted) for a null unit.
    int AttachTo(CMapSprite* unit, const char* effectFile, int drawLayer, int sound, int replace);
};

// A reference to a unit that empties itself when the unit is destroyed, pooled or taken out of the battle.
using CUnitLink = TWeakLink<CMapSprite>;

// The unit drawing's own state of one unit, kept by the unit.
class CUnitDrawParts {
public:
    virtual ~CUnitDrawParts() = default;
};

// Owns a unit's drawing state; a copied unit starts without one (it builds its own).
class TUnitDrawSlot {
public:
    TUnitDrawSlot() = default;
    TUnitDrawSlot(const TUnitDrawSlot&) {}
    TUnitDrawSlot& operator=(const TUnitDrawSlot&) { return *this; }
    CUnitDrawParts* get() const { return m_parts.get(); }
    void reset(CUnitDrawParts* parts = nullptr) { m_parts.reset(parts); }

private:
    std::unique_ptr<CUnitDrawParts> m_parts;
};

// Never shared between copies of a unit: a copy starts empty.
template <typename T> struct OwnList : std::vector<T> {
    OwnList() = default;
    OwnList(const OwnList&) : std::vector<T>() {}
    OwnList& operator=(const OwnList&) { return *this; }
};

// A unit on the battle map: the soldiers of one corps member on one tile. The layer owns it, steps it every
// frame, draws it and removes it; buffs, skills, effects and actions refer to it by weak links. The grid rules
// and the battle formulas read its fields; the round machine and the actions call its operations; the buffs
// call those of map/IBuffCarrier.h.
//
// Other battle code knows some of its operations and fields by other names: InitFromMember is InitFromCorps,
// RemoveFromBattle is Deactivate, EnemyHasSpecialSkill is OpposingSideHasSpecialSkill, GetSetLevel is
// GetEquipSkillLevel, GetBestAbility14 is GetCommandValue; the fields onWater, fireExposed, fireImmune and
// attackFactor are m_onBoat, m_fireVulnerable, m_fireProof and m_attackGrowth, unitNumber is m_unitId, the
// direction m_facing, inFog m_hidden, appointOverlay m_appointMark, weaponCalled m_calledWeapon.
class CMapSprite : public IBuffCarrier {
public:
    // Takes the next construction serial.
    CMapSprite();
    CMapSprite(const CMapSprite& other);
    CMapSprite& operator=(const CMapSprite&) = delete;
    // Empties every link that still points here; a buff no layer owns goes with it.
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
    // What the battle day sets on the unit (the rounds' countdown, energy bonus and skill points are below).
    int m_inFog = 0;    // hidden by the day's fog
    int m_dayReady = 0; // the day start has readied it
    // The battle AI's mark: a wall defender is sent (1) while it is on its way to the other half of the wall.
    int m_sent = 0;

    // The unit's own record.
    CWeakAnchor m_weakAnchor;
    int m_serial = 0; // unique within a battle: the construction counter restarts at every set-up
    CTileManager* m_tileManager = nullptr;
    float m_x = 0;
    float m_y = 0;
    float m_baseWalkSpeed = 200.0f;
    float m_walkSpeed = 200.0f;
    int m_animation = -1; // the running animation's id; -1 none
    float m_animClock = 0;
    int m_frameIndex = 0;
    float m_frameCount = 0;
    float m_animBaseRate = 0; // frames per second of the running animation at speed 1
    float m_animRate = 0;     // and at the battle's speed
    int m_spriteRes = 0;      // the army type whose battle sprite resource the unit shows; 0 none
    int m_previousRes = 0;    // and the one before the last load
    int m_resumeAnimation = 0;
    int m_moveState = 0;
    float m_fadeTime = -1.0f;
    int m_dirty = 0;
    int m_drifted = 0;
    int m_useOpacity = 0;
    int m_skillCounter = 0; // daily points the special skills spend
    int m_trackedMainForce = 10000000;
    int m_range = 1;
    int m_maxActionRange = 0;
    int m_movePoints = 0;
    int m_strongSkill17 = 0;
    float m_lastDelta = 0;
    int m_layoutPosition = 0;
    int m_targetable = 1;
    float m_opacity = 1.0f;
    int m_skillNumber = 0;
    int m_countdown = 99999; // rounds left before the unit dies at a round's events; 99999 none; shown below 100
    int m_skillLabelSet = 0;
    int m_hasSkillLabel = 1;   // the skill label exists: made with the unit, deleted when a countdown ends
    int m_skillLabelShown = 0; // the number the skill label shows; 0 shows none
    int m_attackPhase = 0;
    int m_attackRoutine = 0;
    CMapSprite* m_targetUnit = nullptr;
    int m_boatStrikePhase = 0;
    int m_fireArrowHit = 0; // the boat's fire arrows: whether the shot's tactic landed
    int m_canSupport = 1;
    CBuffer* m_valuableBuff = nullptr; // the high-morale buff while morale is 120 or more
    int m_hitSucceeded = 0;
    int m_critical = 0;
    int m_flankStrike = 0;
    int m_leaderless = 0;
    int m_moveSoundId = -1;
    int m_volleyFlag = 0;
    int m_allyGroup = -1; // -1 the side's main force
    int m_ringStyle = 0;
    float m_depth = 0;
    float m_tint[3] = {0, 0, 0};
    CMapTile* m_lastAttackTile = nullptr;
    int m_lastHitDamage = 0;
    int m_energyBonus = 0; // extra energy a day (special skills 140, 201 to 203)
    std::array<float, 54> m_setBonus{};
    int m_step = 0;              // the phase of the unit's own multi-frame operations (death, tactics)
    std::int64_t m_wakeTime = 0; // the game clock's millisecond at which a waiting phase goes on
    // What a tactic carries from frame to frame beside its phase: the enemy boats a chaining binds to its
    // target and the one under way, and the falling stones' picture the step waits on. The step empties them
    // when it ends, so nothing outlives the action.
    std::array<CUnitLink, 4> m_chainCandidates;
    int m_chainCount = 0;
    int m_chainIndex = 0;
    TWeakLink<CMapEffectSprite> m_tacticEffect;
    // The shooters of a combined volley of boats, each with whether its shot has ended.
    struct TSupporter {
        CUnitLink unit;
        int done = 0;
    };
    OwnList<TSupporter> m_supporters;

    // The walk under way: where it began, the step toward the next tile, the tiles left and those passed.
    CMapTile* m_moveOrigin = nullptr;
    CMapTile* m_nextTile = nullptr;
    int m_stepColumn = 0;
    int m_stepRow = 0;
    float m_stepX = 0;
    float m_stepY = 0;
    float m_stepDirX = 0;
    float m_stepDirY = 0;
    float m_stepDistSq = 0;
    std::vector<CMapTile*> m_path; // front first
    std::vector<CMapTile*> m_visitedTiles;

    // ---- creation and life (mapsprite/CMapSpriteLife.cpp)
    // Binds the unit to its member and puts it on (column, row); the caller has set the side.
    virtual void InitFromMember(CCorpsMember* member, int direction, int column, int row);
    void InitFromCorps(CCorpsMember* member, int direction, int column, int row)
    {
        InitFromMember(member, direction, column, row);
    }
    // Ends its buffs and skills and leaves its tile; quiet 0 logs a fighting unit's end.
    virtual void RemoveFromBattle(int quiet);
    void Deactivate(int quiet) { RemoveFromBattle(quiet); }
    // Drops the buff relations and detaches every link: before the unit is pooled or destroyed. It reads only
    // this vocabulary (BattleMapCoreLinks.cpp), so the pool below the units may call it.
    virtual void ReleaseLinks();
    // The frame's step and the three drawing passes of the battle map (1 the ground shadow, 2 the body with
    // its flag, marker, badge and energy bar, 3 the number labels), which go to the unit drawing.
    virtual void Update(float dt);
    virtual void Draw(int pass, CEffectShader* shader);
    void DrawShadow(CEffectShader* shader) { Draw(1, shader); }
    void DrawLabels(CEffectShader* shader) { Draw(3, shader); }
    // The marker over the unit an action of the kind aims at, until hidden.
    void ShowTargetMarker(int actionKind);
    void HideTargetMarker();
    void SetOpacity(float value);
    void MarkActed();
    void ResetTint();
    void StartFade() { m_fadeTime = 3.0f; }
    // Plays the death; 3 once the dead animation has ended and the fade has begun.
    virtual int StepDeath();
    virtual int StepAttack() { return 3; }
    virtual bool CanBeTargetedBy(const CMapSprite* /*unit*/, int /*kind*/) const { return true; }
    bool IsTargetableFrom(const CMapSprite* unit) const;
    // An entry drawn among those before the first 24 of up to 100 numbers.
    virtual int PickRandomEntry(const int* numbers, int count) const;
    bool HasCalledWeapon() const { return m_calledWeapon != 0; }
    void StopMoveSound();

    // ---- walking (mapsprite/CMapSpriteMove.cpp)
    // Starts the walk along the grid's path to the tile; m_moveState 7 at once without a path.
    void MoveTo(CMapTile* tile);
    // What the tile just reached means, then the step to the next tile of the path: 1 when a step began, 0
    // when the walk ended (m_moveState tells how).
    int MoveStep();
    // The frame's share of a step under way (m_moveState 1): the step's end snaps the unit onto the tile.
    void AdvanceWalk(float dt);
    // The fire on the unit's tile burns it (no attacker); a unit of army type 19 turns frantic.
    void BurnOnTile();
    // The unit's own general speaks (main general, voice number); the bubble floats over the unit.
    void PlayGeneralVoice(int voice) override;
    void ShowSpeechBubble(int textId) override;

    // ---- the action entry points (mapsprite/CMapSpriteEntry.cpp)
    // Fixes the action kind (the boat's own kind on water), its tile and target, faces them and pays the cost.
    virtual void BeginAction(int kind, CMapTile* tile);
    // The basic attack: kind 0 (the boat's on water), no cost.
    virtual void BeginAttack(CMapTile* tile, CMapSprite* target);
    // 1 once the current action kind is finished, 0 while it runs; the argument goes to the fire ship.
    virtual int StepAction(int argument);
    virtual int StepBoatAction(int kind);
    // The general training of a tactic; answers m_hitSucceeded.
    int TrainTactic(int kind, CMapSprite* target);
    // Puts the machine the member carries (weapon type 38, 39 or 40) on the layer's machine tile, once.
    void CallWeapon();
    // On the winner: the loser's general is taken; a camp leader never is.
    void LoseGeneral(CMapSprite* loser, int generalId);
    // The steps of the tactics (mapsprite/CMapSpriteTactics.cpp), the boats (mapsprite/CMapSpriteBoats.cpp)
    // and the fire ship (mapsprite/CMapSpriteFireShip.cpp); each answers 3 once finished, with m_step back at 0.
    virtual int StepTactic(int kind);
    // The boat's ram and its arrow volley; its fire arrows answer 1 once finished and 0 while they fly.
    virtual int StepBoatClose();
    virtual int StepBoatRanged();
    virtual int StepBoatFire();
    virtual int StepFireShip(int argument);
    // The use of the main general's special skill (mapsprite/CMapSpriteSkillUse.cpp); 3 once cast, which the
    // battle layer carries out (nothing is cast without one).
    virtual int RunSkillSequence();
    // The combined volley of kinds 26, 30, 34 and 38: 1 once every supporter has struck.
    virtual int StepVolley();
    // Fills m_supporters with the allies that join the combined volley at the target tile (the unit included
    // when it can reach it); each ally that joins begins its own shot and cannot join again this round.
    void FindBoatLinkage();
    // Whether the unit holds against the water's current this round (drawn).
    bool ResistsDrift() const;

    // ---- damage (mapsprite/CMapSpriteDamage.cpp)
    // Every loss of soldiers: the caps, the heals, the loss and its wounded, the attacker's drains, experience
    // and statistics, the message, reflection and counter-damage. attacker null (or the unit itself) is none.
    void TakeDamage(CMapSprite* attacker, int amount, int hitKind) override;
    // ---- sounds (mapsprite/CMapSpriteSounds.cpp): the battle sound table's entry for the unit, once
    // kind 8 a close attack, 9 a ranged one.
    void PlayAttackSound(int kind) const;
    void PlayHitSound(int kind) const;
    void PlayActionSound() const;
    void PlaySelectSound() const;
    void PlayDeathSound() const;
    // Looped until StopMoveSound, which stops it only when this unit started it.
    void PlayMoveSound();

    // ---- position, facing, animation (mapsprite/CMapSpriteAnimation.cpp)
    void SetTile(int column, int row);
    void FaceTile(int column, int row);
    // The direction 0 up, 1 right, 2 down, 3 left from (c0, r0) toward (c, r); a diagonal faces sideways.
    static int DirectionToward(int c0, int r0, int c, int r)
    {
        const int dx = c - c0;
        const int dy = r - r0;
        if (dx == 0)
            return dy > 0 ? 2 : 0;
        if (dy == 0)
            return dx > 0 ? 1 : 3;
        if (dx > 0)
            return dy < 0 ? (dx >= -dy ? 1 : 0) : (dx < dy ? 2 : 1);
        return dy < 0 ? (-dx < -dy ? 0 : 3) : (-dx >= dy ? 3 : 2);
    }
    void SetDirection(int direction);
    void SetAnimationAction(int id) override;
    void PlayAnimationThen(int id, int resume);
    int GetAnimationAction() const { return m_animation; }
    // What follows a finished animation; 0 lets the update restart the clock.
    virtual int OnAnimationEnd();
    virtual void LoadSpriteRes(int onWater);
    void ApplyBattleSpeed();
    void ApplySideTint();

    // ---- buffs (mapsprite/CMapSpriteBuffs.cpp)
    // Legacy form: the buff is carried as it is, with no replacement rule and no layer registration.
    void AddBuff(CBuffer* buff);
    // The attach rule: control statuses and frenzy end what they exclude, replace ends the first of the type;
    // the buff is registered with the layer. Answers 1.
    int AddBuff(CBuffer* buff, int replace) override;
    // The first buff of the type leaves the unit and is deactivated; the number removed (0 or 1).
    int RemoveBuff(int type) override;
    int RemoveBuffObject(CBuffer* buff) override;
    CBuffer* GetBuff(int type) const override;
    bool CarriesBuff(int type) const override;
    void AddEscapeBuff();
    void SetAttachmentsVisible(bool visible) override;
    // Off the carried list without deactivating; a buff no layer owns goes to the object pool. True when it
    // was carried.
    bool DetachBuff(CBuffer* buff) override;
    // Moves the carried buffs to another unit (a dismounted unit takes over its predecessor's).
    void HandBuffsTo(CMapSprite& other);
    // The high-morale buff follows morale 120.
    void RefreshValuableBuff();
    // Morale change with its floating number and the escape rule.
    void ChangeMorale(int n) override;
    // Floats the skill's name over the unit and logs its use; the battle message by the skill's range.
    void ShowSkillText(int skillId) override;
    void LogBattleMessage(int textId, int extraText) override;
    // The battle message text a skill's use logs (641 use, 9083 passive); 0 none.
    static int SkillTextMessage(int skillId);

    // ---- special skills (mapsprite/CMapSpriteSkills.cpp)
    virtual bool HasSpecialSkill(int id) const;
    // Whether a fighting unit of this unit's side (the unit included) has the skill.
    virtual bool SideHasSpecialSkill(int id) const;
    bool EnemyHasSpecialSkill(int id) const;
    bool OpposingSideHasSpecialSkill(int id) const;
    CMapSprite* FindEnemyWithSpecialSkill(int id) const;
    int addSpecialSkill(CHeldSkill* skill);
    int RemoveSpecialSkill(CHeldSkill* skill);
    bool IsImmuneToControl() const override;
    static bool GeneralHasSpecialSkill(const CMapSprite* unit);
    // Whether the row lets this unit cast its skill: the row names the unit's category or none (0), and its
    // target rule casts it on the unit or on a target (0 or 1; a skill of rule 2 is never cast). The second
    // asks it of the main general's own skill (false without one or without its row).
    bool MayCastSpecialSkill(const TSpecialSkill& row) const;
    bool MayCastOwnSpecialSkill() const;
    int GetSpecialSkillCostCut(int kind) const;
    // Skill numbers 1..; parameters of rows the table lacks answer 0 (and are logged once a battle). With the
    // formulas' tables (formulacalc1/SkillRows.cpp), under the buffs that read them.
    static double SkillParam(int skill, int index);
    static void ForgetReportedSkillRows();
    static int SkillKeepDay(int skill);
    OwnList<TWeakLink<CHeldSkill>> m_skills;

    // ---- queries (mapsprite/CMapSpriteQueries.cpp)
    virtual bool HasBuff(int type) const;
    bool HasAbnormalBuff() const;
    bool IsDisabled() const;
    bool IsControlled() const;
    bool HasNoChaos() const { return !HasBuff(9); }
    bool CanBeTargetedWhileFleeing(int kind) const;
    bool IsDefeated() const override;
    static bool IsSpecialArmyType(int t) { return (t >= 48 && t <= 54) || t == 56 || t == 57; }
    bool IsSpecialArmyType() const { return IsSpecialArmyType(m_armyType); }
    static bool IsTroopArmyType(int t) { return (t >= 1 && t <= 35) || (t >= 38 && t <= 40) || (t >= 46 && t <= 49); }
    static bool IsGuardArmyType(int t) { return t == 5 || t == 7 || t == 9 || t == 31; }
    bool IsSystemGeneral() const;
    int GetClassOnTile(const CMapTile* tile) const;
    int GetArmyTypeOnTile(const CMapTile* tile) const;
    int GetBestAbility14() const;
    bool HasStrongAbility(int kind) const;
    void CollectSkillKinds(std::vector<int>& out) const;
    // The fighting units of the layer's list on this unit's side (sameSide 1) or any other, in list order.
    std::vector<CMapSprite*> CollectUnits(int sameSide, int keepSelf) const;
    virtual int GetMovePoints() const;
    // Item sets.
    void RefreshSetPieces();
    int GetSetLevel(int setId) const;
    int GetEquipSkillLevel(int setId) const;
    int SideSetLevel(int setId) const;
    int EnemySetLevel(int setId) const;
    CMapSprite* FindAllyWithSetBonus(int index) const;
    CMapSprite* FindEnemyWithSetBonus(int index) const;
    // The side set levels and bonuses count against: side 1 for side 0, side 0 for the others.
    int OpposingSide() const { return m_side == kSideFirst ? kSideSecond : kSideFirst; }

    // ---- actions (mapsprite/CMapSpriteActions.cpp)
    // The battle skill of an action kind used from a tile; null for kinds above 40 or a blank entry.
    virtual const TBattleSkill* GetActionSkill(int kind, const CMapTile* tile) const;
    // The battle skill number behind an action kind (0 none).
    int ActionSkillNumber(int kind, const CMapTile* tile) const;
    // Energy cost, never below 0.
    int GetSkillCost(int kind) const;
    int CalcMaxActionRange() const;
    int CollectActionTargets(int kind, CMapTile* from, const std::vector<CMapTile*>& candidates,
                             std::vector<CMapTile*>& out, const TBattleSkill* record) const;
    int CollectActionTargets4(int kind, CMapTile* const from[4], const std::vector<CMapTile*>& candidates,
                              std::vector<CMapTile*>& out) const;
    virtual bool CanTargetTile(int kind, const CMapTile* from, const CMapTile* target) const;
    // The far range of the battle skill for this unit: its skills, its camp's technology, its equipment.
    int EffectiveFarRange(const TBattleSkill& record) const;

    // The boat's army type while the unit stands on water and has a boat, else its own.
    int EffectiveArmyType() const;
    // The main general's id through the member; 0 without one.
    int MainGeneralId() const;
    int Soldiers() const;
    // The higher ability 14 of its two generals, never below 0.
    int GetCommandValue() const;

    OwnList<CBuffer*> m_buffs; // carried, in the order they were added
    // What the unit drawing keeps for the unit (resource, quads, labels, shadow, flag); a copy starts empty.
    TUnitDrawSlot m_drawParts;
};

// The construction serials of battle units and the alternating facing of army type 51 are the battle's: the
// set-up restarts both (serials from 0), with the skill rows the units reported missing (ResetUnitSerials).
int& nextUnitSerial();
void setNextUnitSerial(int serial);
void ResetUnitSerials();
// What every battle's set-up restarts: the units' part above, then the special skills' (the missing rows the
// registry logged, the countdown toggle). Defined with the skills (map/skills/CSpecialSkill.cpp), which stand
// above the units.
void ResetUnitConstruction();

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
    // Whether reinforcements have joined the side in this battle (a corps deployed at its edge).
    virtual bool SideReinforced(int side) const = 0;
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

    // What the units ask besides; a layer that does not keep them answers as before the first round.
    // The round under way, from 1; 0 before the first.
    virtual int CurrentRound() const { return 0; }
    // Whether the deployment layout is still open (the units are being placed).
    virtual bool IsDeploymentOpen() const { return false; }
    // A called machine of the army type (38, 39, 40) of the side left the battle.
    virtual void ReleaseCalledMachine(int /*armyType*/, int /*side*/) {}
};

// The battle layer every battle rule reaches; null outside a battle.
IMapLayerQueries* CurrentMapLayer();
void SetCurrentMapLayer(IMapLayerQueries* layer);
