// The viewer of the player's automatic fights: the win chance, the day step's wait while it is shown, its
// place on top of the screens open beneath it, its link to a field that may go away before it, and its control
// that ends the fight.
#include "../../city/MilitaryFixture.h"

#include "duel/CAutoBattleFiled.h"
#include "general/CWork.h"
#include "game/TurnServices.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "game/CAutoBattleUI.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "launch/CampaignWindowScreens.h"
#include "gui/military/CAutoBattleMenuUI.h"
#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UISlider.h"
#include "world/CCampManager.h"

#include <cmath>
#include <memory>

using militarytest::MilitaryTest;

namespace {

class AutoBattleViewerTest : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        viewer = CAutoBattleMenuUI::getInstance();
        std::string log;
        for (const std::string& line : logLines)
            log += line + "\n";
        ASSERT_NE(viewer, nullptr) << log;
        attacker = force(leader(0), kInfantry, 3000);
        defender = force(leader(1), kInfantry, 3000);
    }
    void TearDown() override
    {
        if (viewer)
            viewer->close();
        for (CWork* w : {attacker, defender})
            w->reset();
        CAutoBattleMenuUI::destroyInstance();
        CAutoBattleUI::setWatchedFightId(-1);
        MilitaryTest::TearDown();
    }
    CWork* force(CGeneral* g, int type, int soldiers)
    {
        CWork* work = g->getWork();
        work->setType(6);
        work->troops.reset();
        work->troops.leader = g;
        CArmyUnit unit;
        unit.setGeneral(g);
        unit.armyType = type;
        unit.soldiers = soldiers;
        work->troops.addArmy(unit);
        work->troops.food = 9000;
        return work;
    }
    static float factor(float first, float second)
    {
        return (((std::tanh((first + second - 180.f) / 100.f) + 1.4f) * 1.3f - 1.f) / 1.2f + 1.f) / 1.5f;
    }

    CAutoBattleMenuUI* viewer = nullptr;
    CWork* attacker = nullptr;
    CWork* defender = nullptr;
};

TEST_F(AutoBattleViewerTest, TheWinChanceWeighsSoldiersLeadersAndArmyTypes)
{
    CArmyTypeManager* types = CArmyTypeManager::getInstance();
    types->getArmyType(kInfantry)->Ncoef = 1.5f;
    // Both leaders alike: an even chance.
    for (int a = 0; a < CGeneral::kAbilityCount; ++a) {
        leader(1)->ability[a] = leader(0)->ability[a];
        leader(1)->dynamicability[a] = leader(0)->dynamicability[a];
    }
    ASSERT_EQ(leader(1)->getAbility(0), leader(0)->getAbility(0));
    EXPECT_EQ(CAutoBattleMenuUI::winChance(&attacker->troops, &defender->troops), 50);
    // A Class-0 army takes 100 for both of its leader's abilities.
    const int saved = types->getArmyType(kInfantry)->Class;
    types->getArmyType(kInfantry)->Class = 0;
    const float expected = 3000.f * (((std::tanh(0.2f) + 1.4f) * 1.3f - 1.f) / 1.2f + 1.f) / 1.5f * 1.5f;
    EXPECT_FLOAT_EQ(CAutoBattleMenuUI::power(&attacker->troops), expected);
    EXPECT_FLOAT_EQ(factor(100, 100) * 3000.f * 1.5f, expected);
    types->getArmyType(kInfantry)->Class = saved;
    // Twice the soldiers, the same leader: two thirds.
    attacker->troops.units[0].soldiers = 6000;
    EXPECT_EQ(CAutoBattleMenuUI::winChance(&attacker->troops, &defender->troops), 66);
    // No power on either side gives an even chance, not a division by zero.
    struct Case {
        const char* name;
        int soldiers;
        int type;
    };
    for (const Case& c : {Case{"no soldiers", 0, kInfantry}, Case{"the blank army type", 3000, 0}}) {
        SCOPED_TRACE(c.name);
        for (CWork* w : {attacker, defender}) {
            w->troops.units[0].soldiers = c.soldiers;
            w->troops.units[0].armyType = c.type;
        }
        EXPECT_EQ(CAutoBattleMenuUI::winChance(&attacker->troops, &defender->troops), 50);
    }
    EXPECT_EQ(CAutoBattleMenuUI::winChance(nullptr, nullptr), 50);
}

TEST_F(AutoBattleViewerTest, WhileShownUnfinishedTheDayStepWaitsAndTheFightsOwnShowDoesNot)
{
    installCampaignWindowScreens();
    ITurnScreens* screens = turnservices::screens();
    EXPECT_FALSE(screens->autoBattleVisible());
    viewer->showFight(attacker, defender, 0, nullptr, nullptr);
    EXPECT_TRUE(screens->autoBattleVisible());
    EXPECT_FALSE(screens->autoBattleFinished()) << "the day step waits";
    EXPECT_EQ(viewer->slider()->getPercent(), 50);
    viewer->onClose(nullptr);
    EXPECT_FALSE(screens->autoBattleVisible());
    EXPECT_TRUE(screens->autoBattleFinished());
    // The fights show their day decided: the month goes on while the player watches.
    ASSERT_NE(CAutoBattleUI::getInstance(), nullptr);
    CAutoBattleUI::getInstance()->show(attacker, defender, 3000, 3000, 0, nullptr, nullptr);
    EXPECT_TRUE(CAutoBattleUI::getInstance()->isShowing());
    EXPECT_TRUE(screens->autoBattleFinished());
    CAutoBattleUI::getInstance()->close();
    EXPECT_FALSE(viewer->isVisible());
    removeCampaignWindowScreens();
    EXPECT_EQ(CAutoBattleUI::getInstance(), nullptr);
}

TEST_F(AutoBattleViewerTest, ShownOverAnOpenTalkItIsTheTopScreenUntilItsRightClickClosesIt)
{
    // A talk box the days left open when the fight came: the viewer drawn over it is the screen the clicks, the
    // right click and Escape go to, and the talk is on top again once the viewer closes.
    cocos2d::Node* talk = cocos2d::Node::create();
    CPublicLayer::getInstance()->addChild(talk);
    showScreen(talk, nullptr);
    viewer->showFight(attacker, defender, -1, nullptr, nullptr);
    ASSERT_NE(topOpenScreen(), nullptr);
    EXPECT_EQ(topOpenScreen()->screen, viewer);
    EXPECT_GT(viewer->getLocalZOrder(), talk->getLocalZOrder());
    forwardRightUpToTop(nullptr, 1);
    EXPECT_FALSE(viewer->isVisible());
    ASSERT_NE(topOpenScreen(), nullptr);
    EXPECT_EQ(topOpenScreen()->screen, talk);
    closeScreen(talk);
    talk->removeFromParent();
}

TEST_F(AutoBattleViewerTest, AfterCloseTheOldFieldsLogReachesNobodyAndAFieldGoneFirstIsLetGo)
{
    auto field = kiwa::mebattle::createAutoBattleFiled();
    CAutoBattleUI::setWatchedFightId(attacker->getGeneralId());
    viewer->showFight(attacker, defender, -1, field.get(), nullptr);
    EXPECT_EQ(viewer->linkedField(), field.get());
    ASSERT_EQ(field->canvases().size(), 1u);
    field->writeLog("The lines close in.");
    EXPECT_EQ(viewer->lastLogLine(), "The lines close in.");
    viewer->close();
    EXPECT_EQ(CAutoBattleUI::getWatchedFightId(), -1);
    EXPECT_FALSE(field->hasLogDelegate());
    EXPECT_TRUE(field->canvases().empty());
    field->writeLog("Nobody hears this.");
    EXPECT_EQ(viewer->lastLogLine(), "");

    // Shown on a second field that then goes first: the viewer holds no link to it and closes cleanly.
    auto second = kiwa::mebattle::createAutoBattleFiled();
    viewer->showFight(attacker, defender, -1, second.get(), nullptr);
    viewer->showFight(attacker, defender, -1, field.get(), nullptr);
    EXPECT_TRUE(second->canvases().empty()) << "linking to a new field unlinks from the old one";
    EXPECT_FALSE(second->hasLogDelegate());
    field.reset();
    EXPECT_EQ(viewer->linkedField(), nullptr);
    viewer->close();
    EXPECT_FALSE(viewer->isVisible());
}

TEST_F(AutoBattleViewerTest, TheEndFightControlIsOfferedForThePlayersFightAndAsksOnceWhileBothLeadsStand)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(attacker->getCamp(), player) << "the fixture's first leader is the player's";
    ASSERT_NE(defender->getCamp(), player);
    std::vector<unsigned> asked;
    const auto delegate = [&asked](unsigned answer) { asked.push_back(answer); };
    cocos2d::ui::Button* end = viewer->endFightButton();
    ASSERT_NE(end, nullptr);

    struct Case {
        const char* name;
        bool playerAttacks;
        bool withDelegate;
        bool offered;
    };
    for (const Case& c : {Case{"the player attacks", true, true, true}, Case{"the player defends", false, true, true},
                          Case{"nobody to tell", true, false, false}}) {
        SCOPED_TRACE(c.name);
        CWork* a = c.playerAttacks ? attacker : defender;
        CWork* b = c.playerAttacks ? defender : attacker;
        viewer->showFight(a, b, -1, nullptr, c.withDelegate ? std::function<void(unsigned)>(delegate) : nullptr);
        EXPECT_EQ(end->isVisible(), c.offered);
        EXPECT_EQ(end->isEnabled(), c.offered);
        viewer->close();
    }
    // A fight in which the player has no side is not his to end.
    const int playerId = player->id;
    CCampManager::getInstance()->setPlayerCamp(-1, false);
    viewer->showFight(attacker, defender, -1, nullptr, delegate);
    EXPECT_FALSE(end->isVisible()) << "offered in a fight of two other camps";
    viewer->close();
    CCampManager::getInstance()->setPlayerCamp(playerId, false);
    ASSERT_EQ(CCampManager::getInstance()->getPlayerCamp(), player);

    // While the player's lead unit and the enemy's both stand, a press asks once and the control goes grey.
    viewer->showFight(attacker, defender, -1, nullptr, delegate);
    asked.clear();
    viewer->onEndFight(end);
    EXPECT_EQ(asked, std::vector<unsigned>{1});
    EXPECT_FALSE(end->isEnabled());
    viewer->close();
    // A lead unit already broken: the day decides the fight, the press asks nothing.
    defender->troops.units[0].state = 1;
    viewer->showFight(attacker, defender, -1, nullptr, delegate);
    asked.clear();
    viewer->onEndFight(end);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(end->isEnabled());
    defender->troops.units[0].state = 0;
}

} // namespace
