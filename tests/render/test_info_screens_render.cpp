// The information screens drawn on the sample stage: the city upgrade of the player's capital, the camp
// details of another camp known at level 1 and the achievement page on its first tab.
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/state/CUpgradeCityUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "ui/UIText.h"
#include "gui/framework/StyleTables.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/flow/CAchievementUI.h"
#include "gui/state/CCampDetailUI.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "gui/military/CArmyDetailinfoUI.h"
#include "ui/UIButton.h"
#include "launch/StageGame.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

using namespace cocos2d;

namespace {

class InfoScreensRender : public SampleSceneTest {
protected:
    // The four screens are single shared instances, so each test drops them all before the sample
    // stage below them is torn down. A failed ASSERT returns from the test body at once and skips
    // its closing calls, but this teardown still runs and removes the screen left open.
    void TearDown() override
    {
        CUpgradeCityUI::destroyInstance();
        CAchievementUI::destroyInstance();
        CCampDetailUI::destroyInstance();
        CArmyDetailinfoUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
};

TEST_F(InfoScreensRender, TheCityUpgradeOfACapitalBelowItsMaximum)
{
    // The sample world's camp that rules from a hamlet which may grow three levels, played by the player.
    CCampManager* camps = CCampManager::getInstance();
    // The loop has no break, so if several capitals match, the last camp in play wins. Null here
    // means that none matched, which the assertion below turns into a readable failure.
    CCamp* hamlet = nullptr;
    for (CCamp* camp : camps->getCampsInPlay())
        if (camp->getCapital() && camp->getCapital()->dim == 0 && camp->getCapital()->maxdim == 3)
            hamlet = camp;
    ASSERT_NE(hamlet, nullptr) << "the sample world has no capital at level 0 that may grow to level 3";
    camps->setPlayerCamp(hamlet->id, true);
    CCity* capital = hamlet->getCapital();
    // The money is set before the screen is shown and lies above the price of 10000, so the money
    // row reads "12000/10000" and carries its tick.
    capital->setMoney(12000);
    CUpgradeCityUI* screen = CUpgradeCityUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->show();
    EXPECT_EQ(screen->nameLabel()->getString(), capital->getName());
    EXPECT_EQ(screen->rowText(CUpgradeCityUI::kMoney), "12000/10000");
    EXPECT_TRUE(screen->tickShown(CUpgradeCityUI::kMoney));
    // The capital stands at level 0, so only that level's mark may be lit and level 1 stays dark.
    // Level 3 is the capital's maximum and must still have its node on show.
    EXPECT_TRUE(screen->levelLit(0));
    EXPECT_FALSE(screen->levelLit(1));
    EXPECT_TRUE(screen->levelNode(3)->isVisible());
    Image* shot = renderharness::renderScene(scene, "city_upgrade");
    ASSERT_NE(shot, nullptr);
    // A fortieth of the picture's area, 2.5 percent, must differ from the corner's colour. A shot
    // of 960 by 540 has 518400 pixels and would need more than 12960. This catches a blank screen,
    // not a wrong layout.
    EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40)
        << "the screen drew almost nothing";
    shot->release();
    screen->close();
}

TEST_F(InfoScreensRender, TheArmyTypeDetailsOfAHorseTypeNeedingTwoTechnologies)
{
    CArmyTypeManager* types = CArmyTypeManager::getInstance();
    // Ids without a type are left out, so a position in this list need not be the id minus one.
    // The type to show is therefore fetched by its id and not by its position.
    std::vector<CArmyType*> browse;
    for (int n = 1; n <= 31; ++n)
        if (CArmyType* type = types->getArmyType(n))
            browse.push_back(type);
    CArmyType* horse = types->getArmyType(14);
    ASSERT_NE(horse, nullptr);
    // The manager's record is shared and is edited in place below, so a full copy by value is
    // kept. It is written back after the screen has closed, which keeps the second technology out
    // of later tests.
    const CArmyType kept = *horse;
    horse->MustTech2 = 5; // the sample types need one technology at most: the second panel shows here
    CArmyDetailinfoUI* screen = CArmyDetailinfoUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->showArmyType(browse, horse);
    EXPECT_EQ(screen->nameText()->getString(), horse->getName());
    // Both panels must show something other than the dashes. The second does so only because
    // MustTech2 was set before showArmyType was called.
    EXPECT_NE(screen->technologyText(0)->getString(), "---");
    EXPECT_NE(screen->technologyText(1)->getString(), "---");
    Image* shot = renderharness::renderScene(scene, "army_type_details");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40)
        << "the screen drew almost nothing";
    shot->release();
    screen->close(1);
    *horse = kept;
}

TEST_F(InfoScreensRender, TheAchievementPageOnItsFirstTab)
{
    CAchievementUI* page = CAchievementUI::getInstance();
    ASSERT_NE(page, nullptr);
    page->open();
    // The list of ids is checked before the row count, so an empty sample table is reported as
    // such and not as a drawing failure.
    ASSERT_FALSE(page->classIds().empty()) << "the sample table has achievements of type 0";
    EXPECT_GT(page->list()->getItemCount(), 0);
    Image* shot = renderharness::renderScene(scene, "achievement_page");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40)
        << "the page drew almost nothing";
    shot->release();
    page->close();
}

TEST_F(InfoScreensRender, TheCampDetailsOfAnotherCampKnownAtLevelOne)
{
    CCampManager* camps = CCampManager::getInstance();
    CCamp* other = nullptr;
    // The null check on other keeps the first match, as later camps no longer pass the condition.
    // The player's camp is left out by pointer, and camps without a capital are skipped because
    // the capital is written to below.
    for (CCamp* camp : camps->getCampsInPlay())
        if (camp != camps->getPlayerCamp() && camp->getCapital() && other == nullptr)
            other = camp;
    ASSERT_NE(other, nullptr);
    // The value has to stand before showCamp fills the screen. It decides what the expectations
    // below see: one list button disabled, another enabled and a summary text masked with
    // asterisks.
    other->getCapital()->intellige = 1500;
    CCampDetailUI* screen = CCampDetailUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->showCamp(camps->getCampsInPlay(), other);
    EXPECT_FALSE(screen->listButton(1002)->isEnabled());
    EXPECT_TRUE(screen->listButton(1004)->isEnabled());
    EXPECT_EQ(screen->summaryText(1)->getString(), "***");
    Image* shot = renderharness::renderScene(scene, "camp_details_level1");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40)
        << "the screen drew almost nothing";
    shot->release();
    screen->onClose();
}

} // namespace
