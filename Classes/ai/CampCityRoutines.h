#pragma once

#include "ai/AiRecords.h"

// The camp module's routines for one city, written against the AI interface like the rest of the module. They
// work on the module's city context: a CityInfo record of the city that the module keeps and writes back.
namespace campcity {

// Policy cells of the city context.
inline constexpr int kArmyTypeCells = 10;
inline constexpr int kWantedCells = 20;
inline constexpr int kTransportFlagCells = 30;
inline constexpr int kPolicyEntries = 10;
inline constexpr int kConscriptionCell = 40;
inline constexpr int kTransportTargetCell = 41;
inline constexpr int kTransportMoneyCell = 8;
inline constexpr int kTransportFoodCell = 9;
inline constexpr int kEmployCell = 45;
inline constexpr int kMoveCell = 46;
inline constexpr int kAttackTargetCell = 47;
inline constexpr int kAttackImmediateCell = 48;

// Results of the decision besides the conscription's own 0 and 5.
inline constexpr int kNoConscription = 1; // nothing wanted, or the money short of the cost + 1,000
inline constexpr int kNoOfficer = 2;
inline constexpr int kConscriptionOff = 4;

// Chooses the army type, the conscriptor and the soldiers by the policy's wanted numbers, and conscripts when
// the city's money covers the cost and 1,000 more.
int conscriptDecision(CityInfo& context);
// The other city's neighbours of the context's owner (not the context's city itself) take up its attack target
// and march, when the other city's owner is a valid camp.
void spreadAttackTarget(CityInfo& context, const CityInfo& other);
// Once the soldiers heading for the city reach its garrison, every neighbour of the same owner marches to it.
void rallyNeighbours(CityInfo& context);
// 1 when the policy names a transport target and something to carry (money, food or a flagged army type).
int hasTransportOrders(const CityInfo& context);

} // namespace campcity
