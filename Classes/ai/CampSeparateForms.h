#pragma once

#include <vector>

class CCamp;
class CCity;

// Routines the camp module keeps beside its commands without calling them: the stand-alone forms of a few
// decisions the commands make inline. Where a stand-alone form follows the live rule exactly, the live routine
// itself is that form (one piece of code for both); only the forms whose numbers differ live here. The live
// training and officer priorities are derived from these, so the two cannot drift apart.
namespace campseparate {

// The training priority by the garrison's average morale: exactly 100 gives -20, below 50 80, below 70 50,
// below 100 10 and above 100 0. The live rule of the city affairs is one higher at every step.
int trainingPriority(long long averageMorale);
// The officer-rebalancing priority: 1 for a seat city, else -20. The live rule is two higher.
int officerPriority(bool seat);
// The city's money over (a third of one running cost + another), the divisor at least 1.
float moneyRatio(int money, int runningCost, int otherCost);
// Whether every city of the map area is in the list (an area without cities is in it).
bool areaInList(int area, const std::vector<CCity*>& list);
// Appends the entries of from that the list lacks, in from's order, each once.
void appendMissing(std::vector<CCity*>& list, const std::vector<CCity*>& from);
// The cities of every camp allied with the camp, camp by camp in the camp list's order; none without a camp.
std::vector<CCity*> alliedCampCities(CCamp* camp);

} // namespace campseparate
