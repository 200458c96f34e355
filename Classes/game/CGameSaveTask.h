#pragma once

#include "litedataserver/CLiteTask.h"

#include <functional>

// The end-of-turn autosave as a lite task: on its first frame it asks the before-save hook whether the turn
// may end (the hook leaves the result at 0 for yes), writes the automatic save, and hands the outcome on. A
// save that fails keeps the turn open: the failure hook runs instead of the after-save hook.
class CGameSaveTask : public CLiteTask {
public:
    using Hook = std::function<void(CGameSaveTask* task, int& result)>;
    using Failed = std::function<void(int failedStep)>;
    // Writes the automatic save: 0 on success, else the code of the step that failed (its box shown).
    using Writer = std::function<int()>;

    // Both hooks are required.
    CGameSaveTask(Hook beforeSave, Hook afterSave, Failed failed);

    int Update(float dt) override;

    // The process-wide writer; an empty one restores the campaign's automatic save
    // through the save writer.
    static void setWriter(Writer writer);
    static int writeAutoSave();

    Hook m_beforeSave;
    Hook m_afterSave;

private:
    Failed m_failed;
};
