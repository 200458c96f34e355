#pragma once

class CCity;

// The city upgrade screen. Only the level tables of a city's next upgrade live here yet.
class CUpgradeCityUI {
public:
    // Months the upgrade from the city's level takes: 3, 6, 9, 999 for levels 0..3, 1000 for 4..9. A level
    // outside the table counts as the last one; no city means level 0.
    static int getUpgradeMonths(const CCity* city);
    // Money it costs: 10000, 30000, 60000, 9999999 for levels 0..3, 1000 for 4..9; outside levels as above.
    static int getUpgradeCost(const CCity* city);
};
