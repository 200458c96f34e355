#pragma once

class CCamp;
class CCity;

// The camp module's planning at the start of a computer camp's turn.
namespace campplanning {

inline constexpr int kMostTargetCities = 70;

// Command 6: where the camp expands. A camp without staged targets widens its target map areas once every
// area it targets is held by it and its allies; a camp with stages lists the cities of the stages it reached.
// A target list longer than the camp holds keeps the first cities in stage and list order.
void assignCampAffairs(CCamp* camp);
// Command 7: the city's policy block: development and store targets, the army types to raise up to the
// garrison target, employment and the city to attack.
void planCityPolicy(CCity* city);

} // namespace campplanning
