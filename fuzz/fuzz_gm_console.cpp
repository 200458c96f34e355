// Feeds arbitrary text to the game-master console: the first line typed, the rest a command file that the
// typed line (and the file's own lines) may run by any name. The console must refuse or run, never crash;
// files nest no deeper and are read no more often than its bounds, the log keeps its frame, and no log line passes its length.
#include "editor/GMConsole.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class FuzzWorld final : public gm::World {
public:
    explicit FuzzWorld(std::string file) : m_file(std::move(file)) {}
    int addCampItem(int, int, int count, std::string& message) override
    {
        if (count < 1)
            std::abort(); // counts below 1 are refused before the world
        message.clear();
        return 0;
    }
    int queryCampId(const std::string& name, std::string& message) override
    {
        if (name.find(' ') != std::string::npos)
            std::abort(); // names come without spaces
        message = " error camp name";
        return -1;
    }
    bool readFile(const std::string& name, std::string& contents) override
    {
        if (!gm::isPlainFileName(name) || ++reads > gm::kMaxFileReads)
            std::abort();
        contents = m_file;
        return true;
    }
    int reads = 0;

private:
    std::string m_file;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t end = text.find('\n');
    const std::string typed = text.substr(0, end);
    FuzzWorld world(end == std::string::npos ? std::string() : text.substr(end + 1));
    gm::Interpreter console(world);
    console.runTyped(typed, std::tm{});
    if (console.logLines.size() < 3 || console.logLines.back() != " " || (console.errorId != 0 && console.errorId != -1))
        std::abort();
    for (const std::string& line : console.logLines)
        if (line.size() > gm::kMaxLogLineLength)
            std::abort();
    return 0;
}
