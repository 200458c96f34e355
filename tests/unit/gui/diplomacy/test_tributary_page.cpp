// The court's tributary page over the test world (camp 0 the player's, capital city 1): the tribute's points,
// the fame and office purchases, court enemies and armistices while the emperor sits in another camp's city,
// and the limits of the page's inputs; built from the shipped screen file and texts.
#include "../PageFixture.h"
#include "../RecruitPageSupport.h"

#include "common/OfficialManager.h"
#include "game/CTurnBased.h"
#include "game/CourtContribution.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/diplomacy/CTributaryuiUI.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/TabPages.h"
#include "platform/CPlatformSdk.h"
#include "ui/UIButton.h"
#include "ui/UISlider.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <cmath>
#include <vector>

namespace {

using recruittest::talkWords;

// Stands in for the platform and keeps the numbers in the order they are sent, so a test can check
// that a milestone was sent once or not at all.
class CourtMilestonePlatform : public CPlatformSdk {
public:
    void reportMilestone(int number) override { milestones.push_back(number); }
    std::vector<int> milestones;
};

// Opens the tributary page over the base world with money and extra officers for the player. The
// counters, the enemy list and the emperor's slot live in shared managers, so they are reset here
// or in TearDown to keep one test from changing the next.
class TributaryPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        CTributaryuiUI::registerPage();
        // No points and no flags at the start. A flag left set would make the first purchase of a
        // test count as the second of the month.
        counters().contribute = 0;
        court::resetCourtFlags(counters());
        city(1)->setMoney(50000);
        for (int id : {11, 21})
            city(1)->addOfficer(general(id));
        page = CTributaryuiUI::getInstance();
        ASSERT_NE(page, nullptr);
        // Shown after the officers have joined the capital, so that they are in the envoy list
        // when it is built.
        page->showPage(0);
    }
    void TearDown() override
    {
        CCampManager::getInstance()->getOfficialEnemies().clear();
        court::resetCourtFlags(counters());
        counters().contribute = 0;
        // Empties the emperor's slot, so that the next test starts with a court that has nobody in
        // it.
        CGeneralManager::getInstance()->getSlots()[CGeneralManager::kFigureheadId] = nullptr;
        CTributaryuiUI::destroyInstance();
        CTributaryuiUI::unregisterPage();
        PageTest::TearDown();
    }
    // A reference to the live counters: what a test writes here is what the court rules read next.
    static CCampaignCounters& counters() { return CCampManager::getInstance()->counters; }
    // Searches by the office's ID, which need not be its index in the table. Gives null if no
    // office has the ID, so callers with a fixed ID rely on the shipped table.
    static COfficial* office(int id)
    {
        COfficialManager* table = COfficialManager::getInstance();
        for (int i = 0; i < table->count(); ++i)
            if (table->getOfficial(i)->ID == id)
                return table->getOfficial(i);
        return nullptr;
    }
    // The court's emperor, seated in the city (null: in none).
    CGeneral* seatFigurehead(CCity* where)
    {
        CGeneral* figurehead = general(CGeneralManager::kFigureheadId);
        figurehead->city = where;
        return figurehead;
    }
    // The camp holds n towns: its own two and further cities below the minor sites' ids.
    void giveTowns(int n)
    {
        for (int k = static_cast<int>(camp(0)->getCities().size()); k < n; ++k)
            camp(0)->addCity(addExtraCity(5 + k, k % 20, 1 + k / 20));
    }
    // Clicks the envoy's row, as the player chooses him.
    void chooseEnvoy(CGeneral* envoy)
    {
        CGeneralListVertical* list = page->envoyList();
        for (int i = 0; i < list->getItemCount(); ++i)
            if (list->getItem(i) == envoy)
                list->onItemClicked(list->obtainRow(i), i);
        ASSERT_EQ(page->chosenGeneral(), envoy);
    }

    CTributaryuiUI* page = nullptr;
};

// Money counts in proportion to the base, so 1000 gives 100 points and 500 gives 50. An item adds
// its own points on top: 100 + 50 = 150 in the fifth case.
TEST(CourtRules, TributePointsAndTheEnvoysBonus)
{
    const int base = court::tributeMoneyBase(0);
    EXPECT_EQ(base, 1000);
    // The base grows by a tenth each year: 1000 × 1.1 × 1.1 × 1.1 = 1331.
    EXPECT_EQ(court::tributeMoneyBase(3), 1331);
    EXPECT_EQ(court::tributeMoneyBase(80), court::tributeMoneyBase(49)) << "the years stop counting at 49";
    CGameItem rich;
    // This item is worth a flat 1000 points; it is offered with no money, so the points come from
    // the item alone.
    rich.id = court::kRichItem;
    CGameItem tenth;
    tenth.id = 5;
    tenth.level = 10;
    struct Case {
        int money;
        const CGameItem* item;
        int points;
    };
    for (const Case& c : {Case{base, nullptr, 100}, Case{base / 2, nullptr, 50}, Case{0, &rich, 1000},
                          Case{0, &tenth, 50}, Case{base, &tenth, 150}, Case{0, nullptr, 0}})
        EXPECT_EQ(court::tributePoints(c.money, c.item, base), c.points) << c.money;
    // The bonus starts at 60 with the bare 0.005 and has reached its ceiling at 210, where it is
    // about 0.64. A value of 400 brings no more, and 40 brings none at all.
    EXPECT_FLOAT_EQ(court::envoyBonusRateFor(60), 0.005f);
    // 100 × 0.005 = 0.5, and the cut to a whole number leaves nothing.
    EXPECT_EQ(static_cast<int>(100 * court::envoyBonusRateFor(60)), 0) << "no bonus on 100 points";
    EXPECT_FLOAT_EQ(court::envoyBonusRateFor(210), std::tanh(0.75f) + 0.005f);
    EXPECT_FLOAT_EQ(court::envoyBonusRateFor(400), court::envoyBonusRateFor(210));
    EXPECT_EQ(court::envoyBonusRateFor(40), 0.f);
}

// A point of notoriety costs three points of contribution, so 12000 allows 4000 and 15002 allows
// 5000. The neighbouring inputs 15002 and 15003, like 10000 and 10001, pin the values on both
// sides of each threshold.
TEST(CourtRules, TheNotorietyLimitsFallAtTheirThresholds)
{
    EXPECT_EQ(court::notorietySliderLimit(15002), 5000);
    EXPECT_EQ(court::notorietySliderLimit(15003), 1666);
    EXPECT_EQ(court::notorietySliderLimit(12000), 4000);
    EXPECT_EQ(court::notorietyPadDivisor(10000), 3333);
    EXPECT_EQ(court::notorietyPadDivisor(10001), 3333);
    EXPECT_EQ(court::notorietyPadDivisor(9000), 3000);
}

TEST_F(TributaryPage, ThePageIsTheFramesKind15)
{
    cocos2d::Node* made = nullptr;
    CComboProtocol* combo = nullptr;
    createTabPage(CTributaryuiUI::kPageKind, made, combo);
    // SetUp has already created the page, so the factory must return that instance. Both out
    // parameters lead to the same object, once as a node and once as the page interface.
    EXPECT_EQ(made, page);
    EXPECT_EQ(combo, page);
}

// Sends three tributes: one accepted, one refused in the same month and one accepted after the
// flags are cleared. The envoy has to be chosen again each time, because confirming redraws the
// tab and drops him.
TEST_F(TributaryPage, ATributeIsTakenOnceAMonth)
{
    const int base = court::tributeMoneyBase();
    chooseEnvoy(officer(1));
    page->onMoneyEntered(base);
    EXPECT_EQ(page->money(), base);
    EXPECT_TRUE(page->confirmAllowed());
    page->confirmPage(0);
    const int first = counters().contribute;
    // The base sum gives 100 points, and the envoy's bonus can add to them, so the test sets a
    // lower bound.
    EXPECT_GE(first, 100);
    EXPECT_EQ(counters().iscontribute, 1);
    EXPECT_EQ(city(1)->getMoney(), 50000 - base);
    EXPECT_EQ(talkWords(), pagetext::formatTextPlain(9948, 0)) << "the emperor thanks the camp";

    chooseEnvoy(officer(1));
    page->onMoneyEntered(base);
    page->confirmPage(0);
    EXPECT_EQ(talkWords(), pagetext::formatTextPlain(9952, 0));
    EXPECT_EQ(counters().contribute, first) << "the refusal costs nothing";
    EXPECT_EQ(city(1)->getMoney(), 50000 - base);
    EXPECT_EQ(page->money(), 0) << "the tab is drawn anew";
    EXPECT_EQ(page->chosenGeneral(), nullptr);

    // Clears the flags through the turn object, without playing a whole month.
    CTurnBased::getInstance()->resetCourtFlags();
    EXPECT_EQ(counters().iscontribute, 0);
    chooseEnvoy(officer(1));
    page->onMoneyEntered(base);
    page->confirmPage(0);
    EXPECT_GT(counters().contribute, first) << "after the month end it is accepted";
}

TEST_F(TributaryPage, TheMonthEndClearsEveryCourtFlag)
{
    // All four flags are raised together, so one that the reset misses would leave the sum above
    // zero.
    counters().iscontribute = counters().isprestige = counters().isnotoriety = counters().isrank = 1;
    CTurnBased::getInstance()->resetCourtFlags();
    EXPECT_EQ(counters().iscontribute + counters().isprestige + counters().isnotoriety + counters().isrank, 0);
}

// 100 prestige and 100 notoriety cost 100 + 300 = 400 points. One point fewer refuses the whole
// order: neither half is bought and no points are taken.
TEST_F(TributaryPage, FameCostsOnePerPrestigeAndThreePerNotoriety)
{
    CGeneral* ruler = leader(0);
    // Enough notoriety for the purchase to take off the full 100.
    ruler->setTotalNotoriety(1000);
    struct Case {
        int points;
        bool bought;
    };
    for (const Case& c : {Case{400, true}, Case{399, false}}) {
        counters().contribute = c.points;
        // Read again in each round, because the first purchase has already changed both values.
        const int prestige = ruler->getTotalPrestige();
        const int notoriety = ruler->getTotalNotoriety();
        EXPECT_EQ(court::buyFame(camp(0), 100, 100, nullptr),
                  c.bought ? court::Outcome::Done : court::Outcome::TooFewPoints);
        EXPECT_EQ(counters().contribute, c.bought ? 0 : c.points);
        EXPECT_EQ(ruler->getTotalPrestige(), prestige + (c.bought ? 100 : 0));
        EXPECT_EQ(ruler->getTotalNotoriety(), notoriety - (c.bought ? 100 : 0));
    }
    // The page says the refusal through the camp's officer.
    counters().contribute = 399;
    page->resetAndSelectTab(CTributaryuiUI::kFame);
    page->onPrestigeEntered(100);
    page->onNotorietyEntered(100);
    chooseEnvoy(officer(1));
    page->confirmPage(0);
    EXPECT_EQ(talkWords(), pagetext::formatTextPlain(9953, 0));
}

// The ruler has 9000 notoriety but 12000 points pay for 4000, so the points are the limit that the
// maximum key finds.
TEST_F(TributaryPage, ThePadsAndSlidersKeepTheirLimits)
{
    leader(0)->setTotalNotoriety(9000);
    counters().contribute = 12000;
    page->resetAndSelectTab(CTributaryuiUI::kFame);
    page->openNotorietyPad();
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    ASSERT_NE(pad, nullptr);
    pad->pressKey(CNumberInputdlgUI::kMaximumKey);
    EXPECT_EQ(pad->getValue(), 4000);
    pad->pressKey(CNumberInputdlgUI::kOkKey);
    EXPECT_EQ(page->notoriety(), 4000);
    // 4000 is 120 % of the pad's divisor 3333, more than the slider can show, so it has to stop at
    // 100.
    EXPECT_EQ(page->slider(CTributaryuiUI::kFame, 0)->getPercent(), 100) << "120 % stops at the end";

    // Without points the limits are zero, and half of zero must leave both amounts at zero.
    counters().contribute = 0;
    page->resetAndSelectTab(CTributaryuiUI::kFame);
    page->onPrestigeSlider(50);
    page->onNotorietySlider(50);
    EXPECT_EQ(page->prestige(), 0);
    EXPECT_EQ(page->notoriety(), 0);

    city(1)->setMoney(0);
    page->resetAndSelectTab(CTributaryuiUI::kTribute);
    EXPECT_EQ(page->moneyLimit(), 0);
    page->onMoneyEntered(0);
    // With no money the limit is 0, so the percentage has to be set without dividing by it.
    EXPECT_EQ(page->slider(CTributaryuiUI::kTribute, 0)->getPercent(), 0);
}

TEST_F(TributaryPage, WithoutACapitalNoEnvoyIsListedAndNoMoneyPaid)
{
    // Shows that the list is filled at first, so that its being empty later proves the effect of
    // the missing capital.
    EXPECT_GT(page->envoyList()->getItemCount(), 0);
    camp(0)->setCapital(nullptr);
    page->resetAndSelectTab(CTributaryuiUI::kTribute);
    EXPECT_EQ(page->envoyList()->getItemCount(), 0);
    EXPECT_EQ(page->moneyLimit(), 0);
    camp(0)->setCapital(city(1));
}

// Tries the same purchase with 23 and then with 24 towns. Points are plentiful throughout, so the
// number of towns alone decides.
TEST_F(TributaryPage, TheNextOfficeNeedsItsTownsAndARulerOfficeFixesTheCountry)
{
    CourtMilestonePlatform platform;
    // The platform object is local to the test and installed as a bare pointer, so the former
    // instance is kept and put back at the end.
    CPlatformSdk* was = CPlatformSdk::setInstance(&platform);
    leader(0)->setOfficial(office(334));
    page->resetAndSelectTab(CTributaryuiUI::kOffice);
    ASSERT_EQ(page->nextOffice(), office(335));
    EXPECT_EQ(page->saleOffices().size(), 18u);
    counters().contribute = 1000000;

    giveTowns(23);
    EXPECT_EQ(court::buyOffice(camp(0), office(335), 7, nullptr), court::Outcome::TooFewTowns);
    EXPECT_EQ(leader(0)->getOfficial(), office(334));

    giveTowns(24);
    const int before = counters().contribute;
    EXPECT_EQ(court::buyOffice(camp(0), office(335), 7, nullptr), court::Outcome::Done);
    EXPECT_EQ(leader(0)->getOfficial(), office(335));
    // The country given with the order, 7, becomes the camp's country together with this office.
    EXPECT_EQ(camp(0)->getCountryId(), 7);
    EXPECT_EQ(counters().contribute, before - office(335)->ContributionsCost);
    EXPECT_EQ(counters().isrank, 1);
    // The milestone depends on the level in the shipped table, so the expectation is worked out
    // from it: one 10 for level 5, otherwise none.
    const bool levelFive = office(335)->Level == 5;
    EXPECT_EQ(platform.milestones, levelFive ? std::vector<int>{10} : std::vector<int>{});
    CPlatformSdk::setInstance(was);
    leader(0)->setOfficial(office(0));
}

TEST_F(TributaryPage, ALevelFiveOfficeSendsMilestone10)
{
    CourtMilestonePlatform platform;
    CPlatformSdk* was = CPlatformSdk::setInstance(&platform);
    COfficial* top = nullptr;
    // Takes the first level 5 office on sale, so the test does not depend on a particular ID.
    for (const auto& sale : court::purchasableOffices())
        if (COfficial* o = office(sale.id); o && o->Level == 5 && !top)
            top = o;
    ASSERT_NE(top, nullptr) << "the shipped table has offices of level 5 for sale";
    // Exactly the towns and the points that the office asks for, which shows that meeting both
    // limits is enough.
    giveTowns(court::townsForOffice(top->ID));
    counters().contribute = top->ContributionsCost;
    EXPECT_EQ(court::buyOffice(camp(0), top, 3, nullptr), court::Outcome::Done);
    EXPECT_EQ(platform.milestones, std::vector<int>{10});
    CPlatformSdk::setInstance(was);
    leader(0)->setOfficial(office(0));
}

// Checks the refusal twice, in the rules and through the page's messages, then moves the emperor
// to the player's capital and repeats both orders.
TEST_F(TributaryPage, CourtEnemiesAndArmisticesAreRefusedWhileAnotherCampHoldsTheEmperor)
{
    counters().contribute = 5000;
    // City 3 belongs to camp 1, so the court is in foreign hands.
    seatFigurehead(city(3));
    EXPECT_EQ(court::declareCourtEnemy(camp(0), camp(1)), court::Outcome::CourtHeld);
    EXPECT_EQ(court::imposeArmistice(camp(0), camp(1), camp(2)), court::Outcome::CourtHeld);
    EXPECT_EQ(counters().contribute, 5000);

    page->resetAndSelectTab(CTributaryuiUI::kCourtEnemy);
    CGeneralListVertical* leaders = page->leaderList();
    for (int i = 0; i < leaders->getItemCount(); ++i)
        if (leaders->getItem(i) == leader(1))
            leaders->onItemClicked(leaders->obtainRow(i), i);
    ASSERT_EQ(page->chosenGeneral(), leader(1));
    page->confirmPage(0);
    EXPECT_EQ(talkWords(), pagetext::formatTextPlain(25092, 0));
    page->resetAndSelectTab(CTributaryuiUI::kArmistice);
    // Each side is filled from its own table: opening a table decides which side the next pick
    // goes to.
    page->openSideTable(0);
    pickInTable(leader(1));
    page->openSideTable(1);
    pickInTable(leader(0));
    ASSERT_TRUE(page->confirmAllowed()) << "the player's own camp may be a side";
    page->confirmPage(0);
    EXPECT_EQ(talkWords(), pagetext::formatTextPlain(25158, 0));

    // In the player's capital the court acts: the enemy joins the list once, the armistice runs 12 months.
    seatFigurehead(city(1));
    EXPECT_EQ(court::declareCourtEnemy(camp(0), camp(1)), court::Outcome::Done);
    EXPECT_EQ(court::declareCourtEnemy(camp(0), camp(1)), court::Outcome::AlreadyEnemy);
    EXPECT_EQ(court::imposeArmistice(camp(0), camp(1), camp(2)), court::Outcome::Done);
    EXPECT_TRUE(CCampRelationManager::getInstance()->hasArmistice(camp(1), camp(2)));
    // The accepted declaration and the armistice take 1500 together and leave 3500. The second
    // declaration, answered with AlreadyEnemy, must not have cost anything.
    EXPECT_EQ(counters().contribute, 5000 - 1000 - 500);
    // The relations are held by a shared manager and TearDown does not touch them, so the
    // armistice is ended here.
    CCampRelationManager::getInstance()->setArmisticeMonths(camp(1), camp(2), 0);
}

TEST_F(TributaryPage, SwitchingTabsClearsEveryChoice)
{
    chooseEnvoy(officer(1));
    page->onMoneyEntered(10);
    // Proves that there is a complete choice to lose before the tabs are switched.
    ASSERT_TRUE(page->confirmAllowed());
    // Starts with tab 0, so choosing the tab on which the envoy and the money were entered has to
    // clear them as well.
    for (int tab = 0; tab < CTributaryuiUI::kTabs; ++tab) {
        page->resetAndSelectTab(tab);
        EXPECT_EQ(page->chosenGeneral(), nullptr);
        EXPECT_EQ(page->sideLeader(0), nullptr);
        EXPECT_FALSE(page->confirmAllowed()) << tab;
    }
    page->resetAndSelectTab(CTributaryuiUI::kCourtEnemy);
    for (int i = 0; i < page->leaderList()->getItemCount(); ++i)
        EXPECT_NE(static_cast<CGeneral*>(page->leaderList()->getItem(i))->getCamp(), camp(0))
            << "the court-enemy list never offers the player's own camp";
}

} // namespace
