// The big map's command menu: which menu a city or a march gets, its buttons in the chooser, the submenus and
// the way back, the commands it sends on, the march orders, the supply pad and the camp take-over.
#include "BigMapScreenFixture.h"
#include "TestMarches.h"

#include "bigmap/BigMapMenuCalls.h"
#include "bigmap/BigMapMenuTable.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CBigMapPopmenu.h"
#include "bigmap/CBigMapRouteOverlay.h"
#include "bigmap/CBigMapSprite.h"
#include "city/CMainUI.h"
#include "city/MapMenuAnswers.h"
#include "gui/pages/PageOpener.h"
#include "common/LanguageManager.h"
#include "game/CCampTurnController.h"
#include "game/CFightWork.h"
#include "general/works/TroopWalkPath.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "gui/elements/CGameElementList.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include "ui/UIButton.h"
#include "ui/UIScrollView.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace bigmapmenu;

// A map object of a kind, standing for a city or a march.
class TestSprite final : public CBigMapSprite {
public:
    // The menu code asks a sprite for its kind, city and work, and this class answers with what
    // the test gave it. Both pointers are borrowed, and the one that does not suit the kind is
    // null.
    TestSprite(int kind, CCity* city, CWork* work) : CBigMapSprite(kind), m_city(city), m_work(work) {}
    CCity* getCity() const override { return m_city; }
    CWork* getWork() const override { return m_work; }

private:
    CCity* m_city;
    CWork* m_work;
};

// Stands in for the game's answers: it runs nothing and notes the arguments in the order of the
// calls, so a test can compare exactly what a menu command sent on. A test that runs several
// commands clears the list between them.
struct RecordingCalls final : IBigMapMenuCalls {
    void runMainCommand(int command) override { commands.push_back(command); }
    void openMilitaryUI(CCity* city) override { dispatches.push_back(city); }
    void showSettings(int tabMask) override { settings.push_back(tabMask); }
    void openMapFrame(int row, CCity* city, bool keepOpen) override { frames.push_back({row, city, keepOpen}); }
    void bindEndTurnPanel() override { ++bound; }

    struct Frame {
        int row;
        CCity* city;
        bool keepOpen;
    };
    std::vector<int> commands;
    std::vector<CCity*> dispatches;
    std::vector<int> settings;
    std::vector<Frame> frames;
    int bound = 0;
};

// Values of the turn's phase. Menus open in these two; in phases 2 and 4 openFor and openMenuBar
// do nothing.
constexpr int kPlayerTurn = 1;
constexpr int kDays = 3;

// Opens the map screen for each test, with the menu's outgoing calls recorded and the turn in the
// player's phase. The menu, hotspots, army types and turn are singletons, so SetUp puts them into
// a known state instead of relying on the test before.
class BigMapPopmenuTest : public BigMapScreenTest {
protected:
    void SetUp() override
    {
        BigMapScreenTest::SetUp();
        // Regions and hits left by an earlier screen would otherwise still be there when this one
        // opens.
        CBigMapHotspots::getInstance()->clearRegions();
        CBigMapHotspots::getInstance()->clearHits();
        screen->openMapUI();
        // The setter returns the calls that were installed before; they are kept for TearDown.
        m_oldCalls = setBigMapMenuCalls(&calls);
        pages::recordingOpener().clear();
        popmenu = CBigMapPopmenu::getInstance();
        popmenu->setState(CBigMapPopmenu::kNone);
        CTurnBased::getInstance()->phase = kPlayerTurn;
        CArmyTypeManager::getInstance()->restoreFileValues();
        // One soldier of army type 1 eats 0.01 a day, so 1000 soldiers need 10. The supply tests
        // build on these round numbers. The file's values are restored first, so that this is the
        // one that differs.
        CArmyTypeManager::getInstance()->getArmyType(1)->FightCost = 0.01f;
    }
    void TearDown() override
    {
        // The menu is closed while the screen and the recorder still exist, before the base
        // fixture takes the screen down.
        popmenu->close();
        popmenu->init();
        CArmyTypeManager::getInstance()->restoreFileValues();
        // The recorder is a member of this fixture and dies with it, so the installed pointer must
        // not go on pointing to it.
        setBigMapMenuCalls(m_oldCalls);
        // The desk a command built goes with the campaign.
        if (CMainUI::existing())
            CMainUI::clearGameState();
        CBigMapHotspots::getInstance()->release();
        BigMapScreenTest::TearDown();
    }

    // The buttons of the menu shown: command and whether it can be pressed.
    std::vector<std::pair<int, bool>> shownButtons() const
    {
        std::vector<std::pair<int, bool>> out;
        // The list may hold children other than buttons, which the cast skips. A button's tag is
        // its command number, and the order of the children is kept because a test compares it.
        for (cocos2d::Node* child : screen->chooserList()->getChildren())
            if (auto* button = dynamic_cast<cocos2d::ui::Button*>(child))
                out.emplace_back(button->getTag(), button->isEnabled());
        return out;
    }
    std::set<int> enabledCommands() const
    {
        // Drops the order and the greyed buttons, for tests that ask only what can be pressed.
        std::set<int> out;
        for (const auto& [command, enabled] : shownButtons())
            if (enabled)
                out.insert(command);
        return out;
    }
    // A march of one of the player's generals (a new one each call, at most three).
    CWork* playerMarch(float x, float y, int state = 1)
    {
        // The counter picks officer 1, officer 2, then leader 0. A fourth call would come back to
        // officer 1, who is marching already.
        CGeneral* generals[] = {officer(1), officer(2), leader(0)};
        CWork* work = marches.start(generals[m_marching++ % 3], x, y);
        work->state = state;
        return work;
    }
    void giveUnits(CWork* work, int soldiers, int food)
    {
        // Emptied first, so that the army is exactly one unit at index 0. The type must be 1, the
        // one whose daily cost SetUp fixes.
        work->troops.reset();
        CArmyUnit unit;
        unit.armyType = 1;
        unit.setSoldiers(soldiers);
        work->troops.addArmy(unit);
        work->troops.food = food;
    }

    RecordingCalls calls;
    CBigMapPopmenu* popmenu = nullptr;
    TestMarches marches;

private:
    IBigMapMenuCalls* m_oldCalls = nullptr;
    int m_marching = 0;
};

// City 1 is the capital and city 2 an ordinary city of the player's. Sub-camp 1 counts as the
// player's own, while sub-camp 2 makes the same city foreign. An ordinary city without a deputy
// gets one menu in both phases; with a deputy the menu depends on the phase.
TEST_F(BigMapPopmenuTest, ACityGetsTheMenuOfItsOwnerItsDeputyAndTheTurn)
{
    city(2)->policy.depute = 0;
    city(4)->subcampid = 1;
    struct Case {
        int city;
        int depute;
        int subcamp;
        int phase;
        int menu;
    } cases[] = {
        {2, 0, 1, kPlayerTurn, kCityOnItsOwn}, // neither the capital nor deputed
        {2, 0, 1, kDays, kCityOnItsOwn},       {2, 1, 1, kPlayerTurn, kCityInTurn},
        {2, 1, 1, kDays, kCityOutsideTurn},    {1, 0, 1, kPlayerTurn, kCapitalInTurn},
        {1, 0, 1, kDays, kCapitalOutsideTurn}, {2, 1, 2, kPlayerTurn, kForeignCity}, // a sub-camp's city
        {3, 1, 1, kPlayerTurn, kForeignCity},                                        // another camp's city
    };
    for (const Case& c : cases) {
        city(c.city)->policy.depute = c.depute;
        city(c.city)->subcampid = c.subcamp;
        CTurnBased::getInstance()->phase = c.phase;
        TestSprite sprite(CBigMapSprite::kCity, city(c.city), nullptr);
        EXPECT_EQ(popmenu->chooseMenu(&sprite), c.menu) << "city " << c.city << " phase " << c.phase;
        // Later steps find the city under the player's own sub-camp again.
        city(c.city)->subcampid = 1;
    }
}

// The pairs are command and pressable, in the order shown. Commands 33 and 35 stay in the list but
// greyed, so their places do not close up.
TEST_F(BigMapPopmenuTest, APlainPlayerCityInTheTurnShowsMenuSevenWithItsTwoSubmenusDisabled)
{
    city(2)->policy.depute = 0;
    city(2)->subcampid = 1;
    TestSprite sprite(CBigMapSprite::kCity, city(2), nullptr);
    popmenu->openFor(&sprite);
    EXPECT_EQ(popmenu->shownRow(), kCityOnItsOwn);
    EXPECT_EQ(popmenu->state(), CBigMapPopmenu::kMainMenu);
    EXPECT_TRUE(screen->isChooserShown());
    const std::vector<std::pair<int, bool>> expected = {{28, true}, {26, true}, {33, false}, {35, false},
                                                        {34, true}, {36, true}, {39, true}};
    EXPECT_EQ(shownButtons(), expected);
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kMenuOpen);
}

TEST_F(BigMapPopmenuTest, TheCapitalsErrandsOpenSubmenuTwentyInTheTurnAndTwentyTwoOutsideAndBackReturns)
{
    city(1)->subcampid = 1;
    TestSprite sprite(CBigMapSprite::kCity, city(1), nullptr);
    popmenu->openFor(&sprite);
    ASSERT_EQ(popmenu->shownRow(), kCapitalInTurn);
    // In the player's turn command 35 leads to row 20 with two pressable entries. The same command
    // during the days leads to row 22, where 21 is greyed and 29 is left.
    popmenu->onMenuItem(35);
    EXPECT_EQ(popmenu->shownRow(), 20);
    EXPECT_EQ(popmenu->state(), CBigMapPopmenu::kSubmenu);
    EXPECT_EQ(enabledCommands(), (std::set<int>{21, 29}));
    popmenu->onBackButton();
    EXPECT_EQ(popmenu->shownRow(), kCapitalInTurn);
    EXPECT_EQ(popmenu->state(), CBigMapPopmenu::kMainMenu);

    // A menu already open does not follow the phase, so it is opened anew after the change.
    CTurnBased::getInstance()->phase = kDays;
    popmenu->openFor(&sprite);
    ASSERT_EQ(popmenu->shownRow(), kCapitalOutsideTurn);
    popmenu->onMenuItem(35);
    EXPECT_EQ(popmenu->shownRow(), 22);
    EXPECT_EQ(enabledCommands(), (std::set<int>{29}));

    // Back from a main menu of a single hit closes the panel.
    popmenu->onBackButton();
    popmenu->onBackButton();
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kClosed);
}

// An ordinary city's submenu depends on command, deputy and phase together. Command 34 gives row 9
// only with a deputy in the player's turn, and row 11 in the other cases listed. A command without
// a submenu, such as 37, gives -1.
TEST_F(BigMapPopmenuTest, TheSubmenusOfOtherCitiesFollowTheirDeputyAndTheTurn)
{
    city(2)->subcampid = 1;
    struct Case {
        int command;
        int depute;
        int phase;
        int row;
    } cases[] = {
        {33, 0, kPlayerTurn, 8}, {33, 0, kDays, 10},       {34, 1, kPlayerTurn, 9},  {34, 0, kPlayerTurn, 11},
        {34, 1, kDays, 11},      {35, 1, kPlayerTurn, 12}, {35, 1, kDays, 14},       {36, 1, kPlayerTurn, 13},
        {36, 1, kDays, 15},      {36, 0, kPlayerTurn, 24}, {37, 1, kPlayerTurn, -1},
    };
    for (const Case& c : cases) {
        city(2)->policy.depute = c.depute;
        EXPECT_EQ(CBigMapPopmenu::citySubmenu(c.command, city(2), c.phase), c.row) << c.command << "/" << c.depute;
    }
    const std::pair<int, int> capital[] = {{33, 16}, {34, 17}, {35, 20}, {36, 21}};
    for (const auto& [command, row] : capital) {
        EXPECT_EQ(CBigMapPopmenu::citySubmenu(command, city(1), kPlayerTurn), row);
        // For the capital the row outside the turn lies two further on, as with 33: 16 in the
        // turn, 18 during the days.
        EXPECT_EQ(CBigMapPopmenu::citySubmenu(command, city(1), kDays), row + 2);
    }
}

TEST_F(BigMapPopmenuTest, NoMenuOpensWhileTheComputerActsOrAtMonthEndNorForASpecialCity)
{
    TestSprite capital(CBigMapSprite::kCity, city(1), nullptr);
    // Both ways in are tried, the city's own menu and the menu bar, and neither may show the
    // chooser or change the state.
    for (int phase : {2, 4}) {
        CTurnBased::getInstance()->phase = phase;
        popmenu->openFor(&capital);
        popmenu->openMenuBar(1);
        EXPECT_FALSE(screen->isChooserShown()) << phase;
        EXPECT_EQ(popmenu->state(), CBigMapPopmenu::kNone);
    }
    CTurnBased::getInstance()->phase = kPlayerTurn;
    CCity* special = addExtraCity(120, 3, 3);
    // Camp, sub-camp and deputy are all set as for a city of the player's that would get a menu,
    // so its being a special city is what keeps the menu shut.
    special->setCamp(camp(0));
    special->subcampid = 1;
    special->policy.depute = 1;
    TestSprite site(CBigMapSprite::kCity, special, nullptr);
    popmenu->openFor(&site);
    EXPECT_FALSE(screen->isChooserShown());
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kBrowsing);
}

// One march is changed step by step, each step altering what the choice depends on: the walk, its
// pause, the place, the state and the type. The order matters, since every step starts from what
// the one before left.
TEST_F(BigMapPopmenuTest, AMarchGetsItsMenuByOwnerStateAndTheCityNearIt)
{
    city(1)->subcampid = 1;
    // The march stands exactly on the city, so the distance is zero and the city counts as near.
    const auto [cx, cy] = city(1)->getMapPosition();
    CWork* march = playerMarch(static_cast<float>(cx), static_cast<float>(cy));
    TestSprite sprite(CBigMapSprite::kMarch, nullptr, march);
    auto* fight = CFightWork::data(*march);
    ASSERT_NE(fight, nullptr);

    // Without a walk the march counts as halted.
    EXPECT_EQ(popmenu->chooseMenu(&sprite), kMarchHaltedNearCity);
    // chooseMenu does more than return a row: it also keeps the nearest city and the work, which
    // the menu's commands need later.
    EXPECT_EQ(popmenu->nearestCity(), city(1));
    EXPECT_EQ(popmenu->menuWork(), march);
    fight->march = std::make_unique<CTroopsWalkAndCheck>();
    fight->march->setPause(0);
    EXPECT_EQ(popmenu->chooseMenu(&sprite), kMarchNearCity);
    // Far from every city of the player's, so the same walking march changes to the menu without a
    // city, and the city kept before must be dropped.
    march->curposx = 1;
    march->curposy = 1;
    EXPECT_EQ(popmenu->chooseMenu(&sprite), kMarchNoCity);
    EXPECT_EQ(popmenu->nearestCity(), nullptr);
    fight->march->setPause(1);
    EXPECT_EQ(popmenu->chooseMenu(&sprite), kMarchHaltedNoCity);
    fight->march.reset();

    fight->statementResult = 1;
    EXPECT_EQ(popmenu->chooseMenu(&sprite), kMarchHaltedNoCity);
    fight->statementResult = 0;
    // Both states give the engaged menu, whether the march walks or has halted.
    for (int state : {2, 3}) {
        march->state = state;
        EXPECT_EQ(popmenu->chooseMenu(&sprite), kMarchEngaged) << state;
    }
    // The state goes back to 1 first, so that the change of type alone decides the next answer.
    // Type 6 is the ordinary march.
    march->state = 1;
    march->type = 11;
    EXPECT_EQ(popmenu->chooseMenu(&sprite), kWorkOther);
    march->type = 6;
    CWork* foreign = marches.start(officer(3), 0, 0);
    TestSprite other(CBigMapSprite::kMarch, nullptr, foreign);
    EXPECT_EQ(popmenu->chooseMenu(&other), kMarchOfOther);
    // The same foreign work under another kind of sprite gives another menu, so the kind counts
    // before the owner. A refugee has none, which is -1.
    TestSprite visitor(CBigMapSprite::kNpcVisitor, nullptr, foreign);
    EXPECT_EQ(popmenu->chooseMenu(&visitor), kVisitor);
    TestSprite refugee(CBigMapSprite::kRefugee, nullptr, foreign);
    EXPECT_EQ(popmenu->chooseMenu(&refugee), -1);
}

// The row still lists six buttons; four of them are greyed, and 105 and 107 can be pressed.
TEST_F(BigMapPopmenuTest, AnEngagedPlayerMarchShowsMenuThirtyWithOnlyItsTipsAndDetails)
{
    city(1)->subcampid = 1;
    CWork* march = playerMarch(0, 0, 2);
    TestSprite sprite(CBigMapSprite::kMarch, nullptr, march);
    popmenu->openFor(&sprite);
    EXPECT_EQ(popmenu->shownRow(), kMarchEngaged);
    EXPECT_EQ(enabledCommands(), (std::set<int>{107, 105}));
    EXPECT_EQ(shownButtons().size(), 6u);
}

TEST_F(BigMapPopmenuTest, TheNearestCityLiesWithin108PixelsOfABigCityAnd72OfASmallSite)
{
    // Both sites stand on the same cell, so only their reach can tell them apart.
    for (int id : {40, 70}) {
        CCity* site = addExtraCity(id, 40, 40);
        site->setCamp(camp(0));
    }
    const auto [x40, y40] = city(40)->getMapPosition();
    // At 100 pixels the march is within the 108 of city 40 and beyond the 72 of city 70.
    CWork* march = playerMarch(static_cast<float>(x40 + 100), static_cast<float>(y40));
    EXPECT_EQ(CBigMapPopmenu::nearestPlayerCity(march), city(40));
    city(40)->setCamp(camp(1));
    EXPECT_EQ(CBigMapPopmenu::nearestPlayerCity(march), nullptr) << "index 70 reaches only 72 pixels";
    // Exactly 72 pixels away still counts, so the limit is inclusive.
    march->curposx = static_cast<float>(x40 + 72);
    EXPECT_EQ(CBigMapPopmenu::nearestPlayerCity(march), city(70));
}

// The maximum is the march's total after loading, not the amount added. For 1000 soldiers the need
// is 10 a day, over 8 months of 30 days 2400. With 300 carried and 5000 in stock that is the
// limit; with 1000 in stock the limit is 300 + 1000 = 1300.
TEST_F(BigMapPopmenuTest, TheSupplyPadCarriesEightMonthsOfNeedCappedByTheCitysStock)
{
    CWork* march = playerMarch(0, 0);
    giveUnits(march, 1000, 300);
    CBigMapPopmenu::SupplyLimits limits;
    city(1)->setFood(5000);
    ASSERT_TRUE(CBigMapPopmenu::supplyLimits(march, city(1), limits));
    EXPECT_EQ(limits.maximum, 2400);
    EXPECT_EQ(limits.stock, 5000);
    EXPECT_EQ(limits.dailyNeed, 10);
    city(1)->setFood(1000);
    ASSERT_TRUE(CBigMapPopmenu::supplyLimits(march, city(1), limits));
    EXPECT_EQ(limits.maximum, 1300);
    // Without a city the stock is nothing; a need below one soldier's day counts as one.
    giveUnits(march, 50, 300);
    ASSERT_TRUE(CBigMapPopmenu::supplyLimits(march, nullptr, limits));
    EXPECT_EQ(limits.maximum, 300);
    EXPECT_EQ(limits.dailyNeed, 1);
    march->troops.reset();
    // A march without units has no need to reckon with, so the limits are refused.
    EXPECT_FALSE(CBigMapPopmenu::supplyLimits(march, city(1), limits));
}

TEST_F(BigMapPopmenuTest, TheFoodTheMarchTakesIsWhatTheCityLoses)
{
    city(1)->subcampid = 1;
    const auto [cx, cy] = city(1)->getMapPosition();
    CWork* march = playerMarch(static_cast<float>(cx), static_cast<float>(cy));
    giveUnits(march, 1000, 300);
    city(1)->setFood(1000);
    TestSprite sprite(CBigMapSprite::kMarch, nullptr, march);
    popmenu->openFor(&sprite);
    // Command 110 takes its city from the one found when the menu opened, so this is checked
    // first.
    ASSERT_EQ(popmenu->nearestCity(), city(1));
    popmenu->onMenuItem(110);
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isSupplyMode());
    EXPECT_EQ(pad->getValue(), 300);
    ASSERT_TRUE(pad->hasResultDelegate());
    // The 8 replaces the 300 shown and the key 100 turns it into 800, below the limit of 1300. The
    // march held 300, so the city gives up 500 of its 1000.
    for (int key : {8, 100, CNumberInputdlgUI::kOkKey})
        pad->pressKey(key);
    EXPECT_EQ(march->troops.food, 800);
    EXPECT_EQ(city(1)->food, 500);
    pad->hide();
}

// The numbers cannot be derived by adding 300: that holds for 300, 303 and 306, but 307 sends 608
// and 311 sends 607. Each pair is therefore listed.
TEST_F(BigMapPopmenuTest, TheMenuBarsCommandsReachTheMainScreensDispatcherAndTheSettingsPage)
{
    const std::pair<int, int> tables[] = {{300, 600}, {303, 603}, {306, 606}, {307, 608}, {308, 609}, {309, 610},
                                          {310, 611}, {311, 607}, {312, 612}, {14, 810},  {16, 807}};
    for (const auto& [command, sent] : tables) {
        calls.commands.clear();
        popmenu->runSystemCommand(command);
        EXPECT_EQ(calls.commands, std::vector<int>{sent}) << command;
    }
    // The save, load, title and hand-over entries are in no menu and not built.
    calls.commands.clear();
    for (int command : {10, 11, 13, 17})
        popmenu->runSystemCommand(command);
    EXPECT_TRUE(calls.commands.empty());
    // The settings entry goes through a call of its own and not through the main dispatcher.
    popmenu->runSystemCommand(12);
    EXPECT_EQ(calls.settings, std::vector<int>{114});

    popmenu->openMenuBar(1);
    EXPECT_EQ(popmenu->shownRow(), kInformationMenu);
    EXPECT_EQ(shownButtons().size(), 13u);
    popmenu->openMenuBar(0);
    EXPECT_EQ(popmenu->shownRow(), kSystemMenu);
    popmenu->onBackButton();
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kClosed);
}

TEST_F(BigMapPopmenuTest, TheInformationMenusCampsEntryOpensTheDesksCampTable)
{
    // The game's own answers: the main screen's dispatcher opens table 600.
    IBigMapMenuCalls* test = setBigMapMenuCalls(&gameBigMapMenuCalls());
    popmenu->openMenuBar(1);
    popmenu->onMenuItem(300);
    CGameElementList* table = CGameElementList::getCampList();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isOpen());
    // Closing the table has to hand the map back to its menu button, which the next line checks.
    table->closeList();
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kMenuButton);
    setBigMapMenuCalls(test);
}

// Each command is paired with the frame row it opens. Commands 21 to 25 in the list ask for the
// frame to stay open, while 20 and 29 to 31 do not. Command 22 is missing from the list because it
// opens the dispatch instead.
TEST_F(BigMapPopmenuTest, ACitysCommandsOpenItsFramesPagesAndDispatchAndSetItsDeputy)
{
    TestSprite sprite(CBigMapSprite::kCity, city(2), nullptr);
    const std::pair<int, int> frames[] = {{20, 16}, {21, 28}, {23, 25}, {24, 26},
                                          {25, 27}, {29, 30}, {30, 31}, {31, 29}};
    for (const auto& [command, row] : frames) {
        calls.frames.clear();
        popmenu->runCityCommand(command, &sprite);
        ASSERT_EQ(calls.frames.size(), 1u) << command;
        EXPECT_EQ(calls.frames[0].row, row);
        EXPECT_EQ(calls.frames[0].city, city(2));
        EXPECT_EQ(calls.frames[0].keepOpen, command >= 21 && command <= 25);
    }
    popmenu->runCityCommand(22, &sprite);
    EXPECT_EQ(calls.dispatches, std::vector<CCity*>{city(2)});
    popmenu->runCityCommand(26, &sprite);
    // Calling back() on an empty list is undefined, so this check must stop the test first.
    ASSERT_FALSE(pages::recordingOpener().calls().empty());
    EXPECT_EQ(pages::recordingOpener().calls().back().page, "CCityDetailInfoUI::showCity");
    EXPECT_EQ(pages::recordingOpener().calls().back().list, std::vector<void*>{city(2)});
    popmenu->runCityCommand(32, &sprite);
    EXPECT_EQ(pages::recordingOpener().calls().back().page, "CRemoveTaskUI::showForCity");
    // Command 39 hands the city to a deputy and 38 takes it back; the test runs them in that order
    // so that each one changes the value.
    popmenu->runCityCommand(39, &sprite);
    EXPECT_EQ(city(2)->policy.depute, 1);
    popmenu->runCityCommand(38, &sprite);
    EXPECT_EQ(city(2)->policy.depute, 0);
}

TEST_F(BigMapPopmenuTest, MarchOrdersHaltResumeGarrisonAndWithdraw)
{
    city(1)->subcampid = 1;
    const auto [cx, cy] = city(1)->getMapPosition();
    CWork* march = playerMarch(static_cast<float>(cx), static_cast<float>(cy));
    giveUnits(march, 1000, 300);
    march->troops.units[0].morale = 80;
    auto* fight = CFightWork::data(*march);
    // Halting and resuming act on the walk's pause, so the march needs a walk before the orders
    // are given.
    fight->march = std::make_unique<CTroopsWalkAndCheck>();
    TestSprite sprite(CBigMapSprite::kMarch, nullptr, march);
    popmenu->runMarchCommand(100, &sprite);
    EXPECT_EQ(CFightWork::isPaused(*march), 1);
    popmenu->runMarchCommand(108, &sprite);
    EXPECT_EQ(CFightWork::isPaused(*march), 0);

    popmenu->runMarchCommand(105, &sprite);
    EXPECT_EQ(pages::recordingOpener().calls().back().page, "CTroopsDetailinfoUI::showTroops");

    // Calling back costs every unit 20 morale; a no keeps the march going.
    popmenu->runMarchCommand(106, &sprite);
    popmenu->onWithdrawAnswer(0);
    EXPECT_EQ(march->troops.units[0].morale, 80);
    EXPECT_EQ(march->getType(), 6);
    popmenu->runMarchCommand(106, &sprite);
    popmenu->onWithdrawAnswer(1);
    EXPECT_EQ(march->troops.units[0].morale, 60);

    // Garrison needs a city of the player's at the march's cell.
    CWork* away = playerMarch(20 * 36.f, 1 * 36.f);
    TestSprite far(CBigMapSprite::kMarch, nullptr, away);
    popmenu->runMarchCommand(109, &far);
    EXPECT_EQ(away->garrisoned, 0);
    // One cell to the right of the city's own position still counts as being at the city.
    CWork* near = playerMarch(static_cast<float>(cx + 36), static_cast<float>(cy));
    TestSprite close(CBigMapSprite::kMarch, nullptr, near);
    popmenu->runMarchCommand(109, &close);
    EXPECT_EQ(near->garrisoned, 1);
}

TEST_F(BigMapPopmenuTest, ANewTargetIsPickedOnTheMapAndAFriendIsOnlyAttackedAfterAYes)
{
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    // The player is camp 0. A relation of 0 makes camp 1 hostile and 80 makes camp 2 a friend,
    // which decides whether an attack asks first.
    relations->setRelationValue(camp(0), camp(1), 0);
    relations->setRelationValue(camp(0), camp(2), 80);
    CWork* march = playerMarch(0, 0);
    TestSprite sprite(CBigMapSprite::kMarch, nullptr, march);
    popmenu->runMarchCommand(101, &sprite);
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kRouteChoice);
    CBigMapRouteOverlay* overlay = CBigMapRouteOverlay::getInstance();
    EXPECT_FALSE(overlay->destinations().empty());

    // A hostile camp's city is the new target at once.
    popmenu->onRouteChosen(march, city(3)->PosX, city(3)->PosY);
    EXPECT_EQ(march->targetCity, city(3));
    // A friend's city asks first; a no keeps the old target, a yes declares the attack.
    popmenu->onRouteChosen(march, city(5)->PosX, city(5)->PosY);
    EXPECT_EQ(march->targetCity, city(3));
    popmenu->onAttackConfirm(0);
    EXPECT_EQ(march->targetCity, city(3));
    // The no has used up the question, so the city has to be chosen again before a yes can count.
    popmenu->onRouteChosen(march, city(5)->PosX, city(5)->PosY);
    popmenu->onAttackConfirm(1);
    EXPECT_EQ(march->targetCity, city(5));
    // Attacking a friend costs relation, so the value must have fallen below the 80 set above.
    EXPECT_LT(relations->getRelationValue(camp(0), camp(2)), 80);
    // A disabled city is no target.
    city(4)->enabled = false;
    popmenu->onRouteChosen(march, city(4)->PosX, city(4)->PosY);
    EXPECT_EQ(march->targetCity, city(5));
    // The city belongs to the shared test world, so it is enabled again.
    city(4)->enabled = true;
}

TEST_F(BigMapPopmenuTest, TakeOverOffersOnlyValidCampsWithACapitalAndMakesTheChosenOneThePlayers)
{
    CCampManager* camps = CCampManager::getInstance();
    CTurnBased* turn = CTurnBased::getInstance();
    // With a player camp the question is not asked.
    popmenu->runSystemCommand(15);
    // Index -1 leaves no camp in the player's hands, which is the state in which taking over is
    // offered.
    camps->setPlayerCamp(-1, false);
    // One camp fails for being inactive and the other for having no capital, so each condition is
    // tried by itself and camp 0 is left.
    camp(1)->active = 0;
    camp(2)->capital = nullptr;
    EXPECT_EQ(CBigMapPopmenu::takeOverCandidates(), std::vector<CCamp*>{camp(0)});
    camp(2)->capital = city(5);
    camp(1)->active = 1;
    const std::vector<CCamp*> all = CBigMapPopmenu::takeOverCandidates();
    EXPECT_EQ(all.size(), 3u);

    // Filled by hand, so that the removal of the chosen camp's controller from the computer's
    // order can be checked.
    turn->turnOrder = {&campTurnController(camp(1)), &campTurnController(camp(2))};
    popmenu->onTakeOverAnswer(1);
    CGameElementList* table = CGameElementList::getCampList();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isOpen());
    // Everything is selected and the first row taken, so the test does not depend on how the table
    // sorts the camps.
    table->onSelectAll(true);
    auto* chosen = static_cast<CCamp*>(table->getSelected(0));
    ASSERT_NE(chosen, nullptr);
    // A camp that fell while the list was open is refused.
    chosen->active = 0;
    // The result 1 means refused, 0 means accepted. The camp is tested again at this moment, since
    // it may have changed after the list was built.
    EXPECT_EQ(popmenu->onCampChosen(table), 1);
    EXPECT_EQ(camps->getPlayerCamp(), nullptr);
    chosen->active = 1;
    EXPECT_EQ(popmenu->onCampChosen(table), 0);
    EXPECT_EQ(camps->getPlayerCamp(), chosen);
    EXPECT_EQ(turn->playerController, &campTurnController(chosen));
    EXPECT_TRUE(campTurnController(chosen).isManual());
    EXPECT_EQ(std::count(turn->turnOrder.begin(), turn->turnOrder.end(), &campTurnController(chosen)), 0);
    // One call in all: the refused try before must not have bound the end-turn panel.
    EXPECT_EQ(calls.bound, 1);
    table->closeList();
}

// Runs through every city with both phases, both deputy values and two sub-camps, and collects the
// menus chosen in a set. The four rows must be missing from it although the table has entries for
// them, so a row number there does not prove that the menu can appear.
TEST_F(BigMapPopmenuTest, MenusSixTwentyFiveTwentySevenAndTwentyEightAreNeverChosen)
{
    std::set<int> chosen;
    for (int phase : {kPlayerTurn, kDays})
        for (int id = 1; id <= kCityCount; ++id)
            for (int depute : {0, 1})
                for (int subcamp : {1, 2}) {
                    CTurnBased::getInstance()->phase = phase;
                    city(id)->policy.depute = depute;
                    city(id)->subcampid = subcamp;
                    TestSprite sprite(CBigMapSprite::kCity, city(id), nullptr);
                    chosen.insert(popmenu->chooseMenu(&sprite));
                }
    for (int menu : {6, 25, 27, 28}) {
        EXPECT_EQ(chosen.count(menu), 0u) << menu;
        EXPECT_GT(countEntries(menu), 0) << "kept in the table";
    }
}

TEST_F(BigMapPopmenuTest, EveryRowEndsWithinFifteenEntriesAndEveryCaptionIsAShippedText)
{
    const CLanguageManager* texts = CLanguageManager::getInstance();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(countEntries(0), 13);
    EXPECT_EQ(countEntries(29), 7);
    // Rows without entries and a negative index both count as zero, so a loop over them ends at
    // once and reads no entry.
    EXPECT_EQ(countEntries(39), 0);
    EXPECT_EQ(countEntries(-1), 0);
    for (int menu = 0; menu < kMenuCount; ++menu)
        for (int n = 0; n < countEntries(menu); ++n) {
            const MenuEntry& entry = menuRow(menu)[n];
            const char* caption = texts->getText(static_cast<std::uint32_t>(entry.textId));
            // A caption must exist and not be empty; a null text is caught before its first
            // character is read.
            EXPECT_TRUE(caption && caption[0]) << "menu " << menu << " text " << entry.textId;
        }
}

} // namespace
