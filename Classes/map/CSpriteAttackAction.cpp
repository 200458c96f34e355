// The attack action from its beginning to the end of the unit's own step: the begin, the success and
// critical rolls, the shout, the illustration, the vice general's strike and the hidden unit's strike.

#include "map/CSpriteAttackAction.h"
#include "map/BattlePacing.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "general/CBattleSkillTable.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/buff/CControlBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/mapsprite/UnitFeedback.h"

#include <algorithm>
#include <cstring>

namespace {


constexpr int kIllustrationWallCharge = 24;

bool normalSpeed(const CMapLayer* layer)
{
    // Without a layer the speed counts as normal, so the pauses of the hidden strike are kept.
    return layer == nullptr || layer->GetBattleSpeed() == 1;
}

const char* textOf(int id)
{
    const char* text = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
    return text ? text : "";
}

void copyName(char* out, const char* name)
{
    // Cuts a long name to 63 characters plus the terminator, and turns null into an empty string.
    std::snprintf(out, CSpriteAttackAction::kNameSize, "%s", name ? name : "");
}

// The unit's main general's full name, or for a machine its weapon's name.
void unitName(char* out, const CMapSprite* unit, bool weaponByKind)
{
    out[0] = 0;
    if (unit == nullptr)
        return;
    if (weaponByKind && unit->m_armyClass == 5) {
        // The double remainder keeps the index within 0 to 8 even for types below 37: type 38
        // gives 1, type 46 gives 0, and type 36 gives 8 instead of -1.
        const int kind = ((unit->m_armyType - 37) % 9 + 9) % 9;
        copyName(out, textOf(CBattleFieldMessageManager::SiegeWeaponName(kind)));
        return;
    }
    const CGeneral* general = CGeneralManager::getInstance()->getGeneral(unit->MainGeneralId());
    if (general == nullptr)
        return;
    char buffer[256];
    copyName(out, general->getFullName(buffer, sizeof buffer));
}

// The unit's energy changes by n, staying within 0 to 100.
void changeEnergy(CMapSprite* unit, int n)
{
    if (unit == nullptr || unit->m_member == nullptr)
        return;
    const int energy = unit->m_member->getEnergy();
    // addEnergy takes a difference, so the clamped goal is turned back into one. At energy 95 a
    // gain of 10 adds 5; at energy 3 a loss of 10 takes 3.
    unit->m_member->addEnergy(std::clamp(energy + n, 0, 100) - energy);
}

int paramOf(int skill, int index)
{
    return static_cast<int>(CMapSprite::SkillParam(skill, index));
}

void energySkills(CMapSprite& unit, CMapSprite* occupant)
{
    // Even the skills that only feed the acting unit need somebody on the tile aimed at. The three
    // skills are tested separately, so their effects add up.
    if (occupant == nullptr)
        return;
    if (unit.HasSpecialSkill(40))
        changeEnergy(occupant, -randomRange(paramOf(40, 1), paramOf(40, 2)));
    if (unit.HasSpecialSkill(41))
        changeEnergy(&unit, randomRange(paramOf(41, 2), paramOf(41, 3)));
    if (unit.HasSpecialSkill(50)) {
        changeEnergy(&unit, paramOf(50, 0));
        changeEnergy(occupant, -paramOf(50, 1));
    }
}

// The acting unit's main general's ability is not below the other unit's main general's.
bool notBelow(const CMapSprite& unit, const CMapSprite* other, int ability)
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    const CGeneral* own = generals->getGeneral(unit.MainGeneralId());
    const CGeneral* theirs = other ? generals->getGeneral(other->MainGeneralId()) : nullptr;
    // A tie passes, while a missing general on either side makes the answer false.
    return own && theirs && own->getAbility(ability) >= theirs->getAbility(ability);
}

bool anySkill(const CMapSprite& unit, std::initializer_list<int> skills)
{
    return std::any_of(skills.begin(), skills.end(), [&unit](int s) { return unit.HasSpecialSkill(s); });
}

void logSuccess(CMapSprite& unit, CMapSprite* target, int kind)
{
    CBattleFieldMessageManager* log = CBattleFieldMessageManager::getInstance();
    if (IsCombatCategory(unit.m_armyClass) && (target == nullptr || IsCombatCategory(target->m_armyClass))) {
        // Kinds 3, 5 and 6 count as tactics only when no unit is targeted; against a unit they are
        // logged as plain attacks. The other listed kinds are tactics either way.
        const bool tactic = ((kind == 3 || kind == 5 || kind == 6) && target == nullptr) || kind == 7 || kind == 9 ||
                            kind == 11 || kind == 12 || kind == 18;
        if (tactic) {
            // A tactic silenced by skill 28 or army type 50 logs nothing at all, as it does not
            // fall through to the attack line.
            if (!unit.HasSpecialSkill(28) && unit.m_armyType != 50)
                log->LogTacticUse(&unit, CBattleFieldMessageManager::AttackKindName(unit, kind, false));
        } else if (target && !anySkill(unit, {2, 5, 36, 14, 12, 44, 54})) {
            log->LogAttack(&unit, target, kind);
        }
    } else if (target && (unit.m_armyClass == 5 || target->m_armyClass == 5)) {
        log->LogWeaponAttack(&unit, target, kind);
    }
}

int rollCriticalBlow(const CMapSprite& unit, const CMapSprite* occupant, int kind)
{
    // The critical roll is the boost roll of the formulas: the better ability 9 of the two generals.
    if (RollBoostChance(&unit))
        return 1;
    // From here on nothing is random: each of these cases makes the blow critical for certain once
    // the boost roll has missed.
    if (unit.HasSpecialSkill(2) && occupant && notBelow(unit, occupant, 1))
        return 1;
    if (unit.HasSpecialSkill(6) && occupant && notBelow(unit, occupant, 8))
        return 1;
    if (unit.m_armyType == 51 && kind == 4)
        return 1;
    // The conditional covers the whole condition: type 50 is required, together with either kind
    // 20 or skill 54.
    return unit.m_armyType == 50 && (kind == 20 || unit.HasSpecialSkill(54)) ? 1 : 0;
}

// Whether the tile can take a fire: there, open, and not already burning.
bool canTileBurn(const CMapTile* tile)
{
    return tile && !tile->block && !(tile->buff && tile->buff->IsActive() && tile->buff->m_type == kBuffFire);
}

} // namespace

// ---- success

int RollActionSuccess(CMapSprite& unit, const TBattleSkill* skill, CMapTile* tile)
{
    // Kind and target are read from the unit, not passed in, so they must already describe the
    // action being rolled. Rule 0, which also stands for a missing skill record, succeeds without
    // a roll; rule 1 goes to the charge, trample or tactics checks; rule 2 goes to the tile or
    // action checks; any other rule fails.
    const int kind = unit.m_actionKind;
    const int rule = skill ? skill->SkillType1 : 0;
    CMapSprite* target = unit.m_targetUnit;
    if (rule == 0)
        return 1;
    if (rule == 1) {
        if (kind == 4) {
            const int type = unit.m_armyType;
            if (type == 19 || (type >= 48 && type <= 51))
                return 1;
            // Kind 4 from a unit that is not a CCavalryMan fails here, just as kind 1 below fails
            // for one that is not a CRifleMan, unless the type or skill exemption above the cast
            // has already let it through.
            auto* cavalry = dynamic_cast<CCavalryMan*>(&unit);
            return cavalry ? cavalry->CheckTrampleTactic() : 0;
        }
        if (kind == 1) {
            if (unit.HasSpecialSkill(145) || unit.HasSpecialSkill(208))
                return 1;
            auto* infantry = dynamic_cast<CRifleMan*>(&unit);
            return infantry ? infantry->CheckChargeTactic() : 0;
        }
        return CheckTacticsSuccess(kind, &unit, target);
    }
    if (rule == 2) {
        if (unit.HasSpecialSkill(85))
            return 1;
        // Skill 28 makes kind 11 succeed whatever the tile is like. Otherwise the tile must be
        // able to burn before its chance is rolled, so a null tile never reaches the roll.
        if (kind == 11)
            return unit.HasSpecialSkill(28) || (canTileBurn(tile) && RollTileEffectChance(tile)) ? 1 : 0;
        return CheckActionSuccess(kind, &unit, target);
    }
    return 0;
}

int RollActionSuccess(CMapSprite& unit)
{
    return RollActionSuccess(unit, unit.GetActionSkill(unit.m_actionKind, unit.m_actionTargetTile),
                             unit.m_actionTargetTile);
}

double GeneralCaptureChance(int winnerBest12, int generalAbility10)
{
    // The difference is floored at 0 before 0.1 is added, so a beaten general can always be taken
    // with at least that chance. A winner's 100 against ability 50 gives 0.8 - 0.2 + 0.1 = 0.7; 20
    // against 100 gives 0.1.
    return std::max(0.0, winnerBest12 / 125.0 - generalAbility10 / 250.0) + 0.1;
}

// ---- the action

CSpriteAttackAction::CSpriteAttackAction() = default;

CSpriteAttackAction::~CSpriteAttackAction()
{
    // The battle slot, the caption callback and the running slot can all hold a pointer to this
    // action or its sub-action, so each is released before the memory goes. The last two are
    // touched only when they are this action's own.
    DropFollowUp();
    if (m_captionInstalled)
        CIllustrationManager::getInstance()->clearTextCallback();
    if (RunningAttack() == this)
        SetRunningAttack(nullptr);
}

CSpriteAttackAction* CSpriteAttackAction::Running()
{
    // The attack action is the only one that stands in the slot.
    return static_cast<CSpriteAttackAction*>(RunningAttack());
}

int CSpriteAttackAction::Finish()
{
    DropFollowUp();
    // Back at step 0, the action would begin anew if it were stepped again, so the caller has to
    // stop at kDone.
    m_step = 0;
    if (RunningAttack() == this)
        SetRunningAttack(nullptr);
    return kDone;
}

void CSpriteAttackAction::Setup(int kind, CMapSprite* unit, CMapTile* tile)
{
    // These are stored before the early return: without a current layer only the defence texts are
    // skipped and the action can still run. A null unit makes the first Step finish.
    m_kind = kind;
    m_targetTile = tile;
    m_actor.Link(unit);
    CMapLayer* layer = CMapLayer::GetCurrent();
    if (layer == nullptr || unit == nullptr)
        return;
    CMapSprite* occupant = tile ? tile->unit : nullptr;
    // Types 17 and 29 show no text of their own, but the unit they aim at still shows its text
    // below.
    if (unit->m_armyType != 17 && unit->m_armyType != 29)
        layer->ShowDefenceSkillText(unit, occupant);
    if (occupant)
        layer->ShowDefenceSkillText(occupant, unit);
}

void CSpriteAttackAction::SetSecondTarget(CMapSprite* unit)
{
    // LinkTarget runs before the unit's own step, so a call made during that step is compared with
    // the real target. Keeping the three links distinct stops one unit from being waited for and
    // removed twice.
    if (unit && unit != m_target.Get() && unit != m_actor.Get())
        m_second.Link(unit);
}

void CSpriteAttackAction::IllustrationText(const TIllustrationInfo* page, char* buffer, int size)
{
    // The size is tested before the cast below, because a negative value would become a huge
    // unsigned length.
    if (page == nullptr || buffer == nullptr || size <= 0)
        return;
    const std::size_t n = static_cast<std::size_t>(size);
    switch (page->TextID) {
    case 2313:
    case 2813:
        formatText(buffer, n, textOf(page->TextID), m_actorName, m_targetName, m_skillName);
        break;
    case 2814:
        formatText(buffer, n, textOf(page->TextID), m_actorName, m_skillName);
        break;
    case 2815:
    case 2816:
        formatText(buffer, n, textOf(page->TextID), m_actorName);
        break;
    default:
        break;
    }
}

void CSpriteAttackAction::Pause(int phase, int milliseconds)
{
    // Stores the phase to resume in; that phase's case in Step or StepAftermath answers 0 until
    // Awake is true.
    m_step = phase;
    m_wakeTime = BattlePauseEnd(milliseconds);
}

bool CSpriteAttackAction::Awake() const
{
    return elapsedMilliseconds() >= m_wakeTime;
}

void CSpriteAttackAction::FillNames()
{
    unitName(m_actorName, m_actor.Get(), false);
    // The name comes from the unit's own m_targetUnit because m_target is not linked until
    // LinkTarget, which runs after the opening illustration.
    unitName(m_targetName, m_actor.Get() ? m_actor.Get()->m_targetUnit : nullptr, true);
    copyName(m_skillName, m_skillRecord ? textOf(m_skillRecord->Name) : "");
}

void CSpriteAttackAction::ShowIllustration(int number)
{
    using Caption = galehold::CMethodDelegate<CSpriteAttackAction, const TIllustrationInfo*, char*, int>;
    CIllustrationManager* illustrations = CIllustrationManager::getInstance();
    // The caption callback goes in before the illustration starts, so its text is available from
    // the first page. It holds a pointer to this action, and m_captionInstalled tells the
    // destructor whether it still has to be cleared.
    illustrations->setTextCallback(new Caption(this, &CSpriteAttackAction::IllustrationText));
    m_captionInstalled = true;
    illustrations->showIllustration(number);
}

bool CSpriteAttackAction::IllustrationOver()
{
    CIllustrationManager* illustrations = CIllustrationManager::getInstance();
    if (!illustrations->isIllustrationDone())
        return false;
    illustrations->clearTextCallback();
    m_captionInstalled = false;
    return true;
}

int CSpriteAttackAction::Step(CMapLayer* layer, float dt)
{
    if (layer)
        layer->m_actionInProgress = 1;
    // The link is read anew on each step, so the phases called from here may dereference m_actor
    // on entry. A phase that lets other code act on the unit must test it again before going on.
    CMapSprite* unit = m_actor.Get();
    if (unit == nullptr)
        return Finish();
    SetRunningAttack(this);
    switch (m_step) {
    case 0:
        return Begin(layer);
    case 14:
        return Awake() ? AfterCritical(layer) : 0;
    case 8:
        return IllustrationOver() ? ViceStrike(layer) : 0;
    case 6:
        return RunFollowUp(layer, dt, m_afterFollowUp);
    case 18:
        return Perform(layer);
    case 2:
        return Awake() ? HiddenStrike(*unit, 1) : 0;
    case 40:
        return Awake() ? HiddenStrike(*unit, 2) : 0;
    case 19:
        return Aftermath(layer);
    // Steps not listed here belong to the phases after the blow, which StepAftermath handles.
    default:
        return StepAftermath(layer, dt);
    }
}

int CSpriteAttackAction::Begin(CMapLayer* layer)
{
    CMapSprite& unit = *m_actor.Get();
    // The unit begins its action first, because the skill lookup and the success roll below read
    // the kind and target from the unit.
    unit.BeginAction(m_kind, m_targetTile);
    m_skillRecord = unit.GetActionSkill(unit.m_actionKind, m_targetTile);
    unitFeedback()->RefreshMinimap();
    unit.m_hitSucceeded = 0;
    unit.m_critical = 0;
    unit.m_flankStrike = 0;
    const int rule = m_skillRecord ? m_skillRecord->SkillType1 : 0;
    unit.m_hitSucceeded = RollActionSuccess(unit, m_skillRecord, m_targetTile);
    CMapSprite* occupant = m_targetTile ? m_targetTile->unit : nullptr;
    if (rule == 0 || rule == 1) {
        // Compared before m_lastAttackTile is overwritten on the next line. A first attack has no
        // last tile and gives 0.
        unit.m_sameAttackTile = unit.m_lastAttackTile && unit.m_lastAttackTile == unit.m_tile ? 1 : 0;
        unit.m_lastAttackTile = unit.m_tile;
        // Runs before the outcome is looked at, so a failed attack also drains and restores
        // energy.
        energySkills(unit, occupant);
    }
    if (!unit.m_hitSucceeded) {
        // A failed roll can still be turned into a success: class 2 with skill 2 compares ability
        // 1, class 1 with skill 5 compares ability 0, and a tie is enough.
        if ((unit.m_armyClass == 2 && unit.HasSpecialSkill(2) && notBelow(unit, occupant, 1)) ||
            (unit.m_armyClass == 1 && unit.HasSpecialSkill(5) && notBelow(unit, occupant, 0)))
            unit.m_hitSucceeded = 1;
        if (unit.m_actionKind == 8 && unit.HasSpecialSkill(60))
            unit.m_hitSucceeded = 1;
    }
    if (!unit.m_hitSucceeded) {
        CBattleFieldMessageManager::getInstance()->LogAttackFailed(&unit, unit.m_actionKind);
        // A failure skips the critical roll, the illustration and the vice general's strike, but
        // the unit still plays its own step. m_hitSucceeded stays 0, which later closes the
        // follow-ups.
        LinkTarget();
        return Perform(layer);
    }
    logSuccess(unit, unit.m_targetUnit, unit.m_actionKind);
    unit.m_critical = rollCriticalBlow(unit, occupant, unit.m_actionKind);
    if (unit.m_critical) {
        unit.PlayGeneralVoice(70);
        // Returning here lets the actor's shout sound before the target answers it in
        // AfterCritical.
        Pause(14, 100);
        return 0;
    }
    return Illustrate(layer);
}

int CSpriteAttackAction::AfterCritical(CMapLayer* layer)
{
    CMapSprite& unit = *m_actor.Get();
    if (unit.m_targetUnit && !unit.HasSpecialSkill(56))
        unit.m_targetUnit->PlayGeneralVoice(71);
    return Illustrate(layer);
}

int CSpriteAttackAction::Illustrate(CMapLayer* layer)
{
    CMapSprite& unit = *m_actor.Get();
    if (m_skillRecord && m_skillRecord->Illustration >= 0 && unit.m_targetUnit) {
        FillNames();
        // An attack that is itself a follow-up shows no illustration and goes straight on.
        if (layer == nullptr || !layer->m_followUpAttack) {
            const CMapTile* own = unit.m_tile;
            const CMapTile* theirs = unit.m_targetUnit->m_tile;
            // A kind 1 attack from a tile of kind 4 against a unit on a tile of kind 6 replaces
            // the skill's own picture.
            const bool wallCharge = unit.m_actionKind == 1 && own && own->kind == 4 && theirs && theirs->kind == 6;
            ShowIllustration(wallCharge ? kIllustrationWallCharge : m_skillRecord->Illustration);
            m_step = 8;
            // If the illustration is already over, the action goes on in the same frame; otherwise
            // step 8 asks again.
            return IllustrationOver() ? ViceStrike(layer) : 0;
        }
    }
    return ViceStrike(layer);
}

int CSpriteAttackAction::ViceStrike(CMapLayer* layer)
{
    CMapSprite& unit = *m_actor.Get();
    const float chance = m_skillRecord ? m_skillRecord->InReachaction : 0.0f;
    // The skill's chance is rolled first, and the join roll is made only if that passes. Without a
    // skill record the chance is 0.
    if (IsCombatCategory(unit.m_armyClass) && randomUnit() < chance && attackFollowUps()->ViceGeneralJoinRoll(unit)) {
        unit.m_flankStrike = 1;
        return Chain(layer, EFollowUp::ViceStrike, attackFollowUps()->CreateViceStrike(&unit), 6,
                     &CSpriteAttackAction::LinkAndPerform);
    }
    return LinkAndPerform(layer);
}

void CSpriteAttackAction::LinkTarget()
{
    CMapSprite& unit = *m_actor.Get();
    // The tile is read again here, after a possible vice strike. If nobody stands on it any more,
    // m_target stays empty and the phases that need a target pass over it. A unit aiming at its
    // own tile is not linked as its own target.
    CMapSprite* occupant = m_targetTile ? m_targetTile->unit : nullptr;
    if (occupant && occupant != &unit) {
        m_target.Link(occupant);
        unitFeedback()->TargetMarker(*occupant, unit.m_actionKind);
    }
    m_step = 18;
}

int CSpriteAttackAction::Perform(CMapLayer* layer)
{
    m_step = 18;
    CMapSprite& unit = *m_actor.Get();
    // Called once per frame until the unit reports its step finished; m_step stays at 18
    // meanwhile.
    if (!unit.StepAction(0))
        return 0;
    // The unit's own step may have ended it.
    if (m_actor.Get() == nullptr)
        return Finish();
    if (m_kind == 7)
        return Aftermath(layer);
    return HiddenStrike(unit, 0);
}

// The hidden unit's strike: 0 begins, 1 after the confusion's pause, 2 after the morale's.
int CSpriteAttackAction::HiddenStrike(CMapSprite& unit, int part)
{
    CMapLayer* layer = CMapLayer::GetCurrent();
    // Only the first entry tests for the hidden buff; a call that resumes after a pause has
    // already passed this test.
    if (part == 0 && !unit.CarriesBuff(kBuffHidden))
        return Aftermath(layer);
    CMapSprite* target = m_target.Get();
    if (part == 0 && unit.HasSpecialSkill(11) && target && target->m_armyType != 8 && !target->HasBuff(kBuffFrantic) &&
        !target->HasBuff(kBuffChaos)) {
        // At normal speed the bubble is shown and the strike resumes in part 1 after the pause. At
        // other speeds part 1 follows at once, without a bubble.
        if (normalSpeed(layer)) {
            target->ShowSpeechBubble(8012);
            Pause(2, 100);
            return 0;
        }
        part = 1;
    }
    if (part == 1) {
        // The target is tested again because it may have gone or been defeated during the pause.
        if (target && !target->IsDefeated() && !target->IsImmuneToControl() && IsCombatCategory(target->m_armyClass))
            (new CChaosBuff(target->m_tileManager))->Attach(target);
        // Sends control on to the morale check below, whether or not the confusion took hold.
        part = 0;
    }
    if (part == 0 && unit.HasSpecialSkill(88) && target && !target->IsDefeated()) {
        if (normalSpeed(layer)) {
            target->ShowSpeechBubble(8012);
            Pause(40, 100);
            return 0;
        }
        part = 2;
    }
    if (part == 2 && target)
        target->ChangeMorale(-paramOf(88, 0));
    // Both parts are over by now, and the strike has used up the actor's hiding. The pauses above
    // return before this line, so the buff lasts through them.
    unit.RemoveBuff(kBuffHidden);
    return Aftermath(layer);
}
