// The employing page: the candidates in the shared order less those already sought, the recruiters with
// their chances, a confirm that sends the pair (a seek work and illustration 63 for a captive, an employ work
// and illustration 27 for anyone else), and the automatic panel.
#include "../RecruitPageSupport.h"

#include "general/CWork.h"
#include "game/RecruitChances.h"
#include "general/CGeneralManager.h"
#include "gui/officers/CEmployGeneralUI.h"
#include "gui/widgets/MyRichText.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/TabPages.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"

#include <algorithm>

namespace {

using recruittest::clickItem;
using recruittest::itemsOf;

// The page is attached to city(1) and opened once in SetUp. It lists candidates when opened, so a
// test that changes works or roads behind its back calls open() again before reading the lists.
class EmployPage : public recruittest::CandidateWorld {
protected:
    void SetUp() override
    {
        CandidateWorld::SetUp();
        CEmployGeneralUI::registerPage();
        page = CEmployGeneralUI::getInstance();
        ASSERT_NE(page, nullptr);
        page->attachPage(14, city(1), 0);
        page->open();
    }
    // Works started by a test keep a pointer to their candidate, so they are reset while the base
    // class's world still stands.
    void TearDown() override
    {
        for (int id : {1, 11, 12})
            CGeneralManager::getInstance()->getGeneral(id)->getWork()->reset();
        CEmployGeneralUI::unregisterPage();
        CEmployGeneralUI::destroyInstance();
        CandidateWorld::TearDown();
    }
    // The capital's idle officers in their list order.
    std::vector<void*> idleOfficers() const
    {
        std::vector<void*> idle;
        for (CGeneral* officer : city(1)->getOfficerList())
            if (officer != nullptr && officer->isIdle())
                idle.push_back(officer);
        return idle;
    }
    CEmployGeneralUI* page = nullptr;
};

TEST_F(EmployPage, CandidatesComeFreeFirstThenCaptivesThenOfficersFromTheLeastLoyalByIdOnTies)
{
    EXPECT_EQ(itemsOf(page->candidateList()), expectedOrder());
    // Until a candidate is chosen there is no chance to sort by, so the recruiters keep the city's
    // own order.
    EXPECT_EQ(itemsOf(page->recruiterList()), idleOfficers()) << "listed before a candidate is chosen";
    EXPECT_EQ(page->daysText().find("---") != std::string::npos, true) << page->daysText();
}

TEST_F(EmployPage, AnOfficerListedBeforeACandidateShowsNoChanceAndCannotBeSent)
{
    ASSERT_FALSE(idleOfficers().empty());
    CGeneral* officer = static_cast<CGeneral*>(idleOfficers().front());
    std::vector<RichTextSegment> chance;
    // A chance belongs to a pair; without a candidate the cell holds a single piece of text with
    // dashes and no percent sign.
    page->writeRecruiterCell(officer, 0, chance);
    ASSERT_EQ(chance.size(), 1u);
    EXPECT_NE(chance[0].text.find("---"), std::string::npos) << chance[0].text;
    EXPECT_EQ(chance[0].text.find('%'), std::string::npos) << chance[0].text;
    // The click itself reaches the row and clickItem() succeeds, yet the page does not take the
    // officer as recruiter, and the confirm after it leaves him idle.
    ASSERT_TRUE(clickItem(page->recruiterList(), officer));
    EXPECT_EQ(page->chosenRecruiter(), nullptr) << "no pair without a candidate";
    page->confirmPage(0);
    EXPECT_TRUE(officer->isIdle());
}

TEST_F(EmployPage, OnlyThisCitysEmployWorksAndSeekWorksAnywhereHideACandidate)
{
    officer(1)->startEmployWork(free41, 0);         // this city's employ work
    officer(2)->startSeekGeneralWork(captive40, 0); // another city's seek work
    // This seek work is undone on the next line, so the first open() meets just the two employ
    // works: the one from this city hides free41, the one from the other city leaves free42 on
    // offer.
    officer(2)->getWork()->reset();
    officer(2)->startEmployWork(free42, 0); // another city's employ work: still offered
    page->open();
    std::vector<void*> shown = itemsOf(page->candidateList());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), free41), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), free42), 1);
    // The same officer now changes from an employ work to a seek work, which hides the captive
    // although it comes from another city.
    officer(2)->getWork()->reset();
    officer(2)->startSeekGeneralWork(captive40, 0);
    page->open();
    shown = itemsOf(page->candidateList());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), captive40), 0) << "a seek work from any city";
}

TEST_F(EmployPage, ACaptiveIsSoughtAndAnyoneElseEmployedAndTheListKeepsItsOrder)
{
    struct Case {
        int candidate;
        int work;
        int illustration;
    };
    // Both rounds run in the same world: the recruiter sent after the captive is gone in the
    // second round, so the city needs at least two idle officers.
    for (const Case& c : {Case{40, 19, 63}, Case{41, 14, 27}}) {
        CGeneral* candidate = c.candidate == 40 ? captive40 : free41;
        ASSERT_TRUE(clickItem(page->candidateList(), candidate));
        EXPECT_EQ(page->chosenCandidate(), candidate);
        ASSERT_FALSE(itemsOf(page->recruiterList()).empty());
        // Choosing a candidate sorts the recruiters again, so item 0 is now the one with the best
        // chance.
        CGeneral* recruiter = static_cast<CGeneral*>(page->recruiterList()->getItem(0));
        // The recruiters come best chance first, each with the candidate's relation toward him.
        for (int i = 1; i < page->recruiterList()->getItemCount(); ++i)
            EXPECT_GE(page->recruiterRate(recruiter),
                      page->recruiterRate(static_cast<CGeneral*>(page->recruiterList()->getItem(i))));
        // The rate takes the recruiter first and the candidate second, while the relation is read
        // the other way round, from the candidate by the recruiter's id.
        EXPECT_FLOAT_EQ(page->recruiterRate(recruiter), getRecruitRate(recruiter, candidate));
        EXPECT_EQ(page->recruiterRelation(recruiter), candidate->getRelation(recruiter->getId()));
        ASSERT_TRUE(clickItem(page->recruiterList(), recruiter));
        EXPECT_EQ(page->chosenRecruiter(), recruiter);
        // Copied before the confirm, because the confirm rebuilds the list; what is expected is
        // the old order with the chosen candidate taken out.
        std::vector<void*> rest = itemsOf(page->candidateList());
        rest.erase(std::remove(rest.begin(), rest.end(), candidate), rest.end());
        // Without clearing, the second round would still hold the 63 of the first beside its own
        // 27.
        illustrations.shown.clear();
        illustrations.captions.clear();
        page->confirmPage(0);
        EXPECT_EQ(recruiter->getWork()->getType(), c.work) << c.candidate;
        EXPECT_EQ(recruiter->getWork()->getTargetGeneral(), candidate);
        ASSERT_EQ(illustrations.shown, std::vector<int>{c.illustration});
        ASSERT_FALSE(illustrations.captions[0].empty());
        EXPECT_NE(illustrations.captions[0][0].find(pagetext::fullName(candidate)), std::string::npos)
            << "[" << illustrations.captions[0][0] << "]";
        EXPECT_EQ(itemsOf(page->candidateList()), rest) << "the rest keep their order";
        EXPECT_EQ(itemsOf(page->recruiterList()), idleOfficers()) << "the sent one is no longer idle";
        // The choice is dropped after sending, so the next round starts without a pair.
        EXPECT_EQ(page->chosenCandidate(), nullptr);
    }
}

// The road table holds only neighbours' roads: a candidate farther away is named with his city and no days,
// and the days line shows "---", never the table's no-road mark halved (49999999).
TEST_F(EmployPage, ACandidateWithoutARoadToTheCityIsShownWithoutDays)
{
    struct Case {
        const char* roads;
        const char* days;
    };
    // The days are half the distance: 40 gives "20". The second table has a road from city 1 to
    // city 3 but none to city 2, where the candidate is, so its 60 must not show up as days. It
    // also has to replace the first table, or the old road would still give 20.
    const Case cases[] = {{R"({"rows":[{"ID":1,"TargetID":2,"Distance":40}]})", "20"},
                          {R"({"rows":[{"ID":1,"TargetID":3,"Distance":60}]})", "---"}};
    for (const Case& c : cases) {
        CCityManager::getInstance()->parseWorldPaths(c.roads);
        page->open();
        std::vector<RichTextSegment> row;
        page->writeCandidateCell(free41, 0, row);
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row[0].text.find("9999"), std::string::npos) << row[0].text;
        // The bracket in the candidate's cell holds the days, so it must be there for the first
        // table and missing for the second, while the city's name stands in both.
        EXPECT_EQ(row[0].text.find('(') != std::string::npos, std::string(c.days) != "---") << row[0].text;
        EXPECT_NE(row[0].text.find(city(2)->getName()), std::string::npos) << row[0].text;
        ASSERT_TRUE(clickItem(page->candidateList(), free41));
        // The days line belongs to a pair, so a recruiter is chosen as well before it is read.
        ASSERT_TRUE(clickItem(page->recruiterList(), page->recruiterList()->getItem(0)));
        EXPECT_NE(page->daysText().find(c.days), std::string::npos) << page->daysText();
        EXPECT_EQ(page->daysText().find("9999"), std::string::npos) << page->daysText();
    }
}

TEST_F(EmployPage, AConfirmWithoutBothChoicesAndACommandWithoutACityAreSettled)
{
    // First nothing is chosen, then a candidate without a recruiter; neither confirm() nor
    // confirmPage() may start a work or show an illustration.
    page->confirmPage(0);
    ASSERT_TRUE(clickItem(page->candidateList(), free41));
    page->confirm();
    EXPECT_TRUE(leader(0)->isIdle());
    EXPECT_TRUE(officer(1)->isIdle());
    EXPECT_TRUE(illustrations.shown.empty());
    // Command 100 before any frame attached the page: it works on the player's capital.
    page->attachPage(0, nullptr, 0);
    page->open();
    EXPECT_EQ(page->city(), camp(0)->getCapital());
}

TEST_F(EmployPage, TheAutomaticPanelNeedsBothOptionsAndAMinimumNobodyReachesSendsNobody)
{
    // A precondition for the first half: the panel can send nobody only while each pair of officer
    // and candidate stays below 0.9.
    for (CGeneral* officerHere : {leader(0), officer(1)})
        for (void* g : itemsOf(page->candidateList()))
            ASSERT_LT(getRecruitRate(officerHere, static_cast<CGeneral*>(g)), 0.9f);
    tap(page->autoButton());
    ASSERT_TRUE(page->autoPanel()->isVisible());
    EXPECT_FALSE(page->autoConfirmButton()->isEnabled());
    page->onRateOption(0);
    // Tapping the chosen option a second time must not switch it off.
    page->onRateOption(0);
    EXPECT_TRUE(page->rateOption(0)->isSelected()) << "the chosen rate stays chosen";
    EXPECT_FALSE(page->autoConfirmButton()->isEnabled()) << "no distance yet";
    // Distances are passed by tag, not by index: the first tag plus 2 selects distanceOption(2).
    // Rates are passed by plain index.
    page->onDistanceOption(CEmployGeneralUI::kFirstDistanceTag + 2);
    EXPECT_TRUE(page->distanceOption(2)->isSelected());
    ASSERT_TRUE(page->autoConfirmButton()->isEnabled());
    // With no pair good enough the panel still closes, and a talk window says that nobody was
    // sent.
    page->confirmAutoPanel();
    EXPECT_TRUE(leader(0)->isIdle());
    EXPECT_TRUE(officer(1)->isIdle());
    EXPECT_TRUE(illustrations.shown.empty());
    EXPECT_EQ(talkShown(), "shown");
    EXPECT_EQ(recruittest::talkWords(), pagetext::formatTextPlain(CEmployGeneralUI::kNobodySentText));
    EXPECT_FALSE(page->autoPanel()->isVisible());
    // The any-chance choice sends the capital's idle officers, and the page lists who is left.
    tap(page->autoButton());
    // Option 4 is the any-chance choice, and both options are set again for the newly opened
    // panel.
    page->onRateOption(4);
    page->onDistanceOption(CEmployGeneralUI::kFirstDistanceTag + 2);
    // At least one pair must reach 0.01, otherwise the panel would again send nobody and the
    // checks below would fail for want of a fitting world.
    bool anyone = false;
    for (CGeneral* officerHere : {leader(0), officer(1)})
        for (void* g : itemsOf(page->candidateList()))
            anyone = anyone || getRecruitRate(officerHere, static_cast<CGeneral*>(g)) >= 0.01f;
    ASSERT_TRUE(anyone) << "the test world offers somebody a chance";
    page->confirmAutoPanel();
    // Exactly one illustration appears for the whole automatic run, the 27 of an employ work.
    EXPECT_EQ(illustrations.shown, std::vector<int>{27});
    EXPECT_NE(std::string(page->message()), "");
    EXPECT_LT(page->candidateList()->getItemCount(), 6) << "the sought candidates are no longer offered";
}

TEST_F(EmployPage, TheFramesGetThePagesByKind)
{
    cocos2d::Node* node = nullptr;
    CComboProtocol* pageInterface = nullptr;
    createTabPage(CEmployGeneralUI::kPageKind, node, pageInterface);
    EXPECT_EQ(node, page);
    // The cast converts the page to its interface base before comparing, since that base may lie
    // at another address than the page itself.
    EXPECT_EQ(pageInterface, static_cast<CComboProtocol*>(page));
}

} // namespace
