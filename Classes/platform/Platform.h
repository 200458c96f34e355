#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The few operating-system services the common code needs, in one place so that they can be replaced (the
// message box goes to the window layer once one exists) and faked in tests.
namespace platform {

// Sends one line to the debug output (the engine log). A trailing line feed is not repeated. The debug output
// is for a developer: it goes to the run's log file and to standard error only when asked for.
void debugOutput(const char* text);
// True when the debugger output goes anywhere: the log file, standard error, or a test's capture. A costly
// debugger line is only built when this is true.
bool isDebugOutputRead();
// True when the run asks for the debugger output on standard error: the flag --debug-output among the
// arguments, or the environment variable VARKELM_DEBUG_OUTPUT set to anything but "" or "0".
bool debugOutputAskedFor(int argc, char** argv);
// Sends the debugger output to standard error, or stops it.
void setDebugOutputToStandardError(bool enabled);
// Opens a new log file for this run in folder (created when missing), named by the local time, and sends the
// debugger output to it; removes the oldest logs of the folder beyond the last kKeptDebugLogs. The file's
// path, or an empty text (and a warning on standard error) when the folder cannot be written.
inline constexpr int kKeptDebugLogs = 5;
std::string openDebugLogFile(const std::string& folder);
// Closes the run's log file; the debugger output then goes to standard error only if asked for.
void closeDebugLogFile();

// Shows a modal message box; blocks until it is closed. Until a window layer installs its own handler the
// box is written to the log.
void showMessageBox(const char* text, const char* title);
using MessageBoxHandler = std::function<void(const char* text, const char* title)>;
// Replaces the handler (an empty one restores the log box); returns the previous one.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

struct LocalTime {
    int year = 0;  // four digits
    int month = 0; // 1..12
    int day = 0;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0; // 0 = Sunday
};
LocalTime localTime();
using LocalTimeSource = std::function<LocalTime()>;
// Replaces the clock localTime reads (an empty one restores the system's); returns the previous one.
LocalTimeSource setLocalTimeSource(LocalTimeSource source);

// The computer's name (at most 256 bytes); empty when it cannot be read.
std::string computerName();
// Set by start-up when it opened a full-screen view, cleared for a window; the input boxes choose the game's
// own input screens when it is set.
void setFullScreenFlag(bool fullScreen);
bool fullScreenFlag();

struct FolderItem {
    std::string name;
    bool isDirectory = false;
};
// Lists the entries of a folder ("." and ".." excluded); false when it cannot be opened.
bool listFolder(const std::string& path, std::vector<FolderItem>& items);

// The classic 15-bit C runtime generator (state x 214013 + 2531011, output bits 16..30) with its own seed
// (1 at start). Only cosmetic draws use it; the game's rules draw from the game generator.
int crtRand();
void crtSrand(std::uint32_t seed);

} // namespace platform
