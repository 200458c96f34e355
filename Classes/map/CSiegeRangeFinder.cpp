/*
 * Collects the tiles a unit reaches through the siege range table and picks an enemy standing on
 * one of them. PickTarget gets its tiles from CollectTargetsAround, which works in a member list
 * emptied at the start of each call. SetTileManager has to come first: without a grid there are no
 * tiles and so no target.
 */
#include "map/CSiegeRangeFinder.h"

#include "map/CSiegeMapConfig.h"

#include "common/GameRandom.h"

#include <algorithm>

namespace {

// Returned by reference so that creation and destruction change the same pointer; after a destroy,
// getInstance makes a new finder that needs its grid set again.
CSiegeRangeFinder*& instanceSlot()
{
    static CSiegeRangeFinder* instance = nullptr;
    return instance;
}

// Army types that shoot across the whole table range.
bool hasLongTableRange(int armyType)
{
    return armyType == 37 || armyType == 41;
}

constexpr float kSiegeTowerPreference = 0.66f;

} // namespace

CSiegeRangeFinder* CSiegeRangeFinder::getInstance()
{
    CSiegeRangeFinder*& slot = instanceSlot();
    if (!slot)
        slot = new CSiegeRangeFinder();
    return slot;
}

void CSiegeRangeFinder::DestroyInstance()
{
    CSiegeRangeFinder*& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

CSiegeRangeFinder::CSiegeRangeFinder(const CSiegeMapConfig* table) : config(table) {}

const CSiegeMapConfig* CSiegeRangeFinder::table() const
{
    return config ? config : CSiegeMapConfig::getInstance();
}

void CSiegeRangeFinder::CollectTargetsAround(const CMapSprite* unit, CTileManager::TileList& out)
{
    tiles.clear();
    CMapTile* from = (unit && tileManager) ? tileManager->GetTile(unit->m_column, unit->m_row) : nullptr;
    if (!from)
        return;
    const CMapTile* linkSource = tileManager->FindLinkSource(from);
    // The table takes a ring index: 6 reaches distance 7, 0 only distance 1.
    const int reach = hasLongTableRange(unit->EffectiveArmyType()) ? 6 : 0;
    if (table()->GetRangeTiles(tileManager, from, reach, &tiles) > 0) {
        // The table lists one tile behind the gate for each of these two centres; it is never a target.
        const CMapTile* acrossGate = nullptr;
        if (from->column == 10 && from->row == 5)
            acrossGate = tileManager->GetTile(15, 9);
        else if (from->column == 16 && from->row == 7)
            acrossGate = tileManager->GetTile(18, 11);
        tiles.erase(std::remove_if(tiles.begin(), tiles.end(),
                                   [&](const CMapTile* t) {
                                       return t->kind == kTileKindPassageEnd || t == linkSource ||
                                              (acrossGate && t == acrossGate);
                                   }),
                    tiles.end());
    }
    out.insert(out.end(), tiles.begin(), tiles.end());
}

CMapSprite* CSiegeRangeFinder::PickTarget(const CMapSprite* unit)
{
    CTileManager::TileList around;
    CollectTargetsAround(unit, around);
    std::vector<CMapSprite*> candidates;
    for (const CMapTile* t : around) {
        CMapSprite* other = t->unit;
        // A null unit leaves the list empty, so it is not dereferenced here.
        if (other && other->m_side != unit->m_side && other->m_side != kSideNeutral && !other->HasBuff(kBuffHidden))
            candidates.push_back(other);
    }
    if (candidates.empty())
        return nullptr;
    // Towers roll in list order: of two, the first is taken at 0.66, the second at 0.34 * 0.66 =
    // 0.2244. If both fail, the draw below may still pick either.
    for (CMapSprite* candidate : candidates)
        if (candidate->m_armyType == kArmyTypeSiegeTower && randomUnit() < kSiegeTowerPreference)
            return candidate;
    return candidates[randomBelow(static_cast<int>(candidates.size()))];
}
