#pragma once

#include <vector>

class CCamp;
class CCity;
class CGameItem;

// A camp's month-end settlement: healing and upkeep of the garrisons, research, growth, level upgrades, the
// quarterly income and salaries, the June harvest and convoys, support, intelligence, item finds, the
// figurehead's upkeep and the leader's promotions. The camp turn controller runs it for every camp at the
// month end; the steps are open so the tests can check each against its formula.
namespace campsettlement {

// The whole settlement for month 1..12.
void run(CCamp* camp, int month);

// The setting that scales a city's income, and the side a camp's settings are read for: 1 for the player's
// camp, else 0.
constexpr int kIncomeKind = 0;
int sideOf(const CCamp* camp);

// The income factor R of a city: 1 unless an extra city takes its share of the player's income.
float incomeFactor(const CCamp* camp, const CCity* city);
// The player's camp, the cut setting on and the city struck by pestilence.
bool pestilenceCut(const CCamp* camp, const CCity* city);

// Step 1. healerFactor is 2 while a healer stays in the player's capital, else 1. Returns the soldiers healed.
int healGarrison(CCamp* camp, CCity* city, int healerFactor);
// Step 2, the player's camp only: the months of its money and food loans run down.
void settleLoans(CCamp* camp);
// Step 3: the satrap's food bonus and the garrison's food and money.
void payGarrisonUpkeep(CCamp* camp, CCity* city);
// Step 4, a computer camp only; true when a technology was gained.
bool researchStep(CCamp* camp);
// Step 5 (December): the people growth of a city with a satrap; returns it.
int growPopulation(CCamp* camp, CCity* city);
// Step 6: true when the city's level rose.
bool upgradeLevel(CCamp* camp, CCity* city);
// Step 8: the money the city gained from its quarter.
int quarterlyMoneyIncome(CCamp* camp, CCity* city, float factor);
// The income of the city's last quarter (0 before its first).
int lastQuarterIncome(const CCity* city);
// Step 9: the money and food paid to the officers.
void paySalaries(CCamp* camp, CCity* city);
// Step 10: the food the city kept from its harvest.
int harvest(CCamp* camp, CCity* city, float factor);
// Step 7d after the harvest: the royal stores leave for the capital when the city may send them.
bool sendRoyalStores(CCity* city);
// The cities the player's information revealed this month (ids up to 67), refilled by each spread.
std::vector<CCity*>& revealedCities();
// Step 13 for the player's camp.
void spreadIntelligence(CCamp* camp);
// Step 14: the item a computer camp finds in the city, or null.
CGameItem* findCityItem(CCamp* camp, CCity* city);
// Step 15: the player's camp keeps the figurehead; true when it could pay.
bool payFigureheadUpkeep(CCamp* camp);
// Step 17: the number of promotions of the camp's leader.
int promoteLeader(CCamp* camp);

// ---- the year's gifts, which the turn loop runs in January
// The player's reward from each extra capital whose camp holds him in high regard; returns how many cities
// gave one.
int specialCityRewards();
// One item for the storehouse of every active computer camp in play; returns how many camps received one.
int januaryItemGift();

// Picks by the weights 3 - int((level - 1) / 3): the index into levels, or -1 when the weights give nothing
// to draw from.
int pickByLevelWeight(const int* levels, int count);

} // namespace campsettlement
