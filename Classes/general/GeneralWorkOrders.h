#pragma once

#include <vector>

class CArmyUnit;
class CCamp;
class CCity;
class CGeneral;
class CTroops;
class CWork;
struct TMissionInfo;

// What a work starter hands to the work it starts: the type and that type's arguments, in the order the
// starter takes them. Fields a type does not use stay empty.
struct TWorkOrder {
    int type = -1;
    int kind = -1; // a diplomacy work's kind; -1 leaves it open
    std::vector<int> values;
    CCity* city = nullptr;      // target city, or the city a trip starts from
    CCity* otherCity = nullptr; // the city a trip goes to
    CCamp* camp = nullptr;      // target camp
    CCamp* otherCamp = nullptr; // the camp an alienation turns the target from
    CGeneral* general = nullptr;
    CWork* targetWork = nullptr;
    const CTroops* troops = nullptr;
    CArmyUnit* unit = nullptr;
    const TMissionInfo* mission = nullptr;
    std::vector<CGeneral*> generals;
    std::vector<int> ids;
    bool atPosition = false;
    int x = 0;
    int y = 0;
};

// Starts works of every type. Until the work types arrive the built-in starter only gives the work its
// type with a fresh phase and state.
class IWorkStarter {
public:
    virtual ~IWorkStarter() = default;
    virtual void start(CWork& work, const TWorkOrder& order);
};

IWorkStarter& workStarter();
// Installs a starter (null restores the built-in one); returns the previous one. The caller keeps ownership.
IWorkStarter* setWorkStarter(IWorkStarter* starter);
