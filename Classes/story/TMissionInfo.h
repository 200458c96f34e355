#pragma once

#include <cstdint>
#include <vector>

class CCity;
class CGeneral;

// One effect of a reward or penalty list: the hashed key word and its value.
struct TRewardEntry {
    std::int32_t key = 0;
    std::int32_t value = 0;
};

using TRewardList = std::vector<TRewardEntry>;

// A story mission as the mission work reads and marks it. The mission board owns the records.
struct TMissionInfo {
    int id = 0;
    int day = 0;
    int money = 0;
    int food = 0;
    int ability = -1; // negative: no ability decides the chance
    int difficulty = 0;
    int solo = 0;
    int solomode = 0;
    int mayFail = 0;
    int nameText = 0;
    TRewardList success[3];
    TRewardList failure;
    CCity* city = nullptr;
    int live = 0;
    int complate = 0;
    int publish = 0;
    CGeneral* general = nullptr;
};
