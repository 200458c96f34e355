#include "world/CCity.h"
#include "world/RecordsChanged.h"

#include <gtest/gtest.h>

// The money booked to a city is an order's change the desk must hear of; a listener that stopped hears nothing,
// also when another listener stops it in the middle of a notice (a screen closed by the notice itself).
TEST(RecordsChanged, MoneyAndFoodBookedToACityAreHeardUntilTheListenerStops)
{
    int heard = 0;
    const records::ChangeListenerKey key = records::addChangeListener([&heard] { ++heard; });
    CCity city;
    city.addCityMoney(-315, 0);
    EXPECT_EQ(heard, 1);
    city.addCityFood(100, 0);
    EXPECT_EQ(heard, 2);
    records::removeChangeListener(key);
    city.addCityMoney(10000, 0);
    EXPECT_EQ(heard, 2);
    records::removeChangeListener(key);
}

TEST(RecordsChanged, AListenerStoppedDuringANoticeIsNotCalledAgain)
{
    int first = 0;
    int second = 0;
    records::ChangeListenerKey secondKey = 0;
    const records::ChangeListenerKey firstKey = records::addChangeListener([&] {
        ++first;
        records::removeChangeListener(secondKey);
    });
    secondKey = records::addChangeListener([&second] { ++second; });
    records::noteChanged();
    records::noteChanged();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
    records::removeChangeListener(firstKey);
}
