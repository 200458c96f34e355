#pragma once

#include <map>
#include <vector>

class CArmyUnit;
class CCity;
class CGeneral;
class CTextBuffer;
class CWork;
class CXMLNode;

// What one fight between two marching works (or a work and a city) records: the experience each general earns,
// what each army unit brought, killed and lost as prisoners, and what a besieged city lost.
class CCombatStatistics {
public:
    struct TArmyInfo {
        int origin = 0; // soldiers when the fight began
        int kill = 0;
        int prison = 0;
    };
    // An army counter read from a save, kept until the works are bound (keyed by the unit's main general id).
    struct TPendingArmyInfo {
        int generalId = 0;
        int origin = 0;
        int kill = 0;
        int prison = 0;
    };

    CCombatStatistics() = default;
    // Records every unit with soldiers and a main general of both works, and their generals at 0 experience.
    CCombatStatistics(CWork* first, CWork* second, CCity* fought);
    virtual ~CCombatStatistics() = default;
    CCombatStatistics(const CCombatStatistics&) = default;
    CCombatStatistics& operator=(const CCombatStatistics&) = default;

    // Copies works, city, both maps and the damage counters; the works' ids and pending counters read from a
    // save stay this record's own.
    void assignWorksAndCounters(const CCombatStatistics& other);
    TArmyInfo* findArmyInfo(const CArmyUnit* unit);
    int* findGeneralExp(const CGeneral* general);
    // Sums the recorded counters over the work's units in use.
    void sumArmyInfo(const CWork* work, TArmyInfo& out) const;
    // Kills and prisoners of an unrecorded unit go to the first recorded unit with the same main general.
    void addKills(const CArmyUnit* unit, int n);
    void recordPrisoner(const CArmyUnit* unit);
    // Generals not recorded at the start of the fight earn nothing here.
    void addGeneralExp(const CGeneral* general, int n);
    // Adds the five losses when the city is the one this fight is about; other cities are ignored.
    void addCityDamage(const CCity* target, int defence, int agriculture, int business, int irrigation, int safety);

    // Reads the combatstatistics child of the node (nothing when absent). The works are bound later.
    int load(const CXMLNode& node);
    // Once every work is loaded: binds the works of att0 and att1 and hands the pending counters to their units.
    void bindWorks();
    void save(CTextBuffer& out) const;

    // The experience of a finished fight for both sides (result 3: the first work won); for results 2 and 3 the
    // losing side's work then releases its prisoners.
    void awardBattleExp(CWork* first, CWork* second, int result);

    CWork* firstWork = nullptr;
    CWork* secondWork = nullptr;
    CCity* city = nullptr;
    std::map<CGeneral*, int> generalExp;
    std::map<CArmyUnit*, TArmyInfo> armyInfo;
    int def = 0;
    int agr = 0;
    int bus = 0;
    int irr = 0;
    int saf = 0;
    int att0 = 0;
    int att1 = 0;
    std::vector<TPendingArmyInfo> pendingArmyInfo;
};
