// The screens after a fight drawn on the sample stage at the player's window size: a won siege's statement with
// its reward light, the loot and the sack panels, the result details, the reward item and a quick duel at its
// end.
#include <gtest/gtest.h>

#include <string>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "battlefield/CBattleFieldInfo.h"
#include "battlefield/CBattleFieldInfoManager.h"
#include "common/GameRandom.h"
#include "game/CCombatStatistics.h"
#include "general/CWork.h"
#include "game/WarSpoils.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/battle/CBattleResultDetailUI.h"
#include "gui/battle/CBattleRewardUI.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/battle/CBattleStatementUI_1.h"
#include "gui/duel/CAutoSoloBattleUI.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

using namespace cocos2d;

namespace {

using renderharness::worldBox;

// Fixture that turns the sample stage into the moment after a won siege. SetUp picks another
// camp's city and its battlefield, fills one work for each side and hands the fight's figures to
// battlespoils; the tests then open the screens from a statement over those two works. TearDown
// has to undo this by hand, since the works, the spoils and the screens are not owned by the
// fixture.
class AfterFightRender : public SampleSceneTest {
protected:
    // As a member it is built before SetUp runs and lasts until TearDown is over, so the whole
    // stage is set up and drawn under it.
    renderharness::GameSizedWindow window;
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        // A failed assertion in the base SetUp only returns from that function, so without this
        // check the code below would go on with a stage that never came up.
        if (HasFatalFailure())
            return;
        player = CCampManager::getInstance()->getPlayerCamp();
        ASSERT_NE(player, nullptr);
        CCity* capital = player->getCapital();
        // A city of another camp with a battlefield record: the one the march has taken.
        for (int id = 1; id <= 107 && !target; ++id) {
            CCity* city = CCityManager::getInstance()->findCity(id);
            // A city without officers is passed over because front() is called on the target's
            // list further down.
            if (!CCity::isValid(city) || !city->getCityOwner() || city->getCityOwner() == player ||
                city->getOfficerList().empty())
                continue;
            // Searches the 7 by 7 fields around the city. The record must carry this city's id, as
            // one in range may belong to a neighbour. Setting target ends all three loops, so
            // fieldX and fieldY keep the first match.
            for (int dx = -3; dx <= 3 && !target; ++dx)
                for (int dy = -3; dy <= 3 && !target; ++dy) {
                    const TBattleFieldInfo* field =
                        CBattleFieldInfoManager::getInstance()->findAt(city->PosX + dx, city->PosY + dy);
                    if (field && field->cityId == city->getId()) {
                        target = city;
                        fieldX = city->PosX + dx;
                        fieldY = city->PosY + dy;
                    }
                }
        }
        ASSERT_NE(target, nullptr) << "no enemy city with a battlefield record";
        mine = force(capital->getOfficerList().front(), 6, 5200);
        theirs = force(target->getOfficerList().front(), 7, 3100);
        mine->targetCity = target;
        // The field is scaled by 36 with an offset of 4: field 10 gives 364, and whole division by
        // 36 leads back to 10.
        mine->posx = fieldX * 36 + 4;
        mine->posy = fieldY * 36 + 4;
        // The figures are keyed by the address of each army unit, so both forces must have all
        // their units before any entry is made.
        CCombatStatistics stats(mine, theirs, target);
        for (int i = 0; i < mine->troops.getCount(); ++i)
            stats.armyInfo[&mine->troops.units[i]] = {2000, 900, i == 0 ? 1 : 0};
        for (int i = 0; i < theirs->troops.getCount(); ++i)
            stats.armyInfo[&theirs->troops.units[i]] = {1500, 400, 0};
        stats.agr = 140;
        stats.def = 60;
        battlespoils::copyLastCombatStatistics(stats);
        // The captive is the same officer who leads the beaten force, and the first test expects
        // the captives button to be visible.
        mine->capturedNow = {target->getOfficerList().front()};
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped early, in which case either work may still be
        // null.
        for (CWork* w : {mine, theirs})
            if (w) {
                w->capturedNow.clear();
                w->reset();
            }
        CBattleStatementUI::destroyInstance();
        CBattleStatementUI_1::destroyInstance();
        CBattleResultDetailUI::destroyInstance();
        CBattleRewardUI::destroyInstance();
        CAutoSoloBattleUI::destroyInstance();
        // These amounts are kept outside the fixture and would otherwise carry over into the next
        // test.
        battlespoils::setMoneyTaken(0);
        battlespoils::setFoodTaken(0);
        SampleSceneTest::TearDown();
    }
    // Refills the work the general already has instead of making a new one; whatever its troops
    // held before is dropped first.
    static CWork* force(CGeneral* g, int type, int soldiers)
    {
        CWork* work = g->getWork();
        work->setType(type);
        work->troops.reset();
        work->troops.leader = g;
        // This type is the unit's army type and hides the parameter, which setType has already
        // used.
        for (int type : {1, 2, 3}) {
            CArmyUnit unit;
            unit.setGeneral(g);
            unit.armyType = type;
            // Whole division drops the remainder: 5200 soldiers become three units of 1733, 5199
            // in all, and 3100 become three of 1033.
            unit.soldiers = soldiers / 3;
            work->troops.addArmy(unit);
        }
        work->troops.money = 3000;
        work->troops.food = 40000;
        return work;
    }
    // A won siege of the player's march, with a reward drawn.
    CBattleStatementUI* wonSiege()
    {
        CBattleStatementUI* statement = CBattleStatementUI::getInstance();
        // The reward depends on chance, so seeds 7919, 15838 and so on are tried until one gives
        // an index of zero or more. The order is fixed, which makes the same seed win on each run.
        // If none of the 499 does, the index stays negative.
        for (int seed = 1; seed < 500; ++seed) {
            seedRandom(seed * 7919);
            statement->setupButtons(1, 1, 3, 1, 0, 1, 0);
            if (statement->rewardIndex() >= 0)
                break;
        }
        statement->setFightWorks(mine, theirs, 1);
        statement->showStatement();
        return statement;
    }
    // Every text shown under the node stays inside the window and off every other shown text.
    static void expectTextsApart(Node* root, const std::string& what)
    {
        std::vector<std::pair<std::string, Rect>> boxes;
        // A std::function, since the lambda has to call itself by name.
        std::function<void(Node*)> walk = [&](Node* n) {
            // A node's own flag says nothing about its parents, so stopping here is what leaves
            // out texts below a hidden panel.
            if (!n->isVisible())
                return;
            if (auto* t = dynamic_cast<ui::Text*>(n); t && !t->getString().empty() && t->getString() != " ")
                boxes.emplace_back(t->getString(), worldBox(t));
            for (Node* c : n->getChildren())
                walk(c);
        };
        walk(root);
        const Rect window(0, 0, 1280, 720);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(window.containsPoint(boxes[i].second.origin)) << what << ": " << boxes[i].first;
            EXPECT_EQ(boxes[i].first.find("XXX"), std::string::npos) << what;
            // Starting at i + 1 compares each pair once and no text with itself: four texts make
            // six checks. Boxes that merely touch count as overlapping.
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].second.intersectsRect(boxes[j].second))
                    << what << ": \"" << boxes[i].first << "\" over \"" << boxes[j].first << "\"";
        }
    }
    CCamp* player = nullptr;
    CCity* target = nullptr;
    int fieldX = 0, fieldY = 0;
    // Null until SetUp reaches force(), which TearDown relies on.
    CWork* mine = nullptr;
    CWork* theirs = nullptr;
};

TEST_F(AfterFightRender, AWonSiegeStatementWithItsRewardLightAndTheLootAndSackPanels)
{
    CBattleStatementUI* statement = wonSiege();
    ASSERT_GE(statement->rewardIndex(), 0);
    EXPECT_TRUE(statement->rewardLightShown());
    EXPECT_TRUE(statement->button(CBattleStatementUI::kCaptivesTag)->isVisible());
    EXPECT_TRUE(statement->button(CBattleStatementUI::kSackTag)->isVisible());
    Image* shot = renderharness::renderScene(scene, "after_fight_statement_won_siege");
    ASSERT_NE(shot, nullptr);
    // An image comes back for an empty scene too, so the count of pixels unlike the corner shows
    // that something was drawn.
    EXPECT_GT(renderharness::drawnOverCorner(shot), 3000);
    shot->release();
    expectTextsApart(statement, "statement");

    statement->press(101);
    CBattleStatementUI_1* second = CBattleStatementUI_1::existing();
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->conqueredCity(), target);
    second->moveMoneySlider(40);
    second->slider(CBattleStatementUI_1::kMoneySlider)->setPercent(40);
    shot = renderharness::renderScene(scene, "after_fight_loot");
    ASSERT_NE(shot, nullptr);
    shot->release();
    expectTextsApart(second->panel(CBattleStatementUI_1::kLootPanel), "loot");
    // Both panels belong to this one screen, so the loot is cancelled before the sack is opened
    // and drawn.
    second->cancelLoot();

    statement->press(CBattleStatementUI::kSackTag);
    shot = renderharness::renderScene(scene, "after_fight_sack");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), 3000);
    shot->release();
    EXPECT_FALSE(second->uprisingText().empty());
    expectTextsApart(second->panel(CBattleStatementUI_1::kSackPanel), "sack");
    second->cancelSack();
}

TEST_F(AfterFightRender, TheDetailsTheRewardAndAQuickDuel)
{
    CBattleStatementUI* statement = wonSiege();
    statement->press(CBattleStatementUI::kDetailsTag);
    CBattleResultDetailUI* details = CBattleResultDetailUI::existing();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->groups().size(), 3u);
    Image* shot = renderharness::renderScene(scene, "after_fight_details");
    ASSERT_NE(shot, nullptr);
    shot->release();
    details->closeDetails();

    statement->press(CBattleStatementUI::kRewardTag);
    CBattleRewardUI* reward = CBattleRewardUI::existing();
    ASSERT_NE(reward, nullptr);
    // The reward index drawn in wonSiege() picks the entry of kRewardItems, whose item must exist
    // in the loaded table.
    EXPECT_NE(CGameItemManager::getInstance()->findItem(battlespoils::kRewardItems[statement->rewardIndex()]), nullptr)
        << "the shipped item table holds the reward items";
    EXPECT_NE(reward->line().find(" X1"), std::string::npos);
    shot = renderharness::renderScene(scene, "after_fight_reward");
    ASSERT_NE(shot, nullptr);
    shot->release();
    expectTextsApart(reward->panel(), "reward");
    reward->onOk();
    // Closed first, so that the statement does not stand in the duel's picture.
    statement->closeStatement();

    CAutoSoloBattleUI* duel = CAutoSoloBattleUI::getInstance();
    ASSERT_NE(duel, nullptr);
    // A fixed seed before the start keeps chance in the duel the same from run to run.
    seedRandom(21);
    int first[5] = {0, 1, 3, 0, 1}, second[5] = {1, 0, 0, 3, 1};
    duel->startDuel(0, mine->getGeneral(), theirs->getGeneral(), first, second, 0, 0, 0, 0, nullptr);
    // One large step takes the place of many frames; the assertion after it makes sure the picture
    // shows the duel's end and not a moment midway.
    duel->advance(30.f);
    ASSERT_TRUE(duel->finished());
    shot = renderharness::renderScene(scene, "after_fight_quick_duel");
    ASSERT_NE(shot, nullptr);
    shot->release();
    duel->closeDuel();
}

} // namespace
