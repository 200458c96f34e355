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
};
