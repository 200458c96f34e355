#pragma once

class CCity;

// Soldiers leave a garrison unit and go home: the wounded first, then the fit ones.
struct GarrisonDismissal {
    int wounded = 0;
    int soldiers = 0;
    // The unit is left with nobody.
    bool wholeUnit = false;
};

// What taking n men from the city's garrison unit of the army type would remove (nothing for a type or city
// out of range, or n of 0 or less).
GarrisonDismissal previewGarrisonDismissal(const CCity* city, int armyType, int n);
// Takes them: wounded -= min(wounded, n), then soldiers -= the rest (not below 0); with addPeople the city's
// people grow by what left the unit. Returns what was removed.
GarrisonDismissal dismissGarrisonSoldiers(int armyType, CCity* city, int n, int addPeople);
// The leader's prestige lost for n men released: one point for every 500.
int dismissalPrestigeLoss(int n);
