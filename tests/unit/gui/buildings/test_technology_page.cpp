// The technology page over the test world: a small technology table, the player's capital (city 1) with its
// leader and officer as the research team, and the page built from the shipped screen file and texts.
#include "../PageFixture.h"
#include "../ScreenFilePaths.h"

#include "common/ElementColumns.h"
#include "general/CWork.h"
#include "game/DiplomacyChances.h"
#include "general/works/WorkTypeData.h"
#include "general/CGeneral.h"
#include "gui/buildings/CTechnologyUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "ui/UIScrollView.h"
#include "gui/pages/TabPages.h"
#include "ui/UICheckBox.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "common/LanguageManager.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Technology 1 open, 5 after 1, 9 after 1 and 5; 13 with a prerequisite and a class no panel has.
TTechnology tech(int id, int parent0, int parent1, int money)
{
    TTechnology t;
    t.ID = id;
    t.Name = 96000 + id;
    t.Day = 45;
    t.Money = money;
    t.Parent0 = parent0;
    t.Parent1 = parent1;
    // The four classes take turns: 1, 5 and 9 are class 0, and 4 is class 3.
    t.Class = (id - 1) % 4;
    // -1 asks for no ability, so any general suits unless a test writes a need into the row.
    t.GeneralAbility0 = -1;
    t.GeneralAbility1 = -1;
    t.Describe = 96100 + id;
    t.PlusValue = 0.02f;
    return t;
}

// Fixture for the technology tests. The table of 81 rows is set before the page exists, and the
// capital gets a leader and an assistant with known cost ability and plenty of money before the
// page is shown. A test chooses a technology and a team, confirms, and reads the works, the money
// and the page's words. The table is shared, so TearDown empties it after the page is gone.
class TechnologyPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        std::vector<TTechnology> rows;
        // Each technology from 5 up waits for the one four places before it, which keeps a chain
        // within one class.
        for (int id = 1; id <= 81; ++id)
            rows.push_back(tech(id, id > 4 ? id - 4 : 0, 0, 1000));
        // Row 8 is technology 9, as ids start at 1. Its first parent is 5 already, so both its
        // parents are 5.
        rows[8].Parent1 = 5; // technology 9 waits for 5 and 1... through 5
        CTechnologyTable::getInstance()->setRows(rows);
        CTechnologyUI::registerPage();
        page = CTechnologyUI::getInstance();
        ASSERT_NE(page, nullptr);
        capital = city(1);
        ASSERT_EQ(camp(0)->getCapital(), capital);
        lead = leader(0);
        helper = officer(1);
        for (CGeneral* g : {lead, helper}) {
            // Together the two reach 100 in ability 23, which takes a quarter off: a technology of
            // 1,000 costs this team 750.
            g->setAbilityTotal(23, 50);
            ASSERT_EQ(g->getAbility(23), 50);
        }
        capital->setMoney(100000);
        page->showPage(0);
    }
    void TearDown() override
    {
        CTechnologyUI::destroyInstance();
        CTechnologyUI::unregisterPage();
        CTechnologyTable::getInstance()->setRows({});
        PageTest::TearDown();
    }

    // The player's choice as the page takes it: the technology's button, then the pick table's answer.
    void choose(int technology, CGeneral* first, CGeneral* second)
    {
        // The technology comes first, for the team is picked for the technology chosen at that
        // moment.
        page->onTechButton(technology);
        page->setTeam(first, second);
    }

    CTechnologyUI* page = nullptr;
    CCity* capital = nullptr;
    CGeneral* lead = nullptr;
    CGeneral* helper = nullptr;
};

TEST_F(TechnologyPage, ResearchCostFollowsTheTeamsCostAbility)
{
    // Money 1015: the cost is halved, cut to a whole number and doubled, so it is always even.
    struct Case {
        int sum;
        int cost;
    };
    // Each point of the sum takes one four-hundredth off, down to two fifths of the price. At 100
    // the half is 1015 * 0.75 / 2 = 380.6, cut to 380 and doubled to 760. At 240 it is 203, which
    // gives 406, and a sum of 400 makes it no cheaper.
    const Case cases[] = {{0, 1014}, {100, 760}, {240, 406}, {400, 406}};
    std::vector<TTechnology> rows = {tech(1, 0, 0, 1015)};
    CTechnologyTable::getInstance()->setRows(rows);
    for (const Case& c : cases) {
        lead->setAbilityTotal(23, c.sum / 2);
        // The second general takes the remainder, so the two parts add up to the sum even if it is
        // odd.
        helper->setAbilityTotal(23, c.sum - c.sum / 2);
        ASSERT_EQ(lead->getAbility(23) + helper->getAbility(23), c.sum);
        EXPECT_EQ(researchCost(lead, helper, 1), c.cost) << "ability sum " << c.sum;
    }
    EXPECT_EQ(researchCost(nullptr, nullptr, 1), 1015) << "without a team the table's money";
}

TEST_F(TechnologyPage, OpensOnClassZeroWithTheFirstTechnologyAndNoTeam)
{
    EXPECT_EQ(page->selectedClass(), 0);
    // Nothing is chosen yet, although the details already show technology 1.
    EXPECT_EQ(page->selectedTech(), 0);
    EXPECT_EQ(page->leader(), nullptr);
    EXPECT_EQ(page->assistant(), nullptr);
    EXPECT_EQ(page->detailName(), pagetext::text(96001));
    EXPECT_FALSE(page->confirmAllowed());
    for (int id : {1, 2, 3, 4, 81})
        EXPECT_FALSE(page->techButton(id)->isSelected()) << id;
}

TEST_F(TechnologyPage, TheLockMarkShowsWhereAPrerequisiteIsMissing)
{
    camp(0)->setTech(1, 1);
    page->refresh();
    // Child 3 of a technology's button is the lock and child 0 the mark of a researched one.
    auto lockShown = [this](int id) { return page->techButton(id)->getChildByTag(3)->isVisible(); };
    auto researchedShown = [this](int id) { return page->techButton(id)->getChildByTag(0)->isVisible(); };
    EXPECT_TRUE(researchedShown(1));
    EXPECT_FALSE(lockShown(1));
    EXPECT_FALSE(lockShown(5)) << "its parent 1 is researched";
    EXPECT_TRUE(lockShown(9)) << "its parents 5 and 5 are not";
    // A locked technology takes no team: the head click opens no pick table.
    page->onTechButton(9);
    page->onPickGenerals();
    EXPECT_FALSE(CGameElementList::getMain()->isOpen());
}

TEST_F(TechnologyPage, ConfirmWithMoneyEqualToTheCostStartsBothWorksAndPaysAtOnce)
{
    choose(1, lead, helper);
    const int price = researchCost(lead, helper, 1);
    // The page goes by the effective money, which may differ from the plain sum. The difference
    // between the two is added to the price, so that the effective money comes out at exactly the
    // price.
    capital->setMoney(price - capital->getEffectiveMoney() + capital->getMoney());
    ASSERT_EQ(capital->getEffectiveMoney(), price);
    ASSERT_TRUE(page->confirmAllowed());
    const int before = capital->getMoney();
    page->confirmPage(0);
    // The leader does the research as work 9 and carries its data. The assistant gets work 23 for
    // the same time.
    EXPECT_EQ(lead->getWork()->type, 9);
    ASSERT_NE(lead->getWork()->data<TResearchData>(), nullptr);
    EXPECT_EQ(lead->getWork()->data<TResearchData>()->techid, 1);
    EXPECT_EQ(lead->getWork()->data<TResearchData>()->neceday, 45);
    EXPECT_EQ(helper->getWork()->type, 23);
    // The price leaves the city once, at the confirm.
    EXPECT_EQ(capital->getMoney(), before - price);
    EXPECT_TRUE(page->researchRunning());
    EXPECT_EQ(page->timeWords(), std::to_string(lead->getWork()->getResearchMonthsLeft()) + pagetext::text(71104));
    EXPECT_EQ(page->statusWords(), pagetext::text(71243));
    EXPECT_FALSE(page->confirmAllowed()) << "one research at a time";
    EXPECT_EQ(page->costWords(), "---") << "paid already: the page charges nothing more, as when reopened";
    page->refreshResearchState();
    EXPECT_EQ(page->costWords(), "---");
    ASSERT_EQ(illustrations.shown.size(), 1u);
    EXPECT_EQ(illustrations.shown[0], CTechnologyUI::kStartIllustration);
}

TEST_F(TechnologyPage, DuringATutorialTheResearchStartsWithoutItsIllustration)
{
    // While the guide runs the confirm does its full work and leaves out just the picture.
    guideRunning = true;
    choose(1, lead, helper);
    page->confirmPage(0);
    guideMode = guideRunning = false;
    EXPECT_EQ(lead->getWork()->type, 9);
    EXPECT_TRUE(illustrations.shown.empty());
}

TEST_F(TechnologyPage, AForcedConfirmStartsNothingWhenTheChoiceNoLongerHolds)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"money one short",
         [this] {
             // The same sum as in the exact-money test, less one, so the effective money ends one
             // short of the price.
             const int price = researchCost(lead, helper, 1);
             capital->setMoney(capital->getMoney() - capital->getEffectiveMoney() + price - 1);
         }},
        {"a busy assistant", [this] { helper->getWork()->setType(30); }},
        {"a researched technology", [this] { camp(0)->setTech(1, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a valid state again, since the one before has spoilt the money,
        // the assistant or the technology.
        capital->setMoney(100000);
        camp(0)->setTech(1, 0);
        helper->getWork()->setType(CWork::kIdle);
        page->refresh();
        choose(1, lead, helper);
        // The state is spoilt after the choice and without a refresh. The page still holds a team
        // that was valid a moment ago, so the confirm has to check everything itself.
        c.spoil();
        // Taken after the spoiling, because the first case changes the money on purpose.
        const int money = capital->getMoney();
        page->confirmPage(0);
        EXPECT_NE(lead->getWork()->type, 9);
        EXPECT_EQ(capital->getMoney(), money);
        EXPECT_TRUE(illustrations.shown.empty());
    }
    helper->getWork()->setType(CWork::kIdle);
}

TEST_F(TechnologyPage, ACancelledPickKeepsTheTeamAndAConfirmedOneTakesBothInOrder)
{
    page->onTechButton(1);
    page->onPickGenerals();
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table->isOpen());
    CGameListVertical3* rows = table->getInnerList();
    for (int i = 0; i < rows->getItemCount(); ++i)
        if (rows->getItem(i) == lead || rows->getItem(i) == helper)
            rows->addToSelection(i);
    // Both rows are selected, yet a cancel must hand nobody to the page.
    table->cancel();
    EXPECT_EQ(page->leader(), nullptr);
    page->onPickGenerals();
    ASSERT_TRUE(table->isOpen());
    // The list is fetched again, since the table has been opened anew.
    rows = table->getInnerList();
    // The generals form the outer loop so that they are selected in this order wherever they stand
    // in the table. The first one selected leads and the second assists.
    for (CGeneral* g : {helper, lead})
        for (int i = 0; i < rows->getItemCount(); ++i)
            if (rows->getItem(i) == g)
                rows->addToSelection(i);
    table->confirm(false);
    EXPECT_EQ(page->leader(), helper);
    EXPECT_EQ(page->assistant(), lead);
    EXPECT_TRUE(page->confirmAllowed());
}

// The OK stays greyed without a leader and an assistant: the page says why, and which of the two reasons holds.
TEST_F(TechnologyPage, TheTeamLineSaysWhyTheOkStaysGreyed)
{
    const std::string pick = CLanguageManager::getInstance()->getText(102631);
    const std::string none = CLanguageManager::getInstance()->getText(102630);
    // Were the texts empty or alike, the comparisons below could not tell the two reasons apart.
    ASSERT_FALSE(pick.empty());
    ASSERT_NE(pick, none);
    EXPECT_EQ(page->teamReason(), "") << "no technology chosen yet";
    const struct {
        const char* what;
        CGeneral* first;
        CGeneral* second;
        bool allowed;
        std::string reason;
    } cases[] = {
        {"nobody picked", nullptr, nullptr, false, pick},
        {"a leader alone", lead, nullptr, false, pick},
        {"a leader and an assistant", lead, helper, true, ""},
    };
    for (const auto& c : cases) {
        choose(1, c.first, c.second);
        EXPECT_EQ(page->confirmAllowed(), c.allowed) << c.what;
        EXPECT_EQ(page->teamReason(), c.reason) << c.what;
    }
    // Only the ruler meets the needs: no pair can be picked, and the page says so.
    std::vector<TTechnology> rows;
    for (int id = 1; id <= 81; ++id)
        rows.push_back(tech(id, id > 4 ? id - 4 : 0, 0, 1000));
    // Technology 1 now needs 60 in ability 23. The leader is raised to exactly 60, which is
    // enough, while the officer stays at 50.
    rows[0].GeneralAbility0 = 23;
    rows[0].GeneralAbilityValue0 = 60;
    CTechnologyTable::getInstance()->setRows(rows);
    lead->setAbilityTotal(23, 60);
    // Makes sure the need rules out everyone else, or the count of one candidate below would fail
    // for another cause.
    for (CGeneral* g : capital->getOfficerList())
        if (g != lead) {
            ASSERT_LT(g->getAbility(23), 60) << "another officer meets the need";
        }
    choose(1, nullptr, nullptr);
    // One candidate cannot fill two places, so the page gives the other reason: no pair is to be
    // had.
    EXPECT_EQ(page->pickCandidates().size(), 1u);
    EXPECT_EQ(page->teamReason(), none);
    // A researched technology asks for no team.
    camp(0)->setTech(1, 1);
    choose(1, nullptr, nullptr);
    EXPECT_EQ(page->teamReason(), "");
}

// The pick table lists generals whatever layout kind a row names: kind 1 lays out cities, and read with it each
// general was taken for a city (the game fell over on the Markets hall's first head).
TEST_F(TechnologyPage, APickTableOfGeneralsKeepsGeneralColumnsWhateverLayoutTheRowNames)
{
    EXPECT_TRUE(isGeneralLayoutKind(0));
    EXPECT_FALSE(isGeneralLayoutKind(1));
    EXPECT_FALSE(isGeneralLayoutKind(2));
    std::vector<TTechnology> rows;
    for (int id = 1; id <= 81; ++id) {
        // Without parents no technology is locked, so the pick table may open for each of the
        // three.
        rows.push_back(tech(id, 0, 0, 1000));
        // The remainder covers three layout kinds: technology 1 names kind 1, technology 2 kind 2
        // and technology 3 kind 0.
        rows.back().SelGeneralType = id % 3;
    }
    CTechnologyTable::getInstance()->setRows(rows);
    for (int technology : {1, 2, 3}) {
        page->onTechButton(technology);
        page->onPickGenerals();
        CGameElementList* table = CGameElementList::getMain();
        ASSERT_TRUE(table->isOpen()) << "technology " << technology;
        // At least the leader and the officer must be listed, enough for a full team.
        EXPECT_GE(table->getInnerList()->getItemCount(), 2) << "technology " << technology;
        table->cancel();
    }
}

TEST_F(TechnologyPage, OutOfRangeParentsCountAsNoneAndAStrayClassAsClassZero)
{
    // The ids run from 1 to 81, so 99 lies above them and -3 below. Both count as no parent.
    TTechnology odd = tech(13, 99, -3, 1000);
    EXPECT_EQ(CTechnologyUI::parentOf(odd, 0), 0);
    EXPECT_EQ(CTechnologyUI::parentOf(odd, 1), 0);
    odd.Class = 7;
    EXPECT_EQ(CTechnologyUI::classOf(odd), 0);
    odd.Class = -1;
    EXPECT_EQ(CTechnologyUI::classOf(odd), 0);
    int warnings = 0;
    for (const std::string& line : logLines)
        warnings += line.find("technology 13") != std::string::npos;
    // One warning for each bad value read above: two parents and two classes.
    EXPECT_EQ(warnings, 4);
    // The page reads such a row without touching the researched set beyond its ends.
    std::vector<TTechnology> rows;
    for (int id = 1; id <= 81; ++id)
        rows.push_back(tech(id, id == 5 ? 500 : 0, id == 5 ? -1 : 0, 1000));
    CTechnologyTable::getInstance()->setRows(rows);
    // Parents 500 and -1 both fall out, which leaves technology 5 with nothing to wait for, and so
    // without a lock at the end.
    EXPECT_TRUE(page->prerequisitesMet(5));
    page->refresh();
    page->onTechButton(5);
    EXPECT_FALSE(page->techButton(5)->getChildByTag(3)->isVisible());
}

TEST_F(TechnologyPage, TheFramesAskForKindElevenAndGetThePage)
{
    EXPECT_EQ(pagetest::framePageOfKind(CTechnologyUI::kPageKind), page);
}

TEST_F(TechnologyPage, EveryNodeThePageReadsIsInItsScreenFile)
{
    std::vector<std::vector<int>> paths = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {120, 0}, {120, 2086}, {120, 902}, {120, 2},
                                           {120, 7}, {120, 4, 0, 0}, {120, 4, 1, 0}, {120, 5}, {120, 6}, {120, 839},
                                           {789, 345}};
    for (int tag : {0, 4, 1, 5, 12, 13, 2, 3, 6, 7, 14, 15, 9, 11, 838, 840, 10})
        paths.push_back({1, tag});
    // Each technology's button is looked up in the panel of its class, 100 plus the class, with
    // its children 0 to 4. Technology 6 is class 1 and so sits in panel 101.
    for (int id = 1; id <= 81; ++id)
        for (int child = 0; child <= 4; ++child)
            paths.push_back({100 + (id - 1) % 4, 0, id, child});
    EXPECT_EQ(pagetest::missingScreenPaths(CTechnologyUI::kScreenFile, paths), std::vector<std::string>{});
}

} // namespace
