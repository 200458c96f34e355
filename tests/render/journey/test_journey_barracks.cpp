// The capital's barracks as a player reaches it: the plate opens the building frame on the barracks scene,
// whose rows name the garrison; the conscription tab lists the idle officers; two are chosen where they are
// drawn and the frame's OK orders them to raise men. Every step keeps its screenshot.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CGeneral.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/buildings/CBuildingScenes.h"
#include "gui/military/CConscriptionUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using journey::fullNameOf;

TEST(Journey, TheBarracksPlateOpensItsSceneAndTwoOfficersRaiseMen)
{
    journey::Journey j("barracks");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(camp && camp->getCapital());
    CCity* capital = camp->getCapital();

    ASSERT_TRUE(j.pressPath("plate2000", "barracks plate"));
    CSceneConscription* scene = CSceneConscription::getInstance();
    ASSERT_TRUE(scene && scene->isVisible()) << "top " << j.topScreenName();
    ASSERT_FALSE(scene->shownTypes().empty()) << "the capital's garrison is not shown";
    EXPECT_EQ(scene->textOf(200), std::to_string(capital->getArmySoldiers(scene->shownTypes().front())));
    EXPECT_NE(j.findText(scene->textOf(0), scene), nullptr) << "the first army type's name is not drawn";

    ASSERT_TRUE(j.pressText("Conscription", "conscription tab"));
    CConscriptionUI* page = CConscriptionUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    CGeneralListVertical* officers = page->list();
    ASSERT_GE(officers->getItemCount(), 2) << "the sample capital has fewer than two idle officers";
    std::vector<CGeneral*> chosen;
    for (int i = 0; i < 2; ++i) {
        auto* officer = static_cast<CGeneral*>(officers->getItem(i));
        ASSERT_NE(officer, nullptr);
        ASSERT_TRUE(j.press(j.findText(fullNameOf(officer), officers), "officer " + fullNameOf(officer)));
        chosen.push_back(officer);
    }
    ASSERT_EQ(officers->getSelectedCount(), 2);
    const int reserve = capital->getSoldiers();
    j.shot("two officers chosen");
    ASSERT_TRUE(j.press(getFrameButton(0), "conscription OK"));
    for (CGeneral* officer : chosen)
        EXPECT_EQ(officer->getWork()->type, 5) << fullNameOf(officer);
    EXPECT_LT(capital->getSoldiers(), reserve) << "the reserve gave no men";
    journey::clickThroughIllustration(j);
    j.shot("officers ordered");
    EXPECT_EQ(j.missingTexts(), 0u);
    // Right clicks lead back to the desk, as a player leaves the building.
    for (int clicks = 0; clicks < 4 && j.topScreenName() != "CMainUI"; ++clicks)
        j.pressRight({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2}, "leave the barracks");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
}
