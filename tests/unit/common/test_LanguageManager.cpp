#include <gtest/gtest.h>

#include "CommonTestFiles.h"
#include "common/LanguageManager.h"

#include <string>
#include <vector>

namespace {

// Records as a translator's editor may leave them.
const char kFixture[] = "12:a:b~c\r\n"
                        "\r\n"
                        "  7:x\n"
                        "-3:story-ish\n"
                        "9:\n"
                        "abc\n"
                        "5:hidden behind abc\n"
                        "6:first\n"
                        "6:second\n"
                        "123:target\n"
                        "20:^123\n"
                        "21:^0\n"
                        "22:^-5\n"
                        "23:^abc\n"
                        "456:plain\n"
                        "124:^456\n"
                        "25:^124\n"
                        "30:lost without LF";

TEST(Language, RecordGrammar)
{
    CLanguage table;
    table.addRecords(kFixture);
    struct Case {
        std::uint32_t id;
        const char* text;
    };
    const Case cases[] = {
        {12, "a:b\nc"},             // CR LF dropped, further colons kept, "~" is a line break
        {7, "x"},                   // blank line and leading blanks before the id do no harm
        {4294967293u, "story-ish"}, // -3 taken as unsigned
        {9, ""},                    // empty text
        {0, "hidden behind abc"},   // a colon-less line becomes part of the next id
        {5, kNoText},
        {6, "first"},   // first record of an id wins
        {20, "target"}, // "^123" redirects
        {21, kNoText},  // "^0"
        {22, kNoText},  // "^-5"
        {23, kNoText},  // "^abc"
        {25, "^456"},   // no second redirection
        {30, kNoText},  // last line without LF is lost
        {999, kNoText},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(table.getText(c.id), c.text) << c.id;
    }
}

TEST(Language, MalformedFilesGiveTextsNotCrashes)
{
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string data;
        std::uint32_t id;
        const char* text;
    };
    const Case cases[] = {
        {"NUL bytes in the id", "\0\0:x\n"s, 0, "x"},
        {"only colons", ":::\n", 0, "::"},
        {"only line feeds", "\n\n\n", 0, kNoText},
        {"id beyond 32 bits", "99999999999999999999:big\n", 4294967295u, "big"},
        {"binary text", "3:\xFF\xFE%n%s\n"s, 3, "\xFF\xFE%n%s"},
        {"CR only", "4:a\r\r\n", 4, "a\r"},
        {"empty", "", 0, kNoText},
    };
    for (const Case& c : cases) {
        CLanguage table;
        table.addRecords(c.data);
        EXPECT_STREQ(table.getText(c.id), c.text) << c.name;
    }
}

TEST(Language, OverlongRecordsAreCut)
{
    CLanguage table;
    table.addRecords("1:" + std::string(5000, 'a') + "\n2:b\n");
    EXPECT_EQ(std::string(table.getText(1)).size(), kLanguageLineLimit);
    EXPECT_STREQ(table.getText(2), "b");
}

TEST(Language, ManagerRoutesStoryIdsAndKeys)
{
    TempFolder dir("language");
    std::string mainPath = dir.write("main.txt", "0:zero\n1:one\n1000000:main million\n4294967293:main neg\n");
    setLanguageCode("en");
    dir.write("stages/tale/language_en.txt", "1000000:story million\n4294967293:story neg\n1:story one\n");
    CLanguageManager m(mainPath.c_str());

    EXPECT_STREQ(m.getText(1000000), "main million"); // no story table yet: the main table answers
    EXPECT_STREQ(m.getTextForKey("^1000000"), "main million");
    ASSERT_TRUE(m.loadStoryTable("tale", 0, dir.path("stages/").c_str()));
    EXPECT_TRUE(m.hasStoryTable());

    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"", "zero"}, // empty key: the main table's id 0, even with a story table
        {"hello", "hello"},
        {"^1", "one"}, // below the story range: main table
        {"^1000000", "story million"},
        {"^-3", "story neg"},
        {"^x", "zero"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(m.getTextForKey(c.key), c.text) << c.key;
    }
    EXPECT_STREQ(m.getTextForIdText("1000000"), "story million");
    m.unloadStoryTable();
    EXPECT_STREQ(m.getText(static_cast<std::uint32_t>(-3)), "main neg");
}

TEST(Language, ManagerCountsTheIdsItHadNoTextFor)
{
    TempFolder dir("language-missing");
    std::string mainPath = dir.write("main.txt", "1:one\n2:^1\n3:^9\n7:XXX\n");
    setLanguageCode("en");
    dir.write("stages/tale/language_en.txt", "1000001:story\n");
    CLanguageManager m(mainPath.c_str());
    ASSERT_TRUE(m.loadStoryTable("tale", 0, dir.path("stages/").c_str()));
    // Found texts, a redirection and a stored text that merely reads like the marker count nothing; an absent
    // id, a redirection to an absent id and a story id the story lacks (even when the main table has it) count
    // each time, and each id is named once.
    for (const char* key : {"^1", "^2", "^7", "^1000001", "plain"})
        m.getTextForKey(key);
    EXPECT_EQ(m.missingTextCount(), 0u);
    for (const char* key : {"^5", "^3", "^5", "^1000002"})
        m.getTextForKey(key);
    EXPECT_EQ(m.missingTextCount(), 4u);
    EXPECT_EQ(m.missingTextIds(), (std::vector<std::uint32_t>{5, 3, 1000002}));
}

TEST(Language, StoryFolderMustBeOnePlainName)
{
    TempFolder dir("language-folder");
    dir.write("outside/language_en.txt", "1000000:escaped\n");
    setLanguageCode("en");
    CLanguageManager m(dir.path("missing.txt").c_str());
    for (const char* folder : {"../outside", "a/b", "..", "", "c:\\x"}) {
        EXPECT_FALSE(m.loadStoryTable(folder, 0, dir.path("stages/").c_str())) << folder;
    }
    EXPECT_FALSE(m.hasStoryTable());
    EXPECT_STREQ(m.getText(1000000), kNoText); // a missing main file is an empty table
}

TEST(Language, StageNamesAndFirstCharacter)
{
    TempFolder dir("language-stage");
    CLanguageManager m(dir.write("main.txt", "7:default office\n8:named by key\n").c_str());
    m.stageNameTable(CLanguageManager::kOfficeNames)[1] = "Marshal";
    m.stageNameTable(CLanguageManager::kOfficeNames)[2] = "^8";
    m.stageNameTable(CLanguageManager::kOfficeNames)[3] = "";
    EXPECT_STREQ(m.stageName(CLanguageManager::kOfficeNames, 1, 7), "Marshal");
    EXPECT_STREQ(m.stageName(CLanguageManager::kOfficeNames, 2, 7), "named by key");
    EXPECT_STREQ(m.stageName(CLanguageManager::kOfficeNames, 3, 7), "default office");
    EXPECT_STREQ(m.stageName(CLanguageManager::kOfficeNames, 4, 7), "default office");
    m.clearStageNameTables();
    EXPECT_STREQ(m.stageName(CLanguageManager::kOfficeNames, 1, 7), "default office");

    char b[8];
    EXPECT_STREQ(CLanguageManager::firstCharacter("\xE5\xBC\xA0\xE4\xB8\x89", b, sizeof b), "\xE5\xBC\xA0");
    EXPECT_STREQ(CLanguageManager::firstCharacter("ab", b, sizeof b), "ab");
    EXPECT_STREQ(CLanguageManager::firstCharacter("abcd", b, 3), "ab");
}

} // namespace
