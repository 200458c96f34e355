#pragma once

#include "common/Delegate.h"
#include "common/ITask.h"
#include "world/CampaignInPlay.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCamp;
class CCampTurnController;
class CGeneral;
class CWork;
enum class TurnStep;

namespace cocos2d {
class Node;
}

// A list of owned listeners. Clearing deletes the delegates and leaves empty entries, which the next firing
// unlinks, so a listener may clear the list while it is being fired.
template <class... Args> class TurnListenerList {
public:
    void add(galehold::IDelegate<Args...>* delegate) { m_items.emplace_back(delegate); }
    void clear()
    {
        for (auto& item : m_items)
            item.reset();
    }
    void fire(Args... args)
    {
        std::erase_if(m_items, [](const auto& item) { return !item; });
        const size_t count = m_items.size();
        for (size_t i = 0; i < count && i < m_items.size(); ++i)
            if (m_items[i])
                m_items[i]->invoke(args...);
    }
    size_t size() const { return m_items.size(); }
    // Drops the listeners equal to the delegate, the way clear drops all of them.
    void remove(const galehold::IDelegate<Args...>* delegate)
    {
        for (auto& item : m_items)
            if (item && item->equals(delegate))
                item.reset();
    }
    // A listener equal to the delegate (same object, same handler) is in the list.
    bool contains(const galehold::IDelegate<Args...>* delegate) const
    {
        return std::any_of(m_items.begin(), m_items.end(),
                           [delegate](const auto& item) { return item && item->equals(delegate); });
    }

private:
    std::vector<std::unique_ptr<galehold::IDelegate<Args...>>> m_items;
};

// The campaign's clock and the state machine that carries the game from month to month: the month start, the
// player's camp, the computer camps in a shuffled order, thirty days of works, and the month end. The world
// screen calls update once a frame; every wait is a state that returns and resumes on the next frame.
class CTurnBased : public ITask {
public:
    // Answers of update.
    static constexpr int kWaiting = 0;
    static constexpr int kStepTaken = 1;
    static constexpr int kMonthDone = 3;
    static constexpr int kOutsideScreen = 100;
    static constexpr float kBaseSpeed = 1.2f;
    static constexpr int kDaysPerMonth = 30;
    static constexpr int kGameOverState = 39;
    static constexpr int kMonthEndProposals = 37;
    static constexpr int kCityEventsState = 9;

    static CTurnBased* getInstance();
    // Deletes the driver (listeners first), so the next getInstance builds a fresh one at the stage's start.
    static void release();
    // The stage's start, which the calendar counts from.
    static void setStageStart(int year, int month);

    CTurnBased();

    // ---- calendar (kept by the campaign in play)
    // A new game at the stage's start month: the first month start lands on it.
    void setCalendarForNewGame(int startYear, int startMonth);
    // A restored game: the saved month runs again from its month start.
    void setCalendarForLoad(int savedYear, int savedMonth);
    // A game restored from a save taken between two months: the next month start moves on from the saved one.
    void setCalendarBetweenMonths(int savedYear, int savedMonth);
    // Between two months: the last month finished and the next one not begun (where a save restores exactly).
    bool isBetweenMonths() const;

    // ---- set-up
    // Gives every camp its controller (the player's by hand), takes the general slots.
    void bindCamps();
    // Hands the command panel to the player's affairs, which bind its end-turn button.
    void bindEndTurnButton(cocos2d::Node* panel);

    // ---- the frame
    int Update(float dt) override { return update(dt); }
    int update(float dt);

    // ---- works
    // From nextIndex, the first general on the map with a work; null past the last slot.
    CGeneral* nextBusyGeneral();
    // The alert list of marches (works): adding a work already listed does nothing.
    void addFightAlert(CWork* work);
    void removeFightAlert(CWork* work);

    // ---- controls
    void setSpeed(unsigned n);
    void setPaused(int flag);
    int isPaused() const { return paused; }
    // The pause after a day's works at the current speed.
    float dayPauseSeconds() const;

    // ---- war state and music
    int computeWarState() const;
    void playWarMusic();
    void updateWarState();
    void refreshBigMapMusic();

    // ---- the boxes and the duel of the day events
    void onTalkClosed() { continueFlag = 1; }
    // The duel screen's end: 1 when the challenged general lost.
    void setDuelResult(int value) { duelResult = value; }
    // Settles the staged NPC duel by its result, reports it and puts the result back to 0.
    void resolveDuel();

    // The special screen the opening mission shows: 0 the tournament, 2 the horse race, 1 the June story
    // event, -1 none.
    int pickSpecialEvent() const;
    // The tournament test of pickSpecialEvent, for the tournament's own host.
    bool isTournamentDue() const;
    // The camp has a general whose employ work is after the general.
    bool isBeingRecruited(const CCamp* camp, const CGeneral* general) const;

    void resetCities(int monthEnd);
    void notifyMessage(const char* text) { messageListeners.fire(text); }
    // The player gives his camp up; the months go on with every camp run by the computer.
    void releasePlayerCamp();
    // Its inverse: an onlooker takes a camp over and plays it by hand from now on (nothing for an invalid
    // camp or one without a capital).
    void takeOverCamp(CCamp* camp);
    void clearListeners();
    // The month end lets the court take a tribute and sell fame and an office again.
    void resetCourtFlags();

    // ---- fields read across the game
    int day = 1;
    int newGame = 1;
    int phase = 0;    // 0 before the first month, 1 start and player, 2 computer camps, 3 days, 4 month end
    int warState = 0; // 0 calm, 1 the player is attacked, 2 the player attacks
    float countdown = 0;
    float speedValue = kBaseSpeed;
    int paused = 0;
    int continueFlag = 1;
    int battleAnswer = 0;
    int eventDay = 0;
    int duelResult = 0;

    CCampTurnController* playerController = nullptr;
    // Turn order: the other camps' controllers; camps created during play append theirs.
    std::vector<CCampTurnController*> turnOrder;
    std::vector<CCampTurnController*> subcampControllers;
    CCampTurnController* currentController = nullptr;
    std::vector<CCampTurnController*> allControllers;
    std::vector<CCampTurnController*> shuffledControllers;
    size_t shuffleCursor = 0;

    int nextIndex = 0;
    CGeneral* currentGeneral = nullptr;
    CWork* currentWork = nullptr;

    int extItemGetState[15] = {};

    TurnListenerList<unsigned, unsigned, unsigned> playerTurnBeginListeners;
    TurnListenerList<unsigned, unsigned, unsigned> playerTurnEndListeners;
    TurnListenerList<CCamp*> computerTurnsBeginListeners;
    TurnListenerList<const char*> messageListeners;
    TurnListenerList<> daysBeginListeners;
    TurnListenerList<> monthEndListeners;
    TurnListenerList<unsigned, unsigned, unsigned> dayBeginListeners;
    TurnListenerList<unsigned, unsigned, unsigned> dayEndListeners;

private:
    // The frame time of the update running, for the states that one update passes through.
    float m_frameSeconds = 0;
    int runStates(float dt);
    static void step(TurnStep s);
    // Month start.
    bool beginMonth();
    int enterPlayerTurn();
    int battleAnswerState();
    int leaveBattleMapState();
    // The computer camps.
    void orderComputerCamps();
    int nextComputerCamp();
    int computerCampState(float dt);
    int afterCampsState();
    int returnToBattleMapState();
    int beginDaysState();
    // The days.
    int nextDayOrMonthEnd();
    int dayState();
    int nextDay();
    CWork* beginNextWork();
    int searchWorks();
    int workState();
    int autoBattleWaitState();
    int dayPauseState(float dt);
    void dayThirtyHook();
    // The month end.
    int beginMonthEnd();
    int monthEndProposalsState();
    int cityEventsState();
    int finishMonthState();
};
