#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "story/TMissionInfo.h"

class CCity;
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

    // Reads the task list and every script it names; a script's position in the list is its id. A refused
    // script leaves fewer definitions (each refusal has its log line); a list that is missing or no XML, or a
    // script that is no XML, stops the program, naming the file (requireShippedXml). Replaces what was read.
    void loadTaskList();
    // The same over a task list text; the scripts are still read from the task folder.
    void loadTaskListText(const std::string& text);

    // Where each definition goes; a later definition of an id replaces the earlier one in place, so a work that
    // holds the record keeps it. A template (types 10..20, 98, 99, 101) becomes its type's template; the city
    // slots are made from the templates by buildCitySlots.
    TMissionInfo* addDefinition(const TMissionInfo& definition);
    TMissionInfo* findMissionById(int id);
    const TMissionInfo* findMissionById(int id) const;
    // The first definition whose name is the text, byte for byte.
    TMissionInfo* findMissionByName(const std::string& name);
    std::size_t getDefinitionCount() const { return m_definitions.size(); }
    // The offered city missions, as ids into the definitions.
    const std::vector<int>& getCityMissions() const { return m_cityMissions; }
    const std::vector<int>& getUpgradeMissions() const { return m_upgradeMissions; }
    void addCityMission(int id);
    // The June story mission of the player's capital is offered (or was armed by hand).
    bool isCapitalEventArmed() const { return m_capitalEventArmed || isType101Offered(); }
    void setCapitalEventArmed(bool armed) { m_capitalEventArmed = armed; }
    // The month's city event of a kind with its struck cities: the disaster missions of the player's cities.
    void onCityEvent(int kind, const std::vector<CCity*>& cities) { offerDisasterMissions(kind, cities); }

    // ---- city slots: every enabled city keeps one copy of each template (CMissionCitySlots.cpp)
    static constexpr int kCityRows = 108;
    static constexpr int kSlotCount = 14;
    static constexpr int kUpgradeSlot = 10;
    static constexpr int kMonth1Slot = 11;
    static constexpr int kPlagueSlot = 12;
    static constexpr int kMonth6Slot = 13;
    // The template type of a slot: 10..19, 20, 99, 98, 101.
    static int slotTemplateType(int slot);
    const TMissionInfo* getTemplate(int type) const;
    TMissionInfo* getCitySlot(int cityId, int slot);
    const TMissionInfo* getCitySlot(int cityId, int slot) const;
    // Remakes every slot from the templates; a missing template is logged once and leaves its slots empty.
    void buildCitySlots();
    void offerDisasterMissions(int kind, const std::vector<CCity*>& cities);
    void offerFoodMission(CCity* city);
    void offerUpgradeMissions();
    void openType99Mission();
    void openType101Mission();
    void openPestilenceMission();
    void closeType99Missions() { closeSlotOfEveryCity(kMonth1Slot); }
    void closeType101Missions() { closeSlotOfEveryCity(kMonth6Slot); }
    void closePestilenceMissions() { closeSlotOfEveryCity(kPlagueSlot); }
    bool isType99Offered() const { return capitalSlotOffered(kMonth1Slot); }
    bool isType101Offered() const { return capitalSlotOffered(kMonth6Slot); }
    bool isPestilenceOffered() const { return capitalSlotOffered(kPlagueSlot); }
    // The month end of the city missions, after the disasters.
    void expireCityMissions();
    // The food the food mission asks at that difficulty, by a single-precision factor.
    static float missionDifficultyFactor(int difficulty);

    // ---- the monthly publication (CMissionPublication.cpp)
    bool checkTrigger(CCity* city, const TMissionInfo& d) const;
    void publishMonthlyMissions();
    void publishOnePerClass(int missionClass, std::vector<TMissionInfo*>& candidates);
    // Offered missions but those of class 7 and 8, then the capital's offered special slots.
    int collectOfferedMissions(std::vector<TMissionInfo*>& list) const;
    // After the month's days: the general missions count down and expire, the special slots close.
    void monthEnd();
    static void publish(TMissionInfo& m);
    static void close(TMissionInfo& m);
    static bool isOffered(const TMissionInfo& m) { return m.publish == 1 && m.complate == 0; }

    // The month's follow-up script, built anew each month: while the report log holds lines when the player's
    // turn begins, a step that opens it (and the month's contest after it) with the text given.
    void addOpenUIStep(const std::string& text);
    // Runs the follow-up script as the current mission when it has a step.
    void startFollowUp();
    const TMissionInfo& followUp() const { return m_followUp; }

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
    // Reads the mission lines of a missioninfo element; a line with an unknown id or a bad value is skipped.
    void load(const CXMLNode& element);
    // The missions a stage offers from its first day, in the lines of the missioninfo block; unlike a restored
    // game the month's publications still start fresh.
    void offerStageMissions(const CXMLNode& element);

private:
    // The report log kind an expired mission's punishment is written under.
    static constexpr int kExpiryReportKind = 6;

    CMissionManager();
    void closeSlotOfEveryCity(int slot);
    bool capitalSlotOffered(int slot) const;
    void offerCapitalEvent(int slot, int host, int month, int rate);
    int countOfferedOfClass(int missionClass) const;
    void expireGeneralMission(TMissionInfo& m);
    void loadLine(const CXMLNode& e);

    std::vector<std::unique_ptr<TMissionInfo>> m_definitions;
    std::vector<int> m_cityMissions;
    std::unique_ptr<CMission> m_current;
    TMissionInfo m_followUp{0};
    std::vector<int> m_upgradeMissions;
    std::map<int, std::unique_ptr<TMissionInfo>> m_templates;
    std::array<std::unique_ptr<TMissionInfo>, kCityRows * kSlotCount> m_slots;
    bool m_capitalEventArmed = false;
    int m_publicationStarted = 0;
    int m_month1Started = 0;
    int m_month6Started = 0;
};
