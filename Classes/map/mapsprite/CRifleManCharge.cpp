// The foot soldiers' charge: after a successful tactic the target is pushed one tile back (a trap or a fire
// where it lands may strike it) and the charging unit advances into the emptied tile; a failed charge is a
// plain blow. The landing tile is one rule for the target choice, the tactic roll and the push.

#include "map/mapsprite/CBattleUnit.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/CMapEffectSprite.h"
#include "map/IBattleLayer.h"
#include "map/CMapTile.h"
#include "map/IBattleRoundParts.h"
#include "map/CTileManager.h"
#include "map/buff/CControlBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/ArchetypeSteps.h"
#include "map/mapsprite/UnitFeedback.h"

#include <cmath>

using namespace archetype;

namespace {

int sign(int v)
{
    return (v > 0) - (v < 0);
}

// A null tile is not ground, so FindPushTile can hand over the result of GetTile unchecked.
bool isGround(const CMapTile* tile)
{
    return tile && (tile->kind == kTileKindOrdinary || tile->kind == kTileKindPassageEnd) && tile->terrain <= 4;
}

float squared(float dx, float dy)
{
    return dx * dx + dy * dy;
}

} // namespace

// Reads the tiles as they are at the time of the call, so the answer can change once either unit
// has moved.
bool CRifleMan::LadderCase(const CMapSprite* target) const
{
    return m_tile && m_tile->kind == kTileKindLink && target && IsWallTop(target->m_tile);
}

// The landing tile lies two steps from the origin in the target's direction: from (5,5) against
// (6,5) it is (7,5). Up a ladder it is the tile one row above the target. The result is 1 only for
// ground; out may still hold a tile when it is 0. Occupants and blocks are not looked at here, so
// CanTargetTile checks them.
int CRifleMan::FindPushTile(const CMapTile* from, const CMapTile* target, CMapTile*& out) const
{
    out = nullptr;
    if (from == nullptr || target == nullptr || m_tileManager == nullptr)
        return 0;
    if (from->kind == kTileKindLink && m_tileManager->FindLinkedTile(from) == target)
        out = m_tileManager->GetTile(target->column, target->row - 1);
    else
        out = m_tileManager->GetTile(from->column + 2 * sign(target->column - from->column),
                                     from->row + 2 * sign(target->row - from->row));
    return isGround(out) ? 1 : 0;
}

// Without ground behind the target the tactic fails with no roll.
int CRifleMan::CheckChargeTactic()
{
    CMapTile* landing = nullptr;
    if (!FindPushTile(m_tile, m_actionTargetTile, landing))
        return 0;
    return CheckTacticsSuccess(1, this, m_targetUnit);
}

// Kinds 2 and 19 accept any tile and the other kinds go to the base class; the rest of the method
// is the rule for the charge, kind 1.
bool CRifleMan::CanTargetTile(int kind, const CMapTile* from, const CMapTile* target) const
{
    if (kind == 2 || kind == 19)
        return true;
    if (kind != 1)
        return CBattleUnit::CanTargetTile(kind, from, target);
    const CMapSprite* occupant = target ? target->unit : nullptr;
    if (from == nullptr || target == nullptr || HasBuff(kBuffGrounded) || (occupant && occupant->HasBuff(kBuffHidden)))
        return false;
    // With a ladder, a charge from link tile (5,5) refuses its side neighbours (4,5) and (6,5)
    // here, and the tile below, (5,6), in the next check.
    if (from->kind == kTileKindLink && HasBuff(kBuffLadder) && target->row == from->row &&
        (target->column == from->column - 1 || target->column == from->column + 1))
        return false;
    if (from->kind == kTileKindLink && HasBuff(kBuffLadder) && target->column == from->column &&
        target->row == from->row + 1)
        return false;
    // From the wall top only a unit that is also up there can be charged, so an empty tile is
    // refused; from below, a unit on the wall top needs the ladder buff.
    const bool onTop = IsWallTop(from);
    const bool theyOnTop = occupant && IsWallTop(occupant->m_tile);
    if ((onTop && !theyOnTop) || (!onTop && theyOnTop && !HasBuff(kBuffLadder)))
        return false;
    CMapTile* landing = nullptr;
    // FindPushTile has to be tested first: its success is what guarantees that landing is not null
    // for the two checks after it.
    return FindPushTile(from, target, landing) && landing->unit == nullptr && !landing->block;
}

// Runs as a state machine on m_step, called again until Finish. A successful charge goes 0, 40,
// then 14 on a ladder or 21 on foot, then 2 for the slide, 24 and 28 if there is a trap, and 22
// for the advance. A failed one goes from 0 to 34 or 3, then to 4 if the target answers.
int CRifleMan::Charge()
{
    CMapSprite* target = m_targetUnit;
    switch (m_step) {
    case 0:
        if (target == nullptr)
            return Finish(*this);
        // Comes before the success test, so even a failed charge can throw the target into chaos.
        if (HasSpecialSkill(25)) {
            if (target->m_armyType == kArmyTypeShieldwall)
                target->ShowSkillText(52);
            else if (!target->HasBuff(kBuffFrantic) && !target->HasBuff(kBuffChaos) && !target->IsImmuneToControl())
                (new CChaosBuff(target->m_tileManager))->Attach(target);
        }
        // Leaves the switch for the plain blow below it; no other step gets there.
        if (!m_hitSucceeded)
            break;
        FindPushTile(m_tile, m_actionTargetTile, m_pushTile);
        if (NormalSpeed()) {
            ShowSpeechBubble(8031);
            PlayGeneralVoice(84);
            // Only a critical charge at normal speed returns here to wait; otherwise step 40 is
            // tried within the same call.
            if (m_critical) {
                target->ShowSpeechBubble(8032);
                target->PlayGeneralVoice(85);
                Sleep(*this, 40, 100);
                return 0;
            }
        }
        Sleep(*this, 40, 0);
        [[fallthrough]];
    case 40: {
        if (!Awake(*this))
            return 0;
        unitFeedback()->BattleSound(LadderCase(target) ? 63 : 13, false);
        CMapEffectSprite* ladder = LadderEffect(*this);
        // On a ladder the ladder effect carries the movement and step 14 waits for its action 8 to
        // end; without such an effect the unit runs with its own animation 13 and step 21 waits
        // for that.
        if (LadderCase(target) && ladder) {
            SetAnimationAction(0);
            ladder->SetAction(8);
            if (m_armyType == 4)
                ShowSkillText(59);
            m_step = 14;
            return 0;
        }
        SetAnimationAction(13);
        HitEffect("effect_rifemanCharge.txt", m_tile, m_facing, this);
        PlayAttackSound(8);
        m_step = 21;
        return 0;
    }
    case 14: {
        const CMapEffectSprite* ladder = LadderEffect(*this);
        // A ladder effect that is gone counts as finished, so the charge cannot hang waiting for
        // it.
        return ladder && ladder->GetActionId() == 8 ? 0 : ChargeHit(target);
    }
    case 21:
        return GetAnimationAction() == 13 ? 0 : ChargeHit(target);
    case 2:
        return ChargeSlide(target);
    case 24:
        // Reached when the target noticed the trap: its animation 4 must end before the trap is
        // reported, and step 28 then waits for animation 5 before the advance.
        if (target && target->GetAnimationAction() == 4)
            return 0;
        if (CTrapBuff* trap = target ? EnemyTrap(m_pushTile, target->m_side) : nullptr)
            TrapSpotted(*target, *trap);
        m_step = 28;
        return 0;
    case 28:
        if (target && target->GetAnimationAction() == 5)
            return 0;
        return ChargeAdvance();
    case 22:
        return ChargeAdvance();
    case 34: {
        const CMapEffectSprite* ladder = LadderEffect(*this);
        return ladder && ladder->GetActionId() == 8 ? 0 : ChargeFailedBlow(target);
    }
    case 3:
        return GetAnimationAction() == 13 ? 0 : ChargeFailedBlow(target);
    case 4:
        return target && target->GetAnimationAction() == 5 ? 0 : Finish(*this);
    default:
        m_pushTile = nullptr;
        return Finish(*this);
    }
    // The tactic failed: the charge ends in a plain blow.
    CMapEffectSprite* ladder = LadderEffect(*this);
    // The same split between ladder and foot as in a successful charge, but steps 34 and 3 lead to
    // ChargeFailedBlow, which pushes nobody.
    if (LadderCase(target) && ladder) {
        SetAnimationAction(0);
        ladder->SetAction(8);
        PlayAttackSound(8);
        m_step = 34;
        return 0;
    }
    SetAnimationAction(13);
    HitEffect("effect_rifemanCharge.txt", m_tile, m_facing, this);
    m_step = 3;
    return 0;
}

int CRifleMan::ChargeFailedBlow(CMapSprite* target)
{
    if (target == nullptr)
        return Finish(*this);
    PlayHitSound(8);
    target->TakeDamage(this, Hurt(*this, 0, 0, 0, 0.0f), 0);
    // Asked after the damage is dealt, so the target's state after the blow decides whether it
    // answers.
    if (!CanAnswer(target))
        return Finish(*this);
    if (const int back = Counter(*this, 0); back > 0)
        TakeDamage(target, back, 0);
    target->SetAnimationAction(5);
    m_step = 4;
    return 0;
}

// Deals the charge damage, takes the counter-blow, then starts the push. The first part of the
// slide already runs in this call.
int CRifleMan::ChargeHit(CMapSprite* target)
{
    if (target == nullptr) {
        m_pushTile = nullptr;
        return Finish(*this);
    }
    unitFeedback()->BattleSound(71, false);
    int damage = Hurt(*this, 1, 0, 0, 0.0f);
    // The cast drops the fraction: 101 with a parameter of 1.25 gives 126.25 and becomes 126.
    if (SideHasSpecialSkill(4))
        damage = static_cast<int>(damage * SkillParam(4, 0));
    target->TakeDamage(this, damage, 3);
    if (CanAnswer(target))
        if (const int back = Counter(*this, 1); back > 0) {
            TakeDamage(target, back, 0);
            // A unit beaten by the counter-blow stops here, before the target is pushed or the
            // tile taken.
            if (IsDefeated()) {
                m_pushTile = nullptr;
                return Finish(*this);
            }
        }
    target->SetAnimationAction(5);
    // Pushed away from the charging unit along the axis that separates them.
    const CMapTile* own = m_tile;
    const CMapTile* theirs = target->m_tile;
    if (own && theirs && m_tileManager) {
        if (own->kind == kTileKindLink && m_tileManager->FindLinkedTile(own) == theirs)
            m_pushTile = m_tileManager->GetTile(theirs->column, theirs->row - 1);
        else if (own->column != theirs->column)
            m_pushTile = m_tileManager->GetTile(theirs->column + sign(theirs->column - own->column), theirs->row);
        else if (own->row != theirs->row)
            m_pushTile = m_tileManager->GetTile(theirs->column, theirs->row + sign(theirs->row - own->row));
    }
    if (m_pushTile == nullptr || theirs == nullptr)
        return ChargeAdvance();
    // The slide starts from the full distance between the two tile centres, and the target is put
    // on its own centre below so that its position matches this value.
    m_slideLastSq = squared(m_pushTile->centerX - theirs->centerX, m_pushTile->centerY - theirs->centerY);
    target->m_x = theirs->centerX;
    target->m_y = theirs->centerY;
    m_step = 2;
    return ChargeSlide(target);
}

// Moves the target a little on each call and lands it once the distance no longer shrinks. With 10
// left and a travel of 6, the distances are 4, then 2 past the centre, then 4 again; that growth
// ends the slide, and SetTile puts the target on the tile. Squares are compared, so the side it
// overshoots to does not matter.
int CRifleMan::ChargeSlide(CMapSprite* target)
{
    if (target == nullptr || m_pushTile == nullptr)
        return ChargeAdvance();
    const float dx = m_pushTile->centerX - target->m_x;
    const float dy = m_pushTile->centerY - target->m_y;
    const float left = std::sqrt(squared(dx, dy));
    // Guards the division below when the target already stands on the centre.
    if (left > 0.0f) {
        const float travel = m_walkSpeed * m_lastDelta;
        target->m_x += dx / left * travel;
        target->m_y += dy / left * travel;
        target->m_dirty = 1;
    }
    const float now = squared(m_pushTile->centerX - target->m_x, m_pushTile->centerY - target->m_y);
    if (now < m_slideLastSq) {
        m_slideLastSq = now;
        return 0;
    }
    // The target has to own its new tile before the landing, since the trap effect and the fire
    // check read target->m_tile.
    target->SetTile(m_pushTile->column, m_pushTile->row);
    return ChargeLanding(target);
}

int CRifleMan::ChargeLanding(CMapSprite* target)
{
    if (CTrapBuff* trap = EnemyTrap(m_pushTile, target->m_side)) {
        target->SetAnimationAction(5);
        // A passed check means that the trap is noticed and step 24 reports it; a failed one sets
        // it off at once. Both ways go through step 28 before the advance.
        if (RollTrapCheck(target)) {
            HitEffect("effect_trapseet.txt", target->m_tile, 0, nullptr);
            target->SetAnimationAction(4);
            m_step = 24;
            return 0;
        }
        trap->TriggerTrap(target);
        m_step = 28;
        return 0;
    }
    return ChargeAdvance();
}

// Step 22 marks a move already under way, so the setup, with its fire damage, runs once and later
// calls only step the held action.
int CRifleMan::ChargeAdvance()
{
    IBattleLayer* layer = CurrentBattleLayer();
    if (m_step != 22 && layer == nullptr && m_actionTargetTile) {
        // No battle map to walk on: the unit takes the tile at once.
        SetTile(m_actionTargetTile->column, m_actionTargetTile->row);
    } else if (m_step != 22) {
        CMapSprite* target = m_targetUnit;
        // The target already stands on its landing tile, so this is the fire it was pushed into;
        // the damage has no attacker.
        if (target && target->m_tile && target->m_tile->buff && target->m_tile->buff->IsActive() &&
            target->m_tile->buff->m_type == kBuffFire)
            target->TakeDamage(nullptr, CalcFireHurtValue(target), 0);
        layer->SelectUnit(this);
        // The move needs its path: the costs are measured from here, whatever the selection marked.
        if (m_tileManager) {
            m_tileManager->ResetTurnMarks();
            m_tileManager->ComputeMoveCosts(this, 999, 0);
            CTileManager::TileList reach;
            m_tileManager->CollectReachable(reach);
        }
        m_advance.held = layer->MakeMoveAction(this, m_actionTargetTile, -1);
        m_step = 22;
    }
    // With no held action, as when the tile was taken at once, this falls straight through to the
    // end.
    if (m_advance.held &&
        (layer ? layer->StepRoundAction(*m_advance.held, m_lastDelta) : m_advance.held->Step(nullptr, m_lastDelta)) !=
            IRoundAction::kDone)
        return 0;
    m_advance.held.reset();
    CMapSprite* target = m_targetUnit;
    // A move that ends on the ladder's link tile while the target is on the wall is completed by
    // placing the unit on the linked tile above.
    if (m_tile && m_tile->kind == kTileKindLink && target && IsWallTop(target->m_tile) && m_tileManager)
        if (CMapTile* top = m_tileManager->FindLinkedTile(m_tile))
            SetTile(top->column, top->row);
    m_pushTile = nullptr;
    return Finish(*this);
}
