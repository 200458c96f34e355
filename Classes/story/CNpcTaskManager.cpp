#include "story/CNpcTaskManager.h"

#include "common/FileIO.h"
#include "common/FormatText.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"

#include "base/CCConsole.h"

#include <string>

namespace {

constexpr const char* kTaskListPath = "config/npctask/npctasklist.xml";

} // namespace

CNpcTaskManager* CNpcTaskManager::getInstance()
{
    static CNpcTaskManager instance;
    return &instance;
}

CNpcTaskManager::CNpcTaskManager()
{
    const std::string text = readResourceText(kTaskListPath);
    if (text.empty() || !loadTaskListText(text))
        cocos2d::logWarning("npc tasks: %s not read; no NPC tasks", kTaskListPath);
}

TNpcTask* CNpcTaskManager::getTask(int id)
{
    if (id < 0 || id >= kTaskCount || !m_tasks[id])
        return nullptr;
    return &*m_tasks[id];
}

bool CNpcTaskManager::loadTaskListText(std::string_view text)
{
    const std::string copy(text);
    const CXMLDocment document(copy.c_str());
    if (!document.loaded())
        return false;
    m_tasks.fill(std::nullopt);
    int id = 0;
    const CXMLNode list = document.firstElement("tasklist");
    for (CXMLNode e = list ? list.firstChild("task") : CXMLNode(); e; e = e.nextSibling()) {
        if (id == kTaskCount) {
            cocos2d::log("npc tasks: the list names more than %d tasks; the rest are dropped", kTaskCount);
            break;
        }
        m_tasks[id] = TNpcTask{id, 0, 0};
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
            task->complete = 0;
        }
}

void CNpcTaskManager::writeSaveBlock(CTextBuffer& buffer) const
{
    buffer.appendText("<npctaskinfo>\n");
    char line[1024];
    for (const auto& task : m_tasks)
        if (task) {
            formatText(line, sizeof line, "   <npctask id=\"%d\"publish=\"%d\"complete=\"%d\"/>\n", task->id,
                       task->publish, task->complete);
            buffer.appendText(line);
        }
    buffer.appendText("</npctaskinfo>\n");
}

void CNpcTaskManager::readSaveBlock(const CXMLNode& element)
{
    if (!element)
        return;
    for (CXMLNode e = element.firstChild("npctask"); e; e = e.nextSiblingNamed("npctask")) {
        const int id = textToInt(e.attribute("id"));
        TNpcTask* task = e.attribute("id") ? getTask(id) : nullptr;
        if (!task) {
            cocos2d::log("save: NPC task %d is outside 0..56 or not listed; skipped", id);
            continue;
        }
        task->publish = textToInt(e.attribute("publish"));
        task->complete = textToInt(e.attribute("complete"));
    }
}
