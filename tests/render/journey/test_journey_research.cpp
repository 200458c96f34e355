// The technology and personnel search pages as a player reaches them: the events panel's research item opens
// the technology page alone for the capital; a technology's button, the leader's head and the pick table choose
// the team, and the frame's confirm starts the research, which the page then shows as running. Its search item
// opens the search page, where a head sends an officer out to search an area, and its inheritance item the
// order of succession, where a head names the first heir.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CWork.h"
#include "game/DiplomacyChances.h"
#include "general/CGeneral.h"
#include "gui/buildings/CSearchUI.h"
#include "gui/buildings/CTechnologyUI.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/elements/CGameElementList.h"
#include "gui/officers/CInheritUI.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/pages/TabFrameMenus.h"
#include "launch/CommandPageOpener.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"
#include "gui/widgets/MyRichText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using journey::backToTheDesk;
using journey::clickThroughIllustration;
using journey::fullNameOf;

CCity* capitalOfPlayer()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    return camp ? camp->getCapital() : nullptr;
}

} // namespace

TEST(Journey, TheEventsPanelsResearchItemStartsAResearchInTheCapital)
{
    journey::Journey j("research_item");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCity* capital = capitalOfPlayer();
    ASSERT_NE(capital, nullptr);

    ASSERT_TRUE(j.pressText("Events", "events button"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/technology", "research item"));
    CTechnologyUI* page = CTechnologyUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->selectedClass(), 0);
    EXPECT_FALSE(page->researchRunning());
    j.shot("technology page");

    // The first technology of the first hall the camp can research now.
    int chosen = 0;
    for (int id = 1; id <= 81 && chosen == 0; id += 4)
        if (!page->researched(id) && page->prerequisitesMet(id))
            chosen = id;
    ASSERT_NE(chosen, 0) << "nothing to research in the first hall";
    ASSERT_TRUE(j.press(page->techButton(chosen), "technology " + std::to_string(chosen)));
    EXPECT_EQ(page->selectedTech(), chosen);
    ASSERT_TRUE(j.press(page->head(0), "leader head"));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen()) << "the head opened no pick table; top " << j.topScreenName();
    ASSERT_GE(table->getInnerList()->getItemCount(), 2) << "the capital has no two officers able to research";
    auto* first = static_cast<CGeneral*>(table->getInnerList()->getItem(0));
    auto* second = static_cast<CGeneral*>(table->getInnerList()->getItem(1));
    ASSERT_TRUE(j.press(j.findText(fullNameOf(first), table), "leader " + fullNameOf(first)));
    ASSERT_TRUE(j.press(j.findText(fullNameOf(second), table), "assistant " + fullNameOf(second)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "pick table OK"));
    EXPECT_EQ(page->leader(), first);
    EXPECT_EQ(page->assistant(), second);
    const int price = researchCost(first, second, chosen);
    EXPECT_EQ(page->costWords(), "-" + std::to_string(price) + "/" + std::to_string(capital->getEffectiveMoney()));
    j.shot("team chosen");

    const int money = capital->getMoney();
    ASSERT_TRUE(j.press(getFrameButton(0), "research OK"));
    clickThroughIllustration(j);
    j.settle();
    EXPECT_EQ(first->getWork()->type, 9);
    EXPECT_EQ(second->getWork()->type, 23);
    EXPECT_EQ(capital->getMoney(), money - price);
    EXPECT_TRUE(page->researchRunning());
    EXPECT_EQ(page->costWords(), "---") << "paid at the start: no cost is shown against the money left";
    j.shot("research running");
    backToTheDesk(j, "close the technology page");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    // The desk's research command and its reminder button ask the game's opener, which opens the same page.
    EXPECT_TRUE(gamePageOpenerHandles("CTechnologyUI::open"));
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheEventsPanelsSearchItemSendsAnOfficerToSearchAnArea)
{
    journey::Journey j("search_item");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCity* capital = capitalOfPlayer();
    ASSERT_NE(capital, nullptr);

    ASSERT_TRUE(j.pressText("Events", "events button"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/search", "search item"));
    CSearchUI* page = CSearchUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    j.shot("search page");
    // A list's scroll mark lies over none of its cities' lines ("Nysford 100%").
    for (int n = 0; n < CSearchUI::kAreaCount; ++n) {
        const CSearchUI::Slot& s = page->slot(n);
        cocos2d::Node* node = s.cityTexts[0];
        while (node != nullptr && dynamic_cast<cocos2d::ui::ScrollView*>(node) == nullptr)
            node = node->getParent();
        auto* list = dynamic_cast<cocos2d::ui::ScrollView*>(node);
        ASSERT_NE(list, nullptr);
        cocos2d::Node* mark = list->getBottomArrow();
        if (mark == nullptr || !mark->isVisible() || mark->getChildren().empty())
            continue;
        const cocos2d::Rect markBox = j.windowRect(mark->getChildren().at(0));
        for (MyRichText* line : s.cityTexts)
            if (line != nullptr && line->getParent()->isVisible()) {
                for (const cocos2d::Label* words : line->getRunLabels())
                    EXPECT_FALSE(markBox.intersectsRect(j.windowRect(words)))
                        << "area " << n << ": the scroll mark lies over " << j.describe(words);
            }
    }
    // The capital's own area is known: its slot takes a searcher.
    const int area = capital->Area;
    ASSERT_TRUE(area >= 0 && area < CSearchUI::kAreaCount);
    ASSERT_TRUE(CSearchUI::areaKnown(area));
    ASSERT_TRUE(j.press(page->slot(area).head, "head of area " + std::to_string(area)));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen()) << "the head opened no pick table; top " << j.topScreenName();
    ASSERT_GT(table->getInnerList()->getItemCount(), 0) << "nobody idle in the capital";
    auto* searcher = static_cast<CGeneral*>(table->getInnerList()->getItem(0));
    ASSERT_TRUE(j.press(j.findText(fullNameOf(searcher), table), "searcher " + fullNameOf(searcher)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "pick table OK"));
    EXPECT_EQ(page->slot(area).chosen, searcher);
    j.shot("searcher chosen");
    ASSERT_TRUE(j.press(getFrameButton(0), "search OK"));
    clickThroughIllustration(j);
    j.settle();
    EXPECT_EQ(searcher->getWork()->type, 13);
    EXPECT_EQ(page->slot(area).running, searcher);
    j.shot("search running");
    backToTheDesk(j, "close the search page");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_TRUE(gamePageOpenerHandles("CSearchUI::open"));
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheEventsPanelsInheritanceItemNamesTheFirstHeir)
{
    journey::Journey j("inheritance_item");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(camp, nullptr);

    ASSERT_TRUE(j.pressText("Events", "events button"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/inheritance", "inheritance item"));
    CInheritUI* page = CInheritUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    j.shot("inheritance page");
    ASSERT_TRUE(j.pressPath("CInheritUI/202/0/1/0", "first heir's head"));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen()) << "the head opened no pick table; top " << j.topScreenName();
    ASSERT_GT(table->getInnerList()->getItemCount(), 0) << "nobody to name";
    // Someone who is not the first heir yet and stands in no other rank.
    CGeneral* heir = nullptr;
    for (int i = 0; i < table->getInnerList()->getItemCount() && heir == nullptr; ++i) {
        auto* g = static_cast<CGeneral*>(table->getInnerList()->getItem(i));
        if (g != page->slot(0) && g != page->slot(1) && g != page->slot(2) && g != page->slot(3))
            heir = g;
    }
    ASSERT_NE(heir, nullptr) << "everybody is already an heir";
    ASSERT_NE(heir, camp->getLeader());
    ASSERT_TRUE(j.press(j.findText(fullNameOf(heir), table), "heir " + fullNameOf(heir)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "pick table OK"));
    ASSERT_EQ(page->slot(0), heir);
    j.shot("heir chosen");
    const int regard = heir->getRelation(camp->getLeader()->getId());
    ASSERT_TRUE(j.press(getFrameButton(0), "inheritance OK"));
    EXPECT_EQ(heir->getRelation(camp->getLeader()->getId()), regard + 100);
    EXPECT_EQ(camp->inheritorder[0], heir->getId());
    j.shot("order of succession");
    backToTheDesk(j, "close the inheritance page");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_TRUE(gamePageOpenerHandles("CInheritUI::open"));
    // Opened again, the page shows the order it stored.
    ASSERT_TRUE(j.pressText("Events", "events button again"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/inheritance", "inheritance item again"));
    ASSERT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->slot(0), heir);
    backToTheDesk(j, "close the inheritance page again");
    EXPECT_EQ(j.missingTexts(), 0u);
}
