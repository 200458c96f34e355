#pragma once

#include <vector>

class CArmyUnit;
class CCamp;
class CCity;
class CGeneral;

// What the computer camps' strategies ask of the diplomacy rules and of a camp's capital.

// The camps toward which camp can take the diplomatic action n (24 alliance, 25 gift, 26 breaking off,
// 27 capitulation, 28 ransom, 34 a visit, 35 technology exchange): the camps in play that pass the action's
// own test (canDoDiplomacy), in the camp list's order, then, with campaign switch 0 on, the special camps
// whose capital is city 108..114 and that pass it too. Replaces the list; returns the count.
int collectDiplomacyTargets(const CCamp* camp, std::vector<CCamp*>& list, int action);
// The technologies 1..81 that giver has and taker lacks; a player's camp offers only those whose prerequisites
// the taker already has. Returns the count.
int listTechnologiesToOffer(const CCamp* giver, const CCamp* taker, std::vector<int>& list);
// whole(Day / 30) x Money of the technology's row; 0 for technology 0 or an unknown one.
int getTechnologyCost(int technology);
// The garrison slot a raid takes its 300 soldiers from: the first slot, in the strike order of army types
// (10, 30, 24, 1, ...), with at least 300 soldiers, or null. The destroy-city page asks the same.
CArmyUnit* chooseDestroyCityTarget(CCity* city);
// 2 x (400 + the six aptitudes) + experience / 80.
int getRansomPrice(const CGeneral* general);
// The idle officer other than the satrap with the highest effective ability (the first on ties); null when
// none has more than 0.
CGeneral* findBestOfficer(const CCity* city, int ability);

// The capital's means, as the strategies count them. A food unit is worth a fifth of a coin; prices are
// compared in fifths so that the boundary of a budget is exact.
struct CampMeans {
    int spareMoney = 0; // effective money above 5,000
    int spareFood = 0;  // effective food above a year of garrison upkeep
    long long budgetInFifths() const { return 5LL * spareMoney + spareFood; }
    bool covers(long long price) const { return 5 * price <= budgetInFifths(); }
    // The food that pays for the part of a price the spare money does not cover.
    int foodFor(long long price) const { return price > spareMoney ? static_cast<int>(5 * (price - spareMoney)) : 0; }
};
CampMeans meansOf(const CCity* capital);
// A computer camp with a policy favours the owners of its policy targets, any other camp its neighbours.
bool isFavouredCamp(const CCamp* camp, const CCamp* other);
