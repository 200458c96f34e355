#pragma once

#include "common/LoadResult.h"
#include "common/SaveSource.h"
#include "platform/Platform.h"
#include "world/CampaignInPlay.h"

#include <cstdint>
#include <string>

class CXMLNode;

// The seed of a new game started at that local time: seconds + minutes x 60 + hours x 24.
int newGameSeed(const platform::LocalTime& time);

// Empties the world before a new game or a restore: story texts, the turn object, every general record and
// the live table, cities, camps and relations, item instances, unused pictures.
void resetWorldState();

// Builds a new world from the stage folder of that name and location and sets the clock one month before the
// stage's start. kLoadDone, or kStageMissing / kStageBroken (the world is then empty).
int startStageGame(const char* stageName, std::uint64_t location);
// The same with the local time that seeds the game.
int startStageGameAt(const char* stageName, std::uint64_t location, const platform::LocalTime& time);

// Re-reads the static part of a stage for a save being restored: texts, item definitions, army types, the
// cities' fixed values, the generals' fixed values and NPCs, relations. The guid goes to guid (at most 63
// characters and a NUL), versioncode to *versionCode. kLoadDone, kStageMissing or kStageBroken.
int readStageFile(const char* stageName, char guid[64], std::uint64_t location, int stageVersion, int* versionCode);
