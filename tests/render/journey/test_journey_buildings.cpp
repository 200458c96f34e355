// The capital's buildings as a player walks in: every plate with a frame opens its menu row on its first page,
// and the tavern's scene seats the guests who know the player, whose button lists them all in the pick table.
// Every step keeps its screenshot.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "city/CCityScence.h"
#include "city/MainScreenLinks.h"
#include "common/ReportLog.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/buildings/CBuildingScenes.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabPages.h"
#include "gui/widgets/MyRichScrollView2.h"

#include "2d/CCNode.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using journey::drawnWords;

// The report log's kind of the keeper's rumours, on the log's own tab.
constexpr int kRumourReportKind = 2;

// What the keeper may tell of each notable free general the month's rumours hold.
std::vector<std::string> keeperTalks(CCityScence& rumours)
{
    std::vector<std::string> talks;
    for (const CGeneral* general : rumours.rumourGenerals())
        talks.push_back(drawnWords(
            pagetext::formatTextMarkup(8440, general->getCity()->getName(), pagetext::fullName(general))));
    return talks;
}

} // namespace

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

    // The keeper sits while the month holds rumours: the first month's are of notable free generals (the
    // cities' features are switched on by the month's round). Pressed, he tells one in the talk box, which also
    // goes to the report log; the month's general rumours are then told, and his seat is empty again.
    auto* rumours = dynamic_cast<CCityScence*>(&mainscreen::cityScene());
    ASSERT_NE(rumours, nullptr);
    ASSERT_FALSE(rumours->rumourGenerals().empty()) << "the sample's first month holds general rumours";
    ASSERT_FALSE(scene->headVacant(CSceneTavern::kKeeperHead)) << "the keeper's seat";
    EXPECT_EQ(scene->headGeneral(CSceneTavern::kKeeperHead)->id, CSceneTavern::kKeeperId);
    const std::string keeperName =
        pagetext::fullName(CGeneralManager::getInstance()->getGeneral(CSceneTavern::kKeeperId));
    EXPECT_NE(j.findText(keeperName, scene), nullptr) << "his name under his seat";
    const std::vector<std::string> talks = keeperTalks(*rumours);
    const std::vector<CGeneral*> rumoured = rumours->rumourGenerals();
    const std::size_t reportsBefore = CReportLog::getInstance()->lines().size();
    ASSERT_TRUE(j.press(scene->root()->getChildByTag(CSceneTavern::kKeeperHead), "the keeper's seat"));
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    ASSERT_TRUE(box && box->isVisible()) << "his rumour";
    EXPECT_EQ(box->nameText()->getString(), keeperName) << "the keeper speaks";
    std::string told;
    for (const std::string& row : j.shownTexts(box->textLog()))
        told += drawnWords(row);
    const auto talked = std::find_if(talks.begin(), talks.end(),
                                     [&told](const std::string& talk) { return told.find(talk) != std::string::npos; });
    ASSERT_NE(talked, talks.end()) << "the talk box tells none of the month's rumours: " << told;
    CGeneral* heard = rumoured[static_cast<std::size_t>(talked - talks.begin())];
    const bool newAcquaintance = heard->getConnectionWithPlayer() == 0 && heard->getCity() != nullptr &&
                                 heard->getCity()->getIntelLevel() > 0;
    ASSERT_GT(CReportLog::getInstance()->lines().size(), reportsBefore) << "the rumour goes to the report log";
    EXPECT_EQ(CReportLog::getInstance()->lines().back().kind, kRumourReportKind);
    const std::string rumourLine = CReportLog::getInstance()->lines().back().text;
    // Closed, the talk may be followed by the office holder's word that the general knows of us now.
    for (int talk = 0; talk < 2 && box->isVisible(); ++talk) {
        ASSERT_TRUE(j.press(box->backdrop(), "close talk " + std::to_string(talk + 1)));
        j.runUntil([box] { return !box->isVisible(); }, 1.f);
    }
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(rumours->rumourGenerals().empty());
    EXPECT_TRUE(scene->headVacant(CSceneTavern::kKeeperHead)) << "no rumour is left this month";
    // A general the camp had not known of, in a city it has news of, knows of us now.
    if (newAcquaintance) {
        EXPECT_EQ(heard->getConnectionWithPlayer(), 1) << pagetext::fullName(heard);
    }

    // After the month he still knows of us and the report log keeps the keeper's rumour.
    journey::backToTheDesk(j, "leave the tavern");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    const int acquainted = heard->getConnectionWithPlayer();
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the rumour"));
    EXPECT_EQ(heard->getConnectionWithPlayer(), acquainted) << pagetext::fullName(heard);
    EXPECT_TRUE(journey::reportLogShowsFromTheDesk(j, rumourLine, kRumourReportKind, "after the rumour"))
        << "the report log does not show \"" << rumourLine << "\"";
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
