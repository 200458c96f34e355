/*
 * Feeds small JSON texts to the city and city level parsers and checks what arrives in
 * CCityManager and CCityLevelTable. The table helper wraps bare rows in the root object, so a case
 * shows just the rows it is about. Bad ids and list entries are dropped with a log line while the
 * rest loads, whereas incomplete JSON makes the parser return false. The last test reads the real
 * tables and builds the world paths before it asks for a distance.
 */
#include "WorldFixture.h"

#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CityTable.h"

#include <string>

namespace {

class CityTableTest : public WorldFixture {};

std::string table(const std::string& rows)
{
    return "{\"city\": [" + rows + "]}";
}

TEST_F(CityTableTest, RowsFillTheStaticColumnsAndLinkNeighbours)
{
    ASSERT_TRUE(parseCityTable(table(
        R"({"ID": 2, "PosX": 7, "PosY": 9, "Area": 3, "DefenseEnhancement": 0.5, "Neighbors": "1,120",)"
        R"( "specialattributes": "179, 12", "LoanNpc": "0,4"},)"
        R"({"ID": 1, "Neighbors": "2"}, {"ID": 120, "Neighbors": "1"})")));
    CCityManager* manager = CCityManager::getInstance();
    CCity* two = manager->findCity(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->PosX, 7);
    EXPECT_FLOAT_EQ(two->DefenseEnhancement, 0.5f);
    EXPECT_EQ(two->neighbours, std::vector<CCity*>{manager->findCity(1)}); // a base city never borders 120
    EXPECT_EQ(two->staticSpecialAttributes[0], 179);
    // The row's text has a space after the comma, and the entry must still read as 12.
    EXPECT_EQ(two->staticSpecialAttributes[1], 12);
    // The row lists indexes, not values: "0,4" sets the flags at 0 and 4 to 1.
    EXPECT_EQ(two->LoanNpc[4], 1);
    EXPECT_EQ(manager->findCity(120)->neighbours, std::vector<CCity*>{manager->findCity(1)});
}

TEST_F(CityTableTest, MalformedIndexesAreSkippedWithALogLine)
{
    struct Case {
        const char* rows;
        int cities;     // cities loaded
        int neighbours; // neighbours of city 1
        int attributes; // special attributes of city 1
    };
    // Of the neighbours "2,99,1", 2 is kept, 99 has no row and 1 is the city itself, so one
    // remains. Of the attributes "0,301,-4,5" just 5 is kept, and of eleven valid ones the first
    // ten fill the array.
    const Case cases[] = {
        {R"({"ID": 0}, {"ID": 1})", 1, 0, 0},
        {R"({"ID": 131}, {"ID": -7}, {"ID": 1})", 1, 0, 0},
        {R"({"ID": 1}, {"ID": 1})", 1, 0, 0},
        {R"({"ID": 1, "Neighbors": "2,99,1"}, {"ID": 2})", 2, 1, 0},
        {R"({"ID": 1, "specialattributes": "0,301,-4,5"})", 1, 0, 1},
        {R"({"ID": 1, "specialattributes": "1,2,3,4,5,6,7,8,9,10,11"})", 1, 0, 10},
        {R"({"ID": 1, "LoanNpc": "10,-1"})", 1, 0, 0},
    };
    for (const Case& c : cases) {
        logLines.clear();
        // A parse has to replace the cities of the case before: a city 2 left over from the fourth
        // case would raise the count in the fifth.
        ASSERT_TRUE(parseCityTable(table(c.rows))) << c.rows;
        CCityManager* manager = CCityManager::getInstance();
        int loaded = 0;
        // Starts at 0 so that a city wrongly stored under id 0 would be counted too.
        for (int id = 0; id <= CCityManager::kMaxCityId; ++id)
            loaded += manager->findCity(id) != nullptr;
        EXPECT_EQ(loaded, c.cities) << c.rows;
        CCity* one = manager->findCity(1);
        ASSERT_NE(one, nullptr) << c.rows;
        EXPECT_EQ(static_cast<int>(one->neighbours.size()), c.neighbours) << c.rows;
        int attributes = 0;
        for (int a : one->staticSpecialAttributes)
            attributes += a != 0;
        EXPECT_EQ(attributes, c.attributes) << c.rows;
        for (int kind = 0; kind < 10; ++kind)
            EXPECT_EQ(one->LoanNpc[kind], 0);
        EXPECT_FALSE(logLines.empty()) << c.rows;
    }
}

TEST_F(CityTableTest, TextThatIsNotATableLoadsNothing)
{
    // The last text breaks off after a row with ID 1, so a parser that kept rows as it went would
    // leave city 1 behind.
    for (const char* text : {"", "{", "[", "{\"city\": [ {\"ID\": 1,"}) {
        EXPECT_FALSE(parseCityTable(text)) << text;
        EXPECT_EQ(CCityManager::getInstance()->findCity(1), nullptr);
    }
    EXPECT_TRUE(parseCityTable("{\"city\": 3}"));
    EXPECT_EQ(CCityManager::getInstance()->findCity(1), nullptr);
}

TEST_F(CityTableTest, LevelTableKeepsElevenRows)
{
    std::string rows;
    for (int n = 0; n < 13; ++n)
        rows += std::string(n ? "," : "") + "{\"AgricultureLimit\": " + std::to_string(1000 * (n + 1)) + "}";
    ASSERT_TRUE(parseCityLevels("{\"citydimensions\": [" + rows + "]}"));
    EXPECT_EQ(CCityLevelTable::instance().size(), CCityLevelTable::kMaxCityLevels);
    // Thirteen rows carry limits from 1000 to 13000. Eleven are kept, and asking for row 12 gives
    // the last of them, 11 * 1000.
    EXPECT_EQ(CCityLevelTable::instance().row(12).AgricultureLimit, 11000);
    EXPECT_FALSE(logLines.empty());
    EXPECT_FALSE(parseCityLevels("{"));
    // A failed parse leaves no old rows in use: row 0 held 1000 before and now reads 0.
    EXPECT_EQ(CCityLevelTable::instance().row(0).AgricultureLimit, 0);
}

TEST_F(CityTableTest, ShippedTablesLoad)
{
    loadCityTables();
    CCityManager* manager = CCityManager::getInstance();
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
        ASSERT_NE(manager->findCity(id), nullptr) << id;
    EXPECT_GT(CCityLevelTable::instance().size(), 0);
    manager->loadWorldPaths();
    EXPECT_LT(manager->getDistanceById(1, manager->findCity(1)->neighbours.front()->id), CCityManager::kNoRoute);
}

} // namespace
