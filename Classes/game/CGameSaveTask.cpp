#include "game/CGameSaveTask.h"

#include "city/CampaignSaveSource.h"
#include "city/SaveSlot.h"

#include <utility>

namespace {

CGameSaveTask::Writer s_writer;

} // namespace

CGameSaveTask::CGameSaveTask(Check check, Done done, Failed failed)
    : m_check(std::move(check)), m_done(std::move(done)), m_failed(std::move(failed))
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
    int result = 0;
    if (m_check)
        m_check(result);
    if (result == 0) {
        if (const int failed = writeAutoSave()) {
            if (m_failed)
                m_failed(failed);
        } else if (m_done) {
            m_done(result);
        }
    }
    return TASK_FINISHED;
}
