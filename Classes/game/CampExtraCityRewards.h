#pragma once

class CCamp;
class CCity;
class CTroops;
class CWork;

// The player's march on an extra city 108..126: bonus stores for the march and three reward items (one,
// reported apart, without a march). record is the force whose generals' soldier limits make the bonus.
void rewardSpecialCity(CCamp* camp, CCity* city, CWork* fight, const CTroops* record);
// The player takes a sacred city 127..130: one of its guardian items, or the stand-in item.
void rewardSacredCity(CCity* city);
// The player's march on the city that keeps the figurehead asks first whether to seize him.
bool canSeizeFigurehead(const CCamp* camp, const CCity* city);
