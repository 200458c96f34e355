// The debugger output is a developer's: it reaches standard error only when asked for, the run's log file
// keeps it, and a warning for the player or packager still reaches standard error.
#include "../common/CommonTestFiles.h"

#include "platform/Platform.h"

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Standard error redirected into a file for the guard's life; text() reads what was written.
class StderrCapture {
public:
    explicit StderrCapture(const TempFolder& folder) : _file(folder.path("stderr.txt"))
    {
        // Anything still buffered belongs to the real standard error, so it is flushed before
        // descriptor 2 is switched.
        std::fflush(stderr);
        _saved = ::dup(2);
        std::FILE* f = std::fopen(_file.c_str(), "w");
        ::dup2(::fileno(f), 2);
        // Closes only the stream's own descriptor; 2 now refers to the same file and stays open.
        std::fclose(f);
    }
    ~StderrCapture() { restore(); }
    // Ends the capture before reading, so what was buffered has reached the file. Output after
    // this call goes to the real standard error again.
    std::string text()
    {
        restore();
        return TempFolder::read(_file);
    }

private:
    void restore()
    {
        // After text() has restored the descriptor the destructor calls this again; -1 marks the
        // work as done, so nothing is closed twice.
        if (_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(_saved, 2);
        ::close(_saved);
        _saved = -1;
    }
    std::string _file;
    int _saved = -1;
};

// Every switch of the log as a test finds it, put back afterwards.
struct LogState {
    // Each setter hands back the value it replaces, which is how the state is saved and switched
    // off in one step.
    LogState() : sink(cocos2d::setLogSink(nullptr)), toStderr(cocos2d::setLogToStderr(false)) {}
    ~LogState()
    {
        cocos2d::setLogFile(nullptr);
        cocos2d::setLogSink(sink);
        cocos2d::setLogToStderr(toStderr);
    }
    cocos2d::LogSink sink;
    bool toStderr;
};

std::vector<std::string> logsIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, and the log test reads entries by position.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(DebugOutput, GoesToStandardErrorOnlyWhenAskedWhileWarningsAlwaysDo)
{
    TempFolder folder("debug-output");
    LogState state;
    EXPECT_FALSE(platform::isDebugOutputRead()) << "tests start with the debugger output off";
    {
        StderrCapture capture(folder);
        platform::debugOutput("<round num=\"1\">\n");
        // A data file the install lacks names itself.
        EXPECT_EQ(cocos2d::FileUtils::getInstance()->getStringFromFile("config/utility/nosuchtable.txt"), "");
        // One comparison proves both halves: the round line is absent and the warning is there.
        EXPECT_EQ(capture.text(),
                  "FileUtils: cannot read config/utility/nosuchtable.txt: not found in any search path\n");
    }
    platform::setDebugOutputToStandardError(true);
    EXPECT_TRUE(platform::isDebugOutputRead());
    {
        StderrCapture capture(folder);
        platform::debugOutput("<round num=\"2\">\n");
        EXPECT_EQ(capture.text(), "<round num=\"2\">\n");
    }
    // Off again, so that the sink alone makes isDebugOutputRead true below.
    platform::setDebugOutputToStandardError(false);
    std::vector<std::string> seen;
    cocos2d::setLogSink([&](const std::string& line) { seen.push_back(line); });
    EXPECT_TRUE(platform::isDebugOutputRead()) << "a test's capture reads it";
    platform::debugOutput("captured");
    EXPECT_EQ(seen, std::vector<std::string>{"captured"});
}

TEST(DebugOutput, TheRunsLogFileKeepsTheLinesAndTheLastFewRuns)
{
    TempFolder folder("debug-log");
    LogState state;
    const std::string logs = folder.path("varkelm/logs");
    std::filesystem::create_directories(logs);
    // Older runs, and a file that is not a run's log and stays.
    for (int day = 1; day <= 7; ++day)
        folder.write("varkelm/logs/varkelm-2020010" + std::to_string(day) + "-120000.log", "old\n");
    folder.write("varkelm/logs/notes.txt", "mine\n");

    const std::string path = platform::openDebugLogFile(logs);
    ASSERT_FALSE(path.empty());
    // LogState switched sink and standard error off, so the open file alone counts as a reader.
    EXPECT_TRUE(platform::isDebugOutputRead());
    platform::debugOutput("<city id=\"3\" money=\"10\"/>\n");
    cocos2d::logWarning("a warning is kept too");
    platform::closeDebugLogFile();
    EXPECT_FALSE(platform::isDebugOutputRead());
    // The debug text brought its own line end and gets no second one, while the warning had none
    // and gets one.
    EXPECT_EQ(TempFolder::read(path), "<city id=\"3\" money=\"10\"/>\na warning is kept too\n");

    const std::vector<std::string> names = logsIn(logs);
    // Seven old runs and the new one make eight; the names expected below leave days 4, 5, 6, 7
    // and the new run, which is five, plus notes.txt. Since the date is in the name, sorting also
    // puts the runs in order of time. A different kKeptDebugLogs needs another name at index 1.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(platform::kKeptDebugLogs) + 1);
    EXPECT_EQ(names.front(), "notes.txt");
    EXPECT_EQ(names[1], "varkelm-20200104-120000.log") << "the oldest runs went";
    EXPECT_EQ(std::filesystem::path(path).filename().string(), names.back());

    // A second run within the same second gets its own file.
    const std::string again = platform::openDebugLogFile(logs);
    platform::closeDebugLogFile();
    EXPECT_NE(again, path);
    EXPECT_FALSE(again.empty());
}

TEST(DebugOutput, AnUnwritableLogFolderIsAWarningAndTheRunGoesOn)
{
    TempFolder folder("debug-log-blocked");
    LogState state;
    // A plain file in the parent's place blocks the folder even for a root user, whom permission
    // bits would not stop.
    folder.write("blocked", "a file where the folder should be\n");
    StderrCapture capture(folder);
    EXPECT_EQ(platform::openDebugLogFile(folder.path("blocked/logs")), "");
    EXPECT_FALSE(platform::isDebugOutputRead());
    EXPECT_NE(capture.text().find("cannot write the log file"), std::string::npos);
}

TEST(DebugOutput, TheFlagOrTheVariableAsksForIt)
{
    const char* was = std::getenv("VARKELM_DEBUG_OUTPUT");
    // Copied, because setenv and unsetenv may invalidate the pointer getenv returned; from here on
    // was only tells set from unset.
    const std::string before = was ? was : "";
    struct Case {
        std::vector<const char*> arguments;
        const char* variable; // nullptr: unset
        bool asked;
    };
    // The flag has to match as a whole, and it wins over a variable of 0.
    const Case cases[] = {
        {{"varkelm"}, nullptr, false},
        {{"varkelm", "--debug-output"}, nullptr, true},
        {{"varkelm", "--debug-outputs"}, nullptr, false},
        {{"varkelm"}, "1", true},
        {{"varkelm"}, "yes", true},
        {{"varkelm"}, "0", false},
        {{"varkelm"}, "", false},
        {{"varkelm", "--debug-output"}, "0", true},
    };
    for (const Case& c : cases) {
        if (c.variable)
            setenv("VARKELM_DEBUG_OUTPUT", c.variable, 1);
        else
            unsetenv("VARKELM_DEBUG_OUTPUT");
        std::vector<char*> argv;
        for (const char* a : c.arguments)
            argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(platform::debugOutputAskedFor(static_cast<int>(argv.size()), argv.data()), c.asked)
            << (c.arguments.size() > 1 ? c.arguments[1] : "") << " / " << (c.variable ? c.variable : "unset");
    }
    // A variable that was not set must be removed, not given a value, since later tests in the
    // process share the environment.
    if (was)
        setenv("VARKELM_DEBUG_OUTPUT", before.c_str(), 1);
    else
        unsetenv("VARKELM_DEBUG_OUTPUT");
}
