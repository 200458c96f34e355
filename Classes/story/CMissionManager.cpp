#include "story/CMissionManager.h"

#include "common/FileIO.h"
#include "common/FormatText.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "story/CMission.h"
#include "story/MissionScriptReader.h"
#include "world/CCityManager.h"

#include "base/CCConsole.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int kGeneralMission = 0;
constexpr int kCityMission = 1;

void appendLine(CTextBuffer& buffer, const char* format, const TMissionInfo& m, int type)
{
    char line[1024];
    formatText(line, sizeof line, format, m.id, type, m.live, m.complate, m.publish, m.picid, m.food);
    buffer.appendText(line);
}

} // namespace

CMissionManager* CMissionManager::getInstance()
{
    static CMissionManager instance;
    return &instance;
}

CMissionManager::CMissionManager() = default;

CMissionManager::~CMissionManager() = default;

void CMissionManager::loadTaskList()
{
    const std::string text = readResourceText(kTaskListPath);
    if (text.empty()) {
        cocos2d::logWarning("missions: %s not read; no missions", kTaskListPath);
        return;
    }
    loadTaskListText(text);
}

void CMissionManager::loadTaskListText(const std::string& text)
{
    clear();
    const CXMLDocment document(text.c_str(), 0, kTaskListPath);
    const CXMLNode list = document.firstElement("tasklist");
    if (!list)
        return;
    int index = 0;
    for (CXMLNode e = list.firstChild("task"); e; e = e.nextSiblingNamed("task"), ++index) {
        const char* file = e.attribute("filename");
        // A file name is a name inside the task folder, never a path out of it.
        if (!file || !*file || std::strchr(file, '/') || std::strchr(file, '\\') || std::strstr(file, "..")) {
            cocos2d::log("missions: task %d of %s names no file of the task folder", index, kTaskListPath);
            continue;
        }
        TMissionInfo definition(index);
        const std::string path = std::string(kTaskFolder) + file;
        if (!readMissionScript(definition, path.c_str()))
            continue;
        definition.id = index;
        if (!findMissionById(index))
            addDefinition(definition);
    }
}

TMissionInfo* CMissionManager::addDefinition(const TMissionInfo& definition)
{
    if (TMissionInfo* known = findMissionById(definition.id)) {
        *known = definition;
        return known;
    }
    m_definitions.push_back(std::make_unique<TMissionInfo>(definition));
    return m_definitions.back().get();
}

TMissionInfo* CMissionManager::findMissionById(int id)
{
    return const_cast<TMissionInfo*>(std::as_const(*this).findMissionById(id));
}

const TMissionInfo* CMissionManager::findMissionById(int id) const
{
    for (const auto& m : m_definitions)
        if (m->id == id)
            return m.get();
    return nullptr;
}

TMissionInfo* CMissionManager::findMissionByName(const std::string& name)
{
    for (const auto& m : m_definitions)
        if (!m->cityMission && m->name == name)
            return m.get();
    return nullptr;
}

void CMissionManager::addCityMission(int id)
{
    if (findMissionById(id))
        m_cityMissions.push_back(id);
}

void CMissionManager::startMission(TMissionInfo* definition, const std::vector<std::string>* initialTexts)
{
    if (!definition)
        return;
    // The mission that was current is not stepped again; its steps' screens reach it no more.
    m_current = std::make_unique<CMission>();
    m_current->build(definition, initialTexts);
}

void CMissionManager::update(float dt)
{
    if (!m_current || m_current->update(dt) != ITask::TASK_FINISHED)
        return;
    // Released before it is told, so a finish callback that starts another mission keeps it.
    std::unique_ptr<CMission> done = std::move(m_current);
    done->finish();
}

void CMissionManager::resetStates()
{
    m_current.reset();
    m_cityMissions.clear();
    for (auto& m : m_definitions) {
        m->live = 0;
        m->complate = 1;
        m->publish = 0;
    }
}

void CMissionManager::clear()
{
    resetStates();
    m_definitions.clear();
}

void CMissionManager::save(CTextBuffer& buffer) const
{
    buffer.appendText("<missioninfo>\n");
    for (const auto& m : m_definitions)
        if (!m->cityMission)
            appendLine(buffer, "   <mission id=\"%d\"type=\"%d\"live=\"%d\"complate=\"%d\"publish=\"%d\"/>\n", *m,
                       kGeneralMission);
    for (int id : m_cityMissions) {
        const TMissionInfo* m = findMissionById(id);
        if (m && m->live != 0)
            appendLine(
                buffer,
                "   <mission id=\"%d\"type=\"%d\"live=\"%d\"complate=\"%d\"publish=\"%d\"picid=\"%d\"food=\"%d\"/>\n",
                *m, kCityMission);
    }
    buffer.appendText("</missioninfo>\n");
}

void CMissionManager::load(const CXMLNode& element)
{
    if (!element)
        return;
    for (CXMLNode e = element.firstChild("mission"); e; e = e.nextSibling()) {
        TMissionInfo* m = findMissionById(e.attributeInt("id", -1));
        if (!m) {
            cocos2d::log("save: mission %d has no definition; the rest of the missions are not read",
                         e.attributeInt("id", -1));
            return;
        }
        m->live = e.attributeInt("live", 0);
        m->complate = e.attributeInt("complate", 0);
        m->publish = e.attributeInt("publish", 0);
        m->picid = e.attributeInt("picid", m->picid);
        m->food = e.attributeInt("food", m->food);
        m->money = e.attributeInt("money", m->money);
        if (e.attribute("cityid"))
            m->city = CCityManager::getInstance()->findCity(e.attributeInt("cityid", -1));
        // The capital's special slots (type 2) live in the cities' mission slots, which are not kept yet.
        if (e.attributeInt("type", kGeneralMission) == kCityMission)
            m_cityMissions.push_back(m->id);
    }
}
