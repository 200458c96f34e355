#include "litedataserver/CPlayTimeDialogTask.h"

#include "litedataserver/PlayTimeDialogs.h"

namespace {

IPlayTimeDialogs*& slot()
{
    static IPlayTimeDialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

IPlayTimeDialogs* setPlayTimeDialogs(IPlayTimeDialogs* dialogs)
{
    IPlayTimeDialogs* previous = slot();
    slot() = dialogs;
    return previous;
}

IPlayTimeDialogs* playTimeDialogs()
{
    return slot();
}

void CPlayTimeDialogTask::ask(int messageId, int secondButtonId, int thirdButtonId)
{
    m_bDone = 0;
    m_nResult = 0;
    IPlayTimeDialogs* dialogs = playTimeDialogs();
    if (!dialogs) {
        m_bDone = 1;
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    dialogs->ask(messageId, secondButtonId, thirdButtonId, [this, alive](int answer) {
        if (alive.expired())
            return;
        m_nResult = answer;
        m_bDone = 1;
    });
}

void CPlayTimeDialogTask::askCode(int promptId, std::string& into)
{
    m_bDone = 0;
    into.clear();
    IPlayTimeDialogs* dialogs = playTimeDialogs();
    if (!dialogs) {
        m_bDone = 1;
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    dialogs->askCode(promptId, [this, alive, &into](const std::string& code) {
        if (alive.expired())
            return;
        // The pad's entry is at most what its field holds.
        into = code.substr(0, 31);
        m_bDone = 1;
    });
}

int CPlayTimeDialogTask::finish()
{
    m_state = 0;
    return kFinished;
}
