#pragma once

#include <vector>

class CCamp;
class CCity;
class CGameItem;
class CGeneral;
class COfficial;
struct CCampaignCounters;
struct CampItemEntry;

// The imperial court's dealings with the player's camp: contribution points earned by a monthly tribute and
// spent on fame, court offices, court enemies and armistices. Each order checks, changes the records at once
// and tells the page how it went; the page only shows the outcome.
namespace court {

constexpr int kRichItem = 426;
constexpr int kCourtEnemyCost = 1000;
constexpr int kArmisticeCost = 500;
constexpr int kArmisticeMonths = 12;
constexpr int kFigureheadId = 8007;
constexpr int kReportKind = 4;
constexpr int kMilestoneOffice = 10;
constexpr int kFirstRulerOffice = 335;
constexpr int kNotForSaleOffice = 337;
// The notoriety slider's limit falls from a third of the points to this at kNotorietyCapPoints.
constexpr int kNotorietyCapPoints = 15003;
constexpr int kNotorietyCap = 1666;
constexpr int kPrestigeCap = 10000;

// An office the court sells and the least number of towns the camp must hold for it.
struct PurchasableOffice {
    int id;
    int towns;
};
const std::vector<PurchasableOffice>& purchasableOffices();
// The towns an office asks, or -1 when the court does not sell it.
int townsForOffice(int officeId);

// Money worth 100 points: 1.1^n x 1000 truncated, n the years since the campaign began (at most 49).
int tributeMoneyBase(int yearsElapsed);
// The years since the campaign began, from the turn loop.
int yearsElapsed();
int tributeMoneyBase();
int tributeItemValue(const CGameItem* item);
int tributePoints(int money, const CGameItem* item, int moneyBase);
// The share of a value an envoy wins or saves by his diplomacy: 0 below an aptitude of 61.
float envoyBonusRate(const CGeneral* envoy);
float envoyBonusRateFor(int diplomacyAptitude);
int applyEnvoyBonus(const CGeneral* envoy, int value);
// The most a tribute may pay: the capital's money within the base (0 without a capital).
int tributeMoneyLimit(const CCity* capital, int moneyBase);
// The notoriety slider's limit for the points held, and the number pad's divisor.
int notorietySliderLimit(int points);
int notorietyPadDivisor(int points);

// Whether the court can act for the player: its figurehead has no city or sits in the player's capital.
bool courtIsFree(const CCity* capital);

enum class Outcome {
    Done,
    AlreadyPaid,     // 9952
    TooFewPoints,    // 9953
    TooFewTowns,     // 9941
    AlreadyEnemy,    // 25094
    EnemyTooFew,     // 25109
    CourtHeld,       // 25092 / 25158
    AlreadyArmistice, // 25104
    ArmisticeTooFew, // 25110
    Nothing,         // nothing to do (no camp, no choice)
};

struct TributeOrder {
    int money = 0;
    CampItemEntry* item = nullptr;
    const CGeneral* envoy = nullptr;
};
// Earns the points, takes the money from the capital and one of the item from the storehouse; the gain is
// written to gained.
Outcome payTribute(CCamp* camp, const TributeOrder& order, int& gained);
Outcome buyFame(CCamp* camp, int prestige, int notoriety, const CGeneral* envoy);
// Gives the leader the office; office 335 also fixes the chosen country for the camp.
Outcome buyOffice(CCamp* camp, COfficial* office, int countryId, const CGeneral* envoy);
Outcome declareCourtEnemy(CCamp* player, CCamp* target);
Outcome imposeArmistice(CCamp* player, CCamp* a, CCamp* b);
// The report line of the leader's new office and its title: a ruler office names the country by its rank.
void reportNewTitle(CCamp* camp);
// The title the leader has after a purchase, for the announcement.
void titleOf(const CCamp* camp, char* buffer, int size);

// The month end: a tribute, fame and an office may be had again.
void resetCourtFlags(CCampaignCounters& counters);

} // namespace court
