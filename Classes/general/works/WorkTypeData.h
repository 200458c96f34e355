#pragma once

#include "general/works/CFightWorkData.h"
#include "general/works/AwayWorkData.h"
#include "general/works/CBackWalkPath.h"
#include "general/works/CWalkPath.h"
#include "general/works/DispatchWorkData.h"
#include "general/works/TransportWorkData.h"
#include "general/works/CWorkDiplomacyData.h"

#include <memory>
#include <variant>
#include <vector>

class CArmyUnit;
class CCity;
class CGeneral;
class CWork;

// The data of each work type, held by value in the work record. A type that has no entry yet keeps none.

// Development (0..4) and intelligence (10) inside the general's city.
struct TCityWorkData {
    int bonus = 0; // this month's gain is multiplied; rolled on day 1, never saved
    int workpos = 0;
    int persistent = 0;
    int intellpoint = 0;
};

// A city's convoy of money and food (8).
struct TConvoyData {
    CCity* target = nullptr;
    std::unique_ptr<CWalkPath> path;
};

// Research (9).
struct TResearchData {
    int techid = 0;
    int neceday = 0;
    CGeneral* assistant = nullptr;
};

// Training of one garrison unit (16).
struct TTrainingData {
    CArmyUnit* unit = nullptr;
    int armytype = 0;
    int persistent = 0;
};

// Going to another own city (17).
struct TGoToCityData {
    int cityx = 0;
    int cityy = 0;
    CCity* target = nullptr;
    std::unique_ptr<CBackWalkPath> backPath;
};

// Relocating with the capital (18).
struct TRelocationData {
    static constexpr int kMaxParty = 400;
    int cityx = 0;
    int cityy = 0;
    CCity* oldCity = nullptr;
    CCity* target = nullptr;
    std::vector<int> party; // general ids, at most kMaxParty
    std::unique_ptr<CBackWalkPath> backPath;
};

// Chance happenings of an idle officer (20).
struct TIdleHappeningData {
    int itempresenttype = 0;
};

// Followers (21 of a fight, 22 of a relocation, 23 of a research).
struct TFollowerData {
    CGeneral* master = nullptr;
    int armyindex = 0;
};

// A called visitor's walk (32) and refugees moving between cities (33).
struct TTripData {
    CCity* startCity = nullptr;
    CCity* target = nullptr;
    int people = 0;
    int safety = 0;
    int support = 0;
    std::unique_ptr<CWalkPath> path;
};

// Conscription (5): recruits turned into soldiers of one army type on day 30.
struct TConscriptData {
    int armytype = 0;
    int soldiers = 0;
    int isusedliteitem = 0; // 1: a recruitment item raised them, the city's recruits were not used
};

// Walking home (12): the route, built on the first update.
struct TWalkBackData {
    std::unique_ptr<CBackWalkPath> path;
};

// A city's defending force (7) against an attacking fight work.
struct TReinforceData {
    CWork* targetFight = nullptr;
};

using TWorkTypeData = std::variant<std::monostate, TCityWorkData, TConvoyData, TResearchData, TTrainingData,
                                   TGoToCityData, TRelocationData, TIdleHappeningData, TFollowerData, TTripData,
                                   TSearchData, TEmployData, TMissionData, TIntrigueData, TEnvoyData,
                                   TConscriptData, TWalkBackData, TReinforceData, TFightData, TAlienateData,
                                   TCajoleData, TDispatchData, TDestroyCityData, TDiplomacyData, TTransportData>;
