/*
 * Checks how rows of a JSON table are sorted into one list per type and read back by type and
 * position. Two tests parse inline JSON through a helper that returns a filled table; the third
 * reads the singleton, so it depends on the data the game ships.
 */
#include <gtest/gtest.h>

#include "common/CareerTable.h"
#include "common/ConfigTable.h"

namespace {

CCareerTable tableOf(const char* json)
{
    CConfigTable rows;
    EXPECT_TRUE(rows.parse(json));
    CCareerTable careers;
    careers.addRows(rows);
    return careers;
}

TEST(CareerTable, RowsGoToTheListOfTheirType)
{
    const CCareerTable careers = tableOf(R"({"careers": [
        {"ID": 1, "Type": 0, "Name": 100},
        {"ID": 2, "Type": 1, "Skill": 4, "SkillValue": 9, "AddtionPrestige": 3},
        {"ID": 2, "Type": 1},
        {"ID": 4, "Type": 3},
        {"ID": 5},
        {"ID": 6, "Type": 4},
        {"ID": 7, "Type": -1}
    ]})");
    struct Case {
        int type;
        int count;
    };
    // Seven rows go in and five are counted: types 4 and -1 match no list, so IDs 6 and 7 are
    // dropped.
    for (const Case c : {Case{0, 2}, Case{1, 2}, Case{2, 0}, Case{3, 1}})
        EXPECT_EQ(careers.count(c.type), c.count) << c.type;
    // Both rows with ID 2 stay, in file order; a row without Type goes to list 0.
    EXPECT_EQ(careers.get(1, 0)->Skill, 4);
    EXPECT_EQ(careers.get(1, 0)->AddtionPrestige, 3);
    EXPECT_EQ(careers.get(1, 1)->ID, 2);
    EXPECT_EQ(careers.get(1, 1)->Skill, 0);
    EXPECT_EQ(careers.get(0, 1)->ID, 5);
}

TEST(CareerTable, PositionsOutsideTheListsGiveNoRecord)
{
    const CCareerTable careers = tableOf(R"({"careers": [{"ID": 1, "Type": 1}]})");
    // List 1 holds one row, so position 1 is one past its end; the other pairs try a negative
    // position and a type on either side of 0 to 3.
    for (auto [type, position] : {std::pair{1, 1}, std::pair{1, -1}, std::pair{4, 0}, std::pair{-1, 0}})
        EXPECT_EQ(careers.get(type, position), nullptr) << type << "," << position;
    EXPECT_NE(careers.get(1, 0), nullptr);
}

TEST(CareerTable, ShippedTableFillsTheListsGeneralsUse)
{
    const CCareerTable* careers = CCareerTable::getInstance();
    EXPECT_GT(careers->count(0), 0);
    EXPECT_GT(careers->count(1), 0);
    EXPECT_EQ(careers->get(1, 0)->Type, 1);
}

} // namespace
