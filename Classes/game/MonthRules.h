#pragma once

#include "general/GeneralBirths.h"

#include <vector>

class CCamp;
class CCity;
class CGeneral;

// The world's monthly rules for generals and camps: health and ageing, long illness, captives escaping,
// loyalty erosion, defections, free generals wandering and joining camps, the quadrennial gifts, the sick
// searchers' recall and the rebellions. The turn loop runs each at its point of the month; the lists they fill
// are announced at the month end.
namespace monthrules {

// What the month's rules leave for the announcements.
struct MonthLists {
    std::vector<CGeneral*> defectors;
    std::vector<CCity*> independentCities;
    // The escaped captives held by the player, for the talk box that names them.
    std::vector<CGeneral*> escapedFromPlayer;
    // The January's grown children the player hears of.
    std::vector<CGeneral*> newAdults;
    // Births, lost children and the children who appear, in the player's camp.
    std::vector<TBirthRecord> familyEvents;
};
MonthLists& lists();

// ---- health
// The next health state of the monthly course; dies is set when the general dies of it this month.
int nextHealthState(int health, bool awayOrFieldCaptive, bool& dies);
// Month end: death months in January, then every present general's health course.
void healthAndAgeing();
// When the days begin: the long illness (health 14) runs its counter down.
void longIllness();
// When the days begin: every infected city suffers, and may pass the plague to one neighbour.
void plague();

// ---- captives, loyalty and defections (month end)
void captivesEscape();
void loyaltyErosion();
void defections();
// Neither the camp's leader nor a satrap, and not away on a work other than a search for people.
bool mayLeaveCamp(const CGeneral* g);
// The wives who leave with a defecting husband: those who serve his camp and could leave on their own.
std::vector<CGeneral*> householdOf(const CGeneral* defector);
// Officers searching for people while gravely ill come home.
void cancelSickSearches();

// ---- free generals (month end)
// Months since the general became free, from the freeing date kept as year x 100 + month.
int monthsFree(const CGeneral* general);
// The chance of a free general to join a camp, 0 when he may not join at all.
float joinChance(int months, int connection);
// A tenth of the free generals without a work move to a neighbouring city; returns how many moved.
int freeGeneralsWander();
// Some long-free generals offer themselves to a computer camp's capital; returns how many joined.
int freeGeneralsJoin();

// ---- the family (month end)
// The month's births in every camp's cities and, in January, the children who appear this year.
void familyEvents();
// January: the children whose appearance year has come take their places as officers or free generals.
void comingOfAge();
// The player's grown children of the hall go on with their tempering jobs.
void veterans();
// The month-end shows of the grown children and the family events, one illustration each.
void announceNewAdults();
void announceFamilyEvents();

// ---- the dispatch boards of the hall content (a new game's first month and every month end)
// Opens the prestige grades the player's leader has reached and refreshes the boards of his areas.
void marketRows();

// ---- month start and the final steps
void quadrennialGift();
// December: every camp in play grows stronger.
void decemberCampStep();
// The tenth year's four pictures, at the month start.
void tenthYearEvent();
// The children of the player's camp come closer to its teachers and leader.
void childrenRelations();
// The camp manager's monthly item counters start again from 0; the banquet counter carries over.
void resetMonthlyCounters();
// From the nineteenth month on: satraps rise at their camp's wish and ownerless cities become independent.
void rebellions();

} // namespace monthrules
