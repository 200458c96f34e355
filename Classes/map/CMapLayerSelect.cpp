// The selected unit's reach: the tiles it can move to (with the extended budget of a general who drives his
// troops on), the range it acts in from a tile, the tile a move really uses, and the counts of called weapons.

#include "map/CMapLayer.h"

#include "general/CItemManager.h"
#include "map/COverlayBatch.h"
#include "map/CSiegeMapConfig.h"
#include "map/CSpriteMoveAction.h"
#include "map/CTileManager.h"
#include "map/IBattleRoundParts.h"

#include <algorithm>

namespace {

constexpr int kArmyTypeBarricade = 43;
constexpr int kArmyTypeGateGuard = 42;
constexpr int kArmyTypeRam = 38;
constexpr int kArmyTypeCatapult = 39;
constexpr int kSkillBoundless = 79;
constexpr int kGeneralSkillDrive = 17;
constexpr int kItemSetSwift = 27;
constexpr int kEquipmentDrive = 50;

using TexRect = COverlayBatch::TexRect;
// Each highlight is one cell of a shared texture, given in texture fractions. In every cell the
// third value is the first plus 0.125, here 0.1259765625 to 0.2509765625.
constexpr TexRect kExtendedCell{0.1259765625f, 0.0009765625f, 0.2509765625f, 0.1259765625f};
constexpr TexRect kReachableCell{0.2509765625f, 0.0009765625f, 0.3759765625f, 0.1259765625f};
constexpr TexRect kOwnTileCell{0.3759765625f, 0.1259765625f, 0.5009765625f, 0.2509765625f};
constexpr TexRect kKind6Cell{0.837890625f, 0.408203125f, 0.962890625f, 0.5341796875f};
constexpr TexRect kBurningCell{0.837890625f, 0.560546875f, 0.962890625f, 0.685546875f};

// One batch per highlight of the selection; each is copied into its geometry.
struct TSelectionBatches {
    COverlayBatch extended, reachable, own, kind6, burning;
    TSelectionBatches()
    {
        // A new highlight has to join this list and the one in Reset, or its batch is not
        // initialised here or keeps the quads of the last selection.
        for (COverlayBatch* batch : {&extended, &reachable, &own, &kind6, &burning})
            batch->InitBatch();
    }
    void Reset()
    {
        for (COverlayBatch* batch : {&extended, &reachable, &own, &kind6, &burning})
            batch->ResetBatch();
    }
};

// The batches are built on the first call, not at program start, and every CMapLayer shares the
// same set. HighlightReach therefore resets them before it adds anything.
TSelectionBatches& selectionBatches()
{
    static TSelectionBatches batches;
    return batches;
}

// Either sign is enough: the unit's own flag or the buff. SelectUnit, HighlightReach and
// ResolveMoveTarget all ask here, so they agree on who counts as hidden.
bool isHidden(const CMapSprite& unit)
{
    return unit.m_hidden != 0 || unit.HasBuff(kBuffHidden);
}

bool onKind6(const CMapSprite& unit)
{
    return unit.m_tile && unit.m_tile->kind == kTileKindPassageEnd;
}

bool isFootOrSiege(int category)
{
    return category == 1 || category == 3;
}

bool contains(const std::vector<CMapTile*>& list, const CMapTile* tile)
{
    return std::find(list.begin(), list.end(), tile) != list.end();
}

// Erases every tile for which drop is true and keeps the order of the rest.
template <class Drop> void dropIf(std::vector<CMapTile*>& list, Drop drop)
{
    list.erase(std::remove_if(list.begin(), list.end(), drop), list.end());
}

// Maps a weapon type to its row in m_siegeWeaponCount. The rows do not follow the numbers (38, 40,
// 39 give 0, 1, 2), and -1 marks a type that is not counted, which callers must test before
// indexing.
int siegeWeaponIndex(int weaponType)
{
    switch (weaponType) {
    case 38:
        return 0;
    case 40:
        return 1;
    case 39:
        return 2;
    default:
        return -1;
    }
}

void addQuad(COverlayBatch& batch, const CMapTile& tile, const TexRect& cell)
{
    batch.AddTileQuad(tile, cell, 1.0f, 0.0f, 0.0f);
}

} // namespace

// Works out two reaches, one with the plain budget (inner) and one with the extended budget
// (m_reachTiles), then lets FilterReach apply the tile rules and HighlightReach draw the result.
// Without a unit, a tile manager or a tile under the unit, the old reach is cleared and the
// highlights stay as they were.
void CMapLayer::SelectUnit(CMapSprite* unit)
{
    CTileManager* tiles = m_tileManager;
    m_reachTiles.clear();
    if (unit == nullptr || tiles == nullptr || unit->m_tile == nullptr)
        return;
    IBattleRoundParts& parts = *battleRoundParts();
    const CMapTile* home = unit->m_tile;
    // Surrounded: every neighbour on the map burns.
    m_surrounded = 1;
    for (const auto& [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        // A neighbour off the map gives null and is passed over, so a unit in a corner counts as
        // surrounded once its two remaining neighbours burn.
        const CMapTile* next = tiles->GetTile(home->column + dc, home->row + dr);
        if (next && !(next->buff && next->buff->m_type == kBuffFire))
            m_surrounded = 0;
    }
    // The steps below build on each other in this order. The set bonus is a percentage: 10 points
    // with an effect value of 50 become 15.
    float base = static_cast<float>(unit->GetMovePoints());
    if (unit->m_setPieces[kItemSetSwift] >= 4 && unit->m_category == 2)
        if (const TItemSetInfo* set = CItemManager::getInstance()->findItemSet(kItemSetSwift))
            base *= 1.0f + static_cast<float>(set->effectValue[0]) / 100.0f;
    // This replaces the budget, so a set bonus gained above is lost, while the 1.3 below still
    // multiplies the 1000.
    if (unit->HasSpecialSkill(kSkillBoundless))
        base = 1000.0f;
    if (onKind6(*unit) && unit->m_side != kSideFirst)
        base *= 1.3f;
    // Equipment multiplies the 1.35 and is not added to it: an effect of 0.2 gives 1.35 * 1.2 =
    // 1.62.
    float factor = 1.35f * (1.0f + (unit->m_member ? unit->m_member->MainEquipmentEffect(kEquipmentDrive) : 0.0f));
    // Any one of these cancels the drive: the second side, a first-side unit carrying
    // kBuffAppoint, a best skill level below 50, or fire all round.
    if (unit->m_side == kSideSecond || (unit->m_side == kSideFirst && unit->CarriesBuff(kBuffAppoint)) ||
        parts.BestSkillLevel(*unit, kGeneralSkillDrive) < 50 || m_surrounded)
        factor = 1.0f;
    // Both budgets are cut to whole points after multiplying. A base of 10 with factor 1.35 gives
    // 10 and 13, while a base of 2 gives 2 and 2, so the drive adds nothing there.
    const int baseBudget = static_cast<int>(base);
    const int extendedBudget = static_cast<int>(base * factor);

    // Hidden units block nothing while the reach is worked out.
    std::vector<std::pair<CMapSprite*, CMapTile*>> lifted;
    if (!m_specialBattle[0] && !m_specialBattle[1])
        for (CMapSprite* other : m_unitSprites)
            if (other != unit && other->m_tile && other->m_tile->unit == other && isHidden(*other)) {
                // The tile is stored beside the unit so that exactly this link can be put back.
                // Units whose tile names someone else are left out, or restoring them would
                // overwrite that other unit.
                lifted.emplace_back(other, other->m_tile);
                other->m_tile->unit = nullptr;
            }
    std::vector<CMapTile*> inner;
    // The inner reach must be collected before the costs are worked out again with the larger
    // budget, since CollectReachable is given no budget of its own.
    tiles->ComputeMoveCosts(unit, baseBudget, 1);
    tiles->CollectReachable(inner);
    // Without the drive the two reaches are one: working it out again would leave every tile as it is.
    if (extendedBudget == baseBudget) {
        m_reachTiles = inner;
    } else {
        tiles->ComputeMoveCosts(unit, extendedBudget, 1);
        tiles->CollectReachable(m_reachTiles);
    }
    // The hidden units must be back on their tiles before the filters below, which read tile->unit
    // to judge who stands there.
    for (auto& [other, tile] : lifted)
        tile->unit = other;

    if (onKind6(*unit))
        dropIf(m_reachTiles, [](const CMapTile* t) {
            return t->kind == kTileKindLink || (t->unit && t->unit->m_armyType == kArmyTypeUnpassable);
        });
    FilterReach(*unit, inner);
    HighlightReach(*unit, inner);
}

// Applies the first matching rule of the chain to each tile of m_reachTiles, so the order of the
// branches matters. Tiles dropped here may stay in inner; that does no harm, because
// HighlightReach walks m_reachTiles and uses inner for lookup.
void CMapLayer::FilterReach(const CMapSprite& unit, std::vector<CMapTile*>& inner)
{
    CTileManager* tiles = m_tileManager;
    const bool fromKind6 = onKind6(unit);
    // Every tile is judged by the rules of its own kind; a kept one moves the walk on, a dropped one is erased
    // where it stands, so the next tile is never skipped.
    std::vector<CMapTile*> front;
    for (auto it = m_reachTiles.begin(); it != m_reachTiles.end();) {
        CMapTile* tile = *it;
        bool keep = true;
        if (tile->kind == kTileKindPassage) {
            CMapTile* source = tiles->FindPassageSource(tile);
            CMapTile* target = tiles->FindPassageTarget(tile);
            // The far end of a passage takes the passage tile's place when the unit is of category
            // 1 or 3, does not start on a passage end, and finds the source empty or held by
            // itself.
            if (!fromKind6 && isFootOrSiege(unit.m_category) && source && (!source->unit || source->unit == &unit) &&
                target) {
                // The target takes over the movement left at the passage tile: with 4 remaining
                // there, it also shows 4.
                target->remaining = tile->remaining;
                front.push_back(target);
            }
            tile->pathExcluded = 1;
            keep = false;
        } else if (tile->kind == kTileKindPairSecond) {
            // The second tile of a pair is open to categories 1 and 3, and closed to them too
            // while a gate guard stands on tile 11, 8.
            const CMapTile* guard = tiles->GetTile(11, 8);
            keep = isFootOrSiege(unit.m_category) &&
                   !(guard && guard->unit && guard->unit->m_armyType == kArmyTypeGateGuard);
        } else if (tile->kind == kTileKindPairFirst) {
            keep =
                tiles->IsGateWayOpen(tile->p0, SiegeRole(unit.m_side) == 3 ? 1 : 0) && isFootOrSiege(unit.m_category);
        } else if (tile->unit && tile->unit->m_category == kCategoryMachine &&
                   tile->unit->m_armyType == kArmyTypeBarricade) {
            tile->pathExcluded = 1;
            keep = false;
        } else if (unit.m_category == kCategoryMachine && tile->terrain == kTerrainWater) {
            tile->pathExcluded = 1;
            keep = false;
        } else if (tile->kind == kTileKindFiltered && tile->unit && tile->unit != &unit) {
            keep = false;
        } else if (tile->kind == kTileKindPassageEnd && tile->p1 == 0 && !fromKind6) {
            tile->pathExcluded = 1;
            keep = false;
        }
        it = keep ? it + 1 : m_reachTiles.erase(it);
    }
    // The targets wait in front until the walk is over, because inserting into the vector during
    // the loop would invalidate its iterator. They go into both lists, so HighlightReach treats
    // them as plain reach and not as extended reach.
    for (CMapTile* target : front) {
        m_reachTiles.insert(m_reachTiles.begin(), target);
        inner.insert(inner.begin(), target);
    }
}

// Sorts each tile into plain or extended reach, fills the batches and removes the tiles that
// cannot be moved to. It uses up inner on the way, so the caller must not rely on that list
// afterwards.
void CMapLayer::HighlightReach(const CMapSprite& unit, std::vector<CMapTile*>& inner)
{
    CTileManager* tiles = m_tileManager;
    TSelectionBatches& batches = selectionBatches();
    batches.Reset();
    m_hoverTile = nullptr;
    m_kind6Shown = 0;
    m_burningShown = 0;
    const bool fromKind6 = onKind6(unit);
    for (auto it = m_reachTiles.begin(); it != m_reachTiles.end();) {
        CMapTile* tile = *it;
        tile->inMoveRange = 1;
        // A tile found in inner is within the plain budget. One missing from it was reached
        // through the extended budget.
        auto innerAt = std::find(inner.begin(), inner.end(), tile);
        if (innerAt == inner.end()) {
            // In the extended part, a tile held by another unit leaves the reach altogether. In
            // the plain part it stays listed without a quad, and ResolveMoveTarget refuses it.
            if (tile->unit && tile->unit != &unit) {
                it = m_reachTiles.erase(it);
                continue;
            }
            tile->moveCost = 1000;
            addQuad(batches.extended, *tile, kExtendedCell);
        } else {
            // Each match is taken out, so later searches are shorter and a tile listed twice in
            // both lists is matched twice.
            inner.erase(innerAt);
            tile->inMoveRange = 0;
            if (tile == unit.m_tile)
                addQuad(batches.own, *tile, kOwnTileCell);
            else if (!tile->unit || (tile->unit->m_side != unit.m_side && isHidden(*tile->unit)))
                addQuad(batches.reachable, *tile, kReachableCell);
        }
        // This quad comes on top of the one added above. If the link's source burns, the tile
        // leaves the reach and ResolveMoveTarget will return null for it.
        if (!fromKind6 && tile->kind == kTileKindPassageEnd) {
            const CMapTile* source = tiles->FindLinkSource(tile);
            if (source && source->buff && source->buff->m_type == kBuffFire) {
                addQuad(batches.burning, *tile, kBurningCell);
                m_burningShown = 1;
                it = m_reachTiles.erase(it);
                continue;
            }
            addQuad(batches.kind6, *tile, kKind6Cell);
            m_kind6Shown = 1;
        }
        ++it;
    }
    // Copying comes after the loop, when every quad is in. A batch that got none is copied as
    // well, which replaces the geometry of the previous selection.
    batches.kind6.CopyTo(m_geoExtra[0]);
    batches.burning.CopyTo(m_geoExtra[1]);
    batches.extended.CopyTo(m_geoExtended);
    batches.reachable.CopyTo(m_geoReachable);
    batches.own.CopyTo(m_geoSelf);
}

// Fills out with the tiles the unit can act on from start, which need not be the tile it stands
// on. The range comes from the siege table or else from the grid, and is then cut down by the
// gate, passage end and weapon rules. Missing input leaves out empty.
void CMapLayer::CollectMoveRange(CMapTile* start, const CMapSprite* unit, std::vector<CMapTile*>& out, bool save)
{
    out.clear();
    CTileManager* tiles = m_tileManager;
    if (start == nullptr || unit == nullptr || tiles == nullptr)
        return;
    int first = 0;
    int second = 0;
    battleRoundParts()->RangeValues(*unit, first, second);
    // The wider of the two values counts: 1 and 3 give a range of 3.
    int range = std::max(first, second);
    // The player's own units act on the whole field around them unless they are left to their generals.
    if (unit->m_side == kSideFirst && !unit->CarriesBuff(kBuffAppoint))
        range = 7;
    std::vector<CMapTile*> collected;
    if (CSiegeMapConfig::getInstance()->GetRangeTiles(tiles, start, range, &collected) == 0) {
        // The grid's own range lists every tile once.
        tiles->MarkRange(start, range, 1);
        tiles->CollectRangeTiles(start, out, range);
    } else {
        // The rings of the siege table may name a tile twice.
        for (CMapTile* tile : collected)
            if (!contains(out, tile))
                out.push_back(tile);
    }
    const bool ownOnKind6 = unit->m_tile && unit->m_tile->kind == kTileKindPassageEnd;
    if (!ownOnKind6 && !m_ignoreGate) {
        if (m_gateTile && m_gateTile->unit && m_gateTile->unit->m_armyType == kArmyTypeCityGate) {
            const int gateColumn = m_gateTile->column;
            const int gateRow = m_gateTile->row;
            // With the gate at row 10, a start in row 8 keeps rows up to 9. A start in row 12
            // loses just two tiles, those of row 9 at the gate's column and the next one.
            if (start->row < gateRow)
                dropIf(out, [gateRow](const CMapTile* t) { return t->row >= gateRow; });
            else
                dropIf(out, [gateColumn, gateRow](const CMapTile* t) {
                    return t->row == gateRow - 1 && (t->column == gateColumn || t->column == gateColumn + 1);
                });
        }
        if ((unit->CarriesBuff(kBuffAppoint) || unit->m_side == kSideSecond) && !unit->HasBuff(kBuffLadder) &&
            (unit->m_category == 1 || unit->m_category == 2))
            dropIf(out, [](const CMapTile* t) { return t->kind == kTileKindPassageEnd; });
    }
    // Empty tiles stay in a ram's range; those holding a unit that is not a machine go.
    if (unit->m_armyType == kArmyTypeRam)
        dropIf(out, [](const CMapTile* t) { return t->unit && t->unit->m_category != kCategoryMachine; });
    // Drops the start tile and its direct neighbours, at distances 0 and 1.
    if (unit->m_armyType == kArmyTypeCatapult)
        dropIf(out, [start](const CMapTile* t) { return CTileManager::OffsetTileDistance(start, t) < 2; });
    if (save)
        tiles->SaveRange();
}

// Turns the chosen tile into the one the move uses, or null if the move is refused. It relies on
// the m_reachTiles of the last SelectUnit call. m_linkMoveMode is set to 3 for a pair tile, 2 for
// the unit's own ladder and 1 for another passage end; other tiles leave it as it stands.
CMapTile* CMapLayer::ResolveMoveTarget(const CMapSprite* unit, CMapTile* tile)
{
    if (unit == nullptr || tile == nullptr)
        return nullptr;
    // A grounded unit gets its tile back before the reach is looked at, so the tile need not be in
    // m_reachTiles.
    if (unit->HasBuff(kBuffGrounded) || unit->HasBuff(kBuffLinkGrounded))
        return tile;
    if (!contains(m_reachTiles, tile))
        return nullptr;
    // A hidden enemy does not refuse the move, which matches HighlightReach, where its tile is
    // drawn like an empty one. A hidden unit of the same side does refuse it.
    const CMapSprite* holder = tile->unit;
    if (holder && holder != unit && !(holder->m_side != unit->m_side && isHidden(*holder)))
        return nullptr;
    if (onKind6(*unit) || tile->kind != kTileKindPassageEnd) {
        if (tile->kind == kTileKindPairFirst || tile->kind == kTileKindPairSecond)
            m_linkMoveMode = 3;
        return tile;
    }
    // A passage end is entered through the tile linked to it, so that source is returned in its
    // place. Without a source the result is null, though the mode has been set.
    CMapTile* source = m_tileManager ? m_tileManager->FindLinkSource(tile) : nullptr;
    const bool climbsOwnLadder = unit->HasBuff(kBuffLadder) && unit->m_tile && unit->m_tile->kind == kTileKindLink &&
                                 m_tileManager && m_tileManager->FindLinkedTile(unit->m_tile) == tile;
    m_linkMoveMode = climbsOwnLadder ? 2 : 1;
    return source;
}

// Counts stay between 0 and 4 for each weapon and side. The side serves as an array index, so
// these three methods turn away other sides before they touch the table.
void CMapLayer::CountCalledWeapon(const CMapSprite& unit)
{
    const int index = unit.m_member ? siegeWeaponIndex(unit.m_member->m_weaponType) : -1;
    if (index < 0 || (unit.m_side != kSideFirst && unit.m_side != kSideSecond))
        return;
    int& count = m_siegeWeaponCount[static_cast<std::size_t>(index)][static_cast<std::size_t>(unit.m_side)];
    count = std::min(count + 1, 4);
}

void CMapLayer::UncountCalledWeapon(int side, int weaponType)
{
    const int index = siegeWeaponIndex(weaponType);
    if (index < 0 || (side != kSideFirst && side != kSideSecond))
        return;
    int& count = m_siegeWeaponCount[static_cast<std::size_t>(index)][static_cast<std::size_t>(side)];
    count = std::max(count - 1, 0);
}

bool CMapLayer::CanCallWeapon(const CMapSprite& unit) const
{
    const int index = unit.m_member ? siegeWeaponIndex(unit.m_member->m_weaponType) : -1;
    if (index < 0 || (unit.m_side != kSideFirst && unit.m_side != kSideSecond))
        return false;
    // With three called the answer is still true; CountCalledWeapon then makes it four, and the
    // next question gets false until UncountCalledWeapon lowers the count.
    return m_siegeWeaponCount[static_cast<std::size_t>(index)][static_cast<std::size_t>(unit.m_side)] < 4;
}

// Joins the ranges of several tiles into one list without repeats. Results are appended to out, so
// a caller that wants a fresh list clears it first, as CollectCatapultRange does.
void CMapLayer::CollectFourTileRange(const std::vector<CMapTile*>& tiles, int range, const CMapTile* anchor,
                                     std::vector<CMapTile*>& out)
{
    CTileManager* grid = m_tileManager;
    if (grid == nullptr || tiles.empty())
        return;
    const CMapTile* first = tiles.front();
    std::vector<std::pair<CMapTile*, int>> gathered;
    for (CMapTile* from : tiles) {
        std::vector<CMapTile*> collected;
        if (CSiegeMapConfig::getInstance()->GetRangeTiles(grid, from, range, &collected) == 0) {
            collected.clear();
            grid->MarkRange(from, range, 1);
            grid->CollectRangeTiles(from, collected);
        }
        // The gate closes its two tiles unless the anchor is a passage end or the gate is clear.
        // Testing m_gateTile here also guards its use in the loop below.
        const bool gateShut = !(anchor && anchor->kind == kTileKindPassageEnd) && !IsGateClear() && m_gateTile;
        for (CMapTile* tile : collected) {
            // Rows are measured from the first tile given: if it is in row 12, tiles in row 9 or
            // less are kept.
            if (tile->row > first->row - 3)
                continue;
            if (gateShut && tile->row == m_gateTile->row - 1 &&
                (tile->column == m_gateTile->column || tile->column == m_gateTile->column + 1))
                continue;
            const bool seen = std::any_of(gathered.begin(), gathered.end(),
                                          [tile](const std::pair<CMapTile*, int>& g) { return g.first == tile; });
            // The distance is stored with the tile because marking the range of the next start
            // tile can overwrite it. The first distance found is kept, even if a later start tile
            // lies nearer.
            if (!seen)
                gathered.emplace_back(tile, tile->rangeDistance);
        }
    }
    // Puts the stored distances back on the tiles once all marking is done.
    for (auto& [tile, distance] : gathered) {
        tile->rangeDistance = distance;
        out.push_back(tile);
    }
}

void CMapLayer::CollectCatapultRange(const CMapSprite* unit)
{
    m_moveRange.clear();
    m_linkMoveMode = 0;
    if (unit == nullptr)
        return;
    std::vector<CMapTile*> tiles;
    battleRoundParts()->OccupiedTiles(*unit, tiles);
    int first = 0;
    int second = 0;
    battleRoundParts()->RangeValues(*unit, first, second);
    CollectFourTileRange(tiles, std::max(first, second), unit->m_tile, m_moveRange);
}

// Uses a fixed range of 7, with the first tile as anchor for the gate rule.
void CMapLayer::CollectBlockRange(const std::vector<CMapTile*>& tiles, std::vector<CMapTile*>& out)
{
    CollectFourTileRange(tiles, 7, tiles.empty() ? nullptr : tiles.front(), out);
}

void CMapLayer::CollectAttackOptions(CMapSprite* unit, int kind, CMapTile* tile, std::vector<TAttackOption>& out)
{
    // The span points at the parameter itself, which lives until the inner call returns.
    CollectAttackOptions(unit, std::span<const int>(&kind, 1), tile, out, true);
}

// Appends one option for each kind and target, so a unit open to two kinds appears twice. An empty
// list of kinds returns before any member changes; a missing unit or tile still resets
// m_skillTargetsFound and stores m_actionTile.
void CMapLayer::CollectAttackOptions(CMapSprite* unit, std::span<const int> kinds, CMapTile* tile,
                                     std::vector<TAttackOption>& out, bool saveRange)
{
    if (kinds.empty())
        return;
    m_skillTargetsFound = 0;
    m_actionTile = tile;
    if (unit == nullptr || tile == nullptr)
        return;
    // The range from the tile is the same for every kind.
    CollectMoveRange(tile, unit, m_moveRange, saveRange);
    // A frantic unit strikes whoever stands near, its own side too.
    const bool frantic = unit->HasBuff(kBuffFrantic) || unit->CarriesBuff(kBuffFrantic);
    std::vector<CMapTile*> candidates;
    for (int kind : kinds) {
        candidates.clear();
        battleRoundParts()->CollectActionTargets(*unit, kind, tile, m_moveRange, candidates);
        // Tells of the last kind asked.
        m_skillTargetsFound = kind == 20 && !candidates.empty() ? 1 : 0;
        for (CMapTile* candidate : candidates) {
            const CMapSprite* other = candidate->unit;
            if (other == nullptr || other->m_side == kSideNeutral)
                continue;
            // A frantic unit spares just itself; other units spare their own side. Neutral units
            // were already passed over for both.
            if (frantic ? other != unit : other->m_side != unit->m_side)
                out.push_back({tile, candidate, kind});
        }
    }
}

// The caller owns the returned action.
std::unique_ptr<IRoundAction> CMapLayer::MakeMoveAction(CMapSprite* unit, CMapTile* tile, int mode)
{
    auto move = std::make_unique<CSpriteMoveAction>();
    move->Setup(unit, tile, mode);
    return move;
}
