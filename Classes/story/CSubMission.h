#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

class CMission;
struct TMissionInfo;
struct TMissionOperand;
struct TMissionStepInfo;

// One step of a running mission: entered once, updated each frame until it no longer waits, then left. The
// steps that open a screen wait on their running flag, which the screen's callback clears.
class CSubMission {
public:
    CSubMission(CMission& mission, const TMissionStepInfo& step);
    virtual ~CSubMission() = default;
    CSubMission(const CSubMission&) = delete;
    CSubMission& operator=(const CSubMission&) = delete;

    virtual void enter() {}
    virtual void leave() {}
    // Non-zero while the step waits.
    virtual int update(float /*dt*/) { return 1; }

    int getId() const;
    bool isRunning() const { return m_running != 0; }

    // A variable operand's current text, or a literal's own text.
    const std::string& getText(const TMissionOperand& op) const;
    // The text read as a decimal integer (leading blanks and a sign allowed, 0 without a number).
    int getInt(const TMissionOperand& op) const;
    // Writes a variable operand; a literal is left alone.
    void setVariable(const TMissionOperand& op, const std::string& text);

protected:
    const TMissionOperand& operand(std::size_t slot) const;
    int number(std::size_t slot) const;
    TMissionInfo* definition() const;

    // A callback for a screen that does nothing once the step is gone, so a screen that answers after its mission
    // was replaced reaches no freed step.
    template <typename F> auto guard(F f) const
    {
        return [alive = std::weak_ptr<int>(m_alive), f = std::move(f)](auto... args) {
            if (!alive.expired())
                f(args...);
        };
    }

    CMission& m_mission;
    const TMissionStepInfo& m_step;
    int m_running = 0;

private:
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// Reads a text as a decimal integer the way the scripts mean it: leading blanks and a sign, 0 without digits,
// clamped to the int range.
int missionTextToInt(const std::string& text);
