// The player's loans from the NPC lenders: each month brings the term closer; an overdue loan costs the
// leader his name with the lender, once when it falls due and again each year on its month.
#include "game/CampSettlement.h"

#include "world/CampaignInPlay.h"
#include "game/CityFinances.h"
#include "general/CGeneral.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

namespace campsettlement {
namespace {

struct LoanSlot {
    int lender;
    int amount;
    int& monthsLeft;
    int loanMonth;
    bool money;
};

// The lender is recorded by the id of the general who plays him.
CNpcInfo* findLender(int id)
{
    for (int slot = 0; slot < CCity::kLoanLenderSlots; ++slot)
        if (CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(slot); npc && npc->generalId == id)
            return npc;
    return nullptr;
}

bool hasLender(const LoanSlot& loan)
{
    return loan.lender >= 0 && loan.amount > 0;
}

unsigned periodOf(const CNpcInfo* npc, const LoanSlot& loan)
{
    const int period = loan.money ? npc->loanMoneyTime : npc->loanFoodTime;
    return period > 0 ? static_cast<unsigned>(period) : 0u;
}

} // namespace

void settleLoans(CCamp* camp)
{
    if (!camp || !camp->isPlayerCamp())
        return;
    CCampManager* camps = CCampManager::getInstance();
    CGeneral* leader = camp->getLeader();
    LoanSlot loans[2] = {{camps->lmnpcid, camps->lm, camps->lmc, camps->lmm, true},
                         {camps->lfnpcid, camps->lf, camps->lfc, camps->lfm, false}};
    for (LoanSlot& loan : loans) {
        if (!hasLender(loan) || --loan.monthsLeft >= 0)
            continue;
        CNpcInfo* npc = findLender(loan.lender);
        if (!npc)
            continue;
        const unsigned period = periodOf(npc, loan);
        if (loan.monthsLeft == -1 && leader) {
            leader->adjustNotoriety(static_cast<int>(loanTermValue(1, period)));
            leader->addPrestige(-static_cast<int>(loanTermValue(0, period)));
        }
        npc->addIntimacy(-static_cast<int>(loanTermValue(2, period)));
    }
    const int month = campaignInPlay().month;
    for (const LoanSlot& loan : loans) {
        if (!hasLender(loan) || loan.monthsLeft >= -1 || loan.loanMonth != month || !leader)
            continue;
        if (const CNpcInfo* npc = findLender(loan.lender))
            leader->adjustNotoriety(static_cast<int>(2 * loanTermValue(1, periodOf(npc, loan))));
    }
}

} // namespace campsettlement
