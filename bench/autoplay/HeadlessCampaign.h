#pragma once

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

private:
    bool startStage(const std::string& folder, std::string& error);
    bool restoreSave(const std::string& file, std::string& error);
    void bindComputerCamps();
    void fillReport(MonthReport& report) const;

    std::uint32_t m_seed = 1;
};

} // namespace autoplay
