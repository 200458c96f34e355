#pragma once

#include "duel/DuelRound.h"

#include <string>
#include <vector>

class CGeneral;

// One frame-stamped event of a side's duel timeline; the duel screen gives each kind its look.
struct TSoloEvent {
    int frame = 0;
    int round = 0;
    int kind = 0;
    std::string text; // always empty
    int value = 0;
    float a = 0.0f; // round start: the first side's move
    float b = 0.0f; // round start: the second side's move
    int flag = 0;   // anger event: 1 = the anger bar is emptied

    bool operator==(const TSoloEvent& other) const = default;
};

// Event kinds of the timeline.
enum SoloEventKind {
    kSoloEffect = 0,
    kSoloLoopEffect = 1,
    kSoloStopLoopEffect = 2,
    kSoloDamage = 3,
    kSoloAnger = 4,
    kSoloRoundStart = 5,
    kSoloResult = 8,
    kSoloPanelLoopEffect = 9,
    kSoloStopPanelLoopEffect = 10,
    kSoloPanelEffect = 11,
    kSoloSound = 13,
};

// Round outcome of a side.
enum SoloOutcome { kSoloNothing = 0, kSoloDown = 1, kSoloFled = 2, kSoloOpponentFled = 3, kSoloCaptured = 4 };

// One side of a duel: the general and his round stats, duel health and anger, and the timeline the duel screen
// plays (clips, events and round outcomes).
struct TSoloSide {
    CGeneral* general = nullptr; // not owned; may be null when the side was given as stats alone
    DuelFighter fighter;         // health and anger live here while the duel runs
    std::string modelName;       // the general's duel model folder
    int cursor = 0;              // frame where the next clip starts
    int round = 0;               // stamped on every event
    std::vector<TSoloEvent> events;
    std::vector<int> clips;
    std::vector<int> outcomes;

    int health() const { return fighter.health; }
    int anger() const { return fighter.anger; }
    void addEvent(const TSoloEvent& event) { events.push_back(event); }
};
