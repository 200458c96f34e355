// The city upgrade screen over the player's capital: the rows met and unmet, the months of an upgrade under way
// or to come, the level nodes, and the forms a damaged capital (none, a level or a maximum past the tables) gets.
#include "../gui/PageFixture.h"

#include "gui/state/CUpgradeCityUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// Puts camp 0's capital into a chosen state, shows the upgrade screen and reads back its rows,
// ticks, months and level nodes. The state has to be written before show, because the checks read
// what the screen took from the city at that moment. The tables run on one screen instance and
// close it after each case, so each show starts from a hidden screen.
class CityUpgradeScreen : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        screen = CUpgradeCityUI::getInstance();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        // The screen goes before the page fixture it was built on, the reverse of SetUp.
        CUpgradeCityUI::destroyInstance();
        PageTest::TearDown();
    }
    CCity* capital() const { return camp(0)->getCapital(); }
    // Writes through capital(), so camp 0 must have a capital when this is called. Level counts
    // from 0, and monthsLeft 0 means no upgrade is under way.
    void setCapital(int level, int maximum, int money, int monthsLeft)
    {
        capital()->dim = level;
        capital()->maxdim = maximum;
        capital()->setMoney(money);
        capital()->buildcitymonth = monthsLeft;
    }

    CUpgradeCityUI* screen = nullptr;
};

TEST_F(CityUpgradeScreen, BelowTheMaximumEachRowComparesTheCapitalWithItsLevel)
{
    struct Case {
        int level, money, monthsLeft;
        const char* moneyRow;
        bool moneyTick;
        const char* months;
    };
    // Level 0 asks 10000 money and 3 months, level 1 asks 30000 and 6. Months left above 0 replace
    // the level's own figure, so level 1 with 2 left reads "2 months", and with 0 left "6 months".
    // 9999 and 10000 sit on either side of the money tick.
    const Case cases[] = {
        {0, 9999, 0, "9999/10000", false, "3 months"},
        {0, 10000, 0, "10000/10000", true, "3 months"},
        {0, 10000, 2, "10000/10000", true, "2 months"},
        {1, 0, 2, "0/30000", false, "2 months"},
        {1, 0, 0, "0/30000", false, "6 months"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moneyRow);
        SCOPED_TRACE(c.months);
        setCapital(c.level, 3, c.money, c.monthsLeft);
        screen->show();
        ASSERT_TRUE(screen->isVisible());
        EXPECT_EQ(screen->nameLabel()->getString(), capital()->getName());
        EXPECT_EQ(screen->rowText(CUpgradeCityUI::kMoney), c.moneyRow);
        EXPECT_EQ(screen->tickShown(CUpgradeCityUI::kMoney), c.moneyTick);
        EXPECT_EQ(screen->monthsLabel()->getString(), c.months);
        for (int i = 0; i < CUpgradeCityUI::kLevelNodes; ++i) {
            EXPECT_TRUE(screen->levelNode(i)->isVisible()) << "node " << i << " up to the maximum";
            // The node of the current level is lit too: level 0 lights node 0, level 1 lights
            // nodes 0 and 1.
            EXPECT_EQ(screen->levelLit(i), i <= c.level) << "node " << i;
        }
        screen->close();
        EXPECT_FALSE(screen->isVisible());
    }
}

TEST_F(CityUpgradeScreen, TheLevelLimitsTickOnlyWhenMet)
{
    // The fixture's level 0 asks 3000 agriculture, 3000 business, 2000 irrigation, 2000 defence, 100000 people.
    setCapital(0, 2, 0, 0);
    // Exactly 3000 meets the limit, while 2999 of 3000 falls one short and gets no tick.
    capital()->setAgriculture(3000);
    capital()->setBusiness(2999);
    screen->show();
    EXPECT_EQ(screen->rowText(CUpgradeCityUI::kAgriculture), "3000/3000");
    EXPECT_TRUE(screen->tickShown(CUpgradeCityUI::kAgriculture));
    EXPECT_EQ(screen->rowText(CUpgradeCityUI::kBusiness), "2999/3000");
    EXPECT_FALSE(screen->tickShown(CUpgradeCityUI::kBusiness));
    EXPECT_FALSE(screen->levelNode(3)->isVisible()) << "no node past the maximum";
    EXPECT_TRUE(screen->levelNode(2)->isVisible());
    screen->close();
}

TEST_F(CityUpgradeScreen, AtTheMaximumAndForADamagedCapitalEveryRowIsEmpty)
{
    // Held here because capital() returns null once a case has taken the capital away.
    CCity* const kept = capital();
    struct Case {
        const char* what;
        int level, maximum;
        bool capital;
        int litNodes; // nodes shown and lit, from node 0
        bool ticks;
    };
    // Level 12 with maximum 5 lights just the four nodes there are. The lit count and tick of
    // "maximum 5 below it" are not read, as that case leaves the loop early.
    const Case cases[] = {
        {"at its maximum", 3, 3, true, 4, true},
        {"level 1 of maximum 1", 1, 1, true, 2, true},
        {"level 12, maximum 5", 12, 5, true, 4, true},
        {"maximum 5 below it", 2, 5, true, 0, false},
        {"no capital", 0, 3, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before the capital is removed, since it writes into the city.
        setCapital(c.level, c.maximum, 50000, 0);
        if (!c.capital)
            camp(0)->setCapital(nullptr);
        screen->show();
        // Put back straight after show, so the next round's setCapital has a city to write to. The
        // dashes checked below therefore come from what show read, not from the camp as it is now.
        camp(0)->setCapital(kept);
        if (c.level == 2) {
            // Maximum 5 reads as 3: the capital is still below it, so the rows compare and four nodes show.
            EXPECT_EQ(screen->rowText(CUpgradeCityUI::kMoney), "50000/60000");
            for (int i = 0; i < CUpgradeCityUI::kLevelNodes; ++i)
                EXPECT_TRUE(screen->levelNode(i)->isVisible());
            screen->close();
            continue;
        }
        for (int row = 0; row < CUpgradeCityUI::kRows; ++row) {
            EXPECT_EQ(screen->rowText(row), "---") << "row " << row;
            // The dashes are the same in both situations; the tick tells them apart, set at the
            // maximum and absent without a capital.
            EXPECT_EQ(screen->tickShown(row), c.ticks) << "row " << row;
        }
        EXPECT_EQ(screen->monthsLabel()->getString(), "---");
        for (int i = 0; i < CUpgradeCityUI::kLevelNodes; ++i) {
            EXPECT_EQ(screen->levelNode(i)->isVisible(), i < c.litNodes) << "node " << i;
            EXPECT_EQ(screen->levelLit(i), i < c.litNodes) << "node " << i;
        }
        EXPECT_EQ(screen->nameLabel()->getString(), c.capital ? kept->getName() : "");
        screen->close();
    }
}

TEST_F(CityUpgradeScreen, ARightClickClosesItAndTakesItOffTheStack)
{
    setCapital(0, 3, 0, 0);
    screen->show();
    screen->show();
    EXPECT_EQ(openScreenCount(), 1) << "a second show keeps one entry";
    // The handler is called directly and has to work with a null first argument.
    screen->onMouseRightUp(nullptr, 1);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(openScreenCount(), 0);
}

} // namespace
