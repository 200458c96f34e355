#pragma once

#include <vector>

// An envoy's proposal as the affairs' envoy questions see it.
struct DiplomacyResult {
    int answer = -1; // -1 pending, 1 agreed, 10 not allowed
    int money = 0;
    int food = 0;
    int diplomacymonth = 0;
    int captiveCount = 0;
    std::vector<int> captiveIds;
    int kind = 0; // 0..5
    // The diplomacy work's further terms: an item of the camp's store, and the technologies of an exchange.
    int itemId = 0;
    int itemCount = 0;
    int techGiven = 0; // the target camp learns it
    int techAsked = 0; // the envoy's camp learns it
};
