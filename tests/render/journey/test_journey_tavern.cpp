// The tavern as a player walks in: its plate opens the building frame on the tavern scene, whose seats name
// the guests who know the player, and the guests button lists them all in the pick table. Every step keeps its
// screenshot.
#include "JourneyHarness.h"

#include "gui/buildings/CBuildingScenes.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/CBaseLayerUI2.h"

#include "2d/CCNode.h"
#include "ui/UICheckBox.h"

#include <gtest/gtest.h>

#include <string>

TEST(Journey, TheTavernPlateOpensTheTavernSceneAndItsGuestsButtonListsTheGuests)
{
    journey::Journey j("tavern");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());

    ASSERT_TRUE(j.pressPath("plate2007", "tavern plate"));
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_TRUE(frame && frame->isVisible()) << "top " << j.topScreenName();
    CSceneTavern* scene = CSceneTavern::getInstance();
    ASSERT_TRUE(scene && scene->isVisible()) << "the tavern scene is not the frame's first page";
    EXPECT_TRUE(frame->tab(0)->isSelected());
    EXPECT_NE(j.findText("Tavern", frame->tab(0)), nullptr) << "the first tab is not captioned";
    // Each seat names its guest, an empty one "---".
    for (int seat = 0; seat < CSceneTavern::kGuestHeads; ++seat) {
        const std::string expected = seat < static_cast<int>(scene->guests().size())
                                         ? pagetext::fullName(scene->guests()[static_cast<std::size_t>(seat)])
                                         : "---";
        EXPECT_EQ(scene->textOf(CSceneTavern::kFirstNameTag + seat), expected) << "seat " << seat;
    }

    ASSERT_TRUE(j.press(scene->root()->getChildByTag(CSceneTavern::kGuestListButtonTag), "guests button"));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    EXPECT_EQ(table->getInnerList()->getItemCount(), static_cast<int>(scene->guests().size()));
    ASSERT_TRUE(j.press(j.findText("Cancel", table), "close the guest table"));
    EXPECT_FALSE(table->isOpen());
    EXPECT_TRUE(scene->isVisible());
    for (int clicks = 0; clicks < 4 && j.topScreenName() != "CMainUI"; ++clicks)
        j.pressRight({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2}, "leave the tavern");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(j.missingTexts(), 0u);
}
