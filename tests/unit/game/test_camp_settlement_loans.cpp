#include "RulesFixture.h"

#include "world/CampaignInPlay.h"
#include "game/CampSettlement.h"
#include "game/CityFinances.h"
#include "general/CGeneral.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

namespace {

// The player owes merchant 5002 (the general who plays NPC slot 2, six-month money loans) a money loan taken in January
// with one month left.
class CampLoansTest : public RulesFixture {
protected:
    CCampManager* camps = CCampManager::getInstance();
    CNpcInfo* lender = nullptr;

    void SetUp() override
    {
        RulesFixture::SetUp();
        CNpcInfoManager::getInstance()->reset();
        lender = CNpcInfoManager::getInstance()->getNpc(2);
        lender->generalId = 5002;
        lender->loanMoneyTime = 6;
        lender->intimacy = 50;
        camps->lmnpcid = 5002;
        camps->lm = 1000;
        camps->lmc = 1;
        camps->lmm = 1;
        leader(0)->prestige = 1000;
    }

    void TearDown() override
    {
        CNpcInfoManager::getInstance()->reset();
        RulesFixture::TearDown();
    }

    static int term(int kind) { return static_cast<int>(loanTermValue(kind, 6)); }
};

TEST_F(CampLoansTest, AnOverdueLoanCostsOnceWhenDueThenIntimacyMonthlyAndNotorietyOnItsMonth)
{
    ASSERT_GT(term(1), 0);
    ASSERT_GT(term(2), 0);
    struct Step {
        int month;
        int monthsLeft;
        int notoriety; // gained this month
        int prestige;  // lost this month
        int intimacy;  // lost this month
    };
    const Step steps[] = {
        {12, 0, 0, 0, 0},                   // still in its term
        {1, -1, term(1), term(0), term(2)}, // falls due
        {2, -2, 0, 0, term(2)},             // overdue
        {1, -3, 2 * term(1), 0, term(2)},   // overdue in the month it was taken
    };
    for (const Step& s : steps) {
        campaignInPlay().month = s.month;
        const int notoriety = leader(0)->getNotoriety();
        const int prestige = leader(0)->getPrestige();
        const int intimacy = lender->intimacy;
        campsettlement::settleLoans(camp(0));
        EXPECT_EQ(camps->lmc, s.monthsLeft);
        EXPECT_EQ(leader(0)->getNotoriety() - notoriety, s.notoriety) << "left " << s.monthsLeft;
        EXPECT_EQ(prestige - leader(0)->getPrestige(), s.prestige) << "left " << s.monthsLeft;
        EXPECT_EQ(intimacy - lender->intimacy, s.intimacy) << "left " << s.monthsLeft;
    }
}

TEST_F(CampLoansTest, OnlyThePlayersLoansFromTheMerchantsRunDown)
{
    camps->lmc = 0;
    campsettlement::settleLoans(camp(1));
    EXPECT_EQ(camps->lmc, 0) << "a computer camp has no loans here";

    // A lender outside the lenders' slots 0..9 is not found: the months run, nothing else happens.
    lender->generalId = 0;
    CNpcInfoManager::getInstance()->getNpc(CCity::kLoanLenderSlots)->generalId = 5002;
    campsettlement::settleLoans(camp(0));
    EXPECT_EQ(camps->lmc, -1);
    EXPECT_EQ(leader(0)->getNotoriety(), 0);
    EXPECT_EQ(leader(0)->getPrestige(), 1000);

    // No lender at all: the slot is left alone.
    camps->lmnpcid = -1;
    campsettlement::settleLoans(camp(0));
    EXPECT_EQ(camps->lmc, -1);
}

// The loan page lists the lenders of slots 0..9: a loan taken from the last of them falls due like any other.
TEST_F(CampLoansTest, ALoanFromTheLastLenderSlotFallsDueLikeTheFirst)
{
    for (const int slot : {0, 7, 9}) {
        SCOPED_TRACE(slot);
        CNpcInfoManager::getInstance()->reset();
        CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(slot);
        npc->generalId = 5002;
        npc->loanMoneyTime = 6;
        npc->intimacy = 50;
        camps->lmc = 0;
        leader(0)->prestige = 1000;
        leader(0)->notoriety = 0;
        campaignInPlay().month = 5;
        campsettlement::settleLoans(camp(0));
        EXPECT_EQ(camps->lmc, -1);
        EXPECT_EQ(leader(0)->getNotoriety(), term(1));
        EXPECT_EQ(1000 - leader(0)->getPrestige(), term(0));
        EXPECT_EQ(50 - npc->intimacy, term(2));
    }
}

} // namespace
