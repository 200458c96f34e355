// The turn start reminds the player of a loan that falls due within two months, once however many do.
#include "MainScreenFixture.h"

#include "gui/dialogs/CCommonTalkUI.h"
#include "common/LanguageManager.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "world/CCampManager.h"

#include <string>

namespace {

using mainscreentest::MainScreenTest;
using mainscreentest::talkWords;

// The loans sit in the CCampManager singleton, which outlives a test, so TearDown sets both
// lenders back to -1 and the amounts and months to 0 before the base class tears down.
class LoanReminder : public MainScreenTest {
protected:
    void TearDown() override
    {
        CCampManager* camps = CCampManager::getInstance();
        camps->lmnpcid = camps->lfnpcid = -1;
        camps->lm = camps->lf = camps->lmc = camps->lfc = 0;
        if (CCommonTalkUI* box = CCommonTalkUI::getInstance())
            box->hide();
        MainScreenTest::TearDown();
    }
    // A money and a food loan from general 40 with the months left.
    static void lend(int moneyMonths, int foodMonths, int foodAmount = 300)
    {
        CCampManager* camps = CCampManager::getInstance();
        camps->lmnpcid = camps->lfnpcid = 40;
        camps->lm = 500;
        camps->lmc = moneyMonths;
        camps->lf = foodAmount;
        camps->lfc = foodMonths;
    }
};

TEST_F(LoanReminder, ALoanDueWithinTwoMonthsIsRemindedOnce)
{
    const std::string reminder = CLanguageManager::getInstance()->getText(8570);
    struct Case {
        int moneyMonths, foodMonths, foodAmount;
        bool reminded;
    };
    // Two months left is still reminded and three is not. A food loan at -1, already past its
    // month, is reminded too, while one with a month left but an amount of 0 counts as no loan.
    const Case cases[] = {{2, 3, 300, true}, {3, 3, 300, false}, {5, -1, 300, true}, {5, 1, 0, false}};
    for (const Case& c : cases) {
        if (CCommonTalkUI* box = CCommonTalkUI::getInstance())
            box->hide();
        lend(c.moneyMonths, c.foodMonths, c.foodAmount);
        desk->onPlayerTurnStart(210, 5, 1);
        // The whole text is compared with a single copy of the reminder, so a repeated one would
        // fail as well.
        EXPECT_EQ(talkWords() == reminder, c.reminded) << c.moneyMonths << " " << c.foodMonths << ": " << talkWords();
    }
}

} // namespace
