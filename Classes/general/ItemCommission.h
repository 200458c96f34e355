#pragma once

// An item ordered through one of the player's commission slots; a definition id of 0 is an empty slot.
struct TItemCommission {
    static constexpr int kSlots = 4;
    // A commission is made on this count of the turn loop's commission step.
    static constexpr int kMonthsToMake = 24;
    int frontid = 0; // name prefix
    int baseValue = 0;
    int type = 1; // 1..3
    int level = 1;
    int monthsWaited = 0;
    int modeid = 0; // definition id
};
