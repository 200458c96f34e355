#include "story/CMissionManager.h"

#include "common/FormatText.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "world/CCityManager.h"

#include "base/CCConsole.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kGeneralMission = 0;
constexpr int kCityMission = 1;

void appendLine(CTextBuffer& buffer, const char* format, const TMissionDefinition& m, int type)
{
    char line[1024];
    formatText(line, sizeof line, format, m.id, type, m.live, m.complete, m.publish, m.picid, m.food);
    buffer.appendText(line);
}

} // namespace

CMissionManager* CMissionManager::getInstance()
{
    static CMissionManager instance;
    return &instance;
}

TMissionDefinition* CMissionManager::addDefinition(const TMissionDefinition& definition)
{
    if (TMissionDefinition* known = findMissionById(definition.id)) {
        *known = definition;
        return known;
    }
    m_definitions.push_back(definition);
    return &m_definitions.back();
}

TMissionDefinition* CMissionManager::findMissionById(int id)
{
    return const_cast<TMissionDefinition*>(std::as_const(*this).findMissionById(id));
}

const TMissionDefinition* CMissionManager::findMissionById(int id) const
{
    auto found = std::find_if(m_definitions.begin(), m_definitions.end(),
                              [id](const TMissionDefinition& m) { return m.id == id; });
    return found == m_definitions.end() ? nullptr : &*found;
}

void CMissionManager::addCityMission(int id)
{
    if (findMissionById(id))
        m_cityMissions.push_back(id);
}

void CMissionManager::resetStates()
{
    m_current = -1;
    m_cityMissions.clear();
    for (TMissionDefinition& m : m_definitions) {
        m.live = 0;
        m.complete = 0;
        m.publish = 0;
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
    for (const TMissionDefinition& m : m_definitions)
        if (!m.cityMission)
            appendLine(buffer, "   <mission id=\"%d\"type=\"%d\"live=\"%d\"complate=\"%d\"publish=\"%d\"/>\n", m,
                       kGeneralMission);
    for (int id : m_cityMissions) {
        const TMissionDefinition* m = findMissionById(id);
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
        TMissionDefinition* m = findMissionById(e.attributeInt("id", -1));
        if (!m) {
            cocos2d::log("save: mission %d has no definition; the rest of the missions are not read",
                         e.attributeInt("id", -1));
            return;
        }
        m->live = e.attributeInt("live", 0);
        m->complete = e.attributeInt("complate", 0);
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
