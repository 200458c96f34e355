#pragma once

#include "litedataserver/CLiteTask.h"

#include <memory>
#include <string>

// The common steps of the play-time dialogues: a question or a code pad whose answer arrives later, in
// m_nResult (the button: 2 or 0) or in a text field, with m_bDone set.
class CPlayTimeDialogTask : public CLiteTask {
public:
    static constexpr int kQuestionPortrait = 3000;
    static constexpr int kFinished = TASK_FINISHED;
    static constexpr int kWaiting = 0;

protected:
    // Clears the answer and asks.
    void ask(int messageId, int secondButtonId, int thirdButtonId);
    void askCode(int promptId, std::string& into);
    // Resets the task for a fresh start and reports it finished.
    int finish();

private:
    // Expires with the task: a box answered after its task is gone reaches nothing.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
