// The military integration page: the preview equals the dismissal, prestige by the 500 men, units in
// training listed but not selectable.
#include "../PageFixture.h"

#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "game/GarrisonDismissal.h"
#include "general/CGeneral.h"
#include "gui/lists/CArmyListVertical.h"
#include "gui/military/CIntegrationUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// One garrison unit of type 1 with 1000 soldiers and 200 wounded stands in a capital of 5000
// people. The list is filled by open, so a test that changes the unit calls open again.
class IntegrationPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        unit().armyType = kType;
        unit().setSoldiers(1000);
        unit().setWounded(200);
        home()->setPeople(5000);
        page = CIntegrationUI::getInstance();
        ASSERT_NE(page, nullptr);
        page->attachPage(0, home(), 0);
        page->open();
    }
    void TearDown() override
    {
        officer(1)->getWork()->reset();
        // A confirmed dismissal waits for an answer in the query. It is closed before the page
        // that would receive the answer is destroyed.
        if (CQueryMissionUI* query = CQueryMissionUI::getInstance())
            query->closeQuery();
        CIntegrationUI::destroyInstance();
        PageTest::TearDown();
    }
    CCity* home() const { return city(1); }
    CArmyUnit& unit() const { return home()->getArmySlots()[kType]; }
    void choose() { page->onUnitSelected(&unit()); }
    // The full way of a dismissal: the amount from the number pad, the confirmation that raises
    // the query, then the answer, where 1 agrees and 0 cancels.
    void release(int n)
    {
        page->onAmountEntered(nullptr, n);
        page->confirmPage(0);
        page->onConfirmAnswered(1);
    }

    static constexpr int kType = 1;
    CIntegrationUI* page = nullptr;
};

TEST_F(IntegrationPage, TheWholeUnitPreviewEqualsTheDismissal)
{
    ASSERT_EQ(page->list()->getItemCount(), 1);
    choose();
    page->onButtonClicked(page->button(CIntegrationUI::kWholeUnitTag));
    EXPECT_EQ(page->amount(), 1200) << "soldiers and wounded";
    const GarrisonDismissal shown = page->preview();
    EXPECT_EQ(shown.soldiers, 1000);
    EXPECT_EQ(shown.wounded, 200);
    // The unit counts as dismissed when nobody is left in it, here 1000 + 200 men.
    EXPECT_EQ(page->previewUnits(), 1);
    page->confirmPage(0);
    page->onConfirmAnswered(1);
    EXPECT_EQ(unit().getSoldiers(), 0);
    EXPECT_EQ(unit().getWounded(), 0);
    // Wounded men return to the people as well, so the population ends at 6200.
    EXPECT_EQ(home()->getPeople(), 5000 + 1200);
    EXPECT_EQ(page->list()->getItemCount(), 0);
}

TEST_F(IntegrationPage, ANumberTakesTheWoundedFirstAsThePreviewSays)
{
    choose();
    // Of 300 men the 200 wounded go first and 100 soldiers make up the rest. The unit keeps 900
    // soldiers, so the preview counts no whole unit.
    page->onAmountEntered(nullptr, 300);
    EXPECT_EQ(page->preview().wounded, 200);
    EXPECT_EQ(page->preview().soldiers, 100);
    EXPECT_EQ(page->previewUnits(), 0);
    page->confirmPage(0);
    page->onConfirmAnswered(1);
    EXPECT_EQ(unit().getWounded(), 0);
    EXPECT_EQ(unit().getSoldiers(), 900);
    // A pad answer of 0 or less changes nothing; a cancelled query neither.
    choose();
    page->onAmountEntered(nullptr, 0);
    EXPECT_EQ(page->amount(), 0);
    page->onAmountEntered(nullptr, 50);
    page->confirmPage(0);
    page->onConfirmAnswered(0);
    EXPECT_EQ(unit().getSoldiers(), 900);
}

TEST_F(IntegrationPage, TheLeaderLosesAPointOfPrestigeForEvery500Men)
{
    // The loss is the number of men divided by 500 and rounded down: 999 men cost one point, 1000
    // cost two.
    for (const auto& [men, loss] : {std::pair{499, 0}, {500, 1}, {999, 1}, {1000, 2}}) {
        SCOPED_TRACE(men);
        // Each round refills the unit, reopens the page and resets the prestige, because the round
        // before has used them up.
        unit().setSoldiers(2000);
        unit().setWounded(0);
        page->open();
        choose();
        leader(0)->prestige = 100;
        release(men);
        EXPECT_EQ(leader(0)->prestige, 100 - loss);
    }
}

TEST_F(IntegrationPage, AUnitInTrainingIsListedButCannotBeChosen)
{
    officer(1)->getWork()->startTraining(&unit(), 1);
    // Checks the premise: without a trainer the marked row below would prove nothing about
    // training.
    ASSERT_FALSE(CArmyListVertical::trainersOf(home(), &unit()).empty());
    page->open();
    ASSERT_EQ(page->list()->getItemCount(), 1);
    EXPECT_TRUE(page->list()->isIndexMarked(0));
}

TEST_F(IntegrationPage, WithoutACityThePlayersCapitalIsUsed)
{
    page->attachPage(0, nullptr, 0);
    page->open();
    EXPECT_EQ(page->city(), home());
}

} // namespace
