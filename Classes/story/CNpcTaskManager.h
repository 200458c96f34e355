#pragma once

#include <array>
#include <optional>
#include <string_view>

class CTextBuffer;
class CXMLNode;

// The flags of one NPC task that the NPCs and the screens consult.
struct TNpcTask {
    int id = 0;
    int publish = 0;
    int complete = 0;
};

// The NPC tasks 0..56 named by config/npctask/npctasklist.xml, with their publish and complete flags.
class CNpcTaskManager {
public:
    static constexpr int kTaskCount = 57; // ids 0..56; 57 stands for no task

    static CNpcTaskManager* getInstance();

    // Null outside 0..56 or for a task the list does not name.
    TNpcTask* getTask(int id);
    // Reads the task list text: one task per child of "tasklist", at most 57. False when it does not parse.
    bool loadTaskListText(std::string_view text);
    // Every task back to (0, 0).
    void resetFlags();

    // The npctaskinfo block: one line per task the list names.
    void writeSaveBlock(CTextBuffer& buffer) const;
    // Reads the npctask children; ids outside 0..56, or naming no task, are skipped with a log line.
    void readSaveBlock(const CXMLNode& element);

private:
    CNpcTaskManager();

    std::array<std::optional<TNpcTask>, kTaskCount> m_tasks{};
};
