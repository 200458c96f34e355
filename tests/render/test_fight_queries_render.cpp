// The questions before a fight drawn on the sample stage: the attack alert with three answers (a city that
// is not its owner's capital, a march going past) and with two (the capital under siege), and the formation
// screen in format 3.
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "base/CCDirector.h"
#include "bigmap/CPublicLayer.h"
#include "game/CWork.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "gui/battle/CFightAlertNotifyUI.h"
#include "gui/battle/CFormationUI.h"
#include "launch/StageGame.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

using namespace cocos2d;

namespace {

class FightQueriesRender : public SampleSceneTest {
protected:
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        if (HasFatalFailure())
            return;
        player = CCampManager::getInstance()->getPlayerCamp();
        ASSERT_NE(player, nullptr);
        capital = player->getCapital();
        for (int id = 1; id <= 107; ++id) {
            CCity* city = CCityManager::getInstance()->findCity(id);
            if (!CCity::isValid(city) || !city->getCityOwner())
                continue;
            if (city->getCityOwner() == player && city != capital && !other)
                other = city;
            if (city->getCityOwner() != player && !enemyCity && !city->getOfficerList().empty())
                enemyCity = city;
        }
        ASSERT_TRUE(capital && other && enemyCity);
        march = marchOf(enemyCity->getOfficerList().front(), 5200);
        mine = marchOf(capital->getOfficerList().front(), 3000);
    }
    void TearDown() override
    {
        for (CWork* w : {march, mine})
            if (w)
                w->reset();
        CFightAlertNotifyUI::destroyInstance();
        CFormationUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
    static CWork* marchOf(CGeneral* g, int soldiers)
    {
        CWork* work = g->getWork();
        work->setType(6);
        work->troops.reset();
        work->troops.leader = g;
        const int types[] = {1, 2, 3};
        for (int type : types) {
            CArmyUnit unit;
            unit.setGeneral(type == 1 ? g : nullptr);
            unit.armyType = type;
            unit.soldiers = soldiers / 3;
            work->troops.addArmy(unit);
        }
        work->troops.money = 3000;
        work->troops.food = 40000;
        return work;
    }
    CCamp* player = nullptr;
    CCity* capital = nullptr;
    CCity* other = nullptr;
    CCity* enemyCity = nullptr;
    CWork* march = nullptr;
    CWork* mine = nullptr;
};

TEST_F(FightQueriesRender, TheAlertInItsTwoLayouts)
{
    CFightAlertNotifyUI* alert = CFightAlertNotifyUI::getInstance();
    ASSERT_NE(alert, nullptr);
    struct Case {
        const char* name;
        CCity* city;
        int kind;
        bool three;
    };
    for (const Case& c : {Case{"fight_alert_three", other, 0, true}, Case{"fight_alert_two", capital, 1, false}}) {
        SCOPED_TRACE(c.name);
        alert->setFight(c.city, march, c.kind);
        alert->showAlert();
        Image* shot = renderharness::renderScene(scene, c.name);
        ASSERT_NE(shot, nullptr);
        EXPECT_GT(renderharness::drawnOverCorner(shot), 3000) << "the panel, its picture and buttons are drawn";
        EXPECT_EQ(alert->button(CFightAlertNotifyUI::kAbandon)->isVisible(), c.three);
        EXPECT_FALSE(alert->messageText().empty());
        shot->release();
        alert->hideAlert();
    }
}

TEST_F(FightQueriesRender, TheFormationScreenInFormatThree)
{
    CFormationUI* screen = CFormationUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->open(mine, march, 0);
    screen->applyFormat(3);
    Image* shot = renderharness::renderScene(scene, "formation_format3");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), 3000) << "the grid, the tokens and the panels are drawn";
    EXPECT_EQ(screen->playerFormat(), 3);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(screen->playerSlot(i).token->isVisible()) << i;
    shot->release();
    screen->close();
}

} // namespace
