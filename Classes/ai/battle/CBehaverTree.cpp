/*
 * Carries out a tree's finished plan as a state machine stepped frame by frame. Start settles the
 * move tile and begins the walk, AfterMove picks the one act the plan still allows, and the cast
 * and attack states run their action to its end before handing on. A cast at a target may lead
 * into an ordinary attack, and an attack on a target into the follow-ups. Unit and target are
 * links asked afresh between steps, since either can leave the battle while an action runs.
 */
#include "ai/battle/CBehaverTree.h"

#include "ai/battle/CBattleGlobal.h"
#include "ai/battle/IBattleAiActions.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CSiegeMapConfig.h"

#include "base/CCConsole.h"

namespace {

constexpr int kKindSpecialSkill = 20;
constexpr int kKindDismount = 105;

bool isPlacedEngine(int armyType)
{
    return armyType == 37 || armyType == 41;
}

// Engines that are placed or pulled along never walk under the AI.
bool neverMoves(int armyType)
{
    return armyType == 37 || (armyType >= 40 && armyType <= 42);
}

// Not moving: standing (0) or left without a path (7).
bool standing(const CMapSprite& unit)
{
    return unit.m_moveValue == 0;
}

// The follow-up attack kind after a cast at the target, by the special skill's type; 20 keeps none.
int kindAfterCast(int skillId)
{
    switch (skillId) {
    case 2:
    case 56:
        return 4;
    case 5:
        return 1;
    case 28:
        return 11;
    case 14:
        return 6;
    case 12:
    case 36:
    case 44:
    case 54:
    case 68:
        return 0;
    default:
        return kKindSpecialSkill;
    }
}

} // namespace

void CBehaverTree::ClearWorkLists()
{
    m_lstMoveRange.clear();
    m_lstAttackable.clear();
    m_lstOptions.clear();
    m_chainRange.clear();
    m_lstChainTargets.clear();
    m_chainSeen.clear();
    m_bonusRange.clear();
    m_bonusTargets.clear();
}

// Target, move tile, kind and engine tile are overwritten even by null or 0; only a null unit is
// ignored, which keeps the one Think linked.
void CBehaverTree::Adopt(const TAIUnitDecision& d)
{
    m_pTarget.Link(d.pTargetUnit);
    m_pMoveTargetTitle = d.pMoveTile;
    m_nActionKind = d.nActionKind;
    if (d.pUnit)
        m_pSprite.Link(d.pUnit);
    m_pDeployTitle = d.pEngineTile;
}

int CBehaverTree::Execute(CMapSprite*, float dt)
{
    CMapLayer* layer = CBattleGlobal::getInstance()->m_layer;
    // Steps that answer Go follow each other within the same frame; the loop leaves only on Wait
    // or Finish. The unit is fetched anew each pass, so a link that has gone null ends the turn.
    for (;;) {
        CMapSprite* unit = Sprite();
        const Next next = layer && unit ? Dispatch(*layer, *unit, dt) : Next::Finish;
        if (next == Next::Wait)
            return 0;
        if (next == Next::Finish) {
            m_nActionKind = 0;
            m_state = kStateStart;
            return TASK_FINISHED;
        }
    }
}

CBehaverTree::Next CBehaverTree::Enter(int state)
{
    m_state = state;
    return Next::Go;
}

// No action counts as a finished one, so a state whose action was never made moves on instead of
// waiting for ever.
bool CBehaverTree::StepAction(std::unique_ptr<IRoundAction>& action, CMapLayer& layer, float dt)
{
    if (action && action->Step(&layer, dt) != IRoundAction::kDone)
        return false;
    action.reset();
    return true;
}

CBehaverTree::Next CBehaverTree::Dispatch(CMapLayer& layer, CMapSprite& unit, float dt)
{
    switch (m_state) {
    case kStateStart:
        return Start(layer, unit);
    case kStateMoving:
        return StepAction(m_moveAction, layer, dt) ? AfterMove(layer, unit) : Next::Wait;
    case kStateCastTile:
    case kStateAttackTile:
        return StepAction(m_attackAction, layer, dt) ? Next::Finish : Next::Wait;
    case kStateCastTarget:
        return StepAction(m_attackAction, layer, dt) ? AfterCast(layer, unit) : Next::Wait;
    case kStateAttackTarget:
        return StepAction(m_attackAction, layer, dt) ? FollowUps(layer, unit) : Next::Wait;
    case kStateChainAttack:
        return StepAction(m_attackAction, layer, dt) ? AfterChainAttack(layer, unit) : Next::Wait;
    case kStateBonus56:
        return StepAction(m_attackAction, layer, dt) ? AfterBonus56(layer, unit) : Next::Wait;
    case kStateStrike68:
        if (!StepAction(m_attackAction, layer, dt))
            return Next::Wait;
        // The fallen are removed first, and only then is the link asked whether this unit is still
        // there, before the reference to it is used for another strike.
        layer.RemoveDefeatedUnits();
        ++m_strikes;
        return Sprite() ? Strike68Draw(layer, unit) : Next::Finish;
    default:
        return Next::Finish;
    }
}

CBehaverTree::Next CBehaverTree::Start(CMapLayer& layer, CMapSprite& unit)
{
    if (m_pMoveTargetTitle) {
        // A placed engine takes its target here, replacing the one in the plan, and keeps the
        // plan's tile as it is.
        if (isPlacedEngine(unit.m_armyType)) {
            m_pTarget.Link(CBattleGlobal::getInstance()->Actions()->PickEngineTarget(&layer, &unit));
        } else if (unit.HasBuff(kBuffLadder)) {
            // The resolved tile is not stored for a unit on a ladder, so its planned tile and
            // target both stand.
            layer.ResolveMoveTarget(&unit, m_pMoveTargetTitle);
        } else {
            CMapTile* resolved = layer.ResolveMoveTarget(&unit, m_pMoveTargetTitle);
            if (resolved != m_pMoveTargetTitle) {
                // The target was chosen for the planned tile, so being diverted to another one
                // drops it.
                cocos2d::log("_pTitle != m_pMoveTargetTitle why ????");
                m_pTarget.Link(nullptr);
            }
            m_pMoveTargetTitle = resolved;
        }
    }
    // Normally only a different tile starts a walk, but link move mode 1 starts one to the unit's
    // own tile too. Army type 40, for example, has its tile resolved above and still goes straight
    // to AfterMove.
    if (!unit.IsDefeated() && m_pMoveTargetTitle && (m_pMoveTargetTitle != unit.m_tile || layer.m_linkMoveMode == 1) &&
        !neverMoves(unit.m_armyType)) {
        m_moveAction =
            CBattleGlobal::getInstance()->Actions()->CreateMove(&layer, &unit, m_pMoveTargetTitle, m_nActionKind);
        return Enter(kStateMoving);
    }
    return AfterMove(layer, unit);
}

// Tries the plan's acts in a fixed order and does at most one: the target, the dismount, the
// engine, then the attack tile.
CBehaverTree::Next CBehaverTree::AfterMove(CMapLayer& layer, CMapSprite& unit)
{
    const bool defeated = unit.IsDefeated();
    const bool onTarget = m_pMoveTargetTitle && unit.m_tile == m_pMoveTargetTitle;
    // A move that stopped short drops the target, unless the unit climbs a ladder.
    if (!defeated && m_pMoveTargetTitle && !onTarget && !unit.HasBuff(kBuffLadder))
        m_pTarget.Link(nullptr);
    CMapSprite* target = Target();
    if (!defeated && target) {
        // A target needs a move tile that the unit now stands on, so a plan to strike without
        // walking must name the unit's own tile. A climber that kept its target but is elsewhere
        // ends its turn here.
        if (!standing(unit) || !onTarget)
            return Next::Finish;
        if (m_nActionKind != kKindSpecialSkill)
            return AttackTarget(layer, unit);
        // Noted before the cast, since the target may fall to it and its link then no longer tells
        // where it stood.
        m_targetTile = target->m_tile;
        m_targetSide = target->m_side;
        return CastAt(layer, unit, target->m_tile, kStateCastTarget);
    }
    if (!defeated && unit.m_armyClass == 2 && m_nActionKind == kKindDismount) {
        CMapSprite* replaced = &unit;
        layer.DismountUnit(replaced);
        // The call can swap the pointer for the dismounted unit; linking it makes that unit the
        // tree's, and the manager then records it as the turn's last unit.
        m_pSprite.Link(replaced);
        return Next::Finish;
    }
    if (m_pDeployTitle) {
        CBattleGlobal::getInstance()->Actions()->DeploySiegeEngine(&layer, &unit, m_pDeployTitle);
        m_pDeployTitle = nullptr;
        return Next::Finish;
    }
    if (!defeated && m_pAttackTitle && standing(unit) && onTarget) {
        if (m_nActionKind != kKindSpecialSkill)
            return AttackTile(layer, unit);
        // The spell is aimed at the move tile, which is the unit's own tile by now, whereas
        // AttackTile strikes m_pAttackTitle.
        return CastAt(layer, unit, m_pMoveTargetTitle, kStateCastTile);
    }
    return Next::Finish;
}

CBehaverTree::Next CBehaverTree::CastAt(CMapLayer& layer, CMapSprite& unit, CMapTile* tile, int state)
{
    AnnounceSpecialSkill(unit);
    m_attackAction = CBattleGlobal::getInstance()->Actions()->CreateSpell(&layer, kKindSpecialSkill, &unit, tile);
    return Enter(state);
}

CBehaverTree::Next CBehaverTree::AttackTile(CMapLayer& layer, CMapSprite& unit)
{
    CSiegeMapConfig::getInstance()->GetRangeTiles(layer.GetTileManager(), unit.m_tile, 7, nullptr);
    m_attackAction =
        CBattleGlobal::getInstance()->Actions()->CreateAttack(&layer, m_nActionKind, &unit, m_pAttackTitle);
    return Enter(kStateAttackTile);
}

// Replaces kind 20 with the skill's follow-up kind before attacking, so the attack is not made as
// another cast.
CBehaverTree::Next CBehaverTree::AfterCast(CMapLayer& layer, CMapSprite& unit)
{
    m_nActionKind = kindAfterCast(MainSpecialSkillId(unit));
    if (m_nActionKind == kKindSpecialSkill)
        return FollowUps(layer, unit);
    return AttackTarget(layer, unit);
}

CBehaverTree::Next CBehaverTree::AttackTarget(CMapLayer& layer, CMapSprite& unit)
{
    CMapSprite* target = Target();
    // A target lost to the cast leaves nothing to strike, but the follow-ups still run, using the
    // tile and side noted before the cast.
    if (target == nullptr || target->m_tile == nullptr)
        return FollowUps(layer, unit);
    m_targetTile = target->m_tile;
    m_targetSide = target->m_side;
    CSiegeMapConfig::getInstance()->GetRangeTiles(layer.GetTileManager(), unit.m_tile, 7, nullptr);
    m_attackAction =
        CBattleGlobal::getInstance()->Actions()->CreateAttack(&layer, m_nActionKind, &unit, target->m_tile);
    return Enter(kStateAttackTarget);
}
