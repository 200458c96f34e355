// The system-call table, its dispatcher, the handle table and the run-time services as a program reaches them.
#include "SystemCallFixture.h"

#include "ai/AiGuideServices.h"
#include "ai/AiRuntime.h"
#include "battlefield/CBattleFieldInfoManager.h"
#include "common/GameRandom.h"
#include "vm/HandleTable.h"
#include "vm/VmFormat.h"

#include "base/CCConsole.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Program addresses in the test machine's block. Records and text are kept well apart so that
// filling one doesn't overwrite the other.
constexpr std::int32_t kRecords = 0x100;
constexpr std::int32_t kText = 0x800;

struct PlainCall {
    const char* what;
    int number;
    // The arguments only, without the call's number.
    std::vector<std::int32_t> cells;
    std::int32_t result;
};

TEST(SystemCalls, TheTableAnswersItsPlainCasesAndChangesNothing)
{
    SystemCallMachine m;
    m.putCell(kRecords + 8, 2); // an army unit record whose type cell says 2
    // Floats travel as their bit patterns, both in and out. The rows for 120 and 13 pass wild
    // values in cells that must not be followed, and the numbers around 0, 121 and 1024 probe the
    // gaps and ends of the table.
    const PlainCall cases[] = {
        {"90 has no operation", 90, {1, 2, 3}, 0},
        {"107 has no operation", 107, {}, 0},
        {"13 with two addresses", 13, {kRecords, kText}, 0},
        {"13 with two wild addresses", 13, {-5, INT_MAX}, 0},
        {"66 with an unknown city", 66, {9999, kRecords + 64}, 0},
        {"14 with 2.0", 14, {SystemCallMachine::bits(2.0f)}, SystemCallMachine::bits(1.4142135f)},
        {"120 reads its record from the second cell", 120, {INT_MIN, kRecords}, 1},
        {"number -1", -1, {kRecords, 1, 1}, 0},
        {"number 0", 0, {kRecords, 1, 1}, 0},
        {"number 9", 9, {kRecords, 1, 1}, 0},
        {"number 121", 121, {kRecords, 1, 1}, 0},
        {"number 1023", 1023, {kRecords, 1, 1}, 0},
        {"number 1024", 1024, {kRecords, 1, 1}, 0},
        {"number far outside", INT_MAX, {kRecords, 1, 1}, 0},
    };
    for (const PlainCall& c : cases) {
        // Taken anew for each row, so a change is blamed on the call that made it.
        const auto before = m.snapshot();
        EXPECT_EQ(m.call(c.number, c.cells), c.result) << c.what;
        EXPECT_TRUE(m.snapshot() == before) << c.what << " changed the block";
    }
    // Done after the loop because it alters the record that the rows above rely on.
    m.putCell(kRecords + 8, 13);
    EXPECT_EQ(m.call(120, {0, kRecords}), 0) << "type 13 is class 0";
}

// Keys 3, 1, 2 and two records of key 5 whose payloads tell them apart.
void putPairs(SystemCallMachine& m)
{
    // Each record is 16 bytes with its key first and its payload in the next cell. The payload is
    // 100 plus the starting position, so the two records of key 5 carry 101 and 103.
    const std::int32_t keys[] = {3, 5, 1, 5, 2};
    for (int k = 0; k < 5; ++k) {
        m.putCell(kRecords + 16 * k, keys[k]);
        m.putCell(kRecords + 16 * k + 4, 100 + k);
    }
}

std::vector<std::int32_t> sortedPairs(SystemCallMachine& m, int flag)
{
    // The records are written again for each sort, so every flag starts from the same order and
    // not from the last result.
    putPairs(m);
    EXPECT_EQ(m.call(17, {kRecords, 5, flag}), 0);
    std::vector<std::int32_t> out;
    for (int k = 0; k < 5; ++k)
        out.push_back(m.cellAt(kRecords + 16 * k) * 1000 + m.cellAt(kRecords + 16 * k + 4));
    return out;
}

TEST(SystemCalls, SortPairsOrdersByTheFirstIntegerAndKeepsEqualKeysInTheirOrder)
{
    SystemCallMachine m;
    // Flag 0 sorts downwards, yet 5101 still comes before 5103. Reversing an upward sort would
    // swap them. Any flag other than 0, negative ones included, sorts upwards.
    EXPECT_EQ(sortedPairs(m, 0), (std::vector<std::int32_t>{5101, 5103, 3100, 2104, 1102}));
    EXPECT_EQ(sortedPairs(m, 1), (std::vector<std::int32_t>{1102, 2104, 3100, 5101, 5103}));
    EXPECT_EQ(sortedPairs(m, -7), (std::vector<std::int32_t>{1102, 2104, 3100, 5101, 5103}));
    // A run that leaves the block is not sorted at all.
    const auto before = m.snapshot();
    // Only two of the five records fit in the last 32 bytes, and INT_MAX records of 16 bytes would
    // overflow a 32-bit length. Both are refused before anything is moved.
    EXPECT_EQ(m.call(17, {static_cast<std::int32_t>(SystemCallMachine::kSize - 32), 5, 1}), 0);
    EXPECT_EQ(m.call(17, {kRecords, INT_MAX, 1}), 0);
    EXPECT_TRUE(m.snapshot() == before);
}

TEST(SystemCalls, ANumberWithoutAHandlerIsLoggedAndCallsNothing)
{
    std::vector<std::string> lines;
    // The sink holds a reference to the local list, so it must be replaced before this test
    // returns.
    const cocos2d::LogSink sinkWas = cocos2d::setLogSink([&](const std::string& line) { lines.push_back(line); });
    const bool toStderrWas = cocos2d::setLogToStderr(false);
    SystemCallMachine m;
    m.call(121, {});
    m.call(10, {0});
    // Restored before the first ASSERT, which leaves the test at once when it fails and would
    // otherwise keep the sink in place for later tests.
    cocos2d::setLogSink(sinkWas);
    cocos2d::setLogToStderr(toStderrWas);
    // 121 logs the call and then the missing handler, while 10 has a handler and logs only the
    // call.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "CL_CallSystemFunction : 121");
    EXPECT_EQ(lines[1], "CL_CallSystemFunction : no handler for 121");
    EXPECT_EQ(lines[2], "CL_CallSystemFunction : 10");
}

TEST(HandleTable, StaleForeignAndInventedHandlesAreRefused)
{
    CHandleTable table;
    int first = 0, second = 0, third = 0;
    const std::int32_t h = table.handleOf(HandleKind::City, &first);
    ASSERT_NE(h, 0);
    EXPECT_EQ(table.handleOf(HandleKind::City, &first), h) << "one object, one handle";
    EXPECT_EQ(table.lookup(h, HandleKind::City), &first);
    // Gone, and its slot given to another object: the old handle must not reach the new one.
    table.forget(&first);
    const std::int32_t reused = table.handleOf(HandleKind::City, &second);
    EXPECT_NE(reused, h);
    // The low 16 bits name the slot and the bits above them tell its successive users apart. That
    // difference is what makes the old handle fail.
    EXPECT_EQ(reused & 0xffff, h & 0xffff) << "the slot is reused";
    EXPECT_EQ(table.lookup(h, HandleKind::City), nullptr);
    EXPECT_EQ(table.lookup(reused, HandleKind::City), &second);
    // The wrong kind, an invented number, the null handle.
    EXPECT_EQ(table.lookup(reused, HandleKind::General), nullptr);
    // The kind is part of an entry's identity, so one address can hold two handles at once, each
    // found only under its own kind.
    const std::int32_t sameAddress = table.handleOf(HandleKind::General, &second);
    EXPECT_NE(sameAddress, 0) << "a record and its first member share an address";
    EXPECT_EQ(table.lookup(sameAddress, HandleKind::General), &second);
    EXPECT_EQ(table.lookup(sameAddress, HandleKind::City), nullptr);
    const std::int32_t general = table.handleOf(HandleKind::General, &third);
    // general + 1 points at another slot, and general ^ 0x10000 keeps the slot but changes a bit
    // above it. Neither was given out.
    for (std::int32_t invented : {0, 1, -1, 0x12345678, general + 1, general ^ 0x10000, INT_MIN})
        EXPECT_EQ(table.lookup(invented, HandleKind::General), nullptr) << invented;
    EXPECT_EQ(table.handleOf(HandleKind::Camp, nullptr), 0);
    // A clear ends every handle given before it.
    table.clear();
    EXPECT_EQ(table.lookup(general, HandleKind::General), nullptr);
}

TEST(VmMemoryBlock, TranslationHeapAndStringsStayInsideTheBlock)
{
    CVmMemoryBlock block(256, 128);
    // 1 + 255 ends exactly at the block's size of 256, and one byte more is refused. At INT_MAX
    // the sum would wrap in 32 bits and seem to fit.
    EXPECT_NE(block.translate(1, 255), nullptr);
    EXPECT_EQ(block.translate(1, 256), nullptr);
    EXPECT_EQ(block.translate(0, 1), nullptr) << "0 is the program's null";
    EXPECT_EQ(block.translate(-4, 4), nullptr);
    EXPECT_EQ(block.translate(INT_MAX, 4), nullptr);
    EXPECT_EQ(block.programAddress(block.data() + 40), 40);
    int elsewhere = 0;
    // An address outside the block becomes 0 here, the program's null, while the machine's
    // ToProgramAddress answers -1.
    EXPECT_EQ(block.programAddress(&elsewhere), 0);
    const std::int32_t a = block.allocate(60), b = block.allocate(60);
    EXPECT_GE(b, 128);
    EXPECT_GE(a, b + 60) << "cut from the heap's top";
    EXPECT_LE(a + 60, 256);
    // Two blocks of 60 leave 8 of the heap's 128 bytes.
    EXPECT_EQ(block.allocate(60), 0) << "the heap is full";
    EXPECT_TRUE(block.release(a));
    // A second release of the same address reports false, and the space is then handed out again
    // at the same place.
    EXPECT_FALSE(block.release(a));
    EXPECT_EQ(block.allocate(60), a);
    std::memset(block.data() + 200, 'x', 56); // no NUL before the end
    bool ok = false;
    // The string starts at 200 and has no end mark, so reading stops at 256 after 56 characters
    // although 1000 were allowed. That still counts as success, while a start outside the block
    // does not.
    EXPECT_EQ(block.readString(200, 1000, ok).size(), 56u);
    EXPECT_TRUE(ok);
    block.readString(300, 10, ok);
    EXPECT_FALSE(ok);
}

struct FormatCase {
    const char* format;
    std::vector<std::int32_t> values;
    const char* text;
};

TEST(VmFormat, FormatsAsAProgramsPrintfWithinTheBlock)
{
    SystemCallMachine m;
    m.putText(kText + 512, "abc");
    const std::int32_t abc = kText + 512;
    // A negative width taken from a cell means left-aligned, so -4 pads 7 to four places on the
    // right. %h keeps only the low 16 bits, so 65535 prints as -1. An unknown conversion and a
    // lone % at the end are copied as they stand.
    const FormatCase cases[] = {
        {"%5d", {42}, "   42"},
        {"%-5d|", {42}, "42   |"},
        {"%05d", {-42}, "-0042"},
        {"%x", {-1}, "ffffffff"},
        {"%#X", {255}, "0XFF"},
        {"%#o", {8}, "010"},
        {"%.2s", {abc}, "ab"},
        {"%*d", {4, 7}, "   7"},
        {"%-*d|", {-4, 7}, "7   |"},
        {"%hd", {65535}, "-1"},
        {"%hu", {-1}, "65535"},
        {"%q", {}, "%q"},
        {"50%", {}, "50%"},
        {"%+d % d %u", {5, 5, -1}, "+5  5 4294967295"},
        {"%.3d|%3c|%-3c|", {7, 'a', 'b'}, "007|  a|b  |"},
        {"%5s|%-5s|", {abc, abc}, "  abc|abc  |"},
        {"%p", {0x1234}, "0000000000001234"},
        {"%s", {-8}, ""}, // a string outside the block reads as nothing
        {"%s", {static_cast<std::int32_t>(SystemCallMachine::kSize)}, ""},
        {"%ld%%", {12}, "12%"},
    };
    for (const FormatCase& c : cases) {
        m.putText(kText, c.format);
        // The format's address is the first cell and its values follow, just as a program passes
        // them.
        std::vector<std::int32_t> cells{kText};
        cells.insert(cells.end(), c.values.begin(), c.values.end());
        char out[256];
        // The arguments only point into cells, so the vector has to live through the call. The
        // length returned leaves out the closing NUL.
        const int length = vmFormat(m.vm, out, sizeof out, TSysCallArgs{cells.data(), static_cast<int>(cells.size())});
        EXPECT_STREQ(out, c.text) << c.format;
        EXPECT_EQ(length, static_cast<int>(std::strlen(c.text))) << c.format;
    }
}

TEST(VmFormat, APrintIsCutAtItsBufferAndPercentNStoresOnlyInsideTheBlock)
{
    SystemCallMachine m;
    m.putText(kText, "%3000d");
    // The text stops at 1023 characters and the length reported is the cut one, not the 3000 asked
    // for.
    EXPECT_EQ(m.call(10, {kText, 1}), 1023);
    m.putText(kText, "%*d");
    // INT_MIN has no positive counterpart in 32 bits, so turning this width around needs care. It
    // must end up cut like any other width that is too large.
    EXPECT_EQ(m.call(10, {kText, INT_MIN, 1}), 1023) << "the widest width is cut too";

    m.putText(kText, "ab%ncd");
    // %n stores 2, the characters written before it, and prints nothing itself, so the whole text
    // is the four letters.
    EXPECT_EQ(m.call(10, {kText, kRecords}), 4);
    EXPECT_EQ(m.cellAt(kRecords), 2);
    const auto before = m.snapshot();
    // At kSize - 2 only half of the integer would fit, so nothing is stored, not even the part
    // inside. The print itself carries on and still returns 4.
    for (std::int32_t outside : {0, -4, static_cast<std::int32_t>(SystemCallMachine::kSize) - 2, INT_MAX})
        EXPECT_EQ(m.call(10, {kText, outside}), 4) << outside;
    EXPECT_TRUE(m.snapshot() == before);
    // A format that runs to the block's end without a NUL is read up to there.
    std::memset(m.vm.memory.data() + SystemCallMachine::kSize - 8, 'z', 8);
    EXPECT_EQ(m.call(10, {static_cast<std::int32_t>(SystemCallMachine::kSize - 8)}), 8);
}

TEST(AiRuntime, SortDistanceAndRangeServices)
{
    std::int32_t pairs[3][4] = {{3, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}};
    aiSortPairs(pairs, 3, 1);
    EXPECT_EQ((std::vector<int>{pairs[0][0], pairs[1][0], pairs[2][0]}), (std::vector<int>{1, 2, 3}));
    aiSortPairs(pairs, 3, 0);
    EXPECT_EQ((std::vector<int>{pairs[0][0], pairs[1][0], pairs[2][0]}), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(aiDistance(0, 0, 3, 4), 5);
    // INT_MAX - INT_MIN wraps to -1, whose square is 1, so the two farthest points come out at
    // distance 1.
    EXPECT_EQ(aiDistance(INT_MIN, 0, INT_MAX, 0), 1) << "the squares wrap in 32 bits";
    seedRandom(77);
    // Comparing the generator's state shows that no number was drawn, which the result 4 alone
    // could not.
    const std::uint32_t state = randomState();
    EXPECT_EQ(aiRandomRange(4, 4), 4);
    EXPECT_EQ(randomState(), state) << "an empty range draws nothing";
}

// The random services draw from the game's one generator, one draw per call in call order.
TEST(SystemCalls, RandomServicesDrawFromTheGameGeneratorInCallOrder)
{
    SystemCallMachine m;
    m.putCell(kRecords, 10);
    m.putCell(kRecords + 4, 20);
    m.putCell(kRecords + 8, 30);
    // Seeding twice with the same value lets the direct calls below replay the same draws. They
    // must keep the same order, with the shuffle last, or every later value differs.
    seedRandom(11);
    std::vector<std::int32_t> got;
    got.push_back(m.call(20, {1000}));
    got.push_back(m.call(21, {-50, 50}));
    got.push_back(m.call(23, {}));
    got.push_back(m.call(24, {SystemCallMachine::bits(8.0f)}));
    got.push_back(m.call(25, {SystemCallMachine::bits(1.0f), SystemCallMachine::bits(3.0f)}));
    m.call(22, {kRecords, 3});
    const std::vector<std::int32_t> shuffled{m.cellAt(kRecords), m.cellAt(kRecords + 4), m.cellAt(kRecords + 8)};

    seedRandom(11);
    std::vector<std::int32_t> expected;
    expected.push_back(randomBelow(1000));
    expected.push_back(randomRange(-50, 50));
    expected.push_back(SystemCallMachine::bits(randomUnit()));
    expected.push_back(SystemCallMachine::bits(randomFloatBelow(8.0f)));
    expected.push_back(SystemCallMachine::bits(randomFloatRange(1.0f, 3.0f)));
    int values[3] = {10, 20, 30};
    shuffleInts(values, 3);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(shuffled, (std::vector<std::int32_t>{values[0], values[1], values[2]}));
}

TEST(SystemCalls, HeapBlocksComeFromTheProgramsHeap)
{
    SystemCallMachine m;
    const std::int32_t a = m.call(15, {100});
    EXPECT_GE(a, static_cast<std::int32_t>(SystemCallMachine::kHeap));
    EXPECT_EQ(m.call(15, {0}), 0);
    EXPECT_EQ(m.call(15, {-1}), 0);
    // A request as large as the whole block can't fit, since the heap is only part of it.
    EXPECT_EQ(m.call(15, {static_cast<std::int32_t>(SystemCallMachine::kSize)}), 0);
    EXPECT_EQ(m.call(16, {a}), 0);
    // Getting the same address again shows that call 16 really gave the block back.
    EXPECT_EQ(m.call(15, {100}), a);
    // Fill and copy stay inside the block.
    EXPECT_EQ(m.call(11, {kRecords, 0x41, 4}), 0);
    EXPECT_EQ(m.textAt(kRecords).substr(0, 4), "AAAA");
    EXPECT_EQ(m.call(12, {kRecords + 100, kRecords, 4}), 0);
    EXPECT_EQ(m.textAt(kRecords + 100).substr(0, 4), "AAAA");
    const auto before = m.snapshot();
    // Four bytes from kSize - 2 would run two past the end, so the fill writes none of them. The
    // copy after it has the same trouble in its source, and the last fill has a negative length.
    m.call(11, {static_cast<std::int32_t>(SystemCallMachine::kSize) - 2, 0, 4});
    m.call(12, {kRecords, static_cast<std::int32_t>(SystemCallMachine::kSize) - 2, 4});
    m.call(11, {kRecords, 0, -1});
    EXPECT_TRUE(m.snapshot() == before);
}

TEST(SystemCalls, ABattlefieldMapRecordIsFilledByTableIndex)
{
    CBattleFieldInfoManager* maps = CBattleFieldInfoManager::getInstance();
    ASSERT_TRUE(maps->loadMapsFromText(R"({"m": [{"ID": 9, "FileName": "bfmap_09", "AttPosition3": 4, "Weapon1": 5,
        "CityDefLv3": 400}]})"));
    SystemCallMachine m;
    // The first argument is the position in the table, so the map with ID 9 is asked for as 0.
    // Success returns the address of the record that was filled.
    EXPECT_EQ(m.call(91, {0, kRecords}), kRecords);
    // The first cell holds a handle, since a program can't use a host pointer.
    EXPECT_EQ(m.vm.handles.lookup(m.cellAt(kRecords), HandleKind::BattlefieldMap), maps->getMapInfo(0));
    EXPECT_EQ(m.cellAt(kRecords + 4), 9);
    EXPECT_EQ(m.textAt(kRecords + 8), "bfmap_09");
    // Cells are 4 bytes wide. AttPosition3 lies 3 cells after cell 10, and Weapon1 lies 1 after
    // cell 18.
    EXPECT_EQ(m.cellAt(kRecords + 4 * (10 + 3)), 4);
    EXPECT_EQ(m.cellAt(kRecords + 4 * (18 + 1)), 5);
    EXPECT_EQ(m.cellAt(kRecords + 4 * 28), 400);
    const auto before = m.snapshot();
    // Only one map was loaded, so 1 is already past the end. A refused index must leave the record
    // as it was.
    EXPECT_EQ(m.call(91, {1, kRecords}), 0);
    EXPECT_EQ(m.call(91, {-1, kRecords}), 0);
    EXPECT_TRUE(m.snapshot() == before);
    CBattleFieldInfoManager::destroyInstance(); // the next use reads the shipped tables again
}

// The talk box record is shared by the whole process, so it is reset on both sides of each test.
class GuideServices : public ::testing::Test {
protected:
    void SetUp() override { resetGuideTalkBoxRecord(); }
    void TearDown() override { resetGuideTalkBoxRecord(); }
};

TEST_F(GuideServices, ShowRaisesTheBoxOnePerCallAndSlotsOutsideTheTenAreRefused)
{
    SystemCallMachine m;
    m.call(109, {0});
    EXPECT_TRUE(guideTalkBox().shown);
    EXPECT_EQ(guideTalkBox().zOrder, 1);
    m.call(110, {0});
    EXPECT_FALSE(guideTalkBox().shown);
    m.call(109, {0});
    m.call(109, {0});
    // The count goes up with every show, even if the box was hidden in between or is already
    // visible: one before hiding and two after make 3.
    EXPECT_EQ(guideTalkBox().zOrder, 3);

    m.putText(kText, "ui/guide/arrow.png");
    // 9 is the last of the ten slots, so a limit that is one too low would refuse it.
    m.call(114, {9, kText, 10, 20, 5});
    EXPECT_TRUE(guideTalkBox().pictures[9].visible);
    EXPECT_EQ(guideTalkBox().pictures[9].file, "ui/guide/arrow.png");
    for (std::int32_t slot : {-1, 10, INT_MAX}) {
        m.call(114, {slot, kText, 1, 1, 1});
        m.call(115, {slot, kText, 1, 1, 1});
    }
    m.putText(kText, "../../etc/passwd");
    m.call(114, {0, kText, 1, 1, 1});
    for (int k = 0; k < TGuideTalkBox::kSlots; ++k) {
        // Only slot 9 may show a picture. This also proves that the path climbing out with .. was
        // not taken into slot 0.
        EXPECT_EQ(guideTalkBox().pictures[k].visible, k == 9) << k;
        EXPECT_FALSE(guideTalkBox().animations[k].visible) << k;
    }
    m.call(111, {});
    EXPECT_FALSE(guideTalkBox().pictures[9].visible);
    // Call 111 also puts the drawing order back: picture k gets k + 1, so slot 9 gets 10 and the
    // first animation follows with 11.
    EXPECT_EQ(guideTalkBox().pictures[9].zOrder, 10);
    EXPECT_EQ(guideTalkBox().animations[0].zOrder, 11);
}

} // namespace
