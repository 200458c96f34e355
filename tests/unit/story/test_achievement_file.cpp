/*
 * Tests how the achievement manager writes, reads and protects its file in a scratch folder. The
 * file is scrambled on disk, so the helpers unscramble it to look at the text, or scramble an
 * edited text to put it in place. The usual path is to save, change the text, reset the manager,
 * read again, and then look at both the state and the backup left by the next save. The fileRead
 * flag tells whether a read was accepted.
 */
#include "AchievementFixture.h"

#include "../common/LogLines.h"
#include "../engine/FailingFileCalls.h"
#include "platform/FileIO.h"
#include "common/Scrambler.h"
#include "common/TextBuffer.h"
#include "world/CampaignInPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class AchievementFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.begin();
        // begin leaves the flag set, and these tests need the state before a read.
        state.manager->fileRead = false;
    }
    void TearDown() override { state.end(); }

    std::string path() const { return state.platform.writable + CAchievementManager::kFileName; }
    std::string backup() const { return path() + CAchievementManager::kBackupSuffix; }
    // The written file, unscrambled.
    std::string plainFile() const
    {
        std::string text;
        EXPECT_EQ(readWholeFile(path(), text), 0);
        // The same call scrambles and unscrambles, so applying it twice gives the text back.
        scrambleBuffer(text.data(), text.size());
        return text;
    }
    void writeScrambled(std::string plain) const
    {
        scrambleBuffer(plain.data(), plain.size());
        ASSERT_TRUE(replaceFileContents(path(), plain.data(), plain.size()));
    }
    // Reads a plain text as the file would be read; returns whether it was taken.
    bool readPlain(std::string text)
    {
        scrambleBuffer(text.data(), text.size());
        // The closing zero is added after the scrambling, so it stays a plain zero, and the size
        // passed on counts it.
        text.push_back('\0');
        return state.manager->parseFileText(text.data(), text.size());
    }

    AchievementState state;
};

TEST_F(AchievementFile, AWrittenFileHasItsShapeAndReadsBackToTheSameState)
{
    CAchievementManager* m = state.manager;
    m->achievements[193].value = 7;
    m->achievements[0].complete = 1;
    m->generalCollection[0] = 1;
    m->itemCollection[999] = 1;
    m->playSeconds = 3723.9;
    m->save();
    const std::string plain = plainFile();
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), 3203);
    // The file ends with the hash line and no line feed. With three fields of eight digits that
    // line is 61 characters long.
    EXPECT_EQ(plain.size() - plain.rfind('\n') - 1, 61u);
    EXPECT_NE(plain.find("   <time value=\"3723\"/>\n"), std::string::npos) << "the whole seconds";

    CTextBuffer before;
    m->playSeconds = 3723;
    m->buildFileText(before);
    // With the memory emptied, equal texts can only come from what the file held.
    m->reset();
    m->readFile(CAchievementManager::kFileName);
    EXPECT_TRUE(m->fileRead);
    CTextBuffer after;
    m->buildFileText(after);
    EXPECT_EQ(std::string(after.data(), after.size()), std::string(before.data(), before.size()));
}

// Each damaged file is ignored at the read and kept once beside the new file at the next write.
TEST_F(AchievementFile, ADamagedFileIsIgnoredAndKeptAsABackupOnce)
{
    CAchievementManager* m = state.manager;
    m->achievements[3].complete = 1;
    m->save();
    const std::string good = plainFile();
    std::string oneByte = good;
    // The ten characters of complate=" come before the digit, so this turns the 1 into a 0. The
    // length stays the same and the text stays well formed, so just the hash can tell.
    oneByte[good.find("complate=\"1\"") + 10] = '0';
    std::string version4 = good;
    // The version is the last field of the last line, so the search runs from the end.
    version4.replace(version4.rfind("00000003"), 8, "00000004");
    const struct {
        const char* what;
        std::string text;
    } cases[] = {{"one changed byte", oneByte},
                 {"an appended line feed", good + "\n"},
                 {"version 4", version4},
                 {"truncated", good.substr(0, good.size() / 2)},
                 {"not XML", "<achievemen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a backup, or the one made for the case before would be kept.
        std::remove(backup().c_str());
        writeScrambled(c.text);
        // Read as it lies on disk, still scrambled, because the backup must match it byte for
        // byte.
        std::string damaged;
        ASSERT_EQ(readWholeFile(path(), damaged), 0);
        m->reset();
        m->readFile(CAchievementManager::kFileName);
        EXPECT_FALSE(m->fileRead);
        EXPECT_EQ(m->achievements[3].complete, 0) << "nothing of it is read";
        m->save();
        std::string kept;
        ASSERT_EQ(readWholeFile(backup(), kept), 0);
        EXPECT_EQ(kept, damaged);
        EXPECT_EQ(plainFile().size(), good.size()) << "a whole new file";
        // The file on disk is now a good one with other contents, so a second backup would show as
        // a difference.
        m->achievements[4].complete = 1;
        m->save();
        ASSERT_EQ(readWholeFile(backup(), kept), 0);
        EXPECT_EQ(kept, damaged) << "the backup is made once";
        m->achievements[4].complete = 0;
    }

    // Version 2 and a file without the hash line are read; nothing is kept for them.
    std::remove(backup().c_str());
    // An older version number and a missing hash line are not damage: both are read in full, and
    // the next save makes no backup.
    std::string version2 = good;
    version2.replace(version2.rfind("00000003"), 8, "00000002");
    for (const std::string& text : {version2, good.substr(0, good.rfind("<hashcode"))}) {
        writeScrambled(text);
        m->reset();
        m->readFile(CAchievementManager::kFileName);
        EXPECT_TRUE(m->fileRead);
        EXPECT_EQ(m->achievements[3].complete, 1);
        m->save();
        EXPECT_FALSE(fileExists(backup()));
    }
}

// The file is the user's to edit: out-of-range ids and odd values are skipped, never written out of bounds.
TEST_F(AchievementFile, MalformedEntriesAreSkipped)
{
    CAchievementManager* m = state.manager;
    // The ids 194, 2000 and 1000 are each one past the end of their list, and 99999999999 does not
    // fit in 32 bits. The rest have a missing id, an unknown tag, a zero time or empty sections.
    const char* cases[] = {
        "<achievemen><item id=\"194\"value=\"5\"complate=\"1\"/><item id=\"-1\"value=\"5\"/></achievemen>",
        "<generalcollect><item id=\"2000\"value=\"1\"/><item id=\"-1\"value=\"1\"/></generalcollect>",
        "<itemcollect><item id=\"1000\"value=\"1\"/><item id=\"99999999999\"value=\"1\"/></itemcollect>",
        "<itemcollect><item value=\"1\"/><other id=\"3\"value=\"1\"/></itemcollect>",
        "<gametime><time value=\"0\"/></gametime>",
        "<gametime/><achievemen/>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        m->reset();
        m->playSeconds = 77;
        // The text as a whole is accepted; just the bad entries in it are passed over.
        EXPECT_TRUE(readPlain(text));
        EXPECT_EQ(m->countCollectedGenerals(), 0);
        EXPECT_EQ(m->countCollectedItems(), 0);
        EXPECT_DOUBLE_EQ(m->playSeconds, 77) << "a time of 0 keeps the play seconds";
        EXPECT_TRUE(std::all_of(m->achievements.begin(), m->achievements.end(),
                                [](const TAchievementInfo& a) { return a.value == 0 && a.complete == 0; }));
    }
    // Unlike the texts above, these are refused as a whole and leave fileRead off. The last one is
    // well formed, but zz is not a hexadecimal number.
    for (const char* refused : {"", "<", "\xff\xfe", "<hashcode value=\"zz\"size=\"ffffffff\"version=\"3\"/>"}) {
        m->reset();
        EXPECT_FALSE(readPlain(refused)) << refused;
        EXPECT_FALSE(m->fileRead);
    }
    EXPECT_FALSE(m->parseFileText(nullptr, 0));
}

TEST_F(AchievementFile, AFailedWriteIsLoggedAndLeavesTheOldFile)
{
    CAchievementManager* m = state.manager;
    m->save();
    std::string before;
    ASSERT_EQ(readWholeFile(path(), before), 0);
    // Changes the state, so a write that did get through would make the file differ from before.
    m->achievements[8].complete = 1;
    LogLines log;
    {
        // The failure lasts for the inner block, so the file can be read normally afterwards.
        FailingFileCalls readOnly(FailingFileCalls::kReadOnlyFolder);
        m->save();
    }
    EXPECT_TRUE(log.contains("newachievement2.xml not written"));
    std::string after;
    ASSERT_EQ(readWholeFile(path(), after), 0);
    EXPECT_EQ(after, before);
}

TEST_F(AchievementFile, AMissingFileLeavesEverythingOpenAndTheFirstWriteCreatesIt)
{
    CAchievementManager* m = state.manager;
    m->readFile(CAchievementManager::kFileName);
    EXPECT_FALSE(m->fileRead);
    m->save();
    EXPECT_TRUE(fileExists(path()));
    // There was no earlier file to keep, so fileRead being off does not by itself lead to a
    // backup.
    EXPECT_FALSE(fileExists(backup()));
}

} // namespace
