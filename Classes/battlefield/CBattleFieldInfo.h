#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The battlefield of one world tile: the two cities it lies between, the name text, the battle map it is
// fought on, the city whose territory it belongs to (negative for none) and its weather area.
struct TBattleFieldInfo {
    int32_t city0 = 0;
    int32_t city1 = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t id = 0;
    int32_t bfMap = 0;
    int32_t cityId = -1;
    int32_t weatherArea = 0;
};

// A battle map: its file and the deployment, weapon, boat and defence columns the battle map and the
// battlefield AI programs read.
struct TBattleFieldMapInfo {
    static constexpr std::size_t kMaxFileName = 31;

    int32_t id = 0;
    std::string fileName;
    int32_t attPosition[4] = {};
    int32_t defPosition[4] = {};
    int32_t weapon[3] = {};
    int32_t boat[4] = {};
    int32_t cityDefLv[4] = {};
    std::vector<int32_t> soloMaps;
    int32_t waterBattle = 0;
};
