#include "story/CMissionManager.h"

#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "common/ReportLog.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "story/CMission.h"
#include "story/MissionScriptReader.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "base/CCConsole.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int kGeneralMission = 0;
constexpr int kCityMission = 1;
constexpr int kSpecialSlot = 2;

bool isTemplateType(int type)
{
    return (type >= 10 && type <= 20) || type == 98 || type == 99 || type == 101;
}

void setNotActive(TMissionInfo& m)
{
    m.live = 0;
    m.complate = 1;
    m.publish = 0;
}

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
    requireShippedXml(kTaskListPath, text);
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
        if (isTemplateType(definition.type) || !findMissionById(index))
            addDefinition(definition);
    }
    buildCitySlots();
}

TMissionInfo* CMissionManager::addDefinition(const TMissionInfo& definition)
{
    // A template stands for the cities' copies; a later one of its type replaces it.
    if (!definition.cityMission && isTemplateType(definition.type)) {
        auto& slot = m_templates[definition.type];
        slot = std::make_unique<TMissionInfo>(definition);
        return slot.get();
    }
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
    return id > 0 ? getCitySlot(id / 65536, id % 65536) : nullptr;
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
    // One entry per mission: a second offer restarts its counter, it is not counted down twice.
    if (findMissionById(id) && std::find(m_cityMissions.begin(), m_cityMissions.end(), id) == m_cityMissions.end())
        m_cityMissions.push_back(id);
}

void CMissionManager::startMission(TMissionInfo* definition, const std::vector<std::string>* initialTexts)
{
    if (!definition)
        return;
    // The replaced mission is deleted; its steps' screen callbacks hold weak tokens and reach it no more.
    std::unique_ptr<CMission> replaced = std::move(m_current);
    replaced.reset();
    m_current = std::make_unique<CMission>();
    m_current->build(definition, initialTexts);
}

void CMissionManager::addOpenUIStep(const std::string& text)
{
    if (!CReportLog::getInstance()->hasLines())
        return;
    auto step = std::make_shared<TMissionStepInfo>();
    step->kind = missionkind::kOpenUI;
    TMissionOperand operand;
    operand.text = text;
    step->operands.push_back(std::move(operand));
    m_followUp.steps.push_back(std::move(step));
}

void CMissionManager::startFollowUp()
{
    // Without a step there is nothing to follow up, and the mission the player runs stays his.
    if (!m_followUp.steps.empty())
        startMission(&m_followUp);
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
    m_followUp.steps.clear();
    m_cityMissions.clear();
    m_upgradeMissions.clear();
    m_publicationStarted = 0;
    m_month1Started = 0;
    m_month6Started = 0;
    for (auto& m : m_definitions)
        setNotActive(*m);
    for (auto& m : m_slots)
        if (m) {
            setNotActive(*m);
            m->city = CCityManager::getInstance()->findCity(m->id / 65536);
        }
}

void CMissionManager::clear()
{
    resetStates();
    m_definitions.clear();
    m_templates.clear();
    for (auto& m : m_slots)
        m.reset();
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
    for (int slot : {kMonth1Slot, kPlagueSlot, kMonth6Slot})
        for (int c = 1; c < kCityRows; ++c) {
            const TMissionInfo* m = getCitySlot(c, slot);
            if (!m || !isOffered(*m) || m->live == 0)
                continue;
            char line[1024];
            const char* format =
                slot == kPlagueSlot
                    ? "   <mission id=\"%d\"type=\"%d\"live=\"%d\"complate=\"0\"publish=\"1\"picid=\"%d\""
                      "food=\"%d\"cityid=\"%d\"money=\"%d\"/>\n"
                    : "   <mission id=\"%d\"type=\"%d\"live=\"%d\"complate=\"0\"publish=\"1\"picid=\"%d\""
                      "food=\"%d\"/>\n";
            formatText(line, sizeof line, format, m->id, kSpecialSlot, m->live, m->picid, m->food,
                       m->city ? m->city->getId() : 0, m->money);
            buffer.appendText(line);
        }
    buffer.appendText("</missioninfo>\n");
}

void CMissionManager::load(const CXMLNode& element)
{
    // A restored game is under way: its next month publishes and opens the seasonal missions as the game that
    // was saved would have, so a save resumes where it was taken. The flags themselves are not saved.
    m_publicationStarted = 1;
    m_month1Started = 1;
    m_month6Started = 1;
    if (!element)
        return;
    for (CXMLNode e = element.firstChild("mission"); e; e = e.nextSiblingNamed("mission"))
        loadLine(e);
}

void CMissionManager::offerStageMissions(const CXMLNode& element)
{
    if (!element)
        return;
    for (CXMLNode e = element.firstChild("mission"); e; e = e.nextSiblingNamed("mission"))
        loadLine(e);
}

// One saved line; a line that names no definition, lacks a required value or holds one out of range is skipped
// with a log line, and the reading goes on.
void CMissionManager::loadLine(const CXMLNode& e)
{
    for (const char* required : {"id", "type", "live", "complate", "publish"})
        if (!e.attribute(required)) {
            cocos2d::log("save: a mission line without \"%s\" is skipped", required);
            return;
        }
    const int id = e.attributeInt("id", -1);
    TMissionInfo* m = findMissionById(id);
    if (!m) {
        cocos2d::log("save: mission %d has no definition; the line is skipped", id);
        return;
    }
    const int type = e.attributeInt("type", -1);
    const int live = e.attributeInt("live", -1);
    const int complete = e.attributeInt("complate", -1);
    const int publish = e.attributeInt("publish", -1);
    const bool special = type == kSpecialSlot;
    CCity* city = nullptr;
    if (e.attribute("cityid")) {
        city = CCityManager::getInstance()->findCity(e.attributeInt("cityid", -1));
        if (!city) {
            cocos2d::log("save: mission %d names no city; the line is skipped", id);
            return;
        }
    }
    const bool typeFits =
        type == kGeneralMission ? !m->cityMission : (type == kCityMission || special) && m->cityMission;
    if (!typeFits || live < 0 || live > 100000 || (complete != 0 && complete != 1) || (publish != 0 && publish != 1)) {
        cocos2d::log("save: mission %d holds a value out of range; the line is skipped", id);
        return;
    }
    m->live = live;
    m->complate = complete;
    m->publish = publish;
    m->picid = e.attributeInt("picid", m->picid);
    m->food = e.attributeInt("food", m->food);
    m->money = e.attributeInt("money", m->money);
    if (city)
        m->city = city;
    // A special slot is restored where the line names it; every other city keeps its own copy.
    if (type == kCityMission)
        addCityMission(m->id);
}
