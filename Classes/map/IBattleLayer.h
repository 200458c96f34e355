#pragma once

// What the units, their skills and buffs, the effects and the battle messages ask of the battle layer beyond the
// grid's queries. The layer implements it; the rules below the layer reach it through this header alone, so that
// their calls carry no link to the layer's own files.

#include "map/BattleMapCore.h"
#include "map/BattleRoundWords.h"

#include <array>
#include <memory>
#include <vector>

class CCombatStatistics;
class CCorps;
class CFloatingNumber;
class CSkillNameText;
class CWeaponMember;
class IRoundAction;

class IBattleLayer : public IMapLayerQueries {
public:
    // The rounds the weather plan holds.
    static constexpr int kWeatherPlanRounds = 360;

    // ---- the units on the field
    virtual void AddUnitSprite(CMapSprite* unit, int column, int row) = 0;
    virtual void RemoveUnit(CMapSprite* unit) = 0;
    virtual void WithdrawUnit(CMapSprite* unit) = 0;
    virtual void RemoveWipedOutUnit(CMapSprite* unit) = 0;
    virtual void RemoveDefeatedUnits() = 0;
    virtual void SelectUnit(CMapSprite* unit) = 0;
    virtual void RemoveGeneralCompanion(int generalId) = 0;
    // The called machines: counted per side, manned by a member the layer keeps.
    virtual void CountCalledWeapon(const CMapSprite& unit) = 0;
    virtual CWeaponMember* MakeWeaponMember(int soldiers, int armyType, const CCorps* corps) = 0;
    virtual CMapTile* MachineTile() const = 0;
    virtual CMapTile* ChosenDestination() const = 0;
    virtual CCombatStatistics* Statistics() const = 0;
    // A unit's own walk to the tile (a charge's advance), which the unit steps on the layer until it is done.
    virtual std::unique_ptr<IRoundAction> MakeMoveAction(CMapSprite* unit, CMapTile* tile, int mode) = 0;
    virtual int StepRoundAction(IRoundAction& action, float dt) = 0;

    // ---- special skills
    virtual void AddSpecialSkill(CSpecialSkill* skill) = 0;
    // The cast that ends a unit's skill use (map/skills/SkillUseSequence.h): the units stand below their skills.
    virtual CSpecialSkill* CastUnitSkill(CMapSprite& unit) = 0;
    virtual void RemoveUnitSkill(int id, const CMapSprite* unit) = 0;
    virtual void ReapplySkillModifiers(CMapSprite* unit) = 0;
    virtual const std::vector<CSpecialSkill*>& SpecialSkills() const = 0;

    // ---- tiles, tile buffs and the map's own effect
    virtual CTileManager* GetTileManager() const = 0;
    virtual void CollectAllTiles(std::vector<CMapTile*>& out) const = 0;
    virtual CBuffer* CreateTileBuff(CMapTile* tile, int value, int kind) = 0;
    // The tile the acting unit acts from, which the range rules read.
    virtual CMapTile*& ActionTile() = 0;
    // The tiles within the unit's range of the start tile, after the range rules.
    virtual void CollectMoveRange(CMapTile* start, const CMapSprite* unit, std::vector<CMapTile*>& out, bool save) = 0;
    // The tiles each action kind of the acting unit may aim at.
    virtual const std::vector<CMapTile*>& ActionTargets(int kind) const = 0;
    // The city gate of a siege, or another effect the map itself shows; null for none.
    virtual CMapEffectSprite* MapEffect() const = 0;
    // Tiles a fire burns on, and the fire effects the layer clears at the day's end.
    virtual int& BurningTiles() = 0;
    virtual std::vector<int>& TileFireEffectIds() = 0;

    // ---- texts over the units and the map's place on the screen
    virtual void ShowUnitSkillText(const CMapSprite* unit, int textId) = 0;
    virtual void AddFloatingNumber(CFloatingNumber* text) = 0;
    virtual void AddSkillText(CSkillNameText* text) = 0;
    virtual void AddEquipSkillText(CSkillNameText* text) = 0;
    // The layer's origin in the screen's design pixels.
    virtual void MapScreenOrigin(float& x, float& y) const = 0;

    // ---- the battle's state that skills and units read and set
    // Non-zero when the battle has no gate to fight over (a field battle).
    virtual int IgnoreGate() const = 0;
    virtual int SecondPhase() const = 0;
    virtual int TodayWind() const = 0;
    // A weather tactic has landed: the counter starts if it stands at 0 or below.
    virtual void MarkTacticLanded() = 0;
    virtual void SetConditionValue(int value) = 0;
    // The next action costs no energy: granted by the round (FreeNextAction) or by a skill.
    virtual int& FreeNextAction() = 0;
    virtual int& FreeNextActionBySkill() = 0;
    virtual std::array<int, 2>& FallenSkill75Count() = 0;
    virtual TBattleRoundWords& RoundWords() = 0;
    // The weather kind planned for an entry 0..kWeatherPlanRounds - 1 of the plan.
    virtual void PlanWeatherKind(int entry, int kind) = 0;
};

// The attack action under way: a unit's own rule may give it a second struck unit (a trample, a fire ship).
class IRunningAttack {
public:
    virtual void SetSecondTarget(CMapSprite* unit) = 0;

protected:
    ~IRunningAttack() = default;
};

// Null while no attack runs.
IRunningAttack* RunningAttack();
void SetRunningAttack(IRunningAttack* attack);

// The battle layer while one stands; null outside a battle. A test's stand-in for the grid's queries
// (SetCurrentMapLayer) is no battle layer.
IBattleLayer* CurrentBattleLayer();
void SetCurrentBattleLayer(IBattleLayer* layer);
