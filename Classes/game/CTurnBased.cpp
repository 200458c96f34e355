/*
 * Keeps what surrounds the month's state machine: the calendar, the split of controllers between
 * player and computer, speed and pause, and the big map's music. The calendar lives in
 * campaignInPlay and is set so that the next month start, which adds one month, lands where play
 * should go on. bindCamps fills playerController and turnOrder from the camp manager, so the camps
 * must exist before it runs. releasePlayerCamp and takeOverCamp later move a single controller
 * between those two places.
 */
#include "game/CTurnBased.h"

#include "common/BgMusicConfigManager.h"
#include "game/CAffairs.h"
#include "game/CCampTurnController.h"
#include "game/CManualAffairs.h"
#include "general/CWork.h"
#include "game/DayEvents.h"
#include "game/RulerQuestions.h"
#include "game/TurnAnnouncements.h"
#include "game/TurnCityEvents.h"
#include "game/TurnLists.h"
#include "game/TurnServices.h"
#include "general/MapWorks.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

namespace {

CTurnBased* s_instance = nullptr;

constexpr int kMarchWork = 6;

// A general whose work takes him out of his city with a force keeps it when the player gives up.
bool keepsWorkOnRelease(const CWork* work)
{
    const int type = work->getType();
    // Both tests must hold: a type 6 work still in state 0 is not kept, and neither is a type 8
    // work in state 1.
    return work->getState() != 0 && (type == 6 || type == 7 || type == 11 || type == 21);
}

// Undoes in advance the step that beginMonth takes: month 1 of year 200 becomes month 12 of 199,
// and the next month start brings back month 1 of 200.
void rollBackOneMonth(CTurnBased& turn)
{
    TCampaignInPlay& calendar = campaignInPlay();
    turn.day = 30;
    if (--calendar.month < 1) {
        calendar.month = 12;
        --calendar.year;
    }
}

} // namespace

CTurnBased* CTurnBased::getInstance()
{
    if (!s_instance)
        s_instance = new CTurnBased;
    return s_instance;
}

void CTurnBased::release()
{
    // The next driver starts the calendar afresh from the stage's start, with nothing of this month; so does
    // a campaign state written while no driver stood.
    campaignInPlay().startAfresh();
    if (!s_instance)
        return;
    s_instance->clearListeners();
    delete s_instance;
    s_instance = nullptr;
    // The next game starts with no alert pass, question, duel or announcement of this one still open.
    dayevents::reset();
    rulerquestions::reset();
    announcements::clear();
    cityevents::clear();
    turnlists::clearFoundGenerals();
    turnlists::clearRebelCities();
}

void CTurnBased::setStageStart(int startYear, int startMonth)
{
    TCampaignInPlay& campaign = campaignInPlay();
    campaign.campaignStartYear = startYear;
    campaign.campaignStartMonth = startMonth;
    // Before a driver is built the calendar waits at the month before the start, where a fresh driver puts it.
    if (!s_instance) {
        campaign.year = startYear;
        // A start in month 1 stores month 0, not December of the year before; the increment at the
        // month start still gives month 1 of the right year.
        campaign.month = startMonth - 1;
    }
}

CTurnBased::CTurnBased() = default;

void CTurnBased::setCalendarForNewGame(int startYear, int startMonth)
{
    campaignInPlay().year = startYear;
    campaignInPlay().month = startMonth;
    rollBackOneMonth(*this);
}

void CTurnBased::setCalendarForLoad(int savedYear, int savedMonth)
{
    campaignInPlay().year = savedYear;
    campaignInPlay().month = savedMonth;
    rollBackOneMonth(*this);
    // With newGame at 0 a loaded first month does not stock the item tables in enterPlayerTurn.
    newGame = 0;
}

void CTurnBased::setCalendarBetweenMonths(int savedYear, int savedMonth)
{
    campaignInPlay().year = savedYear;
    // A saved 0 becomes 1 and a 13 becomes 12. Nothing is rolled back here, so a saved month 12
    // goes on to month 1 of the next year.
    campaignInPlay().month = std::clamp(savedMonth, 1, 12);
    day = kDaysPerMonth;
    newGame = 0;
}

bool CTurnBased::isBetweenMonths() const
{
    return m_state == 0;
}

void CTurnBased::bindCamps()
{
    CCampManager* camps = CCampManager::getInstance();
    playerController = nullptr;
    // Emptied first, so binding again lists each camp's controller once, as the player's or in
    // turnOrder.
    turnOrder.clear();
    subcampControllers.clear();
    for (const auto& owned : camps->getCamps()) {
        CCamp* camp = owned.get();
        campTurnController(camp).init(camp);
        if (camp == camps->getPlayerCamp())
            playerController = &campTurnController(camp);
        else
            turnOrder.push_back(&campTurnController(camp));
    }
    // Sub-camps keep no controller of their own yet: content switch 0 adds them with the sub-camp records.
    day = 1;
}

void CTurnBased::bindEndTurnButton(cocos2d::Node* panel)
{
    if (playerController && playerController->getAffairs())
        playerController->getAffairs()->bindTurnPanel(panel);
}

void CTurnBased::setSpeed(unsigned n)
{
    // Other values leave the speed as it is, and 0 must not reach the division. Speed 2 makes a
    // day 0.6 seconds, speed 3 makes it 0.4.
    if (n < 1 || n > 3)
        return;
    speedValue = kBaseSpeed / static_cast<float>(n);
    CWork::setDaySeconds(speedValue);
}

float CTurnBased::dayPauseSeconds() const
{
    // The normal speed keeps its whole day; the faster ones give a tenth back.
    if (speedValue == kBaseSpeed)
        return speedValue;
    // Speed 2 pauses 0.54 seconds and speed 3 pauses 0.36. The equality test above is reliable
    // because speed 1 divides the base by exactly 1.
    return speedValue - speedValue * 0.1f;
}

void CTurnBased::setPaused(int flag)
{
    IBigMapCalls* bigMap = turnservices::bigMap();
    // A pause is taken only while the days run; in other phases any request ends as not paused.
    if (phase == 3) {
        paused = flag;
        bigMap->refreshContinueControl();
    } else {
        paused = 0;
    }
    bigMap->setContinueMarker(paused == 0);
}

int CTurnBased::computeWarState() const
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (!player)
        return 0;
    std::vector<CWork*> marches;
    collectWorks(kMarchWork, marches);
    int state = 0;
    for (const CWork* work : marches) {
        const CCamp* camp = work->getCamp();
        const CCity* target = work->getTargetCity();
        if (camp == player)
            state = 2;
        else if (target && target->getCityOwner() == player)
            state = 1;
    }
    return state;
}

void CTurnBased::playWarMusic()
{
    // The track index is not the war state: state 2 plays index 0, state 1 plays index 1, and calm
    // plays index 2.
    const int index = warState == 2 ? 0 : warState == 1 ? 1 : 2;
    std::string path;
    CBgMusicConfigManager::getInstance()->getBigMapMusic(path, index);
    if (!path.empty())
        turnservices::sound()->playMusic(path, true);
}

void CTurnBased::updateWarState()
{
    const int state = computeWarState();
    // Only a change starts music, so an unchanged state lets the track play on. refreshBigMapMusic
    // starts it regardless.
    if (state != warState) {
        warState = state;
        playWarMusic();
    }
}

void CTurnBased::refreshBigMapMusic()
{
    warState = computeWarState();
    playWarMusic();
}

void CTurnBased::resetCities(int monthEnd)
{
    step(monthEnd ? TurnStep::CityMonthEndStep : TurnStep::CityMonthReset);
}

void CTurnBased::clearListeners()
{
    playerTurnBeginListeners.clear();
    playerTurnEndListeners.clear();
    computerTurnsBeginListeners.clear();
    messageListeners.clear();
    daysBeginListeners.clear();
    monthEndListeners.clear();
    dayBeginListeners.clear();
    dayEndListeners.clear();
}

void CTurnBased::releasePlayerCamp()
{
    CCampManager* camps = CCampManager::getInstance();
    CCamp* player = camps->getPlayerCamp();
    if (!player)
        return;
    for (CCity* city : player->getCities()) {
        // A copy: a cancelled work may move its general out of the list.
        const std::vector<CGeneral*> officers = city->getOfficerList();
        for (CGeneral* officer : officers)
            if (officer && officer->isBusy() && !keepsWorkOnRelease(officer->getWork()))
                officer->getWork()->cancel();
    }
    CCampTurnController* controller = &campTurnController(player);
    controller->releaseAffairs();
    camps->setPlayerCamp(-1, false);
    // If the player's turn is under way, state 1 finds no controller on the next update and goes
    // on to the computer camps.
    playerController = nullptr;
    CManualAffairs::clearCurrent();
    controller->init(player, false);
    // orderComputerCamps copies the list as it stands, so a controller entered twice would play
    // twice a month.
    if (std::find(turnOrder.begin(), turnOrder.end(), controller) == turnOrder.end())
        turnOrder.push_back(controller);
    turnservices::bigMap()->clearSatrapPanel();
    turnservices::bigMap()->setTurnButtonEnabled(false);
    step(TurnStep::NoFurtherAchievements);
}

void CTurnBased::takeOverCamp(CCamp* camp)
{
    // Checked before anything changes, so a refused camp leaves the present player and turn order
    // untouched.
    if (!CCamp::isValid(camp) || camp->getCapital() == nullptr)
        return;
    CCampManager::getInstance()->setPlayerCamp(camp->id, true);
    CCampTurnController* controller = &campTurnController(camp);
    controller->init(camp, true);
    playerController = controller;
    // The player's controller runs in state 1; left in turnOrder it would also be drawn among the
    // computer camps and have its month end run twice.
    turnOrder.erase(std::remove(turnOrder.begin(), turnOrder.end(), controller), turnOrder.end());
}

void CTurnBased::step(TurnStep s)
{
    turnservices::steps()->run(s);
}
