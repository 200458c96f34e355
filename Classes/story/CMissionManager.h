#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "story/TMissionInfo.h"

class CMission;
class CTextBuffer;
class CXMLNode;

// The campaign's missions: the definitions read from the task list in list order, the offered city missions,
// and the one mission script that runs.
class CMissionManager {
public:
    static constexpr const char* kTaskListPath = "config/task/tasklist.txt";
    static constexpr const char* kTaskFolder = "config/task/";

    static CMissionManager* getInstance();
    ~CMissionManager();

    // Reads the task list and every script it names; a script's position in the list is its id. A missing list
    // or a refused script leaves fewer definitions (each refusal has its log line). Replaces what was read.
    void loadTaskList();
    // The same over a task list text; the scripts are still read from the task folder.
    void loadTaskListText(const std::string& text);

    // Where each definition goes; a later definition of an id replaces the earlier one in place, so a work that
    // holds the record keeps it.
    TMissionInfo* addDefinition(const TMissionInfo& definition);
    TMissionInfo* findMissionById(int id);
    const TMissionInfo* findMissionById(int id) const;
    // The first definition whose name is the text, byte for byte.
    TMissionInfo* findMissionByName(const std::string& name);
    std::size_t getDefinitionCount() const { return m_definitions.size(); }
    // The offered city missions, as ids into the definitions.
    const std::vector<int>& getCityMissions() const { return m_cityMissions; }
    void addCityMission(int id);
    // The June story mission of the player's capital is armed and not yet taken.
    bool isCapitalEventArmed() const { return m_capitalEventArmed; }
    void setCapitalEventArmed(bool armed) { m_capitalEventArmed = armed; }
    // The month's city event of a kind with its struck cities; no mission reacts to one yet.
    void onCityEvent(int /*kind*/, const std::vector<CCity*>& /*cities*/) {}

    // Makes a mission of the definition the current one (a mission that was current is no longer run) and
    // builds it; nothing for a null definition.
    void startMission(TMissionInfo* definition, const std::vector<std::string>* initialTexts = nullptr);
    // Steps the current mission once a frame; a finished one is released.
    void update(float dt);
    CMission* getCurrentMission() const { return m_current.get(); }

    // No current mission; every mission back to not live, not offered and finished; no city missions.
    void resetStates();
    // Drops every definition as well (a fresh start of the tables).
    void clear();

    // The missioninfo block: one line per general mission, then the city missions still live.
    void save(CTextBuffer& buffer) const;
    // Reads the mission lines of a missioninfo element; an id no definition bears ends the reading.
    void load(const CXMLNode& element);

private:
    CMissionManager();

    std::vector<std::unique_ptr<TMissionInfo>> m_definitions;
    std::vector<int> m_cityMissions;
    std::unique_ptr<CMission> m_current;
    bool m_capitalEventArmed = false;
};
