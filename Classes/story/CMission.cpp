/*
 * Turns a mission definition into step objects and runs them as a small state machine. Update
 * enters the first step when idle, then keeps updating, leaving and entering steps within one call
 * until a step waits or the run ends. Steps steer the run only through the jump and end values,
 * which are read after the step has been left. build must come before the first Update, and finish
 * after the run has ended.
 */
#include "story/CMission.h"

#include "story/CSubMission.h"
#include "story/TMissionInfo.h"

#include "base/CCConsole.h"

#include <algorithm>

namespace {

constexpr int kStateIdle = 0;
constexpr int kStateRunning = 1;

const std::string& emptyText()
{
    static const std::string empty;
    return empty;
}

} // namespace

CMission::CMission() = default;

CMission::~CMission() = default;

void CMission::build(TMissionInfo* definition, const std::vector<std::string>* initialTexts)
{
    m_definition = definition;
    if (definition) {
        const std::size_t count = std::min<std::size_t>(definition->variables.size(), kVariableCount);
        for (std::size_t i = 0; i < count; ++i)
            m_variables[i] = definition->variables[i].initial;
    }
    if (initialTexts) {
        const std::size_t count = std::min<std::size_t>(initialTexts->size(), kVariableCount);
        // Each text is cut at 511 bytes, which can split a multi-byte character; variables beyond
        // the supplied texts keep the definition's values.
        for (std::size_t i = 0; i < count; ++i)
            m_variables[i] = (*initialTexts)[i].substr(0, kMaxInitialTextBytes);
    }
    if (!definition)
        return;
    m_stepInfos = definition->steps;
    // Steps without an object are left out, so positions count m_steps and not the script's lines;
    // jumps therefore search by id.
    for (const auto& step : m_stepInfos)
        if (step)
            if (std::unique_ptr<CSubMission> object = makeMissionStep(*this, *step))
                m_steps.push_back(std::move(object));
}

const std::string& CMission::getVariable(int index) const
{
    if (index < 0 || index >= kVariableCount)
        return emptyText();
    return m_variables[static_cast<std::size_t>(index)];
}

void CMission::setVariable(int index, const std::string& text)
{
    if (index >= 0 && index < kVariableCount)
        m_variables[static_cast<std::size_t>(index)] = text;
}

CSubMission* CMission::getCurrentStep() const
{
    return m_state == kStateRunning && m_position < m_steps.size() ? m_steps[m_position].get() : nullptr;
}

bool CMission::enterAt(std::size_t position)
{
    // Moved even when it lies past the end, which is why getCurrentStep checks the range again.
    m_position = position;
    if (position >= m_steps.size())
        return false;
    m_state = kStateRunning;
    m_steps[position]->enter();
    return true;
}

long long CMission::nextPosition()
{
    // 0 stands for no jump, so a step with id 0 cannot be a jump target.
    if (m_jump == 0)
        return static_cast<long long>(m_position) + 1;
    const int target = m_jump;
    // Cleared at once, or the next step would jump to the same target again when left.
    m_jump = 0;
    for (std::size_t i = 0; i < m_steps.size(); ++i)
        if (m_steps[i]->getId() == target)
            return static_cast<long long>(i);
    // Staying put would enter the jumping step again, and a goto or if would repeat without end.
    const int id = m_definition ? m_definition->id : -1;
    cocos2d::log("mission %d: a jump to step id %d, which no step bears; the mission ends", id, target);
    return -1;
}

int CMission::finishRun()
{
    // The steps stay in place, so another Update without finish would run the script again from
    // step 0, with the variables as they are now.
    m_state = kStateIdle;
    m_jump = 0;
    m_end = 0;
    return TASK_FINISHED;
}

int CMission::Update(float dt)
{
    if (m_state == kStateIdle) {
        m_end = 0;
        m_jump = 0;
        if (!enterAt(0))
            return finishRun();
    } else if (m_state != kStateRunning) {
        return finishRun();
    }
    for (int entered = 0;; ++entered) {
        CSubMission* step = m_steps[m_position].get();
        if (step->update(dt) != 0)
            return 0;
        step->leave();
        // Tested before the jump, so an end request wins over a pending jump.
        if (m_end)
            return finishRun();
        const long long next = nextPosition();
        if (next < 0)
            return finishRun();
        // The count starts anew with each call, so a long script that waits now and then does not
        // reach the limit; a goto loop without a wait does.
        if (entered >= kMaxStepsPerFrame) {
            cocos2d::log("mission %d: %d steps in one frame without a wait; the mission ends",
                         m_definition ? m_definition->id : -1, kMaxStepsPerFrame);
            return finishRun();
        }
        if (!enterAt(static_cast<std::size_t>(next)))
            return finishRun();
    }
}

void CMission::finish()
{
    // The step objects go before the definitions they were made from. A step still running is
    // deleted without its leave being called.
    m_steps.clear();
    m_stepInfos.clear();
    m_state = kStateIdle;
    if (m_onFinish)
        m_onFinish->invoke(1);
}
