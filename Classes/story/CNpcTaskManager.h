#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CMission;
class CTextBuffer;
class CXMLNode;
struct TMissionInfo;

// The NPC tasks 0..56 named by config/npctask/npctasklist.xml: each a mission script whose publish and
// complete flags the NPCs and the screens consult, and the one NPC mission that runs.
class CNpcTaskManager {
public:
    static constexpr int kTaskCount = 57; // ids 0..56; 57 stands for no task
    static constexpr const char* kTaskListPath = "config/npctask/npctasklist.xml";

    static CNpcTaskManager* getInstance();

    // Null outside 0..56 or for a task the list does not name. The definition's `complate` is the done flag.
    TMissionInfo* getTask(int id);
    const TMissionInfo* getTask(int id) const;
    // Offered and not done.
    bool isTaskOpen(int id) const;
    // Reads the task list file and its scripts; a list that is missing or does not parse, or a script that does
    // not parse, stops the program, naming the file (requireShippedXml). A task whose script is missing has no
    // steps.
    void loadTaskList();
    // The same over a list text: one task per child of "tasklist", at most 57, each script read from
    // config/npctask/ by its "filename". False when the text does not parse (the tasks stay as they were).
    bool loadTaskListText(std::string_view text);
    // Every task back to (0, 0).
    void resetFlags();

    // Makes a mission of the definition the running NPC mission; the mission it replaces is deleted, and its
    // steps' screen callbacks, which hold weak tokens, reach it no more. Nothing for a null definition.
    void startTask(TMissionInfo* definition, const std::vector<std::string>& arguments);
    // Steps the running NPC mission; a finished one is released and deleted in the same frame.
    void update(float dt);
    CMission* getRunningMission() const { return m_running.get(); }
    // Deletes the running mission without finishing it (a new game or a load).
    void dropRunningMission();

    // The npctaskinfo block: one line per task the list names.
    void writeSaveBlock(CTextBuffer& buffer) const;
    // Reads the npctask children; ids outside 0..56, ids naming no task, and elements missing "id", "publish"
    // or "complete" are skipped with a log line.
    void readSaveBlock(const CXMLNode& element);

private:
    CNpcTaskManager();

    std::unique_ptr<CMission> m_running;
    std::array<std::unique_ptr<TMissionInfo>, kTaskCount> m_tasks;
};
