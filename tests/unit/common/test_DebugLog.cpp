/*
 * Covers the debug log, the fatal load error with its message texts, and the test for whether
 * debug output is being read. Log lines are caught through a replaced sink, and fatal stops
 * through handlers that record the box and throw instead of exiting. These hooks belong to the
 * whole process, so each test puts them back before it ends.
 */
#include <gtest/gtest.h>

#include "FatalStopCapture.h"
#include "base/CCConsole.h"
#include "common/DebugLog.h"
#include "platform/Platform.h"

#include <string>
#include <vector>

namespace {

// Gathers log lines and keeps them off standard error while alive. The destructor reinstates the
// earlier sink but simply turns standard error on, whatever its setting was before. The sink
// points at this object, so it must not be copied or moved.
class LogCapture {
public:
    LogCapture()
    {
        cocos2d::setLogToStderr(false);
        _old = cocos2d::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture()
    {
        cocos2d::setLogSink(std::move(_old));
        cocos2d::setLogToStderr(true);
    }
    std::vector<std::string> lines;

private:
    cocos2d::LogSink _old;
};

TEST(DebugLog, LinesReachTheLogCutAndChecked)
{
    LogCapture log;
    debugLog("");
    debugLog("SetCanEnter ===%d %d", 1);
    debugLog("%s", std::string(5000, 'x'));
    debugTraceLine("src/file.cpp", 120);
    // The empty text still makes a line of its own, hence four.
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0], "");
    EXPECT_EQ(log.lines[1], "SetCanEnter ===1 ????????");
    // One place of the buffer goes to the terminating null, so 5000 characters are cut to one less
    // than its size.
    EXPECT_EQ(log.lines[2].size(), kDebugLogSize - 1);
    EXPECT_EQ(log.lines[3], "1debug: src/file.cpp: 120");
}

TEST(FatalLoadError, DoesNothingWhenNotFailed)
{
    FatalStopCapture stop;
    fatalLoadError(false, 0, "config/world/city.txt");
    // Neither the unknown kind nor the null name matters when the failure flag is false.
    fatalLoadError(false, 99, nullptr);
    EXPECT_EQ(stop.boxes, 0);
}

TEST(FatalLoadError, ShowsTheMessageAndStopsWithFailure)
{
    FatalStopCapture stop;
    try {
        fatalLoadError(true, 0, "config/world/city.txt");
        FAIL() << "fatalLoadError returned";
    } catch (const FatalStop& s) {
        EXPECT_NE(s.status, 0);
    }
    EXPECT_EQ(stop.boxes, 1);
    // The literal is split before "error" because a hex escape takes in every hex digit that
    // follows, and the e would become part of it.
    EXPECT_EQ(stop.text, "loading file \"config/world/city.txt\"\xEF\xBC\x8C"
                         "error\xEF\xBC\x81");
    EXPECT_EQ(stop.title, "error");
}

TEST(FatalLoadError, MessageKinds)
{
    struct Case {
        int kind;
        const char* text;
    };
    // Kinds outside 0 to 4 share the text of kind 3. Kind 0 is the loading message tested above.
    const Case cases[] = {
        {1, "not find attribute \"s\""},
        {2, "data error \"s\""},
        {3, "unkown error"},
        {4, "\"s\""},
        {-1, "unkown error"},
        {5, "unkown error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loadErrorMessage(c.kind, "s"), c.text) << c.kind;
    }
    EXPECT_EQ(loadErrorMessage(0, std::string(400, 'p').c_str()).size(), 255u);
}

TEST(FatalLoadErrorDeathTest, RealExitIsNonZero)
{
    // The exit handler is left alone here, so the real exit runs, in the child process of the
    // death test. Only the box is silenced.
    platform::MessageBoxHandler quiet = platform::setMessageBoxHandler([](const char*, const char*) {});
    EXPECT_EXIT(fatalLoadError(true, 0, "config/x.txt"), testing::ExitedWithCode(kFatalExitStatus), "");
    platform::setMessageBoxHandler(std::move(quiet));
}

// The debug output counts as read while standard error is on or a log collects the lines; only then are the
// costly traces (the month's round log of every city) formatted.
TEST(DebugLog, TheOutputIsReadWhileStandardErrorOrACollectingLogTakesIt)
{
    cocos2d::LogSink previous = cocos2d::setLogSink(nullptr);
    struct Case {
        bool toStderr;
        bool collected;
        bool read;
    };
    for (const Case c :
         {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}, Case{true, true, true}}) {
        cocos2d::setLogToStderr(c.toStderr);
        cocos2d::setLogSink(c.collected ? cocos2d::LogSink([](const std::string&) {}) : nullptr);
        EXPECT_EQ(platform::isDebugOutputRead(), c.read) << c.toStderr << c.collected;
    }
    cocos2d::setLogSink(std::move(previous));
    cocos2d::setLogToStderr(true);
}

} // namespace
