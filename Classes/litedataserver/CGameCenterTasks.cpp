/*
 * Starts the platform's data center and logs in, as a state machine that Update() steps without
 * blocking. The platform answers through hooks, which set m_bDone and m_nResult; Update() reads
 * these two to move on, or to wait and try again after a refusal. Prompts and errors go through
 * one shared ILitePrompts, with the log as the fallback. A second task for pushed data finishes at
 * its first step and records the reply's result.
 */
#include "litedataserver/CGameCenterTasks.h"

#include "litedataserver/LitePrompts.h"

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "common/GlobalNode.h"
#include "platform/CPlatformSdk.h"

#include <cstdlib>
#include <ctime>
#include <utility>

namespace {

constexpr const char* kSourceName = "litedataserver/CGameCenterTasks.cpp";

// Shared by all tasks and never set back to 0 here, so it stays 1 once caching has ended.
int s_cachingEnded = 0;
ILitePrompts* s_prompts = nullptr;

void trace(int number)
{
    cocos2d::log("platform trace file:%s no:%d", kSourceName, number);
}

// The static's initializer runs at the first call, so an event sent before the first task is
// constructed goes unnoticed.
void listenForCachingEnd()
{
    // One listener for the run, however many tasks are made.
    static const bool listening = [] {
        cocos2d::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "LoadingCachingEnd", [](cocos2d::EventCustom*) { s_cachingEnded = 1; });
        return true;
    }();
    (void)listening;
}

} // namespace

// Returns the former prompts so that a caller can put them back; null switches to the log.
ILitePrompts* setLitePrompts(ILitePrompts* prompts)
{
    ILitePrompts* previous = s_prompts;
    s_prompts = prompts;
    return previous;
}

// Without prompts the second callback runs before this function returns and the first is dropped.
// Callers must therefore have their state ready before they ask.
void askLitePrompt(int textId, int mode, std::function<void()> first, std::function<void()> second)
{
    if (s_prompts != nullptr) {
        s_prompts->ask(textId, mode, std::move(first), std::move(second));
        return;
    }
    cocos2d::log("data center: no prompt for text %d, taken as declined", textId);
    if (second)
        second();
}

void showLiteError(const std::string& title, const std::string& message)
{
    if (s_prompts != nullptr)
        s_prompts->showError(title, message);
    else
        cocos2d::log("%s: %s", title.c_str(), message.c_str());
}

CGameCenterInitTask::CGameCenterInitTask(Clock clock)
    : m_clock(std::move(clock))
{
    listenForCachingEnd();
}

// The hooks capture this, so a platform answer after destruction would call into a dead task if
// they stayed set.
CGameCenterInitTask::~CGameCenterInitTask()
{
    CPlatformSdk* platform = CPlatformSdk::getInstance();
    if (platform != nullptr) {
        platform->dataCenterInitHook = nullptr;
        platform->dataCenterLoginHook = nullptr;
    }
}

int CGameCenterInitTask::cachingEnded()
{
    return s_cachingEnded;
}

std::int64_t CGameCenterInitTask::now() const
{
    return m_clock ? m_clock() : elapsedMilliseconds();
}

void CGameCenterInitTask::start()
{
    m_nResult = 0;
    m_bDone = 0;
    CPlatformSdk* platform = CPlatformSdk::getInstance();
    // Flags, state and hook are all set before the call: an answer given inside initDataCenter()
    // would otherwise be overwritten or lost. logIn() keeps the same order.
    m_state = kWaitingForStart;
    platform->dataCenterInitHook = [this](int result) { OnInitResult(result); };
    platform->initDataCenter();
}

void CGameCenterInitTask::logIn()
{
    m_nResult = 0;
    m_bDone = 0;
    CPlatformSdk* platform = CPlatformSdk::getInstance();
    m_state = kWaitingForLogin;
    platform->dataCenterLoginHook = [this](const std::string& id, const std::string& name, int result) {
        OnLoginResult(id, name, result);
    };
    platform->loginDataCenter();
}

void CGameCenterInitTask::finishAfterLogin()
{
    trace(483);
    m_wakeTime = now() + kFinishMs;
    m_state = kLoggedIn;
}

int CGameCenterInitTask::Update(float)
{
    // The loop lets one Update() pass through several states, as when an answer has already come;
    // it leaves at the first state that must wait.
    for (;;) {
        switch (m_state) {
        case kNotStarted:
            trace(386);
            // The standard generator only: the game's rules draw from their own seeded one.
            std::srand(static_cast<unsigned>(std::time(nullptr)));
            start();
            continue;
        case kWaitingForStart:
            // After a refusal m_bDone is 0 again, so the task stays here until OnAnswer(0) sets
            // it. The nonzero m_nResult then leads to the pause of kRetryMs and a new start().
            if (m_bDone == 0)
                return 0;
            if (m_nResult == 0) {
                logIn();
                continue;
            }
            m_wakeTime = now() + kRetryMs;
            m_state = kStartRefused;
            continue;
        case kStartRefused:
            if (now() < m_wakeTime)
                return 0;
            if (m_nResult != 0)
                start();
            else
                logIn();
            continue;
        case kWaitingForLogin:
            if (m_bDone == 0)
                return 0;
            if (m_nResult == 0) {
                finishAfterLogin();
                continue;
            }
            // Same pattern as for the start, but a retry repeats the login alone and does not
            // start the data center again.
            m_wakeTime = now() + kRetryMs;
            m_state = kLoginRefused;
            continue;
        case kLoginRefused:
            if (now() < m_wakeTime)
                return 0;
            if (m_nResult != 0)
                logIn();
            else
                finishAfterLogin();
            continue;
        // The login is reported as finished after a pause of kFinishMs. The state goes back to
        // kNotStarted, so a further Update() would run the whole sequence again.
        case kLoggedIn:
            if (now() < m_wakeTime)
                return 0;
            trace(485);
            m_state = kNotStarted;
            return TASK_FINISHED;
        default:
            m_state = kNotStarted;
            return TASK_FINISHED;
        }
    }
}

// Success leaves m_nResult at the 0 set by start(). On a refusal m_bDone is taken back before the
// prompt is opened, because a callback may run during that call and its answer must not be erased.
void CGameCenterInitTask::OnInitResult(int result)
{
    m_bDone = 1;
    if (result == 0)
        return;
    m_bDone = 0;
    m_nResult = -1;
    askLitePrompt(kStartRefusedText, 4, m_onSuccess, m_onFail);
}

void CGameCenterInitTask::OnLoginResult(const std::string&, const std::string&, int result)
{
    m_bDone = 1;
    if (result == 0)
        return;
    // Set before the prompt for the same reason as in OnInitResult(); a refused login is marked by
    // 1, a refused start by -1.
    m_nResult = 1;
    m_bDone = 0;
    askLitePrompt(kLoginRefusedText, 5, m_onSuccess, m_onFail);
}

// A nonzero result changes nothing, and Update() goes on waiting.
void CGameCenterInitTask::OnAnswer(int result)
{
    if (result == 0)
        m_bDone = 1;
}

int CClearDataDataTask::Update(float)
{
    m_state = 0;
    return TASK_FINISHED;
}

void CClearDataDataTask::OnPushDataResult(std::string reply, int result)
{
    // Done is set on failure too, so the outcome must be read from m_nResult; success leaves that
    // field as it was.
    m_bDone = 1;
    if (result != 0) {
        m_nResult = 1;
        showLiteError("QELT lite", "Game center push data error!!!");
    }
    reply.clear();
}
