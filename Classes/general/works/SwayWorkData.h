#pragma once

#include "general/works/CBackWalkPath.h"
#include "general/works/CWalkPath.h"

#include <memory>

class CCamp;
class CCity;
class CGeneral;

// Sowing discord between two camps (29).
struct TAlienateData {
    int cityx = 0;
    int cityy = 0;
    CCamp* targetCamp = nullptr; // the camp to be turned
    CCamp* alienaCamp = nullptr; // the camp it is turned against
    CCity* targetCity = nullptr; // the target camp's capital, followed when it moves
    int waitday = 0;
    int isusedliteitem = 0;
    // 1 after a successful attempt. Saved, so that a work saved while waiting still shows the success.
    int result = 0;
    std::unique_ptr<CWalkPath> path;
    std::unique_ptr<CBackWalkPath> backPath;
};

// Winning another camp's general over with money and a gift (31).
struct TCajoleData {
    int cityx = 0;
    int cityy = 0;
    CGeneral* targetGeneral = nullptr;
    CCity* targetCity = nullptr; // the target's city, followed when he moves
    CCamp* targetCamp = nullptr; // his camp when the work started, may be null
    int targetpersonstate = 2;
    int waitday = 0;
    int itemid = -1; // the gift taken from the storehouse, -1 for none
    int isusedliteitem = 0;
    // 1 accepted, 0 refused. Saved like the discord result.
    int result = 1;
    // From the card challenge until its game or question has ended; never saved.
    int waitingForCards = 0;
    // Loaded in the middle of the challenge, whose screens did not survive the save; never saved.
    int resumedInChallenge = 0;
    std::unique_ptr<CWalkPath> path;
    std::unique_ptr<CBackWalkPath> backPath;
};
