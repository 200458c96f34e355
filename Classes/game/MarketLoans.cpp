/*
 * Works out loan offers, refusals and repayments and the shop's discounted prices, and moves the
 * resulting money, food and items. collectLenders builds the rows to choose from, borrow pays a
 * lender's offer into the capital and writes the loan record, and repay takes the due back out and
 * empties that record. The record lives in the camp manager, one set of fields per kind, and all
 * three reach it through fieldsOf. A purchase prices its whole list before it touches the capital,
 * the camp or the shop.
 */
#include "game/MarketLoans.h"

#include "game/CTurnBased.h"
#include "game/CityFinances.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/LuckyDraw.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignCounters.h"

#include <algorithm>
#include <cstdlib>

namespace marketloans {

namespace {

constexpr int kLoanStatKind = 5;
constexpr int kShopStatKind = 4;

// References into the camp manager, so assigning to a member changes the stored loan itself.
struct LoanFields {
    int& lender;
    int& amount;
    int& term;
    int& monthsLeft;
    int& year;
    int& month;
    float& rate;
};

LoanFields fieldsOf(LoanKind kind)
{
    CCampManager* c = CCampManager::getInstance();
    // The values fill LoanFields by position, so their order must follow the struct's members.
    if (kind == LoanKind::Money)
        return {c->lmnpcid, c->lm, c->lmbc, c->lmc, c->lmy, c->lmm, c->lmr};
    return {c->lfnpcid, c->lf, c->lfbc, c->lfc, c->lfy, c->lfm, c->lfr};
}

int offerOf(const CNpcInfo& npc, LoanKind kind)
{
    return kind == LoanKind::Money ? npc.loanMoney : npc.loanFood;
}

int termOf(const CNpcInfo& npc, LoanKind kind)
{
    return kind == LoanKind::Money ? npc.loanMoneyTime : npc.loanFoodTime;
}

} // namespace

float effectiveRate(const CNpcInfo& npc, LoanKind kind)
{
    const float rate = kind == LoanKind::Money ? npc.loanMoneyRate : npc.loanFoodRate;
    return rate - loanRateDiscount(npc.intimacy);
}

int borrowTotal(int amount, float rate, int months)
{
    const float a = static_cast<float>(amount);
    // Truncated, not rounded: 1050 at 3 percent for 5 months adds 157.5, counted as 157, and gives
    // 1207.
    return amount + static_cast<int>(a * rate * static_cast<float>(months) * 0.01f);
}

int loanDue(const CNpcInfo& npc, LoanKind kind)
{
    // Only the members of the asked kind are filled, from what the lender offers now and not from
    // the loan record.
    LoanArrangement loan;
    loan.favour = npc.intimacy;
    if (kind == LoanKind::Money) {
        loan.moneyAmount = npc.loanMoney;
        loan.moneyMonths = npc.loanMoneyTime;
        loan.moneyRate = npc.loanMoneyRate;
        return moneyLoanRepayment(loan);
    }
    loan.foodAmount = npc.loanFood;
    loan.foodMonths = npc.loanFoodTime;
    loan.foodRate = npc.loanFoodRate;
    return foodLoanRepayment(loan);
}

LoanDate dueDate(int year, int month, int term)
{
    // Months count from 0 here so that the division carries the year: month 11 with term 3 gives
    // 13, hence month 2 of the next year.
    const int last = month + term - 1;
    return {year + last / 12, last % 12 + 1};
}

bool lenderRefuses(int notoriety, int term)
{
    // The highest step is tested first, and each lower one turns away only longer terms: notoriety
    // 1200 is refused 12 months but granted 11.
    if (notoriety >= 2000)
        return true;
    if (notoriety >= 1500)
        return term >= 6;
    if (notoriety >= 1000)
        return term >= 12;
    if (notoriety >= 500)
        return term >= 24;
    return false;
}

std::vector<LenderRow> collectLenders(int listKind, const CCity* capital, const CGeneral* leader)
{
    std::vector<LenderRow> rows;
    if (capital == nullptr || listKind < 1 || listKind > 4)
        return rows;
    const LoanKind kind = listKind == 1 || listKind == 3 ? LoanKind::Money : LoanKind::Food;
    const int lender = fieldsOf(kind).lender;
    const int notoriety = leader ? leader->getTotalNotoriety() : 0;
    CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
    for (int slot = 0; slot < CCity::kLoanLenderSlots; ++slot) {
        CNpcInfo* npc = npcs->getNpc(slot);
        if (npc == nullptr || capital->LoanNpc[slot] == 0)
            continue;
        // The creditor lists want only the lender on record, whatever he offers now; a recorded 0
        // counts as no creditor.
        if (listKind >= 3) {
            if (lender != 0 && npc->generalId == lender) {
                npc->clearLoanListed();
                rows.push_back({npc, false});
            }
            continue;
        }
        npc->clearLoanListed();
        if (offerOf(*npc, kind) <= 0)
            continue;
        // A running loan refuses the row but leaves the NPC's flag cleared, since the flag marks
        // refusals for notoriety alone. A recorded lender of 0 enters neither branch, so nobody is
        // listed.
        if (lender > 0) {
            rows.push_back({npc, true});
        } else if (lender == kNoLender) {
            const bool refuses = lenderRefuses(notoriety, termOf(*npc, kind));
            if (refuses)
                npc->setLoanListed();
            rows.push_back({npc, refuses});
        }
    }
    return rows;
}

bool canBorrow(const CNpcInfo* npc, LoanKind kind, const CCity* capital)
{
    if (npc == nullptr || capital == nullptr)
        return false;
    // 64 bits keep the sum from overflowing; a store that would land exactly on the limit is still
    // accepted.
    const long long store = kind == LoanKind::Money ? capital->getMoney() : capital->getFood();
    const int amount = offerOf(*npc, kind);
    return amount > 0 && store + amount <= CCity::kMaxStore;
}

bool borrow(CNpcInfo& npc, LoanKind kind, CCity* capital)
{
    if (!canBorrow(&npc, kind, capital))
        return false;
    const int amount = offerOf(npc, kind);
    if (kind == LoanKind::Money) {
        capital->addCityMoney(amount, 0);
        capital->addMoneyIncomeStat(kLoanStatKind, std::abs(amount));
    } else {
        capital->addCityFood(amount, 0);
        capital->addFoodIncomeStat(kLoanStatKind, std::abs(amount));
    }
    const TCampaignInPlay& calendar = campaignInPlay();
    LoanFields loan = fieldsOf(kind);
    // The record is overwritten whatever it held, so one loan per kind rests on collectLenders
    // refusing its rows while a lender is recorded.
    loan.lender = npc.generalId;
    loan.amount = amount;
    loan.term = loan.monthsLeft = termOf(npc, kind);
    loan.rate = effectiveRate(npc, kind);
    loan.year = calendar.year;
    loan.month = calendar.month;
    return true;
}

int repay(CNpcInfo& npc, LoanKind kind, CCity* capital)
{
    if (capital == nullptr)
        return 0;
    // Worked out first: the overdue penalty hangs on the record cleared below, and the intimacy
    // raised at the end enters the sum.
    const int due = loanDue(npc, kind);
    if (kind == LoanKind::Money) {
        capital->addCityMoney(-due, 0);
        capital->addMoneyExpenseStat(kLoanStatKind, std::abs(due));
    } else {
        capital->addCityFood(-due, 0);
        capital->addFoodExpenseStat(kLoanStatKind, std::abs(due));
    }
    LoanFields loan = fieldsOf(kind);
    loan.lender = kNoLender;
    loan.amount = loan.term = loan.monthsLeft = loan.year = 0;
    loan.rate = 0;
    npc.raiseIntimacyTo(50);
    return due;
}

float shopPriceFactor(int prestige)
{
    // Tested from the top, each bound belonging to its own step: 12000 pays 0.7 and 11999 pays
    // 0.8.
    if (prestige >= 20000)
        return 0.5f;
    if (prestige >= 15000)
        return 0.6f;
    if (prestige >= 12000)
        return 0.7f;
    if (prestige >= 8000)
        return 0.8f;
    if (prestige >= 5000)
        return 0.9f;
    return 1.0f;
}

int shopRowPrice(int price, float factor)
{
    return static_cast<int>(static_cast<float>(price) * factor);
}

int shopTotal(const std::vector<CGameItem*>& items, float factor)
{
    // Prices at a save's top, a few of them together, pass an int: summed in 64 bits and held inside an int.
    long long sum = 0;
    for (const CGameItem* item : items)
        if (item != nullptr)
            sum += item->price;
    // One truncation for the whole list: two items of 15 at 0.5 cost 15 together, though each row
    // shows 7. The cap keeps the value within an int before the cast.
    return static_cast<int>(std::min(static_cast<float>(sum) * factor, 2.0e9f));
}

ShopPurchase buyShopItems(const std::vector<CGameItem*>& listed, float factor, CCamp* camp, CCity* capital,
                          std::vector<ShopOffer>& shop)
{
    ShopPurchase purchase;
    if (camp == nullptr || capital == nullptr || listed.empty())
        return purchase;
    purchase.paid = shopTotal(listed, factor);
    capital->addCityMoney(-purchase.paid, 0);
    capital->addMoneyExpenseStat(kShopStatKind, std::abs(purchase.paid));
    for (CGameItem* item : listed) {
        if (item == nullptr)
            continue;
        CGameItem* received = drawLuckyItem(item, LuckyDrawTable::Shop);
        camp->addItem(received, 1);
        purchase.received.push_back(received);
        // The search is for the listed item, not the drawn one. Each listing removes at most one
        // entry, so an item listed twice takes two if the shop has them.
        const auto entry =
            std::find_if(shop.begin(), shop.end(), [item](const ShopOffer& offer) { return offer.item == item; });
        if (entry != shop.end())
            shop.erase(entry);
    }
    return purchase;
}

} // namespace marketloans
