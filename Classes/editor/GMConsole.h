#pragma once

#include <ctime>
#include <string>
#include <vector>

// The game-master console's grammar and interpreter, apart from any screen: a command line is a name and its
// arguments separated by commas, spaces anywhere and ignored, empty pieces skipped, the name matched without
// regard to case and only with its exact argument count. The lines are typed by hand or read from files, so
// they are outside input: numbers must be whole decimal numbers, file names must name a file of the writable
// folder itself, and files may run files only a few levels deep.
namespace gm {

constexpr std::size_t kMaxLineLength = 1023;
constexpr std::size_t kMaxLogLineLength = 511;
// A command file may run another, which may run another: deeper than this is refused, so a file that names
// itself ends.
constexpr int kMaxFileDepth = 4;
// And a typed command reads no more files than this in all, so that files of many such lines stay quick.
constexpr int kMaxFileReads = 16;
constexpr const char* kLogFileName = "gmErrorLog.txt";

// The line without its spaces, cut to kMaxLineLength characters.
std::string removeSpaces(const std::string& line);
// The comma-separated pieces of a line without spaces; empty pieces are skipped.
std::vector<std::string> splitTokens(const std::string& line);
// An optional sign and decimal digits that fit an int, nothing else.
bool readWholeNumber(const std::string& token, int& value);
// A bare file name of the writable folder: not empty, no path separator, no "..".
bool isPlainFileName(const std::string& name);
// A file's lines without their line ends (LF or CRLF).
std::vector<std::string> splitFileLines(const std::string& contents);
// "[YYYY-MM-DD  HH:MM:SS]:" for the local time given.
std::string timeStamp(const std::tm& local);
// The name lower-cased with its spaces removed, as QueryCampId compares leaders' names.
std::string foldName(const std::string& name);

// What the commands act on.
class World {
public:
    virtual ~World() = default;
    // Returns the command's error id (0 or -1) and may set its message.
    virtual int addCampItem(int campId, int itemId, int count, std::string& message) = 0;
    virtual int queryCampId(const std::string& foldedName, std::string& message) = 0;
    // The file of the writable folder; false when it cannot be read.
    virtual bool readFile(const std::string& name, std::string& contents) = 0;
};

class Interpreter {
public:
    explicit Interpreter(World& world) : m_world(world) {}

    // One typed command from start to finish: the time stamp, the command, the hyphen and space lines.
    void runTyped(const std::string& text, const std::tm& now);
    // One command line, typed or read from a file at the given depth (0 typed).
    void execute(const std::string& line, int depth = 0);

    // "Command Succeeded: ok" and the like, for the talk box.
    std::string resultText() const;

    int errorId = 0;
    std::string message;
    std::vector<std::string> logLines;

private:
    void runFile(const std::string& name, int depth);

    World& m_world;
    int m_fileReads = 0;
};

} // namespace gm
