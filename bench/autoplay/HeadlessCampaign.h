#pragma once

#include "AppointingPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

// A campaign run without window or sound, every camp (the player's too) decided by the computer's affairs.
// The base of varkelm-autoplay, the end-to-end tests and the month benchmark.
namespace autoplay {

struct Options {
    std::string stageFolder; // --stage
    std::string saveFile;    // --save
    int months = 0;
    std::uint32_t seed = 1;
    bool seedGiven = false;
    std::string outFile;
    // --battle-map: every fight of the player's camp is fought on the battle map, his units handed to the
    // battle AI.
    bool battleMap = false;
    // --peak-memory: the last line printed is the process's own peak resident memory ("peak memory: N kB").
    bool peakMemory = false;
};

// Parses the command line; false with a message for the user.
bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error);

// One month as the run reports it.
struct MonthReport {
    int year = 0;
    int month = 0;
    // (camp id, its city ids) for every camp in play.
    std::vector<std::pair<int, std::vector<int>>> camps;
    double milliseconds = 0;
};
std::string describe(const MonthReport& report);

// One battle fought on the battle map as the run reports it.
struct BattleReport {
    int year = 0;
    int month = 0;
    // By side of the battle map (the first is the player's): the camp and the fighting units it brought.
    int camps[2] = {0, 0};
    int units[2] = {0, 0};
    int rounds = 0;
    int attackerCamp = 0;
    bool left = false;  // the player left it to the automatic fight
    int winnerCamp = 0; // 0 when it ended undecided
};
std::string describe(const BattleReport& report);

class HeadlessCampaign {
public:
    HeadlessCampaign();
    ~HeadlessCampaign();
    HeadlessCampaign(const HeadlessCampaign&) = delete;
    HeadlessCampaign& operator=(const HeadlessCampaign&) = delete;

    // Starts from the stage folder or restores the save; false with a message naming the file.
    bool start(const Options& options, std::string& error);
    // Runs one month; false when the game is over (the report then holds the last month).
    bool runMonth(MonthReport& report);
    // Takes the campaign's clock off the scheduler, for a caller that steps the turn itself.
    void stopClock();
    // Writes the save of the campaign as it stands; false with a message.
    bool writeSave(const std::string& path, std::string& error) const;
    // The battles fought on the battle map since the last call, in the order they ended.
    std::vector<BattleReport> takeBattles();

private:
    bool startStage(const std::string& folder, std::string& error);
    bool restoreSaveFile(const std::string& file, std::string& error);
    void bindComputerCamps();
    void fillReport(MonthReport& report) const;
    void watchBattle();

    std::uint32_t m_seed = 1;
    bool m_battleMap = false;
    bool m_enteredScreens = false;
    // The battle on the map while it lasts.
    bool m_inBattle = false;
    BattleReport m_battle;
    std::size_t m_reportsBefore = 0;
    std::vector<BattleReport> m_battles;
    AppointingPlayer m_player;
};

} // namespace autoplay
