#pragma once

#include "general/works/TroopWalkPath.h"
#include "general/works/TroopWalkPathBack.h"

#include <memory>

class CCity;
class CWork;

// The notices and fight objects a march holds open; defined with the fight work's steps, which make them and
// hand over with them the way they are freed, so the record frees them without knowing what they are.
struct TFightPending;
struct TFightPendingDeleter {
    void (*release)(TFightPending* pending) = nullptr;
    void operator()(TFightPending* pending) const { release(pending); }
};

// The march and attack (6). Its target city is the record's targetCity; the force and its battle data are
// the record's too.
struct TFightData {
    int fastMarch = 0;       // the last step moved two path points in own territory; not saved
    int victoryWaitDays = 0; // days the march pauses after a victory
    int notifyed = 0;        // the defending camp has been warned of the approach
    int beginposx = 0;
    int beginposy = 0;
    int targetposx = 0; // target tile
    int targetposy = 0;
    int fightresult = 0;     // 0 none, 1 undecided, 2 lost, 3 won, 6 go to the battle map
    int notifyresult = 0;    // the answer that chose how to fight
    int statementResult = 0; // the after-battle answer; 1 while pending
    int manualfightret = 0;
    CWork* defendWork = nullptr; // the force a besieged city sent out
    int notifyresult0 = 0;       // the two camps' answers to going on with a battle-map fight
    int notifyresult1 = 0;
    int finalnotifyresult = 0;
    int resetedposition = 0;
    // The fight at the city the march besieges was under way when the game was saved, and the save holds
    // none of it: the march lifts its siege and sends the city's defending force home on its next step, so
    // that it meets the city anew and asks again.
    int reopenSiege = 0;
    // Not saved.
    int targetChanged = 0;
    int keepPath = 0;
    int waitingForPolicy = 0;
    int waitingForQuery = 0;
    CWork* lastOpponent = nullptr;

    std::unique_ptr<CTroopsWalkAndCheck> march;
    std::unique_ptr<CTroopsWalkBack> walkBack;
    std::unique_ptr<TFightPending, TFightPendingDeleter> pending;
};
