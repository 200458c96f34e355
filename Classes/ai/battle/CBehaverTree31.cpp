// The siege attacker: keep the wall's two halves manned in proportion, meet threats, crowd the gate, climb the
// ladders, dismount below the wall, put the siege engines down; then act like the field tree.
#include "ai/battle/BehaverTrees.h"

#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiTreeSupport.h"
#include "ai/battle/AiUnitSearches.h"
#include "ai/battle/CBattleGlobal.h"
#include "ai/battle/IBattleAiActions.h"
#include "ai/battle/SiegeTreeSupport.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CSiegeMapConfig.h"
#include "map/CTileManager.h"

#include <algorithm>

namespace {

using namespace siege;

// The rule in Think compares with a strict greater-than, so it starts at row 19; a unit on row 18
// may still be sent to a higher row.
constexpr int kAttackerFieldLastRow = 18;
// The breach tile the attackers strike as a tile of its own.
constexpr int kBreachColumn = 8;

// The share of the attackers that keeps to the left half of the ground.
float leftShare()
{
    // Siege type 1 fixes the share at once, without looking at the wall.
    if (CSiegeMapConfig::getInstance()->GetSiegeType() == 1)
        return 0.66f;
    // Only wall tiles that are also linked are counted, over the whole wall row. Five on the left
    // and three on the right give 0.66, three against five give 0.33, and equal counts, including
    // none at all, give 0.5.
    int left = 0;
    int right = 0;
    for (int column = 0; column < kAiGridSide; ++column) {
        const CMapTile* tile = TileAt(column, kWallRow);
        if (IsWallTile(tile) && IsLinkedWallTile(tile))
            ++(column < kWallHalfSplit ? left : right);
    }
    if (right < left)
        return 0.66f;
    return left < right ? 0.33f : 0.5f;
}

// An option without a target is dropped. A target outside the combat categories still counts when
// it is of army type 42, a city gate or an unpassable.
bool targetCounts(const TAICanAttackInfo& o)
{
    const CMapSprite* target = OptionTarget(o);
    return target && (IsCombatCategory(target->m_category) || target->m_armyType == 42 ||
                      target->m_armyType == kArmyTypeCityGate || target->m_armyType == kArmyTypeUnpassable);
}

// The field allies counts the whole list, so alliesLeft and alliesRight together can be smaller:
// an ally without a tile belongs to neither half.
struct TBalance {
    int allies = 0;
    int alliesLeft = 0;
    int alliesRight = 0;
    float share = 0.5f;
};

TBalance countBalance(const std::vector<CMapSprite*>& allies)
{
    TBalance b;
    b.share = leftShare();
    b.allies = static_cast<int>(allies.size());
    for (const CMapSprite* ally : allies) {
        if (ally->m_tile == nullptr)
            continue;
        // The halves are those of the ground, split at kGroundHalfSplit, whereas leftShare splits
        // the wall at kWallHalfSplit. An ally on the split column itself counts as right.
        ++(ally->m_tile->column < kGroundHalfSplit ? b.alliesLeft : b.alliesRight);
    }
    return b;
}

} // namespace

// The wished tile starts as null and the first rule that applies fills it; ResolveMoveTile then
// sets it against the best scored and the best reachable tile. Dismounting, climbing and engine
// placement come next, each ending the turn by itself, and only a unit that passes them all looks
// for a target. The order matters, because every later step reads the move tile settled before it.
void CBehaverTree31::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    CMapLayer* layer = CBattleGlobal::getInstance()->m_layer;
    CTileManager* tiles = CBattleGlobal::getInstance()->m_tileManager;
    if (unit == nullptr || layer == nullptr || tiles == nullptr || unit->m_tile == nullptr)
        return;
    CMapSprite& u = *unit;
    CMapTile* own = u.m_tile;
    CollectWorkLists(u);
    ScoreAttackerTiles(unit, m_enemies);
    CMapTile* best = PickBestScoredTile();
    CMapTile* reachable = PickBestReachableTile(unit);
    CMapTile* reachableLow = PickBestReachableTileLow(unit);
    CMapTile* reachableHigh = PickBestReachableTileHigh(unit);
    // The options must be thinned before ChooseWeakestTargetTile reads them further down, or it
    // could settle on a target that does not count here.
    m_lstOptions.erase(std::remove_if(m_lstOptions.begin(), m_lstOptions.end(),
                                      [](const TAICanAttackInfo& o) { return !targetCounts(o); }),
                       m_lstOptions.end());
    const TBalance balance = countBalance(m_allies);
    CMapTile* move = nullptr;
    // Gives a wish only to a unit on the overfull half. With 10 allies and a share of 0.66 the
    // left wants 6 (6.6 cut down) and the right 4: with 7 on the left, a unit there takes
    // reachableHigh; with 5 on the right, a unit there takes reachableLow. Otherwise move stays
    // null.
    auto keepBalance = [&] {
        const int leftWanted = static_cast<int>(static_cast<float>(balance.allies) * balance.share);
        if (own->column < kGroundHalfSplit && leftWanted < balance.alliesLeft && reachableHigh)
            move = reachableHigh;
        else if (own->column >= kGroundHalfSplit && balance.allies - leftWanted < balance.alliesRight && reachableLow)
            move = reachableLow;
    };
    // A unit already on the wall gets no wish from these rules, so move reaches ResolveMoveTile as
    // null.
    if (!OnWall(u)) {
        if (FindThreatToUnit(*this, unit)) {
            move = NearestFreeStandTileBetween(m_treeTile1, m_lstMoveRange, own);
        } else if (FindThreatToCommander(*this, unit)) {
            // Even when no tile is found here the branch has been taken, so neither the balance
            // nor the pull toward the gate applies this turn.
            CMapTile* toward = u.m_category == 3 ? FindTileTwoStepsFrom(m_treeTile0, m_lstMoveRange, own)
                                                 : NearestFreeStandTileBetween(m_treeTile0, m_lstMoveRange, own);
            if (toward)
                move = toward;
        } else {
            // With both tiles in front of the gate held there is no place left to crowd into, so
            // the unit goes back to evening out the halves.
            if (HoldsUnit(kGateColumn, kGateFrontRow) && HoldsUnit(kGateColumn + 1, kGateFrontRow)) {
                keepBalance();
            } else if (u.HasBuff(kBuffLadder) || u.m_armyType == 39) {
                // Units with the ladder buff and those of army type 39 are never drawn to the
                // gate.
                keepBalance();
            } else {
                const CMapTile* gate = TileAt(kGateColumn, kGateRow);
                if (gate && gate->unit && gate->unit->m_armyType == 42) {
                    // Both front tiles being held was ruled out above, so the column picked here
                    // is one that holds no unit.
                    CMapTile* front = TileAt(HoldsUnit(kGateColumn + 1, kGateFrontRow) ? kGateColumn : kGateColumn + 1,
                                             kGateFrontRow);
                    move = front ? NearestFreeStandTileBetween(front, m_lstMoveRange, own) : nullptr;
                } else {
                    // Without a type 42 unit on the gate tile the goal shifts from the front row
                    // to the rear row. Here the first column is preferred, the reverse of the
                    // choice in front.
                    CMapTile* rear =
                        TileAt(HoldsUnit(kGateColumn, kGateRearRow) ? kGateColumn + 1 : kGateColumn, kGateRearRow);
                    move = MoveTowardTile(unit, rear, m_lstMoveRange);
                }
            }
            // Far down the field a unit does not turn back toward the gate or a ladder behind it.
            if (move && move->row > own->row && own->row > kAttackerFieldLastRow)
                move = nullptr;
        }
    }
    // A false result ends the turn without an action, but the move tile is still recorded first.
    if (!ResolveMoveTile(u, move, best, reachable)) {
        m_pMoveTargetTitle = move;
        DecideNothing();
        return;
    }
    m_pMoveTargetTitle = move;
    // The row test looks at the tile the unit stands on now, not at the one it would move to.
    if (IsOpenGroundRow(own, 2) && (IsWallTile(best) || layer->IsGateClear()) && u.m_category == 2) {
        DismountAndEnd(*layer, unit);
        return;
    }
    if (u.HasBuff(kBuffLadder)) {
        if (CMapTile* wall = tiles->FindLinkedTile(own)) {
            // A climber of any class keeps to the general rule: no preference for a tactic against the wall.
            if (wall->unit == nullptr) {
                // The wall tile at the ladder's end is empty, so the unit goes up and spends the
                // turn on that alone.
                m_pMoveTargetTitle = wall;
                DecideNothing();
                return;
            }
            // The way up is blocked. A category 3 unit steps one row down if that tile exists and
            // is empty, any other stays put. The local move must follow the member, since the
            // attack steps below read move.
            CMapTile* below = TileAt(own->column, own->row + 1);
            m_pMoveTargetTitle = u.m_category == 3 && below && below->unit == nullptr ? below : own;
            move = m_pMoveTargetTitle;
        }
    }
    CMapTile* standTile = nullptr;
    CMapTile* engineTile = layer->FindWeaponTile(unit, m_lstMoveRange, standTile);
    if (engineTile && !engineTile->block && standTile && !u.HasCalledWeapon() && layer->m_siegeWeaponAi == 1) {
        m_pMoveTargetTitle = standTile;
        DecideNothing();
        // A unit without a member gets weapon 0 and matches neither case: it still moves to the
        // stand tile and ends its turn. Types 38 and 39 are deployed right here, while type 40
        // only has its tile noted in m_pDeployTitle.
        const int weapon = u.m_member ? u.m_member->m_weaponType : 0;
        if (weapon == 38 || weapon == 39)
            CBattleGlobal::getInstance()->Actions()->DeploySiegeEngine(layer, unit, engineTile);
        else if (weapon == 40)
            m_pDeployTitle = engineTile;
        return;
    }
    TFieldSteps steps;
    steps.boatBranch = false;
    steps.mapException = false;
    if (StepsFromMoveTile(u, move, steps))
        return;
    // A unit climbing onto the wall this turn does not attack.
    const bool mayAttack = OnWall(u) || !IsWallTile(move);
    // A unit barred from attacking gets a null tile and so falls into the branch without a target
    // below.
    CMapTile* weakest = mayAttack ? ChooseWeakestTargetTile(unit, m_lstOptions) : nullptr;
    // This has to come before the tile's unit is read: the attack is aimed at the tile through
    // m_pAttackTitle with the target link cleared, and an empty breach tile would otherwise pass
    // for having no target.
    if (weakest && weakest->column == kBreachColumn && weakest->row == kWallRow) {
        m_pTarget.Link(nullptr);
        m_pAttackTitle = weakest;
        m_nActionKind = 0;
        return;
    }
    CMapSprite* target = weakest ? weakest->unit : nullptr;
    if (target == nullptr) {
        CMapTile* fire = nullptr;
        m_pTarget.Link(nullptr);
        // Fire on a neighbouring tile is considered only when the unit stays where it is and has
        // at least 10 energy.
        if (own == move && PickAdjacentFireTile(unit, fire) && fire && UnitEnergy(u) >= 10) {
            m_pAttackTitle = fire;
            m_nActionKind = 18;
            return;
        }
        if (m_lstChosen.empty() || (!OnWall(u) && IsWallTile(move))) {
            DecideNothing();
            return;
        }
        // With no target, an option of kind 20 is the last resort, and only in a skill round.
        const TAICanAttackInfo* cast = FirstOptionOfKind(20, m_lstChosen);
        if (cast && IsSkillRound(u)) {
            m_pTarget.Link(OptionTarget(*cast));
            m_nActionKind = 20;
            return;
        }
        DecideNothing();
        return;
    }
    AddOptionsOnTarget(u, *target, TTargetRule{});
    // The target holds the wall tile at the head of the unit's own ladder; options of kinds 15 and
    // 17 are not used across that link.
    if (u.HasBuff(kBuffLadder) && tiles->FindLinkedTile(own) == target->m_tile) {
        DropOptionsOfKind(15, m_lstChosen);
        DropOptionsOfKind(17, m_lstChosen);
        // Against 1001 soldiers or more the kind 0 options go too, but the size is checked before
        // each step, so one option is left. With kinds 0, 13, 0 both zeros are erased and 13
        // stays; with 0, 0 the second zero stays.
        for (auto it = m_lstChosen.begin(); it != m_lstChosen.end() && m_lstChosen.size() >= 2;)
            it = it->nActionKind == 0 && target->Soldiers() >= 1001 ? m_lstChosen.erase(it) : it + 1;
    }
    TFinalRule final;
    final.ladderNeverWaits = true;
    FinalChoice(u, final);
}
