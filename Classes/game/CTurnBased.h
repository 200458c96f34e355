#pragma once

#include <string>
#include <vector>

class CCampTurnController;
class CWork;

// The monthly turn object. Only the clock and the lists the world records fill live here yet.
class CTurnBased {
public:
    static CTurnBased* getInstance();

    // month + 12 x (year - campaignStartYear).
    int getMonthsElapsed() const { return month + 12 * (year - campaignStartYear); }

    int year = 0;
    int month = 1; // 1..12
    int day = 1;
    int campaignStartYear = 0;
    int campaignStartMonth = 1;
    int isofficialstage = 1;

    // The works under way this month.
    std::vector<CWork*> works;
    // Appends the work of every general in play whose work type is type; returns how many it appended.
    int collectWorks(int type, std::vector<CWork*>& list) const;
    std::string storyname; // the folder of the stage in play, which stage pictures are found under

    // Turn order: camps created during play append their controller.
    std::vector<CCampTurnController*> turnOrder;
    // Special cities 108..114 and 115..126 that came into play this month, by id.
    std::vector<int> appearedSpecialCities;
    std::vector<int> appearedRandomCities;

    // Messages of the turn, shown when it ends.
    std::vector<std::string> reports;
    void addReport(const char* text) { reports.emplace_back(text ? text : ""); }
};
