// The main screen's dispatch button opens the troop dispatch from the capital, and the force it sends marches
// on the screen's target through the main screen's result.
#include "MainScreenFixture.h"

#include "city/CMilitaryUI.h"
#include "common/LanguageManager.h"
#include "general/CWork.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

class MilitaryOpening : public mainscreentest::MainScreenTest {
protected:
    void TearDown() override
    {
        CGeneralManager::getInstance()->getGeneral(11)->getWork()->reset();
        CMilitaryUI::destroyInstance();
        CArmyTypeManager::getInstance()->restoreFileValues();
        MainScreenTest::TearDown();
    }
};

TEST_F(MilitaryOpening, TheDispatchButtonOpensAnAttackFromTheCapitalAndTheForceMarches)
{
    CArmyTypeManager::getInstance()->restoreFileValues();
    CCity* capital = city(1);
    capital->getArmySlot(1).armyType = 1;
    capital->getArmySlot(1).soldiers = 4000;
    desk->onFunctionButton(desk->functionButton(291));
    CMilitaryUI* screen = CMilitaryUI::existing();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->mode(), CMilitaryUI::kAttackCity);
    EXPECT_EQ(screen->sourceCity(), capital);
    EXPECT_EQ(screen->targetCity(), nullptr);
    EXPECT_EQ(screen->textAt("2000/100/1/10/2/0"), CLanguageManager::getInstance()->getText(134));
    EXPECT_FALSE(screen->confirmButton()->isEnabled());
    EXPECT_TRUE(pages::recordingOpener().calls().empty()) << "no page of its own is asked for";

    // The target the city pick will choose; the main screen's result stays installed.
    screen->prepareAttack(capital, city(3));
    screen->show();
    CGeneral* officer = CGeneralManager::getInstance()->getGeneral(11);
    screen->chooseGenerals(0, officer, nullptr);
    screen->chooseUnit(0, 1, 2000);
    ASSERT_TRUE(screen->confirmButton()->isEnabled());
    screen->onConfirm(nullptr);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(officer->getWork()->getType(), 6) << "he marches on the target";
    EXPECT_EQ(officer->getWork()->getTargetCity(), city(3));
    EXPECT_EQ(officer->getWork()->troops.getSoldierTotal(), 2000);
}

} // namespace
