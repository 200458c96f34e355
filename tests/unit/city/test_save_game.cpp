#include <gtest/gtest.h>

#include "../engine/FailingFileCalls.h"
#include "SaveStandIns.h"
#include "common/SaveGame.h"
#include "common/SaveSlot.h"
#include "platform/FileIO.h"
#include "common/Hash.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "platform/Platform.h"

#include <csignal>
#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using savetest::World;

// Binary mode keeps the byte count equal to the size on disk, which the tail checks depend on. A
// file that can't be opened reads as an empty string, not as an error.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held. The stream is a temporary, so it is flushed and closed by the end
// of the statement and the next call already sees the full text.
void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

using Boxes = std::vector<std::pair<std::string, std::string>>;

// The one box a failed save shows: its code, and on the next line the reason when the writer knows it.
Boxes errorBox(int code, const std::string& reason = "")
{
    // For example, code 14 with "File too large" gives "SaveGame Error, Code: 14", a newline and
    // the reason; with an empty reason there is no trailing newline.
    const std::string text = "SaveGame Error, Code: " + std::to_string(code);
    return {{reason.empty() ? text : text + "\n" + reason, "SaveGameError"}};
}

std::string bufferText(const CTextBuffer& buffer)
{
    // The length is passed along, so the copy doesn't stop at a zero byte.
    return std::string(buffer.data(), buffer.size());
}

// Each test gets its own writable folder and records the message boxes shown.
class SaveGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/varkelm-save-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _home = pattern;
        // The value is copied before setenv runs, since changing the variable may invalidate the
        // pointer from getenv. An empty optional means it was unset, which differs from set but
        // empty.
        const char* old = std::getenv("XDG_DATA_HOME");
        _oldHome = old ? std::optional<std::string>(old) : std::nullopt;
        // Has to come before writablePath(), so that the save folder is looked up with the
        // temporary home in force and the tests stay away from real saves.
        setenv("XDG_DATA_HOME", _home.c_str(), 1);
        folder = writablePath();
        fs::create_directories(folder);
        // The handler captures this fixture, so it may not outlive it; TearDown puts the former
        // one back.
        _oldBox = platform::setMessageBoxHandler(
            [this](const char* text, const char* title) { boxes.emplace_back(text, title); });
    }

    void TearDown() override
    {
        platform::setMessageBoxHandler(_oldBox);
        if (_oldHome)
            setenv("XDG_DATA_HOME", _oldHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        // Removes the whole temporary home, including files that tests place beside the save
        // folder.
        fs::remove_all(_home);
    }

    std::string build(const World& world, int slot)
    {
        // The check is an EXPECT because a fatal assertion can't be used in a function that
        // returns a value. After a failure the caller still gets whatever text was written.
        CTextBuffer buffer;
        EXPECT_EQ(buildSaveText(buffer, world, slot), 0);
        return bufferText(buffer);
    }

    std::vector<std::string> folderFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to compare with fixed
        // lists. Folders are listed along with files.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Joined to file names by plain concatenation, so it has to end with a separator.
    std::string folder;
    fs::path _home;
    // Text and title of each box, in the order shown.
    Boxes boxes;

private:
    std::optional<std::string> _oldHome;
    platform::MessageBoxHandler _oldBox;
};

// Returns what lies between the first occurrence of before and the next end character. Without
// before the result is empty; without end it is the rest of the text, because the huge count is
// cut to what is left. On the tail of "abc", asking for size=" up to the quote gives 00000046.
std::string between(const std::string& text, const std::string& before, char end)
{
    std::size_t at = text.find(before);
    if (at == std::string::npos)
        return {};
    at += before.size();
    return text.substr(at, text.find(end, at) - at);
}

TEST_F(SaveGameTest, FrameHasHeaderCampsAndAMatchingTail)
{
    World world;
    ASSERT_EQ(saveGameToSlot(world, nullptr, 4), 0);
    const std::string text = readFile(folder + "zv_4.xml");

    // rfind with position 0 can match only at the very start, so this is a prefix test that
    // doesn't search the whole file.
    EXPECT_EQ(text.rfind("<header TYPE=\"QELT\"version=\"10\"time0=\"26\"time1=\"1\"", 0), 0u);
    // The opening <header TYPE=" is 14 characters long, so the type mark takes bytes 14 to 17.
    EXPECT_EQ(text.substr(14, 4), "QELT");
    EXPECT_NE(text.find("randseed=\"12345d\""), std::string::npos);
    EXPECT_NE(text.find("index=\"4\""), std::string::npos);
    const std::string camps = "<campinfo campcount=\"3\">\n"
                              "   <camp id=\"1\" active=\"1\"/>\n"
                              "   <camp id=\"2\" active=\"1\"/>\n"
                              "   <camp id=\"3\" active=\"0\"/>\n"
                              "</campinfo>\n";
    EXPECT_NE(text.find(camps), std::string::npos);

    // Stops here on a short file, as size() - 67 is unsigned and would wrap round.
    ASSERT_GT(text.size(), 67u);
    const std::string tail = text.substr(text.size() - 67);
    EXPECT_EQ(tail.rfind("<tail TYPE=\"QELT\"version=\"00000003\"hash=\"", 0), 0u) << tail;
    EXPECT_EQ(text.substr(text.size() - 2), "/>");
    // Both fields are hexadecimal. The size counts the whole file with its tail, while the hash
    // covers just the bytes before the tail; hence the 67 subtracted below.
    const std::uint32_t size = static_cast<std::uint32_t>(std::stoul(between(tail, "size=\"", '"'), nullptr, 16));
    const std::uint32_t hash = static_cast<std::uint32_t>(std::stoul(between(tail, "hash=\"", '"'), nullptr, 16));
    EXPECT_EQ(size, text.size());
    EXPECT_EQ(hash, bufferHash(text.data(), static_cast<long long>(size - 67)));

    EXPECT_EQ(folderFiles(), std::vector<std::string>{"zv_4.xml"}); // no temporary file left behind
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(world.achievementSaves, 1);
    EXPECT_EQ(world.lfgFileSaves, 0);
}

// The fields are fixed at eight digits, which keeps the tail at 67 bytes whatever the numbers are.
// That is what lets the size be known before the tail itself is written.
TEST(SaveTail, IsSixtySevenBytesOverTheTextBeforeIt)
{
    CTextBuffer buffer;
    buffer.appendText("abc");
    ASSERT_TRUE(writeSaveTail(buffer));
    // 3 + 67 = 0x46 bytes; "abc" hashes to 0xdb8517e0.
    EXPECT_EQ(bufferText(buffer), "abc<tail TYPE=\"QELT\"version=\"00000003\"hash=\"db8517e0\"size=\"00000046\"/>");
}

// Uses values that a wrong width or sign would spoil: the user id needs its leading zero in 16
// hexadecimal digits, the seed is the largest 32-bit unsigned number, and the random state is
// above the signed limit of 2147483647. Some attribute names differ from their fields:
// stageLocation is written as isofficialstage and storyIndex as litemodeindex.
TEST_F(SaveGameTest, HeaderCarriesEveryAttributeInOrder)
{
    World world;
    world.info.userId = 0x0123456789abcdefULL;
    world.info.stageLocation = 18446744073709551000ULL; // a workshop item id, kept in full
    world.info.achievementsOff = 1;
    world.info.storyIndex = 3;
    world.camps[0].countryId = 12;
    world.time = {26, 11, 30, 23, 59, 58};
    world.info.randomSeed = 4294967295u;
    world.info.randomState = 3000000000u;
    world.info.betweenMonths = true;
    const std::string text = build(world, 7);
    // The + 1 keeps the line break, so the comparison also covers how the header ends.
    const std::string header = text.substr(0, text.find('\n') + 1);
    EXPECT_EQ(header, "<header TYPE=\"QELT\"version=\"10\"time0=\"26\"time1=\"11\"time2=\"30\"time3=\"23\"time4=\"59\""
                      "time5=\"58\"index=\"7\"year=\"203\"month=\"4\"startyear=\"200\"startmonth=\"1\""
                      "gamedifflevel=\"2\"randseed=\"4294967295d\"camp=\"1\"campcolor=\"80\"leadericon=\"311\""
                      "leadernameicon=\"12\"leadersurnamestr=\"Tarrow\"leadernamestr=\"Beyl\"citynamestr=\"Orvane\""
                      "userid=\"0123456789abcdef\"storename=\"ashfall\"stageguid=\"3f9c-aa01\"stageversion=\"7\""
                      "isofficialstage=\"18446744073709551000\"iswidow=\"1\"litemodeindex=\"3\"randstate=\"3000000000\""
                      "monthdone=\"1\"/>\n");
}

TEST_F(SaveGameTest, BlocksFollowInTheirOrderAndEmptyOnesAreWritten)
{
    // Blocks with nothing in them still get their opening and closing lines. Of the three generals
    // listed, 42 alone has a work entry.
    const std::string body = "<gameiteminfo>\n</gameiteminfo>\n"
                             "<newgameiteminfo>\n</newgameiteminfo>\n"
                             "<campinfo campcount=\"3\">\n"
                             "   <camp id=\"1\" active=\"1\"/>\n"
                             "   <camp id=\"2\" active=\"1\"/>\n"
                             "   <camp id=\"3\" active=\"0\"/>\n"
                             "</campinfo>\n"
                             "<cityinfo>\n  <city id=\"0\"/>\n  <city id=\"7\"/>\n  <city id=\"130\"/>\n</cityinfo>\n"
                             "<generalinfo>\n  <general id=\"1\"/>\n  <general id=\"42\"/>\n"
                             "  <general id=\"9999\"/>\n</generalinfo>\n"
                             "<missioninfo>\n</missioninfo>\n"
                             "<workinfo>\n  <work id=\"42\"/>\n</workinfo>\n" // only the busy general on the map
                             "<npctaskinfo>\n</npctaskinfo>\n"
                             "<npcinfo>\n</npcinfo>\n"
                             "<eventinfo>\n</eventinfo>\n"
                             "<playerconfiginfo>\n</playerconfiginfo>\n"
                             "<camprelationship>\n</camprelationship>\n"
                             "<camparmistice>\n</camparmistice>\n";
    // The hall's skill block is appended after the others when the hall is enabled and is absent,
    // not empty, when it isn't.
    for (bool lfg : {false, true}) {
        World world;
        world.info.lfgHallEnabled = lfg;
        const std::string text = build(world, 1);
        const std::size_t bodyStart = text.find('\n') + 1;
        // Guards the unsigned subtraction below. What is compared is the text after the header's
        // line break and before the 67 bytes of the tail.
        ASSERT_GT(text.size(), bodyStart + 67);
        const std::string expected = lfg ? body + "<lfg_skillinfo>\n</lfg_skillinfo>\n" : body;
        EXPECT_EQ(text.substr(bodyStart, text.size() - 67 - bodyStart), expected) << "lfg " << lfg;
    }
}

// The surname is checked in its escaped form in the file; the other texts are checked by parsing
// the file and comparing what comes back. An unescaped quote would end its attribute early and
// upset those after it.
TEST_F(SaveGameTest, TextsWithMarkupCharactersAreEscapedAndReadBackEqual)
{
    World world;
    world.ruler.surnameText = "Ta\"r<r&ow";
    world.ruler.givenNameText = "<&>\"'";
    world.capital = savetest::City("A&B \"C\"");
    world.info.storeName = "st<a>ge&";
    world.info.stageGuid = "g\"&<";
    ASSERT_EQ(saveGameToSlot(world, nullptr, 4), 0);
    const std::string text = readFile(folder + "zv_4.xml");
    const std::string header = text.substr(0, text.find('\n'));
    EXPECT_NE(header.find("leadersurnamestr=\"Ta&quot;r&lt;r&amp;ow\""), std::string::npos) << header;

    // Parses the same bytes that went to disk, so escaping and unescaping are tested as a pair.
    CXMLDocment doc(text.c_str());
    ASSERT_TRUE(doc.loaded());
    CXMLNode node = doc.firstElement("header");
    ASSERT_FALSE(node.isNull());
    const std::pair<const char*, std::string> expected[] = {
        {"leadersurnamestr", world.ruler.surnameText}, {"leadernamestr", world.ruler.givenNameText},
        {"citynamestr", world.capital.name()},         {"storename", world.info.storeName},
        {"stageguid", world.info.stageGuid},
    };
    for (const auto& [name, value] : expected) {
        const char* read = node.attribute(name);
        // The null check comes first, since the next line compares the characters behind the
        // pointer with a string.
        ASSERT_NE(read, nullptr) << name;
        EXPECT_EQ(read, value) << name;
    }
    EXPECT_EQ(node.attributeInt("litemodeindex", -1), 0); // the last attribute survives the texts before it
    EXPECT_FALSE(doc.firstElement("tail").isNull());
}

// One way to spoil a world and the result it must give. The lambdas capture nothing, so they
// convert to the plain function pointer and the table can be constant.
struct FailureCase {
    const char* what;
    void (*breakWorld)(World&);
    int code;
    // Left empty, the box is expected to hold the code line alone.
    const char* reason = ""; // the second line of the box
};

// The codes follow the order of the steps, but they aren't unique: code 1 covers three causes told
// apart by their reason, and npc tasks and npcs share 9. The inactive camp shows that camps out of
// play are saved too and can fail the save. Hall skills fail with 13 only because the case also
// enables the hall; that step isn't in the list otherwise.
const FailureCase kFailures[] = {
    {"no player camp", [](World& w) { w.playerIndex = -1; }, 1, "the player has no camp in play"},
    {"no leader", [](World& w) { w.camps[0].head = nullptr; }, 1, "the player's camp has no leader"},
    {"leader without a city", [](World& w) { w.ruler.home = nullptr; }, 1, "the player's leader has no city"},
    {"items", [](World& w) { w.failing = "items"; }, 2},
    {"new items", [](World& w) { w.failing = "newitems"; }, 3},
    {"an inactive camp", [](World& w) { w.camps[2].failSave = true; }, 4},
    {"a city", [](World& w) { w.failing = "city"; }, 5},
    {"a general", [](World& w) { w.failing = "general"; }, 6},
    {"missions", [](World& w) { w.failing = "missions"; }, 7},
    {"a work", [](World& w) { w.failing = "work"; }, 8},
    {"npc tasks", [](World& w) { w.failing = "npctasks"; }, 9},
    {"npcs", [](World& w) { w.failing = "npcs"; }, 9},
    {"events", [](World& w) { w.failing = "events"; }, 10},
    {"player configuration", [](World& w) { w.failing = "playerconfig"; }, 11},
    {"relations", [](World& w) { w.failing = "relations"; }, 12},
    {"hall skills", [](World& w) { w.failing = "lfg", w.info.lfgHallEnabled = true; }, 13},
};

TEST_F(SaveGameTest, AFailedStepShowsItsCodeAndKeepsTheFiles)
{
    const std::string old = "<header TYPE=\"QELT\"/>previous save";
    for (const FailureCase& c : kFailures) {
        // Each case starts from two intact old files and no boxes, so damage done by one failure
        // can't hide behind the next.
        boxes.clear();
        writeFile(folder + "zv_4.xml", old);
        writeFile(folder + "zv_2.xml", old);
        World world;
        c.breakWorld(world);
        // zv_2.xml is named as the old save to drop once the new one is written. A failure has to
        // come before that removal, or the player would lose both.
        EXPECT_EQ(saveGameToSlot(world, "zv_2.xml", 4), c.code) << c.what;
        EXPECT_EQ(boxes, errorBox(c.code, c.reason)) << c.what;
        EXPECT_EQ(readFile(folder + "zv_4.xml"), old) << c.what;
        EXPECT_EQ(readFile(folder + "zv_2.xml"), old) << c.what << ": the old save is kept";
        // The exact list also rules out a temporary file left by the failed attempt.
        EXPECT_EQ(folderFiles(), (std::vector<std::string>{"zv_2.xml", "zv_4.xml"})) << c.what;
        EXPECT_EQ(world.achievementSaves, 0) << c.what;
    }
}

// Has the signature of a step's run pointer; false reports failure, and nothing is added to the
// buffer.
bool failStep(const ISaveSource&, CTextBuffer&, int)
{
    return false;
}

// The tail comes last in the list and takes the next free code: 13 normally, 14 when the hall's
// skills already hold 13. So code 14 alone doesn't tell a failed tail from a failed write; the
// campaign's hall setting decides.
TEST_F(SaveGameTest, AFailureInTheTailStepShowsCodeThirteenOrFourteen)
{
    const std::string old = "previous save";
    for (auto [lfg, code] : {std::pair{false, 13}, std::pair{true, 14}}) {
        boxes.clear();
        writeFile(folder + "zv_4.xml", old);
        World world;
        world.info.lfgHallEnabled = lfg;
        std::vector<TSaveStep> steps = saveSteps(lfg);
        ASSERT_EQ(steps.back().code, code);
        // Swaps the real tail writer for the failing one in this test's own list and leaves the
        // steps before it as they are.
        steps.back().run = &failStep;
        EXPECT_EQ(saveGameWithSteps(steps, world, folder + "zv_4.xml", 4), code);
        EXPECT_EQ(boxes, errorBox(code));
        EXPECT_EQ(readFile(folder + "zv_4.xml"), old);
        // The hall's file isn't saved even with the hall enabled, because the main save failed
        // first.
        EXPECT_EQ(world.lfgFileSaves, 0);
    }
}

// Lowers the largest file the process may write, as a full disk would, for the life of the guard.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &_old);
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that
        // the save code can report, so this has to be in place before the limit drops.
        _oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = _old;
        // Lowers the soft limit alone. The hard limit stays, because a process without privileges
        // couldn't raise it again in the destructor.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal handler, so that no write can hit the low limit
        // while the default action is in force.
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldSignal);
    }

private:
    // The limits and handler found at construction, kept for the destructor.
    rlimit _old{};
    void (*_oldSignal)(int) = nullptr;
};

TEST_F(SaveGameTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    const std::string old = "previous save";
    writeFile(folder + "zv_4.xml", old);
    writeFile(folder + "zv_2.xml", old);
    World world;
    int result = 0;
    {
        // The limit applies to the whole process, so the inner scope ends it before the checks
        // read files or the test framework writes its own output.
        FileSizeLimit full(256); // the save is larger
        result = saveGameToSlot(world, "zv_2.xml", 4);
    }
    EXPECT_EQ(result, 14);                            // the step after the tail (13)
    // The reason is the system's text for the error that a write past the size limit gives.
    EXPECT_EQ(boxes, errorBox(14, "File too large")); // no text of the player's own for this one
    EXPECT_EQ(readFile(folder + "zv_4.xml"), old);
    EXPECT_EQ(readFile(folder + "zv_2.xml"), old);
    EXPECT_EQ(folderFiles(), (std::vector<std::string>{"zv_2.xml", "zv_4.xml"}));
    EXPECT_EQ(world.achievementSaves, 0);

    boxes.clear();
    // The save doesn't create its missing folder: it fails at the same write step and shows one
    // box.
    fs::remove_all(folder);
    EXPECT_EQ(saveGameToSlot(world, nullptr, 4), 14) << "a save folder that does not exist";
    EXPECT_EQ(boxes.size(), 1u);
}

// A full disk, a read-only folder and a save the player made read-only: the log and the caller get the reason,
// the box the player's words for it, and the old save stays as it was, its mode too.
TEST_F(SaveGameTest, AWriteFailureSaysWhyInTheLogAndInThePlayersWords)
{
    struct Case {
        // Without a value the file calls work normally and the old file's mode is what causes the
        // refusal.
        std::optional<FailingFileCalls::Fault> fault;
        fs::perms mode; // the old save's
        const char* reason;
        const char* words; // the player's
    };
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms usual = readOnly | fs::perms::owner_write;
    // Replacing a file by rename needs write permission on the folder, not on the file. The system
    // would therefore let a read-only save be replaced, and the last case passes only if the
    // writer looks at the mode itself.
    const Case cases[] = {
        {FailingFileCalls::kFullDisk, usual, "No space left on device", "The disk is full."},
        {FailingFileCalls::kReadOnlyFolder, usual, "Read-only file system", "The save folder is read-only."},
        {std::nullopt, readOnly, "the file is read-only", "The save file is read-only: the game leaves it as it is."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        boxes.clear();
        const std::string saved = folder + "zv_4.xml";
        // Removing the file first clears the mode of the case before, which could otherwise stop
        // the write below.
        fs::remove(saved);
        writeFile(saved, "previous save");
        // Set after writing, as a read-only file might refuse the text.
        fs::permissions(saved, c.mode);
        World world;
        TSaveFailure failure;
        {
            // The fault is limited to this block, so it is over before the checks below use the
            // file system.
            std::optional<FailingFileCalls> fault;
            if (c.fault)
                fault.emplace(*c.fault);
            EXPECT_EQ(saveGame(world, saved, 4, &failure), 14);
        }
        EXPECT_EQ(failure.code, 14);
        // The caller gets the technical reason, while the box shows the wording meant for the
        // player; the two are compared separately.
        EXPECT_EQ(failure.reason, c.reason);
        EXPECT_EQ(boxes, errorBox(14, c.words));
        EXPECT_EQ(readFile(saved), "previous save");
        EXPECT_EQ(fs::status(saved).permissions(), c.mode);
        EXPECT_EQ(folderFiles(), std::vector<std::string>{"zv_4.xml"}) << "no temporary file is left";
    }
}

// A save killed between making its temporary file and the rename leaves "<save>.XXXXXX"; the next save of the
// same file removes those and nothing else. A fresh one may be another process's write in flight: it stays.
TEST_F(SaveGameTest, StaleTemporaryFilesOfTheSaveAreRemovedByTheNextSave)
{
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Only the first two names fit: the save's name, a dot and exactly six letters or digits. The
    // others have five or seven characters, a hyphen, another save's name, or an x where the dot
    // belongs, which a pattern with an unescaped dot would accept.
    for (const char* name : {"zv_4.xml.Ab12Cd", "zv_4.xml.999999", "zv_4.xml.Ab12C", "zv_4.xml.Ab12Cde",
                             "zv_4.xml.Ab-2Cd", "zv_2.xml.Ab12Cd", "zv_4.xmlxAb12Cd"}) {
        writeFile(folder + name, "half a save");
        // Writing sets the time to now, so the file is aged afterwards.
        fs::last_write_time(folder + name, anHourAgo);
    }
    // The name fits the pattern, but the file is new; age alone spares it.
    writeFile(folder + "zv_4.xml.Fr35hX", "a save being written");
    World world;
    ASSERT_EQ(saveGameToSlot(world, nullptr, 4), 0);
    EXPECT_EQ(folderFiles(), (std::vector<std::string>{"zv_2.xml.Ab12Cd", "zv_4.xml", "zv_4.xml.Ab-2Cd",
                                                       "zv_4.xml.Ab12C", "zv_4.xml.Ab12Cde", "zv_4.xml.Fr35hX",
                                                       "zv_4.xmlxAb12Cd"}));
}

// Refusal shares code 1 with a missing player camp but shows no box. The caller learns the cause
// from the failure record.
TEST_F(SaveGameTest, AFinishedCampaignIsRefusedSayingTheGameIsOver)
{
    writeFile(folder + "zv_4.xml", "previous save");
    World world;
    world.info.gameOver = true;
    TSaveFailure failure;
    EXPECT_EQ(saveGame(world, folder + "zv_4.xml", 4, &failure), 1);
    EXPECT_EQ(failure.reason, kSaveGameOverReason);
    EXPECT_NE(failure.reason.find("the game is over"), std::string::npos);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(readFile(folder + "zv_4.xml"), "previous save");
    EXPECT_EQ(world.achievementSaves, 0);
}

TEST_F(SaveGameTest, SlotsAndTheAutosaveWriteTheirFiles)
{
    struct Case {
        // When set, the save goes through autoSaveGame and the slot field is unused.
        bool autosave;
        bool savingAllowed;
        int slot;
        const char* file;
        const char* index;
    };
    // Where saving isn't allowed, the automatic save moves to index 100 and its own file. Slot 100
    // saved by hand leads to that same file, so the two overwrite each other.
    const Case cases[] = {
        {true, true, 0, "zv_auto.xml", "index=\"0\""},
        {true, false, 0, "zv_hard_auto.xml", "index=\"100\""},
        {false, true, 7, "zv_7.xml", "index=\"7\""},
        {false, true, 100, "zv_hard_auto.xml", "index=\"100\""},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case means the listing shows just the file this case wrote.
        fs::remove_all(folder);
        fs::create_directories(folder);
        World world;
        world.info.savingAllowed = c.savingAllowed;
        ASSERT_EQ(c.autosave ? autoSaveGame(world) : saveGameToSlot(world, nullptr, c.slot), 0) << c.file;
        EXPECT_EQ(folderFiles(), std::vector<std::string>{c.file});
        EXPECT_NE(readFile(folder + c.file).find(c.index), std::string::npos) << c.file;
    }
    // Other numbers go into the name as they are, without padding or a range check; even -3 gives
    // a name.
    EXPECT_EQ(saveFileName(12), "zv_12.xml");
    EXPECT_EQ(saveFileName(-3), "zv_-3.xml");
}

TEST_F(SaveGameTest, TheOldFileGoesOnlyAfterASaveAndOnlyWhenItIsAnother)
{
    const std::string old = "previous save";
    struct Case {
        const char* oldName;
        std::vector<std::string> files; // afterwards
    };
    // One case loses its old file: a different save in the same folder. The slot's own name, an
    // empty name, a path leading out of the folder and a missing file all leave the folder's files
    // in place, and the save still succeeds.
    const Case cases[] = {
        {"zv_2.xml", {"zv_4.xml"}},
        {"zv_4.xml", {"zv_2.xml", "zv_4.xml"}}, // overwriting a slot names the slot's own file
        {"", {"zv_2.xml", "zv_4.xml"}},
        {"../outside.xml", {"zv_2.xml", "zv_4.xml"}},
        {"missing.xml", {"zv_2.xml", "zv_4.xml"}},
    };
    for (const Case& c : cases) {
        writeFile(folder + "zv_4.xml", old);
        writeFile(folder + "zv_2.xml", old);
        writeFile(_home / "outside.xml", old);
        World world;
        EXPECT_EQ(saveGameToSlot(world, c.oldName, 4), 0) << c.oldName;
        EXPECT_EQ(folderFiles(), c.files) << c.oldName;
        // Shows that the slot really holds the new save and not the old text.
        EXPECT_EQ(readFile(folder + "zv_4.xml").rfind("<header ", 0), 0u) << c.oldName;
        EXPECT_TRUE(fs::exists(_home / "outside.xml")) << c.oldName;
    }
}

// The automatic save asks nobody: a file in its place that does not read as a save is moved aside whole, never
// written over; a whole save there (the last automatic save, of whatever stage) is replaced as before.
TEST_F(SaveGameTest, TheAutosaveMovesADamagedFileInItsPlaceAsideInsteadOfWritingOverIt)
{
    World sample;
    const std::string whole = build(sample, 0);
    std::string altered = whole;
    // The length and the tail stay the same, so checking the size alone wouldn't notice the
    // change.
    altered[altered.size() / 2] ^= 1; // one bit: the tail's hash no longer matches
    struct Case {
        const char* what;
        bool savingAllowed;
        std::string before; // the file in the automatic save's place; "/" a folder of that name
        bool keptAside;
    };
    // The cut-off saves have lost their tail, the altered one fails its hash, and the rest have no
    // save structure at all. The whole save is the control: it must leave nothing aside.
    const Case cases[] = {
        {"the first half of a save", true, whole.substr(0, whole.size() / 2), true},
        {"a save with one bit changed", true, altered, true},
        {"text that is no save", true, "not a save at all", true},
        {"an empty file", true, "", true},
        {"a folder", true, "/", true},
        {"a damaged automatic save of a hard campaign", false, whole.substr(0, 200), true},
        {"a whole save", true, whole, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string name = c.savingAllowed ? "zv_auto.xml" : "zv_hard_auto.xml";
        // The inner folder gives the moved folder some contents, so the check below can tell a
        // move from an empty replacement.
        if (c.before == "/")
            fs::create_directories(folder + name + "/inside");
        else
            writeFile(folder + name, c.before);
        boxes.clear();
        World world;
        world.info.savingAllowed = c.savingAllowed;
        world.info.year = 250; // the new save differs from the old one
        ASSERT_EQ(autoSaveGame(world), 0);
        EXPECT_TRUE(boxes.empty());
        EXPECT_NE(readFile(folder + name).find("year=\"250\""), std::string::npos);
        const std::string aside = folder + name + ".damaged";
        EXPECT_EQ(fs::exists(aside), c.keptAside);
        if (c.keptAside && c.before == "/")
            EXPECT_TRUE(fs::exists(aside + "/inside"));
        else if (c.keptAside) {
            EXPECT_EQ(readFile(aside), c.before);
        }
        // The new save plus at most one file kept aside; a leftover temporary file would raise the
        // count.
        EXPECT_EQ(folderFiles().size(), c.keptAside ? 2u : 1u);
    }

    // Each damaged file in turn is kept: the next one takes the next free name.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Takes the first name, so the next damaged file has to go to .damaged-2; there is no -1.
    writeFile(folder + "zv_auto.xml.damaged", "kept before");
    writeFile(folder + "zv_auto.xml", "damaged again");
    ASSERT_EQ(autoSaveGame(sample), 0);
    EXPECT_EQ(readFile(folder + "zv_auto.xml.damaged"), "kept before");
    EXPECT_EQ(readFile(folder + "zv_auto.xml.damaged-2"), "damaged again");

    // With every name taken, the automatic save is refused as a failed write and the file stays as it was.
    for (int n = 3; n <= 99; ++n)
        writeFile(folder + "zv_auto.xml.damaged-" + std::to_string(n), "kept before");
    // With the plain name, -2 and the loop's 3 to 99, 99 names are now taken. The last automatic
    // save left a whole file here, so it is spoiled again to make a move necessary.
    writeFile(folder + "zv_auto.xml", "damaged once more");
    boxes.clear();
    EXPECT_EQ(autoSaveGame(sample), 14); // the write step, after the tail (13)
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first.rfind("SaveGame Error, Code: 14\n", 0), 0u) << boxes[0].first;
    // The reason names the file in the way, so the player can find it.
    EXPECT_NE(boxes[0].first.find("zv_auto.xml"), std::string::npos) << boxes[0].first;
    EXPECT_EQ(readFile(folder + "zv_auto.xml"), "damaged once more");
    // sample was saved once above and refused once here. Building its text at the start of the
    // test doesn't count as a save.
    EXPECT_EQ(sample.achievementSaves, 1) << "only the one save that was written";
}

} // namespace
