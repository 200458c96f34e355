#pragma once

#include <cstdint>
#include <string>

// What the campaign in play carries besides its records: the stage it came from, the achievements switch and
// the recorded seed. A stage start or a restore sets them; the save writer and the achievements read them.

// The stage of the campaign in play, as the save header records it.
struct TStageInPlay {
    std::string name;           // the stage's folder name
    std::string guid;           // the stage's own guid, at most 63 characters
    std::uint64_t location = 1; // 0 writable folder, 1 official, else the workshop item id (all 64 bits)
    int version = 0;            // the stage's versioncode
};
TStageInPlay& stageInPlay();

// While 1 no achievement is recorded: a stage start sets it, a save restores it.
int achievementsOff();
void setAchievementsOff(int value);
// The value last passed to the game generator's seedRandom by a stage start or a restore.
std::uint32_t recordedSeed();
void setRecordedSeed(std::uint32_t seed);
