#pragma once

class CCity;

// The city upgrade screen. Only the building months of a city's next level live here yet.
class CUpgradeCityUI {
public:
    // 3, 6, 9, 999 for levels 0..3, 1000 for the others.
    static int getUpgradeMonths(const CCity* city);
};
