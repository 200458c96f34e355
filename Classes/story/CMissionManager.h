#pragma once

#include <cstddef>
#include <vector>

class CCity;
class CTextBuffer;
class CXMLNode;

// The runtime state of one mission definition: what the monthly code and the scripts change, and what the
// save keeps. The definitions themselves come from the mission scripts at start-up and are found by id.
struct TMissionDefinition {
    int id = 0;   // task-list position, or city id x 65536 + slot for a city's own missions
    int type = 0; // the script's mission type (99, 98 and 101 are the capital's special slots)
    int live = 0; // live counter in days
    int complete = 0;
    int publish = 0;
    int picid = 0;
    int food = 0;
    int money = 0;
    CCity* city = nullptr;    // the bound city, when the mission names one
    bool cityMission = false; // a city's own mission, offered through the city-mission list
};

// The campaign's missions: the general missions in list order, the offered city missions, and the current one.
class CMissionManager {
public:
    static CMissionManager* getInstance();

    // Where the mission-script reader puts each definition it builds; a later definition of an id replaces it.
    TMissionDefinition* addDefinition(const TMissionDefinition& definition);
    TMissionDefinition* findMissionById(int id);
    const TMissionDefinition* findMissionById(int id) const;
    const std::vector<TMissionDefinition>& getDefinitions() const { return m_definitions; }
    // The offered city missions, as ids into the definitions.
    const std::vector<int>& getCityMissions() const { return m_cityMissions; }
    void addCityMission(int id);
    // The June story mission of the player's capital is armed and not yet taken.
    bool isCapitalEventArmed() const { return m_capitalEventArmed; }
    void setCapitalEventArmed(bool armed) { m_capitalEventArmed = armed; }
    // The month's city event of a kind with its struck cities; no mission reacts to one yet.
    void onCityEvent(int /*kind*/, const std::vector<CCity*>& /*cities*/) {}

    // No current mission; every mission back to not live, not published, not complete; no city missions.
    void resetStates();
    // Drops every definition as well (a fresh start of the tables).
    void clear();

    // The missioninfo block: one line per general mission, then the city missions still live.
    void save(CTextBuffer& buffer) const;
    // Reads the mission lines of a missioninfo element; an id no definition bears ends the reading.
    void load(const CXMLNode& element);

private:
    CMissionManager() = default;

    std::vector<TMissionDefinition> m_definitions;
    std::vector<int> m_cityMissions;
    int m_current = -1;
    bool m_capitalEventArmed = false;
};
