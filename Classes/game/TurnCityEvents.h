#pragma once

#include <vector>

class CCity;
struct TIllustrationInfo;

// The month's city events, after day 30: kind by kind, the struck cities blink on the big map for two seconds
// of game clock, then the kind's illustration tells of them. The missions and the disaster table take every
// event, in a battle too, where nothing is shown.
namespace cityevents {

constexpr int kKinds = 11;
// The pestilence runs its own course through the plague step.
constexpr int kPestilence = 5;
constexpr int kLastStruckCity = 58;
constexpr int kWaitMilliseconds = 2000;
constexpr int kFewCitiesText = 2811;
constexpr int kManyCitiesText = 2812;
constexpr int kReportTextOffset = 5892;
constexpr int kReportKind = 6;

// The cities 1..58 whose mark of the kind is set, in id order.
std::vector<CCity*> struckCities(int kind);

// Starts the month's pass and takes as much of it as needs no wait.
void begin(bool inBattle);
// Steps the pass; true once every kind is through, and whenever no pass is under way.
bool update();
// Drops a pass under way (a new game, a released turn driver, a test).
void clear();

// The caption of an illustration page for the kind's cities: the page's text as the format of (the first
// three names with 2811 or 2812, the kind's effects). With `report`, the player's cities among them also go
// to the report log under the page's text id + 5892.
void writeCityEventText(const TIllustrationInfo* page, int kind, const std::vector<CCity*>& cities, char* buffer,
                        int size, bool report);

} // namespace cityevents
