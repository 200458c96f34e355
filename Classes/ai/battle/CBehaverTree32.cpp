// The wall defender: answer a breach, keep the defenders spread over the wall's halves in proportion to the
// enemies on each side (sending some across through the reinforcement lists), hold the ladder heads, dismount
// below the wall; then act like the field tree.
#include "ai/battle/BehaverTrees.h"

#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiTreeSupport.h"
#include "ai/battle/AiUnitSearches.h"
#include "ai/battle/CBattleGlobal.h"
#include "ai/battle/SiegeTreeSupport.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace siege;

constexpr int kLeftmostColumnLimit = 19;
// A climber larger than this is met with the ladder-head action.
constexpr int kLadderActionSoldiers = 800;

// The tile is read only once OnWall has said yes. The split column itself belongs to the right
// half, so each unit on the wall falls into exactly one of the two halves.
bool onWallLeft(const CMapSprite* unit)
{
    return OnWall(*unit) && unit->m_tile->column < kWallHalfSplit;
}
bool onWallRight(const CMapSprite* unit)
{
    return OnWall(*unit) && unit->m_tile->column >= kWallHalfSplit;
}

// Erases in place and keeps the order of the rest. Think runs it on both sides' lists, so the
// proportions below compare combat categories only.
void keepFighting(std::vector<CMapSprite*>& units)
{
    units.erase(std::remove_if(units.begin(), units.end(),
                               [](const CMapSprite* u) { return !IsCombatCategory(u->m_category); }),
                units.end());
}

// The free stand tiles farthest left (not beyond column 19) and farthest right; the later of equals.
void outerTiles(const CMapSprite& unit, const std::vector<CMapTile*>& range, CMapTile*& leftmost, CMapTile*& rightmost)
{
    // Both results are reset first and stay null when the range has no free stand tile. They can
    // also differ: free tiles in columns 22 and 25 alone give no leftmost, but 25 as rightmost.
    leftmost = nullptr;
    rightmost = nullptr;
    for (CMapTile* tile : range) {
        if (!IsFreeStandTile(tile, &unit))
            continue;
        if (tile->column <= kLeftmostColumnLimit && (leftmost == nullptr || tile->column <= leftmost->column))
            leftmost = tile;
        if (rightmost == nullptr || tile->column >= rightmost->column)
            rightmost = tile;
    }
}

// Walks a reinforcement list: entries that have reached their half are cleared and leave, entries whose unit
// has left the battle go too. True when the deciding unit is still on its way.
bool walkList(std::vector<CUnitLink>& list, const CMapSprite* unit, bool rightBound)
{
    bool onItsWay = false;
    for (auto it = list.begin(); it != list.end();) {
        CMapSprite* entry = it->Get();
        // Erasing yields the next entry, so the iterator is advanced only for entries that stay.
        if (entry == nullptr || entry->m_tile == nullptr) {
            it = list.erase(it);
            continue;
        }
        // Only the column decides; the entry need not stand on the wall to have arrived.
        const bool arrived =
            rightBound ? entry->m_tile->column >= kWallHalfSplit : entry->m_tile->column < kWallHalfSplit;
        if (arrived) {
            // Clearing the mark makes the unit eligible for sendCandidate again.
            entry->m_sent = 0;
            it = list.erase(it);
            continue;
        }
        // The walk goes on after the unit is found, so the whole list is tidied on each call.
        onItsWay = onItsWay || entry == unit;
        ++it;
    }
    return onItsWay;
}

// The wall ally nearest to the breach point that has not been sent yet (strictly nearest, start 99).
CMapSprite* sendCandidate(const std::vector<CMapSprite*>& allies, bool fromLeft, int breachColumn)
{
    CMapSprite* candidate = nullptr;
    int best = 99;
    for (CMapSprite* ally : allies) {
        // Skipping units already marked keeps one unit from being entered in a list twice while it
        // is under way.
        if (!(fromLeft ? onWallLeft(ally) : onWallRight(ally)) || ally->m_sent != 0)
            continue;
        // The distance is rows plus columns: four columns along the wall row gives 4, and the same
        // column one row off gives 5. On a tie the ally earlier in the list wins.
        const int d = std::abs(ally->m_tile->row - kWallRow) + std::abs(ally->m_tile->column - breachColumn);
        if (d < best) {
            best = d;
            candidate = ally;
        }
    }
    return candidate;
}

} // namespace

// A wish for a tile is built up in steps, each able to replace the one before: the right-bound
// list, the left-bound list, then being newly sent across. ResolveMoveTile turns it into the final
// move, and the ladder, dismount and attack steps work from that. The two lists live in
// CBattleGlobal and the mark on the unit, so they carry over from one unit's turn to the next.
void CBehaverTree32::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    CMapLayer* layer = CBattleGlobal::getInstance()->m_layer;
    CTileManager* tiles = CBattleGlobal::getInstance()->m_tileManager;
    if (unit == nullptr || layer == nullptr || tiles == nullptr || unit->m_tile == nullptr)
        return;
    CMapSprite& u = *unit;
    CMapTile* own = u.m_tile;
    CollectWorkLists(u);
    keepFighting(m_allies);
    keepFighting(m_enemies);
    bool responder = false;
    // Just one unit answers the breach: the wall unit found nearest to the breachers. For it the
    // enemy list shrinks to those at the breach, which also changes the scoring and excludes it
    // from the balancing below.
    if (OnWall(u) && AnyUnitAtBreach(m_enemies) && FindWallUnitNearestToBreachers(m_enemies, m_allies) == unit) {
        responder = true;
        m_enemies.erase(
            std::remove_if(m_enemies.begin(), m_enemies.end(), [](const CMapSprite* e) { return !IsAtBreach(e); }),
            m_enemies.end());
    }
    ScoreDefenderTiles(unit, m_enemies, responder ? 1 : 0);
    CMapTile* best = PickBestScoredTile();
    CMapTile* reachable = PickBestReachableTile(unit);
    CMapTile* leftmost = nullptr;
    CMapTile* rightmost = nullptr;
    outerTiles(u, m_lstMoveRange, leftmost, rightmost);

    CBattleGlobal* global = CBattleGlobal::getInstance();
    CMapTile* move = nullptr;
    // The walk runs on every unit's turn, whether or not that unit is listed, so the lists are
    // kept up to date. A unit already on the outermost tile gets a null wish, leaving the choice
    // to ResolveMoveTile.
    if (walkList(global->m_rightBound, unit, true))
        move = rightmost == own ? nullptr : rightmost;
    if (walkList(global->m_leftBound, unit, false))
        move = leftmost == own ? nullptr : leftmost;

    int wallLeft = 0;
    int wallRight = 0;
    for (const CMapSprite* ally : m_allies) {
        wallLeft += onWallLeft(ally) ? 1 : 0;
        wallRight += onWallRight(ally) ? 1 : 0;
    }
    int enemyLeft = 0;
    int enemyRight = 0;
    for (const CMapSprite* e : m_enemies) {
        const CMapTile* t = e->m_tile;
        if (t == nullptr)
            continue;
        // On the wall an enemy is sorted by the wall's split, on the open ground by the ground's
        // own split. An enemy elsewhere, or without a tile, counts for neither side but still
        // counts in the total used below.
        enemyLeft += onWallLeft(e) || (IsOpenGroundRow(t, 9) && t->column < kGroundHalfSplit) ? 1 : 0;
        enemyRight += onWallRight(e) || (IsOpenGroundRow(t, 9) && t->column >= kGroundHalfSplit) ? 1 : 0;
    }
    const int enemies = static_cast<int>(m_enemies.size());
    // With no enemy there is no share to keep: nobody is sent (every unit of an empty list stands on the wall).
    if (enemies > 0 && OnWall(u) && !responder && !AllUnitsOnWall(m_enemies)) {
        const int defenders = wallLeft + wallRight;
        // The side with more enemies gets k defenders, cut down to a whole number. Take 10
        // defenders and 8 enemies, 6 left and 2 right: 1 - 2/8 is 0.75, so k is 7, the right wants
        // 3, and with 5 there now need is -2, meaning two should go left. With equal sides the
        // right gets k.
        const int k = static_cast<int>(static_cast<float>(defenders) *
                                       (1.0f - static_cast<float>(std::min(enemyLeft, enemyRight)) / enemies));
        const int wantedRight = enemyLeft > enemyRight ? defenders - k : k;
        const int need = wantedRight - wallRight;
        // Units under way are not yet counted on the right, so the list size is set against the
        // need. With a need of 2 and one unit on its way, one more may go.
        if (need >= 1 && static_cast<int>(global->m_rightBound.size()) < need) {
            // A unit only ever sends itself. When another is the better candidate nothing happens
            // here, and that one is left to go on its own turn.
            if (sendCandidate(m_allies, true, kAiBreachColumnEast) == unit && rightmost) {
                CMapTile* above = TileAt(own->column, own->row - 1);
                // A unit already on the outermost tile tries the tile one row up, if that is wall
                // and empty. It is marked and listed even when the result is null.
                move = rightmost != own ? rightmost : (above && IsWallTile(above) && !above->unit ? above : nullptr);
                u.m_sent = 1;
                global->m_rightBound.emplace_back(unit);
            }
        } else if (need < 0 && static_cast<int>(global->m_leftBound.size()) < -need) {
            // The mirror of the case above, measured from the western breach column and taking
            // units from the right half. A need of exactly 0 enters neither case.
            if (sendCandidate(m_allies, false, kAiBreachColumnWest) == unit && leftmost) {
                CMapTile* above = TileAt(own->column, own->row - 1);
                move = leftmost != own ? leftmost : (above && IsWallTile(above) && !above->unit ? above : nullptr);
                u.m_sent = 1;
                global->m_leftBound.emplace_back(unit);
            }
        }
    }
    if (!ResolveMoveTile(u, move, best, reachable)) {
        m_pMoveTargetTitle = move;
        DecideNothing();
        return;
    }
    m_pMoveTargetTitle = move;
    // Unlike the attacker's tree, a clear gate is no reason to dismount here; the best scored tile
    // has to be on the wall.
    if (IsWallTile(best) && IsOpenGroundRow(own, 2) && u.m_category == 2) {
        DismountAndEnd(*layer, unit);
        return;
    }
    if (u.HasBuff(kBuffLadder)) {
        CMapTile* wall = tiles->FindLinkedTile(own);
        if (wall && wall->unit == nullptr) {
            m_pMoveTargetTitle = wall;
            DecideNothing();
            return;
        }
        // Without an empty wall tile to climb to, the unit holds its place on the ladder. Member
        // and local are set together because the steps below read the local one.
        m_pMoveTargetTitle = own;
        move = own;
    }
    // The breach's responder deals only with the enemies at the breach.
    if (responder)
        m_lstOptions.erase(std::remove_if(m_lstOptions.begin(), m_lstOptions.end(),
                                          [](const TAICanAttackInfo& o) {
                                              // Options without any target are dropped here as
                                              // well.
                                              const CMapSprite* t = OptionTarget(o);
                                              return !(t && IsAtBreach(t));
                                          }),
                           m_lstOptions.end());
    TFieldSteps steps;
    steps.boatBranch = false;
    steps.mapException = false;
    if (StepsFromMoveTile(u, move, steps))
        return;
    CMapSprite* target = WeakestTarget(u);
    if (target == nullptr) {
        DecideWithoutTarget(u, move, true, true);
        return;
    }
    AddOptionsOnTarget(u, *target, TTargetRule{});
    // The reverse of the ladder lookup: this finds the tile linked to the unit's own wall tile, so
    // the target is the one standing on the ladder below it.
    if (OnWall(u) && tiles->FindLinkSource(own) == target->m_tile) {
        DropOptionsOfKind(15, m_lstChosen);
        DropOptionsOfKind(17, m_lstChosen);
        // Looked up after the drops, since erasing from the list shifts its entries. From 801
        // soldiers on the option is taken at once and FinalChoice is skipped; at 800 the usual
        // choice goes on.
        const TAICanAttackInfo* ladderHead = FirstOptionOfKind(13, m_lstChosen);
        if (ladderHead && target->Soldiers() > kLadderActionSoldiers) {
            Take(*ladderHead);
            return;
        }
    }
    FinalChoice(u, TFinalRule{});
}
