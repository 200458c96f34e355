#pragma once

#include <vector>

class CCity;
class CCombatStatistics;
class CGeneral;

// A loan being arranged on the loan screen.
struct LoanArrangement {
    int moneyAmount = 0;
    int moneyMonths = 0;
    float moneyRate = 0;
    int foodAmount = 0;
    int foodMonths = 0;
    float foodRate = 0;
    int favour = 0; // the lender's favour
};

// Kind 0: months x 15; 1: period x 10; 2: the term's fee column; 3: the term's rate; other kinds 0. The term
// row is chosen by months (12, 18, 24; any other value the 6-month row).
float loanTermValue(int kind, unsigned int months);
float loanRateDiscount(int favour);
// What the arranged loan costs back, with the surcharge of the camp's own overdue loan of that kind.
int moneyLoanRepayment(const LoanArrangement& loan);
int foodLoanRepayment(const LoanArrangement& loan);
// Kind 0 the money loan, 1 the food loan, any other kind either.
bool isLoanOverdue(int kind);
int yearlyPriceIndex();

// What a capital pays each month while the figurehead general resides there.
int figureheadFoodCost(const CCity* capital);
int figureheadMoneyCost(const CCity* capital);

// The share 0.3..1 of a convoy or a transport that arrives.
float convoyRouteFactor(const CCity* from, const CCity* to);
float transportDeliveryRate(const CCity* from, const CCity* to, const CGeneral* general, int escort);

// The city losses of a siege of that many days, recorded in the statistics when given.
void applySiegeDamage(int days, CCity* city, CCombatStatistics* stats);
void conscriptionUnrest(CCity* city, int count, bool skip);
// Takes count men out of a garrison slot, wounded first; when toPeople the city's people grow by count.
void dischargeSoldiers(int slot, CCity* city, int count, bool toPeople);
int populationAmount(int a, float x);
// Appends a random number 1..n of the city's neighbours, in a random order.
void pickRandomNeighbours(const CCity* city, std::vector<CCity*>& out);
