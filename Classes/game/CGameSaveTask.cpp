/*
 * Runs a whole save inside one Update call: the before hook can veto it by making the result
 * non-zero, and a writer code of 0 is what leads to the after hook.
 */
#include "game/CGameSaveTask.h"

#include "game/CampaignSaveSource.h"
#include "common/SaveSlot.h"

#include <utility>

namespace {

CGameSaveTask::Writer s_writer;

} // namespace

CGameSaveTask::CGameSaveTask(Hook beforeSave, Hook afterSave, Failed failed)
    : m_beforeSave(std::move(beforeSave)), m_afterSave(std::move(afterSave)), m_failed(std::move(failed))
{
}

void CGameSaveTask::setWriter(Writer writer)
{
    s_writer = std::move(writer);
}

int CGameSaveTask::writeAutoSave()
{
    if (s_writer)
        return s_writer();
    const CCampaignSaveSource source;
    return autoSaveGame(source);
}

int CGameSaveTask::Update(float)
{
    if (m_state == 0) {
        m_nResult = 0;
        m_beforeSave(this, m_nResult);
        if (m_nResult == 0) {
            if (const int failed = writeAutoSave()) {
                if (m_failed)
                    m_failed(failed);
            } else {
                m_afterSave(this, m_nResult);
            }
        }
    }
    // Veto, failure and success all finish here, so another attempt needs a newly queued task.
    m_state = 0;
    return TASK_FINISHED;
}
