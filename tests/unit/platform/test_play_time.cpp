// The play-time record "gametime.xml": what a start reads and writes for each state of the file, the
// allowed hours, and the parent code that is kept only as a salted digest.
#include "PlatformFixture.h"

#include "platform/Platform.h"
#include "platform/PlayTimeRecord.h"

namespace {

platform::LocalTime at(int year, int month, int day, int weekday, int hour = 12, int minute = 0)
{
    platform::LocalTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.weekday = weekday;
    t.hour = hour;
    t.minute = minute;
    return t;
}

// Wednesday 16 December 2026 and the Friday after it.
const platform::LocalTime kWednesday = at(2026, 12, 16, 3);
const platform::LocalTime kFriday = at(2026, 12, 18, 5);

std::string record(int year, int month, int day, int remaining, int parentMode, const std::string& code)
{
    return formatPlayTimeRecord({year, month, day, remaining, parentMode, code});
}

class PlayTime : public PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        m_clockWas = platform::setLocalTimeSource([this] { return now; });
    }
    void TearDown() override
    {
        platform::setLocalTimeSource(m_clockWas);
        PlatformFixture::TearDown();
    }
    struct Loaded {
        int seconds, year, month, day, parentMode, allowance;
        std::string code;
    };
    Loaded load()
    {
        Loaded l{};
        l.seconds = platform.loadPlayTime(l.year, l.month, l.day, l.parentMode, l.code, l.allowance);
        return l;
    }

    platform::LocalTime now = kWednesday;

private:
    platform::LocalTimeSource m_clockWas;
};

} // namespace

TEST_F(PlayTime, EachStateOfTheFileOnEachKindOfDay)
{
    const std::string code = storedParentCode("1234");
    const std::string yesterday = record(2026, 12, 15, 12, 1, code);
    const std::string tomorrow = record(2026, 12, 17, 99, 1, code);
    const std::string otherElement = "<something year=\"2026\"/>";
    struct Case {
        const char* what;
        platform::LocalTime today;
        const char* file; // null: no file
        std::string text;
        int seconds;
        std::string written; // empty: the file is left as it was
    };
    const Case cases[] = {
        {"no file on a Friday", kFriday, nullptr, "", 10800, record(2026, 12, 18, 10800, 0, "")},
        {"no file on a Wednesday", kWednesday, nullptr, "", 5400, record(2026, 12, 16, 5400, 0, "")},
        {"empty file on a Saturday", at(2026, 12, 19, 6), "", "", 10800, record(2026, 12, 19, 10800, 0, "")},
        {"unparsable text", kWednesday, "x", "<lastgametime year=\"2026", 5400, record(2026, 12, 16, 5400, 0, "")},
        {"yesterday with parent mode", kWednesday, "x", yesterday, 5400, record(2026, 12, 16, 5400, 1, code)},
        {"yesterday on a Friday", kFriday, "x", yesterday, 10800, record(2026, 12, 18, 10800, 1, code)},
        {"tomorrow", kWednesday, "x", tomorrow, 0, ""},
        {"today", kWednesday, "x", record(2026, 12, 16, 77, 1, code), 77, ""},
        {"without the element", kWednesday, "x", otherElement, 0, ""},
    };
    for (const Case& c : cases) {
        now = c.today;
        std::filesystem::remove(platform.folder + "gametime.xml");
        if (c.file)
            writeFile("gametime.xml", c.text);
        const Loaded l = load();
        EXPECT_EQ(l.seconds, c.seconds) << c.what;
        if (c.written.empty()) {
            EXPECT_EQ(hasFile("gametime.xml"), c.file != nullptr) << c.what;
            if (c.file) {
                EXPECT_EQ(fileText("gametime.xml"), c.text) << c.what;
            }
        } else {
            EXPECT_EQ(fileText("gametime.xml"), c.written) << c.what;
        }
    }
}

TEST_F(PlayTime, ANewDayKeepsTheModeAndTheCodeAndGivesTodaysDate)
{
    const std::string code = storedParentCode("4321");
    writeFile("gametime.xml", record(2026, 11, 30, 3, 1, code));
    const Loaded l = load();
    EXPECT_EQ(l.seconds, 5400);
    EXPECT_EQ(l.allowance, 5400);
    EXPECT_EQ(l.parentMode, 1);
    EXPECT_EQ(l.code, code);
    EXPECT_EQ(l.year * 10000 + l.month * 100 + l.day, 20261216);
}

TEST_F(PlayTime, TheRecordIsWrittenInItsOwnFormatAndReadBackWithoutSpaces)
{
    const std::string text = record(2026, 1, 2, 3, 1, "");
    EXPECT_EQ(text, "<lastgametime year=\"2026\"month=\"1\"day=\"2\"remaintime=\"3\"parentmode=\"1\"password=\"\">"
                    "</lastgametime>");
    TPlayTimeRecord read;
    ASSERT_EQ(parsePlayTimeRecord(text, read), PlayTimeText::kRecord);
    EXPECT_EQ(read.year, 2026);
    EXPECT_EQ(read.day, 2);
    EXPECT_EQ(read.remaining, 3);
    EXPECT_EQ(read.parentMode, 1);
}

TEST_F(PlayTime, MalformedRecordsAreRefusedOrReadAsZero)
{
    struct Case {
        const char* text;
        PlayTimeText kind;
        int remaining;
    };
    for (const Case& c : {
             Case{"", PlayTimeText::kUnparsable, 0},
             Case{"lastgametime", PlayTimeText::kUnparsable, 0},
             Case{"<", PlayTimeText::kUnparsable, 0},
             Case{"<lastgametime remaintime=5>", PlayTimeText::kUnparsable, 0},
             Case{"<lastgametime remaintime=\"5>", PlayTimeText::kUnparsable, 0},
             Case{"<lastgametime =\"5\">", PlayTimeText::kUnparsable, 0},
             Case{"<?xml version=\"1.0\"", PlayTimeText::kUnparsable, 0},
             Case{"<lastgametime/>", PlayTimeText::kRecord, 0},
             Case{"<?xml version=\"1.0\"?>\n<lastgametime remaintime='7' />", PlayTimeText::kRecord, 7},
             Case{"<lastgametime remaintime=\"abc\">", PlayTimeText::kRecord, 0},
             Case{"<lastgametime remaintime=\"99999999999999\">", PlayTimeText::kRecord, 2147483647},
             Case{"<other remaintime=\"5\">", PlayTimeText::kNoRecord, 0},
         }) {
        TPlayTimeRecord read;
        EXPECT_EQ(parsePlayTimeRecord(c.text, read), c.kind) << c.text;
        EXPECT_EQ(read.remaining, c.remaining) << c.text;
    }
    // A negative allowance read from the file leaves no time, not a debt.
    writeFile("gametime.xml", record(2026, 12, 16, -50, 1, ""));
    EXPECT_EQ(load().seconds, 0);
}

TEST_F(PlayTime, PlayIsAllowedFromEightToTenInParentMode)
{
    struct Case {
        int hour, minute, allowed;
    };
    for (const Case& c : {Case{7, 59, 0}, Case{8, 0, 1}, Case{21, 59, 1}, Case{22, 0, 0}, Case{0, 0, 0}}) {
        now = at(2026, 12, 16, 3, c.hour, c.minute);
        EXPECT_EQ(platform.isPlayTimeAllowed(1), c.allowed) << c.hour << ":" << c.minute;
        EXPECT_EQ(platform.isPlayTimeAllowed(0), 1);
    }
}

TEST_F(PlayTime, TheFileNeverHoldsTheTypedCode)
{
    const std::string stored = storedParentCode("2580");
    EXPECT_EQ(stored.find("2580"), std::string::npos);
    EXPECT_LE(stored.size(), 127u);
    EXPECT_NE(stored, storedParentCode("2580")); // a fresh salt each time
    EXPECT_TRUE(parentCodeMatches(stored, "2580"));
    EXPECT_FALSE(parentCodeMatches(stored, "2581"));
    EXPECT_FALSE(parentCodeMatches(stored, ""));
    EXPECT_TRUE(storedParentCode("").empty());

    platform.savePlayTime(2026, 12, 16, 100, 1, stored);
    EXPECT_EQ(fileText("gametime.xml").find("2580"), std::string::npos);
    EXPECT_EQ(load().code, stored);
}

TEST_F(PlayTime, ALegacyCodeStillMatchesAndIsRewrittenAsADigest)
{
    writeFile("gametime.xml", "<lastgametime year=\"2026\"month=\"12\"day=\"15\"remaintime=\"1\"parentmode=\"1\""
                              "password=\"1357\"></lastgametime>");
    const Loaded l = load();
    EXPECT_EQ(l.code, "1357");
    EXPECT_TRUE(parentCodeMatches(l.code, "1357"));
    EXPECT_FALSE(parentCodeMatches(l.code, "1358"));
    const std::string text = fileText("gametime.xml");
    EXPECT_EQ(text.find("1357"), std::string::npos);
    TPlayTimeRecord read;
    ASSERT_EQ(parsePlayTimeRecord(text, read), PlayTimeText::kRecord);
    EXPECT_TRUE(parentCodeMatches(read.code, "1357"));
    // A code that is neither form cannot break the record's quotes.
    platform.savePlayTime(2026, 12, 16, 1, 1, "a\"b");
    ASSERT_EQ(parsePlayTimeRecord(fileText("gametime.xml"), read), PlayTimeText::kRecord);
    EXPECT_EQ(read.code, "");
}
