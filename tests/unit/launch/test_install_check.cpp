// The program on a broken install: every shipped file its start-up reads, cut short in a copy of the install,
// stops it with status 1 and a message naming the file. The program runs its start-up check alone
// ("--check-data FOLDER"), which reads what the start-up reads before the title, without a window.
#include "../common/CommonTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

struct CheckRun {
    int status = -1;
    std::string output; // standard output and error together
};

CheckRun checkInstall(const std::string& folder)
{
    CheckRun run;
    const std::string command =
        "'" + std::string(VARKELM_BINARY_DIR) + "/varkelm' --check-data '" + folder + "' 2>&1 </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> chunk{};
    std::size_t n;
    while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        run.output.append(chunk.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// A copy of the shipped data folders.
void copyInstall(const fs::path& to)
{
    fs::create_directories(to);
    for (const char* part : {"config", "res", "story"})
        fs::copy(fs::path(VARKELM_DATA_DIR) / part, to / part, fs::copy_options::recursive);
}

// The files below root that the check opens, relative to root, seen through the kernel's file events.
std::set<std::string> filesTheCheckOpens(const fs::path& root, CheckRun& run)
{
    std::set<std::string> opened;
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watcher < 0)
        return opened;
    std::map<int, std::string> folders;
    auto watch = [&](const fs::path& folder) {
        const int id = inotify_add_watch(watcher, folder.c_str(), IN_OPEN);
        if (id >= 0)
            folders[id] = fs::relative(folder, root).string();
    };
    watch(root);
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_directory())
            watch(entry.path());
    run = checkInstall(root.string());
    alignas(inotify_event) char buffer[64 * 1024];
    ssize_t got;
    while ((got = read(watcher, buffer, sizeof buffer)) > 0) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && !(event->mask & IN_ISDIR)) {
                const std::string folder = folders[event->wd];
                opened.insert(folder == "." ? event->name : folder + "/" + event->name);
            }
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watcher);
    return opened;
}

// Tables of lines that nothing names by row: cut at a line's end they are still a table, only a shorter one.
// The cuts that leave half a row are in the table test below.
const std::set<std::string> kLineTables = {"res/buttonstyleconfig.txt", "res/picturestyleconfig.txt"};

} // namespace

TEST(InstallCheck, EveryShippedFileTheStartUpReadsStopsItWhenCutWithTheFileNamed)
{
    TempFolder folder("install-check");
    const fs::path first = folder.path("copy0");
    copyInstall(first);
    CheckRun sound;
    const std::set<std::string> opened = filesTheCheckOpens(first, sound);
    ASSERT_EQ(sound.status, 0) << "the shipped install passes:\n" << sound.output;
    EXPECT_EQ(sound.output, "");
    // The files the issue named and the kinds of files the start-up reads are among those seen.
    for (const char* known : {"config/soundConfig.json", "res/font/font0.ttf", "config/gameInfo.json",
                              "res/elements/000000.png", "config/world/city.txt", "config/task/tasklist.txt",
                              "config/npctask/npctasklist.xml", "story/storyconfig.xml"})
        EXPECT_EQ(opened.count(known), 1u) << known;

    // Every table and required file is cut. The mission and NPC task scripts (ninety of them) all go through
    // one script reader, the screen files through one screen reader: the first and the last of each folder
    // stand for the rest, which keeps the run short.
    std::vector<std::string> cuts;
    std::map<std::string, std::vector<std::string>> scripts;
    for (const std::string& file : opened) {
        const fs::path path(file);
        const std::string folderName = path.parent_path().string();
        const bool script = ((folderName == "config/task" || folderName == "config/npctask") &&
                             path.extension() == ".xml" && path.stem().string().find("tasklist") == std::string::npos) ||
                            (folderName == "res/layers" && path.extension() == ".json");
        if (script)
            scripts[folderName].push_back(file);
        else if (!kLineTables.count(file))
            cuts.push_back(file);
    }
    ASSERT_EQ(scripts.size(), 3u);
    for (const auto& [name, list] : scripts) {
        EXPECT_GT(list.size(), 10u) << name;
        cuts.push_back(list.front());
        cuts.push_back(list.back());
    }
    ASSERT_GT(cuts.size(), 40u);

    // A few copies, each cut and checked by its own worker: one run takes a fraction of a second.
    constexpr int kWorkers = 3;
    std::vector<fs::path> copies{first};
    for (int w = 1; w < kWorkers; ++w) {
        copies.push_back(folder.path("copy" + std::to_string(w)));
        copyInstall(copies.back());
    }
    std::mutex lock;
    std::vector<std::string> faults;
    std::atomic<std::size_t> next{0};
    auto work = [&](const fs::path& copy) {
        for (std::size_t i = next++; i < cuts.size(); i = next++) {
            const fs::path file = copy / cuts[i];
            const std::string whole = TempFolder::read(file.string());
            std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
            const CheckRun run = checkInstall(copy.string());
            std::ofstream(file, std::ios::binary | std::ios::trunc) << whole;
            // The stop names the file, then why: "loading file "...", error! not JSON: ... at byte 12".
            const bool named = run.output.find(cuts[i]) != std::string::npos;
            const bool why = run.output.find("\xEF\xBC\x81 ") != std::string::npos ||
                             run.output.find("is not a") != std::string::npos;
            if (run.status != 1 || !named || !why) {
                std::lock_guard<std::mutex> guard(lock);
                faults.push_back(cuts[i] + ": status " + std::to_string(run.status) + "\n" + run.output);
            }
        }
    };
    std::vector<std::thread> workers;
    for (const fs::path& copy : copies)
        workers.emplace_back(work, copy);
    for (std::thread& worker : workers)
        worker.join();
    std::sort(faults.begin(), faults.end());
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << cuts.size() << " cut files passed:\n"
                                << (faults.empty() ? std::string() : faults.front());
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault.substr(0, fault.find('\n'));
}

TEST(InstallCheck, AMissingOrDamagedRequiredFileIsNamed)
{
    TempFolder folder("install-required");
    const fs::path copy = folder.path("copy");
    copyInstall(copy);
    struct Case {
        const char* file;
        const char* text; // null: the file is taken away
        const char* said;
    };
    const Case cases[] = {
        {"config/gameInfo.json", nullptr, "is missing"},
        {"res/elements/000000.png", nullptr, "is missing"},
        {"res/font/font0.ttf", nullptr, "is missing"},
        {"res/elements/000000.png", "not a picture", "is not a picture"},
        // A font that does not load once fell back to the system's font and reached the title.
        {"res/font/font0.ttf", "not a font", "is not a font"},
        {"res/font/font3.ttf", "", "is not a font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = copy / c.file;
        const std::string whole = TempFolder::read(file.string());
        if (c.text)
            std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        else
            fs::remove(file);
        const CheckRun run = checkInstall(copy.string());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << whole;
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(std::string("\"") + c.file + "\""), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
}

// Each kind of shipped file that would still read when damaged, held to its own form: the language table, the
// style tables, the screen files. Each damage stops the check with status 1, naming the file and the fault.
TEST(InstallCheck, EachKindOfShippedFileIsHeldToItsForm)
{
    TempFolder folder("install-forms");
    const fs::path copy = folder.path("copy");
    copyInstall(copy);
    enum Damage {
        kHalfTheLines,
        kMissing,
        kBadBytesInTheMiddle,
        kNulInTheMiddle,
        kHalfARow,
        kHalfTheBytes,
        kFirstPickOfCities, // the first technology's pick table of generals given a city layout (1)
        kLastPickOfCities,  // the last one's given the other city layout (2)
        kATextNoTableHas,   // the first technology's name becomes a text the language table lacks
        kWithoutAnItemName, // the language table loses a text that only the item table names
    };
    struct Case {
        const char* file;
        Damage damage;
        const char* said;
    };
    const Case cases[] = {
        {"config/language/language_en.txt", kHalfTheLines, "it lacks text"},
        {"config/language/language_en.txt", kBadBytesInTheMiddle, "is not UTF-8 text"},
        {"config/language/language_en.txt", kNulInTheMiddle, "holds a NUL byte"},
        {"config/language/language_en.txt", kMissing, "the file is missing"},
        {"res/fontconfig.txt", kHalfTheLines, "names row 2"},
        {"res/fontconfig.txt", kMissing, "the file is missing"},
        {"res/colorconfig.txt", kHalfTheLines, "names row"},
        {"res/fontsizeconfig.txt", kHalfTheLines, "names row"},
        {"res/textstyleconfig.txt", kHalfTheLines, "names row"},
        {"res/textstyleconfig.txt", kNulInTheMiddle, "holds a NUL byte"},
        {"res/buttonstyleconfig.txt", kHalfARow, "does not read"},
        {"res/picturestyleconfig.txt", kHalfARow, "does not read"},
        {"res/layers/launch.json", kHalfTheBytes, "is not a screen file"},
        {"res/layers/launch.json", kMissing, "the file is missing"},
        {"res/layers/logoui.json", kHalfTheBytes, "is not a screen file"},
        {"res/layers/logoui.json", kMissing, "the file is missing"},
        {"res/layers/diplomacy.json", kNulInTheMiddle, "is not a screen file"},
        {"config/world/technology.txt", kFirstPickOfCities, "technology 1 has SelGeneralType 1, which is not"},
        {"config/world/technology.txt", kLastPickOfCities, "has SelGeneralType 2, which is not a layout of generals"},
        {"config/world/technology.txt", kATextNoTableHas,
         "it lacks text 96999 that \"config/world/technology.txt\" names (row 1, column Name)"},
        {"config/language/language_en.txt", kWithoutAnItemName,
         "it lacks text 15530 that \"config/world/items.txt\" names"},
    };
    for (const Case& c : cases) {
        const fs::path file = copy / c.file;
        const std::string whole = TempFolder::read(file.string());
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < whole.size();) {
            const std::size_t end = std::min(whole.find('\n', at), whole.size());
            lines.push_back(whole.substr(at, end + 1 - at));
            at = end + 1;
        }
        std::string damaged;
        const std::size_t middle = lines.size() / 2;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (c.damage == kHalfTheLines && i == middle)
                break;
            if (i == middle && c.damage == kBadBytesInTheMiddle)
                damaged += "7777:\xC3\x28 \xFF\n"; // a lead byte without its follower, and a byte UTF-8 never has
            if (i == middle && c.damage == kNulInTheMiddle)
                damaged += std::string("7777:a\0b\n", 9);
            if (i == middle && c.damage == kHalfARow)
                damaged += lines[i].substr(0, lines[i].size() / 2) + "\n";
            damaged += lines[i];
        }
        if (c.damage == kHalfTheBytes)
            damaged = whole.substr(0, whole.size() / 2);
        if (c.damage == kFirstPickOfCities || c.damage == kLastPickOfCities) {
            const std::string column = "\"SelGeneralType\": 0";
            const std::size_t at = c.damage == kFirstPickOfCities ? whole.find(column) : whole.rfind(column);
            ASSERT_NE(at, std::string::npos) << c.file;
            damaged = whole;
            damaged[at + column.size() - 1] = c.damage == kFirstPickOfCities ? '1' : '2';
        }
        if (c.damage == kATextNoTableHas || c.damage == kWithoutAnItemName) {
            const std::string from = c.damage == kATextNoTableHas ? "\"Name\": 96001" : "15530:Bronze Tally\n";
            const std::size_t at = whole.find(from);
            ASSERT_NE(at, std::string::npos) << c.file;
            damaged = whole;
            damaged.replace(at, from.size(), c.damage == kATextNoTableHas ? "\"Name\": 96999" : "");
        }
        if (c.damage == kMissing)
            fs::remove(file);
        else
            std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        const CheckRun run = checkInstall(copy.string());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << whole;
        SCOPED_TRACE(std::string(c.file) + " damage " + std::to_string(c.damage));
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(std::string("\"") + c.file + "\""), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
}
