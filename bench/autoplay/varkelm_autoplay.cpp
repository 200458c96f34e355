// varkelm-autoplay (--stage FOLDER | --save FILE) --months N [--seed S] [--out FILE] [--battle-map]
//                  [--debug-output] [--peak-memory]
// Runs a campaign without window or sound, every camp decided by the computer, and prints one line a month.
// With --battle-map every fight the player's camp takes part in is fought on the battle map, all its units
// handed to the battle AI, and each battle prints a line of its own when it ends.
// The debugger output (the month's city records and the like) is kept nowhere unless --debug-output or
// VARKELM_DEBUG_OUTPUT asks for it on standard error.
// With --peak-memory the last line is the process's own peak resident memory. (A parent's wait4 does not
// tell it: a child started by posix_spawn counts the parent's peak as its own.)
#include "HeadlessCampaign.h"

#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int kBadInput = 2;

// The peak resident memory of this program's own image in kB (VmHWM), 0 when the system does not say.
long peakResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

int fail(const std::string& message, int status)
{
    std::fprintf(stderr, "varkelm-autoplay: %s\n", message.c_str());
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    autoplay::Options options;
    std::string error;
    if (!autoplay::parseOptions(argc, argv, options, error))
        return fail(error + "\nusage: varkelm-autoplay (--stage FOLDER | --save FILE) --months N [--seed S] "
                            "[--out FILE] [--battle-map] [--debug-output] [--peak-memory]",
                    kBadInput);
    platform::setDebugOutputToStandardError(platform::debugOutputAskedFor(argc, argv));
    autoplay::HeadlessCampaign campaign;
    if (!campaign.start(options, error))
        return fail(error, kBadInput);
    for (int month = 0; month < options.months; ++month) {
        autoplay::MonthReport report;
        const bool going = campaign.runMonth(report);
        for (const autoplay::BattleReport& battle : campaign.takeBattles())
            std::printf("%s\n", autoplay::describe(battle).c_str());
        std::printf("%s\n", autoplay::describe(report).c_str());
        if (!going) {
            std::printf("the game is over\n");
            break;
        }
    }
    std::fflush(stdout);
    if (!options.outFile.empty() && !campaign.writeSave(options.outFile, error))
        return fail(error, 1);
    if (options.peakMemory)
        std::printf("peak memory: %ld kB\n", peakResidentKilobytes());
    return 0;
}
