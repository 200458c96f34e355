/*
 * Fills a decision record for one battle unit: its target, the tile to move to and the action to
 * take. startingDecision makes a record that names the acting unit, and the other routines then
 * write into it and answer with an int. They read the battle through the AI queries and keep no
 * state of their own; the choice by mode is left to the picker functions.
 */
#include "ai/BattlefieldModule.h"

#include "ai/AiBattleQueries.h"
#include "ai/AiRuntime.h"
#include "map/BattleMapCore.h"
#include "map/CMapTile.h"

#include <memory>

namespace battlefield {

namespace {

constexpr int kListCapacity = 256;
// Straight-line distances from here on never make a tile the nearest.
constexpr int kFarDistance = 9999;

// The first unit of the other side with a leading general; null when none.
CMapSprite* firstEnemy(const UnitInfo& unit, const BattleMapInfo& map)
{
    // A side that is not kSideFirst, whatever its value, looks for units of kSideFirst.
    const int other = unit.side == kSideFirst ? kSideSecond : kSideFirst;
    for (int i = 0; i < map.unitCount; ++i) {
        UnitInfo info;
        if (aiGetUnitInfo(map.units[i], &info) && info.side == other && info.memberNumber != 0)
            return map.units[i];
    }
    return nullptr;
}

} // namespace

TModuleUnitDecision startingDecision(CMapSprite* unit)
{
    TModuleUnitDecision d;
    d.actingUnit = unit;
    return d;
}

int battleTargetByMode(const UnitInfo& unit, TModuleUnitDecision& result)
{
    auto map = std::make_unique<BattleMapInfo>();
    // The side indexes modes below, so it has to be one of the two known sides before the switch.
    if (aiGetBattleMapInfo(map.get()) == nullptr || (unit.side != kSideFirst && unit.side != kSideSecond))
        return 0;
    switch (map->modes[unit.side]) {
    case 0:
        return aiPickTargetMode0(unit.unit, &result);
    case 1:
        return aiPickTargetMode1(unit.unit, &result);
    case 2:
        return aiPickTargetMode2(unit.unit, &result);
    default:
        return 0;
    }
}

int randomStep(const UnitInfo& unit, TModuleUnitDecision& result)
{
    CMapTile* tiles[kListCapacity] = {};
    const int count = aiListMoveTiles(unit.unit, tiles, kListCapacity);
    if (count <= 0)
        return 0;
    result.moveTile = tiles[aiRandomRange(0, count)];
    result.actionKind = -1;
    return 1;
}

int approachFirstEnemy(const UnitInfo& unit, TModuleUnitDecision& result)
{
    auto map = std::make_unique<BattleMapInfo>();
    if (aiGetBattleMapInfo(map.get()) == nullptr)
        return 0;
    CMapSprite* enemy = firstEnemy(unit, *map);
    if (enemy == nullptr || enemy->m_tile == nullptr)
        return 0;
    CMapTile* tiles[kListCapacity] = {};
    const int count = aiListMoveTiles(unit.unit, tiles, kListCapacity);
    AttackOptionInfo options[kListCapacity];
    const int optionCount = aiListAttackOptions(unit.unit, tiles, count, options, kListCapacity);
    // The options come in the order the query lists them, and the first one aimed at the enemy's
    // tile wins; options are not compared with each other.
    for (int i = 0; i < optionCount; ++i)
        if (options[i].targetTile == enemy->m_tile) {
            // The new record is built in full before it is assigned, so the acting unit read from
            // the old one survives.
            result = {enemy, options[i].standTile, options[i].actionKind, nullptr, result.actingUnit};
            return 1;
        }
    CMapTile* nearest = nullptr;
    int best = kFarDistance;
    for (int i = 0; i < count; ++i) {
        // Distances are whole numbers, so near misses tie: offsets (2, 3) and (3, 0) both give 3,
        // and the strict comparison below keeps whichever tile was listed first.
        const int d = aiDistance(tiles[i]->column, tiles[i]->row, enemy->m_tile->column, enemy->m_tile->row);
        if (d < best) {
            best = d;
            nearest = tiles[i];
        }
    }
    // Without a tile within reach there is no approach: the caller keeps what it had.
    if (nearest == nullptr)
        return 0;
    result = {enemy, nearest, -1, nullptr, result.actingUnit};
    return 1;
}

} // namespace battlefield
