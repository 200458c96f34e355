/*
 * Checks how the table of special attributes is read, looked up and applied, and how a failed load
 * stops the game. Parsing fills records for the ids 1 to 300, and the function number of a record
 * picks one of the shared effect slots, which is then called with the city and the kind asked for.
 * Loading from a file goes through the same checks but ends the process on failure, so the tests
 * put in their own exit and message box handlers. Slots and handlers belong to the whole process,
 * and guard objects restore them.
 */
#include <gtest/gtest.h>

#include "world/CitySpecialAttribute.h"
#include "world/CitySpecialAttributeEffects.h"
#include "common/DebugLog.h"
#include "platform/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

namespace {

// Three attributes; id 3 names an effect slot, id 300 is the last usable id.
const char* const kFixture = R"({"attributes": [
  {"ID": 1, "NAME": 9101, "Class": 2, "Desc": 9102, "ConditionDesc": 9103, "EffectDesc": 9104, "Function": 0,
   "TechCondition1": 4, "TechCondition2": 5, "GeneralCondition1": 17, "GeneralCondition2": 18,
   "CityAttributeName1": 0, "CityAttributeValue1": 500, "CityAttributeName2": -1, "CityAttributeValue2": 0,
   "BrotherCity1": 3, "BrotherCity2": 4, "BrotherCity3": 0, "BrotherCity4": 9,
   "Specialty": "5,0,-3,7", "Rate": 1, "Unused": "ignored"},
  {"ID": 3, "NAME": 9301, "Function": 42, "CityAttributeName1": -1, "CityAttributeName2": -1, "Rate": 1.0},
  {"ID": 300, "NAME": 9999, "NAME": 1234, "Specialty": " 12 , x, 8"}
]})";

// A parse error is reported as a test failure with its reason, but the table is returned all the
// same.
CCitySpecialAttributeTable loadFixture()
{
    CCitySpecialAttributeTable table;
    std::string error;
    EXPECT_TRUE(parseCitySpecialAttributes(kFixture, table, &error)) << error;
    return table;
}

TEST(CitySpecialAttribute, ReadsEveryColumnOfARow)
{
    CCitySpecialAttributeTable table = loadFixture();
    const TCitySpecialAttribute* a = findCitySpecialAttribute(table, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id, 1);
    EXPECT_EQ(a->nameText, 9101);
    EXPECT_EQ(a->classId, 2);
    EXPECT_EQ(a->descText, 9102);
    EXPECT_EQ(a->conditionText, 9103);
    EXPECT_EQ(a->effectText, 9104);
    EXPECT_EQ(a->function, 0);
    EXPECT_EQ(a->techCondition, (std::array<int, 2>{4, 5}));
    EXPECT_EQ(a->generalCondition, (std::array<int, 2>{17, 18}));
    EXPECT_EQ(a->cityAttributeKind, (std::array<int, 2>{0, -1}));
    EXPECT_EQ(a->cityAttributeValue, (std::array<int, 2>{500, 0}));
    // Numbered columns keep their places in the array, so the 0 of BrotherCity3 stays between 4
    // and 9. The Specialty list differs: entries that are not above zero are dropped from it.
    EXPECT_EQ(a->brotherCity, (std::array<int, 4>{3, 4, 0, 9}));
    EXPECT_EQ(a->localProductIds, (std::vector<int>{5, 7})); // 0 and -3 add nothing
    EXPECT_DOUBLE_EQ(a->rate, 1.0);
}

TEST(CitySpecialAttribute, LooksUpIdsOfTheTable)
{
    CCitySpecialAttributeTable table = loadFixture();
    struct Case {
        int id;
        bool found;
        int nameText;
    };
    // The lookup gives null only for ids outside 1 to 300. Inside that range there is always a
    // record, whether or not the file has a row for it, so a caller that must know has to look at
    // the record's own id.
    const Case cases[] = {
        {0, false, 0},       {-1, false, 0},  {301, false, 0},
        {1 << 30, false, 0}, {3, true, 9301}, {300, true, 9999}, // a row naming a column twice uses the first value
        {2, true, 0},        {299, true, 0}, // ids the file does not mention keep their initial values
    };
    for (const Case& c : cases) {
        const TCitySpecialAttribute* a = findCitySpecialAttribute(table, c.id);
        // This has to stop the test on a mismatch, because the name is read through the pointer
        // next.
        ASSERT_EQ(a != nullptr, c.found) << "id " << c.id;
        if (a) {
            EXPECT_EQ(a->nameText, c.nameText) << "id " << c.id;
        }
    }
    const TCitySpecialAttribute* untouched = findCitySpecialAttribute(table, 2);
    // The id stays 0 in a record that no row has filled, and its attribute kinds stay at -1.
    EXPECT_EQ(untouched->id, 0);
    EXPECT_EQ(untouched->cityAttributeKind, (std::array<int, 2>{-1, -1}));
    EXPECT_TRUE(untouched->localProductIds.empty());
}

TEST(CitySpecialAttribute, MissingMembersReadAsZeroAndRateAcceptsAnyNumber)
{
    CCitySpecialAttributeTable table = loadFixture();
    const TCitySpecialAttribute* last = findCitySpecialAttribute(table, 300);
    // Reading a row writes all its columns, absent ones as 0, and so replaces the -1 a fresh
    // record starts with. A row that wants no test must therefore give -1 itself.
    EXPECT_EQ(last->cityAttributeKind, (std::array<int, 2>{0, 0})); // missing, not the -1 of "no test"
    // From " 12 , x, 8" the blanks are skipped, and x reads as 0 and is dropped like any other 0.
    EXPECT_EQ(last->localProductIds, (std::vector<int>{12, 8}));
    EXPECT_DOUBLE_EQ(last->rate, 0.0);
    EXPECT_DOUBLE_EQ(findCitySpecialAttribute(table, 3)->rate, 1.0);
}

TEST(CitySpecialAttribute, OtherShapesLoadNothingWithoutAnError)
{
    // Valid JSON of another shape counts as success and fills nothing, so a caller cannot take
    // true to mean that rows were read. The last shape shows that an array is not looked for in a
    // later member when the first one is not an array.
    const char* const shapes[] = {
        "[]",
        R"([{"ID": 1, "NAME": 5}])",
        R"({"attributes": 5})",
        R"({"attributes": []})",
        "{}",
        "7",
        R"({"first": {"ID": 1}, "second": [{"ID": 1, "NAME": 5}]})",
    };
    for (const char* text : shapes) {
        CCitySpecialAttributeTable table;
        std::string error;
        EXPECT_TRUE(parseCitySpecialAttributes(text, table, &error)) << text << ": " << error;
        EXPECT_EQ(findCitySpecialAttribute(table, 1)->nameText, 0) << text;
    }
}

TEST(CitySpecialAttribute, RefusesMalformedTables)
{
    struct Case {
        const char* text;
        const char* reason; // words the error must hold
    };
    // Rows are counted from 0 in the messages. The id 4294967297 is 2 to the 32nd plus 1 and would
    // become a valid 1 if it were cut to 32 bits, so the range must be checked on the full number.
    // Function 129 is one past the last slot.
    const Case cases[] = {
        {"", "not a JSON text"},
        {"   ", "not a JSON text"},
        {R"({"a": [{"ID": 1,}]})", "not a JSON text"},
        {R"({"a": [{"ID": 1}]} x)", "not a JSON text"},
        {R"({"a": [{"ID": 0}]})", "row 0: \"ID\" 0 is outside 1..300"},
        {R"({"a": [{"NAME": 4}]})", "\"ID\" 0 is outside"},
        {R"({"a": [{"ID": 301}]})", "\"ID\" 301 is outside"},
        {R"({"a": [{"ID": -5}]})", "\"ID\" -5 is outside"},
        {R"({"a": [{"ID": "1"}]})", "\"ID\" 0 is outside"},         // a text is no id
        {R"({"a": [{"ID": 4294967297}]})", "is outside 1..300"},    // beyond 32 bits
        {R"({"a": [{"ID": 1}, 7]})", "row 1: \"ID\" 0 is outside"}, // a row that is not an object
        {R"({"a": [{"ID": 1, "Function": 129}]})", "\"Function\" 129 names no effect slot"},
        {R"({"a": [{"ID": 1, "Function": 2147483647}]})", "names no effect slot"},
        {R"({"a": [{"ID": 1, "Function": 1e12}]})", "names no effect slot"},
    };
    for (const Case& c : cases) {
        CCitySpecialAttributeTable table;
        std::string error;
        EXPECT_FALSE(parseCitySpecialAttributes(c.text, table, &error)) << c.text;
        // Only part of the message is compared, so its other words may change without breaking the
        // test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(CitySpecialAttribute, MistypedCellsReadAsZeroLikeEveryTable)
{
    CCitySpecialAttributeTable table;
    std::string error;
    // Numbers with decimals lose them, so 2.7 becomes id 2 and 3.9 becomes class 3. A text where a
    // number belongs, a null, and a number where the Specialty text belongs are no errors; they
    // read as 0 or as an empty list.
    ASSERT_TRUE(parseCitySpecialAttributes(
        R"({"a": [{"ID": 2.7, "NAME": "x", "Function": null, "Specialty": 5, "Rate": "0.5", "Class": 3.9}]})", table,
        &error))
        << error;
    const TCitySpecialAttribute* a = findCitySpecialAttribute(table, 2); // a decimal id is cut toward zero
    EXPECT_EQ(a->id, 2);
    EXPECT_EQ(a->nameText, 0);
    EXPECT_EQ(a->function, 0);
    EXPECT_EQ(a->classId, 3);
    EXPECT_TRUE(a->localProductIds.empty());
    EXPECT_DOUBLE_EQ(a->rate, 0.0);
}

TEST(CitySpecialAttribute, ARefusedRowLeavesItsRecordAsItWas)
{
    CCitySpecialAttributeTable table = loadFixture();
    std::string error;
    // The name in this row is fine and only the function is refused, yet the old name survives. A
    // row must pass its checks before anything is written to the record.
    EXPECT_FALSE(parseCitySpecialAttributes(R"({"a": [{"ID": 3, "NAME": 1, "Function": 500}]})", table, &error));
    EXPECT_EQ(findCitySpecialAttribute(table, 3)->nameText, 9301);
    EXPECT_EQ(findCitySpecialAttribute(table, 3)->function, 42);
}

// Gives 1 for kind 0 and 311 for kind 31. The added 1 keeps the result for kind 0 apart from the 0
// that means no effect was applied.
int effectByKind(const CCity*, int kind)
{
    return kind * 10 + 1;
}

// Restores an effect slot on every path out of a test.
class EffectSlotGuard {
public:
    // The old effect is read in the initialiser list, which runs before the body overwrites the
    // slot.
    EffectSlotGuard(int slot, CityAttributeEffect effect) : _slot(slot), _old(findCityAttributeEffect(slot))
    {
        setCityAttributeEffect(slot, effect);
    }
    ~EffectSlotGuard() { setCityAttributeEffect(_slot, _old); }

private:
    int _slot;
    CityAttributeEffect _old;
};

TEST(CitySpecialAttribute, AppliesTheEffectOfItsSlot)
{
    // Slot 42 is the one that record 3 of the fixture names, so the cases for that record reach
    // effectByKind.
    EffectSlotGuard guard(42, &effectByKind);
    CCitySpecialAttributeTable table = loadFixture();
    TCitySpecialAttribute emptySlot;
    // No effect is set in slot 41, and a negative number names no slot. Both must add 0 instead of
    // calling through an empty or outside entry.
    emptySlot.function = 41;
    TCitySpecialAttribute negative;
    negative.function = -7;
    struct Case {
        const TCitySpecialAttribute* record;
        int kind;
        int expected;
    };
    const Case cases[] = {
        {findCitySpecialAttribute(table, 3), 0, 1},
        {findCitySpecialAttribute(table, 3), 31, 311},
        {findCitySpecialAttribute(table, 1), 31, 0}, // function 0 contributes nothing to any kind
        {&emptySlot, 1, 0},
        {&negative, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(applyCitySpecialAttribute(*c.record, nullptr, c.kind), c.expected)
            << "function " << c.record->function << " kind " << c.kind;
}

TEST(CitySpecialAttribute, EffectSlotsOutsideTheTableAreRefused)
{
    // These lie outside the slots 1 to 128. Setting must report false, and looking up must give
    // null.
    for (int slot : {0, -1, 129, 1000}) {
        EXPECT_FALSE(setCityAttributeEffect(slot, &effectByKind)) << slot;
        EXPECT_EQ(findCityAttributeEffect(slot), nullptr) << slot;
    }
    // The first and the last slot are both usable. The guards restore them in reverse order when
    // the test ends.
    EffectSlotGuard first(1, &effectByKind);
    EffectSlotGuard last(128, &effectByKind);
    EXPECT_EQ(findCityAttributeEffect(1), &effectByKind);
    EXPECT_EQ(findCityAttributeEffect(128), &effectByKind);
}

// The fatal stop ends the process; in these tests it throws instead, and the boxes it shows are kept.
struct FatalStop {
    int status;
};

class FatalStopCapture {
public:
    // Throwing from the exit handler unwinds out of the loader, so the test can go on after a
    // stop. The box handler holds a pointer to this object, so the object must stay where it is
    // until its destructor has put the old handlers back.
    FatalStopCapture()
    {
        _oldExit = setFatalExitHandler([](int status) { throw FatalStop{status}; });
        _oldBox = platform::setMessageBoxHandler(
            [this](const char* text, const char* title) { boxes.emplace_back(text, title); });
    }
    // The handlers are restored before the list of boxes is destroyed, because members go only
    // after the destructor's body has run.
    ~FatalStopCapture()
    {
        setFatalExitHandler(_oldExit);
        platform::setMessageBoxHandler(_oldBox);
    }
    std::vector<std::pair<std::string, std::string>> boxes;

private:
    FatalExitHandler _oldExit;
    platform::MessageBoxHandler _oldBox;
};

TEST(CitySpecialAttribute, AFileThatCannotBeLoadedStopsWithTheLoadError)
{
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/varkelm-attr-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    struct Case {
        const char* name;
        const char* content; // null: no file
    };
    const Case cases[] = {
        {"missing.txt", nullptr},
        {"empty.txt", ""},
        {"broken.txt", "{\"a\": ["},
        {"bad_id.txt", R"({"a": [{"ID": 301}]})"},
        {"bad_function.txt", R"({"a": [{"ID": 1, "Function": 129}]})"},
    };
    for (const Case& c : cases) {
        const std::string path = (folder / c.name).string();
        if (c.content)
            std::ofstream(path, std::ios::binary) << c.content;
        // Each case gets a fresh capture, so the count of boxes below belongs to that file alone.
        FatalStopCapture capture;
        CCitySpecialAttributeTable table;
        try {
            loadCitySpecialAttributes(path.c_str(), table);
            // Reached only when the loader returns. For a bad file it must not, since its caller
            // would go on with an incomplete table.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const FatalStop& stop) {
            EXPECT_NE(stop.status, 0) << c.name;
        }
        // One box: the file named, then why it was refused.
        const std::string named = loadErrorMessage(0, path.c_str()) + " ";
        ASSERT_EQ(capture.boxes.size(), 1u) << c.name;
        // Searching backwards from position 0 can match only at the start, so the message must
        // begin with the load error and the file's path. The length check then demands a reason
        // after it.
        EXPECT_EQ(capture.boxes[0].first.rfind(named, 0), 0u) << c.name << ": " << capture.boxes[0].first;
        EXPECT_GT(capture.boxes[0].first.size(), named.size()) << c.name;
        EXPECT_EQ(capture.boxes[0].second, "error") << c.name;
    }
    {
        const std::string path = (folder / "good.txt").string();
        std::ofstream(path, std::ios::binary) << kFixture;
        FatalStopCapture capture;
        CCitySpecialAttributeTable table;
        // The counterpart to the failures above: a good file returns normally, shows no box and
        // fills the table.
        loadCitySpecialAttributes(path.c_str(), table);
        EXPECT_TRUE(capture.boxes.empty());
        EXPECT_EQ(findCitySpecialAttribute(table, 3)->function, 42);
    }
    std::filesystem::remove_all(folder);
}

TEST(CitySpecialAttribute, TheShippedTableLoads)
{
    FatalStopCapture capture;
    CCitySpecialAttributeTable table;
    // A refused row in the game's own data file would throw FatalStop from the capture's handler,
    // which this turns into a test failure.
    EXPECT_NO_THROW(loadCitySpecialAttributes(kCitySpecialAttributesPath, table));
    EXPECT_TRUE(capture.boxes.empty());
    EXPECT_EQ(findCitySpecialAttribute(table, 1)->id, 1);
}

} // namespace
