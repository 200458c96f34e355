#pragma once

#include <cstddef>
#include <list>

class ITask;

// Steps the tasks handed to it, once a frame, in list order; owns them and deletes each one at the start of the
// call after the one in which it finished.
class CTaskManager {
public:
    static CTaskManager* getInstance();

    // Separate managers exist only in tests; the game uses getInstance. Deletes every task it still holds.
    CTaskManager();
    ~CTaskManager();
    CTaskManager(const CTaskManager&) = delete;
    CTaskManager& operator=(const CTaskManager&) = delete;

    // Appends at the end of the live list (a task added during updateTasks runs in the same call).
    // A null task or one already held is refused and logged.
    void addTask(ITask* task);
    // Inserts at the front of the live list (a task added during updateTasks first runs in the next call).
    void addTaskFront(ITask* task);

    // The per-frame step: deletes the tasks that finished in the previous call, then steps every enabled task.
    void updateTasks(float dt);

    size_t getLiveCount() const { return m_live.size(); }
    size_t getFinishedCount() const { return m_finished.size(); }

private:
    bool accepts(const ITask* task) const;
    void deleteFinished();

    std::list<ITask*> m_live;
    std::list<ITask*> m_finished;
};
