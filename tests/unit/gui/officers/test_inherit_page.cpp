// The inheritance page over the test world: the player's camp (cities 1 and 2) with its leader, the two
// cities' officers and two more officers of the capital as heirs.
#include "../PageFixture.h"
#include "../ScreenFilePaths.h"

#include "common/ReportLog.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/officers/CInheritUI.h"
#include "gui/pages/TabPages.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Fixture in which the order tests name officers by their index in heirs: 0 is officer(1), 1 is
// officer(2), 2 is general 35 and 3 is general 36. A test writes an order into the camp, lets the
// page load it, changes slots and compares the camp, the regard and the report log with what stood
// before.
class InheritPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        CInheritUI::registerPage();
        page = CInheritUI::getInstance();
        ASSERT_NE(page, nullptr);
        heirs = {officer(1), officer(2)};
        for (int id : {35, 36}) {
            CGeneral* g = general(id);
            city(1)->addOfficer(g);
            // The camp pointer is set directly so that both count as the player's officers; the
            // test of the departed heir clears the same field to make general 35 leave.
            g->camp = camp(0);
            heirs.push_back(g);
        }
        CReportLog::getInstance()->clear();
    }
    void TearDown() override
    {
        // The page hands out pointers to generals, so it is destroyed before the base fixture
        // takes its world down.
        CInheritUI::destroyInstance();
        CInheritUI::unregisterPage();
        PageTest::TearDown();
    }
    // Fills all five ranks and has the page reload them. Ranks without an id become 0, so {a, b}
    // is stored as a, b, 0, 0, 0 and nothing of an earlier case remains.
    void setOrder(std::vector<int> ids)
    {
        for (int i = 0; i < 5; ++i)
            camp(0)->inheritorder[i] = i < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(i)] : 0;
        page->loadFromCamp();
    }
    // Regard is the general's relation to the id of the camp's leader, the value in which a change
    // of rank is paid.
    int regard(CGeneral* g) const { return g->getRelation(leader(0)->getId()); }
    static std::size_t reportLines() { return CReportLog::getInstance()->lines().size(); }

    CInheritUI* page = nullptr;
    std::vector<CGeneral*> heirs;
};

TEST_F(InheritPage, ApplyOrderPaysEveryRankChangeInRegardAndReportsIt)
{
    struct Case {
        const char* what;
        std::vector<int> before;                          // heir indexes in the order, -1 empty
        std::vector<int> after;                           // slots as the player leaves them
        std::vector<int> order;                           // the order written, heir indexes
        std::vector<std::pair<int, int>> regardChange;    // heir index, net change
        std::size_t lines;
    };
    // In the swap heir 0 drops one rank and loses 30 while heir 1 gains the same 30, with two
    // removals and two placements making four lines. In the last case the slots hold heir 0, two
    // gaps and heir 2; the order written closes the gaps, so heir 2 ends at the second rank with a
    // net gain of 70.
    const Case cases[] = {
        {"no change", {0, 1}, {0, 1, -1, -1}, {0, 1}, {{0, 0}, {1, 0}}, 0},
        {"first and second swapped", {0, 1}, {1, 0, -1, -1}, {1, 0}, {{0, -30}, {1, 30}}, 4},
        {"placed at the fourth rank over two empty ones", {0}, {0, -1, -1, 2}, {0, 2}, {{0, 0}, {2, 70}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> ids;
        for (int h : c.before)
            ids.push_back(heirs[static_cast<std::size_t>(h)]->getId());
        setOrder(ids);
        // Written after the page has loaded, so the page has not seen it. The check below expects
        // 0 at this rank, which shows that applying the order rewrites the fifth entry too,
        // although no slot stands for it.
        camp(0)->inheritorder[4] = 77;
        // The cases share one world and regard carries over from one to the next, so each case
        // measures from its own starting values.
        std::vector<int> regardBefore;
        for (CGeneral* g : heirs)
            regardBefore.push_back(regard(g));
        const std::size_t linesBefore = reportLines();
        // The after list needs an entry for each slot, with -1 emptying it. Slots are set one by
        // one, so midway through the swap heir 1 has been given slot 0 before slot 1 is changed.
        for (int i = 0; i < CInheritUI::kSlotCount; ++i)
            page->setSlot(i, c.after[static_cast<std::size_t>(i)] < 0 ? nullptr : heirs[static_cast<std::size_t>(c.after[static_cast<std::size_t>(i)])]);
        page->applyOrder();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(camp(0)->inheritorder[i],
                      i < static_cast<int>(c.order.size()) ? heirs[static_cast<std::size_t>(c.order[static_cast<std::size_t>(i)])]->getId() : 0)
                << "rank " << i;
        for (const auto& [h, change] : c.regardChange)
            EXPECT_EQ(regard(heirs[static_cast<std::size_t>(h)]) - regardBefore[static_cast<std::size_t>(h)], change) << "heir " << h;
        EXPECT_EQ(reportLines() - linesBefore, c.lines);
        EXPECT_FALSE(page->confirmAllowed()) << "reloaded from the camp";
    }
}

TEST_F(InheritPage, SwappingTheFirstTwoReportsTwoRemovalsThenTwoPlacements)
{
    setOrder({heirs[0]->getId(), heirs[1]->getId()});
    page->setSlot(0, heirs[1]);
    page->setSlot(1, heirs[0]);
    const std::size_t before = reportLines();
    page->applyOrder();
    const auto& lines = CReportLog::getInstance()->lines();
    ASSERT_EQ(lines.size() - before, 4u);
    // The wording that follows the name tells a removal from a placement, whoever the general is.
    // Ten characters after the %s of each text are enough to recognise its line in the log.
    const std::string removed = pagetext::text(5174), placed = pagetext::text(5154);
    const std::string off = removed.substr(removed.find("%s") + 2, 10), on = placed.substr(placed.find("%s") + 2, 10);
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string& text = lines[before + k].text;
        EXPECT_NE(text.find(k < 2 ? off : on), std::string::npos) << k << ": " << text;
        EXPECT_EQ(lines[before + k].kind, CInheritUI::kReportKind);
    }
}

TEST_F(InheritPage, ADepartedHeirLeavesTheSlotsWithoutAReport)
{
    setOrder({heirs[2]->getId(), heirs[0]->getId()});
    // He leaves after the order was stored, so his id still stands at the first rank when the page
    // reloads; the page must drop him and move heir 0 up to slot 0.
    heirs[2]->camp = nullptr;
    page->loadFromCamp();
    EXPECT_EQ(page->slot(0), heirs[0]);
    EXPECT_EQ(page->nameText(1), "---");
    // The order now holds the remaining heir at the second rank; confirming moves him up (a removal and a
    // placement of his own) and says nothing of the one who left.
    const std::size_t before = reportLines();
    page->applyOrder();
    EXPECT_EQ(reportLines() - before, 2u);
    const std::string gone = pagetext::fullName(heirs[2]);
    for (std::size_t k = before; k < reportLines(); ++k)
        EXPECT_EQ(CReportLog::getInstance()->lines()[k].text.find(gone), std::string::npos);
    EXPECT_EQ(camp(0)->inheritorder[0], heirs[0]->getId());
    EXPECT_EQ(camp(0)->inheritorder[1], 0);
}

TEST_F(InheritPage, ThePickOffersNeitherTheLeaderNorAnHeirOfAnotherSlot)
{
    setOrder({heirs[0]->getId()});
    const std::vector<CGeneral*> forSecond = page->candidatesFor(1);
    EXPECT_EQ(std::find(forSecond.begin(), forSecond.end(), leader(0)), forSecond.end());
    EXPECT_EQ(std::find(forSecond.begin(), forSecond.end(), heirs[0]), forSecond.end());
    EXPECT_NE(std::find(forSecond.begin(), forSecond.end(), heirs[1]), forSecond.end());
    const std::vector<CGeneral*> forFirst = page->candidatesFor(0);
    // Slot 0 already holds heir 0, yet he stays on offer there, unlike in the list for slot 1.
    EXPECT_NE(std::find(forFirst.begin(), forFirst.end(), heirs[0]), forFirst.end()) << "his own slot keeps him";
    // A cancelled pick changes nothing.
    page->onHeadClicked(1);
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table->isOpen());
    // A row is selected before the cancel, so a selection that slipped through would show up in
    // slot 1.
    table->getInnerList()->addToSelection(0);
    table->cancel();
    EXPECT_EQ(page->slot(1), nullptr);
    EXPECT_FALSE(page->confirmAllowed());
}

TEST_F(InheritPage, TheFramesAskForKindSixteenAndGetThePage)
{
    EXPECT_EQ(pagetest::framePageOfKind(CInheritUI::kPageKind), page);
}

TEST_F(InheritPage, EveryNodeThePageReadsIsInItsScreenFile)
{
    // Each entry is a path of child tags from the root down; a path that does not resolve comes
    // back in the list, which therefore has to be empty.
    std::vector<std::vector<int>> paths = {{226}, {202}};
    for (int n = 0; n < CInheritUI::kSlotCount; ++n) {
        for (int tag : {0, 1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 20})
            paths.push_back({202, n, tag});
        paths.push_back({202, n, 0, 0});
        paths.push_back({202, n, 21, 2});
        paths.push_back({202, n, 21, 4});
    }
    EXPECT_EQ(pagetest::missingScreenPaths(CInheritUI::kScreenFile, paths), std::vector<std::string>{});
}

} // namespace
