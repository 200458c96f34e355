// The days of the month: each general's work takes its day in slot order, a work that asks to be called again
// holds the day, and the day ends with its pause. Only the generals marked busy are visited, in id order; a
// work started during the day for a general further up the order still takes that day.
#include "game/CTurnBased.h"

#include "game/CCampTurnController.h"
#include "general/CWork.h"
#include "game/DayEvents.h"
#include "game/TurnServices.h"
#include "general/BusyGeneralMarks.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"

namespace {

// The day's alerts or questions wait for their answers before its works.
constexpr int kDayEventsHeld = 19;

bool isPresentAndBusy(const CGeneral* general)
{
    return general && general->isOnMap() && general->isBusy();
}

} // namespace

CGeneral* CTurnBased::nextBusyGeneral()
{
    auto& slots = CGeneralManager::getInstance()->getSlots();
    const int count = static_cast<int>(slots.size());
    const BusyGeneralMarks& marks = busyGeneralMarks();
    static_assert(BusyGeneralMarks::kIds == CGeneralManager::kPoolSize);
    // The dozing idle happenings are left out of every day but the 30th, which ends them.
    const BusyGeneralMarks* dozing = day == kDaysPerMonth ? nullptr : &dozingGeneralMarks();
    QuietDayClock& clock = quietDayClock();
    for (int i = marks.nextOutside(nextIndex, dozing); i < count; i = marks.nextOutside(i + 1, dozing))
        if (isPresentAndBusy(slots[static_cast<std::size_t>(i)])) {
            currentGeneral = slots[i];
            nextIndex = i + 1;
            clock.reached = dozing ? nextIndex : BusyGeneralMarks::kIds;
            return currentGeneral;
        }
    nextIndex = count;
    clock.reached = BusyGeneralMarks::kIds;
    currentGeneral = nullptr;
    return nullptr;
}

// Step U.
int CTurnBased::nextDayOrMonthEnd()
{
    if (day <= kDaysPerMonth) {
        m_state = 8;
        return dayState();
    }
    return beginMonthEnd();
}

int CTurnBased::nextDay()
{
    ++day;
    return nextDayOrMonthEnd();
}

// State 8: the day's listeners, alerts and events, then its works.
int CTurnBased::dayState()
{
    if (paused)
        return kWaiting;
    if (m_state != kDayEventsHeld) {
        dayBeginListeners.fire(campaignInPlay().year, campaignInPlay().month, day);
        if (!campaignInPlay().battleWork) {
            if (day == eventDay)
                step(TurnStep::CandidateEvent);
            step(TurnStep::DayAttackAlerts);
            step(TurnStep::DayEvents);
        }
    }
    // An alert or a question of the day holds its works until it is answered.
    if (!dayevents::turnMayGoOn()) {
        m_state = kDayEventsHeld;
        return kWaiting;
    }
    m_state = 8;
    if (day == kDaysPerMonth)
        dayThirtyHook();
    nextIndex = 0;
    QuietDayClock& clock = quietDayClock();
    if (day != kDaysPerMonth) {
        ++clock.walks;
        clock.reached = 0;
    } else {
        clock.reached = BusyGeneralMarks::kIds;
    }
    return searchWorks();
}

void CTurnBased::dayThirtyHook()
{
    if (playerController)
        playerController->lastDayStep(campaignInPlay().month);
    for (CCampTurnController* controller : turnOrder)
        controller->lastDayStep(campaignInPlay().month);
}

// The next busy general whose day is not passed at once, his work begun; null at the day's end.
CWork* CTurnBased::beginNextWork()
{
    ITurnWorks* works = turnservices::works();
    while (CGeneral* general = nextBusyGeneral()) {
        CWork* work = general->getWork();
        if (works->passQuietDay(*work, day))
            continue;
        works->beginDay(*work, day);
        return work;
    }
    return nullptr;
}

int CTurnBased::searchWorks()
{
    if (CWork* work = beginNextWork()) {
        currentWork = work;
        m_state = 7;
        return workState();
    }
    currentWork = nullptr;
    ITurnScreens* screens = turnservices::screens();
    if (screens->autoBattleVisible()) {
        m_state = 27;
        return autoBattleWaitState();
    }
    countdown = dayPauseSeconds();
    m_state = 6;
    return kWaiting;
}

// State 7: any number of works finish their day in one frame, until one asks to be called again.
int CTurnBased::workState()
{
    // The works are only ever swapped between runs (a test's doubles), never by a work during its day.
    ITurnWorks* works = turnservices::works();
    for (;;) {
        if (works->update(*currentWork, day, m_frameSeconds) == CWork::kCallAgain)
            return kWaiting;
        works->endDay(*currentWork, day);
        CWork* next = beginNextWork();
        if (!next)
            return searchWorks();
        currentWork = next;
    }
}

int CTurnBased::autoBattleWaitState()
{
    if (!turnservices::screens()->autoBattleFinished())
        return kWaiting;
    countdown = 1.0f;
    m_state = 38;
    return kWaiting;
}

int CTurnBased::dayPauseState(float dt)
{
    countdown -= dt;
    if (countdown > 0)
        return kWaiting;
    if (!campaignInPlay().battleWork)
        step(TurnStep::DayEndAnnouncements);
    dayEndListeners.fire(campaignInPlay().year, campaignInPlay().month, day);
    m_state = 17;
    return kStepTaken;
}
