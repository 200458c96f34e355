/*
 * Holds the task definitions and drives the single NPC mission built from one of them. The first
 * use of the instance loads the list and its scripts; after that only the two flags of a
 * definition are changed here, by a reset or a loaded save. A started mission is stepped by update
 * until it reports that it has finished. The manager owns both the definitions and the mission,
 * and the mission must go before the definitions do.
 */
#include "story/CNpcTaskManager.h"

#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "common/ITask.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "general/StoryFolderName.h"
#include "story/CMission.h"
#include "story/MissionScriptReader.h"
#include "story/TMissionInfo.h"

#include "base/CCConsole.h"

#include <string>

namespace {

constexpr const char* kScriptFolder = "config/npctask/";

// Gives back a definition even when the script name is missing or refused, so the task still holds
// its place in the list and its flags can be saved.
std::unique_ptr<TMissionInfo> readTaskEntry(const CXMLNode& entry, int id)
{
    auto definition = std::make_unique<TMissionInfo>(id);
    const char* file = entry.attribute("filename");
    if (!file || !*file)
        cocos2d::log("npc tasks: task %d names no script; it has no steps", id);
    // The name is joined into a path: one plain file name of the script folder only.
    else if (!isSingleFolderName(file))
        cocos2d::log("npc tasks: task %d names \"%s\", which is not a plain file name; it has no steps", id, file);
    else
        readMissionScript(*definition, (std::string(kScriptFolder) + file).c_str());
    // The reader may have taken other values from the script; the list position is the id.
    definition->id = id;
    return definition;
}

} // namespace

CNpcTaskManager* CNpcTaskManager::getInstance()
{
    // Built on the first call, whose constructor reads the task files, so the resources must be
    // readable by then.
    static CNpcTaskManager instance;
    return &instance;
}

CNpcTaskManager::CNpcTaskManager()
{
    loadTaskList();
}

TMissionInfo* CNpcTaskManager::getTask(int id)
{
    // Null covers both an id out of range and a slot the list left empty, so callers need one test
    // only.
    return id >= 0 && id < kTaskCount ? m_tasks[static_cast<std::size_t>(id)].get() : nullptr;
}

const TMissionInfo* CNpcTaskManager::getTask(int id) const
{
    return id >= 0 && id < kTaskCount ? m_tasks[static_cast<std::size_t>(id)].get() : nullptr;
}

bool CNpcTaskManager::isTaskOpen(int id) const
{
    const TMissionInfo* task = getTask(id);
    return task && task->publish == 1 && task->complate == 0;
}

void CNpcTaskManager::loadTaskList()
{
    const std::string text = readResourceText(kTaskListPath);
    requireShippedXml(kTaskListPath, text);
    loadTaskListText(text);
}

bool CNpcTaskManager::loadTaskListText(std::string_view text)
{
    // The XML parser takes a terminated C string, which a string_view does not promise.
    const std::string copy(text);
    const CXMLDocment document(copy.c_str(), 0, kTaskListPath);
    // Leaves before anything is cleared, so a failed parse costs neither the tasks nor the running
    // mission.
    if (!document.loaded())
        return false;
    // A running mission may point into a definition about to go.
    m_running.reset();
    for (auto& task : m_tasks)
        task.reset();
    // Ids come from the order of the list. Inserting an entry in the middle shifts the later ids,
    // and with them the meaning of flags in existing saves.
    int id = 0;
    const CXMLNode list = document.firstElement("tasklist");
    for (CXMLNode e = list ? list.firstChild("task") : CXMLNode(); e; e = e.nextSibling()) {
        // Tested before storing: ids 0..56 fill the array, and a 58th entry ends the loop.
        if (id == kTaskCount) {
            cocos2d::log("npc tasks: the list names more than %d tasks; the rest are dropped", kTaskCount);
            break;
        }
        m_tasks[static_cast<std::size_t>(id)] = readTaskEntry(e, id);
        ++id;
    }
    resetFlags();
    return true;
}

void CNpcTaskManager::resetFlags()
{
    for (auto& task : m_tasks)
        if (task) {
            task->publish = 0;
            task->complate = 0;
        }
}

void CNpcTaskManager::startTask(TMissionInfo* definition, const std::vector<std::string>& arguments)
{
    if (!definition)
        return;
    // The old mission is destroyed before the new one is created, so the two never exist together.
    m_running.reset();
    m_running = std::make_unique<CMission>();
    // The mission is built from a definition it does not own; loadTaskListText therefore drops the
    // mission before replacing definitions.
    m_running->build(definition, &arguments);
}

void CNpcTaskManager::update(float dt)
{
    if (!m_running || m_running->update(dt) != ITask::TASK_FINISHED)
        return;
    // Released before it is told, so a finish callback that starts another task keeps that one.
    std::unique_ptr<CMission> done = std::move(m_running);
    // Deleted when done goes out of scope, after the callback has returned.
    done->finish();
}

void CNpcTaskManager::dropRunningMission()
{
    m_running.reset();
}

void CNpcTaskManager::writeSaveBlock(CTextBuffer& buffer) const
{
    buffer.appendText("<npctaskinfo>\n");
    char line[1024];
    for (const auto& task : m_tasks)
        if (task) {
            formatText(line, sizeof line, "   <npctask id=\"%d\"publish=\"%d\"complete=\"%d\"/>\n", task->id,
                       task->publish, task->complate);
            buffer.appendText(line);
        }
    buffer.appendText("</npctaskinfo>\n");
}

void CNpcTaskManager::readSaveBlock(const CXMLNode& element)
{
    if (!element)
        return;
    for (CXMLNode e = element.firstChild("npctask"); e; e = e.nextSiblingNamed("npctask")) {
        // All three are required before anything is written, so an incomplete element cannot
        // change just one flag.
        if (!e.attribute("id") || !e.attribute("publish") || !e.attribute("complete")) {
            cocos2d::log("save: an NPC task lacks its id, publish or complete value; skipped");
            continue;
        }
        const int id = textToInt(e.attribute("id"));
        TMissionInfo* task = getTask(id);
        if (!task) {
            cocos2d::log("save: NPC task %d is outside 0..56 or not listed; skipped", id);
            continue;
        }
        // The numbers are stored as read. Since isTaskOpen wants exactly 1 and 0, any other pair
        // counts as not open. Tasks absent from the block keep their flags.
        task->publish = textToInt(e.attribute("publish"));
        task->complate = textToInt(e.attribute("complete"));
    }
}
