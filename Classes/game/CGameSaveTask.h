#pragma once

#include "common/ITask.h"

#include <functional>

// The end-of-turn autosave as a task: on its first frame it asks the check whether the turn may end (the check
// leaves its result at 0 for yes), writes the automatic save, and tells the outcome. A save that fails leaves
// the turn open.
class CGameSaveTask : public ITask {
public:
    using Check = std::function<void(int& result)>;
    using Done = std::function<void(int& result)>;
    using Failed = std::function<void(int failedStep)>;
    // Writes the automatic save: 0 on success, else the code of the step that failed (its box shown).
    using Writer = std::function<int()>;

    CGameSaveTask(Check check, Done done, Failed failed);

    int Update(float dt) override;

    // The process-wide writer; an empty one restores the campaign's automatic save
    // through the save writer.
    static void setWriter(Writer writer);
    static int writeAutoSave();

private:
    Check m_check;
    Done m_done;
    Failed m_failed;
};
