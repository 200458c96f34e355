/*
 * Feeds small hand-written JSON texts to the launch's table readers and checks which rows they
 * take, which they refuse and what they leave behind. The readers fill lists and maps shared by
 * the whole process, so a test empties its list before filling it, and several clear, reload or
 * restore it at the end. One test instead runs the full start-up load on the shipped tables and
 * probes a few entries of each. City rows are only parsed and checked, without going into the city
 * manager.
 */
#include <gtest/gtest.h>

#include "../common/FatalStopCapture.h"
#include "../common/LogLines.h"
#include "common/ConfigTable.h"
#include "common/LanguageManager.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneralManager.h"
#include "launch/BattleSetup.h"
#include "launch/GameData.h"
#include "story/CAchievementManager.h"
#include "launch/PortraitIconPools.h"
#include "system/SetInfo.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "gui/elements/ElementColumns.h"
#include "world/InitMapPolygon.h"
#include "world/TechnologyTable.h"

#include <string>

namespace {

// A city table text of base cities 1..107 in order, with the row of city `changed` replaced.
std::string cityTable(int changed = 0, const std::string& changedRow = "", const std::string& extra = "")
{
    std::string text = "{\"city\": [";
    for (int id = 1; id <= 107; ++id) {
        if (id > 1)
            text += ",";
        // The default `changed` of 0 matches no id, as ids start at 1, so the plain table comes
        // out whole. Area is id % 7, which stays in 0..6: city 6 gets 6, city 7 gets 0.
        text += id == changed ? changedRow
                              : "{\"ID\": " + std::to_string(id) + ", \"Area\": " + std::to_string(id % 7) +
                                    ", \"LoanNpc\": \"0,9\"}";
    }
    // `extra` lands inside the array, after city 107, so the caller's text must bring its own
    // leading comma.
    return text + extra + "]}";
}

// Returns the checker's complaint, empty when the table passes. The parse has its own expectation,
// so a slip in the JSON text shows as such and not as a checker result.
std::string checked(const std::string& text)
{
    CConfigTable table;
    EXPECT_TRUE(table.parse(text));
    return checkCityTable(table);
}

} // namespace

TEST(GameData, CityTableBoundsAreChecked)
{
    EXPECT_EQ(checked(cityTable()), "");
    // Extra cities from 108 on may leave gaps and stand anywhere.
    EXPECT_EQ(checked(cityTable(0, "", ",{\"ID\": 120, \"Area\": 9, \"LoanNpc\": \"12\"}")), "");
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // Each text breaks one rule. Row 5 must hold city 5, so both a skipped and a repeated id are
    // named against it. The area and loan values lie one step outside their ranges, and in "1,10"
    // only the second entry is at fault.
    const Case cases[] = {
        {"gap", cityTable(5, "{\"ID\": 6, \"Area\": 1}"), "holds city 6 where city 5"},
        {"repeat", cityTable(5, "{\"ID\": 4, \"Area\": 1}"), "holds city 4 where city 5"},
        {"area 7", cityTable(9, "{\"ID\": 9, \"Area\": 7}"), "area 7 outside 0..6"},
        {"area -1", cityTable(9, "{\"ID\": 9, \"Area\": -1}"), "area -1 outside 0..6"},
        {"loan 10", cityTable(3, "{\"ID\": 3, \"LoanNpc\": \"1,10\"}"), "loan kind 10 outside 0..9"},
        {"too few", "{\"city\": [{\"ID\": 1}]}", "end before city 2"},
    };
    for (const Case& c : cases)
        EXPECT_NE(checked(c.text).find(c.reason), std::string::npos) << c.what << ": " << checked(c.text);
}

TEST(GameData, TheTechnologyTableHoldsAtMostEightyOneRows)
{
    // The rows carry no ID, so a technology can be found only by its place. Day is 10 plus the
    // zero-based index, which makes each row recognisable.
    auto rows = [](int n) {
        std::string text = "{\"technology\": [";
        for (int i = 0; i < n; ++i)
            text += std::string(i ? "," : "") + "{\"Day\": " + std::to_string(10 + i) + ", \"PlusValue\": 0.5}";
        return text + "]}";
    };
    ASSERT_TRUE(parseTechnologyTable(rows(81)));
    // Row i is technology i + 1 whatever its ID column says.
    ASSERT_NE(CTechnologyTable::getInstance()->find(81), nullptr);
    // Technology 81 is the row with index 80, so its Day is 10 + 80 = 90.
    EXPECT_EQ(CTechnologyTable::getInstance()->find(81)->Day, 90);
    EXPECT_FLOAT_EQ(CTechnologyTable::getInstance()->find(1)->PlusValue, 0.5f);
    LogLines log;
    // One row over the limit refuses the whole text. It is not cut to 81 rows, and the rows read
    // before stay.
    EXPECT_FALSE(parseTechnologyTable(rows(82)));
    EXPECT_TRUE(log.contains("82 technologies"));
    EXPECT_NE(CTechnologyTable::getInstance()->find(81), nullptr); // unchanged
    EXPECT_FALSE(parseTechnologyTable("not json"));
    loadTechnologyTable();
}

TEST(GameData, EveryShippedTableLoadsAtStartUp)
{
    // Set up before the load, so that a fatal stop shows as a count with its text in the failure
    // message.
    FatalStopCapture stop;
    setLanguageCode("en");
    EXPECT_NO_THROW(initGameData());
    EXPECT_EQ(stop.boxes, 0) << stop.text;
    EXPECT_EQ(CCityManager::getInstance()->baseCityCount(), 108);
    EXPECT_NE(CCityManager::getInstance()->findCity(130), nullptr);
    EXPECT_FALSE(CPortraitIconPools::getInstance()->pool(false).empty());
    EXPECT_FALSE(CPortraitIconPools::getInstance()->pool(true).empty());
    EXPECT_FALSE(battlefieldMapTable().empty());
    EXPECT_NE(CTechnologyTable::getInstance()->find(81), nullptr);
    EXPECT_NE(CArmyTypeManager::getInstance()->getRestraint(1), nullptr);
    EXPECT_FALSE(InitMapPolygon::getInstance()->getPolygon(1).empty());
    // The column names: the lists' headings, and the abilities a search report names by their columns.
    char caption[64] = "";
    EXPECT_STREQ(getColumnCaption(1, caption, sizeof caption), "Name");
    EXPECT_STREQ(getColumnCaption(50, caption, sizeof caption), "Command");
    // The achievements' table and the collections' general catalogue.
    const CAchievementManager* achievements = CAchievementManager::getInstance();
    EXPECT_EQ(achievements->catalogue[1].id, 1);
    EXPECT_NE(achievements->catalogue[1].surname, 0);
    EXPECT_FALSE(achievements->achievements[18].collectList.empty());
    // The load put its cities into the shared manager; they are taken out before the next test.
    CCityManager::getInstance()->removeAllCities();
}

TEST(GameData, PortraitIconPoolsFillOnlyWhenBothAreEmpty)
{
    CPortraitIconPools* pools = CPortraitIconPools::getInstance();
    pools->clear();
    ASSERT_TRUE(pools->appendFromText("{\"t\": [{\"Sex\": 0, \"Icon\": 5}, {\"Sex\": 1, \"Icon\": 6}, "
                                      "{\"Sex\": 2, \"Icon\": 7}, {\"Sex\": -1, \"Icon\": 8}]}"));
    // A Sex above zero selects the second pool: 0 and -1 go to the first, 1 and 2 to the second.
    // Within a pool the icons keep the order of the text.
    EXPECT_EQ(pools->pool(false), (std::vector<int>{5, 8}));
    EXPECT_EQ(pools->pool(true), (std::vector<int>{6, 7}));
    loadPortraitIconPools(); // both hold icons: nothing changes
    EXPECT_EQ(pools->pool(false), (std::vector<int>{5, 8}));
    EXPECT_FALSE(pools->appendFromText("{"));
    // The load leaves filled pools alone, so both must be emptied before it can bring in the
    // shipped icons.
    pools->clear();
    loadPortraitIconPools();
    EXPECT_FALSE(pools->pool(false).empty());
}

TEST(GameData, ItemIconsOfTypeTwoAreNotListed)
{
    // The list is handed out by reference and reading appends to it, so leftovers would break the
    // exact comparison below.
    itemIconList().clear();
    ASSERT_TRUE(appendItemIcons("{\"t\": [{\"Type\": 0, \"Icon\": 1}, {\"Type\": 2, \"Icon\": 2}, "
                                "{\"Type\": 1, \"Icon\": 3}]}"));
    EXPECT_EQ(itemIconList(), (std::vector<int>{1, 3}));
    ASSERT_TRUE(appendItemIcons("{\"t\": [{\"Type\": 1, \"Icon\": 4}]}"));
    EXPECT_EQ(itemIconList(), (std::vector<int>{1, 3, 4})); // appended, not emptied
    itemIconList().clear();
}

TEST(GameData, TheFirstPortraitRowOfAnIdWinsAndEveryIdGetsAPortraitChoice)
{
    std::map<int, int>& chosen = theSetInfo().dlcPortraitIndexMap;
    // A copy, not a second reference: the map itself is overwritten on the next line.
    const std::map<int, int> chosenWas = chosen;
    chosen = {{9, 2}};
    ASSERT_TRUE(readPortraitInfoTable("{\"t\": [{\"ID\": 4, \"portraitID\": 40}, {\"ID\": 4, \"portraitID\": 41}, "
                                      "{\"ID\": 9, \"portraitID\": 90}]}"));
    auto& upgrades = CGeneralManager::getInstance()->getPortraitUpgradeMap();
    // Checked with count first, because operator[] would insert an empty entry for a missing id
    // and hide that the row was never read.
    ASSERT_EQ(upgrades.count(4), 1u);
    EXPECT_EQ(upgrades[4].portraitID, 40);
    // A new id starts at the first variant; a choice already made stays.
    EXPECT_EQ(chosen, (std::map<int, int>{{4, 0}, {9, 2}}));
    upgrades.clear();
    chosen = chosenWas;
}
