#pragma once

#include <cstdint>
#include <string>

// The set-up of the stand-alone battle section, written by its caller before the switch to kind 8.
struct TBattleTestSetup {
    int online = 0;      // 1 for an online battle, 0 for one started from the campaign
    int secondValue = 0; // stored; 0 at every call
    int ownKind = 0;
    int ownPosition = 0;
    int enemyKind = 0;
    int enemyPosition = 0;
    std::uint32_t seed = 0;
    int idType = 0;
    int returnFlag = 0; // 1: reward the player and return to the campaign; 0: back to the title menu
    bool ended = false; // set when the reward step has run; one reward per set-up
};

TBattleTestSetup& battleTestSetup();

// Stores the set-up, clears the ended latch and restarts the battle units' serial numbers at 0.
void setBattleTestSetup(int online, int secondValue, int ownKind, int ownPosition, int enemyKind, int enemyPosition,
                        std::uint32_t seed, int idType, int returnFlag);

// The serial number the next battle unit takes.
int& battleUnitSerial();

// The online lobby's battle map choice: the battle type (0 or 1) and the battle map file.
int& battleTestType();
std::string& battleTestMapFile();
