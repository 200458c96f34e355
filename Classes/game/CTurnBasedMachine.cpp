// The month's states: the month start, the camps' turns and the month end. The days are in
// CTurnBasedWorks.cpp.
#include "game/CTurnBased.h"

#include "common/GameRandom.h"
#include "game/CCampTurnController.h"
#include "general/CWork.h"
#include "game/CourtContribution.h"
#include "game/DayEvents.h"
#include "game/TurnCityEvents.h"
#include "game/TurnServices.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

namespace {

CCamp* playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

} // namespace

// Both gates stand before the state machine, so a held frame changes no state and the same state
// is tried again next frame.
int CTurnBased::update(float dt)
{
    if (phase == 3 && paused)
        return kWaiting;
    // The month's announcements and questions are seen through before the next month begins.
    if (m_state == 0 && !dayevents::turnMayGoOn())
        return kWaiting;
    // Kept for enterPlayerTurn and nextComputerCamp, which start a camp's turn within the same
    // update and are not handed the frame time.
    m_frameSeconds = dt;
    return runStates(dt);
}

int CTurnBased::runStates(float dt)
{
    // The numbers are labels, not an order. A state often runs straight on into the next within
    // one call, and m_state records where a later frame resumes when something has to wait.
    switch (m_state) {
    case 0:
        if (beginMonth())
            return battleAnswerState();
        return enterPlayerTurn();
    case 11:
        return battleAnswerState();
    case 42:
        return leaveBattleMapState();
    case 1:
        // A missing player controller counts as a finished turn.
        if (playerController && playerController->runTurn(dt) != CCampTurnController::kTurnOver)
            return kWaiting;
        playerTurnEndListeners.fire(campaignInPlay().year, campaignInPlay().month, day);
        orderComputerCamps();
        return nextComputerCamp();
    case 2:
    case 3:
        return computerCampState(dt);
    case 4:
        return afterCampsState();
    case 43:
        return returnToBattleMapState();
    case 14:
        return beginDaysState();
    case 17:
        return nextDay();
    case 8:
    case 19:
        return dayState();
    case 7:
        return workState();
    case 27:
        return autoBattleWaitState();
    case 38:
    case 6:
        return dayPauseState(dt);
    case kMonthEndProposals:
        return monthEndProposalsState();
    case kCityEventsState:
        return cityEventsState();
    case 44:
        return finishMonthState();
    case kGameOverState:
        return kOutsideScreen;
    default:
        // An unknown number restarts at state 0, so the next update begins a new month without
        // running the month-end steps.
        m_state = 0;
        return kMonthDone;
    }
}

// State 0. True when a battle on the battle map is waiting for the camps' answer whether it goes on.
bool CTurnBased::beginMonth()
{
    // The calendar moves before any step runs, so all the month-start steps see the new month.
    if (++campaignInPlay().month > 12) {
        campaignInPlay().month = 1;
        ++campaignInPlay().year;
    }
    day = 1;
    phase = 1;
    resetCities(0);
    if (campaignInPlay().month == 1)
        step(TurnStep::QuadrennialGift);
    step(TurnStep::CampMonthStart1);
    step(TurnStep::CampMonthStart2);
    step(TurnStep::MissionCityRefresh);
    step(TurnStep::MissionJanuaryEvent);
    step(TurnStep::MissionJuneEvent);
    step(TurnStep::TenthYearEvent);
    if (playerCamp())
        step(TurnStep::MissionCapital);
    step(TurnStep::CampMonthStart3);
    step(TurnStep::CampMonthStart4);
    // 1 is the answer that lets enterPlayerTurn open the player's turn, so a month without a
    // battle work needs no question.
    battleAnswer = 1;
    if (!campaignInPlay().battleWork)
        return false;
    ITurnBattle* battle = turnservices::battle();
    battle->setTurnStop(true);
    battle->askContinue();
    // runStates asks for the answer at once; while it is 0, later frames come back through state
    // 11 and do not begin the month again.
    m_state = 11;
    return true;
}

int CTurnBased::battleAnswerState()
{
    ITurnBattle* battle = turnservices::battle();
    const int answer = battle->combinedAnswer();
    if (answer == 0)
        return kWaiting;
    battleAnswer = answer;
    battle->setPanelShown(true);
    // Any other answer stays on the battle map, and enterPlayerTurn then skips the player's turn
    // and goes to the computer camps.
    if (answer != 1)
        return enterPlayerTurn();
    battle->leaveBattleMap();
    // Set before the call, so a loading that is not ready resumes at 42 and leaveBattleMap is not
    // called again.
    m_state = 42;
    return leaveBattleMapState();
}

int CTurnBased::leaveBattleMapState()
{
    if (!turnservices::battle()->loadingReady())
        return kOutsideScreen;
    turnservices::battle()->openBigMap();
    return enterPlayerTurn();
}

// Step A: the month's heading and stocks, then the player's turn (or straight to the computer camps).
int CTurnBased::enterPlayerTurn()
{
    step(TurnStep::ReportBeginMonth);
    // A loaded game in its first month takes neither this branch nor the stocking branch below:
    // this one needs a later month, that one needs newGame.
    if (newGame == 0 && campaignInPlay().getMonthsElapsed() != 1) {
        step(TurnStep::NpcReportVisitors);
        step(TurnStep::MissionPublishMonthly);
    }
    if (campaignInPlay().getMonthsElapsed() == 1 && newGame) {
        step(TurnStep::ItemTablesStock);
        if (CCampManager::getInstance()->isDlcEnabled(5))
            step(TurnStep::MarketRows);
    }
    step(TurnStep::RecordCollections);
    step(TurnStep::CampMonthStart5);
    step(TurnStep::CityMonthStart);
    if (playerController && playerCamp() && battleAnswer == 1) {
        if (newGame == 0)
            step(TurnStep::MissionQueueMonthEntry);
        step(TurnStep::MissionStart);
        playerTurnBeginListeners.fire(campaignInPlay().year, campaignInPlay().month, day);
        step(TurnStep::ClearTwoGeneralsEvent);
        playerController->clearTurnState();
        turnservices::bigMap()->showCampTurn(playerCamp());
        // Must be set before runStates, which would otherwise dispatch the old state and enter the
        // month start or the battle question again.
        m_state = 1;
        return runStates(m_frameSeconds);
    }
    orderComputerCamps();
    return nextComputerCamp();
}

// Step C: the computer camps in an order drawn anew each month from the game's generator, so a seeded game
// replays its turns.
void CTurnBased::orderComputerCamps()
{
    phase = 2;
    step(TurnStep::NpcTurnStep);
    for (CCampTurnController* controller : turnOrder)
        controller->clearTurnState();
    // Copied before the listeners fire, so a controller they append to turnOrder waits for the
    // next month's draw.
    allControllers = turnOrder;
    allControllers.insert(allControllers.end(), subcampControllers.begin(), subcampControllers.end());
    shuffledControllers.clear();
    computerTurnsBeginListeners.fire(nullptr);
    std::vector<CCampTurnController*> pool = allControllers;
    while (!pool.empty()) {
        // Draws without repeats, one draw for each controller. With A, B and C in the pool, index
        // 1 takes B, and the next draw chooses between A and C.
        const int i = randomBelow(static_cast<int>(pool.size()));
        shuffledControllers.push_back(pool[i]);
        pool.erase(pool.begin() + i);
    }
    shuffleCursor = 0;
}

// Step D.
int CTurnBased::nextComputerCamp()
{
    while (shuffleCursor < shuffledControllers.size()) {
        currentController = shuffledControllers[shuffleCursor];
        CCamp* camp = currentController->getCamp();
        // Tested when the camp's turn comes, not when the order is drawn, so a camp that became
        // inactive during an earlier camp's turn is passed over.
        if (!camp || camp->active == 0) {
            ++shuffleCursor;
            continue;
        }
        turnservices::bigMap()->showCampTurn(camp);
        m_state = camp->isSpecialCamp() ? 2 : 3;
        // This and computerCampState call each other, so camps that finish at once all play within
        // one update. The nesting is no deeper than the number of controllers drawn.
        return computerCampState(m_frameSeconds);
    }
    allControllers.clear();
    shuffledControllers.clear();
    step(TurnStep::ClearFoundGenerals);
    m_state = 4;
    return kStepTaken;
}

int CTurnBased::computerCampState(float dt)
{
    if (currentController->runTurn(dt) != CCampTurnController::kTurnOver)
        return kWaiting;
    // Moves on only after the turn is over; a waiting camp is run again on the next frame.
    ++shuffleCursor;
    return nextComputerCamp();
}

int CTurnBased::afterCampsState()
{
    step(TurnStep::HeirsGoHome);
    step(TurnStep::CityOfficersMonthStep);
    updateWarState();
    step(TurnStep::CityStartMonthStats);
    // With answer 1 the big map was opened for the player's turn, so the battle map has to be
    // loaded again. With another answer it was never left, and lifting the stop and hiding the
    // panel is enough.
    if (battleAnswer == 1 && campaignInPlay().battleWork) {
        turnservices::battle()->showLoading();
        m_state = 43;
        return returnToBattleMapState();
    }
    if (campaignInPlay().battleWork) {
        turnservices::battle()->setTurnStop(false);
        turnservices::battle()->setPanelShown(false);
    }
    m_state = 14;
    return kStepTaken;
}

int CTurnBased::returnToBattleMapState()
{
    ITurnBattle* battle = turnservices::battle();
    if (!battle->loadingReady())
        return kOutsideScreen;
    battle->returnToBattleMap();
    // Step F.
    battle->setTurnStop(false);
    battle->setPanelShown(false);
    m_state = 14;
    return kStepTaken;
}

int CTurnBased::beginDaysState()
{
    phase = 3;
    paused = 0;
    day = 1;
    duelResult = 0;
    dayevents::setContestFlags();
    step(TurnStep::LongIllness);
    step(TurnStep::Plague);
    if (campaignInPlay().month == 7)
        step(TurnStep::CityEventYearClear);
    step(TurnStep::CityEventMonthReset);
    daysBeginListeners.fire();
    step(TurnStep::CityBuildingStep);
    // Drawn anew each month; days 29 and 30 are never chosen.
    eventDay = randomRange(1, 28);
    return nextDayOrMonthEnd();
}

// After day 30: the month's first announcements and the game-over check.
int CTurnBased::beginMonthEnd()
{
    // Leaving phase 3 also means that a pause still set no longer holds update, so it cannot stall
    // the month end.
    phase = 4;
    step(TurnStep::CloseAutoBattle);
    step(TurnStep::MissionMonthEndCleanup);
    step(TurnStep::MonthEndFirstAnnouncements);
    m_state = kMonthEndProposals;
    return monthEndProposalsState();
}

// State 37: the capture messages are seen and the questions about found generals answered before the city
// events and the month's rules run.
int CTurnBased::monthEndProposalsState()
{
    if (!dayevents::turnMayGoOn())
        return kWaiting;
    step(TurnStep::CityEvents);
    // The state moves on right after the step, so frames spent waiting in state 9 do not start the
    // city events a second time.
    m_state = kCityEventsState;
    return cityEventsState();
}

// State 9: the month's rules wait until every city event has been told.
int CTurnBased::cityEventsState()
{
    if (!cityevents::update())
        return kWaiting;
    step(TurnStep::MissionMonthEndStep);
    step(TurnStep::HealthAndAgeing);
    CCamp* player = playerCamp();
    // Comes before the loyalty, defection and later steps, so none of them runs once the player's
    // camp is out. State 39 then answers kOutsideScreen on each update.
    if (player && (!CCamp::isValid(player) || player->active == 0)) {
        turnservices::screens()->showGameEnd(1);
        m_state = kGameOverState;
        return kOutsideScreen;
    }
    step(TurnStep::LoyaltyErosion);
    step(TurnStep::CaptivesEscape);
    step(TurnStep::CampMonthEnd1);
    if (campaignInPlay().month == 1)
        step(TurnStep::SpecialCityRewards);
    step(TurnStep::Defections);
    step(TurnStep::FamilyEvents);
    step(TurnStep::CancelSickSearches);
    step(TurnStep::DeliverCommissions);
    if (playerController)
        playerController->monthEnd(campaignInPlay().month);
    // A state of its own, so waiting for continueFlag does not repeat the player's month end or
    // the steps before it.
    m_state = 44;
    return finishMonthState();
}

// State 44 and the rest of the month end.
int CTurnBased::finishMonthState()
{
    // The player camp's month end may have asked him something that holds the turn.
    if (!continueFlag)
        return kWaiting;
    // The player's controller is not in turnOrder and has had its month end already in
    // cityEventsState.
    for (CCampTurnController* controller : turnOrder)
        controller->monthEnd(campaignInPlay().month);
    step(TurnStep::CityLogMonth);
    CGeneralManager::getInstance()->forEachInPlay(0, CGeneralManager::kPoolSize, [](CGeneral* general) {
        if (general->isOnMap() && general->isBusy())
            turnservices::works()->monthEnd(*general->getWork());
    });
    step(TurnStep::ComingOfAge);
    step(TurnStep::CityManagerMonthEnd);
    step(TurnStep::FreeGeneralsWander);
    step(TurnStep::FreeGeneralsJoin);
    step(TurnStep::Veterans);
    step(TurnStep::MonthEndAnnouncements);
    step(TurnStep::BigMapRefreshSprites);
    step(TurnStep::CityMonthEndStep2);
    // A count of 18 still skips rebellions; 19 is the first that runs them.
    if (campaignInPlay().getMonthsElapsed() >= 19)
        step(TurnStep::Rebellions);
    step(TurnStep::RebelAnnouncements);
    step(TurnStep::PersistentDevelopmentReport);
    monthEndListeners.fire();
    // Runs after the listeners, so they see the cities as they stand before the month-end reset.
    resetCities(1);
    step(TurnStep::ReportEndMonth);
    step(TurnStep::RelationsMonthly);
    resetCourtFlags();
    step(TurnStep::CampMonthEnd3);
    // Cleared this late so that the steps above still run with newGame set in a new game's first
    // month.
    newGame = 0;
    step(TurnStep::GeneralsMonthEnd);
    if (campaignInPlay().month == 12)
        step(TurnStep::DecemberCampStep);
    step(TurnStep::ChildrenRelations);
    step(TurnStep::ResetMonthlyCounters);
    // The calendar moves only in beginMonth, so this is the end of January, not its start.
    if (campaignInPlay().month == 1)
        step(TurnStep::JanuaryItemGift);
    if (CCampManager::getInstance()->isDlcEnabled(5))
        step(TurnStep::MarketRows);
    // The finished month stays in the calendar until the next update passes its announcement gate
    // and calls beginMonth; meanwhile isBetweenMonths answers true.
    m_state = 0;
    return kMonthDone;
}

void CTurnBased::resetCourtFlags()
{
    court::resetCourtFlags(CCampManager::getInstance()->counters);
}
