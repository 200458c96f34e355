/*
 * Checks which save files the load list takes, how it marks and orders them, and how its scan
 * settings are read. The SaveList tests start the sample world, write it as save text, cut off the
 * tail, edit the body and seal it again, so an edit is judged for itself and not for a stale hash.
 * The result goes to the folder scan, the scan of one file or straight to the reader. Scan
 * settings outlive a test, so the fixture keeps them and puts them back. Row mapping and settings
 * parsing need no world and run as plain tests.
 */
#include "LaunchFixture.h"
#include "SaveTexts.h"

#include "BuildPaths.h"

#include "game/CampaignSaveSource.h"
#include "common/SaveGame.h"
#include "platform/FileIO.h"
#include "common/Hash.h"
#include "common/TextBuffer.h"
#include "common/SaveScan.h"
#include "launch/StageGame.h"
#include "world/CCampManager.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

enum class Hash { kRight, kWrong, kMaster };

// The text without its tail line, a tail made for it (the hash right, wrong or the master value) and extra
// bytes after it.
std::string sealed(const std::string& body, Hash hash, const std::string& after = "")
{
    const std::uint32_t master = saveScanSettings().tailMaster;
    std::uint32_t value = bufferHash(body.data(), static_cast<long long>(body.size()));
    // Flipping the lowest bit is enough to make the value differ from the right hash.
    if (hash == Hash::kWrong)
        value ^= 1;
    if (hash == Hash::kMaster)
        value = master;
    // One place more than the tail for the closing null. The size written counts body and tail but
    // not the bytes after them: a body of 1000 bytes records 1000 + kSaveTailBytes, so one extra
    // byte makes the file longer than its tail says.
    char tail[kSaveTailBytes + 1];
    std::snprintf(tail, sizeof tail, "<tail TYPE=\"QELT\"version=\"%08x\"hash=\"%08x\"size=\"%08x\"/>", 3u, value,
                  static_cast<unsigned>(body.size() + kSaveTailBytes));
    return body + tail + after;
}

// Works by length alone, so the text must end with its tail and nothing after it. A text shorter
// than the tail comes back whole, as the subtraction wraps round.
std::string withoutTail(const std::string& text)
{
    return text.substr(0, text.size() - kSaveTailBytes);
}

// Replaces the first name="..." of the header.
std::string withHeader(std::string text, const std::string& name, const std::string& value)
{
    // A plain text search: a name that also ends a longer one, as version ends stageversion,
    // matches whichever stands first.
    const std::size_t at = text.find(name + "=\"");
    EXPECT_NE(at, std::string::npos) << name;
    // EXPECT_NE reports the failure but does not stop, and the positions below mean nothing
    // without a match.
    if (at == std::string::npos)
        return text;
    // Skips the name, the equals sign and the opening quote: for version found at 20, the value
    // starts at 20 + 7 + 2 = 29.
    const std::size_t start = at + name.size() + 2;
    text.replace(start, text.find('"', start) - start, value);
    return text;
}

// One listing case: a real save of the sample world taken for the header index, with header edits, the tail made
// as given, and then the fault of the case.
struct ListingCase {
    const char* file;
    int index;
    const char* version;
    int sizeDelta; // bytes appended after the tail
    Hash hash;
    const char* stage; // storename and location (0 a stage of the writable folder)
    int location;
    const char* guid; // null: the stage's own
    int stageVersion;
    bool listed;
    // The save is listed, but with achievementsOff set to 1.
    bool altered;
    // More than a label: caseText compares it with two of these texts to choose the fault, so
    // rewording those here alone would lose the fault.
    const char* what;
};

// All cases lie in one folder, so each needs its own file name. Some come in pairs about a limit:
// the copied stage takes versions from 3, so stageversion 2 is refused and 4 is listed. Version
// 266 is listed as 10 is, since 266 - 256 = 10, while 11 is refused. A foreign guid refuses a
// version 10 save, yet a version 9 save with the same guid is listed as altered.
const ListingCase kCases[] = {
    {"zv_1.xml", 1, "10", 0, Hash::kRight, "varkelm_first", 1, nullptr, 1, true, false, "a valid current save"},
    {"zv_2.xml", 2, "10", 1, Hash::kRight, "varkelm_first", 1, nullptr, 1, false, false, "one byte appended"},
    {"zv_3.xml", 3, "10", 0, Hash::kWrong, "varkelm_first", 1, nullptr, 1, false, false, "one byte changed"},
    {"zv_4.xml", 4, "10", 0, Hash::kRight, "varkelm_first", 1, nullptr, 1, false, false, "no QELT tag"},
    {"zv_5.xml", 5, "11", 0, Hash::kRight, "varkelm_first", 1, nullptr, 1, false, false, "version 11"},
    {"zv_7.xml", 5, "10", 0, Hash::kRight, "varkelm_first", 1, nullptr, 1, false, false, "index 5 in zv_7"},
    {"zv_20.xml", 20, "10", 0, Hash::kRight, "varkelm_first", 1, nullptr, 1, false, false, "slot 20"},
    {"zv_6.xml", 6, "10", 0, Hash::kRight, "copied", 0, nullptr, 2, false, false, "below minversioncode"},
    {"zv_8.xml", 8, "10", 0, Hash::kRight, "varkelm_first", 1, "DEADBEEF00000000", 1, false, false, "guid"},
    {"zv_9.xml", 9, "10", 0, Hash::kRight, "../x", 1, nullptr, 1, false, false, "a storename of ../x"},
    {"zv_10.xml", 10, "10", 0, Hash::kRight, "varkelm_first", 1, nullptr, 1, false, false, "above the cap"},
    {"zv_11.xml", 11, "10", 0, Hash::kRight, "copied", 0, nullptr, 4, true, false, "versioncode raised"},
    {"zv_12.xml", 12, "266", 0, Hash::kRight, "varkelm_first", 1, nullptr, 1, true, false, "version 266"},
    {"zv_13.xml", 13, "9", 0, Hash::kRight, "varkelm_first", 1, "DEADBEEF00000000", 1, true, true, "version 9"},
    {"zv_14.xml", 14, "10", 0, Hash::kMaster, "varkelm_first", 1, nullptr, 1, true, true, "master value"},
};

class SaveList : public LaunchFixture {
protected:
    void SetUp() override
    {
        LaunchFixture::SetUp();
        ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(1, 0, 0)), kLoadDone);
        CCampManager::getInstance()->setPlayerCamp(1, false);
        // A copy of the sample stage in the writable folder whose versions run from 3 to 5.
        folder.write("user/copied/stage.xml", "<kestrumqeltstage/>");
        // The guid is the sample stage's own, so a save of the sample world can be pointed at this
        // copy by name and location alone, with its stageguid left as written.
        folder.write("user/copied/summary.xml", "<kestrumqeltstage><header storyname=\"Copied\" "
                                                "guid=\"7A3C19E05B2D4F81\" minversioncode=\"3\" versioncode=\"5\"/>"
                                                "</kestrumqeltstage>");
        m_previous = saveScanSettings();
    }
    void TearDown() override
    {
        // Done before the base class tears down, so a cap lowered by one test does not reach the
        // next.
        setSaveScanSettings(m_previous);
        LaunchFixture::TearDown();
    }

    static std::string saveOf(int slot)
    {
        CTextBuffer buffer;
        StampedSource source;
        EXPECT_EQ(buildSaveText(buffer, source, slot), 0);
        return std::string(buffer.data(), buffer.size());
    }

    // Makes the file text of one case. Header edits and padding go into the body before sealing,
    // so hash and size cover them; only the appended bytes and the changed byte come after.
    std::string caseText(const ListingCase& c) const
    {
        std::string body = withoutTail(saveOf(c.index));
        body = withHeader(body, "version", c.version);
        body = withHeader(body, "storename", c.stage);
        body = withHeader(body, "isofficialstage", std::to_string(c.location));
        body = withHeader(body, "stageversion", std::to_string(c.stageVersion));
        if (c.guid)
            body = withHeader(body, "stageguid", c.guid);
        // The type value starts at offset 14, right behind the opening <header TYPE=" of the save.
        if (std::string(c.what) == "no QELT tag")
            body.replace(14, 4, "QELX");
        // An XML comment adds 4104 bytes without changing any record, so only the file size sets
        // this case apart.
        if (std::string(c.what) == "above the cap")
            body += "<!--" + std::string(4096, 'x') + "-->\n";
        std::string text = sealed(body, c.hash, std::string(static_cast<std::size_t>(c.sizeDelta), '\n'));
        // Sealed anew with the right hash, so the tail describes the text as it was before the
        // flip.
        if (c.hash == Hash::kWrong)
            text = sealed(body, Hash::kRight), text[text.size() / 2] ^= 0x20; // one byte changed after sealing
        return text;
    }

    void writeSave(const std::string& name, const std::string& text) const { folder.write("user/" + name, text); }

    SaveScanSettings m_previous;
};

} // namespace

TEST_F(SaveList, TheFixtureTableListsOnlyTheSoundSaves)
{
    std::size_t largest = 0;
    for (const ListingCase& c : kCases) {
        const std::string text = caseText(c);
        // The padded file must not count, or the cap taken from the largest would let it in.
        if (std::string(c.what) != "above the cap")
            largest = std::max(largest, text.size());
        writeSave(c.file, text);
    }
    SaveScanSettings cap = saveScanSettings();
    // With a largest file of 50000 bytes the cap is 50100, and the padded one, at about 54100,
    // stays above it.
    cap.maxFileBytes = static_cast<long long>(largest) + 100; // the padded file is 4 KB larger
    setSaveScanSettings(cap);

    std::vector<TSaveSummary> listed;
    scanSaveFiles(platform.writable, listed);
    for (const ListingCase& c : kCases) {
        auto found =
            std::find_if(listed.begin(), listed.end(), [&](const TSaveSummary& s) { return s.fileName == c.file; });
        // Compares both ways: a sound save that is missing fails as much as a refused one that is
        // listed.
        ASSERT_EQ(found != listed.end(), c.listed) << c.what;
        if (found == listed.end())
            continue;
        EXPECT_EQ(found->slotIndex, c.index) << c.what;
        EXPECT_EQ(found->achievementsOff, c.altered ? 1 : 0) << c.what;
        EXPECT_EQ(found->leaderSurname.empty(), false) << c.what;
        EXPECT_EQ(found->hasBadGeneralId, 0) << c.what;
        EXPECT_EQ(found->dlcInfo, CCampManager::getInstance()->dlcinfo) << c.what;
    }
    // In file name order, which makes the newest mark reproducible on a tie.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(),
                               [](const TSaveSummary& a, const TSaveSummary& b) { return a.fileName < b.fileName; }));
    // Both saves were written from the same world, so the differing titles show that the title
    // follows the stage the header names, not the stage in play.
    const auto official = std::find_if(listed.begin(), listed.end(), [](auto& s) { return s.fileName == "zv_1.xml"; });
    ASSERT_NE(official, listed.end());
    EXPECT_EQ(official->stageTitle, "The Sundering of Varkelm");
    const auto copied = std::find_if(listed.begin(), listed.end(), [](auto& s) { return s.fileName == "zv_11.xml"; });
    ASSERT_NE(copied, listed.end());
    EXPECT_EQ(copied->stageTitle, "Copied");
}

TEST_F(SaveList, ASaveWithAGeneralOutsideThePoolIsListedAndMarked)
{
    std::string body = withoutTail(saveOf(3));
    const std::size_t at = body.find("<generalinfo");
    ASSERT_NE(at, std::string::npos);
    // Goes in as the first record inside the block, and the body is sealed afterwards, so the id
    // is the only thing wrong with the file.
    body.insert(body.find('>', at) + 1, "<general id=\"10000\"/>");
    writeSave("zv_3.xml", sealed(body, Hash::kRight));
    TSaveSummary summary;
    ASSERT_TRUE(scanSaveFile(platform.writable, "zv_3.xml", summary));
    EXPECT_EQ(summary.hasBadGeneralId, 1);
}

TEST_F(SaveList, ShortBrokenAndMissingFilesAreNotListed)
{
    const std::string good = saveOf(1);
    // Each text is meant to fail at a different check. The stray < is added before sealing, so the
    // tail still matches and the parse has to fail. The signed size replaces the last 11
    // characters, 8 digits and the closing "/>, by as many, so the length of the file stays right.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"short", good.substr(0, 1000)},
        {"no tail", withoutTail(good)},
        {"no parse", sealed(withoutTail(good) + "<", Hash::kRight)},
        {"a size with a sign", good.substr(0, good.size() - 11) + "-0000001\"/>"},
        {"no header",
         sealed(std::string("<?xml version=\"1.0\"?><hX TYPE=\"QELT\"/>") + std::string(2000, ' '), Hash::kRight)},
    };
    for (const auto& c : cases) {
        TSaveSummary summary;
        // A value the reader would not write for zv_1.xml, so any early write to the summary
        // shows.
        summary.slotIndex = 77;
        EXPECT_FALSE(readSaveListing("zv_1.xml", c.text.c_str(), c.text.size(), summary)) << c.name;
        EXPECT_EQ(summary.slotIndex, 77) << c.name << ": a refused file leaves the summary alone";
    }
    TSaveSummary summary;
    EXPECT_FALSE(scanSaveFile(platform.writable, "zv_1.xml", summary)) << "missing";
    EXPECT_FALSE(scanSaveFile(platform.writable, "../zv_1.xml", summary)) << "a path";
}

TEST(SaveRows, RowsAndSlotsMapBothWays)
{
    // Row 0 is slot 0 and row 1 is slot 100; from row 2 on the slot is the row less one, up to row
    // 20 with slot 19.
    const int table[][2] = {{0, 0}, {1, 100}, {2, 1}, {3, 2}, {20, 19}};
    for (const auto& pair : table) {
        EXPECT_EQ(saveSlotOfRow(pair[0]), pair[1]);
        EXPECT_EQ(saveRowOfSlot(pair[1]), pair[0]);
    }
    for (int bad : {-1, 20, 21, 99, 101})
        EXPECT_EQ(saveRowOfSlot(bad), -1) << bad;
    EXPECT_EQ(saveSlotOfRow(21), -1);

    TSaveSummary a;
    a.slotIndex = 3;
    a.fileName = "zv_3.xml";
    a.time[5] = 26;
    // Copied after the time is set, so both saves carry the same time and tie below.
    TSaveSummary b = a;
    b.slotIndex = 100;
    b.fileName = "zv_hard_auto.xml";
    // Rows are filled by slot, not by the order given: slot 3 lands in row 4 and slot 100 in row
    // 1. A row without a save still carries its slot number, with an empty file name.
    const auto rows = buildSaveRows({a, b});
    EXPECT_EQ(rows[4].fileName, "zv_3.xml");
    EXPECT_EQ(rows[1].fileName, "zv_hard_auto.xml");
    EXPECT_TRUE(rows[0].fileName.empty());
    EXPECT_EQ(rows[0].slotIndex, 0);
    EXPECT_EQ(rows[20].slotIndex, 19);

    // A tie goes to the first met; a later second wins over an earlier year byte only by value.
    std::uint64_t newest = 0;
    EXPECT_EQ(newestSaveSlot({a, b}, &newest), 3);
    // Time byte 5 weighs 8 * 5 = 40 bits and byte 0 weighs none, so setting time[0] to 1 adds just
    // 1, which is enough for slot 100 to win.
    EXPECT_EQ(newest, std::uint64_t{26} << 40);
    b.time[0] = 1;
    EXPECT_EQ(newestSaveSlot({a, b}), 100);
    EXPECT_EQ(newestSaveSlot({}), -1);
}

TEST(SaveScanSettingsFile, TheGameInfoMembersSetTheCapAndTheMaster)
{
    const SaveScanSettings defaults;
    EXPECT_EQ(defaults.maxFileBytes, 64LL * 1024 * 1024);
    const SaveScanSettings read =
        saveScanSettingsFromGameInfo(R"({"saveFileMaxBytes": 2048, "saveTailMaster": 305419896})");
    EXPECT_EQ(read.maxFileBytes, 2048);
    EXPECT_EQ(read.tailMaster, 305419896u);
    // Each of these leaves both members at their defaults. The last is well formed, but a cap of
    // 10 is not taken, where 2048 was.
    for (const char* bad :
         {"", "{", "[]", R"({"saveFileMaxBytes": "big", "saveTailMaster": -1})", R"({"saveFileMaxBytes": 10})"}) {
        const SaveScanSettings kept = saveScanSettingsFromGameInfo(bad);
        EXPECT_EQ(kept.maxFileBytes, defaults.maxFileBytes) << bad;
        EXPECT_EQ(kept.tailMaster, defaults.tailMaster) << bad;
    }
}

// The fuzz target's seeds are sound saves of the sample stage (and one refused stage name), so the fuzzing
// starts past the tail and stage checks; its first byte picks the file name as the target does.
TEST_F(SaveList, TheFuzzSeedsReachTheWholeReader)
{
    // The order matters, as the seeds' first bytes are indexes into it; changing it would pair a
    // seed with another slot's name.
    const char* const names[] = {"zv_auto.xml", "zv_1.xml", "zv_hard_auto.xml", "zv_19.xml"};
    const struct {
        const char* seed;
        bool listed;
    } seeds[] = {{"current_auto", true}, {"current_slot1_file", true}, {"old_format", true},
                 {"master", true},       {"version266", true},         {"bad_stage", false}};
    for (const auto& s : seeds) {
        std::string bytes;
        ASSERT_EQ(readWholeFile(std::string(VARKELM_SOURCE_DIR) + "/tests/fuzz-corpus/save_list/" + s.seed, bytes), 0)
            << s.seed;
        // The first byte is not part of the save. A seed must hold at least that byte, as substr
        // throws on an empty string.
        const std::string text = bytes.substr(1);
        TSaveSummary summary;
        // The cast keeps the index from going negative where char is signed: byte 201 gives 201 %
        // 4 = 1, zv_1.xml, but read as -55 it would give -3.
        EXPECT_EQ(readSaveListing(names[static_cast<unsigned char>(bytes[0]) % 4], text.c_str(), text.size(), summary),
                  s.listed)
            << s.seed;
    }
}
