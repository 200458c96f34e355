/*
 * Exercises the new-item table through its public calls: rows go in as XML text or from a file,
 * are looked up by id, and come out again as text that is compared byte for byte. The tests build
 * their own tables, so no state passes between them. Reading returns 1 when the document was
 * accepted, even if single rows were refused, and 0 when the text is no well-formed list. Refusals
 * arrive in an optional problem list with file, line and reason. The file tests work in a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include "../common/CommonTestFiles.h"
#include "editor/NewItemList.h"
#include "platform/FileIO.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string newItemListOf(const std::string& rows)
{
    return "<newiteminfo>\n" + rows + "</newiteminfo>\n";
}

// Written exactly as the table writes it: no space between attributes, fixed indentation and four
// values in each list. The round-trip test compares bytes, so changing the layout here breaks it
// even when the values stay right.
const char* const kNewItemSword = "   <newitem id=\"200000\"name=\"Sword\"desc=\"Old\"level=\"3\"newtype=\"2\"classtype=\"2\""
                           "smalltype=\"7\"price=\"10\"cost=\"4\"icon=\"35\"unique=\"1\">\n"
                           " <ability>0,1,-1,-1</ability>\n <abilityv>5,6,-1,-1</abilityv>\n"
                           " <skill>2,-1,-1,-1</skill>\n <effect>3,0,0,0</effect>\n <effectv>7,-1,-1,-1</effectv>\n"
                           "   </newitem>\n";

TEST(NewItemList, EmptyTableWritesTheTwoWrapperLines)
{
    CNewItemTable table;
    EXPECT_EQ(table.newItemsText(), "<newiteminfo>\n</newiteminfo>\n");
}

// Ids are given out by searching for a gap, not by counting up from the last one.
TEST(NewItemList, NewIdsTakeTheLowestFreeFrom200000)
{
    CNewItemTable table;
    for (int expected : {200000, 200001, 200002})
        EXPECT_EQ(table.addNewItem().id, expected);
    // Removing 200001 opens a gap below 200002. The next item fills it, and the one after that
    // goes past the highest id to 200003.
    EXPECT_TRUE(table.removeNewItem(200001));
    EXPECT_EQ(table.addNewItem().id, 200001);
    EXPECT_EQ(table.addNewItem().id, 200003);
    const TItemTemplate& fresh = *table.findNewItem(200003);
    // A new item starts with -1 in its level, effect values and skills, but with 0 as effect kind.
    EXPECT_EQ(fresh.level, -1);
    EXPECT_EQ(fresh.unique, 1);
    EXPECT_EQ(fresh.effectKind[0], 0);
    EXPECT_EQ(fresh.effectValue[0], -1);
    EXPECT_EQ(fresh.skillId[3], -1);
}

TEST(NewItemList, ItemClassFollowsTheSmallType)
{
    // The classes do not follow the number ranges cleanly: 11 and 21 fall back to 0 between their
    // neighbours, and 35 is class 8 while 34 and 38 are class 7. Numbers with no class, such as 0
    // and 99, give 0 as well.
    const std::vector<std::pair<int, int>> cases = {{1, 1},  {4, 1},  {5, 2},  {10, 2}, {11, 0}, {12, 2}, {18, 2},
                                                    {19, 3}, {20, 4}, {21, 0}, {27, 4}, {30, 6}, {43, 6}, {34, 7},
                                                    {38, 7}, {35, 8}, {40, 9}, {41, 9}, {0, 0},  {99, 0}};
    for (auto [smallType, itemClass] : cases)
        EXPECT_EQ(itemClassOfSmallType(smallType), itemClass) << smallType;
}

TEST(NewItemList, ReadsARowAndWritesTheSameBytes)
{
    CNewItemTable table;
    const std::string text = newItemListOf(kNewItemSword);
    ASSERT_EQ(table.readNewItemsText(text, "list"), 1);
    const TItemTemplate& sword = *table.findNewItem(200000);
    EXPECT_EQ(sword.namestr, "Sword");
    EXPECT_EQ(sword.level, 3);
    // Some attributes end up in fields of another name: newtype in newclass and smalltype in type.
    EXPECT_EQ(sword.newclass, 2);
    EXPECT_EQ(sword.type, 7);
    EXPECT_EQ(sword.price, 10);
    EXPECT_EQ(sword.cost, 4);
    EXPECT_EQ(sword.abilityValue[1], 6);
    EXPECT_EQ(sword.effectValue[0], 7);
    EXPECT_EQ(table.newItemsText(), text);
    // Reading again overwrites in place and changes nothing.
    ASSERT_EQ(table.readNewItemsText(text, "list"), 1);
    // The id decides where a row goes, so a second reading of 200000 reuses the entry and does not
    // append one.
    EXPECT_EQ(table.items().size(), 1u);
    EXPECT_EQ(table.newItemsText(), text);
}

TEST(NewItemList, ALongDescriptionOfQuotesAndAmpersandsSurvivesTheRoundTrip)
{
    CNewItemTable table;
    TItemTemplate& item = table.addNewItem();
    // The loop gives 1000 raw characters, half of them quotes and half ampersands, which cannot
    // stand as they are inside a quoted attribute. A text of more than 3000 bytes therefore has to
    // come from escaping.
    for (int i = 0; i < 500; ++i)
        item.descstr += "\"&";
    item.namestr = "<Blade> & \"Edge\"";
    // A fresh level is -1, which reading would raise to 0. Values inside the bounds are needed
    // here, or the second text would differ from the first.
    item.level = 1;
    item.cost = item.price = 0;
    const std::string first = table.newItemsText();
    EXPECT_GT(first.size(), 3000u);
    CNewItemTable again;
    ASSERT_EQ(again.readNewItemsText(first, "list"), 1);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole long string.
    EXPECT_TRUE(again.findNewItem(200000)->descstr == item.descstr);
    EXPECT_EQ(again.findNewItem(200000)->namestr, item.namestr);
    EXPECT_TRUE(again.newItemsText() == first);
}

TEST(NewItemList, ListChildrenScanUpToTheFirstMismatch)
{
    CNewItemTable table;
    TItemTemplate& item = table.addNewItem();
    // Marks the last two slots beforehand, so that the checks can tell a slot left alone from one
    // reset to its default.
    item.abilityId[2] = 8;
    item.abilityId[3] = 9;
    // "3,4" fills slots 0 and 1 and then ends, so slots 2 and 3 keep 8 and 9. In "1;2" the scan
    // stops at the semicolon: slot 0 becomes 1 and slot 1 keeps the -1 of a fresh item.
    ASSERT_EQ(table.readNewItemsText(newItemListOf("<newitem id=\"200000\"><ability>3,4</ability>"
                                            "<skill>1;2</skill></newitem>\n"),
                                     "list"),
              1);
    const TItemTemplate& read = *table.findNewItem(200000);
    EXPECT_EQ(read.abilityId[0], 3);
    EXPECT_EQ(read.abilityId[1], 4);
    EXPECT_EQ(read.abilityId[2], 8);
    EXPECT_EQ(read.abilityId[3], 9);
    EXPECT_EQ(read.skillId[0], 1);
    EXPECT_EQ(read.skillId[1], -1);
}

// A row without an id is accepted as id 0. Of two rows with the same id the later one wins, so
// three rows leave two items.
TEST(NewItemList, MissingIdDuplicatesAndBackToBackAttributes)
{
    CNewItemTable table;
    ASSERT_EQ(table.readNewItemsText(newItemListOf("<newitem name=\"Nameless\"/>\n"
                                            "<newitem id=\"200005\"level=\"2\"name=\"First\"/>\n"
                                            "<newitem id=\"200005\"level=\"4\"name=\"Later\"/>\n"),
                                     "list"),
              1);
    ASSERT_NE(table.findNewItem(0), nullptr);
    EXPECT_EQ(table.findNewItem(0)->namestr, "Nameless");
    EXPECT_EQ(table.findNewItem(200005)->level, 4);
    EXPECT_EQ(table.findNewItem(200005)->namestr, "Later");
    EXPECT_EQ(table.items().size(), 2u);
}

// A player's file: numbers beyond what the game can use are held at the nearest end.
TEST(NewItemList, NumbersAreHeldInsideTheirBounds)
{
    struct TCase {
        const char* attributes;
        // A pointer to member lets one loop check a different field for each case.
        int TItemTemplate::*field;
        int expected;
    };
    // 99999999999999 does not fit a 32-bit int, yet it must end at the upper bound like 2147483647
    // does, not wrap around or be refused.
    const TCase cases[] = {
        {"price=\"2147483647\"", &TItemTemplate::price, 99999999},
        {"price=\"99999999999999\"", &TItemTemplate::price, 99999999},
        {"price=\"-5\"", &TItemTemplate::price, 0},
        {"cost=\"100000000\"", &TItemTemplate::cost, 99999999},
        {"cost=\"-2147483648\"", &TItemTemplate::cost, 0},
        {"level=\"50\"", &TItemTemplate::level, 9},
        {"level=\"-1\"", &TItemTemplate::level, 0},
        {"newtype=\"7\"", &TItemTemplate::newclass, 6},
        {"classtype=\"15\"", &TItemTemplate::itemClass, 14},
        {"smalltype=\"57\"", &TItemTemplate::type, 56},
        {"icon=\"-3\"", &TItemTemplate::icon, 0},
        {"unique=\"2\"", &TItemTemplate::unique, 1},
    };
    for (const TCase& c : cases) {
        // A new table for each case keeps a value held in an earlier case from hiding a failure.
        CNewItemTable table;
        std::vector<TItemListProblem> problems;
        ASSERT_EQ(table.readNewItemsText(newItemListOf(std::string("<newitem id=\"200000\"") + c.attributes + "/>\n"),
                                         "list", &problems),
                  1);
        ASSERT_NE(table.findNewItem(200000), nullptr) << c.attributes;
        EXPECT_EQ(table.findNewItem(200000)->*c.field, c.expected) << c.attributes;
        // Holding a number at its bound is silent. The problem list is for refused rows and
        // unreadable texts.
        EXPECT_TRUE(problems.empty()) << c.attributes;
    }
    CNewItemTable table;
    // The list children have bounds of their own. Skills run from -1 to 18, so 19 becomes 18 and
    // -2 becomes -1; effect kinds run from 0 to 999, so -1 becomes 0 and 1000 becomes 999. Effect
    // values also go down to -1, which turns -9 into -1.
    ASSERT_EQ(table.readNewItemsText(newItemListOf("<newitem id=\"200000\"><effectv>2147483647,-9,5,0</effectv>"
                                            "<skill>19,-2,18,0</skill><abilityv>10000,0,0,0</abilityv>"
                                            "<effect>-1,1000,0,0</effect></newitem>\n"),
                                     "list"),
              1);
    const TItemTemplate& item = *table.findNewItem(200000);
    EXPECT_EQ(item.effectValue[0], 99999999);
    EXPECT_EQ(item.effectValue[1], -1);
    EXPECT_EQ(item.skillId[0], 18);
    EXPECT_EQ(item.skillId[1], -1);
    EXPECT_EQ(item.abilityValue[0], 9999);
    EXPECT_EQ(item.effectKind[0], 0);
    EXPECT_EQ(item.effectKind[1], 999);
}

// Rows that are no template are refused with the file, the row's line and the reason; the good rows around
// them are read.
TEST(NewItemList, MalformedRowsAreRefusedWithFileLineAndReason)
{
    struct TCase {
        const char* row;
        const char* reason;
    };
    // The whole attribute must be a decimal number: trailing characters as in "12x" or "7 8", a
    // fraction, a hexadecimal form and an empty value are all refused. A negative id is refused
    // too, unlike other negative numbers, which are held at their bound.
    const TCase cases[] = {
        {"<newitem id=\"abc\"/>", "attribute id is not a whole number"},
        {"<newitem id=\"12x\"/>", "attribute id is not a whole number"},
        {"<newitem id=\"\"/>", "attribute id is not a whole number"},
        {"<newitem id=\"-4\"/>", "attribute id is below 0"},
        {"<newitem id=\"200001\"level=\"high\"/>", "attribute level is not a whole number"},
        {"<newitem id=\"200001\"price=\"1.5\"/>", "attribute price is not a whole number"},
        {"<newitem id=\"200001\"cost=\"0x10\"/>", "attribute cost is not a whole number"},
        {"<newitem id=\"200001\"smalltype=\"7 8\"/>", "attribute smalltype is not a whole number"},
        {"<newitem id=\"200001\"unique=\"yes\"/>", "attribute unique is not a whole number"},
        {"<gameitem id=\"200001\"/>", "element gameitem is not a newitem"},
    };
    for (const TCase& c : cases) {
        CNewItemTable table;
        std::vector<TItemListProblem> problems;
        const std::string text =
            newItemListOf(std::string("<newitem id=\"200000\"/>\n") + c.row + "\n<newitem id=\"200002\"/>\n");
        // A refused row does not make the reading fail; the result stays 1 and the problem list
        // tells what was left out.
        ASSERT_EQ(table.readNewItemsText(text, "mine.xml", &problems), 1) << c.row;
        ASSERT_EQ(problems.size(), 1u) << c.row;
        EXPECT_EQ(problems[0].file, "mine.xml");
        EXPECT_EQ(problems[0].line, 3) << c.row;
        EXPECT_EQ(problems[0].reason, std::string("row refused: ") + c.reason);
        EXPECT_NE(table.findNewItem(200000), nullptr) << c.row;
        EXPECT_EQ(table.findNewItem(200001), nullptr) << c.row;
        EXPECT_NE(table.findNewItem(200002), nullptr) << c.row;
    }
}

TEST(NewItemList, ARefusedRowLeavesItsOldTemplateAsItWas)
{
    CNewItemTable table;
    ASSERT_EQ(table.readNewItemsText(newItemListOf(kNewItemSword), "list"), 1);
    // The valid name stands before the bad level in this row. Finding "Sword" afterwards shows
    // that a row is applied as a whole or not at all.
    ASSERT_EQ(table.readNewItemsText(newItemListOf("<newitem id=\"200000\"name=\"Broken\"level=\"x\"/>\n"), "list"), 1);
    EXPECT_EQ(table.findNewItem(200000)->namestr, "Sword");
    EXPECT_EQ(table.findNewItem(200000)->level, 3);
}

TEST(NewItemList, TextsThatAreNoListChangeNothing)
{
    // Here the XML itself is broken: an unclosed root, a mismatched end tag, plain text and a row
    // cut off in the middle.
    const std::vector<std::string> texts = {"<newiteminfo>", "<newiteminfo><newitem id=\"1\"></newiteminfo>",
                                            "not xml at all <", "<newiteminfo>\n<newitem id=\"1\"\n"};
    for (const std::string& text : texts) {
        CNewItemTable table;
        // The item added first shows that a failed reading neither clears the table nor adds to
        // it.
        table.addNewItem();
        std::vector<TItemListProblem> problems;
        EXPECT_EQ(table.readNewItemsText(text, "mine.xml", &problems), 0) << text;
        EXPECT_EQ(table.items().size(), 1u) << text;
        ASSERT_EQ(problems.size(), 1u) << text;
        EXPECT_EQ(problems[0].file, "mine.xml");
        EXPECT_GT(problems[0].line, 0) << text;
    }
    // Another document or no rows at all: read, nothing added.
    for (const char* text : {"<other/>", "<newiteminfo/>", "<newiteminfo>\n</newiteminfo>\n"}) {
        CNewItemTable table;
        EXPECT_EQ(table.readNewItemsText(text, "mine.xml"), 1) << text;
        EXPECT_TRUE(table.items().empty()) << text;
    }
}

TEST(NewItemList, AMalformedFileIsKeptAsideAndNotOverwritten)
{
    TempFolder dir("newitemlist");
    // The text ends inside an attribute value, like a file whose writing was cut short.
    const std::string broken = "<newiteminfo>\n   <newitem id=\"200000\"name=\"cut";
    const std::string path = dir.write("newitemlist.xml", broken);
    CNewItemTable table;
    EXPECT_EQ(table.readNewItems(path), 0);
    EXPECT_TRUE(table.items().empty());
    // The unreadable file is kept under the same path with ".bad" added, so its content survives
    // the write that follows.
    EXPECT_EQ(TempFolder::read(path + ".bad"), broken);
    table.addNewItem();
    ASSERT_TRUE(table.writeNewItems(path));
    EXPECT_EQ(TempFolder::read(path + ".bad"), broken);
    CNewItemTable again;
    EXPECT_EQ(again.readNewItems(path), 1);
    EXPECT_NE(again.findNewItem(200000), nullptr);
    // No file is a success that changes nothing.
    EXPECT_EQ(again.readNewItems(dir.path("none.xml")), 1);
    // The missing file leaves the item from the earlier reading in place.
    EXPECT_EQ(again.items().size(), 1u);
}

TEST(NewItemList, AFailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    TempFolder dir("newitemlist");
    CNewItemTable table;
    table.addNewItem().namestr = "Kept";
    std::string why;
    EXPECT_FALSE(table.writeNewItems(dir.path("no/such/folder/newitemlist.xml"), &why));
    EXPECT_FALSE(why.empty());
    // A folder in the file's place cannot be replaced; an old file beside it is untouched.
    const std::string old = dir.write("old/newitemlist.xml", "old content");
    // The inner folder makes taken.xml a folder that is not empty, so no file can take its place
    // by renaming.
    std::filesystem::create_directories(dir.path("taken.xml/inner"));
    EXPECT_FALSE(table.writeNewItems(dir.path("taken.xml")));
    EXPECT_EQ(TempFolder::read(old), "old content");
    // The string still holds the reason from the first failure. A successful write has to clear
    // it, or a caller would see an old error.
    EXPECT_TRUE(table.writeNewItems(old, &why));
    EXPECT_TRUE(why.empty());
    EXPECT_EQ(TempFolder::read(old), table.newItemsText());
}

TEST(NewItemList, ThePathIsInTheWritableFolder)
{
    EXPECT_EQ(newItemListPath(), writablePath() + "newitemlist.xml");
}

} // namespace
