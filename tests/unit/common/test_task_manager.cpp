#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "HeadlessDirector.h"
#include "base/CCDirector.h"
#include "common/ITask.h"
#include "common/TaskManager.h"

namespace {

// A task that logs each update and returns what its script says.
class ScriptedTask : public ITask {
public:
    ScriptedTask(std::vector<std::string>* log, std::string name, std::function<int(ScriptedTask&)> script)
        : m_log(log), m_name(std::move(name)), m_script(std::move(script))
    {
    }
    ~ScriptedTask() override { m_log->push_back("delete " + m_name); }
    int Update(float) override
    {
        m_log->push_back(m_name);
        ++calls;
        return m_script(*this);
    }
    int calls = 0;

private:
    std::vector<std::string>* m_log;
    std::string m_name;
    std::function<int(ScriptedTask&)> m_script;
};

using Log = std::vector<std::string>;

TEST(TaskManager, BaseStartsAtStateZeroAndEnabled)
{
    Log log;
    ScriptedTask t(&log, "t", [](ScriptedTask&) { return 0; });
    EXPECT_EQ(t.m_state, 0);
    EXPECT_EQ(t.m_enabled, 1);
    t.setEnabled(0);
    EXPECT_EQ(t.isEnabled(), 0);
}

TEST(TaskManager, OnlyThreeFinishesAndTheTaskIsDeletedOneCallLater)
{
    for (int result : {0, 1, 2, 4, -1}) {
        Log log;
        CTaskManager manager;
        manager.addTask(new ScriptedTask(&log, "t", [result](ScriptedTask&) { return result; }));
        for (int i = 0; i < 3; ++i) manager.updateTasks(0.1f);
        EXPECT_EQ(log, (Log{"t", "t", "t"})) << result;
        EXPECT_EQ(manager.getLiveCount(), 1u) << result;
    }
    Log log;
    CTaskManager manager;
    manager.addTask(new ScriptedTask(&log, "t", [](ScriptedTask&) { return ITask::TASK_FINISHED; }));
    manager.updateTasks(0.1f);
    // Finished in this call, alive until the start of the next one.
    EXPECT_EQ(log, (Log{"t"}));
    EXPECT_EQ(manager.getFinishedCount(), 1u);
    manager.updateTasks(0.1f);
    EXPECT_EQ(log, (Log{"t", "delete t"}));
    manager.updateTasks(0.1f); // an empty list only deletes (nothing now)
    EXPECT_EQ(log.size(), 2u);
}

TEST(TaskManager, DisabledTasksAreKeptButNotStepped)
{
    Log log;
    CTaskManager manager;
    auto* t = new ScriptedTask(&log, "t", [](ScriptedTask&) { return ITask::TASK_FINISHED; });
    t->setEnabled(0);
    manager.addTask(t);
    for (int i = 0; i < 5; ++i) manager.updateTasks(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager.getLiveCount(), 1u);
    t->setEnabled(1);
    manager.updateTasks(0.1f);
    EXPECT_EQ(log, (Log{"t"}));
}

TEST(TaskManager, TasksAddedDuringTheWalk)
{
    Log log;
    CTaskManager manager;
    // "spawner" appends "back" (runs this call, after everything ahead of it) and inserts "front" (first runs
    // in the next call, then ahead of everyone).
    manager.addTask(new ScriptedTask(&log, "spawner", [&](ScriptedTask& self) {
        if (self.calls == 1) {
            manager.addTask(new ScriptedTask(&log, "back", [](ScriptedTask&) { return ITask::TASK_FINISHED; }));
            manager.addTaskFront(
                new ScriptedTask(&log, "front", [](ScriptedTask&) { return ITask::TASK_FINISHED; }));
        }
        return 0;
    }));
    manager.addTask(new ScriptedTask(&log, "other", [](ScriptedTask&) { return 0; }));
    manager.updateTasks(0.1f);
    EXPECT_EQ(log, (Log{"spawner", "other", "back"}));
    log.clear();
    manager.updateTasks(0.1f);
    EXPECT_EQ(log, (Log{"delete back", "front", "spawner", "other"}));
}

TEST(TaskManager, NullAndDoubleAddsAreRefused)
{
    Log log;
    CTaskManager manager;
    manager.addTask(nullptr);
    manager.addTaskFront(nullptr);
    auto* t = new ScriptedTask(&log, "t", [](ScriptedTask&) { return ITask::TASK_FINISHED; });
    manager.addTask(t);
    manager.addTaskFront(t);
    EXPECT_EQ(manager.getLiveCount(), 1u);
    manager.updateTasks(0.1f);
    // Adding a finished task again would have it stepped after its deletion.
    manager.addTask(t);
    EXPECT_EQ(manager.getLiveCount(), 0u);
    manager.updateTasks(0.1f);
    EXPECT_EQ(log, (Log{"t", "delete t"}));
}

TEST(TaskManager, DestructorDeletesWhatItStillHolds)
{
    Log log;
    {
        CTaskManager manager;
        manager.addTask(new ScriptedTask(&log, "live", [](ScriptedTask&) { return 0; }));
        manager.addTask(new ScriptedTask(&log, "done", [](ScriptedTask&) { return ITask::TASK_FINISHED; }));
        manager.updateTasks(0.1f);
    }
    EXPECT_EQ(log, (Log{"live", "done", "delete done", "delete live"}));
}

using TaskManagerFrames = HeadlessDirectorTest;

// Bound to the director's frame hook as the game does: input and task additions from a task run this frame,
// additions from a scheduled node callback wait for the next.
TEST_F(TaskManagerFrames, TasksAddedByScheduledCallbacksRunNextFrame)
{
    Log log;
    CTaskManager manager;
    cocos2d::Director::getInstance()->setFrameHook([&manager](float dt) { manager.updateTasks(dt); });
    auto* node = cocos2d::Node::create();
    scene->addChild(node);
    step(); // enter
    int frame = 0;
    node->schedule(
        [&](float) {
            if (frame == 2) {
                manager.addTask(
                    new ScriptedTask(&log, "from callback", [](ScriptedTask&) { return ITask::TASK_FINISHED; }));
            }
        },
        "spawn");
    auto frameMark = [&] { log.push_back("frame " + std::to_string(++frame)); };
    manager.addTask(new ScriptedTask(&log, "marker", [&](ScriptedTask&) {
        frameMark();
        return 0;
    }));
    step(4);
    // The callback's task, added in frame 2's scheduler pass, first runs in frame 3 and is deleted in frame 4.
    EXPECT_EQ(log, (Log{"marker", "frame 1", "marker", "frame 2", "marker", "frame 3", "from callback",
                        "delete from callback", "marker", "frame 4"}));
    cocos2d::Director::getInstance()->setFrameHook(nullptr);
}

} // namespace
