#pragma once

#include "map/ArmySetupFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The battle, its map and its music: what a battlefield map row gives a battle set-up.
struct TBattleMapInfo {
    std::int32_t battleType = 0;
    std::int32_t battleMapNameId = 0; // text id
    std::string battleMapFile;
    std::string mainSceneMusic, soloMusic, leafCardMusic, battleMusic, battleConfigMusic;
};

// One row of the battlefield map table "config/battlefield/shenshoubattlefieldmapinfo.txt".
struct battlefieldMapRow : TBattleMapInfo {
    std::int32_t ID = 0;
    std::vector<battleArmy> armies; // from the cells armyinfo0 .. armyinfo5 that hold an army
};

// The battle set-up of the stand-alone battles, the duels and the card games between configured generals.
struct TBattleSetup : TBattleMapInfo {
    std::string storyName;
    std::int32_t playerCampId = 0;
    std::int32_t soloA = 0, soloB = 0;
    std::int32_t leafCardA = 0, leafCardB = 0;
    std::vector<battleArmy> sideA, sideB, reliefA, reliefB;

    void clearArmies();
};

TBattleSetup& battleSetup();
std::vector<battlefieldMapRow>& battlefieldMapTable();

inline constexpr const char* kBattlefieldMapPath = "config/battlefield/shenshoubattlefieldmapinfo.txt";
inline constexpr const char* kKtqConfigPath = "config/ktqConfig.json";
inline constexpr const char* kAnniversaryPath = "config/Anniversary.json";
inline constexpr const char* kCustomBattlePath = "config/CustomConfig.json";

// Empties the battlefield map table and reads the shipped file into it (a missing file or one that is not
// JSON ends the program with the load error).
void loadBattlefieldMapTable();
// The same from a text; false (table empty) when it is not JSON.
bool readBattlefieldMapTable(std::string_view text);

// The four army lists are emptied, then the file's object fills the set-up. False when the file does not
// parse or lacks its object (the other values then stay as they were).
bool loadKtqConfig();
bool loadAnniversaryBattle();
bool loadCustomBattle();
// The same readers over a text.
bool readKtqConfig(std::string_view text);
bool readAnniversaryBattle(std::string_view text);
bool readCustomBattle(std::string_view text);

// Takes row `row` of the battlefield map table: the battle values from it and every army to side B. False,
// with the set-up unchanged, for a row outside the table.
bool selectBattlefieldMap(int row);
