// The personnel search page over the test world: areas 0 (cities 1 to 3) and 1 (cities 4 to 6), the
// player's capital (city 1) with its leader and officer and a few more officers to send out.
#include "../PageFixture.h"
#include "../ScreenFilePaths.h"

#include "general/CWork.h"
#include "general/works/WorkTypeData.h"
#include "general/CGeneral.h"
#include "gui/buildings/CSearchUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/pages/TabPages.h"
#include "ui/UIScrollView.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Fixture for the search tests. Officers 31 to 34 join the capital beside its leader and officer,
// and cities 1, 2 and 4 get enough intelligence for areas 0 and 1 to count as known. The page is
// shown last, when all this is in place. A slot holds two generals: running, who is searching now,
// and chosen, who shall search after the confirm. The page's rules turn on the difference between
// the two.
class SearchPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        CSearchUI::registerPage();
        page = CSearchUI::getInstance();
        ASSERT_NE(page, nullptr);
        capital = city(1);
        for (int id : {31, 32, 33, 34}) {
            CGeneral* g = general(id);
            capital->addOfficer(g);
            // The camp is set by hand beside the city's officer list, so that both agree that the
            // officer belongs to the player.
            g->camp = camp(0);
            extra.push_back(g);
        }
        for (int c : {1, 2, 4})
            city(c)->intellige = 1500;
        page->showPage(0);
    }
    void TearDown() override
    {
        CSearchUI::destroyInstance();
        CSearchUI::unregisterPage();
        PageTest::TearDown();
    }

    // An officer already out searching the area, in the given work state.
    CGeneral* searching(CGeneral* g, int area, int state)
    {
        g->startPersonnelSearchWork(area);
        g->getWork()->state = state;
        return g;
    }
    static int workArea(CGeneral* g)
    {
        // Gives -1 when the work carries no search data, a value that matches no area.
        const TSearchData* d = g->getWork()->data<TSearchData>();
        return d ? d->workarea : -1;
    }

    CSearchUI* page = nullptr;
    CCity* capital = nullptr;
    // Officers 31 to 34 in that order, so extra[0] is officer 31.
    std::vector<CGeneral*> extra;
};

TEST_F(SearchPage, RefreshShowsTheRunningSearchersAndThePickOffersTheRest)
{
    CGeneral* first = searching(extra[0], 1, 2);
    CGeneral* second = searching(extra[1], 1, 2); // the same area: not shown
    CGeneral* back = searching(extra[2], 0, 3);   // coming back: his slot is free
    extra[3]->health = 7;                         // too ill to be offered
    page->refresh();
    EXPECT_EQ(page->slot(1).running, first);
    EXPECT_EQ(page->slot(1).chosen, first);
    EXPECT_EQ(page->slot(0).running, nullptr);
    // Nothing has changed yet: in each slot the chosen general is still the running one, so there
    // is nothing to confirm.
    EXPECT_FALSE(page->confirmAllowed());
    struct Case {
        CGeneral* general;
        bool offered;
        const char* why;
    };
    const Case cases[] = {{leader(0), true, "idle and well"},     {officer(1), true, "idle and well"},
                          {first, false, "in a slot"},            {second, false, "busy searching"},
                          {back, false, "busy coming back"},      {extra[3], false, "health 7"}};
    // Being at home is not enough to be offered: the officer must have no work, be well and not
    // already stand in a slot.
    const std::vector<CGeneral*> offered = page->candidates();
    for (const Case& c : cases)
        EXPECT_EQ(std::find(offered.begin(), offered.end(), c.general) != offered.end(), c.offered) << c.why;
    // Chosen for one area, not offered for another until the page is read again without him.
    page->choose(0, leader(0));
    const std::vector<CGeneral*> after = page->candidates();
    EXPECT_EQ(std::find(after.begin(), after.end(), leader(0)), after.end());
    EXPECT_TRUE(page->confirmAllowed());
}

TEST_F(SearchPage, ConfirmCancelsTheOldSearcherAndSendsTheNewOne)
{
    CGeneral* old = searching(extra[0], 1, 2);
    page->refresh();
    // Only the chosen general of slot 1 changes here. The old searcher goes on until the confirm.
    page->choose(1, officer(1));
    page->confirmPage(0);
    // Work type 13 is the search. The old one counts as stopped if he has other work or is on his
    // way back in state 3.
    EXPECT_NE(old->getWork()->type == 13 && old->getWork()->state != 3, true) << "the old search goes on";
    EXPECT_EQ(officer(1)->getWork()->type, 13);
    EXPECT_EQ(workArea(officer(1)), 1);
    ASSERT_EQ(illustrations.shown.size(), 1u);
    EXPECT_EQ(illustrations.shown[0], CSearchUI::kStartIllustration);
    // The confirm also refreshes the slots, so the new officer already shows as the running one.
    EXPECT_EQ(page->slot(1).running, officer(1));
}

TEST_F(SearchPage, ClearingARunningSearchCancelsItWithoutAnIllustration)
{
    CGeneral* old = searching(extra[0], 0, 2);
    page->refresh();
    // Empties the choice but leaves the search running. An empty slot over a running search is
    // itself a change, so it may be confirmed.
    page->onClearSearcher(0);
    EXPECT_TRUE(page->confirmAllowed());
    page->confirmPage(0);
    EXPECT_FALSE(old->getWork()->type == 13 && old->getWork()->state != 3);
    // The start illustration belongs to a new searcher, and here nobody is sent out.
    EXPECT_TRUE(illustrations.shown.empty());
}

TEST_F(SearchPage, TheStartTextNamesTheNewSearchersOwnAreaAndCountsThree)
{
    // Slot 0 only cleared, slot 1 given a new searcher: the text names area 1.
    searching(extra[0], 0, 2);
    page->refresh();
    page->onClearSearcher(0);
    page->choose(1, officer(1));
    // With a single new searcher the text names him and his area. Slot 0, which was only cleared,
    // must not lend its area to the sentence.
    EXPECT_EQ(page->formatStartText(), pagetext::formatTextPlain(2838, pagetext::fullName(officer(1)), pagetext::text(2303)));
    page->choose(0, leader(0));
    // Names follow the order of the slots, not of the choices: the leader was chosen second but
    // stands in slot 0.
    const std::string two = pagetext::fullName(leader(0)) + ", " + pagetext::fullName(officer(1));
    EXPECT_EQ(page->formatStartText(), pagetext::formatTextPlain(2830, two));
    page->choose(2, extra[1]);
    // From the third searcher on the sentence keeps the first two names and adds the total, here
    // 3.
    EXPECT_EQ(page->formatStartText(), pagetext::formatTextPlain(2830, two) + pagetext::formatTextPlain(2837, 3));
}

TEST_F(SearchPage, ACancelledPickKeepsTheSlotAndAnUnknownAreaIgnoresTheHead)
{
    page->onPickSearcher(0);
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table->isOpen());
    CGameListVertical3* rows = table->getInnerList();
    ASSERT_GT(rows->getItemCount(), 0);
    // The row is selected without a confirm, so the table holds a selection when it is cancelled.
    rows->addToSelection(0);
    table->cancel();
    EXPECT_EQ(page->slot(0).chosen, nullptr) << "the cancel kept its selection but must not assign it";
    page->onPickSearcher(0);
    ASSERT_TRUE(table->isOpen());
    pickInTable(officer(1));
    EXPECT_EQ(page->slot(0).chosen, officer(1));
    // Area 3 holds no city at all, so nothing is known there.
    page->onPickSearcher(3);
    EXPECT_FALSE(table->isOpen());
    // Child 13 of the row is the mark of an unknown area, and its head opens no table.
    EXPECT_TRUE(page->slot(3).row->getChildByTag(13)->isVisible());
}

TEST_F(SearchPage, AnAreaOfSixteenCitiesShowsFourteenRowsAndNoSmallSites)
{
    for (int id = 7; id < 7 + 16; ++id)
        addExtraCity(id, id, 1)->Area = 2;
    CCity* site = addExtraCity(60, 30, 1); // a small site: counted as known, never listed
    site->Area = 2;
    site->intellige = 1500;
    // Area was written straight into the cities, so the lists by area have to be built again
    // before the page reads them.
    CCityManager::getInstance()->rebuildAreaLists();
    // Seventeen are the sixteen cities and the small site. The page shows fourteen of them.
    ASSERT_EQ(CCityManager::getInstance()->getAreaCities(2).size(), 17u);
    page->refresh();
    EXPECT_EQ(page->slot(2).cityIds.size(), 14u);
    for (int id : page->slot(2).cityIds)
        EXPECT_NE(id, 60);
    // Rows count from 0, so 13 is the last of the fourteen and must be filled.
    EXPECT_FALSE(page->cityRowWords(2, 13).empty());
    EXPECT_TRUE(CSearchUI::areaKnown(2));
    EXPECT_FALSE(page->slot(2).row->getChildByTag(13)->isVisible());
}

TEST_F(SearchPage, TheFramesAskForKindFourteenAndGetThePage)
{
    EXPECT_EQ(pagetest::framePageOfKind(CSearchUI::kPageKind), page);
}

TEST_F(SearchPage, EveryNodeThePageReadsIsInItsScreenFile)
{
    // Each path is a chain of child tags from the root of the screen file down to one node.
    std::vector<std::vector<int>> paths = {{100}};
    for (int n = 0; n < CSearchUI::kAreaCount; ++n) {
        for (int tag : {744, 2, 1, 12, 116, 16, 13, 750, 14, 6})
            paths.push_back({0, n, tag});
        paths.push_back({0, n, 750, 0});
        paths.push_back({0, n, 13, 0});
        for (int r = 0; r < CSearchUI::kCityRows; ++r)
            paths.push_back({0, n, 14, 850, 0, r});
    }
    // An empty result means that each listed node was found. A node the page starts to read needs
    // its path added here.
    EXPECT_EQ(pagetest::missingScreenPaths(CSearchUI::kScreenFile, paths), std::vector<std::string>{});
}

} // namespace
