/*
 * Parses a command line, runs it against a World and records the outcome in errorId, message and
 * logLines. runTyped clears these and calls execute, which strips spaces, splits at commas, looks
 * the command up and acts on it. A runfile command sends each line of a file through execute
 * again, one level deeper, and all these lines share the same outcome fields and the same count of
 * file reads. resultText words the outcome once runTyped has returned.
 */
#include "editor/GMConsole.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

namespace gm {

namespace {

constexpr std::size_t kHyphenCount = 31;

enum class Command { kNone, kAddCampItem, kRunFile, kQueryCampId };

struct CommandRow {
    const char* name;
    int argCount;
    Command command;
};

constexpr CommandRow kCommands[] = {
    {"addcampitem", 3, Command::kAddCampItem},
    {"runfile", 1, Command::kRunFile},
    {"querycampid", 1, Command::kQueryCampId},
};

std::string lowerCase(std::string text)
{
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Command findCommand(const std::vector<std::string>& tokens)
{
    // Every command takes at least one argument, so a bare name cannot match.
    if (tokens.size() <= 1)
        return Command::kNone;
    const std::string name = lowerCase(tokens[0]);
    // The exact count lets execute index the tokens unchecked: addcampitem matches only with four
    // tokens, so tokens[3] exists. Empty pieces are already gone, so "runfile,,x" has one
    // argument.
    for (const CommandRow& row : kCommands)
        if (name == row.name && static_cast<std::size_t>(row.argCount) == tokens.size() - 1)
            return row.command;
    return Command::kNone;
}

} // namespace

std::string removeSpaces(const std::string& line)
{
    std::string out;
    for (char c : line)
        if (c != ' ' && out.size() < kMaxLineLength)
            out.push_back(c);
    return out;
}

std::vector<std::string> splitTokens(const std::string& line)
{
    std::vector<std::string> tokens;
    std::string piece;
    for (char c : line) {
        if (c != ',') {
            piece.push_back(c);
            continue;
        }
        if (!piece.empty())
            tokens.push_back(piece);
        piece.clear();
    }
    if (!piece.empty())
        tokens.push_back(piece);
    return tokens;
}

bool readWholeNumber(const std::string& token, int& value)
{
    std::size_t at = 0;
    const bool negative = !token.empty() && token[0] == '-';
    if (!token.empty() && (token[0] == '-' || token[0] == '+'))
        at = 1;
    if (at >= token.size())
        return false;
    long long number = 0;
    for (; at < token.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(token[at]);
        if (!std::isdigit(c))
            return false;
        number = number * 10 + (c - '0');
        // Stops long before number could overflow. The limit is one above INT_MAX so that the
        // digits of -2147483648 pass; without the minus sign they fail the range test below.
        if (number > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        number = -number;
    if (number < INT_MIN || number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}

bool isPlainFileName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

std::vector<std::string> splitFileLines(const std::string& contents)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : contents) {
        if (c != '\n') {
            line.push_back(c);
            continue;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        line.clear();
    }
    // Only text after the last line feed adds a line here, so a file ending in a line feed gets no
    // extra empty one. Empty lines in between are kept.
    if (!line.empty()) {
        if (line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string timeStamp(const std::tm& local)
{
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "[%d-%02d-%02d  %02d:%02d:%02d]:", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return stamp;
}

std::string foldName(const std::string& name)
{
    return lowerCase(removeSpaces(name));
}

void Interpreter::runTyped(const std::string& text, const std::tm& now)
{
    message.clear();
    errorId = 0;
    logLines.clear();
    // Reset here and not in execute, so the limit covers all files one typed command reads,
    // however nested.
    m_fileReads = 0;
    logLines.push_back(timeStamp(now));
    execute(text, 0);
    logLines.emplace_back(kHyphenCount, '-');
    logLines.emplace_back(1, ' ');
}

void Interpreter::execute(const std::string& text, int depth)
{
    const std::string line = removeSpaces(text);
    if (line.empty()) {
        errorId = -1;
        return;
    }
    const std::vector<std::string> tokens = splitTokens(line);
    int numbers[3] = {};
    switch (findCommand(tokens)) {
    case Command::kAddCampItem:
        if (!readWholeNumber(tokens[1], numbers[0]) || !readWholeNumber(tokens[2], numbers[1]) ||
            !readWholeNumber(tokens[3], numbers[2])) {
            errorId = -1;
            message = " argument error";
        } else if (numbers[2] < 1) {
            errorId = -1;
            message = " count error";
        } else if (m_world.addCampItem(numbers[0], numbers[1], numbers[2], message) != 0) {
            errorId = -1;
        }
        break;
    case Command::kRunFile:
        // The file name keeps its case; only command names and the queried name are folded.
        runFile(tokens[1], depth);
        break;
    case Command::kQueryCampId:
        if (m_world.queryCampId(foldName(tokens[1]), message) != 0)
            errorId = -1;
        break;
    case Command::kNone:
        // An unknown name or a wrong count of arguments runs nothing, and says so.
        errorId = -1;
        message = " unknown command";
        break;
    }
    if (message.empty())
        message = "ok";
    // Composed after the command has run, so the lines of a file are logged before the runfile
    // entry that started them. errorId is not reset between lines, so one failed line leaves the
    // whole typed command failed.
    std::string entry = line + " ----> " + message + " ,errorID = " + std::to_string(errorId);
    if (entry.size() > kMaxLogLineLength)
        entry.resize(kMaxLogLineLength);
    logLines.push_back(entry);
}

void Interpreter::runFile(const std::string& name, int depth)
{
    if (!isPlainFileName(name)) {
        errorId = -1;
        message = "file error";
        return;
    }
    // A typed line has depth 0 and a file's lines one more than the line that ran it, so runfile
    // works at depths 0 to 3 and is refused at 4.
    if (depth >= kMaxFileDepth || m_fileReads >= kMaxFileReads) {
        errorId = -1;
        message = " file depth error";
        return;
    }
    // Counted before the reading, so a failed read uses up one of the allowed reads too.
    ++m_fileReads;
    std::string contents;
    const std::vector<std::string> lines =
        m_world.readFile(name, contents) ? splitFileLines(contents) : std::vector<std::string>{};
    // An empty file yields no lines and so gives the same error as an unreadable one.
    if (lines.empty()) {
        errorId = -1;
        message = "file error";
        return;
    }
    for (const std::string& line : lines)
        execute(line, depth + 1);
}

std::string Interpreter::resultText() const
{
    return std::string(errorId != 0 ? "Command Failed:" : "Command Succeeded:") + " " + message;
}

} // namespace gm
