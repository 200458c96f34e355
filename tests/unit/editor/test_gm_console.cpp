// The game-master console's grammar and interpreter over a recording world: spaces and empty pieces, case,
// exact argument counts, strict numbers, the log's lines, command files with CRLF lines and a blank line, and
// file names and nesting that are refused.
#include <gtest/gtest.h>

#include "editor/GMConsole.h"

#include <map>
#include <string>
#include <vector>

namespace {

// Implements gm::World by writing down the arguments of its calls, so a test can compare what the
// interpreter asked for with what a typed line should cause. The records pile up over the life of
// one object, so a test that counts twice must clear them in between.
class RecordingWorld final : public gm::World {
public:
    int addCampItem(int campId, int itemId, int count, std::string& message) override
    {
        // Recorded before the failure check, so an item that is made to fail still appears in
        // added. The command-file test depends on that when it expects {1, 9, 1} in the list.
        added.push_back({campId, itemId, count});
        if (failItem == itemId) {
            message = " campID error or  itemID error";
            return -1;
        }
        return 0;
    }
    int queryCampId(const std::string& foldedName, std::string& message) override
    {
        // Succeeds without touching message, so a text left by an earlier command stays visible
        // afterwards.
        queried.push_back(foldedName);
        return 0;
    }
    bool readFile(const std::string& name, std::string& contents) override
    {
        // The name is noted before the lookup, so read.size() counts attempts: a file that does
        // not exist still adds one entry.
        read.push_back(name);
        const auto found = files.find(name);
        if (found == files.end())
            return false;
        contents = found->second;
        return true;
    }

    struct Added {
        int camp, item, count;
        // Lets EXPECT_EQ compare whole vectors of Added.
        bool operator==(const Added&) const = default;
    };
    std::vector<Added> added;
    std::vector<std::string> queried;
    std::vector<std::string> read;
    std::map<std::string, std::string> files;
    // No item id in these tests is -1, so addCampItem succeeds until a test sets another value.
    int failItem = -1;
};

std::tm someTime()
{
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so month 2 is March and the stamp reads
    // 2024-03-07 09:05:31.
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 31;
    return t;
}

TEST(GMConsole, OneGrammarTableOfTypedLines)
{
    struct Case {
        const char* line;
        bool runs;
        int errorId;
        std::vector<RecordingWorld::Added> added;
    };
    // An empty piece between commas is dropped, so "AddCampItem,1,,500,3" still has three
    // arguments, while ",,," has no command left. Camp -2 is accepted but a count must be at least
    // 1, so 0 and -5 are refused. 99999999999 does not fit an int and is refused too.
    const Case cases[] = {
        {"addcampitem,1,500,3", true, 0, {{1, 500, 3}}},
        {"Add Camp Item , 1 , 500 , 3", true, 0, {{1, 500, 3}}},
        {"AddCampItem,1,,500,3", true, 0, {{1, 500, 3}}},
        {"ADDCAMPITEM,-2,+7,1", true, 0, {{-2, 7, 1}}},
        {"AddCampItem,1,500", false, -1, {}},
        {"AddCampItem,1,500,3,4", false, -1, {}},
        {"RunFile", false, -1, {}},
        {"Teleport,1", false, -1, {}},
        {",,,", false, -1, {}},
        {"AddCampItem,x,500,3", false, -1, {}},
        {"AddCampItem,1,12ab,3", false, -1, {}},
        {"AddCampItem,1,500,99999999999", false, -1, {}},
        {"AddCampItem,1,500,0", false, -1, {}},
        {"AddCampItem,1,500,-5", false, -1, {}},
        {"AddCampItem,1,-,3", false, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new world and interpreter for each row, so neither added nor errorId carries over from
        // the row before.
        RecordingWorld world;
        gm::Interpreter console(world);
        console.runTyped(c.line, someTime());
        EXPECT_EQ(console.errorId, c.errorId);
        EXPECT_EQ(world.added, c.added);
        // With a start position of 0, rfind can match only at the front and otherwise gives npos,
        // so a result of 0 means the text starts with the prefix.
        EXPECT_EQ(console.resultText().rfind(c.errorId == 0 ? "Command Succeeded: " : "Command Failed: ", 0), 0u)
            << console.resultText();
        ASSERT_EQ(console.logLines.size(), 4u);
    }
}

TEST(GMConsole, TheLogHoldsTheStampTheCommandTheHyphensAndASpaceLine)
{
    RecordingWorld world;
    gm::Interpreter console(world);
    console.runTyped("Add Camp Item , 1 , 500 , 3", someTime());
    EXPECT_EQ(console.logLines, (std::vector<std::string>{"[2024-03-07  09:05:31]:",
                                                          "AddCampItem,1,500,3 ----> ok ,errorID = 0",
                                                          "-------------------------------", " "}));
    EXPECT_EQ(console.resultText(), "Command Succeeded: ok");

    // The spaces fold away to no command. Three lines and not seven show that a run replaces the
    // log of the run before.
    console.runTyped("   ", someTime());
    EXPECT_EQ(console.logLines,
              (std::vector<std::string>{"[2024-03-07  09:05:31]:", "-------------------------------", " "}))
        << "an empty command logs only the stamp, the hyphens and the space line";
    EXPECT_EQ(console.errorId, -1);

    // The entry at index 1 holds the command, so that is the line whose length must stay within
    // the limit although 3000 characters were typed.
    std::string line(3000, 'a');
    console.runTyped(line, someTime());
    EXPECT_LE(console.logLines[1].size(), gm::kMaxLogLineLength);
}

TEST(GMConsole, AFileWhoseSecondLineFailsAndThirdSucceedsEndsFailed)
{
    RecordingWorld world;
    world.failItem = 9;
    world.files["cmds.txt"] = "AddCampItem,1,500,3\r\nAddCampItem,1,9,1\r\n\r\nQueryCampId,Iskar Ulric\r\n";
    gm::Interpreter console(world);
    console.runTyped("RunFile,cmds.txt", someTime());
    EXPECT_EQ(console.errorId, -1) << "the failed line and the blank line leave -1";
    // The failure in line two does not stop the file: the query in its last line still reaches the
    // world.
    EXPECT_EQ(world.added, (std::vector<RecordingWorld::Added>{{1, 500, 3}, {1, 9, 1}}));
    EXPECT_EQ(world.queried, (std::vector<std::string>{"iskarulric"})) << "CR dropped, spaces and case folded";
    EXPECT_EQ(console.message, " campID error or  itemID error") << "the third line writes no message of its own";
    ASSERT_EQ(console.logLines.size(), 7u) << "stamp, three file lines (not the blank one), the typed line, two more";
    EXPECT_EQ(console.logLines[1], "AddCampItem,1,500,3 ----> ok ,errorID = 0");
    // The RunFile entry stands after the entries of the file's own lines, at index 4, because its
    // result is known only once they have run. It carries the message and errorID they left
    // behind.
    EXPECT_EQ(console.logLines[4], "RunFile,cmds.txt ----> " + console.message + " ,errorID = -1");
}

TEST(GMConsole, PathsOutsideTheWritableFolderAndEndlessNestingAreRefused)
{
    struct Case {
        const char* name;
        bool read;
    };
    // These names all end in the same error and message, so only the number of reads tells a name
    // refused beforehand from a file that was looked up and not found.
    for (const Case& c : {Case{"../x", false}, Case{"a/b", false}, Case{"a\\b", false}, Case{"..", false},
                          Case{"missing.txt", true}}) {
        SCOPED_TRACE(c.name);
        RecordingWorld world;
        gm::Interpreter console(world);
        console.runTyped(std::string("RunFile,") + c.name, someTime());
        EXPECT_EQ(console.errorId, -1);
        EXPECT_EQ(console.message, "file error");
        EXPECT_EQ(world.read.size(), c.read ? 1u : 0u) << "a refused name reads nothing";
    }

    RecordingWorld world;
    // One read leads to one nested run here, so the number of reads equals the depth reached.
    world.files["self.txt"] = "RunFile,self.txt\n";
    gm::Interpreter console(world);
    console.runTyped("RunFile,self.txt", someTime());
    EXPECT_EQ(console.errorId, -1);
    EXPECT_EQ(world.read.size(), static_cast<std::size_t>(gm::kMaxFileDepth)) << "a self-running file stops";

    // Many lines that each run the file again: the reads stop at their bound in all.
    world.read.clear();
    world.files["self.txt"] = std::string(50, 'x') + "\n";
    for (int line = 0; line < 50; ++line)
        world.files["self.txt"] += "RunFile,self.txt\n";
    // A depth limit alone would still let the reads grow fiftyfold per level: 1, then 50, then
    // 2500. The second limit therefore counts reads over the whole typed command, and this file
    // must run into it.
    console.runTyped("RunFile,self.txt", someTime());
    EXPECT_EQ(world.read.size(), static_cast<std::size_t>(gm::kMaxFileReads));
}

TEST(GMConsole, WholeNumbersOnly)
{
    struct Case {
        const char* token;
        bool ok;
        int value;
    };
    // The limits of a 32-bit int are accepted and one above the top is refused. The lowest value
    // is written as -2147483647 - 1 because 2147483648 is no int literal that could be negated.
    const Case cases[] = {{"0", true, 0},           {"-12", true, -12},          {"+7", true, 7},
                          {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
                          {"2147483648", false, 0}, {"", false, 0},              {"-", false, 0},
                          {"12ab", false, 0},       {"1e3", false, 0},           {"99999999999999999999", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        int value = 0;
        EXPECT_EQ(gm::readWholeNumber(c.token, value), c.ok);
        // The value is compared only after a success; what a refused token leaves in it is not
        // fixed by this test.
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

} // namespace
