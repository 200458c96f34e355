#pragma once

#include "general/works/DiplomacyResult.h"
#include "general/works/CBackWalkPath.h"
#include "general/works/CWalkPath.h"

#include <memory>

class CCamp;
class CCity;
class CGeneral;

// A raid on an enemy city (36): 300 soldiers of one army type go with the raider.
struct TDestroyCityData {
    int cityx = 0;
    int cityy = 0;
    CCity* targetCity = nullptr;
    CCamp* targetCamp = nullptr; // owner of the city when the raid set out
    int waitday = 0;
    int armytype = 0;
    // Chosen at the attempt; never saved.
    CGeneral* defender = nullptr;
    int duelResult = 0;
    int waitingForDuel = 0;
    std::unique_ptr<CWalkPath> path;
    std::unique_ptr<CBackWalkPath> backPath;
};

// An envoy with an offer to another camp's capital (34).
struct TDiplomacyData {
    int cityx = 0;
    int cityy = 0;
    CCamp* targetCamp = nullptr;
    CCity* targetCity = nullptr;
    int workresulttype = 0; // 1 accepted, 2 refused, 3 declined at home, 5 withdrawn
    int waitday = 0;
    DiplomacyResult result;
    // 0 the envoy's camp is the player's, 2 the target camp is, else 1.
    int audience = 1;
    // -1 while an affairs answer is awaited; never saved, nor are the flags below.
    int decided = -1;
    int waitingForScreen = 0;
    int accepted = 0;
    char reportLine[1024] = {};
    std::unique_ptr<CWalkPath> path;
    std::unique_ptr<CBackWalkPath> backPath;
};
