/*
 * Checks the text that getElementCellText gives for an element and a column number, over generals,
 * cities, camps, items, troops, records, army units and army types. The element goes in as a bare
 * pointer, so the column alone tells the function what it points to, and a case must pair the two
 * correctly. Most tests build their elements on the stack and run a table of LevelCase rows
 * through cell(). Where values are hidden by information level, setLevel comes before each call,
 * on the city itself or on the camp's capital. Words from the language table are compared through
 * lang(), so those checks do not depend on the wording.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/LanguageManager.h"
#include "general/CArmyUnit.h"
#include "general/CArmyType.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/widgets/AbilityBar.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/ElementRecords.h"
#include "common/GuideMode.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

std::string cell(void* element, int column)
{
    char buffer[256];
    // The returned pointer is what counts, as the text need not lie in the buffer. A null is
    // turned into a visible word, because building a std::string from null is undefined.
    const char* text = getElementCellText(element, column, buffer, sizeof buffer, nullptr);
    return text != nullptr ? text : "(null)";
}

// One expected cell. Tests whose element hides nothing leave the level at 0 and do not read it.
struct LevelCase {
    int column;
    int level; // information level, for the kinds that hide values
    const char* text;
};

// Information level 0..3 from the intelligence value.
void setLevel(CCity& city, int level)
{
    // Level is an index into this array, so it must stay within 0 to 3. Level 2, for example,
    // stores 2000.
    const int values[] = {0, 1000, 2000, 3000};
    city.intellige = values[level];
}

class CellTextTest : public ::testing::Test {
protected:
    // The guide flags are shared by the whole program, so they are cleared in case an earlier test
    // left them on.
    void SetUp() override { guideMode = guideRunning = false; }
    void TearDown() override { CGameElementList::referenceGeneral = nullptr; }
};

TEST_F(CellTextTest, DispatchByRange)
{
    CGeneral g(7);
    EXPECT_EQ(cell(&g, 0), "7");
    EXPECT_EQ(cell(&g, 141), "7");
    // These columns belong to no kind of element and give dashes without the pointer being read as
    // one.
    for (int column : {684, 700, 797, 869, 5000, -1})
        EXPECT_EQ(cell(&g, column), "---") << column;
    // A null element in a known column gives an empty text, neither the dashes of an unknown
    // column nor the stars of a hidden value.
    EXPECT_EQ(cell(nullptr, 172), "");
    EXPECT_EQ(cell(&g, 15), "") << "an unnamed general column is empty, not ---";
}

TEST_F(CellTextTest, CityColumnsHideByInformationLevel)
{
    CCity city;
    city.id = 12;
    city.strname = "Ashford";
    city.people = 5400;
    city.money = 800;
    city.soldiers = 3100;
    // Three stars mean hidden and three dashes mean nothing to show. Each figure is tried just
    // below its level and at it: people open at level 1, money at 2 and soldiers at 3.
    const LevelCase cases[] = {
        {172, 0, "Ashford"}, {171, 0, "12"},  {175, 0, "***"},  {175, 1, "5400"}, {176, 1, "***"},
        {176, 2, "800"},     {196, 2, "***"}, {196, 3, "3100"}, {194, 3, "0"},    {267, 0, "1000"},
        {200, 0, "---"},     {174, 0, "---"}, {173, 0, "---"},  {182, 3, ""},
    };
    for (const LevelCase& c : cases) {
        setLevel(city, c.level);
        EXPECT_EQ(cell(&city, c.column), c.text) << "column " << c.column << " at level " << c.level;
    }
}

TEST_F(CellTextTest, CampColumnsFollowTheCapital)
{
    CCity capital;
    capital.strname = "Stonemere";
    capital.armies[3].soldiers = 1200;
    capital.armies[5].soldiers = 300;
    capital.people = 9000;
    CCamp camp;
    // The capital is set both as the pointer, which gives the information level, and in the list
    // of cities, which the camp's totals are taken from.
    camp.capital = &capital;
    camp.getCities().push_back(&capital);
    // The soldiers add up to 1200 + 300 = 1500 in two armies. Columns 297 and 295 show the same
    // sum but hide it differently at level 2, one with stars and the other with dashes.
    const LevelCase cases[] = {
        {297, 3, "1500"}, {295, 3, "1500"}, {297, 2, "***"},       {295, 2, "---"}, {298, 3, "2"},
        {294, 0, "***"},  {294, 1, "9000"}, {289, 0, "Stonemere"}, {291, 0, "1"},   {401, 0, "---"},
    };
    for (const LevelCase& c : cases) {
        setLevel(capital, c.level);
        EXPECT_EQ(cell(&camp, c.column), c.text) << "column " << c.column << " at level " << c.level;
    }
    CCamp homeless;
    EXPECT_EQ(cell(&homeless, 297), "***") << "a camp without a capital is known at level 0";
    EXPECT_EQ(cell(&homeless, 289), "***");
}

TEST_F(CellTextTest, ItemsOfClassElevenHaveNoLevelCostOrPrice)
{
    CGameItem plain;
    plain.id = 40;
    plain.isnew = 1;
    plain.itemclass = 2;
    plain.cost = 120;
    plain.price = 300;
    CGameItem levelless;
    levelless.id = 41;
    levelless.isnew = 1;
    levelless.itemclass = 11;
    // Cost and price equal those of the plain item, so the class is the only thing that can turn
    // them into dashes.
    levelless.cost = 120;
    levelless.price = 300;
    const LevelCase cases[] = {{414, 0, "120"}, {415, 0, "300"}, {404, 0, "40"}, {413, 0, "---"},
                          {412, 0, ""},    {408, 0, ""},    {410, 0, ""},   {427, 0, "---"}};
    for (const LevelCase& c : cases)
        EXPECT_EQ(cell(&plain, c.column), c.text) << c.column;
    for (int column : {407, 414, 415})
        EXPECT_EQ(cell(&levelless, column), "---") << column;
}

TEST_F(CellTextTest, TroopsWithoutSoldiersHaveNoDaysOfFood)
{
    CTroops troops;
    troops.count = 1;
    troops.food = 900;
    troops.money = 50;
    // With no soldiers there is nobody to eat the 900 food. Column 570 shows dashes for the days
    // and column 579 shows 0.
    const LevelCase cases[] = {{570, 0, "---"}, {579, 0, "0"}, {569, 0, "900"}, {571, 0, "50"},
                          {560, 0, "---"}, {564, 0, "1"}, {567, 0, "0"}};
    for (const LevelCase& c : cases)
        EXPECT_EQ(cell(&troops, c.column), c.text) << c.column;
}

TEST_F(CellTextTest, GeneralInterestsAndReferenceColumns)
{
    CGeneral g(3);
    g.interest[4] = 2;
    g.interest[0] = 3;
    // Interest columns start at 27 and follow the index: interest[0] = 3 gives three signs in 27,
    // interest[4] = 2 gives two in 31, and the zero in interest[1] gives dashes in 28.
    const LevelCase cases[] = {
        {31, 0, "\xE2\x99\xA5\xE2\x99\xA5"},
        {27, 0, "\xE2\x99\xA5\xE2\x99\xA5\xE2\x99\xA5"},
        {28, 0, "---"},
        {6, 0, "---"},
        {12, 0, "---"},
        {13, 0, "---"},
        {16, 0, "0"},
        {11, 0, "---"},
        {148, 0, "---"},
        {149, 0, "---"},
        {152, 0, "---"},
    };
    for (const LevelCase& c : cases)
        EXPECT_EQ(cell(&g, c.column), c.text) << c.column;
}

TEST_F(CellTextTest, RecordColumnsEndTheirText)
{
    TAttributeInfoRecord info{0, 42, 0};
    TTextRecord text{-1, 0, 0, 3};
    char buffer[8];
    // The buffer is filled with letters first, so a text written without its closing zero would be
    // followed by them and the comparison would fail. It is filled again before the second call,
    // as the first leaves a zero behind.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_STREQ(getElementCellText(&info, 862, buffer, sizeof buffer, nullptr), "0");
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_STREQ(getElementCellText(&text, 866, buffer, sizeof buffer, nullptr), "0");
    EXPECT_EQ(cell(&info, 864), "42");
}

std::string lang(int id)
{
    return CLanguageManager::getInstance()->getText(std::uint32_t(id));
}

TEST_F(CellTextTest, CityMonthFiguresWallsAndNeighbours)
{
    CCity city;
    city.strname = "Ashford";
    city.mr = 300;
    city.me = -100;
    // The second pair works like the first: 212 shows the stored -20 as 20, and 213 gives 50 -
    // (-20) = 70.
    city.fr = 50;
    city.fe = -20;
    city.PC = 1;
    city.Sort = 17;
    CCity neighbour;
    // The link is set on this side only, which is enough for the columns that look at the
    // neighbour's owner.
    city.neighbours = {&neighbour};
    CCamp owner;
    city.setCamp(&owner);
    const LevelCase cases[] = {
        // The stored expense is negative: 207 takes it off the revenue and so adds it, as the screens show it.
        {207, 2, "400"}, {204, 2, "300"}, {206, 2, "100"}, {210, 2, "50"}, {212, 2, "20"}, {213, 2, "70"},
        {207, 1, "***"}, {283, 0, "17"},  {247, 0, "---"}, {248, 0, "---"},
    };
    for (const LevelCase& c : cases) {
        setLevel(city, c.level);
        EXPECT_EQ(cell(&city, c.column), c.text) << "column " << c.column << " at level " << c.level;
    }
    EXPECT_EQ(cell(&city, 252), lang(1586));
    EXPECT_EQ(cell(&city, 253), lang(1586)) << "the neighbour has another owner";
    // Once both cities have the same owner, column 253 changes its answer.
    neighbour.setCamp(&owner);
    EXPECT_EQ(cell(&city, 253), lang(0));
    EXPECT_EQ(cell(&city, 214), lang(0));
    city.pestilence = 1;
    EXPECT_EQ(cell(&city, 214), lang(1586));
    // Column 247 needs technology 38 and column 248 technology 40. Only the first is given, so the
    // second keeps its dashes although the defence is the same for both.
    owner.setTech(38, 1);
    city.defence = 2500;
    EXPECT_EQ(cell(&city, 247), lang(1586));
    EXPECT_EQ(cell(&city, 248), "---") << "technology 40 missing";
    // The owner is declared last and so destroyed first. Both cities let go of it here, so that
    // neither is left with a pointer to a dead camp.
    city.setCamp(nullptr);
    neighbour.setCamp(nullptr);
}

TEST_F(CellTextTest, CampTechnologiesAndStores)
{
    CCity capital;
    // Column 387 adds the signed figures, 500 + (-200) = 300, while 315 and 313 show the stored
    // -200 and -30 without their sign.
    capital.mmr = 500;
    capital.mme = -200;
    capital.money = -30;
    CCamp camp;
    camp.capital = &capital;
    camp.getCities().push_back(&capital);
    camp.setTech(1, 1);
    camp.setTech(31, 1);
    camp.setTech(45, 1);
    const LevelCase cases[] = {
        {319, 1, "***"}, {320, 2, ""},    {302, 0, "---"}, {314, 2, "500"}, {315, 2, "200"},
        {387, 2, "300"}, {313, 2, "30"},  {315, 1, "***"},
    };
    for (const LevelCase& c : cases) {
        setLevel(capital, c.level);
        EXPECT_EQ(cell(&camp, c.column), c.text) << "column " << c.column << " at level " << c.level;
    }
    setLevel(capital, 2);
    EXPECT_EQ(cell(&camp, 319), lang(1586)) << "technology 1";
    EXPECT_EQ(cell(&camp, 390), lang(1586)) << "technology 31";
    EXPECT_EQ(cell(&camp, 305), lang(65)) << "the best wall researched";
    // Technology 45 stays set, so column 305 must choose the higher of the two walls and not the
    // first it finds.
    camp.setTech(49, 1);
    EXPECT_EQ(cell(&camp, 305), lang(67));
}

TEST_F(CellTextTest, GeneralSkillsAptitudesAndStates)
{
    CGeneral g(11);
    g.sex = 1;
    g.individuality[1] = 6;
    g.officialtype = 4;
    // 29 and 30 lie on either side of the first step: column 80 shows dashes for 29 and column 81
    // a word for 30. The 50 in column 82 reaches the full yes.
    g.skill[0] = 29;
    g.skill[1] = 30;
    g.skill[2] = 50;
    const LevelCase cases[] = {{9, 0, "6"}, {80, 0, "---"}, {154, 0, "9"}, {125, 0, ""}, {43, 0, "0"}, {145, 0, "---"}};
    for (const LevelCase& c : cases) {
        // The expected word comes from the language table at run time and cannot stand in the
        // table of literals, so this column is compared here.
        if (c.column == 125)
            EXPECT_EQ(cell(&g, c.column), lang(8658)) << "without a camp";
        else
            EXPECT_EQ(cell(&g, c.column), c.text) << c.column;
    }
    EXPECT_EQ(cell(&g, 81), lang(160));
    EXPECT_EQ(cell(&g, 82), lang(1586));
    EXPECT_EQ(cell(&g, 5), lang(411));
    EXPECT_EQ(cell(&g, 153), lang(9044));
    EXPECT_EQ(cell(&g, 112), std::to_string(g.getMilitaryAptitude()));
    EXPECT_EQ(cell(&g, 139), std::to_string(g.getDiplomacyAptitude()));
    // Column 17 is followed through its cases in order: nothing without a camp, a member's word
    // with one, the leader's word after setDs. State 2 then overrides even the leader's word,
    // while state 6 does not.
    EXPECT_EQ(cell(&g, 17), "") << "without a camp";
    CCamp camp;
    camp.id = 3;
    g.camp = &camp;
    EXPECT_EQ(cell(&g, 17), lang(404));
    camp.setDs(&g);
    EXPECT_EQ(cell(&g, 17), lang(401));
    g.personalstate = 2;
    EXPECT_EQ(cell(&g, 17), lang(515));
    g.personalstate = 6;
    EXPECT_EQ(cell(&g, 155), lang(417));
    EXPECT_EQ(cell(&g, 17), lang(401));
    g.personalstate = 0;
    // The camp is declared after the general and destroyed before him, so both pointers between
    // them are cleared here.
    camp.setDs(nullptr);
    g.camp = nullptr;
    g.officialtype = 1;
    EXPECT_EQ(cell(&g, 153), lang(5711));
    EXPECT_EQ(cell(&g, 154), "0");
    g.health = 13;
    EXPECT_EQ(cell(&g, 22), lang(417));
    g.health = 14;
    EXPECT_EQ(cell(&g, 122), lang(5658));
}

TEST_F(CellTextTest, ItemHolderRows)
{
    CGameItem item;
    item.isnew = 1;
    item.itemclass = 11;
    item.cost = 40;
    item.unique = 1;
    CGeneral holder(12);
    // The record points to the item and does not copy it, so the later change of its class shows
    // through the same record.
    TItemHolderRecord record{&item, 3, &holder, nullptr};
    const LevelCase cases[] = {{510, 0, "---"}, {513, 0, "---"}, {514, 0, "---"}, {512, 0, "3"},
                          {518, 0, "---"}, {521, 0, "---"}, {517, 0, "---"}, {515, 0, ""}};
    for (const LevelCase& c : cases)
        EXPECT_EQ(cell(&record, c.column), c.text) << c.column;
    EXPECT_EQ(cell(&record, 511), lang(2002));
    // The cost was 40 all along. Class 11 hid it, and class 2 lets it be seen.
    item.itemclass = 2;
    EXPECT_EQ(cell(&record, 513), "40");
    // Empty braces set every pointer in the record to null.
    TItemHolderRecord empty{};
    EXPECT_EQ(cell(&empty, 508), "") << "a record without an item";
}

TEST_F(CellTextTest, ArmyUnitRows)
{
    CArmyUnit unit;
    unit.armyType = 9999; // no such army type: its values are empty
    unit.soldiers = 800;
    unit.wounded = 30;
    unit.morale = 90;
    unit.exp = 120;
    unit.energy = 55;
    const LevelCase cases[] = {{437, 0, "800"}, {438, 0, "30"}, {441, 0, "90"}, {442, 0, "120"},
                          {443, 0, "55"},  {431, 0, ""},   {444, 0, ""},   {474, 0, ""},  {435, 0, ""}};
    for (const LevelCase& c : cases)
        EXPECT_EQ(cell(&unit, c.column), c.text) << c.column;
    EXPECT_EQ(cell(&unit, 463), lang(1586));
}

TEST_F(CellTextTest, ArmyTypeRows)
{
    CArmyType type;
    type.Type = 14;
    type.Class = 5;
    type.ShortAttack = 60;
    type.LongAttack = 10;
    type.ShortDefense = 50;
    type.LongDefense = 5;
    type.MovePoint = 4;
    // Class 5 takes columns 489 and 490 from the short figures, 60 and 50. Columns 499 and 501
    // show the long ones.
    const LevelCase cases[] = {{489, 0, "60"}, {490, 0, "50"}, {499, 0, "10"}, {501, 0, "5"}, {491, 0, "4"}};
    for (const LevelCase& c : cases)
        EXPECT_EQ(cell(&type, c.column), c.text) << c.column;
    EXPECT_EQ(cell(&type, 482), lang(6639));
    EXPECT_EQ(cell(&type, 506), lang(71774));
    type.Class = 3;
    EXPECT_EQ(cell(&type, 489), "10") << "the ranged figures for other classes";
}

TEST(AbilityBar, AnUntrainableBaseValueLeavesTheBarEmpty)
{
    // The needed experience is a divisor, so zero or less must give an empty bar and not a
    // division: 50 of 200 is 25 percent, while 300 of 0 is 0.
    struct Bar {
        int experience;
        int needed;
        float percent;
    } bars[] = {{50, 200, 25.f}, {0, 200, 0.f}, {300, 0, 0.f}, {10, -4, 0.f}, {200, 200, 100.f}};
    for (const Bar& b : bars)
        EXPECT_FLOAT_EQ(abilityExpPercent(b.experience, b.needed), b.percent) << b.experience << "/" << b.needed;
}

} // namespace
