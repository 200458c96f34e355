// The entry points through which the rounds, the battle AI and the actions let a unit act: what it does and
// at what, what it pays, the steps of the tactics that need no archetype, and the dispatch of the others.

#include "common/GlobalNode.h"
#include "general/CBattleSkillTable.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/BattleMapCore.h"
#include "map/BattleSounds.h"
#include "map/CFollowUpAction.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/ArchetypeSteps.h"
#include "map/mapsprite/UnitFeedback.h"

#include <array>

namespace {

// The boat's own kinds by boat type 32..35: the close attack, the ranged attack, the volley, the fire attack.
constexpr std::array<std::array<int, 4>, 4> kBoatKinds = {
    {{25, 25, 26, 27}, {28, 29, 30, 31}, {32, 33, 34, 35}, {36, 37, 38, 39}}};

// Translates the general kinds 0, 5 and 6 into the boat's own. Boat type 33 attacking at distance
// 3 gets 29, at distance 1 gets 28, and its kind 6 becomes 31. Other kinds and other boat types
// pass through unchanged.
int BoatKind(int boatType, int kind, int distance)
{
    if (boatType < 32 || boatType > 35)
        return kind;
    const auto& row = kBoatKinds[static_cast<size_t>(boatType - 32)];
    if (kind == 0)
        return row[distance > 1 ? 1 : 0];
    return kind == 5 ? row[2] : kind == 6 ? row[3] : kind;
}

int DistanceTo(const CMapSprite& unit, const CMapTile* tile)
{
    // A missing tile counts as distance 0, which BoatKind treats as a close attack.
    return unit.m_tile && tile ? CTileManager::TileDistance(unit.m_tile, tile) : 0;
}

// The unit turns toward the tile (machines of type 38 do not), and a fighting target of the blow turns back.
void FaceEachOther(CMapSprite& unit, const CMapTile* tile, CMapSprite* target)
{
    if (tile && unit.m_armyType != 38)
        unit.FaceTile(tile->column, tile->row);
    if (target && target != &unit && IsCombatCategory(target->m_armyClass))
        target->FaceTile(unit.m_column, unit.m_row);
}

// Only a blow between different sides lifts the fog, and then for both units.
void ClearFogBetween(CMapSprite& unit, CMapSprite* target)
{
    if (target && target->m_side != unit.m_side) {
        unit.m_inFog = 0;
        target->m_inFog = 0;
    }
}

// The callback is a plain function pointer, so the lambdas passed in can't capture anything; value
// is the way to hand them a number.
void ForEachGeneral(const CMapSprite* unit, void (*apply)(CGeneral&, int), int value)
{
    if (unit == nullptr || unit->m_member == nullptr)
        return;
    for (int id : {unit->m_member->MainGeneralId(), unit->m_member->ViceGeneralId()})
        if (id > 0)
            if (CGeneral* general = CGeneralManager::getInstance()->getGeneral(id))
                apply(*general, value);
}

bool IsTrainedKind(int kind)
{
    // Kind 12 is left out because TrainTactic rewards it separately.
    return (kind >= 7 && kind <= 11) || (kind >= 13 && kind <= 16) || kind == 18 || kind == 40;
}

bool TrainsTargetOnFailure(int kind)
{
    return kind == 8 || kind == 10 || kind == 11 || kind == 13 || kind == 14 || kind == 15 || kind == 40;
}

} // namespace

void CMapSprite::BeginAction(int kind, CMapTile* tile)
{
    m_actionKind = kind;
    // Only the stored kind is changed for the boat. The local kind stays as it was asked for, and
    // the target rules, the skill lookup and the cost below all rely on it.
    if (m_onWater && (kind == 0 || kind == 5 || kind == 6)) {
        m_actionKind = BoatKind(m_member ? m_member->getBoatType() : 0, kind, DistanceTo(*this, tile));
        m_boatStrikePhase = 0;
    }
    m_actionTargetTile = tile;
    const IBattleLayer* layer = CurrentBattleLayer();
    // Kinds 2 and 19 have no target unit. Kind 9 aimed at the chosen destination targets the
    // acting unit itself, and everything else targets whoever stands on the tile.
    if (kind == 2 || kind == 19)
        m_targetUnit = nullptr;
    else if (kind == 9 && tile && layer && tile == layer->ChosenDestination())
        m_targetUnit = this;
    else
        m_targetUnit = tile ? tile->unit : nullptr;
    // Kind 20 looks up no skill here and turns nobody.
    const TBattleSkill* skill = kind == 20 ? nullptr : GetActionSkill(kind, m_tile);
    if (kind != 20 && !(skill && skill->SkipTurnFace))
        FaceEachOther(*this, tile, m_targetUnit);
    ClearFogBetween(*this, m_targetUnit);
    const int cost = GetSkillCost(kind);
    // A free action is used up here even if the cost was 0. Only one of the two flags is cleared
    // per action, FreeNextAction first, and energy is paid only when neither was set.
    if (IBattleLayer* current = CurrentBattleLayer(); current && current->FreeNextAction())
        current->FreeNextAction() = 0;
    else if (current && current->FreeNextActionBySkill())
        current->FreeNextActionBySkill() = 0;
    else if (m_member && cost > 0)
        m_member->addEnergy(-cost);
}

// Unlike BeginAction this takes the target from the caller instead of the tile, costs no energy
// and leaves the free-action flags alone.
void CMapSprite::BeginAttack(CMapTile* tile, CMapSprite* target)
{
    m_actionKind = 0;
    if (m_onWater) {
        m_actionKind = BoatKind(m_member ? m_member->getBoatType() : 0, 0, DistanceTo(*this, tile));
        m_boatStrikePhase = 0;
    }
    m_actionTargetTile = tile;
    m_targetUnit = target;
    const TBattleSkill* skill = GetActionSkill(0, m_tile);
    if (!(skill && skill->SkipTurnFace))
        FaceEachOther(*this, tile, target);
    ClearFogBetween(*this, target);
}

int CMapSprite::TrainTactic(int kind, CMapSprite* target)
{
    // Kind 12 trains before the outcome is looked at, so it gains this even when the tactic fails.
    if (kind == 12)
        ForEachGeneral(
            this, [](CGeneral& g, int) { g.addSkillExp(11, 2); }, 0);
    if (m_hitSucceeded && IsTrainedKind(kind))
        ForEachGeneral(
            this,
            [](CGeneral& g, int skill) {
                g.addExp(50);
                g.addAbilityExp(14, 50);
                g.addSkillExp(skill, 2);
            },
            actionSkillIndex(kind));
    // When one of these tactics fails, the target's generals learn from it instead.
    if (!m_hitSucceeded && TrainsTargetOnFailure(kind))
        ForEachGeneral(
            target, [](CGeneral& g, int) { g.addAbilityExp(15, 50); }, 0);
    // The step machines use this result to end the action early on a failure.
    return m_hitSucceeded;
}

namespace {

// Kinds 7, 12 and 18: the tactics the unit plays without an archetype. 1 once finished.
int StepOwnTactic(CMapSprite& unit)
{
    // Kind 7 goes from step 0 to 41, kind 12 through 1 and 40, and kind 18 through 3 and 40.
    // Returning 0 means the unit is called again.
    const int kind = unit.m_actionKind;
    IUnitFeedback* feedback = unitFeedback();
    const auto finish = [&unit] {
        // The step goes back to 0 so that the next action starts from its beginning.
        unit.m_step = 0;
        return 1;
    };
    switch (unit.m_step) {
    case 0:
        if (kind == 7) {
            if (followups::AtNormalSpeed())
                unit.ShowSpeechBubble(8042);
            archetype::Sleep(unit, 41, 500);
            return 0;
        }
        unit.SetAnimationAction(4);
        if (kind == 12)
            feedback->PlayEffect("effect_whear.txt", unit.m_tile, &unit, 0);
        unit.m_step = kind == 12 ? 1 : 3;
        return 0;
    case 1:
    case 3:
        // Animation 4 must end first, so TrainTactic runs once, in the call that leaves this step.
        if (unit.GetAnimationAction() == 4)
            return 0;
        if (!unit.TrainTactic(kind, unit.m_targetUnit))
            return finish();
        if (kind == 12 && followups::AtNormalSpeed()) {
            unit.ShowSpeechBubble(8052);
            if (IsCombatCategory(unit.m_armyClass))
                unit.PlayGeneralVoice(105);
        }
        archetype::Sleep(unit, 40, kind == 12 ? 500 : 1000);
        return 0;
    case 40:
    case 41:
        if (!archetype::Awake(unit))
            return 0;
        feedback->BattleSound(actionSoundEntry(kind), false);
        if (kind == 12) {
            if (IBattleLayer* layer = CurrentBattleLayer())
                layer->MarkTacticLanded();
        } else if (kind == 18) {
            CMapTile* tile = unit.m_actionTargetTile;
            feedback->PlayEffect("effect_outfire.txt", tile, unit.m_targetUnit, 0);
            // The tile may hold another buff or none; only fire is put out.
            if (tile && tile->buff && tile->buff->m_type == kBuffFire)
                tile->buff->Deactivate();
        }
        return finish();
    default:
        return finish();
    }
}

} // namespace

// Returns 1 when the action is over and 0 while it runs. Most of the steps called here report
// their end as 3, which is translated; StepOwnTactic, StepVolley and StepBoatFire are passed on as
// they are.
int CMapSprite::StepAction(int argument)
{
    const int kind = m_actionKind;
    switch (kind) {
    case 7:
    case 12:
    case 18:
        return StepOwnTactic(*this);
    case 8:
    case 9:
    case 10:
    case 11:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
        return StepTactic(kind) == 3 ? 1 : 0;
    case 20:
        return RunSkillSequence() == 3 ? 1 : 0;
    case 26:
    case 30:
    case 34:
    case 38:
        return StepVolley();
    case 27:
    case 31:
    case 35:
    case 39:
        return StepBoatFire();
    case 40:
        return StepFireShip(argument) == 3 ? 1 : 0;
    default:
        return StepBoatAction(kind);
    }
}

int CMapSprite::StepBoatAction(int kind)
{
    switch (kind) {
    case 25:
    case 28:
    case 32:
    case 36:
        return StepBoatClose() == 3 ? 1 : 0;
    case 29:
    case 33:
    case 37:
        return StepBoatRanged() == 3 ? 1 : 0;
    default:
        // An unknown kind counts as finished, so a unit can't hang in an action that has no steps.
        return 1;
    }
}
