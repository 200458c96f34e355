#pragma once

class CCamp;
class CCity;
class CCombatStatistics;
class CWork;

// What a won fight yields the player beyond the field: the reward drawn after it, the generals taken from a
// camp that rules from an extra city, and the loot or sack of a conquered city. The statements show these and
// post the player's choice here; every draw goes through the game generator.
namespace battlespoils {

// The copy of the last resolved fight's statistics that the after-fight screens read. The fight work fills it
// before its affairs are asked; empty (no works, no counters) before the first fight.
CCombatStatistics& lastCombatStatistics();
void copyLastCombatStatistics(const CCombatStatistics& statistics);

// The reward items shown for the reward indices 0..6.
inline constexpr int kRewardItems[7] = {92000, 92001, 92002, 92003, 92004, 92005, 92013};
// The call-token type each of the indices 0..5 adds; index 6 adds a strengthen count.
inline constexpr int kRewardTokenTypes[6] = {2, 1, 5, 3, 4, 0};
inline constexpr int kStrengthenReward = 6;

// Whether the side the statement is for earns a reward: its march won, or its city's force lost (a defender's
// result 2 is a lost defence, and it is rewarded all the same).
bool rewardPossible(int viewerMarching, int fightResult);
// Draws and grants the reward of a statement: -1 when none (30 % pass), else the index; 0..5 add a call token of
// their type, 6 a strengthen count of the player's camp.
int drawBattleReward(CCamp* player);

// Settles at once, in list order, the generals a fight took from a camp whose capital is an extra city: one whose
// camp has no capital stays in the list; the others join the capturing camp's leader when they get on with him
// (not while incapacitated) and walk to their city, or else go back to their own capital.
void settleExtraCityCaptives(CWork* capturing);

// The conquered city's figures of a loot or sack, for one attacking force.
struct SackPlan {
    CCity* city = nullptr;
    int moneyLimit = 0;
    int foodLimit = 0;
    float lootFactor = 0.5f;
    float uprisingChance = 0.f;
    // agriculture, business, irrigation, defence, safety, support, people
    int oldValues[7] = {};
    int newValues[7] = {};
    int moneyGain = 0;
    int foodGain = 0;
    int leaderPrestige = 0;
    int commanderPrestige = 0;
    int leaderNotoriety = 0;
    int commanderNotoriety = 0;
};
// The city of the battlefield record under the march, or null.
CCity* conqueredCityAt(const CWork* attacker);
// The limits from the sum of ability 16 of the march's generals (each 1000 carries off the whole), the loot
// factor, the sack's new values and gains, and the uprising chance. Without a city every figure is 0.
SackPlan planSack(CCity* city, const CWork* attacker, const CWork* defender);
// The sack's new values for a city's size level (the table the sack preview shows).
void computeSack(SackPlan& plan, int dim);
float uprisingChance(const SackPlan& plan);
// The amount a slider at percent gives of a limit.
int sliderAmount(int limit, float percent);
// The slider percent of an amount; 0 for a limit of 0.
float sliderPercent(int amount, int limit);

// The chosen amounts the conquest deducts from the city it takes, then clears.
int moneyTaken();
int foodTaken();
void setMoneyTaken(int amount);
void setFoodTaken(int amount);

// The loot: the force carries the amounts off; the conquest takes them from the city.
void confirmLoot(CWork* attacker, int money, int food);
// The sack: the uprising test (the flag rises with the shown chance), the gains carried off, the leaders'
// prestige and notoriety, the city's losses. Nothing without a city.
void confirmSack(CWork* attacker, const SackPlan& plan);
// The uprising test alone: one draw, true with probability chance.
bool rollUprising(float chance);

} // namespace battlespoils
