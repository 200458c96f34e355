/*
 * Runs the turn loop in tests without screens: the fixture installs one Doubles object as steps,
 * screens, big map, sound and works, and the loop's calls into those services end up there. The
 * answering methods write to the shared trace and call their callback at once with a fixed answer,
 * so a turn advances without input. Tests drive the loop by frames through the fixture and then
 * compare the trace. SetUp must install the doubles before frames run, and TearDown takes them out
 * again before the fixture dies.
 */
#include "TurnFixture.h"

#include "general/BusyGeneralMarks.h"

#include "common/TaskManager.h"
#include "game/CCampTurnController.h"
#include "game/CGameSaveTask.h"
#include "game/CManualAffairs.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

namespace turntest {

void Doubles::run(TurnStep step)
{
    if (traceSteps)
        trace.push_back(std::string("step ") + turnStepName(step));
}

// Closes the box within the call itself unless holdTalk is set. A held talk keeps one callback
// only, so a second talk replaces the first one's; the test has to call pendingTalkClose itself. A
// null speaker is traced as 0.
void Doubles::talk(int textId, CGeneral* speaker, std::function<void()> onClose)
{
    trace.push_back("talk " + std::to_string(textId) + " by " + std::to_string(speaker ? speaker->getId() : 0));
    if (holdTalk)
        pendingTalkClose = std::move(onClose);
    else if (onClose)
        onClose();
}

void Doubles::talkText(const std::string& text, CGeneral* speaker, std::function<void()> onClose)
{
    trace.push_back("talk text by " + std::to_string(speaker ? speaker->getId() : 0));
    if (onClose)
        onClose();
}

void Doubles::showGameEnd(int resultKind)
{
    trace.push_back("gameEnd " + std::to_string(resultKind));
}

void Doubles::showRemoveTask(CCity* city)
{
    trace.push_back("removeTask city " + std::to_string(city ? city->getId() : 0));
}

// The answer is always 5 and arrives before this call returns, so the caller's state must be ready
// for it by then.
void Doubles::attackAlert(CCity* city, CWork*, int mode, int, std::function<void(int)> onAnswer)
{
    trace.push_back("alert " + std::to_string(mode) + " city " + std::to_string(city ? city->getId() : 0));
    if (onAnswer)
        onAnswer(5);
}

void Doubles::battleStatement(CWork*, CWork*, int, int, int, int, bool, std::function<void(int)> onAnswer)
{
    trace.push_back("statement");
    if (onAnswer)
        onAnswer(7);
}

void Doubles::formation(CWork*, CWork*, int, std::function<void(int)> onAnswer)
{
    trace.push_back("formation");
    if (onAnswer)
        onAnswer(12);
}

void Doubles::affairsQuery(std::function<void(int)> onAnswer)
{
    trace.push_back("affairsQuery");
    if (onAnswer)
        onAnswer(2);
}

void Doubles::envoyProposal(CWork*, DiplomacyResult*, bool own, std::function<void()> onClosed)
{
    trace.push_back(own ? "diplomacy" : "proposal");
    if (onClosed)
        onClosed();
}

// A null camp is traced as -1, unlike cities and speakers, whose null gives 0.
void Doubles::showCampTurn(CCamp* camp)
{
    trace.push_back("campTurn " + std::to_string(camp ? camp->id : -1));
}

void Doubles::setContinueMarker(bool shown)
{
    trace.push_back(shown ? "continueMarker on" : "continueMarker off");
}

void Doubles::setTurnButtonEnabled(bool enabled)
{
    trace.push_back(enabled ? "turnButton on" : "turnButton off");
}

// The hook runs even when traceWorks is off, and entries it adds stand before this work's begin
// line.
int Doubles::beginDay(CWork& work, int day)
{
    if (onBeginDay)
        onBeginDay(work, day);
    if (traceWorks)
        trace.push_back("begin " + std::to_string(work.getGeneralId()) + " day " + std::to_string(day));
    return 0;
}

// Counts a general's held updates down: an entry of 2 gives kCallAgain twice, then 1 from the
// third call on. A general without an entry finishes at once, and that answer leaves no trace.
int Doubles::update(CWork& work, int day, float)
{
    auto held = holdUpdates.find(work.getGeneralId());
    if (held != holdUpdates.end() && held->second > 0) {
        --held->second;
        if (traceWorks)
            trace.push_back("hold " + std::to_string(work.getGeneralId()));
        return CWork::kCallAgain;
    }
    return 1;
}

int Doubles::endDay(CWork& work, int day)
{
    if (traceWorks)
        trace.push_back("end " + std::to_string(work.getGeneralId()) + " day " + std::to_string(day));
    return 0;
}

// Traced whatever traceWorks says.
int Doubles::monthEnd(CWork& work)
{
    trace.push_back("monthEnd work " + std::to_string(work.getGeneralId()));
    return 0;
}

std::vector<std::string> Doubles::only(const std::string& prefix) const
{
    std::vector<std::string> out;
    // rfind from position 0 can match only at the start of the line. The match is plain text, so
    // "end 1" also picks "end 12 day 3"; an empty prefix returns the whole trace.
    for (const std::string& line : trace)
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line);
    return out;
}

} // namespace turntest

void TurnFixture::SetUp()
{
    WorldFixture::SetUp();
    // The day loop visits the marked generals: a campaign run earlier in the process leaves its works' marks
    // (its system generals are no records of this world).
    busyGeneralMarks().clear();
    CTurnBased::release();
    CTurnBased::setStageStart(kStartYear, 1);
    CTurnBased* t = CTurnBased::getInstance();
    t->setCalendarForNewGame(kStartYear, 1);
    turnservices::setSteps(&doubles);
    turnservices::setScreens(&doubles);
    turnservices::setBigMap(&doubles);
    turnservices::setSound(&doubles);
    turnservices::setWorks(&doubles);
    // The writer reads saveResult at each call, so a test may change the answer between saves.
    CGameSaveTask::setWriter([this] {
        ++saveCalls;
        doubles.trace.push_back("autosave");
        return saveResult;
    });
    t->bindCamps();
}

void TurnFixture::TearDown()
{
    // Tasks left by a test would call into affairs that are about to go.
    CTaskManager::getInstance()->updateTasks(0);
    CTaskManager::getInstance()->updateTasks(0);
    // The writer captures this fixture and the services point at its doubles member, so both are
    // dropped before the fixture is destroyed.
    CGameSaveTask::setWriter({});
    turnservices::resetAll();
    CTurnBased::release();
    CTurnBased::setStageStart(0, 1);
    WorldFixture::TearDown();
}

CTurnBased* TurnFixture::turn() const
{
    return CTurnBased::getInstance();
}

int TurnFixture::frame(float dt)
{
    return turn()->update(dt);
}

void TurnFixture::endTurn()
{
    // A failed assertion leaves only this function; the calling test or runMonth goes on.
    ASSERT_NE(CManualAffairs::getCurrent(), nullptr);
    CManualAffairs::getCurrent()->onEndTurnClicked();
    CTaskManager::getInstance()->updateTasks(0);
}

bool TurnFixture::runToPlayerTurn(int limit)
{
    for (int i = 0; i < limit; ++i) {
        // Checked before the frame, so a turn that already waits returns true without advancing
        // the loop.
        if (turn()->m_state == 1 && turn()->playerController)
            return true;
        frame();
    }
    return false;
}

int TurnFixture::runMonth(float dt, int limit)
{
    for (int frames = 1; frames <= limit; ++frames) {
        const int answer = frame(dt);
        // The month's end is checked before any click, and the finishing frame counts: done on the
        // third frame returns 3.
        if (answer == CTurnBased::kMonthDone)
            return frames;
        CCampTurnController* player = turn()->playerController;
        // Clicks only while the player's affairs are open and not yet done, so a finished turn is
        // not ended twice.
        if (turn()->m_state == 1 && player && player->getAffairs() && !player->getAffairs()->isDone() &&
            player->state == 1)
            endTurn();
    }
    return -1;
}
