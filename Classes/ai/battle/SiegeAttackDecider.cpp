// The attacking side's steps in a siege: its troops' (shared with tree 15) and its engines' (shared with
// tree 17).
#include "ai/battle/AiUnitDeciders.h"

#include "ai/battle/AiGrid.h"
#include "ai/battle/AiTreeSupport.h"
#include "ai/battle/AiUnitSearches.h"
#include "ai/battle/IBattleAiActions.h"
#include "ai/battle/TreeOptionLists.h"

using namespace aigrid;

namespace {

// Energy a climber needs before it tries a tactic against the ladder top.
constexpr int kLadderTacticEnergy = 29;

// On the wall the unit fights there or closes on the nearest enemy on the wall; the decision ends in any case.
void fightOnWall(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAiOptionList& options, TAIUnitDecision& d,
                 const TSiegeAttackRule& rule)
{
    auto onWall = [](const TAICanAttackInfo& o) { return IsWallTop(o.pStandTile) && IsWallTop(o.pTargetTile); };
    TAICanAttackInfo* option = nullptr;
    if (rule.treeWallChoice) {
        option = ChooseOptionByPreference(unit, {[onWall](const TAICanAttackInfo& o) {
                                              const CMapSprite* t = OptionTarget(o);
                                              return onWall(o) && t &&
                                                     (!IsEngine(t) || t->m_armyType == kArmyTypeUnpassable);
                                          }},
                                          options);
    } else {
        option = ChooseOptionType45(unit, options);
        if (option == nullptr)
            option = ChooseOptionByPreference(
                unit,
                {[onWall](const TAICanAttackInfo& o) { return onWall(o) && IsCommander(OptionTarget(o)); },
                 [onWall](const TAICanAttackInfo& o) {
                     const CMapSprite* t = OptionTarget(o);
                     return onWall(o) && t && !IsEngine(t);
                 }},
                options);
    }
    if (option) {
        DecideFromOption(*option, d);
        return;
    }
    std::vector<CMapSprite*> enemies;
    CollectEnemies(unit, enemies);
    TAiWallPair pair;
    FindNearestWallPair(pair, unit, standTiles, enemies);
    d.pTargetUnit = nullptr;
    d.pMoveTile = pair.tile;
}

// The kind a climber uses against the unit on its ladder top.
int ladderKind(const CMapSprite* unit, const CMapTile* top, const TSiegeAttackRule& rule)
{
    if (!rule.ladderTactic || unit->m_armyClass != 1 || !unit->HasStrongAbility(1) ||
        Energy(unit) <= kLadderTacticEnergy)
        return 0;
    const CMapTile* behind = At(top->column, top->row - 1);
    return behind && behind->unit == nullptr ? 1 : 0;
}

// A climber: onto an empty top, against an enemy on it, or waiting below its own side. False: go on.
bool climb(CMapSprite* unit, TAIUnitDecision& d, const TSiegeAttackRule& rule)
{
    CMapLayer* layer = Layer();
    if (!unit->HasBuff(kBuffLadder) || layer == nullptr)
        return false;
    int state = -1;
    CMapTile* top = layer->FindLinkedTileState(unit->m_tile, state);
    if (top == nullptr || (unit->m_side != kSideFirst && unit->m_side != kSideSecond))
        return false;
    if (state == 0) {
        d.pTargetUnit = nullptr;
        d.pMoveTile = top;
        return true;
    }
    const int holder = state == 1 ? kSideFirst : kSideSecond;
    if (unit->m_side == holder) {
        d.pTargetUnit = nullptr;
        d.pMoveTile = nullptr;
        return true;
    }
    d.pTargetUnit = top->unit;
    d.nActionKind = ladderKind(unit, top, rule);
    d.pMoveTile = unit->m_tile;
    return true;
}

// Puts the unit's engine down, else an option off the gate. False when neither.
bool engineOrAttack(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAiOptionList& options,
                    TAIUnitDecision& d)
{
    CMapLayer* layer = Layer();
    CMapTile* standTile = nullptr;
    CMapTile* engineTile = layer ? layer->FindWeaponTile(unit, standTiles, standTile) : nullptr;
    // The layer's engine flag keeps the computer's engines packed on the maps where they cannot be used.
    if (engineTile && standTile && !unit->HasCalledWeapon() && layer->m_siegeWeaponAi == 1) {
        d.pTargetUnit = nullptr;
        d.nActionKind = -1;
        d.pMoveTile = standTile;
        const int weapon = unit->m_member ? unit->m_member->m_weaponType : 0;
        if (weapon == 38 || weapon == 39)
            CBattleGlobal::getInstance()->Actions()->DeploySiegeEngine(layer, unit, engineTile);
        else if (weapon == 40)
            d.pEngineTile = engineTile;
        return true;
    }
    if (TAICanAttackInfo* option = ChooseOptionExceptGate(unit, options)) {
        DecideFromOption(*option, d);
        return true;
    }
    return false;
}

// Through the open gate: a horseman leaves its horse, any other unit heads for the gate. False while the gate
// holds or a unit of army type 42 stands on the map.
bool throughGate(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAIUnitDecision& d,
                 const TSiegeAttackRule& rule)
{
    CMapLayer* layer = Layer();
    if (layer == nullptr || !layer->IsGateClear() || layer->FindArmyType42Unit())
        return false;
    DismountOrMakeForGate(unit, standTiles, d, rule.logLines);
    return true;
}

// Toward the nearest free ladder; a horseman at the foot of one steps off its horse (kind 105). False
// without a ladder to go for.
bool approachLadder(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAIUnitDecision& d,
                    const TSiegeAttackRule& rule)
{
    CMapLayer* layer = Layer();
    CTileManager* tiles = Tiles();
    CMapTile* own = unit->m_tile;
    CMapTile* goal = layer ? layer->FindNearestSiegeLink(own) : nullptr;
    if (rule.ownFootGoal && tiles && own->kind == kTileKindLink)
        if (CMapTile* top = tiles->FindLinkedTile(own); top && IsLinkedWallTile(top) && top->unit == nullptr)
            goal = top;
    if (goal == nullptr)
        return false;
    d.pTargetUnit = nullptr;
    d.pMoveTile = NearestStandTileToward(unit, goal, standTiles);
    if (unit->m_armyClass == 2 && (d.pMoveTile == own || own->kind == kTileKindLink || own->kind == kTileKindPassage))
        d.nActionKind = 105;
    return true;
}

} // namespace

void DecideSiegeAttacker(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAiOptionList& options,
                         TAIUnitDecision& d, const TSiegeAttackRule& rule)
{
    if (OnWallTop(unit)) {
        fightOnWall(unit, standTiles, options, d, rule);
        return;
    }
    if (climb(unit, d, rule) || engineOrAttack(unit, standTiles, options, d) ||
        throughGate(unit, standTiles, d, rule) || approachLadder(unit, standTiles, d, rule))
        return;
    ApproachNearestEnemy(unit, standTiles, d);
}

void DecideSiegeEngine(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAiOptionList& options,
                       TAIUnitDecision& d)
{
    CMapLayer* layer = Layer();
    switch (unit->m_armyType) {
    case 38: {
        // A battering ram has nothing left to do once the gate has fallen.
        if (layer == nullptr || layer->IsGateClear())
            return;
        if (TAICanAttackInfo* option = ChooseOptionGate(unit, options)) {
            DecideFromOption(*option, d);
            return;
        }
        // The ram makes for the gate itself as well as for whoever stands before it: heading only for the
        // units on the front tiles, it waited in the field for good while they were empty.
        std::vector<CMapSprite*> atGate;
        if (CMapTile* gate = layer->GateTile(); gate && gate->unit && gate->unit->m_armyType == kArmyTypeCityGate)
            atGate.push_back(gate->unit);
        for (const auto& at : {std::make_pair(11, 9), std::make_pair(12, 9)})
            if (const CMapTile* tile = At(at.first, at.second); tile && tile->unit)
                atGate.push_back(tile->unit);
        d.pTargetUnit = nullptr;
        d.pMoveTile = NearestTileToUnits(unit, standTiles, atGate);
        return;
    }
    case 39: {
        if (TAICanAttackInfo* option = ChooseOptionCommanderFirst(unit, options)) {
            DecideFromOption(*option, d);
            return;
        }
        std::vector<CMapSprite*> enemies;
        CollectEnemies(unit, enemies);
        d.pTargetUnit = nullptr;
        d.pMoveTile = NearestTileToPreferredUnits(unit, standTiles, enemies);
        return;
    }
    case 40: {
        d.pMoveTile = unit->m_tile;
        TAICanAttackInfo* option = ChooseOptionEngineThenGate(unit, options);
        d.pTargetUnit = option ? OptionTarget(*option) : nullptr;
        if (option)
            d.nActionKind = 0;
        return;
    }
    default:
        return;
    }
}
