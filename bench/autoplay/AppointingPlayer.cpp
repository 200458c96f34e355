/*
 * Plays the player's phase one small action per call, choosing it from the round state and the
 * input controller's mode. A unit is picked in one call, and later calls answer the destination
 * and command modes that follow. The only thing kept between calls is the count of appointments,
 * so Step must be called again and again for the phase to move on.
 */
#include "AppointingPlayer.h"

#include "map/BattleCamera.h"
#include "map/BattleRoundWords.h"
#include "map/CBattleBuffs.h"
#include "map/CBattleInputController.h"
#include "map/CMapLayer.h"
#include "map/CTileManager.h"

namespace autoplay {

namespace {

// The round machine's states of the player's pick and of the end-of-phase prompt.
constexpr int kFirstPickState = 11;
constexpr int kLastPickState = 15;
constexpr int kPromptState = 36;
// The command the appointment query's yes gives.
constexpr int kAppointCommand = 103;

bool handsOver(const CMapSprite* unit)
{
    // A unit already carrying the appointment buff is passed over, so it isn't picked twice.
    return unit->m_side == kSideFirst && !unit->m_acted && unit->m_tile && IsCombatCategory(unit->m_category) &&
           CMapLayer::IsAppointEligible(unit->m_armyType) && !unit->CarriesBuff(kBuffAppoint);
}

void tap(const CMapTile* tile)
{
    const TScreenPoint p = MapToScreen(tile->centerX, tile->centerY);
    GetInputController()->OnMapTap(static_cast<float>(p.x), static_cast<float>(p.y));
}

} // namespace

void AppointingPlayer::Step(CMapLayer* layer)
{
    // While a field layout is up, deployment is still going on and nothing is done.
    if (layer == nullptr || layer->m_fieldLayout)
        return;
    const int state = layer->m_roundWords.state;
    if (state == kPromptState) {
        layer->m_promptAnswer = 1; // yes, the phase is over
        return;
    }
    if (state == TBattleRoundWords::kStateResult) {
        layer->m_endRequested = 1; // the result picture is left
        return;
    }
    if (state < kFirstPickState || state > kLastPickState)
        return;
    CBattleInputController* controller = GetInputController();
    if (controller->IsMode(CBattleInputController::kPickUnit)) {
        for (CMapSprite* unit : layer->m_unitSprites)
            if (handsOver(unit)) {
                tap(unit->m_tile);
                // A tap may not select the unit; then the next one is tried. Once one is selected,
                // the rest wait for later calls.
                if (layer->SelectedUnit() == unit)
                    return;
            }
        // Reached when no unit was left to hand over or no tap selected one.
        layer->RequestPhaseEnd();
    } else if (controller->IsMode(CBattleInputController::kPickDestination)) {
        // The unit stays where it stands.
        if (CMapSprite* unit = layer->SelectedUnit(); unit && unit->m_tile)
            tap(unit->m_tile);
        else
            controller->SetCommand(CBattleInputController::kCommandCancel);
    } else if (controller->IsMode(CBattleInputController::kPickCommand)) {
        ++m_appointed;
        controller->SetCommand(kAppointCommand);
    } else if (controller->IsMode(CBattleInputController::kPickTarget)) {
        // No target is ever chosen; the command is cancelled instead.
        controller->SetCommand(CBattleInputController::kCommandCancel);
    }
}

} // namespace autoplay
