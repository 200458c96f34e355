// The attack action after the unit's own step: the defeated leave (their generals may be taken), a fallen
// gate takes the rams with it, and a successful blow may chain sniping, added statuses, a duel and a joint
// attack; the spell action's shorter end.

#include "common/GameRandom.h"
#include "general/CBattleSkillTable.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CSpecialSkillManager.h"
#include "map/BattleSounds.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CMapLayer.h"
#include "map/CSpriteAttackAction.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/mapsprite/UnitFeedback.h"
#include "map/mapsprite/UnitWorld.h"

#include <vector>

namespace {

constexpr int kArmyTypeGate = 44;
constexpr int kArmyTypeRam = 38;
constexpr int kIllustrationGateFallen = 25;
constexpr int kAmbience = 33;

bool isFightingClass(const CMapSprite* unit)
{
    return unit && IsCombatCategory(unit->m_armyClass);
}

bool isTroopClass(const CMapSprite* unit)
{
    return unit && unit->m_armyClass >= 1 && unit->m_armyClass <= 3;
}

int skillCost(int skill)
{
    const TSpecialSkill* row = FindSpecialSkillRow(skill);
    return row ? row->Cost : 0;
}

void addEnergy(CMapSprite* unit, int n)
{
    if (unit && unit->m_member)
        unit->m_member->addEnergy(n);
}

// A unit that has died plays its death to the end; an absent or living one is done at once.
void stepDeath(const CUnitLink& link, int& done)
{
    // The flag keeps StepDeath from being called again on a unit whose death has already played
    // out while the others are still dying.
    if (done)
        return;
    CMapSprite* unit = link.Get();
    if (unit == nullptr || !unit->IsDefeated() || unit->StepDeath() == 3)
        done = 1;
}

// The rams of the generals whose ram stands on the map: a fallen gate leaves them nothing to break.
void removeRams(CMapLayer& layer)
{
    // The leaders are gathered before anything is removed, and the loop below walks a copy of the
    // unit list, so a removal cannot disturb either walk. A leader with two rams is listed twice.
    // Each entry removes the first class 5 unit found under that leader, and the break limits it
    // to one.
    std::vector<int> leaders;
    for (CMapSprite* unit : layer.m_unitSprites)
        if (unit->m_armyType == kArmyTypeRam && unit->MainGeneralId() > 0)
            leaders.push_back(unit->MainGeneralId());
    for (int leader : leaders)
        for (CMapSprite* unit : std::vector<CMapSprite*>(layer.m_unitSprites))
            if (unit->m_armyClass == 5 && unit->MainGeneralId() == leader) {
                layer.RemoveUnit(unit);
                break;
            }
}

} // namespace

int CSpriteAttackAction::StepAftermath(CMapLayer* layer, float dt)
{
    // Steps 9 and 31 wait for the gate's illustration, 5 and 24 to 26 run a sub-action, 15 and 16
    // are the pauses before a duel, and 21 and 23 wait for deaths. An unknown step ends the
    // action.
    switch (m_step) {
    case 9:
    case 31:
        return IllustrationOver() ? GateFallen(layer) : 0;
    case 26:
    case 25:
    case 24:
    case 5:
        return RunFollowUp(layer, dt, m_afterFollowUp);
    case 15:
        return Awake() ? DuelShout(layer) : 0;
    case 16:
        return Awake() ? StartDuel(layer) : 0;
    case 23:
        return AfterDuel(layer);
    case 21:
        return AfterJoint(layer);
    default:
        return Finish();
    }
}

void CSpriteAttackAction::ResetDoneFlags()
{
    // The same flags serve the waits after the blow, the duel and the joint attack. Left set, they
    // would make the next wait skip a death.
    m_actorDone = m_targetDone = m_secondDone = 0;
}

int CSpriteAttackAction::WaitForDefeats()
{
    // All three are stepped in each frame, so several deaths play side by side instead of in turn.
    stepDeath(m_actor, m_actorDone);
    stepDeath(m_target, m_targetDone);
    stepDeath(m_second, m_secondDone);
    if (!(m_actorDone && m_targetDone && m_secondDone))
        return 0;
    // Reached only when the last death is over, and before the callers remove anyone, so the links
    // still lead to the defeated units.
    CaptureGenerals();
    return 1;
}

void CSpriteAttackAction::CaptureGenerals()
{
    CMapSprite* actor = m_actor.Get();
    CMapSprite* target = m_target.Get();
    CMapSprite* second = m_second.Get();
    if (actor == nullptr || target == nullptr || actor->HasBuff(kBuffInfighting))
        return;
    for (const CMapSprite* unit : {actor, target, second})
        if (unit && unit->IsSystemGeneral())
            return;
    // Exactly one of the two must be defeated: if both stand or both fell, nobody is taken.
    if (!isTroopClass(actor) || !isTroopClass(target) || actor->IsDefeated() == target->IsDefeated())
        return;
    if (actor->m_leaderless || target->m_leaderless)
        return;
    CMapSprite* winner = actor->IsDefeated() ? target : actor;
    CMapSprite* loser = winner == actor ? target : actor;
    if (winner->m_member == nullptr || loser->m_member == nullptr)
        return;
    const int best = winner->m_member->getBestAbility(12);
    CGeneralManager* generals = CGeneralManager::getInstance();
    // The vice general is tried first, then the main general, each with his own roll, so one
    // defeat can cost both. Camp leaders are passed over, and so is the main general of a
    // commander's unit.
    for (const bool main : {false, true}) {
        const int id = main ? loser->m_member->MainGeneralId() : loser->m_member->ViceGeneralId();
        const CGeneral* general = id > 0 ? generals->getGeneral(id) : nullptr;
        if (general == nullptr || general->isCampLeader() || (main && loser->m_isCommander))
            continue;
        if (randomChance(static_cast<float>(GeneralCaptureChance(best, general->getAbility(10)))))
            winner->LoseGeneral(loser, id);
    }
}

void CSpriteAttackAction::RemoveDefeatedActor(CMapLayer* layer)
{
    CMapSprite* actor = m_actor.Get();
    if (layer && actor && actor->IsDefeated())
        layer->RemoveUnit(actor);
}

void CSpriteAttackAction::RemoveOrReveal(CMapLayer* layer, CUnitLink& link)
{
    CMapSprite* unit = link.Get();
    if (unit == nullptr)
        return;
    if (!unit->IsDefeated()) {
        // A surviving target or second unit that was hidden loses its cover here.
        if (unit->CarriesBuff(kBuffHidden))
            unit->RemoveBuff(kBuffHidden);
        return;
    }
    // Skill 94 gives its cost back to the actor for each defeated unit handled here, so a blow
    // that fells both target and second pays twice.
    if (CMapSprite* actor = m_actor.Get(); actor && actor->HasSpecialSkill(94))
        addEnergy(actor, skillCost(94));
    if (layer)
        layer->RemoveUnit(unit);
    // With the link empty, the later phases find no target and skip their follow-ups, and the unit
    // cannot be removed a second time.
    link.Link(nullptr);
}

int CSpriteAttackAction::Aftermath(CMapLayer* layer)
{
    // Set before the wait, so the next frame comes back here until the deaths are over.
    m_step = 19;
    if (!WaitForDefeats())
        return 0;
    ResetDoneFlags();
    RemoveDefeatedActor(layer);
    return ClearTheField(layer, 9, &CSpriteAttackAction::Sniping);
}

int CSpriteAttackAction::ClearTheField(CMapLayer* layer, int gateStep, Phase next)
{
    // Kept in a member because the gate's illustration can last many frames before FieldRest needs
    // to know where to go on.
    m_afterField = next;
    CMapSprite* target = m_target.Get();
    if (target && target->IsDefeated() && target->m_armyType == kArmyTypeGate) {
        std::snprintf(m_targetName, kNameSize, "%s", "");
        FillNames();
        ShowIllustration(kIllustrationGateFallen);
        m_step = gateStep;
        return IllustrationOver() ? GateFallen(layer) : 0;
    }
    return FieldRest(layer);
}

int CSpriteAttackAction::GateFallen(CMapLayer* layer)
{
    // The rams leave before FieldRest, so the phases that follow already see the map without them.
    if (layer)
        removeRams(*layer);
    if (CMapSprite* actor = m_actor.Get())
        CBattleFieldMessageManager::getInstance()->LogGateDestroyed(actor);
    return FieldRest(layer);
}

int CSpriteAttackAction::FieldRest(CMapLayer* layer)
{
    CMapSprite* actor = m_actor.Get();
    CMapSprite* target = m_target.Get();
    if (target && !target->IsDefeated())
        unitFeedback()->TargetMarker(*target, 0);
    // The capture bonus asks for the target as the blow left it, before it leaves the map.
    if (target && target->IsDefeated() && actor)
        if (CMapSprite* taker = actor->FindAllyWithSetBonus(45)) {
            // The bonus is used directly as a probability: with 0.3 a roll of 0.25 takes the main
            // general and 0.35 does not. This roll is separate from the one in CaptureGenerals.
            const float bonus = taker->m_setBonus[45];
            if (bonus > 0 && randomUnit() <= bonus)
                taker->LoseGeneral(target, target->MainGeneralId());
        }
    RemoveOrReveal(layer, m_target);
    RemoveOrReveal(layer, m_second);
    return (this->*m_afterField)(layer);
}

int CSpriteAttackAction::RunFollowUp(CMapLayer* layer, float dt, Phase next)
{
    // A missing sub-action counts as finished, so an empty pointer from a factory simply leads on
    // to the next phase.
    if (m_followUp && m_followUp->Step(layer, dt) != kDone)
        return 0;
    // The finished sub-action is dropped before the next phase, which may start another one in its
    // place.
    DropFollowUp();
    // The sub-action may have cost the actor its place on the map, and some of the phases that
    // follow dereference it without asking.
    if (m_actor.Get() == nullptr)
        return Finish();
    return (this->*next)(layer);
}

void CSpriteAttackAction::StartFollowUp(CMapLayer* layer, EFollowUp kind, std::unique_ptr<IRoundAction> action,
                                        int phase)
{
    DropFollowUp();
    m_followUp = std::move(action);
    m_followUpKind = kind;
    m_followUpLayer = layer;
    // The slot gets a plain pointer while ownership stays with m_followUp, which is why
    // DropFollowUp empties the slot before it destroys the object.
    if (layer && m_followUp)
        layer->m_followUpSlots.Set(kind, m_followUp.get());
    m_step = phase;
}

int CSpriteAttackAction::Chain(CMapLayer* layer, EFollowUp kind, std::unique_ptr<IRoundAction> action, int phase,
                               Phase next)
{
    StartFollowUp(layer, kind, std::move(action), phase);
    m_afterFollowUp = next;
    // The first step is taken at once with no time passed, so a sub-action with nothing to do
    // costs no frame.
    return RunFollowUp(layer, 0.0f, next);
}

void CSpriteAttackAction::DropFollowUp()
{
    // A layer that let the battle go has emptied its slots already; one no longer current is left alone.
    if (m_followUp && m_followUpLayer && m_followUpLayer == CMapLayer::GetCurrent())
        m_followUpLayer->m_followUpSlots.Release(m_followUpKind, m_followUp.get());
    m_followUp.reset();
    m_followUpKind = EFollowUp::Count;
    m_followUpLayer = nullptr;
}

int CSpriteAttackAction::Sniping(CMapLayer* layer)
{
    CMapSprite* actor = m_actor.Get();
    CMapSprite* target = m_target.Get();
    // Only a class 3 actor whose blow landed can snipe, and the trigger is rolled last. Whether or
    // not a shot follows, the chain goes on to AddedStatus.
    if (actor && actor->m_armyClass == 3 && actor->m_hitSucceeded && target && isFightingClass(target) &&
        RollSnipeTrigger(actor, m_skillRecord ? m_skillRecord->SnipeRate : 0.0f)) {
        return Chain(layer, EFollowUp::Snipe, attackFollowUps()->CreateSniper(m_kind, actor, actor->m_targetUnit), 26,
                     &CSpriteAttackAction::AddedStatus);
    }
    return AddedStatus(layer);
}

int CSpriteAttackAction::AddedStatus(CMapLayer* layer)
{
    CMapSprite* actor = m_actor.Get();
    CMapSprite* target = m_target.Get();
    if (isFightingClass(actor) && isFightingClass(target) && actor->m_hitSucceeded) {
        return Chain(layer, EFollowUp::AddStatus, attackFollowUps()->CreateAddStatus(m_skillRecord, actor, target), 25,
                     &CSpriteAttackAction::DuelCheck);
    }
    return DuelCheck(layer);
}

int CSpriteAttackAction::DuelCheck(CMapLayer* layer)
{
    CMapSprite* actor = m_actor.Get();
    CMapSprite* target = m_target.Get();
    if (actor == nullptr || target == nullptr || !actor->m_hitSucceeded || !isFightingClass(actor) ||
        !isFightingClass(target) || (layer && layer->m_followUpAttack) || actor->HasBuff(kBuffInfighting) ||
        target->IsSystemGeneral() || (target->m_armyType >= 48 && target->m_armyType <= 57))
        return JointCheck(layer);
    const float chance =
        battleUnitWorld()->IsPracticeBattle() || m_skillRecord == nullptr ? 0.0f : m_skillRecord->SoloRate;
    const bool byChance = chance > 0.0f && randomUnit() < chance;
    // Either skill makes the duel certain for a kind 1 attack.
    const bool bySkill = m_kind == 1 && (actor->HasSpecialSkill(145) || actor->HasSpecialSkill(208));
    if (!byChance && !bySkill)
        return JointCheck(layer);
    // The count is taken before the sounds are stopped, so that AfterDuel can start the ambience
    // as many times again.
    m_ambienceUsers = battleSoundState(kAmbience).useCount;
    // Every use of the ambience ends (a stop ends one; a few at most are ever counted).
    for (int n = 0; n < 8 && stopBattleSound(kAmbience) == 1; ++n) {
    }
    stopBattleSound(62);
    stopBattleSound(61);
    // A critical blow puts two shouts before the duel: the actor's here, then the target's in
    // DuelShout, each followed by its own pause.
    if (actor->m_critical) {
        actor->PlayGeneralVoice(72);
        Pause(15, 200);
        return 0;
    }
    return StartDuel(layer);
}

int CSpriteAttackAction::DuelShout(CMapLayer*)
{
    if (CMapSprite* actor = m_actor.Get(); actor && actor->m_targetUnit)
        actor->m_targetUnit->PlayGeneralVoice(73);
    Pause(16, 200);
    return 0;
}

int CSpriteAttackAction::StartDuel(CMapLayer* layer)
{
    CMapSprite* actor = m_actor.Get();
    CMapSprite* target = m_target.Get();
    CMapSprite* first = nullptr;
    CMapSprite* other = nullptr;
    // The duel wants the unit of kSideFirst in first place, whichever of the two attacked. If
    // neither is on that side, both pointers stay null, which CSoloAction takes as no duel.
    if (actor && actor->m_side == kSideFirst) {
        first = actor;
        other = target;
    } else if (target && target->m_side == kSideFirst) {
        first = target;
        other = actor;
    }
    return Chain(layer, EFollowUp::Duel, attackFollowUps()->CreateDuel(first, first ? other : nullptr), 24,
                 &CSpriteAttackAction::AfterDuel);
}

int CSpriteAttackAction::AfterDuel(CMapLayer* layer)
{
    // The duel can defeat a unit through its effects, so deaths are waited for and cleared again
    // before the chain goes on. Step 23 repeats this wait on later frames.
    m_step = 23;
    if (!WaitForDefeats())
        return 0;
    ResetDoneFlags();
    RemoveDefeatedActor(layer);
    RemoveOrReveal(layer, m_target);
    RemoveOrReveal(layer, m_second);
    for (int n = 0; n < m_ambienceUsers; ++n)
        unitFeedback()->BattleSound(kAmbience, true);
    m_ambienceUsers = 0;
    // DuelCheck stopped both weather sounds, so the one that fits the present weather is started
    // again: 61 for weather 3, 62 for weather 4.
    if (layer && layer->CurrentWeather() == 3)
        unitFeedback()->BattleSound(61, true);
    else if (layer && layer->CurrentWeather() == 4)
        unitFeedback()->BattleSound(62, true);
    // An actor that fell in the duel has been removed above, so no joint attack can follow.
    if (m_actor.Get() == nullptr)
        return Finish();
    return JointCheck(layer);
}

int CSpriteAttackAction::JointCheck(CMapLayer* layer)
{
    CMapSprite* actor = m_actor.Get();
    CMapSprite* target = m_target.Get();
    const float chance = m_skillRecord ? m_skillRecord->Outreachaction : 0.0f;
    // The chance is rolled only when everything else holds. Unlike the duel, a joint attack does
    // not ask for a fighting class in the target.
    if (actor && target && actor->m_hitSucceeded && isFightingClass(actor) && randomUnit() < chance) {
        return Chain(layer, EFollowUp::JointAttack, attackFollowUps()->CreateJointAttack(actor, target), 5,
                     &CSpriteAttackAction::AfterJoint);
    }
    return End(layer);
}

int CSpriteAttackAction::AfterJoint(CMapLayer* layer)
{
    m_step = 21;
    if (!WaitForDefeats())
        return 0;
    ResetDoneFlags();
    RemoveDefeatedActor(layer);
    // A joint attack may bring down a gate as well, so the field is cleared in full. Its
    // illustration waits in step 31, and End as the next phase keeps the chain from sniping or
    // duelling again.
    return ClearTheField(layer, 31, &CSpriteAttackAction::End);
}

void CSpriteAttackAction::EscapeAtMoraleZero()
{
    for (CUnitLink* link : {&m_actor, &m_target, &m_second}) {
        CMapSprite* unit = link->Get();
        // Only standing units of a fighting class with morale at exactly 0 are made to flee.
        if (unit == nullptr || unit->IsDefeated() || !isFightingClass(unit) || unit->m_member == nullptr ||
            unit->m_member->getMorale() != 0)
            continue;
        // The appoint buff is taken off before the escape buff is added.
        unit->RemoveBuff(kBuffAppoint);
        unit->AddEscapeBuff();
    }
}

int CSpriteAttackAction::End(CMapLayer*)
{
    if (CMapSprite* actor = m_actor.Get(); actor && actor->CarriesBuff(kBuffDefend))
        actor->PlayAnimationThen(12, 20);
    EscapeAtMoraleZero();
    return Finish();
}

int CSpriteAttackAction::LinkAndPerform(CMapLayer* layer)
{
    // Linking and performing are joined under the Phase signature, so Chain can name this as what
    // follows the vice strike.
    LinkTarget();
    return Perform(layer);
}

// ---- the special skill

int CSpriteSpellSSAction::Step(CMapLayer* layer, float)
{
    if (layer)
        layer->m_actionInProgress = 1;
    CMapSprite* unit = m_actor.Get();
    // Unlike Finish alone, this also clears the layer's progress mark that was set at the top of
    // the step.
    const auto done = [this, layer] {
        if (layer)
            layer->m_actionInProgress = 0;
        return Finish();
    };
    if (unit == nullptr)
        return done();
    switch (m_step) {
    case 0:
        unit->BeginAction(m_kind, m_targetTile);
        m_skillRecord = unit->GetActionSkill(unit->m_actionKind, m_targetTile);
        unitFeedback()->RefreshMinimap();
        // Success is set without a roll, and no critical blow or flank strike is possible.
        unit->m_hitSucceeded = 1;
        unit->m_critical = 0;
        unit->m_flankStrike = 0;
        // Also moves m_step to 18, and the fall-through gives the unit its first step in this same
        // frame.
        LinkTarget();
        [[fallthrough]];
    case 18:
        m_step = 18;
        if (!unit->StepAction(0))
            return 0;
        // Stored before the wait, so later frames resume with the deaths and do not step the
        // unit's finished action again.
        m_step = 19;
        [[fallthrough]];
    case 19:
        if (!WaitForDefeats())
            return 0;
        ResetDoneFlags();
        RemoveDefeatedActor(layer);
        // Defeated units are removed directly instead of through ClearTheField, so this ending has
        // no gate illustration, no capture bonus and no follow-ups. The capture inside
        // WaitForDefeats still applies.
        RemoveOrReveal(layer, m_target);
        RemoveOrReveal(layer, m_second);
        EscapeAtMoraleZero();
        return done();
    default:
        return done();
    }
}
