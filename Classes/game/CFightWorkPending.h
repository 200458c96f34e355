#pragma once

#include "general/works/CFightWorkData.h"
#include "game/CFightWorkServices.h"
#include "game/FightNotifyDispatch.h"
#include "game/FightNotifyMeeting.h"
#include "game/FightNotifySiege.h"
#include "game/FightNotifyStatement.h"
#include "game/WorkStates.h"

#include <memory>

// What a march holds open between ticks: at most one notice of each kind and the fight it is in.
struct TFightPending {
    std::unique_ptr<CTroopsDispatchNotify> dispatch;
    std::unique_ptr<CFightWorkNotify0> siege;
    std::unique_ptr<CFightWorkNotify1> meeting;
    std::unique_ptr<CFightWorkNotify2> statement;
    std::unique_ptr<IFightAutoRun> autoFight;
    std::unique_ptr<IFightManualRun> manualFight;
};

namespace fightwork {

// The march's open objects, made on first use.
TFightPending& pending(TFightData& d);
int collision(const TFightData& d);
CWork* metWork(const TFightData& d);
CCity* metCity(const TFightData& d);
// The work belongs to the player's camp and its general's city to the player's directly governed cities.
bool isPlayerDirect(const CWork* work);

// A step's answer that goes on with the new sub-state in the same call.
constexpr int kGoOn = -1;

// The march's work states.
using workstate::kEngaged;
using workstate::kReturning;
using workstate::kRunning;

} // namespace fightwork
