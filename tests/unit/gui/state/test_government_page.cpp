// The government page driven by taps: the panels from the running works, auto-assign, the levels, the money
// check and the persistent development works the confirm starts.
#include "../PageFixture.h"

#include "2d/CCLabel.h"
#include "common/LanguageManager.h"
#include "general/CWork.h"
#include "game/works/DevelopmentCost.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/pages/CBaseLayerUI.h"
#include "gui/state/CGovernmentAffairsUI.h"
#include "gui/widgets/MyRichText.h"
#include "gui/widgets/RichMarkup.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "../../ui/UiTouch.h"

#include <numeric>

namespace {

using pagetest::PageTest;

// Runs the government page through its life: opened in a frame, filled by taps or auto-assign,
// confirmed, and its works carried over a month's end. Five idle officers of equal ability and a
// one-row level table make costs, limits and choices predictable. The path followed is officers'
// works to panels on open, panels to pending costs on taps, and panels back to works and city
// money on confirmPage. The confirm button belongs to the frame, so it is looked up there. Since
// page and level table are shared, the fixture restores both.
class GovernmentPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        std::vector<TCityLevel> rows(1);
        rows[0].AgricultureLimit = rows[0].BusinessLimit = rows[0].DefenceLimit = 999;
        rows[0].IrrigationLimit = rows[0].SafetyLimit = 999;
        rows[0].PeopleLimit = 1000000;
        // The current rows are copied before setRows replaces them, because the table is shared
        // and the tear-down puts them back.
        for (int i = 0; i < CCityLevelTable::instance().size(); ++i)
            m_levels.push_back(CCityLevelTable::instance().row(i));
        CCityLevelTable::instance().setRows(rows);
        // The city's level picks its row in the table, which now has only row 0.
        home()->dim = 0;
        // Five idle officers: the leader (1), the city's officer (11) and 20..22.
        for (int id : {20, 21, 22})
            home()->addOfficer(general(id));
        // Equal values in all five slots leave nothing but the officer's id to decide who is
        // assigned first.
        for (CGeneral* g : home()->getOfficerList())
            for (int k = 18; k <= 22; ++k)
                g->ability[k] = 50;
        home()->setMoney(100000);
        page = CGovernmentAffairsUI::getInstance();
        ASSERT_NE(page, nullptr);
        // The page's kind is registered before the frame is opened, so that the frame can create
        // the page for its tab.
        CGovernmentAffairsUI::registerPage();
        openBaseFrameMenu(kRow, home(), 0);
    }
    void TearDown() override
    {
        CGovernmentAffairsUI::unregisterPage();
        CGovernmentAffairsUI::destroyInstance();
        // The saved rows go back while the base fixture is still up, so later tests do not meet
        // the one-row table.
        CCityLevelTable::instance().setRows(m_levels);
        PageTest::TearDown();
    }

    CCity* home() const { return city(1); }
    // The officer of that id as he stands (general() would make him anew).
    static CGeneral* byId(int id) { return CGeneralManager::getInstance()->getGeneral(id); }
    // The button is fetched anew at each call, and a frame without one counts as disabled instead
    // of being dereferenced.
    static bool confirmEnabled() { return getFrameButton(0) && getFrameButton(0)->isEnabled(); }
    // Takes the order first and the level second, while developmentCost wants the level before the
    // order. Swapping them here would still compile and give another price.
    int levelCost(int order, int level) const { return developmentCost(home(), level, order); }
    // The sum for one officer on each of the orders 0 to 4 at the lowest level. With the costs
    // named in the auto-assign test, 46 for four orders and 50 for safety, that is 4 * 46 + 50 =
    // 234.
    int allLevelZero() const
    {
        int total = 0;
        for (int order = 0; order < 5; ++order)
            total += levelCost(order, 0);
        return total;
    }
    static std::string moneyText(const CGovernmentAffairsUI* p)
    {
        std::string words;
        // The line is split into runs by style, so a text check needs them joined in their drawing
        // order.
        for (const cocos2d::Label* run : p->moneyLine()->getRunLabels())
            words += run->getString();
        return words;
    }

    // The main screen's government row, whose first tab is the government page.
    static constexpr int kRow = 0;
    CGovernmentAffairsUI* page = nullptr;
    std::vector<TCityLevel> m_levels;
};

TEST_F(GovernmentPage, TheFramesCreateThePageOfKindZero)
{
    cocos2d::Node* made = nullptr;
    CComboProtocol* made2 = nullptr;
    createTabPage(CGovernmentAffairsUI::kPageKind, made, made2);
    EXPECT_EQ(made, page);
    // The page is handed out both as a node and as its interface. The cast matters because the two
    // base pointers of one object may hold different addresses.
    EXPECT_EQ(made2, static_cast<CComboProtocol*>(page));
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->city(), home());
}

// The page's rectangle on the screen, in window pixels.
cocos2d::Rect screenBox(const cocos2d::Node* node)
{
    const cocos2d::Size size = node->getContentSize();
    // The box starts as the node's own, from (0, 0) to its content size, and is then carried
    // through the transforms of all its parents, so frames placed differently can be compared.
    return cocos2d::RectApplyAffineTransform(cocos2d::Rect(0, 0, size.width, size.height),
                                             node->getNodeToWorldAffineTransform());
}

bool inside(const cocos2d::Rect& outer, const cocos2d::Rect& inner)
{
    // Half a pixel of tolerance for rounding in the transforms: against an outer edge at 100, an
    // inner edge at 99.6 passes and one at 99.4 fails.
    constexpr float kSlack = 0.5f;
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

// Both frames that host the page, the tab frame of the main screen's function button and the single-page frame
// of the events panel, show its five panels on the frame's drawn panel, and a finger on the drawn controls,
// delivered through the touch dispatcher as the window does, reaches them: a head opens the pick table,
// Assign fills the panels, OK starts the works.
TEST_F(GovernmentPage, InBothFramesThePanelsLieOnTheFrameAndAFingerReachesTheirControls)
{
    struct Case {
        const char* frame;
        int row;
        bool map;
    };
    for (const Case& c : {Case{"tab frame", kRow, false}, Case{"single-page frame", 16, true}}) {
        SCOPED_TRACE(c.frame);
        // The first pass ends with five running works. Cancelling them before the frame opens
        // gives the second pass five idle officers again, which the count at the end needs.
        for (CGeneral* g : home()->getOfficerList())
            if (g->getWork()->type >= 0)
                g->getWork()->cancel();
        if (c.map)
            openMapFrameMenu(c.row, home(), 0);
        else
            openBaseFrameMenu(c.row, home(), 0);
        ASSERT_TRUE(page->isVisible());
        // Read again in each pass, since the one page instance is moved into the frame that
        // currently hosts it.
        cocos2d::Node* content = page->getParent();
        ASSERT_NE(content, nullptr);
        cocos2d::Node* drawn = content->getParent()->getChildByName("background");
        // Without a child named "background" the parent of the page's container is measured as the
        // frame.
        const cocos2d::Rect frame = screenBox(drawn ? drawn : content->getParent());
        const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
        EXPECT_TRUE(inside(cocos2d::Rect(0, 0, window.width, window.height), frame));
        for (int order = 0; order < 5; ++order) {
            // The head lies two levels below its panel's card, and it is the whole card that must
            // stay within the frame.
            const cocos2d::Node* card = page->panel(order).head->getParent()->getParent();
            EXPECT_TRUE(inside(frame, screenBox(card))) << "panel " << order << " leaves the frame";
        }
        EXPECT_TRUE(inside(frame, screenBox(page->autoAssignButton())));

        UiFinger finger(window.height);
        auto tapAt = [&](cocos2d::Node* node) {
            // The tap lands in the middle of the drawn box, and one frame is run so that whatever
            // it triggers is in place before the next check.
            const cocos2d::Rect box = screenBox(node);
            finger.tap(box.getMidX(), box.getMidY());
            director.frames(1);
        };
        tapAt(page->panel(0).head);
        CGameElementList* table = CGameElementList::getMain();
        EXPECT_TRUE(table->isOpen()) << "the head's pick table";
        // Drawn over the frame: beside it on the screens' layer, with a higher z order.
        cocos2d::Node* frameScreen = c.map ? static_cast<cocos2d::Node*>(CBaseLayerMapUI::getInstance())
                                           : static_cast<cocos2d::Node*>(CBaseLayerUI::getInstance());
        EXPECT_EQ(table->getParent(), frameScreen->getParent());
        EXPECT_GT(table->getLocalZOrder(), frameScreen->getLocalZOrder());
        // The table lies above the frame, so it is closed without a choice before the finger goes
        // for the button beneath.
        CGameElementList::getMain()->cancel();
        tapAt(page->autoAssignButton());
        for (int order = 0; order < 5; ++order)
            EXPECT_NE(page->panel(order).general, nullptr) << order;
        ASSERT_TRUE(confirmEnabled());
        tapAt(getFrameButton(0));
        int working = 0;
        // Types 0 to 4 are the five development orders, and a true comparison adds 1. Five
        // officers on five orders must give 5.
        for (CGeneral* g : home()->getOfficerList())
            working += g->getWork()->type >= 0 && g->getWork()->type <= 4;
        EXPECT_EQ(working, 5);
        // This pass's frame is closed before the other kind opens, since both show the same page.
        if (c.map)
            CBaseLayerMapUI::getInstance()->closeFrame(nullptr);
        else
            CBaseLayerUI::getInstance()->closeFrame(nullptr);
    }
}

TEST_F(GovernmentPage, MoneyExactlyTheTotalStartsAllFivePersistentWorksThatRenewMonthly)
{
    // The panels are filled while the city still has its 100000. Auto-assign skips what the money
    // cannot pay, so the exact total is set only afterwards and tests the confirm's own limit.
    tap(page->autoAssignButton());
    for (int order = 0; order < 5; ++order)
        ASSERT_NE(page->panel(order).general, nullptr) << order;
    EXPECT_EQ(page->totalCost(), allLevelZero());
    EXPECT_TRUE(confirmEnabled());

    home()->setMoney(allLevelZero());
    page->confirmPage(0);
    EXPECT_EQ(home()->getMoney(), 0);
    for (int order = 0; order < 5; ++order) {
        const CWork* work = page->panel(order).general->getWork();
        EXPECT_EQ(work->getType(), order);
        // Each work keeps the price of its order, and that is what a renewal at the month's end is
        // charged.
        EXPECT_EQ(work->getMoney(), levelCost(order, 0));
    }
    EXPECT_FALSE(confirmEnabled()) << "the confirmed assignment is the running one";
    ASSERT_EQ(illustrations.shown, std::vector<int>{CGovernmentAffairsUI::kAnnouncement});

    // A month later: the money covers one order only, which goes on; the others end.
    const int business = levelCost(1, 0);
    home()->setMoney(business);
    CWork* kept = page->panel(1).general->getWork();
    // The order of the calls matters: this renewal spends the last money, so the agriculture
    // order, ended next, finds none. Called the other way round, agriculture would take the sum
    // first.
    kept->monthEnd();
    EXPECT_EQ(kept->getType(), 1);
    EXPECT_EQ(home()->getMoney(), 0);
    page->panel(0).general->getWork()->monthEnd();
    EXPECT_TRUE(page->panel(0).general->getWork()->isIdle());
    // A value at its maximum ends the order although the money covers it.
    home()->setMoney(100000);
    // 999 is the business limit the fixture's level row sets.
    home()->setBusiness(999);
    kept->monthEnd();
    EXPECT_TRUE(kept->isIdle());
}

TEST_F(GovernmentPage, OneMoneyShortRefusesInTheTalkBoxAndChangesNothing)
{
    tap(page->autoAssignButton());
    // One below the total, the largest amount that must still be refused. Nothing may be half
    // done: the money stays, no officer is set to work and no announcement is shown.
    home()->setMoney(allLevelZero() - 1);
    page->confirmPage(0);
    EXPECT_EQ(home()->getMoney(), allLevelZero() - 1);
    for (CGeneral* g : home()->getOfficerList())
        EXPECT_TRUE(g->isIdle());
    ASSERT_NE(CCommonTalkUI::getInstance(), nullptr);
    EXPECT_TRUE(CCommonTalkUI::getInstance()->isVisible());
    EXPECT_TRUE(illustrations.shown.empty());
}

TEST_F(GovernmentPage, WithoutACityThePageTakesTheCapitalAndStillChecksTheMoney)
{
    // The page is attached with no city, and on opening it falls back to city 1. The money check
    // must then look at that city and not be skipped for want of a given one.
    page->attachPage(0, nullptr, 0);
    page->open();
    ASSERT_EQ(page->city(), home());
    tap(page->autoAssignButton());
    home()->setMoney(allLevelZero() - 1);
    page->confirmPage(0);
    EXPECT_EQ(home()->getMoney(), allLevelZero() - 1) << "the implied city's money is checked too";
    for (CGeneral* g : home()->getOfficerList())
        EXPECT_TRUE(g->isIdle());
}

TEST_F(GovernmentPage, AutoAssignTakesTheOrdersInTurnTiesToTheHigherIdAndSkipsWhatTheMoneyCannotPay)
{
    struct Case {
        const char* what;
        int money;
        std::vector<int> idleIds;
        std::vector<int> filled; // orders expected filled, in order 0..4 (general id or 0)
    };
    // Every officer has ability 50 in every order: the higher id always goes first. Business (1) first,
    // then agriculture (0), safety (3), defence (4), irrigation (2).
    const int one = 46; // the level-0 cost of a small city's order but safety
    // The third case has 3 * 46 = 138. Business takes 46 and leaves 92, agriculture leaves 46,
    // safety at 50 is too dear and is passed over, defence takes the last 46, and irrigation finds
    // nothing. A skipped order uses up no officer, so 22, 21 and 20 go to business, agriculture
    // and defence.
    const std::vector<Case> cases = {
        {"all five", 100000, {1, 11, 20, 21, 22}, {21, 22, 1, 20, 11}},
        {"two officers stop at the third order", 100000, {21, 22}, {21, 22, 0, 0, 0}},
        {"money for two orders: safety (50) skipped, defence still paid", 2 * one + one, {1, 11, 20, 21, 22},
         {21, 22, 0, 0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (CGeneral* g : home()->getOfficerList()) {
            const bool idle = std::find(c.idleIds.begin(), c.idleIds.end(), g->getId()) != c.idleIds.end();
            // Type 30 lies outside the orders 0 to 4, so it keeps an officer occupied without
            // putting him into a panel.
            if (!idle)
                g->getWork()->setType(30);
            else
                g->getWork()->reset();
        }
        home()->setMoney(c.money);
        page->open();
        tap(page->autoAssignButton());
        for (int order = 0; order < 5; ++order) {
            const CGeneral* g = page->panel(order).general;
            // An empty panel is read as id 0, the same mark the expected lists use.
            EXPECT_EQ(g ? g->getId() : 0, c.filled[static_cast<std::size_t>(order)]) << "order " << order;
            EXPECT_EQ(page->panel(order).level, 0);
        }
        for (CGeneral* g : home()->getOfficerList())
            g->getWork()->reset();
    }
}

TEST_F(GovernmentPage, RebuildingTheRunningAssignmentLeavesConfirmDisabled)
{
    // The work is started outside the page, so opening it must rebuild panel 1 from the officer's
    // running work.
    byId(21)->startBusinessWork(1, 1);
    page->open();
    ASSERT_EQ(page->panel(1).general, byId(21));
    EXPECT_EQ(page->panel(1).level, 1);
    EXPECT_FALSE(confirmEnabled());

    tap(page->panel(1).levels[2]);
    EXPECT_EQ(page->panel(1).cost, levelCost(1, 2));
    EXPECT_TRUE(confirmEnabled());
    // Going back to the running level disables the confirm again: the panels are compared with the
    // works themselves, and having been touched does not count. The work's own money stays at the
    // level 1 price throughout, since taps change only the pending choice.
    tap(page->panel(1).levels[1]);
    EXPECT_EQ(page->panel(1).cost, levelCost(1, 1));
    EXPECT_EQ(byId(21)->getWork()->getMoney(), levelCost(1, 1));
    EXPECT_FALSE(confirmEnabled()) << "the same officer at the same level";

    // Emptying a panel costs nothing yet is a change from the running assignment, so it must be
    // possible to confirm it.
    tap(page->panel(1).clear);
    EXPECT_EQ(page->panel(1).general, nullptr);
    EXPECT_EQ(page->panel(1).cost, 0);
    EXPECT_TRUE(confirmEnabled());
    EXPECT_FALSE(page->panel(1).levels[0]->isEnabled()) << "no level without an officer";
}

TEST_F(GovernmentPage, TheMoneyLineCountsEveryPanelAndMarksAShortfall)
{
    // The running order alone is counted, at level 0. With a cost of 46 against 40 in the city the
    // line reads "-46/40".
    byId(21)->startBusinessWork(0, 1);
    home()->setMoney(40);
    page->open();
    EXPECT_EQ(moneyText(page), "-" + std::to_string(levelCost(1, 0)) + "/40");
}

TEST_F(GovernmentPage, AMaxedOrderRefusesInsteadOfOpeningThePickTable)
{
    // Agriculture stands at its limit, so a click on its head gets the talk box. Business is below
    // its limit, and the same handler then opens the table, which shows that the refusal belongs
    // to the panel and not to the page.
    home()->setAgriculture(999);
    page->open();
    page->onGeneralHeadClicked(page->panel(0).head);
    EXPECT_TRUE(CCommonTalkUI::getInstance()->isVisible());
    EXPECT_FALSE(CGameElementList::getMain()->isOpen());
    page->onGeneralHeadClicked(page->panel(1).head);
    EXPECT_TRUE(CGameElementList::getMain()->isOpen());
}

TEST_F(GovernmentPage, NamesShowLiterallyInTheNameAndTheAnnouncement)
{
    // Officer 22 has the highest id and so wins the first order served, business, which is why
    // panel 1 is examined.
    CGeneral* odd = byId(22);
    // These are characters with a meaning in markup. Written unescaped into the announcement they
    // would be read as a tag or entity and not as part of the name.
    odd->strsurname = "A<b>&\"";
    odd->strname = "";
    tap(page->autoAssignButton());
    page->open();
    tap(page->autoAssignButton());
    ASSERT_EQ(page->panel(1).general, odd);
    char full[256];
    const std::string name = odd->getFullName(full, sizeof full);
    EXPECT_EQ(page->panel(1).name->getString(), name);
    home()->setMoney(100000);
    page->confirmPage(0);
    // One confirm gives one announcement. Both assertions also guard the [0][0] access below.
    ASSERT_EQ(illustrations.captions.size(), 1u);
    ASSERT_FALSE(illustrations.captions[0].empty());
    std::vector<RichMarkupItem> runs;
    ASSERT_TRUE(parseRichMarkup(illustrations.captions[0][0].c_str(), RichRunStyle{}, runs))
        << illustrations.captions[0][0];
    std::string words;
    // The parsed runs are joined because the name may be spread over several; after parsing, the
    // escaped characters must be back to the literal ones.
    for (const RichMarkupItem& run : runs)
        words += run.run.text;
    EXPECT_NE(words.find(name), std::string::npos) << words;
}

} // namespace
