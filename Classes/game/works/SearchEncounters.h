#pragma once

#include <vector>

// One reward of a searcher's encounter: kind 0 ability experience, 1 skill experience, 2 an item, 3 prestige
// for the camp leader, 4 prestige for the searcher, 5 nothing but a report.
struct TEncounterRow {
    int kind = 0;
    int index = 0;
    int amount = 0;
    float threshold = 0;
};

// A person a searcher may meet in an area, with the rewards of the meeting.
struct TEncounter {
    int person = 0;
    int area = 0;
    std::vector<TEncounterRow> rows;
};

// The fixed table of the twelve encounters.
const std::vector<TEncounter>& searchEncounters();
// The row a draw u in [0, 1) takes: the last row, or the first whose threshold u passes while staying below the
// next row's; 0 without rows.
int encounterRowFor(const TEncounter& encounter, float u);
// The outcome of a month-end roll r in [0, 10,000): 0 a person, 1 a common item, 2 an encounter, 3 a unique item.
int searchOutcome(int r);
