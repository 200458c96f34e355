#pragma once

#include "general/works/DiplomacyResult.h"
#include "general/works/CBackWalkPath.h"
#include "general/works/CWalkPath.h"
#include "general/works/SwayWorkData.h"

#include <memory>
#include <type_traits>

class CCamp;
class CCity;
class CGeneral;
struct TMissionInfo;

// The data of the works that take a general away from home.

// Searching an area for people and things (13), and a dispatched task's companion moving about its area (39).
struct TSearchData {
    int workarea = 0;
    int cityx = 0;
    int cityy = 0;
    CCity* target = nullptr;
    int inTargetCity = 0;
    // Companions only.
    int taskid = 0;
    int remaindtime = 0;
    int maingeneralid = 0;
    std::unique_ptr<CWalkPath> path;
    std::unique_ptr<CBackWalkPath> backPath;
};

// Winning a general over in his city: a free or serving one (14) or a captive (19).
struct TEmployData {
    int cityx = 0;
    int cityy = 0;
    CGeneral* targetGeneral = nullptr;
    CCity* targetCity = nullptr;
    CCamp* targetCamp = nullptr;
    int finddate = 0;
    int findday = 0;
    // While the player's challenge is open; never saved.
    int awaitingPlayer = 0;
    std::unique_ptr<CWalkPath> path;
    std::unique_ptr<CBackWalkPath> backPath;
};

// A story mission carried out at home (15).
struct TMissionData {
    CCity* city = nullptr;
    int day = 0;
    TMissionInfo* mission = nullptr;
    int solo = 0;
    CGeneral* opponent = nullptr;
    int soloday = 0;
    int soloresult = 0;
    int solocallback = -1;
};

// Rumours in an enemy city (30) and inciting a governor (37).
struct TIntrigueData {
    int cityx = 0;
    int cityy = 0;
    CCity* targetCity = nullptr;
    CCamp* targetCamp = nullptr;
    CGeneral* targetGeneral = nullptr;
    int targetpersonstate = 3;
    int waitday = 0;
    int itemid = 0;
    // 1 when the attempt succeeded; saved so that a reload tells the same outcome.
    int outcome = 0;
    std::unique_ptr<CWalkPath> path;
    std::unique_ptr<CBackWalkPath> backPath;
};

// The envoys of the tribute family (24..28).
struct TEnvoyData {
    static constexpr int kMaxCaptives = 100;
    int cityx = 0;
    int cityy = 0;
    CCamp* targetCamp = nullptr;
    CCity* targetCity = nullptr;
    int workresulttype = 0;
    int waitday = 0;
    DiplomacyResult proposal;
    // -1 while an answer is awaited; never saved.
    int answerFlag = -1;
    int involvement = 0;
    std::unique_ptr<CWalkPath> path;
    std::unique_ptr<CBackWalkPath> backPath;
};

// The away works that own a walk path and a back path.
template <class T>
inline constexpr bool kOwnsAwayPaths = std::is_same_v<T, TSearchData> || std::is_same_v<T, TEmployData> ||
                                       std::is_same_v<T, TIntrigueData> || std::is_same_v<T, TEnvoyData> ||
                                       std::is_same_v<T, TAlienateData> || std::is_same_v<T, TCajoleData>;
