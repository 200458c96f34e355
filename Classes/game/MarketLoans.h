#pragma once

#include <vector>

class CCamp;
class CCity;
class CGameItem;
class CGeneral;
struct CNpcInfo;
struct ShopOffer;

// The market's rules: loans from the lenders the capital names, at most one of money and one of food at a
// time, and the shop's purchases at the leader's prestige discount. The loan page posts its orders here.
namespace marketloans {

enum class LoanKind { Money, Food };

inline constexpr int kNoLender = -1;

// The lender's monthly rate in percent less what his intimacy takes off it.
float effectiveRate(const CNpcInfo& npc, LoanKind kind);
// What a loan of amount over months at the monthly rate (percent) costs back: amount + trunc(amount x rate x
// months x 1 %), in single precision.
int borrowTotal(int amount, float rate, int months);
// What repaying the running loan of that kind from this lender costs now: his current offer, rate, term and
// intimacy, with the overdue penalty while the camp's loan of that kind is overdue (food twice money's).
int loanDue(const CNpcInfo& npc, LoanKind kind);

struct LoanDate {
    int year = 0;
    int month = 1;
};
// A loan taken in year and month (1..12) for term months falls due at this date.
LoanDate dueDate(int year, int month, int term);

// Whether a lender refuses a leader of that notoriety a loan of that term.
bool lenderRefuses(int notoriety, int term);

// One row of a lender list: refused rows are listed but cannot be chosen.
struct LenderRow {
    CNpcInfo* npc = nullptr;
    bool refused = false;
};
// The lenders of the capital's slots 0..9, for list kind 1 (money lenders), 2 (food lenders), 3 (the money
// creditor) or 4 (the food creditor), in slot order. Kinds 1 and 2 mark a lender that refuses by the leader's
// notoriety (his refusal flag set), and list every lender as refused while a loan of the kind runs; kinds 3 and
// 4 list the lender of the running loan. Every listed NPC's flag is cleared first.
std::vector<LenderRow> collectLenders(int listKind, const CCity* capital, const CGeneral* leader);

// False, with nothing changed, when no lender is given or the loan's credit would take the capital's store
// past what a city can hold (the whole amount would be owed while part of it is lost).
bool canBorrow(const CNpcInfo* npc, LoanKind kind, const CCity* capital);
// The lender's offer paid into the capital and recorded as the camp's loan of that kind, in the current year
// and month; false (nothing changed) when canBorrow refuses.
bool borrow(CNpcInfo& npc, LoanKind kind, CCity* capital);
// The due paid out of the capital, the loan record cleared (lender -1, the month kept) and the lender's
// intimacy lifted to at least 50; returns what was paid.
int repay(CNpcInfo& npc, LoanKind kind, CCity* capital);

// The factor on shop prices for a leader of that total prestige: 1.0 below 5,000 down to 0.5 from 20,000.
float shopPriceFactor(int prestige);
// One row's shown price, truncated on its own.
int shopRowPrice(int price, float factor);
// The price of the items together: the discount applies to the sum.
int shopTotal(const std::vector<CGameItem*>& items, float factor);

struct ShopPurchase {
    int paid = 0;
    std::vector<CGameItem*> received;
};
// Pays the total of the listed items out of the capital once, gives the camp one item for each (a lucky draw
// gives its drawn item) and takes one shop entry of each listed item off the shop. The items are collected
// before any entry goes, so an erased entry never moves what the rest name.
ShopPurchase buyShopItems(const std::vector<CGameItem*>& listed, float factor, CCamp* camp, CCity* capital,
                          std::vector<ShopOffer>& shop);

} // namespace marketloans
