// The main screen's answers to the ruler's questions: the three questions, the country title table and the
// announcement of the leader's office.
#include "MainScreenFixture.h"

#include <vector>

#include "city/MainScreenRuler.h"
#include "common/OfficialManager.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/RecordCellText.h"
#include "world/CCamp.h"

namespace mainscreentest {
namespace {

// The question box, the talk box and the title table are shared instances fetched anew for each
// test. The talk box is hidden at the start, so that finding it visible later proves the tested
// call opened it.
class RulerScreensTest : public MainScreenTest {
protected:
    void SetUp() override
    {
        MainScreenTest::SetUp();
        query = CQueryMissionUI::getInstance();
        talk = CCommonTalkUI::getInstance();
        table = CGameElementList::getCountryList();
        ASSERT_NE(query, nullptr);
        ASSERT_NE(talk, nullptr);
        ASSERT_NE(table, nullptr);
        talk->hide();
    }

    static COfficial* office(int id) { return COfficialManager::getInstance()->getOfficial(id); }
    // The list hands out its elements as void pointers, so the cast holds only for lists of the
    // country title table. The order of the list is kept.
    static std::vector<int> titlesOf(const std::vector<void*>& elements)
    {
        std::vector<int> ids;
        for (void* e : elements)
            ids.push_back(static_cast<TCountryTitleRecord*>(e)->titleId);
        return ids;
    }

    CQueryMissionUI* query = nullptr;
    CCommonTalkUI* talk = nullptr;
    CGameElementList* table = nullptr;
};

TEST_F(RulerScreensTest, TheTitleTableCannotBeCancelledAndMarksTheTitlesOfOtherRulers)
{
    // Camp 1's leader rules under title 5; camp 2 has title 7 but no ruler office, so 7 stays free.
    leader(1)->setOfficial(office(336));
    camp(1)->setCountry(5);
    camp(2)->setCountry(7);
    int closed = 0;
    // The callback counts into a local variable by reference, so it has to run before the test
    // returns. It runs when a title is settled, not when the table opens.
    rulerquestions::currentScreens().chooseCountryTitleForOffice(camp(0), [&] { ++closed; });
    ASSERT_TRUE(table->isOpen());
    EXPECT_FALSE(table->isCancelable());
    std::vector<void*> all;
    std::vector<void*> marked;
    table->getInnerList()->getAllItems(all);
    table->getInnerList()->getMarkedItems(marked);
    // A title held by another ruler stays in the list and is only marked, so the full count
    // includes title 5.
    EXPECT_EQ(all.size(), 63u);
    EXPECT_EQ(titlesOf(marked), std::vector<int>{5});

    // Confirming with nothing chosen keeps it open; a chosen title is the camp's.
    table->confirm(false);
    EXPECT_TRUE(table->isOpen());
    EXPECT_EQ(closed, 0);
    // The selection takes a position counted from 0 while title ids start at 1, so position 8
    // gives the camp title 9.
    table->getInnerList()->addToSelection(8);
    table->confirm(false);
    EXPECT_FALSE(table->isOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(camp(0)->contryid, 9);
}

TEST_F(RulerScreensTest, AnAnnouncementRecordsRulerOfficesBelowTheSupremeOne)
{
    struct Case {
        int office;
        std::vector<int> steps; // of the kind 7 events recorded
    };
    // Office 335 records step 0 and 336 records step 1. Offices 337 and 1 record nothing, yet the
    // talk box opens and the callback runs for them too.
    for (const Case& c : {Case{335, {0}}, Case{336, {1}}, Case{337, {}}, Case{1, {}}}) {
        // Without the clear, the events of the case before would be counted among the steps of
        // this one.
        GameEventInfoManager::getInstance()->clear();
        leader(0)->setOfficial(office(c.office));
        camp(0)->setCountry(3);
        int closed = 0;
        announceRulerOffice(camp(0), [&] { ++closed; });
        EXPECT_TRUE(talk->isVisible()) << c.office;
        std::vector<int> steps;
        for (const GameEventInfo& e : GameEventInfoManager::getInstance()->events) {
            EXPECT_EQ(e.kind, 7);
            EXPECT_EQ(e.parame0, leader(0)->getId());
            EXPECT_EQ(e.parame2, 3);
            // The date is packed into one number, with 200 in the upper sixteen bits and 1 in the
            // lower: 200 * 65536 + 1 = 13107201.
            EXPECT_EQ(e.date, (200 << 16) | 1);
            steps.push_back(e.parame1);
        }
        EXPECT_EQ(steps, c.steps) << c.office;
        talk->closeBox();
        EXPECT_EQ(closed, 1) << c.office;
    }
}

// Through the turn's own queue: the box holds the turn, and a camp without a country is given one.
TEST_F(RulerScreensTest, APromotionWaitsInTheTalkBoxAndGivesTheCampACountry)
{
    camp(0)->setCountry(0);
    leader(0)->setOfficial(office(336));
    CTurnBased* turn = CTurnBased::getInstance();
    // The flag is raised first so that its fall to 0 shows the announcement holding the turn, and
    // its return to 1 shows that closing the box lets it go on.
    turn->continueFlag = 1;
    rulerquestions::announcePromotion(camp(0), office(335));
    EXPECT_TRUE(talk->isVisible());
    EXPECT_EQ(turn->continueFlag, 0);
    // Which country is given is left open; it only has to be a title above 0, since 0 stands for
    // none here.
    EXPECT_GT(camp(0)->getCountryId(), 0);
    talk->closeBox();
    EXPECT_EQ(turn->continueFlag, 1);
    EXPECT_FALSE(rulerquestions::open());
}

TEST_F(RulerScreensTest, NoToAnyQuestionChangesNothing)
{
    leader(0)->setOfficial(office(335));
    camp(0)->setCountry(4);
    // The three questions run on the same camp without a reset, so a change made by one refusal
    // would also show in the next round.
    for (auto question : {rulerquestions::Question::TakeSupremeOffice, rulerquestions::Question::FoundCountry,
                          rulerquestions::Question::ProclaimSupremeOffice}) {
        int closed = 0;
        rulerquestions::currentScreens().ask(question, camp(0), [&] { ++closed; });
        EXPECT_TRUE(query->isVisible());
        EXPECT_EQ(closed, 0);
        query->pressButton(CQueryMissionUI::kCancelTag);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(query->isVisible());
        EXPECT_FALSE(table->isOpen());
        EXPECT_EQ(leader(0)->getOfficial(), office(335));
        EXPECT_EQ(camp(0)->getCountryId(), 4);
        EXPECT_TRUE(GameEventInfoManager::getInstance()->events.empty());
    }
}

TEST_F(RulerScreensTest, YesToTheFigureheadsOfferMakesTheLeaderSupreme)
{
    leader(0)->setOfficial(office(336));
    camp(0)->setCountry(4);
    int closed = 0;
    // The leader starts at office 336, so the 337 found afterwards can only come from the answer.
    rulerquestions::currentScreens().ask(rulerquestions::Question::TakeSupremeOffice, camp(0), [&] { ++closed; });
    query->pressButton(CQueryMissionUI::kOkTag);
    EXPECT_EQ(leader(0)->getOfficial(), office(337));
    // The size is asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(GameEventInfoManager::getInstance()->events.size(), 1u);
    const GameEventInfo& e = GameEventInfoManager::getInstance()->events.front();
    EXPECT_EQ(e.kind, 8);
    EXPECT_EQ(e.parame0, leader(0)->getId());
    EXPECT_EQ(e.parame1, 0);
    EXPECT_EQ(e.parame2, 4);
    // The picture passes at once without its screen, and the turn goes on.
    EXPECT_EQ(closed, 1);
}

TEST_F(RulerScreensTest, YesToProclaimingAsksForATitleFirst)
{
    leader(0)->setOfficial(office(336));
    int closed = 0;
    rulerquestions::currentScreens().ask(rulerquestions::Question::ProclaimSupremeOffice, camp(0), [&] { ++closed; });
    query->pressButton(CQueryMissionUI::kOkTag);
    ASSERT_TRUE(table->isOpen());
    // The caller must still be waiting here: the yes closes the question, but the callback may run
    // only once the title is chosen and the office given.
    EXPECT_EQ(closed, 0);
    table->getInnerList()->addToSelection(11);
    table->confirm(false);
    EXPECT_EQ(camp(0)->getCountryId(), 12);
    EXPECT_EQ(leader(0)->getOfficial(), office(337));
    ASSERT_EQ(GameEventInfoManager::getInstance()->events.size(), 1u);
    // Step 2 tells this way to the supreme office from accepting the figurehead's offer, which
    // records 0. The country in the event is 12, from position 11, so the title was set before the
    // event was recorded.
    EXPECT_EQ(GameEventInfoManager::getInstance()->events.front().parame1, 2);
    EXPECT_EQ(GameEventInfoManager::getInstance()->events.front().parame2, 12);
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace mainscreentest
