// The capital's buildings as a player walks in: every plate with a frame opens its menu row on its first page,
// and the tavern's scene seats the guests who know the player, whose button lists them all in the pick table.
// Every step keeps its screenshot.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "gui/buildings/CBuildingScenes.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabPages.h"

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
    journey::backToTheDesk(j, "leave the tavern");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(j.missingTexts(), 0u);
}

// Every plate of a building with a frame, pressed where it is drawn: the frame holds the plate's menu row and
// shows its first page on the first tab; a tab whose page is not built yet stays disabled.
TEST(Journey, EveryBuildingPlateOpensItsMenuRowOnItsFirstPage)
{
    journey::Journey j("plates");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    struct Plate {
        int tag;
        int row;
    };
    const Plate plates[] = {{2000, 9},  {2001, 12}, {2003, 7},  {2004, 10}, {2005, 6},
                            {2007, 13}, {2008, 8},  {2009, 14}, {2010, 11}, {2012, 36}};
    for (const Plate& plate : plates) {
        SCOPED_TRACE(plate.tag);
        ASSERT_TRUE(j.pressPath("plate" + std::to_string(plate.tag), "plate " + std::to_string(plate.tag)));
        CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
        ASSERT_TRUE(frame && frame->isVisible()) << "top " << j.topScreenName();
        int kinds[kMaxRowKinds];
        const int count = frameMenuRowKinds(plate.row, kinds);
        ASSERT_EQ(static_cast<int>(frame->pageList().size()), count) << "another menu row";
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(frame->pageList()[static_cast<std::size_t>(i)]->kind, kinds[i]) << "tab " << i;
        EXPECT_EQ(frame->currentIndex(), 0);
        TabPageDescriptor* first = frame->pageList().front();
        ASSERT_NE(first->page, nullptr) << "the first page of row " << plate.row << " is not built";
        EXPECT_TRUE(first->page->isVisible()) << "the first page is not shown";
        for (int i = 0; i < count; ++i) {
            TabPageDescriptor* tab = frame->pageList()[static_cast<std::size_t>(i)];
            tab->ensurePage();
            if (tab->page == nullptr) {
                EXPECT_FALSE(frame->tab(i)->isEnabled()) << "tab " << i << " (kind " << tab->kind << ") has no page";
            }
        }
        journey::backToTheDesk(j, "close the frame");
        ASSERT_EQ(j.topScreenName(), "CMainUI");
    }
    EXPECT_EQ(j.missingTexts(), 0u);
}
