// The transport page: the marks for safety and arrival, the food pad's range, the start of the escort's work
// with what it takes from the city, the rule asked again on a forced confirm, a city table closed without a
// choice, and the transport flow answered when the page closes.
#include "../PageFixture.h"

#include "city/MilitaryLinks.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "general/works/TransportWorkData.h"
#include "general/CGeneral.h"
#include "gui/framework/PageMarkup.h"
#include "gui/military/CTransportUI.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <string>

namespace {

// The stock set here is what the tests subtract from: 3000 men in slot 1, 50000 money and 2000000
// food. Change a figure and the remainders expected after a confirm change with it.
class TransportPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        ASSERT_TRUE(loadTinyRoad());
        for (int type = 1; type <= 31; ++type)
            home()->getArmySlots()[type].soldiers = 0;
        home()->getArmySlots()[1].soldiers = 3000;
        home()->money = 50000;
        home()->food = 2000000;
        page = CTransportUI::getInstance();
        ASSERT_NE(page, nullptr);
        director.runningScene()->addChild(page);
        page->attachPage(0, home(), 0);
        page->showPage(0);
    }
    void TearDown() override
    {
        for (CGeneral* g : home()->getOfficerList())
            g->getWork()->reset();
        for (int type = 1; type <= 31; ++type)
            home()->getArmySlots()[type].soldiers = 0;
        // Runs after every test, also those that never installed the flow page, so that a later
        // test does not find the transport flow still answered by this page.
        CTransportUI::installFlowPage(false);
        CTransportUI::destroyInstance();
        PageTest::TearDown();
    }
    CCity* home() const { return city(1); }
    CCity* other() const { return city(2); }
    // City 2 as the target, officer 11 as the escort and 500 men of the first garrison unit.
    void loadEscort()
    {
        // Taking 500 of the 3000 men leaves 2500 once the work starts. Until a confirm the city's
        // slot keeps its full count.
        page->pickTarget(other());
        page->chooseEscort(officer(1));
        page->addUnit(home()->getArmySlots()[1], 500);
    }

    CTransportUI* page = nullptr;
};

// The rows sit on the edges of the steps. For safety, 200 and 200 still earn one mark, while a
// single point more at the source earns two; two cities at 1000 reach five, and two at zero get
// none.
TEST(TransportMarks, SafetyAndArrivalTables)
{
    struct Safety {
        int source, target, marks;
    };
    for (const Safety& row : {Safety{1000, 1000, 5}, Safety{0, 0, 0}, Safety{150, 50, 1}, Safety{200, 200, 1},
                              Safety{201, 200, 2}}) {
        SCOPED_TRACE(row.source);
        EXPECT_EQ(CTransportUI::safetyMarks(row.source, row.target), row.marks);
    }
    struct Arrival {
        float share;
        int marks;
    };
    // A share of 0.9 stays at four marks and 0.95 has five; 0.6 gives three and 0.5 two. Unlike
    // safety, the lowest share still shows one mark.
    for (const Arrival& row : {Arrival{0.95f, 5}, Arrival{1.0f, 5}, Arrival{0.9f, 4}, Arrival{0.6f, 3},
                               Arrival{0.5f, 2}, Arrival{0.3f, 1}, Arrival{0.f, 1}}) {
        SCOPED_TRACE(row.share);
        EXPECT_EQ(CTransportUI::arrivalMarks(row.share), row.marks);
    }
}

// Before a target is picked, panel 101 holds a fixed text in place of a city name, the info line
// is dashes and the confirm is refused.
TEST_F(TransportPage, AFreshPageNamesItsSourceAndWaitsForATarget)
{
    EXPECT_EQ(page->panelText(100), home()->getName());
    EXPECT_EQ(page->panelText(101), pagetext::formatTextPlain(134));
    EXPECT_EQ(page->panelText(10), "0");
    EXPECT_EQ(page->infoText(5), "---");
    EXPECT_FALSE(page->confirmAllowed());
    std::vector<CCity*> targets;
    // The list of targets is built from the source city alone, without the page. City 2 must be in
    // it and city 3 must not.
    CTransportUI::collectTargets(targets, home());
    EXPECT_NE(std::find(targets.begin(), targets.end(), other()), targets.end());
    EXPECT_EQ(std::find(targets.begin(), targets.end(), city(3)), targets.end()) << "another camp's city";
}

TEST_F(TransportPage, TheFoodPadRunsFromWhatTheMenEatToTheLimit)
{
    loadEscort();
    // Guards the checks below: with a need of zero, the lower end of the pad would not show that
    // the men's own food is counted.
    ASSERT_GT(page->requiredFood(), 0);
    EXPECT_EQ(page->foodPadRange(), std::make_pair(page->requiredFood(), CTransportUI::kFoodLimit));
    // The number typed is the whole load, not an addition. Entering the need plus 8000 shows that
    // total in panel 12, and extraFood() gives back the 8000 above what the men eat.
    const int entered = page->requiredFood() + 8000;
    page->onFoodEntered(entered);
    EXPECT_EQ(page->panelText(12), std::to_string(entered));
    EXPECT_EQ(page->extraFood(), 8000);
    EXPECT_EQ(page->panelText(16), "500");
    EXPECT_NE(page->infoText(7), "---") << "an escort chosen: the arrival is marked";
}

TEST_F(TransportPage, ConfirmStartsTheEscortsWorkAndTakesTheLoadFromTheCity)
{
    loadEscort();
    page->onMoneyEntered(20000);
    // Read before the confirm, while the load is still on the page. No extra food was entered, so
    // this is exactly what the city must lose.
    const int food = page->requiredFood();
    ASSERT_TRUE(page->confirmAllowed());
    page->setReturnTicked(false);
    page->confirmPage(0);
    CWork* work = officer(1)->getWork();
    EXPECT_EQ(work->type, 11);
    const TTransportData* data = work->data<TTransportData>();
    ASSERT_NE(data, nullptr);
    // The tick was taken off above, and the work then stores 1: the field is not a plain copy of
    // the tick.
    EXPECT_EQ(data->returnHome, 1);
    EXPECT_EQ(data->target, other());
    // 50000 less the 20000 entered leaves 30000, and 3000 men less 500 leave 2500.
    EXPECT_EQ(home()->money, 30000);
    EXPECT_EQ(home()->food, 2000000 - food);
    EXPECT_EQ(home()->getArmySlots()[1].soldiers, 2500);
    EXPECT_EQ(illustrations.shown, std::vector<int>{CTransportUI::kIllustration});
    EXPECT_NE(page->illustrationText().find(pagetext::fullName(officer(1))), std::string::npos)
        << page->illustrationText();
    EXPECT_NE(page->illustrationText().find(other()->getName()), std::string::npos) << page->illustrationText();
}

TEST_F(TransportPage, AForcedConfirmWithTooLittleFoodStartsNothing)
{
    loadEscort();
    ASSERT_TRUE(page->confirmAllowed());
    // One unit below the need, changed in the city without telling the page, so the page has had
    // no call in which to turn its button off.
    home()->food = page->requiredFood() - 1;
    // The button was enabled on the earlier state: the rule is asked again.
    page->confirmPage(0);
    EXPECT_TRUE(officer(1)->isIdle());
    EXPECT_EQ(home()->getArmySlots()[1].soldiers, 3000);
    EXPECT_TRUE(illustrations.shown.empty());
    // The refusal's words count nothing.
    const std::string words = pagetext::formatTextPlain(CTransportUI::kShortFoodText);
    EXPECT_EQ(words.find("????"), std::string::npos) << words;
    EXPECT_EQ(words.find_first_of("0123456789"), std::string::npos) << words;
}

TEST_F(TransportPage, ACityTableClosedWithoutAChoiceKeepsTheSource)
{
    cocos2d::Node* root = nullptr;
    // The root has no name to look up, so it is known by having both a child tagged 0 and one
    // tagged 303. The button that opens the table is tagged 0 inside the first of these.
    for (cocos2d::Node* child : page->getChildren())
        if (child->getChildByTag(0) && child->getChildByTag(303))
            root = child;
    ASSERT_NE(root, nullptr);
    tap(dynamic_cast<cocos2d::ui::Button*>(root->getChildByTag(0)->getChildByTag(0)));
    CGameElementList* table = CGameElementList::getCityList();
    ASSERT_TRUE(table && table->isOpen());
    table->cancel();
    EXPECT_EQ(page->sourceCity(), home());
    EXPECT_EQ(page->panelText(100), home()->getName());
    // The same outcome asked directly: a null city means that nothing was chosen and must not
    // replace the source.
    page->pickSource(nullptr);
    EXPECT_EQ(page->sourceCity(), home());
}

TEST_F(TransportPage, TheFlowHearsNothingGoesWhenThePageCloses)
{
    CTransportUI::registerPage();
    CTransportUI::installFlowPage(true);
    int answers = 0;
    // A marker that is never dereferenced. It differs from null, so the null expected at the end
    // can only have been written by the callback.
    const CTroops* troops = reinterpret_cast<const CTroops*>(1);
    // The callback holds references to this test's locals, so the page has to give its answer
    // before the test returns. Closing does that, with null troops for "nothing goes", and a
    // second close must not call it again.
    militaryui::transportPage().open(home(), other(), [&](const militaryui::TTransportChoice& choice) {
        ++answers;
        troops = choice.troops;
    });
    EXPECT_EQ(page->sourceCity(), home());
    EXPECT_EQ(page->targetCity(), other());
    page->closePage(nullptr, 0);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(troops, nullptr);
    page->closePage(nullptr, 0);
    EXPECT_EQ(answers, 1) << "answered once";
    // TearDown turns the flow page off but does not unregister it, so the test undoes its own
    // registration.
    CTransportUI::unregisterPage();
}

} // namespace
