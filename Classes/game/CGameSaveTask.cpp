#include "game/CGameSaveTask.h"

#include "base/CCConsole.h"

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
    // Without the world's save writer installed nothing can be written, and the turn must not end as saved.
    cocos2d::log("save: no autosave writer is installed");
    return kNoWriter;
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
