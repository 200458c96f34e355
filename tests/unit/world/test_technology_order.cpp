/*
 * Tests how technology orders are read, from a comma-separated text to a list of ids, and from
 * JSON rows to one list for each type. Apart from the direct calls of parseOrderText, the tests
 * load a whole text with parse and read the lists back with order. The last one does so with the
 * table from the game's resources.
 */
#include "world/CTechnologOrderManager.h"

#include "platform/FileIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Ids = std::vector<int>;

class TechnologyOrderTest : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so no list carries over from one test to
    // the next.
    CTechnologOrderManager orders;
};

TEST_F(TechnologyOrderTest, OrderTextsSplitAtCommas)
{
    struct Case {
        const char* text;
        Ids ids;
    };
    const Case cases[] = {
        {"3,1,7", {3, 1, 7}},
        {"5,,6", {5, 6}},          // empty pieces are skipped
        {",5,", {5}},              // so are those at the ends
        {" 4, -2,+9", {4, -2, 9}}, // blanks and a sign before the digits
        {"x,8y, ", {0, 8, 0}},     // a piece without a number reads as 0
        {"", {}},
        {"99999999999999", {2147483647}}, // held to the int range
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseOrderText(c.text, 100), c.ids) << '"' << c.text << '"';
    EXPECT_EQ(parseOrderText("1,2,3,4", 2), (Ids{1, 2})) << "the limit cuts the list";
}

TEST_F(TechnologyOrderTest, RowsOfOneTypeAppendInFileOrder)
{
    ASSERT_TRUE(orders.parse(R"({"technologyorder": [
        {"ID": 2, "Order": "4,5"},
        {"ID": 0, "Order": "1"},
        {"ID": 2, "Order": "6"},
        {"Order": "9"}
    ]})"));
    EXPECT_EQ(orders.order(2), (Ids{4, 5, 6}));
    EXPECT_EQ(orders.order(0), (Ids{1, 9})) << "a row without an ID fills type 0";
    EXPECT_TRUE(orders.order(1).empty());
}

TEST_F(TechnologyOrderTest, MalformedTablesLoadNothingHarmful)
{
    // `parses` tells only whether the text is JSON. Well-formed text of the wrong shape still
    // gives true, and its unusable rows add nothing.
    struct Case {
        const char* what;
        const char* text;
        bool parses;
    };
    const Case cases[] = {
        {"not JSON", "{\"technologyorder\": [", false},
        {"empty text", "", false},
        {"root is an array", "[{\"ID\": 1, \"Order\": \"1\"}]", true},
        {"first member is no array", "{\"a\": 3}", true},
        {"type above 19", "{\"t\": [{\"ID\": 20, \"Order\": \"1\"}]}", true},
        {"negative type", "{\"t\": [{\"ID\": -1, \"Order\": \"1\"}]}", true},
        {"order is a number", "{\"t\": [{\"ID\": 1, \"Order\": 17}]}", true},
        {"row is a number", "{\"t\": [5, {\"ID\": 3}]}", true},
    };
    for (const Case& c : cases) {
        // Stands for an earlier load. A parse must drop it even when it returns false, or type 1
        // would still hold 42.
        orders.orders[1] = {42};
        EXPECT_EQ(orders.parse(c.text), c.parses) << c.what;
        // Runs one past each end of the valid types, where order must answer with an empty list as
        // well.
        for (int type = -1; type <= CTechnologOrderManager::kOrderTypes; ++type)
            EXPECT_TRUE(orders.order(type).empty()) << c.what << ", type " << type;
    }
}

TEST_F(TechnologyOrderTest, AListNeverGrowsBeyondItsBound)
{
    std::string many;
    for (int n = 0; n < 700; ++n)
        many += "1,";
    // Together the rows offer 1,401 ids for type 4. The bound applies to the list they build up
    // together, not to each row alone.
    const std::string text = "{\"t\": [{\"ID\": 4, \"Order\": \"" + many + "\"}, {\"ID\": 4, \"Order\": \"" + many +
                             "\"}, {\"ID\": 4, \"Order\": \"2\"}]}";
    ASSERT_TRUE(orders.parse(text));
    EXPECT_EQ(orders.order(4).size(), CTechnologOrderManager::kMaxOrderLength);
}

TEST_F(TechnologyOrderTest, TheShippedOrdersEachHoldEveryTechnologyOnce)
{
    const std::string text = readResourceText(CTechnologOrderManager::kPath);
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(orders.parse(text));
    Ids all(81);
    std::iota(all.begin(), all.end(), 1);
    for (int type = 0; type < CTechnologOrderManager::kOrderTypes; ++type) {
        // A sorted copy equals 1 to 81 only if each id is there exactly once; a gap, a double or a
        // foreign id breaks the match.
        Ids sorted = orders.order(type);
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, all) << "type " << type;
    }
    // Sorting hides the sequence, so this shows that at least types 0 and 1 differ in it.
    EXPECT_NE(orders.order(0), orders.order(1));
}

} // namespace
