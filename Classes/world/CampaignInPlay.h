#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CCamp;
class CWork;

// What the campaign in play carries besides its records: the stage it came from, its calendar, the achievements
// switch and the recorded seed. A stage start or a restore sets them; the turn loop moves the calendar on, and
// records, rules, the save writer and the achievements read them.

// The campaign's calendar and what the month keeps beside it. The turn loop owns them: a fresh turn loop puts
// the month back before the stage's start, empties the lists and forgets the battle.
struct TCampaignInPlay {
    // A stage's or a save's start year is read within 0..kLastStartYear: far beyond any game, far from the
    // ends of an int for the ages and month counts reckoned from it.
    static constexpr int kLastStartYear = 9999;
    int year = 0;
    int month = 0; // 1..12 once the first month has begun
    int campaignStartYear = 0;
    int campaignStartMonth = 1;
    // month + 12 x (year - campaignStartYear): 1 in January of the start year, 3 in the first month of a
    // stage that starts in March.
    int getMonthsElapsed() const { return month + 12 * (year - campaignStartYear); }
    // A fresh turn loop's month: the one before the stage's start, the lists empty, no battle.
    void startAfresh();
    // The generals the mission scripts marked for assassination.
    std::vector<int> assassinationTargets;
    // The works under way this month that the fight alerts watch (marches), each once.
    std::vector<CWork*> works;
    // Special cities 108..114 and 115..126 that came into play this month, by id.
    std::vector<int> appearedSpecialCities;
    std::vector<int> appearedRandomCities;
    // The fight work whose battle is being played on the battle map, or null.
    CWork* battleWork = nullptr;
};
TCampaignInPlay& campaignInPlay();

// The turn loop keeps a turn controller per camp. A camp made during play gets its controller (and a place in
// the turn order when asked) through the hook the start-up installs; dropping the camp records drops their
// controllers through the hook the turn loop sets when it first keeps one. Each setter gives the hook it
// replaces.
using CampMadeHook = void (*)(CCamp* camp, bool manual, bool joinTurnOrder);
using CampsDroppedHook = void (*)();
CampMadeHook setCampMadeHook(CampMadeHook hook);
CampsDroppedHook setCampsDroppedHook(CampsDroppedHook hook);
void campMadeInPlay(CCamp* camp, bool manual, bool joinTurnOrder);
void campRecordsDropped();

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
