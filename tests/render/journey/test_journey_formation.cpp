// The formation screen of a siege the player lays: the capital's force is sent from the desk's troop dispatch at
// a neighbour's garrisoned hold; when the march reaches it the formation screen asks. The chooser's list is
// dragged to its last formats and one is taken, a second visit is cancelled; the scouts are paid from the
// force's money; a unit is dragged onto another's place; the automatic battle is chosen and watched, the city
// is taken on the statement, and the records hold what the screen was told.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "game/BattleReportList.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "general/CWork.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/battle/CFormationUI.h"
#include "gui/battle/CFormationUI1.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/military/CAutoBattleMenuUI.h"
#include "gui/military/CTroopsDetailinfoUI.h"
#include "gui/state/CPolicyUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "common/LanguageManager.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace formationjourney {

constexpr int kMarchWork = 6;
// The chooser's last two formats stand below its list's fold.
constexpr int kEchelon = 8;

bool chooserShown()
{
    const CFormationUI1* chooser = CFormationUI1::existing();
    return chooser && chooser->isVisible();
}

// The caption a button carries in its text.
std::string captionOf(const cocos2d::Node* button)
{
    for (const cocos2d::Node* child : button->getChildren())
        if (const auto* text = dynamic_cast<const cocos2d::ui::Text*>(child))
            return text->getString();
    return "";
}

std::string text(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

} // namespace formationjourney

using namespace formationjourney;

TEST(Journey, TheFormationScreenTakesAFormatScoutsMovesAUnitAndFightsTheSiegeAutomatically)
{
    journey::Journey j("formation");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaign(j, "formation"));

    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CCity* target = journey::garrisonedNeighbour(capital);
    ASSERT_NE(target, nullptr) << "no neighbour of the capital holds a garrison of another camp";
    const CCamp* owner = target->getCityOwner();

    CWork* march = journey::dispatchFromTheDesk(j, capital, target);
    ASSERT_NE(march, nullptr);
    CGeneral* leader = march->getGeneral();
    ASSERT_NE(leader, nullptr);
    const int money = march->troops.money;
    ASSERT_GE(money, CFormationUI::kScoutCost) << "the dispatch gave the force too little money to scout";
    ASSERT_TRUE(journey::endTurnFromTheDesk(j, "formation"));

    // The days run until the march reaches the hold and the screen asks how the battle is fought.
    ASSERT_TRUE(journey::runDaysUntil(j, [] { return CFormationUI::isShown(); }, 900.f, "formation screen"))
        << "the march is of type " << march->type << ", state " << march->state;
    j.settle();
    CFormationUI* screen = CFormationUI::existing();
    j.shot("formation screen");
    ASSERT_EQ(screen->playerWork(), march);
    EXPECT_TRUE(screen->playerIsAttacker());
    EXPECT_EQ(screen->battleKind(), 1);
    EXPECT_EQ(screen->playerFormat(), 0);
    EXPECT_EQ(captionOf(screen->formationButton()), text(71000));

    // ---- the chooser: its list dragged up to the formats below the fold, one taken with OK
    ASSERT_TRUE(j.press(screen->formationButton(), "formation button"));
    ASSERT_TRUE(chooserShown());
    CFormationUI1* chooser = CFormationUI1::existing();
    EXPECT_EQ(chooser->chosenFormat(), 0);
    EXPECT_EQ(chooser->formatList()->getItemCount(), CFormationUI::kFormats);
    const cocos2d::Rect list = j.windowRect(chooser->formatList());
    const int x = static_cast<int>(list.getMidX());
    j.drag({x, static_cast<int>(list.getMaxY()) - 40}, {x, static_cast<int>(list.getMinY()) + 40}, "chooser list drag");
    cocos2d::Node* echelon = j.findText(text(71000 + kEchelon), chooser->formatList());
    ASSERT_NE(echelon, nullptr) << "the list's last formats do not come into view";
    ASSERT_TRUE(j.press(echelon, "chooser echelon"));
    EXPECT_EQ(chooser->chosenFormat(), kEchelon);
    // The preview stands on the format's cells: the leader's token where its leader cell is.
    const auto cells = CFormationUI::formatCells(kEchelon);
    const cocos2d::Node* model = chooser->previewTemplate();
    const float step = model->getContentSize().width + CFormationUI1::kPreviewGapX;
    EXPECT_FLOAT_EQ(chooser->previewToken(true, 0)->getPositionX(),
                    model->getPositionX() + static_cast<float>(3 - cells[0].first) * step);
    ASSERT_TRUE(j.press(chooser->okButton(), "chooser ok"));
    EXPECT_FALSE(chooserShown());
    EXPECT_EQ(screen->playerFormat(), kEchelon);
    EXPECT_EQ(captionOf(screen->formationButton()), text(71000 + kEchelon));
    for (int i = 0; i < screen->playerCount(); ++i) {
        EXPECT_EQ(screen->playerSlot(i).column, cells[std::size_t(i)].first) << "unit " << i;
        EXPECT_EQ(screen->playerSlot(i).row, cells[std::size_t(i)].second) << "unit " << i;
    }
    // Browsed and cancelled, the screen keeps its format.
    ASSERT_TRUE(j.press(screen->formationButton(), "formation button again"));
    ASSERT_TRUE(j.press(j.findText(text(71007), chooser->formatList()), "chooser double column"));
    EXPECT_EQ(chooser->chosenFormat(), 7);
    ASSERT_TRUE(j.press(j.findText("Cancel", chooser->panel()), "chooser cancel"));
    EXPECT_FALSE(chooserShown());
    EXPECT_EQ(screen->playerFormat(), kEchelon);

    // ---- the scouts, for a thousand of the force's money
    cocos2d::Node* ownSide = screen->sideNode(true);
    EXPECT_EQ(CFormationUI::textOf(ownSide, 7), std::to_string(money));
    ASSERT_TRUE(j.press(screen->scoutButton(), "scout"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "scout ok"));
    EXPECT_EQ(march->troops.money, money - CFormationUI::kScoutCost) << "the scouts' cost";
    EXPECT_EQ(CFormationUI::textOf(ownSide, 7), std::to_string(money - CFormationUI::kScoutCost));
    EXPECT_FALSE(screen->scoutButton()->isEnabled()) << "the scouts go once";
    const std::string note = CFormationUI::textOf(ownSide, 10);
    EXPECT_TRUE(note == text(71058) || note == text(71059) || note == text(71060)) << "the note says " << note;
    j.shot("scouted");
    if (j.topScreenName() == "CCommonTalkUI") {
        ASSERT_TRUE(j.press(CCommonTalkUI::getInstance()->backdrop(), "scouts' report"));
    }
    ASSERT_TRUE(CFormationUI::isShown());

    // ---- the defenders' details say what their side panel says: a hold's garrison lives off the hold's stores
    ASSERT_TRUE(j.pressText("Defenders", "defenders' details"));
    {
        CTroopsDetailinfoUI* details = CTroopsDetailinfoUI::getInstance();
        ASSERT_TRUE(details->isVisible());
        j.shot("defenders' details");
        const cocos2d::Node* defenders = screen->sideNode(false);
        EXPECT_EQ(details->currentTroops()->getLeader(), screen->enemyWork()->troops.getLeader());
        EXPECT_EQ(details->totalLabel(11)->getString(), std::to_string(target->getEffectiveMoney()));
        EXPECT_EQ(CFormationUI::textOf(defenders, 7), std::to_string(target->getEffectiveMoney()));
        const std::string food = std::to_string(target->getEffectiveFood());
        EXPECT_EQ(details->totalLabel(2)->getString(), food);
        EXPECT_NE(CFormationUI::textOf(defenders, 8).find(food), std::string::npos) << CFormationUI::textOf(defenders, 8);
        ASSERT_TRUE(j.press(details->button(4), "defenders' details close"));
    }
    ASSERT_TRUE(CFormationUI::isShown());

    // ---- a unit dragged onto another's place: the two exchange their cells
    ASSERT_GE(screen->playerCount(), 2);
    const int last = screen->playerCount() - 1;
    const int other = last - 1;
    const std::pair<int, int> lastCell{screen->playerSlot(last).column, screen->playerSlot(last).row};
    const std::pair<int, int> otherCell{screen->playerSlot(other).column, screen->playerSlot(other).row};
    const cocos2d::Vec2 otherHome = screen->playerSlot(other).position;
    j.drag(j.centreOf(screen->playerSlot(last).token), j.centreOf(screen->playerSlot(other).token), "unit dragged");
    EXPECT_EQ(screen->selectedSlot(), last) << "the dragged unit's panel is lit";
    EXPECT_EQ((std::pair{screen->playerSlot(last).column, screen->playerSlot(last).row}), otherCell);
    EXPECT_EQ((std::pair{screen->playerSlot(other).column, screen->playerSlot(other).row}), lastCell);
    EXPECT_EQ(screen->playerSlot(last).token->getPosition(), otherHome) << "the token stands on its new place";

    // ---- the automatic battle, watched, up to its statement
    const int soldiersBefore = march->troops.getSoldierTotal();
    ASSERT_TRUE(j.press(screen->answerButton(CFormationUI::kAutoBattleTag), "auto battle"));
    EXPECT_FALSE(CFormationUI::isShown());
    ASSERT_TRUE(journey::runDaysUntil(j, journey::statementShown, 600.f, "statement", [&](int& boxes) {
        const CAutoBattleMenuUI* viewer = CAutoBattleMenuUI::existing();
        if (viewer && viewer->isVisible() && boxes == 0) {
            j.shot("auto battle viewer");
            ++boxes;
            return true;
        }
        return false;
    }));
    j.settle();
    j.shot("statement");
    CBattleStatementUI* statement = CBattleStatementUI::existing();
    EXPECT_EQ(statement->fightResult(), 3) << "the whole force against the hold's garrison won";
    // Our column: the force the screen showed, what stands of it now, and the difference lost.
    const int soldiersAfter = march->troops.getSoldierTotal();
    EXPECT_GT(soldiersAfter, 0);
    EXPECT_EQ(statement->text(CBattleStatementUI::kLeftTextBase + 2), std::to_string(soldiersBefore));
    EXPECT_EQ(statement->text(CBattleStatementUI::kLeftTextBase + 3), std::to_string(soldiersAfter));
    EXPECT_EQ(statement->text(CBattleStatementUI::kLeftTextBase + 4), std::to_string(soldiersBefore - soldiersAfter));
    ASSERT_TRUE(j.press(statement->slot(0), "statement first command"));
    // The force moves into the city it took, the garrisoned city's page and the governor's answer on the way.
    std::vector<CGeneral*> officers;
    for (int k = 0; k < march->troops.getCount(); ++k)
        if (CGeneral* g = march->troops.units[k].getGeneral(); g && g != leader)
            officers.push_back(g);
    const auto garrisoned = [&] {
        if (march->type == kMarchWork)
            return false;
        for (const CGeneral* g : officers)
            if (g->getCity() != target)
                return false;
        return true;
    };
    ASSERT_TRUE(journey::runDaysUntil(j, garrisoned, 120.f, "garrisoned",
                                      [&](int& boxes) { return journey::answerDayStop(j, "garrisoned", boxes); }));

    // ---- the records: the fight's report, the city's owner, the leader's state
    const TBattleReport* fight = nullptr;
    for (const TBattleReport& report : battlereports::all())
        if (report.cityId == target->getId())
            fight = &report;
    ASSERT_NE(fight, nullptr) << "no fight at " << target->getName() << " in the battle reports";
    EXPECT_EQ(fight->result, 3);
    EXPECT_EQ(fight->attackerGeneral, leader->getId());
    EXPECT_EQ(fight->origin[0], soldiersBefore) << "the force fought with what the screen showed";
    EXPECT_EQ(target->getCityOwner(), player) << target->getName() << " was not taken from its owner";
    EXPECT_NE(owner, player);
    // The ruler goes home to his capital, his officers hold the city they took.
    EXPECT_EQ(leader->getCamp(), player);
    EXPECT_EQ(leader->getCity(), capital);
    EXPECT_FALSE(officers.empty());
    for (const CGeneral* g : officers) {
        EXPECT_EQ(g->getCamp(), player) << journey::fullNameOf(g);
        EXPECT_EQ(g->getCity(), target) << journey::fullNameOf(g) << " does not hold " << target->getName();
    }
    EXPECT_EQ(j.missingTexts(), 0u);
}
