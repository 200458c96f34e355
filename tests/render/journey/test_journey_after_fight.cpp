// The player's first siege ends on the battle statement: the capital's whole force, sent from the desk's troop
// dispatch at the garrisoned neighbour, takes the hold in the automatic battle, and the month stops on the
// statement with the fight's figures; its captives button opens the captive screen whose close returns to it,
// its details and reward open over it, and the won siege's loot and sack panels come from its buttons; the
// sack's confirm answers the fight and the march turns home.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "game/CCombatStatistics.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "game/WarSpoils.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/battle/CBattleResultDetailUI.h"
#include "gui/battle/CBattleRewardUI.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/battle/CBattleStatementUI_1.h"
#include "gui/battle/CFormationUI.h"
#include "gui/military/CAutoBattleMenuUI.h"
#include "gui/officers/CCaptiveHandleUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "platform/CCImage.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace afterfightjourney {

using journey::statementShown;

} // namespace afterfightjourney

using namespace afterfightjourney;

TEST(Journey, ASiegeEndsOnTheBattleStatementWhoseButtonsOpenItsScreens)
{
    journey::Journey j("after_fight");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaign(j, "after fight"));

    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CCity* target = journey::garrisonedNeighbour(capital);
    ASSERT_NE(target, nullptr) << "no neighbour of the capital holds a garrison of another camp";
    // The capital's whole force, sent from the desk's troop dispatch, carries the hold's walls.
    CWork* march = journey::dispatchFromTheDesk(j, capital, target);
    ASSERT_NE(march, nullptr);
    ASSERT_TRUE(journey::endTurnFromTheDesk(j, "after fight"));
    ASSERT_TRUE(journey::runDaysUntil(j, statementShown, 900.f, "statement",
                                      [&](int& boxes) { return journey::answerTheSiegeMonth(j, "statement", boxes); }))
        << "the march is of type " << march->type << ", state " << march->state;
    j.settle();
    CBattleStatementUI* statement = CBattleStatementUI::existing();
    j.shot("statement");
    EXPECT_EQ(j.topScreenName() == "CCaptiveHandleUI", false) << "the statement, not the captive screen alone";
    ASSERT_EQ(statement->attackerWork(), march);
    // The figures are the fight's, from its statistics.
    CCombatStatistics::TArmyInfo sum;
    battlespoils::lastCombatStatistics().sumArmyInfo(march, sum);
    EXPECT_GT(sum.origin, 0);
    EXPECT_EQ(statement->text(202), std::to_string(sum.origin));
    EXPECT_EQ(statement->text(203), std::to_string(march->troops.getSoldierTotal()));
    EXPECT_EQ(statement->fightResult(), 3) << "the strong march won";
    EXPECT_EQ(statement->isSiege(), 1);

    // The captives, when the fight took any: the captive screen over it, and back.
    cocos2d::ui::Button* captives = statement->button(CBattleStatementUI::kCaptivesTag);
    if (captives->isVisible()) {
        ASSERT_TRUE(j.press(captives, "statement captives"));
        CCaptiveHandleUI* screen = CCaptiveHandleUI::getInstance();
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(screen->fightWork(), march);
        EXPECT_FALSE(statementShown());
        ASSERT_TRUE(j.pressPath("CCaptiveHandleUI/2000/1", "captives close"));
        EXPECT_TRUE(statementShown()) << "closing the captives returns to the statement";
    } else {
        EXPECT_TRUE(march->capturedNow.empty());
    }

    ASSERT_TRUE(j.press(statement->button(CBattleStatementUI::kDetailsTag), "statement details"));
    CBattleResultDetailUI* details = CBattleResultDetailUI::existing();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(j.topScreenName(), "CBattleResultDetailUI");
    EXPECT_GE(details->groups().size(), 1u);
    // A right click leaves the details open, as their rules give; Escape closes them by their close button, as
    // it closes every box that has one, and the statement stays.
    j.pressKey(SDLK_ESCAPE, "details escape");
    EXPECT_FALSE(details->isVisible());
    EXPECT_TRUE(statementShown());

    cocos2d::ui::Button* reward = statement->button(CBattleStatementUI::kRewardTag);
    if (reward->isVisible()) {
        ASSERT_TRUE(j.press(reward, "statement reward"));
        CBattleRewardUI* screen = CBattleRewardUI::existing();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_NE(screen->line().find(" X1"), std::string::npos);
        ASSERT_TRUE(j.press(screen->okButton(), "reward ok"));
        EXPECT_FALSE(screen->isVisible());
    } else {
        EXPECT_EQ(statement->rewardIndex(), -1);
    }

    // The won siege: its "Turn back" opens the loot, whose cancel comes back; the sack button opens the sack.
    ASSERT_TRUE(j.press(statement->button(101), "statement turn back"));
    CBattleStatementUI_1* second = CBattleStatementUI_1::existing();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->panel(CBattleStatementUI_1::kLootPanel)->isVisible());
    EXPECT_EQ(second->conqueredCity(), target);
    using Panels = CBattleStatementUI_1;
    ASSERT_TRUE(j.press(second->button(Panels::kLootPanel, Panels::kCancel), "loot cancel"));
    EXPECT_TRUE(statementShown());
    ASSERT_TRUE(j.press(statement->button(CBattleStatementUI::kSackTag), "statement sack"));
    EXPECT_TRUE(second->panel(CBattleStatementUI_1::kSackPanel)->isVisible());
    const int carried = march->troops.money;
    const int gain = second->plan().moneyGain;
    ASSERT_TRUE(j.press(second->button(Panels::kSackPanel, Panels::kConfirm), "sack confirm"));
    EXPECT_FALSE(statementShown());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(march->troops.money, carried + gain) << "the force carries the sack off";
    j.runUntil([&] { return march->type != journey::kMarchWork || march->state == 3; }, 60.f, 0.1f);
    j.shot("after the sack");
    EXPECT_EQ(j.missingTexts(), 0u);
}
