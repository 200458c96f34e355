/*
 * Runs one player's phase as a state machine: pick a unit, a destination, a command and perhaps a
 * target, then run the action and its follow-up attacks, and return to picking. Step repeats Run
 * until a state has to wait, and the layer and the input controller carry the choices between
 * states. Online, a queued operation fills in those same choices, so both players' moves take one
 * path. Action states hold m_action until it is done, and AfterAction picks what comes next.
 * Defeated units are removed between actions, so the selected unit must be fetched again after a
 * removal.
 */
#include "map/CPlayerPhase.h"
#include "map/BattlePacing.h"

#include "common/DebugLog.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "general/CItemManager.h"
#include "map/CBattleInputController.h"
#include "map/CMapLayer.h"
#include "map/CSiegeRangeFinder.h"
#include "map/CTileManager.h"

#include "ui/UIButton.h"

#include <algorithm>

namespace {

using Controller = CBattleInputController;

// Several states run the same kind of action and differ in what AfterAction does next:
// kStateStandBy and kStateMove both walk the unit, but only the second leads to an attack.
constexpr int kStateWeaponPlacement = 6;
constexpr int kStateEscapeIllustration = 9;
constexpr int kStatePickUnit = 11;
constexpr int kStatePickDestination = 12;
constexpr int kStatePickCommand = 13;
constexpr int kStateFallIllustration = 14;
constexpr int kStatePickTarget = 15;
constexpr int kStateSkill56Attack = 16;
constexpr int kStateSkill68Attack = 18;
constexpr int kStateChanceAAttack = 20;
constexpr int kStateStandBy = 21;
constexpr int kStateMove = 22;
constexpr int kStateAttack = 23;
constexpr int kStateChanceBAttack = 24;
constexpr int kStateCallWeapon = 25;
constexpr int kStateAppoint = 33;
constexpr int kStateEscape = 34;
constexpr int kStatePrompt = 36;
constexpr int kStateStrongFallMorale = 38;
constexpr int kStateFallMorale = 43;
constexpr int kStatePromptDelay = 44;
constexpr int kStateSweepAttack = 45;
constexpr int kStateDismount = 50;
constexpr int kStateSpell = 52;
constexpr int kStateMultiHitAttack = 53;
constexpr int kStateFollowUps = 55;
constexpr int kStateSweepLeadAttack = 62;

constexpr int kCommandStandBy = 101;
constexpr int kCommandEscape = 102;
constexpr int kCommandAppoint = 103;
constexpr int kCommandCallWeapon = 104;
constexpr int kCommandDismount = 105;
constexpr int kKindSkill = 20;
constexpr int kKindWaterTactic = 40;

constexpr int kIllustrationEscape = 47;
constexpr int kIllustrationFall = 54;
constexpr int kMessageUnitActs = 679;
constexpr double kPromptDelay = 0.2;

bool carries(const CMapSprite& unit, int buff)
{
    return unit.HasBuff(buff) || unit.CarriesBuff(buff);
}

bool hasAnySkill(const CMapSprite& unit, std::initializer_list<int> skills)
{
    return std::any_of(skills.begin(), skills.end(), [&unit](int s) { return unit.HasSpecialSkill(s); });
}

// Kind 20 skips target picking only when its target list came out empty; the four fixed kinds skip
// it regardless. RunCommand then uses the unit's own action tile as the target.
bool needsNoTarget(int kind, const CMapLayer& layer)
{
    if (kind == kKindSkill)
        return layer.m_actionTargets[kKindSkill].empty();
    return kind == 2 || kind == 7 || kind == 12 || kind == 19;
}

// The text a kind-20 action floats over its unit, by the special skill's type; -1 shows nothing.
int skillNameText(int t)
{
    struct Span {
        int from, to, text, step;
    };
    // step 1: one text each from text; step 0: the same text for the span; text -1 with step -2 adds t.
    static constexpr Span kSpans[] = {
        {1, 47, 0, -2},     {50, 91, 13, -2},   {93, 108, 12, -2},  {127, 146, -6, -2}, {147, 149, 117, 0},
        {150, 152, 106, 1}, {153, 153, 105, 0}, {154, 156, 110, 0}, {157, 157, 119, 0}, {158, 158, 118, 0},
        {159, 161, 121, 0}, {162, 164, 122, 1}, {165, 165, 112, 0}, {166, 168, 109, 0}, {169, 171, 111, 0},
        {172, 174, 113, 0}, {175, 177, 114, 0}, {178, 178, 115, 0}, {179, 182, 116, 0}, {183, 183, 120, 0},
        {184, 184, 125, 0}, {185, 187, 126, 0}, {188, 192, 127, 0}, {193, 195, 128, 0}, {196, 200, 129, 1},
        {201, 203, 134, 0}, {204, 208, 135, 1}, {209, 211, 140, 0},
    };
    // The spans do not overlap, so the first match decides. Type 50 gives 50 + 13 = 63, type 152
    // gives 106 + 2 = 108, and type 160 gives 121 like its neighbours. Types in a gap, such as 48
    // or 92, give -1.
    for (const Span& span : kSpans)
        if (t >= span.from && t <= span.to)
            return span.step == -2 ? t + span.text : span.text + span.step * (t - span.from);
    return -1;
}

// Compares pointers without reading through them, so it can be asked about a unit that has already
// been removed.
bool isUnitOnMap(const CMapLayer& layer, const CMapSprite* unit)
{
    const auto& units = layer.m_unitSprites;
    return unit && std::find(units.begin(), units.end(), unit) != units.end();
}

} // namespace

// Clears what an earlier phase left behind, above all a held action, before the first pick is
// opened.
void CPlayerPhase::Begin(CMapLayer* layer)
{
    m_action.reset();
    m_promptsShown = 0;
    m_clock = 0.0;
    m_state = kStatePickUnit;
    m_follow = kFollowStart;
    const Flow flow = StartPick(*layer);
    // A decided battle is left to the first step.
    if (flow == kToEndCheck)
        m_state = kStatePickUnit;
}

int CPlayerPhase::Step(CMapLayer* layer, float dt)
{
    m_clock += dt;
    // The operation time runs out while this player has the move.
    if (layer->IsOnline() && onlineBattleState().ourTurn == 1)
        layer->m_onlineCountdown = std::max(0.0f, layer->m_onlineCountdown - dt);
    // Enough passes to run a whole pick that needs no waiting; a loop that never waits is a fault.
    for (int pass = 0; pass < 256; ++pass) {
        // Only the first pass gets the frame's time. An action created in a later pass starts with
        // 0, so one frame is not counted twice.
        const Flow flow = Run(*layer, pass == 0 ? dt : 0.0f);
        // Mirrored after each pass, including the last one, so the layer holds the current state
        // even when the phase ends.
        layer->m_roundWords.state = m_state;
        switch (flow) {
        case kGoOn:
            continue;
        case kWait:
            return 0;
        case kOver:
            return 1;
        case kToEndCheck:
            return kDecided;
        }
    }
    // After 256 passes without a wait the state is kept and the next frame carries on from it.
    return 0;
}

CPlayerPhase::Flow CPlayerPhase::Run(CMapLayer& layer, float dt)
{
    CBattleInputController* controller = GetInputController();
    // The other player's push handed the move away: every wait is skipped for the phase check.
    if (layer.IsOnline() && onlineBattleState().forcedLeave != 0 && !m_action)
        return PhaseCheck(layer);
    switch (m_state) {
    case kStatePickUnit:
        return WaitUnit(layer);
    case kStatePickDestination:
        return WaitDestination(layer);
    case kStatePickCommand:
        return WaitCommand(layer);
    case kStatePickTarget:
        return WaitTarget(layer);
    case kStateWeaponPlacement:
        return WaitWeaponPlacement(layer);
    case kStateFollowUps:
        return FollowUps(layer);
    case kStateEscapeIllustration: {
        if (!CIllustrationManager::getInstance()->isIllustrationDone())
            return kWait;
        CIllustrationManager::getInstance()->clearTextCallback();
        CMapSprite* unit = layer.SelectedUnit();
        // The unit can be gone by the time the picture closes; the turn then finishes without an
        // escape.
        if (unit == nullptr)
            return FinishUnit(layer);
        layer.m_targetTile = nullptr;
        layer.m_targetUnit = nullptr;
        SendOperation(layer, *unit, nullptr, kCommandEscape);
        return Start(layer, ERoundAction::UnitEscape, unit, layer.m_actionTile, kStateEscape);
    }
    case kStateFallIllustration: {
        if (!CIllustrationManager::getInstance()->isIllustrationDone())
            return kWait;
        CIllustrationManager::getInstance()->clearTextCallback();
        // A value of 0 or 1 counts as no strength and takes the plain state; 2 or more is passed
        // on as it is. Both states continue in AfterFall.
        const int strength = layer.m_skill131Value >= 2 ? layer.m_skill131Value : 0;
        // Filled by hand instead of through Start, because the side is that of the last fallen
        // unit, not of the selected one.
        TRoundActionArgs args;
        args.side = layer.m_lastFallenSide;
        args.strength = strength;
        m_action = battleRoundParts()->CreateAction(ERoundAction::FallMorale, &layer, args);
        m_state = strength ? kStateStrongFallMorale : kStateFallMorale;
        return kGoOn;
    }
    case kStatePromptDelay:
        if (m_clock < m_deadline)
            return kWait;
        // Disarmed when shown, so outside special battles PhaseCheck does not ask again until
        // something arms the prompt.
        layer.m_endPromptArmed = 0;
        if (layer.m_endPromptNode)
            layer.m_endPromptNode->setVisible(true);
        // Cleared before waiting, or an answer left from an earlier prompt would be taken at once.
        layer.m_promptAnswer = 0;
        ++m_promptsShown;
        m_state = kStatePrompt;
        return kGoOn;
    case kStatePrompt:
        return WaitPrompt(layer);
    default:
        break;
    }
    // Every other state runs an action to its end.
    if (m_action && m_action->Step(&layer, dt) != IRoundAction::kDone)
        return kWait;
    // Dropped before AfterAction, which may create the next action in the same member; a later
    // reset would destroy that one.
    m_action.reset();
    (void)controller;
    return AfterAction(layer);
}

// Chooses the next step by the state whose action just ended. The first switch handles main
// actions and the morale ones; what remains are follow-up attacks, which clean up, adjust m_follow
// and go back to FollowUps.
CPlayerPhase::Flow CPlayerPhase::AfterAction(CMapLayer& layer)
{
    IBattleRoundParts& parts = *battleRoundParts();
    CMapSprite* unit = layer.SelectedUnit();
    // Each blow changes the sides' soldiers: the panel's totals follow it, not the end of the phase.
    layer.RefreshInfoPanel();
    switch (m_state) {
    case kStateStandBy:
        if (unit)
            parts.StopMoveSounds(*unit);
        layer.RemoveDefeatedUnits();
        return FinishUnit(layer);
    case kStateAppoint:
        layer.RefreshAppointIndicator();
        return FinishUnit(layer);
    case kStateCallWeapon:
        layer.m_placePreview.SetActive(0);
        return FinishUnit(layer);
    case kStateEscape:
    case kStateDismount:
        return FinishUnit(layer);
    case kStateMove:
        return AfterMove(layer);
    case kStateAttack:
    case kStateSpell:
        m_follow = kFollowStart;
        m_state = kStateFollowUps;
        return kGoOn;
    case kStateStrongFallMorale:
    case kStateFallMorale:
        return AfterFall(layer);
    default:
        break;
    }
    // A follow-up attack ended.
    if (Removed(layer) == kToEndCheck)
        return kToEndCheck;
    switch (m_state) {
    case kStateMultiHitAttack:
        // The multi-hit stage stays selected, so FollowUps comes back to it until the hit count is
        // used up.
        m_firstPass = 0;
        break;
    case kStateSweepLeadAttack:
        m_follow = kSweepWalk;
        break;
    case kStateSweepAttack:
        // A sweep stops after two extra targets unless the unit has skill 36, 14, 105 or 12, which
        // let it run through the whole list. With four enemies listed, a unit without them strikes
        // two.
        if (m_sweepCount >= 2 && !(unit && hasAnySkill(*unit, {36, 14, 105, 12})))
            m_follow = EndSweep();
        break;
    case kStateSkill56Attack:
        // While the unit's follow-up flag is set, the stage stays at kSkill56 and its chance is
        // rolled again; otherwise the chain moves on and the free-action flag is cleared.
        if (!(unit && unit->m_followUpFlag)) {
            m_skill56Active = 0;
            layer.m_freeNextActionBySkill = 0;
            m_follow = kSkill68;
        }
        break;
    case kStateChanceAAttack:
        m_follow = kChanceB;
        break;
    case kStateChanceBAttack:
        m_follow = kFollowDone;
        break;
    default:
        break;
    }
    m_state = kStateFollowUps;
    return kGoOn;
}

// ---- choosing

CPlayerPhase::Flow CPlayerPhase::StartPick(CMapLayer& layer)
{
    layer.SetSelectedUnit(nullptr);
    GetInputController()->SetMode(Controller::kPickUnit);
    if (layer.IsDecisiveLoss())
        return kToEndCheck;
    if (cocos2d::ui::Button* button = layer.m_endPhaseButton) {
        const TOnlineBattleState& online = onlineBattleState();
        // Offline the button is on again for each pick. Online it needs our turn and time left,
        // and during the other player's turn it keeps the state WaitUnit gave it.
        if (!layer.IsOnline())
            button->setEnabled(true);
        else if (online.ourTurn == 1)
            button->setEnabled(layer.m_onlineCountdown > 0.0f);
    }
    m_state = kStatePickUnit;
    return kGoOn;
}

// Turns the head of the operation queue into the choice the current state waits for. The operation
// is only looked at, since the same one supplies unit, destination, command and target in turn;
// SendOperation removes it once the command is carried out.
bool CPlayerPhase::ReplayQueued(CMapLayer& layer)
{
    if (!layer.IsOnline() || onlineBattleState().ourTurn == 1)
        return false;
    const TOnlineOp* op = layer.m_onlineOps.Head();
    if (op == nullptr || op->type != 0)
        return false;
    CTileManager* tiles = layer.GetTileManager();
    switch (m_state) {
    case kStatePickUnit: {
        CMapSprite* unit = layer.FindUnitById(op->unitId);
        // The unit must stand where the other machine saw it; if not, nothing is selected and the
        // operation stays queued.
        if (unit == nullptr || unit->m_tile == nullptr || unit->m_tile->column != op->startColumn ||
            unit->m_tile->row != op->startRow)
            return false;
        layer.SetSelectedUnit(unit);
        return true;
    }
    case kStatePickDestination: {
        // The other machine's move is outside input: it must end where this unit can go.
        CMapTile* tile = tiles ? tiles->GetTile(op->moveColumn, op->moveRow) : nullptr;
        layer.m_actionTile = layer.ResolveMoveTarget(layer.SelectedUnit(), tile);
        if (layer.m_actionTile == nullptr) {
            debugLog("online operation of unit %d dropped: (%d, %d) is out of its reach", op->unitId, op->moveColumn,
                     op->moveRow);
            layer.PopOnlineOp();
            GetInputController()->SetCommand(0);
        }
        return layer.m_actionTile != nullptr;
    }
    case kStatePickCommand:
        // Act had turned kind 11 into 40 for a unit on water. RunCommand accepts kinds 0 to 20, so
        // 40 goes back to 11 here, and Act derives 40 again from the terrain.
        GetInputController()->SetCommand(op->command == kKindWaterTactic ? 11 : op->command);
        return true;
    case kStatePickTarget:
        // A position that yields no tile leaves the target null, so WaitTarget goes on waiting.
        layer.m_targetTile = tiles ? tiles->GetTile(op->targetColumn, op->targetRow) : nullptr;
        layer.m_targetUnit = layer.m_targetTile ? layer.m_targetTile->unit : nullptr;
        return layer.m_targetTile != nullptr;
    default:
        return false;
    }
}

CPlayerPhase::Flow CPlayerPhase::WaitUnit(CMapLayer& layer)
{
    const TOnlineBattleState& online = onlineBattleState();
    if (layer.IsOnline()) {
        // A turn change or the round's end hands the move over.
        if (layer.ApplyOnlineTurnRecord())
            return kGoOn;
        ReplayQueued(layer);
    }
    // Online the end of the turn comes from the received record, offline from the local request.
    const bool endAsked = layer.IsOnline() ? online.turnEndReceived != 0 : layer.m_phaseEndRequested != 0;
    CMapSprite* unit = layer.SelectedUnit();
    if (unit == nullptr && !endAsked && !layer.m_endRequested)
        return kWait;
    if (layer.m_endPhaseButton)
        layer.m_endPhaseButton->setEnabled(false);
    // The order sets the priority: a requested end of the battle wins over the end of the phase,
    // and both win over a unit picked in the same frame.
    if (layer.m_endRequested)
        return kToEndCheck;
    if (endAsked)
        return kOver;
    return UnitPicked(layer, *unit);
}

// Units that cannot move skip the destination step, and cancelling takes them back to unit picking
// instead of to a destination.
bool CPlayerPhase::Movable(const CMapSprite& unit) const
{
    if (carries(unit, kBuffAppoint) || carries(unit, 16) || carries(unit, 17))
        return false;
    return unit.m_armyType != 37 && unit.m_armyType != 40 && unit.m_armyType != 41;
}

CPlayerPhase::Flow CPlayerPhase::UnitPicked(CMapLayer& layer, CMapSprite& unit)
{
    CBattleInputController* controller = GetInputController();
    if (unit.m_onBoat == 0)
        battleRoundParts()->PlayOrderSound(unit);
    if (!Movable(unit)) {
        // A unit that cannot move acts from where it stands, so its own tile serves as the
        // destination.
        layer.m_actionTile = unit.m_tile;
        return ActionRange(layer, unit);
    }
    layer.SelectUnit(&unit);
    controller->SetCommand(Controller::kNoCommand);
    controller->SetMode(Controller::kBusy);
    // WaitDestination waits for a tile or a command; a value left from the previous unit would end
    // that wait at once.
    layer.m_actionTile = nullptr;
    controller->SetMode(Controller::kPickDestination);
    m_state = kStatePickDestination;
    return kGoOn;
}

CPlayerPhase::Flow CPlayerPhase::WaitDestination(CMapLayer& layer)
{
    CBattleInputController* controller = GetInputController();
    ReplayQueued(layer);
    if (layer.m_actionTile == nullptr && controller->IsCommand(Controller::kNoCommand) && !layer.m_endRequested)
        return kWait;
    if (layer.m_endRequested)
        return kToEndCheck;
    CMapSprite* unit = layer.SelectedUnit();
    // A command without a tile abandons the choice. PhaseCheck does not mark the unit as acted, so
    // it can be ordered again.
    if (layer.m_actionTile == nullptr || unit == nullptr)
        return PhaseCheck(layer);
    return ActionRange(layer, *unit);
}

// Works out what the unit could reach and hit from the chosen tile, before it has walked there.
// When the layer does not let the player act, range and menu are left out but the state still
// advances, ready for a replayed command.
CPlayerPhase::Flow CPlayerPhase::ActionRange(CMapLayer& layer, CMapSprite& unit)
{
    CBattleInputController* controller = GetInputController();
    if (layer.MayAct()) {
        if (unit.m_armyType == 41 || unit.m_armyType == 37) {
            // The wall engines aim by the siege range table and only move otherwise.
            layer.m_moveRange.clear();
            CSiegeRangeFinder* finder = CSiegeRangeFinder::getInstance();
            finder->SetTileManager(layer.GetTileManager());
            finder->CollectTargetsAround(&unit, layer.m_moveRange);
            layer.ResetActionMenu();
        } else {
            if (unit.m_armyType == kArmyTypeSiegeTower)
                layer.CollectCatapultRange(&unit);
            else
                layer.CollectMoveRange(layer.m_actionTile, &unit, layer.m_moveRange, false);
            layer.BuildActionMenu();
        }
        std::vector<CMapTile*>& range = layer.m_moveRange;
        // Orders by row, then column: (column 4, row 1) comes before (column 0, row 2).
        std::sort(range.begin(), range.end(), [](const CMapTile* a, const CMapTile* b) {
            return a->row != b->row ? a->row < b->row : a->column < b->column;
        });
        // Adds the action targets lying outside the range, after the sort, so they sit at the end.
        // The search covers tiles just added, so a tile in several target lists goes in once.
        for (const auto& list : layer.m_actionTargets)
            for (CMapTile* tile : list)
                if (std::find(range.begin(), range.end(), tile) == range.end())
                    range.push_back(tile);
        layer.DrawMoveRange();
    }
    controller->SetCommand(Controller::kNoCommand);
    controller->SetMode(Controller::kPickCommand);
    m_state = kStatePickCommand;
    return kGoOn;
}

CPlayerPhase::Flow CPlayerPhase::WaitCommand(CMapLayer& layer)
{
    CBattleInputController* controller = GetInputController();
    ReplayQueued(layer);
    if (controller->IsCommand(Controller::kNoCommand) && !layer.m_endRequested)
        return kWait;
    if (layer.m_endRequested)
        return kToEndCheck;
    layer.ClearMenu();
    CMapSprite* unit = layer.SelectedUnit();
    if (unit == nullptr)
        return PhaseCheck(layer);
    // The command is read before RunCommand clears it, and the menu is already gone by then.
    return RunCommand(layer, *unit, controller->GetCommand());
}

// Commands from 101 up have their own cases; kinds 0 to 20 go on to targeting. Another number
// finishes the unit's turn.
CPlayerPhase::Flow CPlayerPhase::RunCommand(CMapLayer& layer, CMapSprite& unit, int command)
{
    CBattleInputController* controller = GetInputController();
    IBattleRoundParts& parts = *battleRoundParts();
    auto clearTarget = [&layer] {
        layer.m_targetTile = nullptr;
        layer.m_targetUnit = nullptr;
    };
    switch (command) {
    case Controller::kCommandCancel:
        return Movable(unit) ? PickDestinationAgain(layer) : PhaseCheck(layer);
    case kCommandStandBy:
        controller->SetMode(Controller::kBusy);
        clearTarget();
        // Sent before the action runs, because the operation records the unit's present tile as
        // its start.
        SendOperation(layer, unit, nullptr, kCommandStandBy);
        return Start(layer, ERoundAction::UnitMove, &unit, layer.m_actionTile, kStateStandBy);
    case kCommandEscape:
        controller->SetMode(Controller::kBusy);
        parts.LogUnit(unit, kMessageUnitActs);
        // The operation is not sent here: Run sends it and starts the escape once the picture has
        // closed.
        layer.InstallIllustrationWriter();
        CIllustrationManager::getInstance()->showIllustration(kIllustrationEscape);
        m_state = kStateEscapeIllustration;
        return kGoOn;
    case kCommandAppoint:
        parts.LogUnit(unit, kMessageUnitActs);
        controller->SetMode(Controller::kBusy);
        clearTarget();
        SendOperation(layer, unit, nullptr, kCommandAppoint);
        return Start(layer, ERoundAction::UnitAppoint, &unit, layer.m_actionTile, kStateAppoint);
    case kCommandCallWeapon: {
        // A unit without a member gives weapon 0 and so kModeNone, in which the preview finds no
        // spot it can place on.
        const int weapon = unit.m_member ? unit.m_member->m_weaponType : 0;
        const int placement = weapon == 38   ? CPlacePreview::kModeGongChengChe
                              : weapon == 39 ? CPlacePreview::kModeJinNan
                              : weapon == 40 ? CPlacePreview::kModeCatapult
                                             : CPlacePreview::kModeNone;
        // WaitWeaponPlacement wakes on a command, so the one that led here must be cleared or
        // placement would end at once.
        controller->SetCommand(Controller::kNoCommand);
        CPlacePreview& preview = layer.m_placePreview;
        // The reset wipes mode, weapon spots and active flag, so it comes first. The spots are
        // then collected before ShowAllowedTiles, which draws from them.
        preview.ResetPreview();
        preview.SetMode(placement);
        if (layer.m_actionTile)
            preview.UpdateWeaponCanPutTileList(layer.m_actionTile, weapon);
        preview.ShowAllowedTiles();
        preview.ShowPanel();
        preview.SetActive(1);
        m_state = kStateWeaponPlacement;
        return kWait;
    }
    case kCommandDismount:
        parts.LogUnit(unit, kMessageUnitActs);
        // The other machine replays exactly this command.
        SendOperation(layer, unit, nullptr, kCommandDismount);
        controller->SetMode(Controller::kBusy);
        clearTarget();
        return Start(layer, ERoundAction::UnitDismount, &unit, layer.m_actionTile, kStateDismount);
    default:
        break;
    }
    if (command < 0 || command > 20)
        return FinishUnit(layer);
    layer.m_currentKind = command;
    controller->SetActionKind(command);
    controller->SetCommand(Controller::kNoCommand);
    // WaitTarget goes on as soon as a target tile is set; one left from an earlier action would be
    // attacked unasked.
    clearTarget();
    layer.ShowActionTargets(command);
    if (needsNoTarget(command, layer)) {
        layer.m_targetTile = layer.m_actionTile;
        return Act(layer, unit);
    }
    controller->SetMode(Controller::kPickTarget);
    m_state = kStatePickTarget;
    return kGoOn;
}

CPlayerPhase::Flow CPlayerPhase::WaitTarget(CMapLayer& layer)
{
    CBattleInputController* controller = GetInputController();
    ReplayQueued(layer);
    if (layer.m_targetTile == nullptr && controller->IsCommand(Controller::kNoCommand) && !layer.m_endRequested)
        return kWait;
    if (layer.m_endRequested)
        return kToEndCheck;
    CMapSprite* unit = layer.SelectedUnit();
    if (unit == nullptr)
        return PhaseCheck(layer);
    if (layer.m_targetTile)
        return Act(layer, *unit);
    // A command without a target means going back: units that can move choose a new destination,
    // the others return to unit picking.
    return Movable(*unit) ? PickDestinationAgain(layer) : PhaseCheck(layer);
}

CPlayerPhase::Flow CPlayerPhase::WaitWeaponPlacement(CMapLayer& layer)
{
    CBattleInputController* controller = GetInputController();
    CPlacePreview& preview = layer.m_placePreview;
    if (controller->IsCommand(Controller::kNoCommand) && !preview.IsPlaced())
        return kWait;
    CMapSprite* unit = layer.SelectedUnit();
    // A unit lost meanwhile is treated like a cancel, and the preview is switched off so that it
    // no longer hides the move range.
    if (controller->IsCommand(Controller::kCommandCancel) || unit == nullptr) {
        preview.SetActive(0);
        if (unit == nullptr || carries(*unit, kBuffAppoint) || carries(*unit, 16))
            return PhaseCheck(layer);
        return PickDestinationAgain(layer);
    }
    battleRoundParts()->LogUnit(*unit, kMessageUnitActs);
    controller->SetMode(Controller::kBusy);
    layer.m_targetTile = nullptr;
    layer.m_targetUnit = nullptr;
    // The unit walks to its destination and puts its machine where the preview was confirmed.
    if (preview.IsPlaced() && preview.CursorTile())
        layer.m_machineTile = preview.CursorTile();
    return Start(layer, ERoundAction::CallWeapon, unit, layer.m_actionTile, kStateCallWeapon);
}

// Steps back with the unit still selected. The tile and command are cleared because either of them
// would end the new wait immediately.
CPlayerPhase::Flow CPlayerPhase::PickDestinationAgain(CMapLayer& layer)
{
    CBattleInputController* controller = GetInputController();
    controller->SetCommand(Controller::kNoCommand);
    controller->SetMode(Controller::kBusy);
    layer.m_actionTile = nullptr;
    layer.m_overlayShown.path = false;
    controller->SetMode(Controller::kPickDestination);
    m_state = kStatePickDestination;
    return kGoOn;
}

// ---- acting

void CPlayerPhase::SendOperation(CMapLayer& layer, const CMapSprite& unit, const CMapTile* target, int command) const
{
    if (!layer.IsOnline())
        return;
    // Removes the operation ReplayQueued had only looked at; left at the head, it would be
    // replayed for the next pick.
    layer.PopOnlineOp();
    const CMapTile* from = unit.m_tile;
    const CMapTile* to = layer.m_actionTile;
    layer.SendBattleOperation(unit.m_unitId, from ? from->column : 0, from ? from->row : 0, to ? to->column : 0,
                              to ? to->row : 0, target ? target->column : 0, target ? target->row : 0, command);
}

// Follows the target unit if it has left the picked tile. With (5, 4) picked and the unit now on
// (6, 4), the result is (6, 4); for army types 42, 44 and 45 it stays (5, 4), and for 40 and 52
// too when forSkill is set.
CMapTile* CPlayerPhase::EffectiveTarget(const CMapLayer& layer, bool forSkill) const
{
    CMapSprite* target = layer.m_targetUnit;
    // The map test comes before the read of m_tile, since a removed unit must not be read.
    if (target == nullptr || !isUnitOnMap(layer, target) || target->m_tile == nullptr)
        return layer.m_targetTile;
    const int type = target->m_armyType;
    if (type == 42 || type == 44 || type == 45 || (forSkill && (type == 40 || type == 52)))
        return layer.m_targetTile;
    return target->m_tile;
}

CPlayerPhase::Flow CPlayerPhase::Act(CMapLayer& layer, CMapSprite& unit)
{
    battleRoundParts()->LogUnit(unit, kMessageUnitActs);
    GetInputController()->SetMode(Controller::kBusy);
    // Done before sending, so the operation carries the final kind, 40. The test looks at the
    // destination, not at the tile the unit still stands on.
    if (layer.m_currentKind == 11 && layer.m_actionTile && layer.m_actionTile->terrain == kTerrainWater)
        layer.m_currentKind = kKindWaterTactic;
    SendOperation(layer, unit, EffectiveTarget(layer, false), layer.m_currentKind);
    ApplyOnlineBattleSeed();
    return Start(layer, ERoundAction::UnitMove, &unit, layer.m_actionTile, kStateMove);
}

CPlayerPhase::Flow CPlayerPhase::AfterMove(CMapLayer& layer)
{
    IBattleRoundParts& parts = *battleRoundParts();
    CMapSprite* unit = layer.SelectedUnit();
    // Sounds are stopped while the unit still exists; Removed below may take it off the map.
    if (unit)
        parts.StopMoveSounds(*unit);
    if (Removed(layer) == kToEndCheck)
        return kToEndCheck;
    // Fetched again, because the walk may have cost the unit its place and the earlier pointer
    // would then be stale.
    unit = layer.SelectedUnit();
    if (unit == nullptr)
        return FinishUnit(layer);
    const int moveState = parts.MoveState(*unit);
    // Move states 2 to 6 end the unit's turn without the planned attack.
    if (moveState >= 2 && moveState <= 6)
        return FinishUnit(layer);
    ApplyOnlineBattleSeed();
    if (layer.m_currentKind == kKindSkill) {
        ShowSkillName(layer, *unit);
        return Start(layer, ERoundAction::UnitSpell, unit, EffectiveTarget(layer, true), kStateSpell);
    }
    return Start(layer, ERoundAction::UnitAttack, unit, EffectiveTarget(layer, true), kStateAttack);
}

void CPlayerPhase::ShowSkillName(CMapLayer& /*layer*/, CMapSprite& unit) const
{
    IBattleRoundParts& parts = *battleRoundParts();
    const int type = parts.MainSpecialSkill(unit);
    const int text = skillNameText(type);
    if (text >= 0)
        parts.ShowSkillText(unit, text);
}

CPlayerPhase::Flow CPlayerPhase::Start(CMapLayer& layer, ERoundAction kind, CMapSprite* unit, CMapTile* tile, int state)
{
    TRoundActionArgs args;
    args.unit = unit;
    args.side = unit ? unit->m_side : 0;
    args.tile = tile;
    // Standing by and walking to an attack use the same UnitMove action; -1 tells it that no
    // action kind follows.
    args.kind = kind == ERoundAction::UnitMove && state == kStateStandBy ? -1 : layer.m_currentKind;
    m_action = battleRoundParts()->CreateAction(kind, &layer, args);
    m_state = state;
    return kGoOn;
}

CPlayerPhase::Flow CPlayerPhase::AttackTile(CMapLayer& layer, CMapSprite& unit, CMapTile* tile, int state)
{
    ApplyOnlineBattleSeed();
    return Start(layer, ERoundAction::UnitAttack, &unit, tile, state);
}

// May take the selected unit off the map, so callers fetch it again before use. It also reports
// whether the battle is decided.
CPlayerPhase::Flow CPlayerPhase::Removed(CMapLayer& layer) const
{
    layer.RemoveDefeatedUnits();
    return layer.IsDecisiveLoss() ? kToEndCheck : kGoOn;
}

// ---- follow-ups

CPlayerPhase::FollowStage CPlayerPhase::EndSweep()
{
    if (m_sweepReturn == kMultiHit)
        m_firstPass = 0;
    return m_sweepReturn;
}

// Walks the stages in order: multi-hit, sweep, skill 56, skill 68, the two equipment chances,
// done. A stage either starts one attack, and is resumed by AfterAction, or moves m_follow on and
// lets Step call again.
CPlayerPhase::Flow CPlayerPhase::FollowUps(CMapLayer& layer)
{
    CMapSprite* unit = layer.SelectedUnit();
    if (m_follow == kFollowStart) {
        // Online battles have no follow-up attacks; the unit finishes after its main action.
        if (layer.IsOnline())
            return FinishUnit(layer);
        if (Removed(layer) == kToEndCheck)
            return kToEndCheck;
        unit = layer.SelectedUnit();
        if (unit == nullptr)
            return FinishUnit(layer);
        StartMultiHit(layer, *unit);
        return kGoOn;
    }
    if (unit == nullptr || m_follow == kFollowDone)
        return FinishUnit(layer);
    const int kind = layer.m_currentKind;
    CMapTile* target = layer.m_targetTile;
    // Worked out on each call, so once the target tile is empty the later stages are passed over.
    const bool targetHeld = target && target->unit;
    switch (m_follow) {
    case kMultiHit:
        return MultiHit(layer, *unit);
    case kSweep:
        return Sweep(layer, *unit, kSkill56);
    case kSweepWalk:
        return SweepWalk(layer, *unit);
    case kSkill56:
        return Skill56(layer, *unit);
    case kSkill68:
        // On success m_follow stays at kSkill68, so the chance is rolled again after each such
        // attack, until a roll fails or the target tile is empty.
        if (kind == 0 && targetHeld && unit->HasSpecialSkill(68) &&
            randomUnit() <= battleRoundParts()->SpecialSkillParameter(*unit, 68))
            return AttackTile(layer, *unit, EffectiveTarget(layer, true), kStateSkill68Attack);
        m_follow = kChanceA;
        return kGoOn;
    case kChanceA: {
        // Moved on before the roll, so this extra attack is tried once whatever the result.
        m_follow = kChanceB;
        const float chance = unit->m_equipEffects.Effect(43);
        // The roll compares with <=, so a chance of zero is ruled out separately; a roll of
        // exactly 0 would pass it.
        if (kind == 0 && targetHeld && chance != 0.0f && unit->m_member && unit->m_member->HasMainGeneral() &&
            randomUnit() <= chance)
            return AttackTile(layer, *unit, EffectiveTarget(layer, true), kStateChanceAAttack);
        return kGoOn;
    }
    case kChanceB: {
        m_follow = kFollowDone;
        const float chance = unit->m_equipEffects.Effect(44);
        if ((kind == 5 || kind == 6) && targetHeld && chance != 0.0f && randomUnit() <= chance)
            return AttackTile(layer, *unit, EffectiveTarget(layer, true), kStateChanceBAttack);
        return kGoOn;
    }
    default:
        return FinishUnit(layer);
    }
}

void CPlayerPhase::StartMultiHit(CMapLayer& layer, CMapSprite& unit)
{
    m_hitsAllowed = 0;
    m_hitsDone = 0;
    m_multiSkill = 0;
    const CMapTile* target = layer.m_targetTile;
    if (layer.m_currentKind == 0 && target && target->unit) {
        // Skill 93 is tried before 153 and the loop stops at the first one held, so the two do not
        // add up.
        for (const auto& [skill, set] : {std::pair{93, 5}, std::pair{153, 46}}) {
            if (!unit.HasSpecialSkill(skill))
                continue;
            // The main attack has already struck once, hence the 1 taken off. A parameter of 3
            // leaves 2 extra hits, more than three set pieces add the record's value, and the set
            // bonus roll may add one more.
            int allowed = static_cast<int>(battleRoundParts()->SpecialSkillParameter(unit, skill) - 1.0f);
            const TItemSetInfo* record = CItemManager::getInstance()->findItemSet(set);
            if (unit.m_setPieces[static_cast<std::size_t>(set)] > 3 && record)
                allowed += record->effectValue[1];
            if (randomUnit() <= unit.m_setBonus[44])
                ++allowed;
            m_hitsAllowed = allowed;
            m_multiSkill = skill;
            break;
        }
    }
    m_sweepPending = 0;
    m_firstPass = 1;
    // Goes by the skill, not the count: with the skill but 0 hits allowed, MultiHit moves straight
    // on to the sweep.
    m_follow = m_multiSkill ? kMultiHit : kSweep;
}

CPlayerPhase::Flow CPlayerPhase::MultiHit(CMapLayer& layer, CMapSprite& unit)
{
    if (m_hitsDone >= m_hitsAllowed) {
        m_hitsDone = 0;
        m_follow = kSweep;
        return kGoOn;
    }
    ++m_hitsDone;
    // For army type 29 each hit is a sweep. On the first pass the main attack has just struck the
    // target, so the walk starts at once; later passes strike the target first and then walk. With
    // 2 hits allowed, hit 1 is a walk, hit 2 is a strike and a walk.
    if (unit.m_armyType == 29 && layer.m_currentKind == 0) {
        m_sweepPending = 1;
        m_sweepCount = 0;
        m_sweepIndex = 0;
        m_sweepReturn = kMultiHit;
        if (!m_firstPass)
            return AttackTile(layer, unit, EffectiveTarget(layer, true), kStateSweepLeadAttack);
        m_follow = kSweepWalk;
        return kGoOn;
    }
    return AttackTile(layer, unit, EffectiveTarget(layer, true), kStateMultiHitAttack);
}

CPlayerPhase::Flow CPlayerPhase::Sweep(CMapLayer& layer, CMapSprite& unit, FollowStage next)
{
    const int kind = layer.m_currentKind;
    const int category = unit.m_category;
    // m_sweepPending keeps army type 29 from sweeping again under this rule when its multi-hits
    // have already swept.
    const bool runs = (unit.m_armyType == 17 && kind == 3) || (unit.m_armyType == 29 && kind == 0 && !m_sweepPending) ||
                      (category == 3 && unit.HasSpecialSkill(36) && kind == 0) ||
                      (hasAnySkill(unit, {105, 147, 148, 149}) && kind == 0) ||
                      (category == 3 && unit.HasSpecialSkill(14) && kind == 6) ||
                      (category == 1 && unit.HasSpecialSkill(12) && kind == 0);
    if (!runs) {
        m_follow = next;
        return kGoOn;
    }
    m_sweepCount = 0;
    m_sweepIndex = 0;
    m_sweepReturn = next;
    m_follow = kSweepWalk;
    return kGoOn;
}

CPlayerPhase::Flow CPlayerPhase::SweepWalk(CMapLayer& layer, CMapSprite& unit)
{
    const int kind = layer.m_currentKind;
    // The kind is used as an index into the target lists, so one outside them ends the sweep.
    if (kind < 0 || kind >= CMapLayer::kActionKinds) {
        m_follow = EndSweep();
        return kGoOn;
    }
    const std::vector<CMapTile*>& list = layer.m_actionTargets[static_cast<std::size_t>(kind)];
    // The index is a member and survives between attacks: each call strikes one tile, and the next
    // resumes behind it.
    while (m_sweepIndex < list.size()) {
        CMapTile* tile = list[m_sweepIndex++];
        // The main target has had its blow already, so its tile is left out, as are empty tiles
        // and units outside the combat categories.
        if (tile == layer.m_targetTile || tile->unit == nullptr || !IsCombatCategory(tile->unit->m_category))
            continue;
        if (Removed(layer) == kToEndCheck)
            return kToEndCheck;
        // Checked a second time because the removal just above may have emptied this very tile.
        if (tile->unit == nullptr)
            continue;
        ++m_sweepCount;
        layer.m_freeNextAction = 1;
        // The defence text appears for the first unit struck, and in a multi-hit only during the
        // first pass, so it is not repeated for each sweep.
        if (m_sweepCount == 1 && (m_sweepReturn != kMultiHit || m_firstPass))
            layer.ShowDefenceSkillText(tile->unit, &unit);
        return AttackTile(layer, unit, tile, kStateSweepAttack);
    }
    m_follow = EndSweep();
    return kGoOn;
}

// May grant an attack on a random target in reach. The two flags are set for that attack alone and
// cleared on both ways out, here and in AfterAction.
CPlayerPhase::Flow CPlayerPhase::Skill56(CMapLayer& layer, CMapSprite& unit)
{
    IBattleRoundParts& parts = *battleRoundParts();
    if (!(unit.m_category == 2 && layer.m_currentKind == 4 && unit.HasSpecialSkill(56))) {
        m_follow = kSkill68;
        return kGoOn;
    }
    m_skill56Active = 1;
    if (unit.m_tile && randomUnit() < parts.SpecialSkillParameter(unit, 56)) {
        // Local lists are used, so the layer's own range and target lists stay as they are.
        std::vector<CMapTile*> range;
        std::vector<CMapTile*> targets;
        layer.CollectMoveRange(unit.m_tile, &unit, range, false);
        parts.CollectActionTargets(unit, 4, unit.m_tile, range, targets);
        CMapTile* chosen = nullptr;
        // Gives each target an equal chance in one pass. With three targets the first is taken
        // with 1/3, the second with 2/3 x 1/2 = 1/3, and the last with certainty if reached, again
        // 1/3.
        for (std::size_t i = 0; i < targets.size() && !chosen; ++i)
            if (randomChance(1.0f / static_cast<float>(targets.size() - i)))
                chosen = targets[i];
        if (chosen) {
            layer.m_freeNextActionBySkill = 1;
            return AttackTile(layer, unit, chosen, kStateSkill56Attack);
        }
    }
    m_skill56Active = 0;
    layer.m_freeNextActionBySkill = 0;
    m_follow = kSkill68;
    return kGoOn;
}

// ---- finishing and ending

CPlayerPhase::Flow CPlayerPhase::FinishUnit(CMapLayer& layer)
{
    IBattleRoundParts& parts = *battleRoundParts();
    if (CMapSprite* unit = layer.SelectedUnit()) {
        const bool extra = hasAnySkill(*unit, {39, 53}) || unit->SideHasSpecialSkill(108) ||
                           unit->SideHasSpecialSkill(141) || unit->SideHasSpecialSkill(142);
        // An extra action uses up one count and leaves the unit unmarked, so it can be picked
        // again. With a counter of 2 the first two finishes lower it to 0 and the third marks the
        // unit as acted.
        if (extra && unit->m_skillCounter > 0) {
            --unit->m_skillCounter;
            parts.ResetTint(*unit);
        } else {
            parts.MarkActed(*unit);
        }
    }
    if (layer.m_unitFallen && !layer.m_type55Removed) {
        layer.InstallIllustrationWriter();
        CIllustrationManager::getInstance()->showIllustration(kIllustrationFall);
        m_state = kStateFallIllustration;
        return kGoOn;
    }
    return EndingTest(layer);
}

CPlayerPhase::Flow CPlayerPhase::AfterFall(CMapLayer& layer)
{
    layer.m_titleText.clear();
    layer.m_fallenCount = {};
    // Without this the next FinishUnit would show the fall picture again. Going to EndingTest
    // rather than FinishUnit also keeps the unit from being counted twice.
    layer.m_unitFallen = 0;
    return EndingTest(layer);
}

CPlayerPhase::Flow CPlayerPhase::EndingTest(CMapLayer& layer)
{
    const bool asked = layer.IsOnline() ? onlineBattleState().turnEndReceived != 0 : layer.m_phaseEndRequested != 0;
    return asked ? kOver : PhaseCheck(layer);
}

// Decides between another pick, the end prompt and the end of the phase. Cancelled choices come
// here as well, so it must not assume that a unit has acted.
CPlayerPhase::Flow CPlayerPhase::PhaseCheck(CMapLayer& layer)
{
    onlineBattleState().forcedLeave = 0;
    GetInputController()->SetMode(Controller::kBusy);
    const auto& units = layer.m_unitSprites;
    auto orderable = [](const CMapSprite* u) {
        return u->m_side == kSideFirst && u->m_armyType != kArmyTypeUnpassable;
    };
    if (std::any_of(units.begin(), units.end(), [&](const CMapSprite* u) { return orderable(u) && !u->m_acted; }))
        return StartPick(layer);
    const bool special =
        std::any_of(layer.m_specialBattle.begin(), layer.m_specialBattle.end(), [](int flag) { return flag != 0; });
    // Reached when the side's units have acted. Without an armed prompt or a special battle,
    // picking stays open and the phase lasts until its end is requested.
    if (!layer.m_endPromptArmed && !special)
        return StartPick(layer);
    const bool anyFree = std::any_of(units.begin(), units.end(),
                                     [&](const CMapSprite* u) { return orderable(u) && !carries(*u, kBuffAppoint); });
    // If the side has no unit free of the appoint buff, there is nothing to ask and the phase ends
    // without a prompt; online the prompt still comes.
    if (!layer.IsOnline() && !anyFree)
        return kOver;
    // Measured on m_clock, which Step advances by the frame time, so the delay passes only while
    // the phase is being stepped.
    m_deadline = m_clock + BattleWaitSeconds(kPromptDelay);
    m_state = kStatePromptDelay;
    return kWait;
}

CPlayerPhase::Flow CPlayerPhase::WaitPrompt(CMapLayer& layer)
{
    if (layer.m_promptAnswer == 0)
        return kWait;
    if (layer.m_endPromptNode)
        layer.m_endPromptNode->setVisible(false);
    // Answer 1 ends the phase; another answer reopens picking.
    return layer.m_promptAnswer == 1 ? kOver : StartPick(layer);
}
