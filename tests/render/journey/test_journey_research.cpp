// The technology and personnel search pages as a player reaches them: the events panel's research item opens
// the technology page alone for the capital; a technology's button, the leader's head and the pick table choose
// the team (one officer alone is not one: the page says so and its OK starts nothing), and the frame's confirm
// starts the research, which the page then shows as running and, the months its days need ended, researched.
// Its search item opens the search page, where a head sends an officer out to search an area until the report
// log tells what he came upon, and its inheritance item the order of succession, where a head names the first
// heir, who is still named after the month.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CWork.h"
#include "game/DiplomacyChances.h"
#include "general/CGeneral.h"
#include "gui/buildings/CSearchUI.h"
#include "gui/pages/PageWidgets.h"
#include "gui/buildings/CTechnologyUI.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/elements/CGameElementList.h"
#include "gui/officers/CInheritUI.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/pages/TabFrameMenus.h"
#include "common/ReportLog.h"
#include "gui/reports/CReportLogScreen.h"
#include "gui/reports/ReportLogPages.h"
#include "launch/CommandPageOpener.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"
#include "gui/widgets/MyRichText.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // The first officer the table offers alone as the team (whom it offers first hangs on the world's draws):
    // the page says it still wants an assistant, and its greyed OK starts nothing.
    ASSERT_TRUE(j.press(page->head(0), "leader head"));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen()) << "the head opened no pick table; top " << j.topScreenName();
    ASSERT_GE(table->getInnerList()->getItemCount(), 1) << "nobody in the capital is able to research";
    CGeneral* first = static_cast<CGeneral*>(table->getInnerList()->getItem(0));
    ASSERT_TRUE(j.press(j.findText(fullNameOf(first), table), "one officer alone " + fullNameOf(first)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "pick table OK, one officer alone"));
    EXPECT_EQ(page->leader(), first);
    EXPECT_EQ(page->assistant(), nullptr);
    cocos2d::ui::Button* ok = getFrameButton(0);
    EXPECT_FALSE(ok->isEnabled()) << "a team of one may start a research";
    const std::string reason = page->teamReason();
    EXPECT_FALSE(reason.empty()) << "the page does not say what the team lacks";
    EXPECT_NE(j.findText(reason, page), nullptr) << "\"" << reason << "\" is not drawn";
    const int moneyAlone = capital->getMoney();
    j.clickAt(j.centreOf(ok));
    j.settle();
    j.shot("greyed OK pressed with one officer alone");
    EXPECT_FALSE(page->researchRunning());
    EXPECT_EQ(capital->getMoney(), moneyAlone);
    EXPECT_FALSE(first->isBusy());

    // The table again, that officer kept as leader: the first other officer it offers assists him.
    ASSERT_TRUE(j.press(page->head(0), "leader head again"));
    ASSERT_TRUE(table->isOpen()) << "the head opened no pick table; top " << j.topScreenName();
    ASSERT_GE(table->getInnerList()->getItemCount(), 2) << "the capital has no two officers able to research";
    CGeneral* second = nullptr;
    for (int i = 0; i < table->getInnerList()->getItemCount() && second == nullptr; ++i)
        if (auto* g = static_cast<CGeneral*>(table->getInnerList()->getItem(i)); g != first)
            second = g;
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(j.press(j.findText(fullNameOf(second), table), "assistant " + fullNameOf(second)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "pick table OK"));
    EXPECT_EQ(page->leader(), first);
    EXPECT_EQ(page->assistant(), second);
    const std::string notYet = page->statusWords();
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

    // The research runs the days its technology asks: it completes in the month its last day falls in, and
    // not before.
    const int months = (CTechnologyUI::row(chosen)->Day + 29) / 30;
    const std::size_t linesBefore = CReportLog::getInstance()->lines().size();
    for (int month = 1; month <= months; ++month) {
        EXPECT_FALSE(page->researched(chosen)) << "researched before month " << month;
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "research month " + std::to_string(month)));
    }
    EXPECT_TRUE(page->researched(chosen)) << "not researched after " << months << " months";
    EXPECT_FALSE(first->isBusy());
    EXPECT_FALSE(second->isBusy());
    const std::string completed = fullNameOf(first) + " and " + fullNameOf(second) + " have completed the research of";
    std::string report;
    const std::vector<CReportLog::Line>& lines = CReportLog::getInstance()->lines();
    for (std::size_t n = linesBefore; n < lines.size(); ++n)
        if (lines[n].text.rfind(completed, 0) == 0)
            report = lines[n].text;
    EXPECT_FALSE(report.empty()) << "the report log does not tell of the completed research";
    // The technology page, opened again, shows the technology researched and no research running.
    ASSERT_TRUE(j.pressText("Events", "events button after the research"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/technology", "research item after the research"));
    ASSERT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    EXPECT_FALSE(page->researchRunning());
    ASSERT_TRUE(j.press(page->techButton(chosen), "the researched technology"));
    EXPECT_TRUE(page->researched(chosen));
    EXPECT_NE(page->statusWords(), notYet) << "the detail still says " << notYet;
    j.shot("technology researched");
    backToTheDesk(j, "close the technology page after the research");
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
        // The list shows whole lines: none cut through by its foot or its head.
        const cocos2d::Rect shown = j.windowRect(list);
        for (MyRichText* line : s.cityTexts)
            if (line != nullptr && line->getParent()->isVisible()) {
                const cocos2d::Rect row = j.windowRect(line->getParent());
                const bool inside = row.getMinY() >= shown.getMinY() - 1 && row.getMaxY() <= shown.getMaxY() + 1;
                const bool outside = row.getMinY() >= shown.getMaxY() - 1 || row.getMaxY() <= shown.getMinY() + 1;
                EXPECT_TRUE(inside || outside) << "area " << n << ": the list cuts through " << richTextWords(line);
            }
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

    // The search rolls once at each month's end while the searcher stays in a city of the area; the months are
    // ended until the report log tells what he came upon, and he searches on. In a city with nobody free and
    // nothing in its stock only a meeting can come of a month, about one month in eleven, until he moves on to
    // another city of the area: three years give a find all but surely.
    constexpr int kMostMonths = 36;
    const std::size_t linesBefore = CReportLog::getInstance()->lines().size();
    const std::string who = fullNameOf(searcher);
    std::string found;
    int months = 0;
    while (found.empty() && months < kMostMonths) {
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "search month " + std::to_string(++months)));
        const std::vector<CReportLog::Line>& lines = CReportLog::getInstance()->lines();
        for (std::size_t n = linesBefore; n < lines.size() && found.empty(); ++n)
            if (lines[n].text.rfind(who + " ", 0) == 0 || lines[n].text.rfind(who + ",", 0) == 0)
                found = lines[n].text;
    }
    ASSERT_FALSE(found.empty()) << "in " << kMostMonths << " months the search came upon nothing";
    EXPECT_EQ(found.find(" met ,"), std::string::npos) << "the person met has no name: " << found;
    EXPECT_EQ(searcher->getWork()->type, 13) << "the search stopped";
    // The report log as the player opens it from the events panel: the tab of the line's kind shows it.
    int kind = 0;
    for (const CReportLog::Line& line : CReportLog::getInstance()->lines())
        if (line.text == found)
            kind = line.kind;
    ASSERT_TRUE(j.pressText("Events", "events for the report log"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/report", "report log"));
    CReportLogScreen* log = ReportLogPages::getInstance()->screen();
    ASSERT_TRUE(log && log->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(log->tabButton(kind), "the search's tab"));
    // A long line is broken into rows at its blanks: the rows are read one after the other, blanks aside.
    const auto withoutBlanks = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        return text;
    };
    std::string shown;
    for (const std::string& row : j.shownTexts(log->page(kind)))
        shown += row;
    EXPECT_NE(withoutBlanks(shown).find(withoutBlanks(found)), std::string::npos)
        << "the report log does not show \"" << found << "\"";
    j.shot("the search's find in the report log");
    ASSERT_TRUE(j.pressText("X", "report log closed"));
    // The search page, opened again, shows him searching on.
    ASSERT_TRUE(j.pressText("Events", "events button after the months"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/search", "search item after the months"));
    ASSERT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->slot(area).running, searcher);
    j.shot("still searching");
    backToTheDesk(j, "close the search page after the months");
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
    // Someone in sight who is not the first heir yet and stands in no other rank.
    CGeneral* heir = nullptr;
    cocos2d::Node* heirRow = nullptr;
    for (int i = 0; i < table->getInnerList()->getItemCount() && heir == nullptr; ++i) {
        auto* g = static_cast<CGeneral*>(table->getInnerList()->getItem(i));
        if (g != page->slot(0) && g != page->slot(1) && g != page->slot(2) && g != page->slot(3) &&
            (heirRow = journey::listRowInView(j, table, fullNameOf(g), 0)) != nullptr)
            heir = g;
    }
    ASSERT_NE(heir, nullptr) << "everybody in sight is already an heir";
    ASSERT_NE(heir, camp->getLeader());
    ASSERT_TRUE(j.press(heirRow, "heir " + fullNameOf(heir)));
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
    // The month's end tidies the order of succession; the heir named stays first, and so does the regard his
    // naming won him.
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the naming"));
    EXPECT_EQ(camp->inheritorder[0], heir->getId());
    EXPECT_GE(heir->getRelation(camp->getLeader()->getId()), regard + 100);
    // Opened again, the page shows the order it stored.
    ASSERT_TRUE(j.pressText("Events", "events button again"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/inheritance", "inheritance item again"));
    ASSERT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->slot(0), heir);
    backToTheDesk(j, "close the inheritance page again");
    EXPECT_EQ(j.missingTexts(), 0u);
}
