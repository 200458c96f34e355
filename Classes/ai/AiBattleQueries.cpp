/*
 * Shows the running battle to an AI module as records and capped lists, and runs the battle AI's
 * own deciders for it. A module can read the map and a unit, ask for the tiles that unit may stand
 * on, and pass those tiles back to get its attack options; the mode picks skip these steps and
 * give one finished decision. The records and lists hold pointers to the battle's tiles and units,
 * not copies of them, so they are good only while those objects exist.
 */
#include "ai/AiBattleQueries.h"

#include "ai/battle/AiAttackOptions.h"
#include "ai/battle/AiGrid.h"
#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiUnitDeciders.h"
#include "general/CGeneralManager.h"

#include <algorithm>
#include <vector>

namespace {

CGeneral* generalOf(int id)
{
    // Ids of 0 or less stand for no general, and the manager is not asked about them.
    return id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
}

using Decider = TAIUnitDecision& (*)(CMapSprite*, TAIUnitDecision&);

int pickTarget(Decider decide, CMapSprite* unit, TModuleUnitDecision* result)
{
    // The decider works on a local decision and runs even when result is null. The answer is 1 in
    // either case, so a caller has to look at the record to learn whether a target was chosen.
    TAIUnitDecision d = StartingDecision(unit);
    decide(unit, d);
    if (result) {
        result->target = d.pTargetUnit;
        result->moveTile = d.pMoveTile;
        result->actionKind = d.nActionKind;
        result->engineTile = d.pEngineTile;
        result->actingUnit = d.pUnit;
    }
    return 1;
}

} // namespace

BattleMapInfo* aiGetBattleMapInfo(BattleMapInfo* out)
{
    CMapLayer* layer = aigrid::Layer();
    if (out == nullptr || layer == nullptr)
        return nullptr;
    *out = BattleMapInfo{};
    out->round = layer->CurrentRound();
    // Tiles are stored row by row: column 3 of row 2 lands at 2 * kSide + 3. The grid lookup takes
    // the column first, the reverse of the loop order.
    for (int row = 0; row < BattleMapInfo::kSide; ++row)
        for (int column = 0; column < BattleMapInfo::kSide; ++column)
            out->tiles[row * BattleMapInfo::kSide + column] = aigrid::At(column, row);
    const std::vector<CMapSprite*>& units = layer->UnitSprites();
    // The record holds the first 256 units: a module reads no further.
    const int count = std::min(static_cast<int>(units.size()), BattleMapInfo::kMaxUnits);
    std::copy_n(units.begin(), count, out->units);
    // This is the number copied, not the number in the battle: 300 units give 256.
    out->unitCount = count;
    out->modes[0] = layer->SiegeRole(kSideFirst);
    out->modes[1] = layer->SiegeRole(kSideSecond);
    return out;
}

UnitInfo* aiGetUnitInfo(CMapSprite* unit, UnitInfo* out)
{
    if (out == nullptr || unit == nullptr)
        return nullptr;
    *out = UnitInfo{};
    out->unit = unit;
    out->column = unit->m_column;
    out->row = unit->m_row;
    out->tile = unit->m_tile;
    // A unit without a member still gets a record; the fields set in this block then keep their
    // reset values.
    if (const CCorpsMember* member = unit->m_member) {
        out->mainGeneral = generalOf(member->MainGeneralId());
        out->viceGeneral = generalOf(member->ViceGeneralId());
        out->memberUnit = member->armyUnit();
        out->memberNumber = member->MainGeneralId();
    }
    out->side = unit->m_side;
    out->armyType = unit->m_armyType;
    return out;
}

int aiListMoveTiles(CMapSprite* unit, CMapTile** out, int capacity)
{
    if (unit == nullptr || out == nullptr || capacity <= 0)
        return 0;
    std::vector<CMapTile*> tiles;
    CollectStandTiles(unit, tiles);
    // Surplus tiles are dropped from the end. Only the written number is answered, so a full
    // buffer does not tell whether the list was cut.
    const int count = std::min(static_cast<int>(tiles.size()), capacity);
    std::copy_n(tiles.begin(), count, out);
    return count;
}

int aiListAttackOptions(CMapSprite* unit, CMapTile* const* tiles, int tileCount, AttackOptionInfo* out, int capacity)
{
    if (unit == nullptr || out == nullptr || capacity <= 0 || (tiles == nullptr && tileCount > 0))
        return 0;
    // A negative count becomes an empty range here; unclamped, the end would lie before the start.
    // This is also why a null tile list is accepted when the count is 0 or less.
    const std::vector<CMapTile*> standTiles(tiles, tiles + std::max(tileCount, 0));
    TAiOptionList options;
    CollectUnitActionOptions(unit, standTiles, options);
    const int count = std::min(static_cast<int>(options.size()), capacity);
    for (int i = 0; i < count; ++i) {
        const TAICanAttackInfo& o = options[static_cast<std::size_t>(i)];
        out[i] = {o.pTargetTile, o.pStandTile, o.nActionKind};
    }
    return count;
}

int aiPickTargetMode0(CMapSprite* unit, TModuleUnitDecision* result)
{
    return pickTarget(&DecideUnitActionMode0, unit, result);
}

int aiPickTargetMode1(CMapSprite* unit, TModuleUnitDecision* result)
{
    return pickTarget(&DecideUnitActionMode1, unit, result);
}

int aiPickTargetMode2(CMapSprite* unit, TModuleUnitDecision* result)
{
    return pickTarget(&DecideUnitActionMode2, unit, result);
}
