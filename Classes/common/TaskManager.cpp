/*
 * Moves each task from the live list to the finished list once its Update reports the end, and
 * deletes it at the start of the next updateTasks or in the destructor. Both lists hold owning
 * pointers, so accepts searches both before a task is taken in.
 */
#include "common/TaskManager.h"

#include <algorithm>

#include "base/CCConsole.h"
#include "common/ITask.h"

CTaskManager* CTaskManager::getInstance()
{
    static CTaskManager* instance = new CTaskManager();
    return instance;
}

CTaskManager::CTaskManager() = default;

CTaskManager::~CTaskManager()
{
    deleteFinished();
    // Detached first, so a task destructor that calls back into the manager cannot change the list
    // being walked; deleteFinished does the same.
    std::list<ITask*> live;
    live.swap(m_live);
    for (ITask* task : live) delete task;
}

bool CTaskManager::accepts(const ITask* task) const
{
    // A task held twice would be stepped twice and deleted twice.
    if (task == nullptr) {
        cocos2d::log("CTaskManager: refused a null task");
        return false;
    }
    bool held = std::find(m_live.begin(), m_live.end(), task) != m_live.end() ||
                std::find(m_finished.begin(), m_finished.end(), task) != m_finished.end();
    if (held) cocos2d::log("CTaskManager: refused a task that is already held");
    return !held;
}

void CTaskManager::addTask(ITask* task)
{
    if (accepts(task)) m_live.push_back(task);
}

void CTaskManager::addTaskFront(ITask* task)
{
    if (accepts(task)) m_live.push_front(task);
}

void CTaskManager::deleteFinished()
{
    std::list<ITask*> finished;
    finished.swap(m_finished);
    for (ITask* task : finished) delete task;
}

void CTaskManager::updateTasks(float dt)
{
    deleteFinished();
    // std::list keeps this iterator valid while tasks add others at either end.
    for (auto it = m_live.begin(); it != m_live.end();) {
        ITask* task = *it;
        // A disabled task keeps its place in the list and is tested again in the next call.
        if (task->m_enabled == 0) {
            ++it;
            continue;
        }
        if (task->Update(dt) == ITask::TASK_FINISHED) {
            // Not deleted here, so the task's pointer stays valid for the rest of this call.
            m_finished.push_back(task);
            it = m_live.erase(it);
        } else {
            ++it;
        }
    }
}
