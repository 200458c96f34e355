// The plain decider, the three modes' dispatch and the wall holder's steps.
#include "ai/battle/AiUnitDeciders.h"

#include "ai/battle/AiGrid.h"
#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiTreeSupport.h"
#include "ai/battle/AiUnitSearches.h"
#include "ai/battle/TreeOptionLists.h"
#include "common/DebugLog.h"

using namespace aigrid;

namespace {

// Working lists of one decision. They live for a single call; the decision keeps the unit and tile
// pointers taken from them, not the lists.
struct TWork {
    std::vector<CMapTile*> standTiles;
    TAiOptionList options;
};

TWork collect(CMapSprite* unit)
{
    TWork w;
    // The stand tiles must come first, because the options are built over them.
    CollectStandTiles(unit, w.standTiles);
    CollectUnitActionOptions(unit, w.standTiles, w.options);
    return w;
}

// Every decider's opening: the unit's stand tiles and its options over them; a unit off the map decides
// nothing.
template <class Decide> TAIUnitDecision& decideOnWork(CMapSprite* unit, TAIUnitDecision& d, Decide decide)
{
    if (unit == nullptr || unit->m_tile == nullptr)
        return d;
    // The lists are handed on by reference, so a decide step must not keep them after it returns.
    TWork w = collect(unit);
    decide(unit, w, d);
    return d;
}

// Names no target and the unit's own tile as the move. It leaves pUnit alone and reads the unit's
// tile unchecked, so the unit must not be null.
void stay(CMapSprite* unit, TAIUnitDecision& d)
{
    d.pTargetUnit = nullptr;
    d.nActionKind = -1;
    d.pMoveTile = unit->m_tile;
}

bool isWallEnemy(const CMapSprite& other, const CMapSprite& unit)
{
    return other.m_side != unit.m_side && other.m_side != kSideNeutral && other.m_side != kSideNone &&
           IsWallTop(other.m_tile);
}

// Off the wall: an option, else the gate (stay while a unit of army type 42 blocks it).
void offWall(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAiOptionList& options, TAIUnitDecision& d,
             const TWallHolderRule& rule)
{
    // An attack that is possible now goes before the walk to the gate.
    if (TAICanAttackInfo* option = ChooseOptionExceptGate(unit, options)) {
        DecideFromOption(*option, d);
        return;
    }
    CMapLayer* layer = Layer();
    // Without a layer there is no gate to look up, so that case also ends in staying.
    if (layer == nullptr || layer->FindArmyType42Unit()) {
        stay(unit, d);
        return;
    }
    DismountOrMakeForGate(unit, standTiles, d, rule.logLines);
}

// Enemies on the wall: encircle them around the own flag. False when there is none on the wall.
bool encircle(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAiOptionList& options, TAIUnitDecision& d,
              const TWallHolderRule& rule)
{
    std::vector<CMapSprite*> wallEnemies;
    CollectUnitsMatching(wallEnemies, [unit](const CMapSprite& other) { return isWallEnemy(other, *unit); });
    // False hands the turn on to holdWall. Every later exit gives true, because by then the
    // decision has been made, even if it is to stay.
    if (wallEnemies.empty())
        return false;
    CMapSprite* flag = FindOwnType45Unit(unit);
    if (flag == nullptr) {
        if (rule.logLines)
            debugLog("why not flag? ------------");
        stay(unit, d);
        return true;
    }
    std::vector<CMapSprite*> listed;
    // Enemies are ranked by their distance from the flag, not from this unit, so the holders turn
    // first to whoever threatens the flag most closely.
    if (TAICanAttackInfo* option = PickOptionByRingDistance(unit, options, flag->m_tile, wallEnemies, listed)) {
        DecideFromOption(*option, d);
        return true;
    }
    d.pTargetUnit = nullptr;
    // The front of listed is the wall enemy nearest to the flag; the search fills the list even
    // when it finds no option.
    CMapTile* toward = listed.empty() ? nullptr : listed.front()->m_tile;
    // The two approaches differ in their measure. The first takes the empty stand tile closest to
    // the enemy by Distance and then closest to the unit; the second follows the terrain path as
    // far as the stand tiles allow.
    if (toward == nullptr)
        d.pMoveTile = nullptr;
    else if (rule.approachBetween)
        d.pMoveTile = NearestFreeStandTileBetween(toward, standTiles, unit->m_tile);
    else
        d.pMoveTile = MoveTowardTile(unit, toward, standTiles);
    return true;
}

// The ladders, then the wall's half.
void holdWall(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAiOptionList& options, TAIUnitDecision& d,
              const TWallHolderRule& rule)
{
    TAICanAttackInfo held;
    if (ChooseLadderOption(unit, options, held, standTiles) >= 0) {
        // A plain move onto the wall comes back without a target tile, so the target is read only
        // when there is one.
        d.pTargetUnit = held.pTargetTile ? held.pTargetTile->unit : nullptr;
        d.pMoveTile = held.pStandTile;
        d.nActionKind = held.nActionKind;
        return;
    }
    // These lines only report. A unit over an occupied ladder foot still goes on to the half rule
    // below.
    if (rule.logLines)
        if (CMapTile* foot = Tiles() ? Tiles()->FindLinkSource(unit->m_tile) : nullptr;
            foot && foot->unit && foot->unit->m_side != unit->m_side)
            debugLog("------------处于围堵位置,不能移动,继续原地围堵攻击 null  why");
    // The half limits where the unit may stand, not whom it attacks: an option is judged by its
    // stand tile alone.
    const int half = WallSideBalance(unit);
    if (TAICanAttackInfo* option = ChooseOptionByPreference(
            unit, {[unit, half](const TAICanAttackInfo& o) { return IsEligibleWallTile(unit, o.pStandTile, half); }},
            options)) {
        DecideFromOption(*option, d);
        return;
    }
    std::vector<CMapSprite*> enemies;
    CollectEnemies(unit, enemies);
    // With no option left the turn is just a move. The tile may be null when neither rule finds
    // one, and nActionKind keeps the value it came with.
    d.pTargetUnit = nullptr;
    d.pMoveTile = rule.standTileRule ? PickWallStandTile(unit, standTiles, enemies)
                                     : PickWallTileForSide(unit, standTiles, enemies);
}

} // namespace

void DecideFromOption(const TAICanAttackInfo& option, TAIUnitDecision& d)
{
    // pUnit and pEngineTile are not written here; a caller that needs them set must do it itself,
    // as DecideUnitActionMode0 does.
    d.pTargetUnit = OptionTarget(option);
    d.pMoveTile = option.pStandTile;
    d.nActionKind = option.nActionKind;
}

void DismountOrMakeForGate(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAIUnitDecision& d,
                           bool logLines)
{
    CMapLayer* layer = Layer();
    if (layer == nullptr)
        return;
    if (unit->m_armyClass == 2) {
        // A separate variable goes into the call so that the decision can name the unit it holds
        // afterwards. No move tile is written in this branch.
        CMapSprite* replaced = unit;
        layer->DismountUnit(replaced);
        d.pUnit = replaced;
        return;
    }
    // The approach is the goal, not the move itself: the unit goes to the free stand tile nearest
    // to it. If either is missing, pMoveTile keeps its earlier value.
    CMapTile* approach = layer->ChooseSiegeTarget(unit->m_tile, kSideSecond, standTiles);
    if (CMapTile* tile = approach ? NearestFreeStandTile(unit, approach, standTiles) : nullptr)
        d.pMoveTile = tile;
    else if (logLines)
        debugLog("传送点空 .why ?????");
}

// Enemies here leave out neutral and side-less units. The nearest is chosen by Distance but
// approached along the terrain path, and pMoveTile is overwritten with null when there is none.
void ApproachNearestEnemy(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAIUnitDecision& d)
{
    d.pTargetUnit = nullptr;
    std::vector<CMapSprite*> enemies;
    CollectEnemies(unit, enemies);
    CMapSprite* nearest = NearestUnitInList(unit, enemies);
    d.pMoveTile = nearest ? MoveTowardTile(unit, nearest->m_tile, standTiles) : nullptr;
}

// Attack if an option exists, otherwise walk. pUnit and pEngineTile are set only on the attack
// path, so after a walk they hold what the caller put there.
TAIUnitDecision& DecideUnitActionMode0(CMapSprite* unit, TAIUnitDecision& d)
{
    if (unit == nullptr || unit->m_tile == nullptr)
        return d;
    TWork w = collect(unit);
    if (TAICanAttackInfo* option = ChooseOptionExceptGate(unit, w.options)) {
        DecideFromOption(*option, d);
        d.pUnit = unit;
        d.pEngineTile = nullptr;
        return d;
    }
    ApproachNearestEnemy(unit, w.standTiles, d);
    return d;
}

TAIUnitDecision& DecideUnitActionMode1(CMapSprite* unit, TAIUnitDecision& d)
{
    return IsEngine(unit) ? DecideEngineActionMode1(unit, d) : DecideTroopActionMode1(unit, d);
}

TAIUnitDecision& DecideUnitActionMode2(CMapSprite* unit, TAIUnitDecision& d)
{
    return IsEngine(unit) ? DecideEngineActionMode2(unit, d) : DecideTroopActionMode2(unit, d);
}

TAIUnitDecision& DecideTroopActionMode1(CMapSprite* unit, TAIUnitDecision& d)
{
    // The default rule has all its switches off. The lambda only fits the shared body to the
    // signature decideOnWork expects, as in the other siege deciders here.
    return decideOnWork(unit, d, [](CMapSprite* u, TWork& w, TAIUnitDecision& out) {
        DecideSiegeAttacker(u, w.standTiles, w.options, out, TSiegeAttackRule{});
    });
}

TAIUnitDecision& DecideEngineActionMode1(CMapSprite* unit, TAIUnitDecision& d)
{
    return decideOnWork(unit, d, [](CMapSprite* u, TWork& w, TAIUnitDecision& out) {
        DecideSiegeEngine(u, w.standTiles, w.options, out);
    });
}

TAIUnitDecision& DecideTroopActionMode2(CMapSprite* unit, TAIUnitDecision& d)
{
    return decideOnWork(unit, d, [](CMapSprite* u, TWork& w, TAIUnitDecision& out) {
        DecideWallHolder(u, w.standTiles, w.options, out, TWallHolderRule{});
    });
}

TAIUnitDecision& DecideEngineActionMode2(CMapSprite* unit, TAIUnitDecision& d)
{
    if (unit != nullptr && unit->m_tile != nullptr)
        collect(unit);
    return d;
}

// Where the unit stands decides the branch: off the wall it attacks or makes for the gate, on it
// enemies on the wall come before the ladders. The unit must not be null and must have a tile; the
// call through decideOnWork ensures both.
void DecideWallHolder(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAiOptionList& options,
                      TAIUnitDecision& d, const TWallHolderRule& rule)
{
    if (!OnWallTop(unit)) {
        offWall(unit, standTiles, options, d, rule);
        return;
    }
    if (!encircle(unit, standTiles, options, d, rule))
        holdWall(unit, standTiles, options, d, rule);
}
