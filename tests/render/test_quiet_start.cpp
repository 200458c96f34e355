// The game as a player starts it: nothing on the terminal on a healthy install, the debugger output in the
// run's log file, and on standard error again when the flag asks for it.
#include "../unit/common/CommonTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include "BuildPaths.h"

namespace {

struct GameRun {
    std::string out, err;
    std::vector<std::string> logs; // the log files' texts
};

// Runs the game in a writable folder of its own until its sign-in line shows up in the log file or on standard
// error (then a second more, for anything printed after it), or until `seconds` pass: the time the title takes
// varies tenfold between a quiet Release build and a sanitized one sharing two cores.
GameRun runGame(const TempFolder& folder, const std::string& arguments, int seconds)
{
    const std::string home = folder.path("xdg");
    std::filesystem::create_directories(home);
    const std::string err = folder.path("err.txt");
    const std::string command = "XDG_DATA_HOME='" + home + "' '" + VARKELM_BINARY_DIR + "/varkelm' " + arguments +
                                " >'" + folder.path("out.txt") + "' 2>'" + err + "' & game=$!; " +
                                "for i in $(seq " + std::to_string(seconds * 10) + "); do " +
                                "grep -qs SendLoginIn '" + err + "' '" + home + "'/varkelm/logs/* && { sleep 1; break; }; " +
                                "sleep 0.1; done; kill -9 $game; wait $game 2>/dev/null";
    [[maybe_unused]] const int status = std::system(command.c_str()); // ended by the kill
    GameRun run{TempFolder::read(folder.path("out.txt")), TempFolder::read(folder.path("err.txt")), {}};
    const std::filesystem::path logs = home + "/varkelm/logs";
    if (std::filesystem::is_directory(logs))
        for (const auto& entry : std::filesystem::directory_iterator(logs))
            run.logs.push_back(TempFolder::read(entry.path().string()));
    return run;
}

} // namespace

TEST(QuietStart, TheTerminalStaysQuietAndTheLogFileHoldsTheDebuggerOutput)
{
    TempFolder folder("quiet-start");
    unsetenv("VARKELM_DEBUG_OUTPUT");
    // The sign-in line comes when the platform's logo and the game's have stood their time (about 7.2 s).
    const GameRun run = runGame(folder, "", 120);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.logs.size(), 1u);
    EXPECT_NE(run.logs[0].find("SendLoginIn"), std::string::npos) << "the start-up's sign-in line is kept:\n"
                                                                  << run.logs[0];
}

TEST(QuietStart, TheFlagBringsTheDebuggerOutputBackToStandardError)
{
    TempFolder folder("loud-start");
    const GameRun run = runGame(folder, "--debug-output", 120);
    EXPECT_NE(run.err.find("SendLoginIn"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}
