/*
 * Pins the months and the cost that CUpgradeCityUI gives for a city's dim, inside and outside the
 * range of its tables.
 */
#include "gui/state/CUpgradeCityUI.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

TEST(CityUpgradeTables, EachLevelHasItsMonthsAndCostAndOtherLevelsTakeTheLastRow)
{
    const struct {
        int level;
        int months;
        int cost;
    } cases[] = {{0, 3, 10000},    {1, 6, 30000},    {2, 9, 60000},        {3, 999, 9999999}, {4, 1000, 1000},
                 {5, 1000, 1000},  {6, 1000, 1000},  {7, 1000, 1000},      {8, 1000, 1000},   {9, 1000, 1000},
                 {10, 1000, 1000}, {-1, 1000, 1000}, {1 << 30, 1000, 1000}};
    // One city serves all cases, as dim is the field that varies between them.
    CCity city;
    for (const auto& c : cases) {
        city.dim = c.level;
        EXPECT_EQ(CUpgradeCityUI::getUpgradeMonths(&city), c.months) << c.level;
        EXPECT_EQ(CUpgradeCityUI::getUpgradeCost(&city), c.cost) << c.level;
    }
    // A null city is answered like level 0: 3 months and 10000.
    EXPECT_EQ(CUpgradeCityUI::getUpgradeMonths(nullptr), 3);
    EXPECT_EQ(CUpgradeCityUI::getUpgradeCost(nullptr), 10000);
}
