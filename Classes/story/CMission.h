#pragma once

#include "common/Delegate.h"
#include "common/ITask.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CSubMission;
struct TMissionInfo;
struct TMissionStepInfo;

// Runs one mission script: 64 text variables and one step object per step, executed in order frame by frame,
// following jumps, until an end step or the last step. Its owner steps it, finishes it when update answers 3
// and deletes it.
class CMission : public ITask {
public:
    static constexpr int kVariableCount = 64;
    static constexpr std::size_t kMaxInitialTextBytes = 511;
    // Steps entered within one frame before the script counts as looping without end.
    static constexpr int kMaxStepsPerFrame = 10000;

    CMission();
    ~CMission() override;
    CMission(const CMission&) = delete;
    CMission& operator=(const CMission&) = delete;

    // Prepares the steps and variables from the definition (kept, not owned); initial texts replace variables
    // 0, 1, ... in order.
    void build(TMissionInfo* definition, const std::vector<std::string>* initialTexts = nullptr);
    // Executes steps: 3 when the mission has finished, 0 while it waits on a step.
    int Update(float dt) override;
    int update(float dt) { return Update(dt); }
    // Deletes the steps and tells the finish callback.
    void finish();

    void setJump(int stepId) { m_jump = stepId; }
    void setEnd() { m_end = 1; }
    // Invoked with 1 when the mission is finished; owned.
    void setFinishCallback(galehold::IDelegate1<int>* callback) { m_onFinish.reset(callback); }

    // Empty outside 0..63.
    const std::string& getVariable(int index) const;
    // Ignored outside 0..63.
    void setVariable(int index, const std::string& text);
    TMissionInfo* getDefinition() const { return m_definition; }
    const std::vector<std::unique_ptr<CSubMission>>& getSteps() const { return m_steps; }
    CSubMission* getCurrentStep() const;

private:
    // Enters the step at the position; false when the position is past the last step.
    bool enterAt(std::size_t position);
    // The position after the current step has been left: the jump target's, or the next one. -1 when the jump
    // names no step.
    long long nextPosition();
    int finishRun();

    std::array<std::string, kVariableCount> m_variables;
    TMissionInfo* m_definition = nullptr;
    std::unique_ptr<galehold::IDelegate1<int>> m_onFinish;
    // The step definitions stay alive while the mission runs, even when its definition is read again.
    std::vector<std::shared_ptr<const TMissionStepInfo>> m_stepInfos;
    std::vector<std::unique_ptr<CSubMission>> m_steps;
    std::size_t m_position = 0;
    int m_jump = 0;
    int m_end = 0;
};

// The step object of a step definition's kind; null for kind 5 and kinds outside 0..17.
std::unique_ptr<CSubMission> makeMissionStep(CMission& mission, const TMissionStepInfo& step);
