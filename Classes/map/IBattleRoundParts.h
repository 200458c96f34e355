#pragma once

// What the round machine asks of the code around it: the long steps of a round (the units' actions, the
// events, the computer side's turn), what it does to a unit (morale, damage, healing, greying), the round
// hooks of buffs and skills, the player's phase, and the campaign with its battlefield program. Each is an
// interface so the rounds run before the battle units, the special skills, the battle AI and the player's
// phase are built: the defaults are scripted stand-ins that finish after a set number of steps and read and
// write only the fields the layer knows.

#include <memory>
#include <string>
#include <vector>

class CBuffer;
class CCity;
class CCombatStatistics;
class CMapLayer;
class CMapSprite;
class CMapTile;

// One long step of a round, stepped once a call until it answers 3.
class IRoundAction {
public:
    static constexpr int kDone = 3;
    virtual ~IRoundAction() = default;
    virtual int Step(CMapLayer* layer, float dt) = 0;
};

// The long steps the machine creates, each standing for its action class of the battle units' code.
enum class ERoundAction {
    Opening,      // the opening inspiration of a battle's first round
    Water,        // the water units act by themselves
    Appoint,      // a side's appointed units act (side in the arguments)
    MoraleWave,   // the opening morale wave (side and strength)
    RedThunder,   // thunder striking side 1, called by side 0
    BlueThunder,  // thunder striking side 0
    SuperThunder, // the thunder of the general who commands it
    PhoenixFire,
    XuanWu,
    XuanWuPattern, // XuanWu with the special pattern
    RedFire,       // fire on side 1, laid by side 0
    BlueFire,
    RedAccident, // the accident deaths of side 0 are shown
    BlueAccident,
    Talk,    // the generals' talks of the round
    EnemyAi, // the computer side moves every unit
    // The player's unit, in the player's phase (the action kind and the tiles are on the layer).
    UnitMove,
    UnitAttack,
    UnitSpell,
    UnitEscape,
    UnitAppoint,
    CallWeapon,
    UnitDismount,
    FallMorale, // the morale wave after a unit fell (side, and the strength of skill 131)
    Count,
};

const char* RoundActionName(ERoundAction kind);

struct TRoundActionArgs {
    int side = 0;
    int strength = 0;
    // The player's unit's actions: who acts, the action kind (-1 a plain move) and the tile it goes to or aims at.
    CMapSprite* unit = nullptr;
    int kind = -1;
    CMapTile* tile = nullptr;
};

// The battle units' code as the rounds reach it.
class IBattleRoundParts {
public:
    virtual ~IBattleRoundParts() = default;

    // Null when the action cannot be made; the machine then goes on as if it had finished.
    virtual std::unique_ptr<IRoundAction> CreateAction(ERoundAction kind, CMapLayer* layer,
                                                       const TRoundActionArgs& args) = 0;

    // No troops left, or on an exit tile (role 3) while carrying the escape buff.
    virtual bool IsDefeated(const CMapSprite& unit) const;
    virtual int Morale(const CMapSprite& unit) const;
    virtual void ChangeMorale(CMapSprite& unit, int delta);
    virtual void SetMorale(CMapSprite& unit, int morale);
    virtual void TakeDamage(CMapSprite& unit, CMapSprite* attacker, int amount, int flag);
    // Turns the fraction of the wounded into soldiers and shows the change.
    virtual void HealWounded(CMapSprite& unit, float fraction);
    virtual void AddSoldiers(CMapSprite& unit, int soldiers);
    virtual void AddEnergy(CMapSprite& unit, int energy);
    // A new escape buff unless the unit carries one.
    virtual void AddEscapeBuff(CMapSprite& unit);
    virtual void MarkActed(CMapSprite& unit);
    virtual void ResetTint(CMapSprite& unit);
    virtual void ShowSkillText(CMapSprite& unit, int textId);
    // Recomputes what the unit derives from its equipment (the set pieces among it) at the opening.
    virtual void Refresh(CMapSprite& /*unit*/) {}
    // The round hook of a fire ship (army type 36): fire spreads to the boats next to it.
    virtual void FireShipRound(CMapSprite& /*unit*/) {}
    // Whether a fighting unit of another side has the special skill active.
    virtual bool OpposingSideHasSpecialSkill(const CMapSprite& unit, int skill) const;
    // The row's text floats over the unit and is logged.
    virtual void ShowEquipSkillText(CMapSprite& /*unit*/, int /*row*/) {}

    // The buff's own round hooks: an active buff's begin, and every listed buff counts its round off at the end.
    virtual void BuffRoundBegin(CBuffer* buff);
    virtual void BuffRoundEnd(CBuffer* buff);

    // What the player's phase and the action menu ask of a unit. The defaults read the unit's own fields: one
    // attack pair by category, no tactics, no special skill, every action free.
    // The unit's two range values.
    virtual void RangeValues(const CMapSprite& unit, int& first, int& second) const;
    // The candidate target tiles of an action kind from the tile within the range (kind 0: the free tiles of
    // the range; the attacks: tiles holding a unit of another side).
    virtual void CollectActionTargets(const CMapSprite& unit, int kind, const CMapTile* from,
                                      const std::vector<CMapTile*>& range, std::vector<CMapTile*>& out) const;
    // The name and the energy cost of an action kind of the unit, as the action menu shows them.
    virtual std::string ActionName(const CMapSprite& unit, int kind) const;
    virtual int ActionCost(const CMapSprite& /*unit*/, int /*kind*/) const { return 0; }
    // The action record's own kind number (tactic 6 is refused online).
    virtual int ActionNumber(const CMapSprite& /*unit*/, int kind) const { return kind; }
    virtual bool HasStrongAbility(const CMapSprite& /*unit*/, int /*kind*/) const { return true; }
    virtual int Energy(const CMapSprite& /*unit*/) const { return 100; }
    // The better level of the unit's two generals in a general skill.
    virtual int BestSkillLevel(const CMapSprite& /*unit*/, int /*skill*/) const { return 0; }
    // The special skill of the unit's main general: its id 1..211, 0 without one.
    virtual int MainSpecialSkill(const CMapSprite& unit) const;
    // The first parameter of the skill of the id while the unit holds it (0 when it does not).
    virtual float SpecialSkillParameter(const CMapSprite& unit, int id) const;
    // How the unit's last move ended: 0 or 1 arrived, 2..6 stopped early.
    virtual int MoveState(const CMapSprite& /*unit*/) const { return 0; }
    // The unit's select sound, its marching sounds stopped, and a battle log line of the message (679 the
    // unit acts) through the battle log.
    virtual void PlayOrderSound(const CMapSprite& unit);
    virtual void StopMoveSounds(const CMapSprite& unit);
    virtual void LogUnit(const CMapSprite& unit, int message);
    // The tiles the unit stands on: four for a catapult, its own tile for others.
    virtual void OccupiedTiles(const CMapSprite& unit, std::vector<CMapTile*>& out) const;
};

// The player's phase: it begins once the round's events are over and is stepped until it reports its end.
class IBattlePlayerPhase {
public:
    virtual ~IBattlePlayerPhase() = default;
    virtual void Begin(CMapLayer* layer) = 0;
    // 0 while the player acts, 1 once the phase is over.
    virtual int Step(CMapLayer* layer, float dt) = 0;
};

// The campaign and the battlefield program as the rounds reach them.
class IBattleRoundWorld {
public:
    virtual ~IBattleRoundWorld() = default;
    // The campaign's day of month, 1..30.
    virtual int DayOfMonth() const { return 2; }
    // The stand-alone battle lets a fallen commander decide also on a month's first day.
    virtual bool DecideOnFirstDay() const { return false; }
    // Whether someone watches the battle: the window does, the headless campaign does not (map/BattlePacing).
    virtual bool Watched() const { return true; }
    virtual float SettingFactor(int /*kind*/, int /*forPlayer*/) const { return 1.0f; }
    virtual void StopAutoContinue() {}
    // The battlefield program's commands: 4 a new day, 5 a round's end.
    virtual void ProgramDayStart(int /*day*/) {}
    virtual void ProgramRoundEnd(int /*round*/) {}
    virtual void ApplySiegeDamage(int /*day*/, CCity* /*city*/, CCombatStatistics* /*statistics*/) {}
    // Food of the unit's main general's current work.
    virtual void AddWorkFood(const CMapSprite& /*unit*/, int /*food*/) {}
    // The food of that work; false (food left as it is) without a main general or while his work is idle.
    virtual bool WorkFood(const CMapSprite& /*unit*/, int& /*food*/) const { return false; }
    virtual void SetWorkFood(const CMapSprite& /*unit*/, int /*food*/) {}
    virtual void PlayMusic(const std::string& /*path*/) {}
    // The two answers of the affairs query screen that the ambient sounds follow.
    virtual bool AffairsAnswer(int /*which*/) const { return false; }
    // Starts (looped) or stops a battle sound of the table.
    virtual void PlaySound(int sound, bool start);
};

// The installed ones; never null (the scripted stand-ins when none is installed). Each setter returns the one
// it replaces (null for the stand-in); null puts the stand-in back.
IBattleRoundParts* battleRoundParts();
IBattleRoundParts* setBattleRoundParts(IBattleRoundParts* parts);
IBattlePlayerPhase* battlePlayerPhase();
IBattlePlayerPhase* setBattlePlayerPhase(IBattlePlayerPhase* phase);
IBattleRoundWorld* battleRoundWorld();
IBattleRoundWorld* setBattleRoundWorld(IBattleRoundWorld* world);
