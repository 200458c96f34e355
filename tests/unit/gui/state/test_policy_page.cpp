// The city policy page over the test world: city 2 is the player's city of the main sub-camp beside the
// capital (city 1). What a row, a slider, a pad or a box leaves pending, what the changes check sees, what a
// confirm stores and copies, and the army rows a city's technologies and attributes give.
#include "../PageFixture.h"
#include "../RecruitPageSupport.h"

#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/pages/PageWidgets.h"
#include "gui/state/CPolicyUI.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CitySpecialAttribute.h"
#include "world/CitySpecialAttributeEffects.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"
#include "ui/UISlider.h"

#include <algorithm>
#include <memory>

namespace {

// Exercises the policy page between a city's stored policy and the pending values the widgets
// hold. showCity loads the stored policy, handlers change only the pending side, hasChanges
// compares the two, and applyPolicy or confirmPage writes back. The fixture stores targets equal
// to the city's present levels, so a freshly opened page has no change, and many tests rely on
// that starting point. Confirming, closing or right-clicking must also release a march that waits
// on the page's close delegate. The tests share one page instance and global tables, so whatever
// they alter there is put back.
class PolicyPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        CPolicyUI::registerPage();
        // Level 0 and level 1 limits that the copies scale between; every development below its limit.
        std::vector<TCityLevel> levels(2);
        // Each limit of row 1 but the people's is half again that of row 0, such as 1000 and 1500
        // for agriculture, so a target copied from a level 0 city to a level 1 city grows by half.
        for (int n = 0; n < 2; ++n) {
            levels[n].AgricultureLimit = 1000 + 500 * n;
            levels[n].BusinessLimit = 2000 + 1000 * n;
            levels[n].IrrigationLimit = 1000 + 500 * n;
            levels[n].DefenceLimit = 2000 + 1000 * n;
            levels[n].SafetyLimit = 800 + 400 * n;
            levels[n].PeopleLimit = 500000;
        }
        CCityLevelTable::instance().setRows(levels);
        CCity* c = home();
        c->setAgriculture(300);
        c->setBusiness(500);
        c->setIrrigation(200);
        c->setDefence(400);
        c->setSafety(300);
        c->setSupport(250);
        c->setFood(50000);
        c->setMoney(20000);
        // Both taxes are stored as fractions in single precision, while the page works in whole
        // percents; the tax tests depend on that conversion being exact both ways.
        c->moneytax = 0.15f;
        c->foodtax = 0.15f;
        // A stored policy the page shows unchanged: the targets at the levels.
        TCityPolicy& p = c->policy;
        // A target below its level would be raised to the level on showing, and the page would
        // then open with a change already pending.
        p.agriculture = 300, p.business = 500, p.irrigation = 200, p.defend = 400, p.safety = 300, p.support = 250;
        page = CPolicyUI::getInstance();
        ASSERT_NE(page, nullptr);
        open(c);
    }
    void TearDown() override
    {
        // The page is destroyed while its kind is still registered and before the base fixture
        // removes the cities it refers to.
        CPolicyUI::destroyInstance();
        CPolicyUI::unregisterPage();
        PageTest::TearDown();
    }
    CCity* home() const { return city(2); }
    // The page in its frame on the city, as command 501 opens it.
    void open(CCity* c)
    {
        openMapFrameMenu(CPolicyUI::kMapFrameRow, c, 0);
        // One frame is run so the page is laid out before a test reads it.
        director.frames(1);
    }
    bool confirmEnabled() const { return getFrameButton(0) && getFrameButton(0)->isEnabled(); }
    // City 3 joins the player's camp at level 1: its limits are half again city 2's.
    CCity* secondCity()
    {
        CCity* other = city(3);
        // The city must leave one camp's list, change its own camp pointer and join the other
        // list, or the two sides would disagree about its owner. The erase relies on city 3 being
        // in camp 1's list at this point.
        camp(1)->getCities().erase(std::find(camp(1)->getCities().begin(), camp(1)->getCities().end(), other));
        other->setCamp(camp(0));
        camp(0)->getCities().push_back(other);
        // Level 1 selects the second row of limits, which the copy test needs for its scaling.
        other->dim = 1;
        return other;
    }

    CPolicyUI* page = nullptr;
};

TEST_F(PolicyPage, TheFactoryGivesKindTwoAndTheFrameShowsTheCityUnchanged)
{
    cocos2d::Node* made = nullptr;
    CComboProtocol* madeInterface = nullptr;
    createTabPage(2, made, madeInterface);
    EXPECT_EQ(made, page);
    // The same object is returned through two base pointers, so the interface is compared after a
    // cast.
    EXPECT_EQ(madeInterface, static_cast<CComboProtocol*>(page));
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->currentCity(), home());
    EXPECT_EQ(page->textAt({10, 0, 10, 0}), home()->getName());
    EXPECT_EQ(page->textAt({0, 2, 0}), pagetext::text(CPolicyUI::kNoneText)) << "no attack target stored";
    EXPECT_EQ(page->textAt({0, 5, 0}), "---");
    EXPECT_EQ(page->textAt({0, 7, 0}), "---");
    EXPECT_TRUE(page->entrustedBox()->isSelected());
    EXPECT_FALSE(confirmEnabled()) << "nothing was changed";
    EXPECT_FALSE(page->hasChanges());
    // Targets stored below the levels show the levels: a change the player may confirm.
    home()->policy.business = 0;
    open(home());
    EXPECT_EQ(page->pendingValue(1), 500);
    EXPECT_TRUE(confirmEnabled());
}

// The development rows: the pad's answer at exactly the current level, the slider's below it.
TEST_F(PolicyPage, ARowGivenItsCurrentLevelKeepsTheBonusForTheFourWorksAndTheLevelForTheRest)
{
    CCity* c = home();
    // Attribute bonuses would add to rows 0..3; the fixture's city has none, so the bonus is 0 and the two
    // ways agree there: what differs is checked on the rows' minimum and on the reserves.
    struct Case {
        int row;
        int typed;
        int expectedFromPad;
        int sliderPercent;
        int expectedFromSlider;
    };
    // The slider turns a percentage of the row's limit into a target but never goes below the
    // present level: 10 % of 1000 is 100, so row 0 stays at 300. Row 5 shows that it also moves in
    // steps, for 35 % of 1000 would be 350 and 300 is expected. The two reserves have no level to
    // hold them up, so the pad may store even 99.
    const Case cases[] = {
        {0, 300, 300 + c->getAgricultureBonus(), 10, 300},  // 10 % of 1000 is below the level 300
        {1, 500, 500 + c->getBusinessBonus(), 50, 1000},    // 50 % of 2000
        {2, 200, 200 + c->getIrrigationBonus(), 0, 200},
        {3, 400, 400 + c->getDefenceBonus(), 80, 1600},
        {4, 300, 300, 20, 300},                             // 160 is below the safety 300: it snaps back
        {5, 250, 250, 35, 300},                             // 35 % of 1000 support
        {6, 12345, 12345, 50, 150000},                      // the reserves take any value
        {7, 99, 99, 33, 33000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("row " + std::to_string(k.row));
        // The pad's answer carries only a number. The row it belongs to is the one whose button
        // was pressed last, so this call has to come first.
        page->onDevelopmentButton(k.row);
        page->onDevelopmentPadResult(k.typed);
        EXPECT_EQ(page->pendingValue(k.row), k.expectedFromPad);
        page->onDevelopmentSlider(k.row, k.sliderPercent);
        EXPECT_EQ(page->pendingValue(k.row), k.expectedFromSlider);
    }
}

int bonusOf40(const CCity*, int kind)
{
    // Only the four kinds asked for by the works get the 40; a zero for the rest keeps other
    // figures of the city unchanged while the test runs.
    return kind == 0 || kind == 1 || kind == 30 || kind == 32 ? 40 : 0;
}

TEST_F(PolicyPage, TheWorksBonusCountsOnlyThroughThePad)
{
    // The sample's attributes change no figure: attribute 179 is given the last effect slot for the test, its
    // effect a bonus of 40 to the four works.
    auto& table = const_cast<CCitySpecialAttributeTable&>(getCitySpecialAttributeTable());
    TCitySpecialAttribute* record = table.find(179);
    ASSERT_NE(record, nullptr);
    // The attribute table is global and outlives the test, so the record's own function is kept to
    // be restored at the end.
    const int function = record->function;
    record->function = kLastCityAttributeEffect;
    // Taken after the record has been pointed at the last slot, so this is the effect that slot
    // held before the test's own replaced it.
    const CityAttributeEffect before = findCityAttributeEffect(record->function);
    setCityAttributeEffect(record->function, &bonusOf40);
    CCity* c = home();
    // An attribute needs both its id in a slot and the flag of the same slot set to 1 to take
    // effect.
    c->staticSpecialAttributes[0] = record->id;
    c->specialattributes[0] = 1;
    page->showCity(c);
    const int levels[4] = {300, 500, 200, 400};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        page->onDevelopmentButton(row);
        page->onDevelopmentPadResult(levels[row]);
        // Typing the present level gives the level plus the bonus, 300 + 40 = 340 for row 0. The
        // slider at 0 then falls back to the bare 300.
        EXPECT_EQ(page->pendingValue(row), levels[row] + 40);
        page->onDevelopmentSlider(row, 0);
        EXPECT_EQ(page->pendingValue(row), levels[row]);
    }
    // The effect goes back first, while record->function still names the borrowed slot. Restoring
    // the function before this would write the old effect into the wrong slot.
    setCityAttributeEffect(record->function, before);
    record->function = function;
    c->staticSpecialAttributes[0] = 0;
    c->specialattributes[0] = 0;
}

TEST_F(PolicyPage, TaxesShowTheStoredPercentMoveInFivesAndReloadUnchangedForEveryStep)
{
    EXPECT_EQ(page->moneyTaxPercent(), 15) << "a stored 0.15 shows 15";
    EXPECT_EQ(page->textAt({10, 1, 17}), pagetext::formatTextPlain(CPolicyUI::kTaxText, 15));
    EXPECT_EQ(page->taxSlider(true)->getMaxPercent(), 70);
    // Values drop to the next lower multiple of five and stop at 70: 37 gives 35, 69 gives 65, 4
    // gives 0 and 95 gives 70. The slider's handle must be moved to the resulting value as well.
    const std::pair<int, int> moves[] = {{37, 35}, {70, 70}, {4, 0}, {69, 65}, {95, 70}};
    for (const auto& [percent, shown] : moves) {
        page->onTaxSlider(true, percent);
        EXPECT_EQ(page->moneyTaxPercent(), shown) << percent;
        EXPECT_EQ(page->taxSlider(true)->getPercent(), shown);
    }
    // Every rate the sliders can store reads back as itself: the page opened again offers no confirm.
    for (int percent = 0; percent <= 70; percent += 5) {
        SCOPED_TRACE(percent);
        page->showCity(home());
        page->onTaxSlider(true, percent);
        page->onTaxSlider(false, percent);
        // A full round trip: the percent becomes a stored fraction, the page is loaded again and
        // must find the same percent. If one step read back a point lower, merely opening the page
        // would look like a change.
        page->applyPolicy();
        EXPECT_EQ(CPolicyUI::storedTaxPercent(home()->moneytax), percent);
        page->showCity(home());
        EXPECT_EQ(page->moneyTaxPercent(), percent);
        EXPECT_EQ(page->foodTaxPercent(), percent);
        EXPECT_FALSE(page->hasChanges());
        EXPECT_FALSE(confirmEnabled());
    }
    // In double precision the stored 35, 45, 65 and 70 would read back one lower.
    for (int percent : {35, 45, 65, 70})
        EXPECT_EQ(CPolicyUI::storedTaxPercent(static_cast<float>(percent) / 100.0f), percent);
}

TEST_F(PolicyPage, EachFieldGroupCountsAsAChange)
{
    CCity* neighbour = city(3);
    struct Case {
        const char* group;
        std::function<void()> change;
    };
    // Each entry alters a single group, so a group left out of the comparison fails under its own
    // name. The army type entry works from the other side: it changes the stored policy in row 9
    // and leaves the page's pending row as it was.
    const Case cases[] = {
        {"mode", [&] { page->directBox()->setSelected(true), page->entrustedBox()->setSelected(false); }},
        {"attack target", [&] { page->chooseAttackTarget(neighbour); }},
        {"development", [&] { page->onDevelopmentSlider(3, 90); }},
        {"food reserve", [&] { page->onDevelopmentSlider(6, 10); }},
        {"money reserve", [&] { page->onDevelopmentSlider(7, 10); }},
        {"send food", [&] { page->sendFoodBox()->setSelected(true); }},
        {"army amount", [&] { page->onArmySlider(0, 10); }},
        {"army type", [&] { page->onRemoveRowsClicked(), home()->policy.armyTypePolicy[9].first = 3; }},
        {"employ", [&] { page->employBox()->setSelected(!page->employBox()->isSelected()); }},
        {"transport target", [&] { page->chooseTransportTarget(city(1)); }},
        {"money tax", [&] { page->onTaxSlider(true, 40); }},
        {"food tax", [&] { page->onTaxSlider(false, 40); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        page->showCity(home());
        // Showing the city again drops the pending edits of the entry before. Without this check a
        // leftover change could make the next entry pass for the wrong reason.
        ASSERT_FALSE(page->hasChanges());
        c.change();
        EXPECT_TRUE(page->hasChanges());
        // Undoes the one entry that writes to the stored policy; the others touch only the page,
        // which is reloaded.
        home()->policy.armyTypePolicy[9].first = 0;
    }
}

TEST_F(PolicyPage, CopiesScaleTheTargetsAndDirectControlStoresOnlyTheModeAndTheTaxes)
{
    CCity* other = secondCity();
    page->showCity(home());
    page->onDevelopmentButton(0);
    // 500 lies above the level of 300, so the target is kept as typed and is half of the limit of
    // 1000.
    page->onDevelopmentPadResult(500);
    ASSERT_EQ(page->pendingValue(0), 500);
    page->onTaxSlider(true, 30);
    // The other two boxes are cleared expressly, so the outcome does not depend on how an earlier
    // state left them.
    for (int n = 0; n < 4; ++n)
        page->copyBox(n)->setSelected(n == 0 || n == 1);
    page->applyPolicy();
    EXPECT_EQ(home()->policy.agriculture, 500);
    EXPECT_EQ(other->policy.agriculture, 750) << "500 of 1,000 is 750 of 1,500";
    EXPECT_FLOAT_EQ(other->moneytax, 0.3f);
    // The target keeps its share of the limit: 500 * 1500 / 1000 = 750. With a source limit of 0
    // there is no share to take, and the result is 0 instead of a division by zero.
    EXPECT_EQ(CPolicyUI::scaledTarget(500, 1000, 1500), 750);
    EXPECT_EQ(CPolicyUI::scaledTarget(500, 0, 1500), 0) << "a city with no limit has nothing to scale";
    for (int n = 0; n < 4; ++n)
        EXPECT_FALSE(page->copyBox(n)->isSelected()) << "the copy boxes are cleared after a confirm";

    // Direct control: the mode and the taxes, the army entries cleared, nothing copied.
    other->policy.agriculture = 1;
    // An entry and its flag are put into a row beyond the seven fixed ones, so that the clearing
    // checked below has something to remove.
    home()->policy.armyTypePolicy[8] = {5, 3000};
    home()->policy.armyTypeFlags[8] = 1;
    page->showCity(home());
    // Goes through the handler and not just the box's state, so the page switches its mode as it
    // does for a click.
    page->onCheckBox(page->directBox());
    // All copy boxes are set to show that direct control overrides them; the other city's target
    // was put at 1 above, so any copy would be visible.
    for (int n = 0; n < 4; ++n)
        page->copyBox(n)->setSelected(true);
    page->onDevelopmentButton(0);
    // The typed 900 is pending but must not reach the stored policy, where the 500 from the first
    // confirm has to remain.
    page->onDevelopmentPadResult(900);
    page->onTaxSlider(false, 45);
    page->applyPolicy();
    const TCityPolicy& p = home()->policy;
    EXPECT_EQ(p.depute, 1);
    EXPECT_EQ(p.agriculture, 500) << "direct control leaves the targets alone";
    EXPECT_FLOAT_EQ(home()->foodtax, 0.45f);
    for (int i = 0; i < CPolicyUI::kArmyRows; ++i) {
        EXPECT_EQ(p.armyTypePolicy[i].second, 0) << i;
        EXPECT_EQ(p.armyTypeFlags[i], 0) << i;
        // The redraw after the confirm writes the seven fixed types back into 10..16.
        EXPECT_EQ(p.armyTypePolicy[i].first, i < 7 ? CPolicyUI::kFixedRows[i].armyType : 0) << i;
    }
    EXPECT_EQ(other->policy.agriculture, 1) << "nothing is copied in direct control";
    EXPECT_FLOAT_EQ(other->foodtax, 0.15f);
}

TEST_F(PolicyPage, TheCapitalsPageNeverOffersConfirm)
{
    open(city(1));
    EXPECT_EQ(page->currentCity(), city(1));
    EXPECT_EQ(page->textAt({10, 0, 10, 0}), pagetext::text(CPolicyUI::kNoneText)) << "the capital's page is cleared";
    EXPECT_FALSE(page->chooseTargetButton()->isEnabled());
    EXPECT_FALSE(pageWidgetAt<cocos2d::ui::Button>(page->scrollView(), {0, 3})->isEnabled());
    EXPECT_TRUE(page->cityButton()->isEnabled()) << "another city can be chosen";
    EXPECT_FALSE(confirmEnabled());
    // The edits would allow a confirm on any other city of the player's; here the button must stay
    // disabled in spite of them.
    page->onTaxSlider(true, 50);
    page->onDevelopmentSlider(7, 50);
    EXPECT_FALSE(page->confirmAllowed());
    EXPECT_FALSE(confirmEnabled());
    const float before = city(1)->moneytax;
    // Called directly, past the disabled button, so the refusal has to come from the page itself.
    page->confirmPage(0);
    EXPECT_EQ(city(1)->moneytax, before);
    EXPECT_EQ(city(1)->policy.depute, 0);
}

// A holder as the march installs it: it deletes its delegate and clears the page's field during the call.
struct WaitingMarch {
    int calls = 0;
    // Starts at -1 because the expected code is 0, so a delegate that was never called cannot be
    // mistaken for one that was.
    int lastCode = -1;
    void install(CPolicyUI* page)
    {
        page->setCloseDelegate(new galehold::CFunctionDelegate<int>([this, page](int code) {
            // The results are recorded first and the page's field is cleared last, so nothing
            // captured is used once the delegate has been taken off the page. The capture of this
            // means the struct must live until then.
            ++calls;
            lastCode = code;
            page->setCloseDelegate(nullptr);
        }));
    }
};

TEST_F(PolicyPage, ConfirmCloseAndTheFramesRightClickReleaseAWaitingMarchOnce)
{
    // With nobody waiting each way out is quiet.
    page->confirmPage(0);
    page->closePage(nullptr, 0);
    CBaseLayerMapUI::getInstance()->onMouseRightUp(nullptr, 1);
    // The calls above have closed the page, so it is opened again before a march is set waiting on
    // it.
    open(home());

    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        WaitingMarch march;
        march.install(page);
        if (way == 0)
            page->confirmPage(0);
        else if (way == 1)
            CBaseLayerMapUI::getInstance()->closeFrame(nullptr);
        else
            CBaseLayerMapUI::getInstance()->onMouseRightUp(nullptr, 1);
        // Exactly one call matters: closing may follow a confirm on the same way out, and a second
        // call would let the march go on twice.
        EXPECT_EQ(march.calls, 1);
        EXPECT_EQ(march.lastCode, 0);
        EXPECT_FALSE(page->hasCloseDelegate());
        open(home());
    }
}

TEST_F(PolicyPage, ACityWithoutASatrapOnTheMapIsToldSoAndStillReleasesTheMarch)
{
    // Two different reasons for the same refusal: no satrap is appointed at all, or one is
    // appointed but stands in no city.
    for (bool offTheMap : {false, true}) {
        SCOPED_TRACE(offTheMap);
        CGeneral* satrap = officer(2);
        if (offTheMap)
            satrap->setPersonalState(0), satrap->setCity(nullptr);
        home()->setSatrap(offTheMap ? satrap : nullptr);
        open(home());
        // A change is needed first, since without one the confirm button would be disabled.
        page->onTaxSlider(true, 60);
        ASSERT_TRUE(confirmEnabled());
        WaitingMarch march;
        march.install(page);
        page->confirmPage(0);
        EXPECT_FLOAT_EQ(home()->moneytax, 0.15f) << "nothing is applied";
        EXPECT_EQ(recruittest::talkWords(), pagetext::formatTextPlain(CPolicyUI::kNoSatrapText, home()->getName()));
        // The refusal must still call the delegate, or the march would go on waiting for a page
        // that has given its answer.
        EXPECT_EQ(march.calls, 1);
        // The officer is put back into the city and the post, so the next pass and the tear-down
        // find him as he was.
        satrap->setCity(home());
        satrap->setPersonalState(CGeneral::kServing);
        home()->setSatrap(satrap);
    }
}

// ---- the army rows

TEST_F(PolicyPage, ACityWithoutAttributesHasTheSevenFixedRowsAndIsOfferedEverySpecialType)
{
    EXPECT_EQ(page->fixedArmyRows(), 7);
    EXPECT_EQ(page->nonEmptyArmyRows(), 7);
    for (int i = 0; i < CPolicyUI::kArmyRows; ++i) {
        EXPECT_EQ(page->armyRow(i)->isVisible(), i < 7) << i;
        EXPECT_EQ(home()->policy.armyTypePolicy[i].first, i < 7 ? CPolicyUI::kFixedRows[i].armyType : 0)
            << "viewing the city writes the fixed types, row " << i;
    }
    EXPECT_EQ(page->offeredArmyTypes(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 18, 19, 27, 28, 29}));
    EXPECT_FALSE(page->armySendBox(0)->isEnabled()) << "no transport target";
    EXPECT_FALSE(page->sendFoodBox()->isEnabled());
    // The boxes for sending have no meaning without a destination, so choosing one is what enables
    // them.
    page->chooseTransportTarget(city(1));
    EXPECT_TRUE(page->armySendBox(0)->isEnabled());
    EXPECT_TRUE(page->sendMoneyBox()->isEnabled());
}

TEST_F(PolicyPage, AnAttributeSwitchedOffGivesADisabledRowAndLeavesTheAddTable)
{
    home()->staticSpecialAttributes[0] = 185;
    // The city has the attribute's id, but its flag is 0: the row for type 16 appears after the
    // seven fixed ones, at index 7, with its controls disabled.
    home()->specialattributes[0] = 0;
    page->showCity(home());
    EXPECT_EQ(page->fixedArmyRows(), 8);
    EXPECT_EQ(page->armyType(7), 16);
    EXPECT_TRUE(page->armyRow(7)->isVisible());
    EXPECT_FALSE(page->armySlider(7)->isEnabled());
    EXPECT_FALSE(page->armyButton(7)->isEnabled());
    // A type that already has a row is not offered again, even while that row is disabled, so the
    // 15 types of a city without attributes become 14.
    const std::vector<int> offered = page->offeredArmyTypes();
    EXPECT_EQ(std::count(offered.begin(), offered.end(), 16), 0);
    EXPECT_EQ(offered.size(), 14u);
    // Switched on, the row opens.
    home()->specialattributes[0] = 1;
    page->showCity(home());
    EXPECT_TRUE(page->armySlider(7)->isEnabled());
    home()->staticSpecialAttributes[0] = 0;
    home()->specialattributes[0] = 0;
}

TEST_F(PolicyPage, TechnologiesAndConscriptionDecideWhichRowsOpen)
{
    CCamp* player = camp(0);
    player->setTech(27, 1);
    // Technology 27 alone must leave row 3 closed; it takes 80 as well. Row 5 needs only 35.
    player->setTech(80, 0);
    player->setTech(35, 1);
    home()->staticSpecialAttributes[0] = 181;
    home()->specialattributes[0] = 1;
    page->showCity(home());
    page->onAddRowsClicked();
    pickInTable(CGameElementList::getArmyTypeList(), CArmyTypeManager::getInstance()->getArmyType(3));
    ASSERT_EQ(page->armyType(8), 3) << "an added row after the attribute row";
    EXPECT_FALSE(page->armySlider(3)->isEnabled()) << "technology 27 without 80";
    EXPECT_TRUE(page->armySlider(5)->isEnabled()) << "technology 35";
    EXPECT_TRUE(page->armySlider(0)->isEnabled());
    EXPECT_TRUE(page->armySlider(8)->isEnabled());

    home()->policy.conscription = 0;
    page->showCity(home());
    // Showing the city again has dropped the added row, which was never confirmed, so it is picked
    // a second time.
    page->onAddRowsClicked();
    pickInTable(CGameElementList::getArmyTypeList(), CArmyTypeManager::getInstance()->getArmyType(3));
    for (int row : {0, 1, 2, 8}) {
        EXPECT_FALSE(page->armySlider(row)->isEnabled()) << row;
        EXPECT_FALSE(page->armyButton(row)->isEnabled()) << row;
    }
    EXPECT_TRUE(page->armySlider(5)->isEnabled()) << "a row its technology opens";
    EXPECT_TRUE(page->armySlider(7)->isEnabled()) << "the attribute row, switched on";
    // Clicking the mode boxes again keeps the rule.
    page->onCheckBox(page->directBox());
    // Going to direct control and back switches the controls as a group. They must come back by
    // the same rule and not simply all be enabled.
    page->onCheckBox(page->entrustedBox());
    EXPECT_FALSE(page->armySlider(0)->isEnabled());
    EXPECT_TRUE(page->armySlider(5)->isEnabled());
    player->setTech(27, 0);
    player->setTech(35, 0);
    home()->staticSpecialAttributes[0] = 0;
    home()->specialattributes[0] = 0;
}

TEST_F(PolicyPage, AmountsTakeThePadsNumberOrThousandsFromTheSlider)
{
    // As with the development rows, the button names the row and the pad's answer brings only the
    // amount, which is kept to the single man.
    page->onArmyButton(0);
    page->onArmyPadResult(12345);
    EXPECT_EQ(page->armyAmount(0), 12345);
    EXPECT_EQ(page->textAt({2, 0, 3, 0}), "12345");
    for (int percent : {0, 1, 3, 37, 99, 100}) {
        page->onArmySlider(1, percent);
        EXPECT_EQ(page->armyAmount(1) % 1000, 0) << percent;
        // Whole-number division in this order rounds down to thousands of a maximum of 50000: 37 %
        // gives 18500 and so 18000, 3 % gives 1500 and so 1000, and 1 % gives 500 and so 0.
        EXPECT_EQ(page->armyAmount(1), percent * 50000 / 100 / 1000 * 1000) << percent;
    }
}

TEST_F(PolicyPage, AddedRowsFillFromTheFixedCountAndRemovingRaisesTheLowerPanels)
{
    // With seven rows in use the panels below stand 106.5 higher than their base position; with
    // nine they are back at it, leaving room for the added rows.
    EXPECT_FLOAT_EQ(page->employPanel()->getPositionY(), CPolicyUI::kLowerPanelsY + 106.5f) << "seven rows";
    page->onAddRowsClicked();
    CGameElementList* table = CGameElementList::getArmyTypeList();
    ASSERT_TRUE(table && table->isOpen());
    EXPECT_TRUE(table->isConfirmShown());
    CGameListVertical3* rows = table->getInnerList();
    // Whatever the table opened with selected is dropped, so that just the two types picked below
    // are added.
    rows->clearSelection();
    for (int i = 0; i < rows->getItemCount(); ++i) {
        const auto* type = static_cast<const CArmyType*>(rows->getItem(i));
        // An item may be null and is skipped. The rows are compared by type number because their
        // order in the table is not assumed.
        if (type && (type->Type == 4 || type->Type == 27))
            rows->addToSelection(i);
    }
    table->confirm(false);
    EXPECT_EQ(page->nonEmptyArmyRows(), 9);
    EXPECT_NE(page->armyType(7), 0);
    EXPECT_NE(page->armyType(8), 0);
    EXPECT_EQ(page->armyType(9), 0);
    EXPECT_FLOAT_EQ(page->employPanel()->getPositionY(), CPolicyUI::kLowerPanelsY) << "nine rows";
    EXPECT_FLOAT_EQ(page->transportPanel()->getPositionY(), CPolicyUI::kLowerPanelsY);
    EXPECT_TRUE(page->hasChanges());
    // Only rows after the fixed ones are removed; the seven below index 7 stay and the panels rise
    // again.
    page->onRemoveRowsClicked();
    EXPECT_EQ(page->armyType(7), 0);
    EXPECT_EQ(page->armyType(8), 0);
    EXPECT_FALSE(page->armyRow(7)->isVisible());
    EXPECT_FLOAT_EQ(page->employPanel()->getPositionY(), CPolicyUI::kLowerPanelsY + 106.5f);
    EXPECT_FLOAT_EQ(page->transportPanel()->getPositionY(), CPolicyUI::kLowerPanelsY + 106.5f);
}

TEST_F(PolicyPage, FiveAttributeIdsGiveThreeRowsAndNoFault)
{
    const int ids[] = {179, 180, 181, 182, 183};
    for (int n = 0; n < 5; ++n) {
        home()->staticSpecialAttributes[n] = ids[n];
        home()->specialattributes[n] = 1;
    }
    page->showCity(home());
    // Five ids switched on add three rows, 7 + 3 = 10, with the types 9, 17 and 7 at the indexes 7
    // to 9. The other two give no row.
    EXPECT_EQ(page->fixedArmyRows(), 10);
    EXPECT_EQ(page->armyType(7), 9);
    EXPECT_EQ(page->armyType(8), 17);
    EXPECT_EQ(page->armyType(9), 7);
    EXPECT_EQ(page->nonEmptyArmyRows(), 10);
    EXPECT_FLOAT_EQ(page->employPanel()->getPositionY(), CPolicyUI::kLowerPanelsY);
    for (int n = 0; n < 5; ++n) {
        home()->staticSpecialAttributes[n] = 0;
        home()->specialattributes[n] = 0;
    }
}

TEST_F(PolicyPage, TheCityChooserAndTheTargetPickersOfferTheirCities)
{
    CCity* other = secondCity();
    EXPECT_EQ(page->cityCandidates(), (std::vector<CCity*>{home(), other})) << "not the capital";
    // A city moved to another sub-camp leaves the choice, although it still belongs to the
    // player's camp.
    other->setSubcampId(2);
    EXPECT_EQ(page->cityCandidates(), (std::vector<CCity*>{home()}));
    other->setSubcampId(1);
    // City 2's neighbours are 1 (own) and 3 (now own too): no foreign neighbour is left to attack.
    EXPECT_TRUE(page->attackCandidates().empty());
    // Changing the page's city changes the targets as well: the candidates are the foreign
    // neighbours of the city shown, and for city 3 that is city 4.
    page->chooseCity(other);
    EXPECT_EQ(page->currentCity(), other);
    EXPECT_EQ(page->attackCandidates(), (std::vector<CCity*>{city(4)}));
    page->chooseAttackTarget(city(4));
    EXPECT_EQ(page->textAt({0, 2, 0}), city(4)->getName());
    page->onClearAttackTarget();
    EXPECT_EQ(page->attackTarget(), nullptr);
    EXPECT_EQ(page->textAt({0, 2, 0}), pagetext::text(CPolicyUI::kNoneText));
    page->chooseCity(nullptr);
    EXPECT_EQ(page->currentCity(), nullptr) << "a table closed without a city clears the page";
    EXPECT_FALSE(confirmEnabled());
}

} // namespace
