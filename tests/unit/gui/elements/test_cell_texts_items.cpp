/*
 * Checks the texts for a game item and for the two records that wrap one, the holder row and the
 * stored-item row. The fixture keeps a single unique item that tests hand to an officer, book to a
 * camp or put into storehouses. Holder and booked camp are separate links, and the owner columns
 * combine them with the information level of the city concerned. Tests for counts, grades,
 * interests and skills then vary one field at a time.
 */
#include <gtest/gtest.h>

#include "../CellTextCases.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "../../../support/WorldFixture.h"
#include "common/LanguageManager.h"
#include "editor/CPeopleRecord.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/elements/ElementCellText.h"
#include "common/ElementColumns.h"
#include "gui/elements/ElementRecords.h"
#include "common/GuideMode.h"
#include "gui/elements/RecordCellText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

using namespace celltexts;

std::string nameOf(const CCamp* camp)
{
    // The name may be written into this local buffer, so it is returned as a std::string, which
    // copies it before the buffer goes away.
    char name[256];
    return camp->getName(name, sizeof name);
}

std::string nameOf(const CGeneral* general)
{
    char name[256];
    return general->getFullName(name, sizeof name);
}

// A unique item among the camps of the small world: held by an officer, kept in a storehouse, or loose.
class ItemCellTextTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        guideMode = guideRunning = false;
        item.id = 300;
        item.isnew = 1;
        item.itemclass = 2;
        item.unique = 1;
        item.level = 2;
    }

    void TearDown() override
    {
        // The camps' lists hold pointers to the fixture's item, so they are emptied before the
        // world and the item go.
        for (int index = 0; index < kCampCount; ++index)
            camp(index)->getItemList().clear();
        WorldFixture::TearDown();
    }

    static void setLevel(CCity* city, int level) { city->intellige = 1000 * level; }

    void store(CCamp* owner, int count)
    {
        // Storing does two things: it lists the item with its count and books the item to that
        // camp. A second call moves the booking but leaves the first camp's entry in place.
        owner->getItemList().push_back({&item, count});
        item.setOwnerCamp(owner);
    }

    CGameItem item;
};

TEST_F(ItemCellTextTest, OwnersShowOnlyWhereThePlayerKnowsTheCity)
{
    // Held by the officer of city 3 (camp 1).
    CGeneral* holder = officer(3);
    item.setOwner(holder);
    item.setOwnerCamp(camp(1));
    struct LevelCase {
        int level;
        std::string camp;
        std::string general;
    } cases[] = {{0, "***", "***"}, {1, nameOf(camp(1)), nameOf(holder)}, {3, nameOf(camp(1)), nameOf(holder)}};
    for (const LevelCase& c : cases) {
        setLevel(city(3), c.level);
        EXPECT_EQ(cell(&item, 416), c.camp) << "level " << c.level;
        EXPECT_EQ(cell(&item, 417), c.general) << "level " << c.level;
    }
    // The holder's camp is not the one the item is booked to: no owner camp to show.
    item.setOwnerCamp(camp(2));
    EXPECT_EQ(cell(&item, 416), "---");
    EXPECT_EQ(cell(&item, 417), nameOf(holder));
    // Held by nobody but kept by a camp: the capital decides.
    item.setOwner(nullptr);
    // With no holder there is no holder's city to ask, so the level of city 5, the capital of camp
    // 2, decides whether the camp is named.
    setLevel(city(5), 0);
    EXPECT_EQ(cell(&item, 416), "***");
    setLevel(city(5), 2);
    EXPECT_EQ(cell(&item, 416), nameOf(camp(2)));
    EXPECT_EQ(cell(&item, 417), "---");
    item.unique = 0;
    EXPECT_EQ(cell(&item, 416), "---") << "only unique items name an owner";
}

TEST_F(ItemCellTextTest, PlayerOfficerInAnUnknownCityIsHidden)
{
    item.setOwner(officer(1));
    item.setOwnerCamp(camp(0));
    // Own cities get no exception here: at level 0 even the player's officer is hidden, unlike the
    // city columns, which always show for the player.
    setLevel(city(1), 0);
    EXPECT_EQ(cell(&item, 416), "***");
    EXPECT_EQ(cell(&item, 417), "***");
    // Without a city the holder is not placed.
    CGeneral* wanderer = general(40);
    wanderer->camp = camp(0);
    item.setOwner(wanderer);
    EXPECT_EQ(cell(&item, 417), "---");
}

TEST_F(ItemCellTextTest, StorehouseCounts)
{
    // Column 428 gives 1 while the player's storehouse lacks the item, even when camp 1 holds 4.
    // Columns 419 and 426 follow the booked camp and differ only when there is none.
    const Case loose[] = {{419, "---"}, {426, "0"}, {428, "1"}};
    for (const Case& c : loose)
        EXPECT_EQ(cell(&item, c.column), c.text) << "loose, column " << c.column;
    store(camp(1), 4);
    const Case foreign[] = {{419, "4"}, {426, "4"}, {428, "1"}};
    for (const Case& c : foreign)
        EXPECT_EQ(cell(&item, c.column), c.text) << "camp 1's, column " << c.column;
    store(camp(0), 3);
    EXPECT_EQ(cell(&item, 428), "3");
    camp(0)->active = 0;
    EXPECT_EQ(cell(&item, 428), "---") << "no valid player camp";
    EXPECT_EQ(cell(&item, 429), "---");
    camp(0)->active = 1;
    camp(0)->getItemList().clear();
    // Camp 1's list still has its entry of 4, yet the counts fall back to --- and 0, because they
    // are looked up through the booked camp.
    item.setOwnerCamp(nullptr);
    EXPECT_EQ(cell(&item, 419), "---");
    EXPECT_EQ(cell(&item, 426), "0");
}

TEST_F(ItemCellTextTest, GradeMarksAndEditorHolder)
{
    const std::string mark = lang(2002);
    // Only grades 1 to 3 have marks, one per grade with blanks between; 0 and 4 both read as no
    // grade.
    struct GradeCase {
        int level;
        std::string text;
    } grades[] = {{0, "---"}, {1, mark}, {3, mark + " " + mark + " " + mark}, {4, "---"}};
    for (const GradeCase& g : grades) {
        item.level = g.level;
        EXPECT_EQ(cell(&item, 429), g.text) << "grade " << g.level;
    }
    EXPECT_EQ(cell(&item, 422), "---");
    CPeopleRecord person;
    person.surname = "Orrin";
    person.name = "Vale";
    item.setEditorOwner(&person);
    EXPECT_EQ(cell(&item, 422), "Orrin Vale") << "named as the campaign names a general";
    item.unique = 0;
    EXPECT_EQ(cell(&item, 422), "---");
    // The item outlives this local person, so the link to it is cut before the test ends.
    item.setEditorOwner(nullptr);
}

TEST_F(ItemCellTextTest, HolderRowsCompareWithTheViewersInterest)
{
    CGeneral* viewer = general(41);
    // The sample world's months (run by other tests in this process) can leave interests behind.
    std::fill(std::begin(viewer->interest), std::end(viewer->interest), 0);
    viewer->interest[2] = 3;
    viewer->interest[0] = 1;
    TItemHolderRecord record{&item, 1, officer(3), viewer};
    const std::string heart = "\xE2\x99\xA5";
    // Item classes 2 and 3 share interest[0], which is 1, and class 4 reads interest[2], which is
    // 3. The value is the number of hearts, and the sort key is 20 plus it: 21 and 23. Classes
    // with no interest behind them give --- and key 0.
    struct ClassCase {
        int itemClass;
        std::string hearts;
        std::string sortKey;
    } cases[] = {{2, heart, "21"}, {3, heart, "21"}, {4, heart + heart + heart, "23"},
                 {1, "---", "0"},  {9, "---", "0"},  {11, "---", "0"}};
    for (const ClassCase& c : cases) {
        item.itemclass = c.itemClass;
        EXPECT_EQ(cell(&record, 523), c.hearts) << "class " << c.itemClass;
        EXPECT_EQ(cell(&record, 524), c.sortKey) << "class " << c.itemClass;
    }
    record.viewer = nullptr;
    item.itemclass = 2;
    EXPECT_EQ(cell(&record, 523), "---");
    EXPECT_EQ(cell(&record, 524), "0");
    EXPECT_EQ(cell(&record, 521), nameOf(leader(1))) << "the holder's camp leader";
}

TEST_F(ItemCellTextTest, SkillRowsNameTheirSkillOrNone)
{
    char caption[256];
    // Skill names are borrowed from column captions, so skill 4 is expected under the caption of
    // column 84.
    const std::string fourth = getColumnCaption(84, caption, sizeof caption);
    TItemHolderRecord record{&item, 1, nullptr, nullptr};
    for (int column : {411, 423})
        EXPECT_EQ(cell(&item, column), "---") << column;
    for (int column : {517, 526})
        EXPECT_EQ(cell(&record, column), "---") << column;
    // Only the second skill entry is filled, so 423 and 526 name it while 411 stays at ---.
    item.skill[1] = 4;
    EXPECT_EQ(cell(&item, 423), fourth);
    EXPECT_EQ(cell(&record, 526), fourth);
    EXPECT_EQ(cell(&item, 411), "---");
}

TEST_F(ItemCellTextTest, StoredItemRecords)
{
    TStoredItemRecord record{&item, camp(1), officer(4)};
    EXPECT_EQ(cell(&record, 594), nameOf(camp(1)));
    EXPECT_EQ(cell(&record, 595), nameOf(officer(4)));
    EXPECT_EQ(cell(&record, 591), "");
    EXPECT_EQ(cell(&record, 597), std::to_string(item.getSort()));
    // A missing camp or general shows ---, but a record with no item gives an empty text.
    TStoredItemRecord bare{&item, nullptr, nullptr};
    EXPECT_EQ(cell(&bare, 594), "---");
    EXPECT_EQ(cell(&bare, 595), "---");
    TStoredItemRecord empty{};
    EXPECT_EQ(cell(&empty, 592), "") << "a record without an item";
}

} // namespace
