// The trees of units under a status: infighting, provocation, flight and deception, frenzy, and the wanders
// and focus of the types nothing creates.
#include "ai/battle/BehaverTrees.h"

#include "ai/battle/AiAttackOptions.h"
#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiUnitSearches.h"
#include "ai/battle/CBattleAIManager.h"
#include "ai/battle/CBattleGlobal.h"
#include "common/GameRandom.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

CTileManager* tiles()
{
    return CBattleGlobal::getInstance()->m_tileManager;
}

// A null unit is never contained, so callers can pass a focus or provoker that may be gone.
bool contains(const std::vector<CMapSprite*>& units, const CMapSprite* unit)
{
    return unit && std::find(units.begin(), units.end(), unit) != units.end();
}

// A random empty tile of the move range; null when every one is occupied.
CMapTile* randomEmptyTile(const std::vector<CMapTile*>& range)
{
    std::vector<CMapTile*> empty;
    for (CMapTile* tile : range)
        if (tile->unit == nullptr)
            empty.push_back(tile);
    // Without an empty tile there is no index to draw, so the draw must not be reached.
    if (empty.empty())
        return nullptr;
    return empty[static_cast<std::size_t>(randomRange(0, static_cast<int>(empty.size())))];
}

// The kinds an infighting unit never turns on its comrades: the joint, area, fire and status actions and the
// special skill.
bool infightingForbids(int kind)
{
    // Kinds outside the list pass, such as the plain attack 0, and 12, which lies between two
    // forbidden ranges.
    return kind == 5 || kind == 8 || kind == 10 || kind == 11 || (kind >= 13 && kind <= 17) || kind == 20;
}

// Flips the unit's side for the length of a decision: side 1 fights as 0, every other side as 1.
class SideFlip {
public:
    // The true side is saved before the body overwrites it; the destructor relies on this copy.
    explicit SideFlip(CMapSprite& unit) : m_unit(unit), m_side(unit.m_side)
    {
        unit.m_side = m_side == kSideSecond ? kSideFirst : kSideSecond;
    }
    // Restoring in the destructor covers each early return of the decision, so the unit can't
    // leave it on the wrong side.
    ~SideFlip() { m_unit.m_side = m_side; }
    // A copy would write the side back a second time when it is destroyed, so copying is ruled
    // out.
    SideFlip(const SideFlip&) = delete;
    SideFlip& operator=(const SideFlip&) = delete;

private:
    CMapSprite& m_unit;
    int m_side;
};

// The provoking unit of a provocation buff; null once it has left the battle.
CMapSprite* provokerOf(const CBuffer* buff)
{
    return buff ? buff->Provoker() : nullptr;
}

} // namespace

// Runs the usual option search with the unit's side flipped, so that searches going by side take
// its comrades for enemies. If an option survives the filter, the nearest is taken; otherwise the
// unit only closes on the nearest comrade.
void CBehaverTree1::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr)
        return;
    // Must come before the collecting calls and live until the end, since they and the choice
    // below work on the flipped side.
    SideFlip flip(*unit);
    CollectStandTiles(unit, m_lstMoveRange);
    CollectUnitActionOptions(unit, m_lstMoveRange, m_lstOptions);
    // Drops options without a target unit, those against a unit outside the combat categories, and
    // the forbidden kinds.
    m_lstOptions.erase(std::remove_if(m_lstOptions.begin(), m_lstOptions.end(),
                                      [](const TAICanAttackInfo& o) {
                                          const CMapSprite* target = OptionTarget(o);
                                          return !(target && IsCombatCategory(target->m_category)) ||
                                                 infightingForbids(o.nActionKind);
                                      }),
                       m_lstOptions.end());
    if (TAICanAttackInfo* option = ChooseNearestOption(unit, m_lstOptions)) {
        TakeOption(*this, *option);
        return;
    }
    m_pTarget.Link(nullptr);
    std::vector<CMapSprite*> comrades;
    // With the side still flipped, the enemies collected here are the unit's own comrades.
    CollectEnemies(unit, comrades);
    CMapSprite* nearest = NearestUnitInList(unit, comrades);
    if (nearest == nullptr || nearest->m_tile == nullptr)
        return;
    CMapTile* move = unit->m_category == 3 ? FindTileTwoStepsFrom(nearest->m_tile, m_lstMoveRange, unit->m_tile)
                                           : NearestFreeStandTileBetween(nearest->m_tile, m_lstMoveRange, unit->m_tile);
    // If the search finds no tile, the move tile keeps the value it had before.
    if (move)
        m_pMoveTargetTitle = move;
}

// The units of this tree share one focus, held by the battle AI manager. The first to think
// without a linked unit picks it from the positions of both groups, and later ones reuse it while
// the link lasts. A focus within reach becomes the target; otherwise the unit just moves towards
// it.
void CBehaverTree6::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr)
        return;
    CBattleAIManager* manager = CBattleAIManager::getInstance();
    if (manager->LinkedUnit() == nullptr) {
        std::vector<CMapSprite*> enemies;
        std::vector<CMapSprite*> allies;
        CollectEnemies(unit, enemies);
        CollectAllies(unit, allies);
        manager->LinkUnit(FindUnitNearestGroupCentre(allies, enemies));
    }
    CMapSprite* focus = manager->LinkedUnit();
    CollectStandTiles(unit, m_lstMoveRange);
    CollectUnitsAdjacentToTiles(unit, m_lstMoveRange, m_lstAttackable);
    if (contains(m_lstAttackable, focus)) {
        m_pTarget.Link(focus);
        m_pMoveTargetTitle = NearestFreeTileToUnit(unit, focus, m_lstMoveRange);
        return;
    }
    m_pTarget.Link(nullptr);
    if (focus && focus->m_tile)
        m_pMoveTargetTitle = NearestFreeStandTileBetween(focus->m_tile, m_lstMoveRange, unit->m_tile);
}

// Sends the unit after its provoker. It attacks him if he is next to a tile it can reach;
// otherwise it moves closer and strikes another enemy beside its move tile, if there is one. A
// ladder to the wall overrides this when the provoker stands up there.
void CBehaverTree7::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr)
        return;
    CBuffer* buff = unit->GetBuff(kBuffProvocation);
    if (buff) {
        CMapSprite* provoker = provokerOf(buff);
        if (provoker == nullptr) {
            // The provoker has left the battle: the provocation ends and the unit waits this turn.
            buff->Deactivate();
            m_nActionKind = -1;
            return;
        }
        // Kept in a member, so without a buff the decision falls back on the provoker linked
        // earlier.
        m_provoker.Link(provoker);
    }
    CMapSprite* provoker = m_provoker.Get();
    CollectStandTiles(unit, m_lstMoveRange);
    CollectUnitsAdjacentToTiles(unit, m_lstMoveRange, m_lstAttackable);
    if (contains(m_lstAttackable, provoker))
        m_pTarget.Link(provoker);
    if (provoker)
        m_pMoveTargetTitle = NearestFreeTileToUnit(unit, provoker, m_lstMoveRange);
    CMapTile* own = unit->m_tile;
    // The wall tile at the other end of the ladder, looked up only while the provocation buff
    // holds, the unit has the ladder buff and it stands on a link tile.
    CMapTile* wall = buff && own && own->kind == kTileKindLink && unit->HasBuff(kBuffLadder) && tiles()
                         ? tiles()->FindLinkedTile(own)
                         : nullptr;
    if (wall && wall->kind == kTileKindPassageEnd && provoker && provoker->m_tile &&
        provoker->m_tile->kind == kTileKindPassageEnd) {
        // A free wall end is climbed with no target. An occupied one keeps the unit on its own
        // tile, where it attacks the occupant only if he is of another side.
        if (wall->unit == nullptr) {
            m_pMoveTargetTitle = wall;
            m_pTarget.Link(nullptr);
            return;
        }
        m_pMoveTargetTitle = own;
        m_pTarget.Link(wall->unit->m_side != unit->m_side ? wall->unit : nullptr);
        return;
    }
    // A target found above stands. Only a unit still without one, and with a move tile to look
    // around from, goes on to the neighbours.
    if (Target() || m_pMoveTargetTitle == nullptr || tiles() == nullptr)
        return;
    const int c = m_pMoveTargetTitle->column;
    const int r = m_pMoveTargetTitle->row;
    // The order decides between several enemies: row + 1 first, then the column before, the column
    // after, and row - 1 last. Outside the grid GetTile's result is tested for null.
    const int around[4][2] = {{c, r + 1}, {c - 1, r}, {c + 1, r}, {c, r - 1}};
    for (const auto& at : around) {
        const CMapTile* next = tiles()->GetTile(at[0], at[1]);
        if (next && next->unit && next->unit->m_side != unit->m_side) {
            m_pTarget.Link(next->unit);
            return;
        }
    }
}

// Heads for the nearest exit and never takes a target. With no exit, or when already standing on
// it, the unit stays where it is.
void CExitTree::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr)
        return;
    CollectStandTiles(unit, m_lstMoveRange);
    m_pTarget.Link(nullptr);
    m_exit = tiles() ? tiles()->FindNearestExit(unit) : nullptr;
    if (m_exit == nullptr || m_exit == unit->m_tile) {
        m_pMoveTargetTitle = unit->m_tile;
        return;
    }
    // The fleeing make for the exit by the way they can walk; the deceived take the free stand tile nearest to it.
    m_pMoveTargetTitle = m_nTreeType == 8 ? FleeApproachTile(unit, m_exit, m_lstMoveRange)
                                          : NearestFreeStandTile(unit, m_exit, m_lstMoveRange);
}

// Attacks before it wanders: the closest unit it can reach becomes the target, and only without
// one does it go to a random empty tile.
void CWanderTree::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr)
        return;
    m_unused = 0;
    CollectStandTiles(unit, m_lstMoveRange);
    CollectUnitsAdjacentToTiles(unit, m_lstMoveRange, m_lstAttackable);
    CMapSprite* nearest = nullptr;
    int best = 0;
    for (CMapSprite* other : m_lstAttackable) {
        // The unit itself may be in the list and would win at distance 0, so it is skipped.
        if (other == unit || other->m_tile == nullptr || unit->m_tile == nullptr)
            continue;
        const int d = CTileManager::TileDistance(other->m_tile, unit->m_tile);
        // The strict comparison keeps the first of several units at the same distance, so the
        // list's order breaks ties.
        if (nearest == nullptr || d < best) {
            nearest = other;
            best = d;
        }
    }
    if (nearest) {
        m_pTarget.Link(nearest);
        m_pMoveTargetTitle = NearestFreeTileToUnit(unit, nearest, m_lstMoveRange);
        return;
    }
    m_pTarget.Link(nullptr);
    // The move tile becomes null when the whole range is occupied.
    m_pMoveTargetTitle = randomEmptyTile(m_lstMoveRange);
}

// Like the infighting tree it takes the nearest option, but on its true side and with no kinds
// filtered out; without an option it moves at random instead of closing on someone.
void CBehaverTree20::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr)
        return;
    CollectStandTiles(unit, m_lstMoveRange);
    CollectUnitActionOptions(unit, m_lstMoveRange, m_lstOptions);
    if (TAICanAttackInfo* option = ChooseNearestOption(unit, m_lstOptions)) {
        TakeOption(*this, *option);
        return;
    }
    m_pTarget.Link(nullptr);
    m_pMoveTargetTitle = randomEmptyTile(m_lstMoveRange);
}
