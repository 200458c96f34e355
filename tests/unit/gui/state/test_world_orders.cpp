// The orders chosen on the world map: the one pick session the four picking pages and the desk share, and the
// rules of the sowing-discord, destroying-a-city, intrusion, moving-the-capital and intelligence pages, over
// the test world with city buttons on a headless map and a world screen double that records its controls.
#include "../RecruitPageSupport.h"

#include "bigmap/CCityMapNode.h"
#include "bigmap/CWorldMapNodes.h"
#include "city/MilitaryLinks.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/PageOpener.h"
#include "city/WorldPickSession.h"
#include "common/Delegate.h"
#include "common/ElementColumns.h"
#include "common/LanguageManager.h"
#include "common/ReportLog.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "game/CWorkDestroyCity.h"
#include "game/CampStrategiesTargets.h"
#include "game/DiplomacyChances.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/diplomacy/CAlienateUI.h"
#include "gui/diplomacy/CDestoryCityUI.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleTables.h"
#include "gui/pages/PageWidgets.h"
#include "gui/pages/TabPages.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/pages/PageColumns.h"
#include "gui/state/CCityDetailInfoUI.h"
#include "gui/state/CIntelligenceUI.h"
#include "gui/state/CIntrusionUI.h"
#include "game/orders/Intrusion.h"
#include "gui/state/CMoveCapitalUI.h"
#include "gui/widgets/MyRichText.h"
#include "launch/CommandPageOpener.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "2d/CCLabel.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using recruittest::clickItem;

// The words of code-list markup, its tags left out.
std::string wordsOf(const std::string& markup)
{
    std::string words;
    bool inTag = false;
    // A '>' outside a tag is dropped as well, and an unclosed '<' swallows the rest, so
    // "<b>ab</b>" gives "ab" and "a<b" gives "a".
    for (char c : markup) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            words += c;
    }
    return words;
}

// The world screen as the pages drive it: its mode and its close, back and answer controls.
class RecordedWorld final : public militaryui::IWorldPicks {
public:
    // The modes pile up over a whole test and close() leaves them, so a test can compare the full
    // order of openings at its end. The second number and the callback are ignored.
    void open(int mode, int, std::function<void()>) override
    {
        modes.push_back(mode);
        shown = true;
    }
    // Closing lowers the flag but keeps the three delegates, so a press after it would still run
    // the last controls that were set.
    void close() override { shown = false; }
    // All three controls are replaced together, so nothing from an earlier pick can answer a later
    // press.
    void setControls(std::function<void()> close, std::function<void()> back, std::function<void(int)> answer) override
    {
        onClose = std::move(close);
        onBack = std::move(back);
        onAnswer = std::move(answer);
    }
    // One cancel serves both close and back, and the answer is cleared. pressBack() then runs the
    // cancel once and sends no 2, and pressDetail() does nothing.
    void setCancel(std::function<void()> cancel) override
    {
        // The copy for close has to come before the move for back; the other way round, close
        // would be given a moved-from function.
        onClose = cancel;
        onBack = std::move(cancel);
        onAnswer = nullptr;
    }
    void setSelectionCamps(CCamp* a, CCamp* b, int) override
    {
        first = a;
        second = b;
    }
    // The back control: its delegate, then the answer delegate with 2, as the screen runs them.
    void pressBack()
    {
        // Both delegates are copied before either runs. A back delegate may start a new choice and
        // set new controls, which would replace the function while it is running; the copies also
        // make the 2 go to the answer that stood when back was pressed.
        auto back = onBack;
        auto answer = onAnswer;
        if (back)
            back();
        if (answer)
            answer(2);
    }
    void pressClose()
    {
        // Copied for the same reason as in pressBack(): the call may replace or clear onClose
        // while it runs.
        auto close = onClose;
        if (close)
            close();
    }
    void pressDetail()
    {
        auto answer = onAnswer;
        if (answer)
            answer(1);
    }

    std::vector<int> modes;
    bool shown = false;
    CCamp* first = nullptr;
    CCamp* second = nullptr;
    std::function<void()> onClose;
    std::function<void()> onBack;
    std::function<void(int)> onAnswer;
};

// The world screen's own handler, which says how often it ran and whether the manager let it go.
class Sentinel final : public CityHandler {
public:
    // The counter is held by reference, so it must outlive the handler; the fixture keeps both
    // counters as members.
    explicit Sentinel(int& calls) : m_calls(calls) {}
    void invoke(CCity*) override { ++m_calls; }
    // Identity is the test here, so two sentinels never compare equal even when they count into
    // the same number.
    bool equals(const CityHandler* other) const override { return other == this; }

private:
    int& m_calls;
};

// The fixture puts a sentinel in each of the manager's two handler slots and replaces the world
// screen with a recording double. A test starts a page's pick, clicks cities or presses the
// double's controls, and then checks that the same two sentinels stand in the manager again.
class WorldOrders : public recruittest::CandidateWorld {
protected:
    void SetUp() override
    {
        CandidateWorld::SetUp();
        // When this assertion fails, googletest skips the test body but still runs TearDown(), so
        // TearDown() has to cope with a map that was never built.
        ASSERT_TRUE(loadTinyRoad());
        militaryui::setWorldPicks(&world);
        // An intruder camp (a special camp) whose seat is the special city 108.
        intruder = addIntruderSeat(1001, seat);
        buildMap();
        for (int id : {3, 5})
            city(id)->intellige = 3000;
        // Later sums count from this amount: an offer of 5000 leaves 5000, and the first
        // intelligence order of 100 leaves 9900.
        city(1)->setMoney(10000);
        manager()->setWorldCityHandler(new Sentinel(worldCalls));
        manager()->setMainCityHandler(new Sentinel(mainCalls));
        // The pointers are read back from the manager so that a test can check by identity that a
        // pick returned these very handlers and not others of the same kind.
        worldHandler = manager()->getWorldCityHandler();
        mainHandler = manager()->getMainCityHandler();
        CAlienateUI::registerPage();
        CDestoryCityUI::registerPage();
        CIntrusionUI::registerPage();
        CMoveCapitalUI::registerPage();
        CIntelligenceUI::registerPage();
    }
    void TearDown() override
    {
        // The pages are destroyed while the map and the world screen double still stand, since a
        // test may end with a page that still holds a pick on them.
        CIntelligenceUI::destroyInstance();
        CMoveCapitalUI::destroyInstance();
        CIntrusionUI::destroyInstance();
        CDestoryCityUI::destroyInstance();
        CAlienateUI::destroyInstance();
        CIntelligenceUI::unregisterPage();
        CMoveCapitalUI::unregisterPage();
        CIntrusionUI::unregisterPage();
        CDestoryCityUI::unregisterPage();
        CAlienateUI::unregisterPage();
        CWorldMapNodes::getInstance()->unbindWorldMap();
        // The double is a member of this fixture, and googletest builds a new fixture for each
        // test, so the global pointer to it must be cleared before the fixture goes.
        militaryui::setWorldPicks(nullptr);
        // The root is null when SetUp() stopped before buildMap().
        if (m_root)
            m_root->removeFromParent();
        m_root = nullptr;
        CandidateWorld::TearDown();
    }

    static CCityManager* manager() { return CCityManager::getInstance(); }

    // City buttons under tag 1 and land pictures under tag 0, as the map's screen file has them.
    void buildMap()
    {
        m_root = cocos2d::Node::create();
        auto* areas = cocos2d::Node::create();
        areas->setTag(0);
        m_root->addChild(areas);
        auto* buttons = cocos2d::Node::create();
        buttons->setTag(1);
        m_root->addChild(buttons);
        // These are the ids that allClickable() walks too, so a city added to one list belongs in
        // the other. City 108 is the intruder's seat and must exist by now.
        const int ids[] = {1, 2, 3, 4, 5, 6, 108};
        for (std::size_t i = 0; i < std::size(ids); ++i) {
            auto* b = cocos2d::ui::Button::create();
            // Without this a cocos2d widget takes its size from its picture and ignores the size
            // set next, and this button has no picture.
            b->ignoreContentAdaptWithSize(false);
            b->setContentSize(cocos2d::Size(40, 40));
            b->setTag(ids[i]);
            // The buttons stand in one row, 60 apart and 40 wide: the first at x 60, the seventh
            // at 60 + 60 * 6 = 420, so none overlaps its neighbour.
            b->setPosition(cocos2d::Vec2(60.f + 60.f * static_cast<float>(i), 300.f));
            auto* flag = cocos2d::ui::ImageView::create();
            flag->setTag(1);
            b->addChild(flag);
            buttons->addChild(b);
        }
        // Nodes from create() are autoreleased, so the scene's reference is what keeps the tree
        // alive. m_root is a plain pointer that TearDown() uses to take the tree off again.
        director.runningScene()->addChild(m_root);
        // The map nodes are made last, when all the buttons already hang in the tree under their
        // tags.
        createCityMapNodes(m_root);
    }

    // A click on the city's button as the map takes it (ignored while the button is not clickable).
    static void clickCity(CCity* c) { c->onMapNodeClicked(nullptr); }
    // Each city must be found and have its map node, because neither pointer is checked; call it
    // only after buildMap().
    static bool allClickable()
    {
        for (int id : {1, 2, 3, 4, 5, 6, 108})
            if (!CCityManager::getInstance()->findCity(id)->getMapNode()->isTouchEnabled())
                return false;
        return true;
    }
    // The world screen's handlers stand again and a click goes to them.
    void expectWorldScreenHandlersBack(const std::string& what)
    {
        EXPECT_EQ(manager()->getWorldCityHandler(), worldHandler) << what;
        EXPECT_EQ(manager()->getMainCityHandler(), mainHandler) << what;
        EXPECT_TRUE(allClickable()) << what;
        EXPECT_FALSE(world.shown) << what;
        // The count is compared with its value just before the click, since one test runs this
        // check again and again on the same fixture and the total keeps growing.
        const int before = mainCalls;
        // A city left selected by the finished pick is cleared first, so that the click starts
        // from the same state in each case.
        manager()->setSelectedCity(nullptr);
        clickCity(city(4));
        EXPECT_EQ(mainCalls, before + 1) << what << ": the click acts for the world screen";
    }
    static std::string markupWordsOf(const MyRichText* rich)
    {
        std::string words;
        for (const cocos2d::Label* run : rich->getRunLabels())
            words += run->getString();
        return words;
    }

    RecordedWorld world;
    CCity* seat = nullptr;
    CCamp* intruder = nullptr;
    int worldCalls = 0;
    int mainCalls = 0;
    // Both are kept for comparison only; the tests never call through them.
    CityHandler* worldHandler = nullptr;
    CityHandler* mainHandler = nullptr;

private:
    cocos2d::Node* m_root = nullptr;
};

TEST_F(WorldOrders, EveryPickGivesTheWorldScreensHandlersBackOnceWithEveryCityClickable)
{
    // One case is one complete pick: start opens it, finish ends it by a click or a control, and
    // session tells whether it still runs. The cases share the pages, so the choice of one case is
    // still there when the next begins.
    struct Case {
        const char* what;
        std::function<void()> start;
        std::function<void()> finish;
        // The result is a reference to the page's own session, so the lambdas below must spell out
        // their return type. A deduced type would be a copy, and the reference returned through
        // std::function would dangle.
        std::function<const WorldPickSession&()> session;
    };
    CAlienateUI* discord = CAlienateUI::getInstance();
    CDestoryCityUI* strike = CDestoryCityUI::getInstance();
    CIntrusionUI* intrusion = CIntrusionUI::getInstance();
    CMoveCapitalUI* move = CMoveCapitalUI::getInstance();
    ASSERT_TRUE(discord && strike && intrusion && move);
    city(3)->satrap = officer(3);
    const Case cases[] = {
        {"sowing discord, both camps and the detail button", [&] { discord->openCampChoice(); },
         [&] {
             clickCity(city(3));
             clickCity(city(5));
             world.pressDetail();
         },
         [&]() -> const WorldPickSession& { return discord->session(); }},
        {"sowing discord closed", [&] { discord->openCampChoice(); }, [&] { world.pressClose(); },
         [&]() -> const WorldPickSession& { return discord->session(); }},
        {"sowing discord restarted, then closed", [&] { discord->openCampChoice(); },
         [&] {
             clickCity(city(3));
             world.pressBack();
             EXPECT_TRUE(discord->session().running()) << "the restart begins a new choice";
             EXPECT_EQ(discord->campA(), nullptr) << "the restart drops both camps";
             world.pressClose();
         },
         [&]() -> const WorldPickSession& { return discord->session(); }},
        {"strike target picked", [&] { strike->chooseTarget(nullptr); }, [&] { clickCity(city(3)); },
         [&]() -> const WorldPickSession& { return strike->session(); }},
        {"strike closed", [&] { strike->chooseTarget(nullptr); }, [&] { world.pressClose(); },
         [&]() -> const WorldPickSession& { return strike->session(); }},
        {"intruder picked", [&] { intrusion->pickOnMap(0); }, [&] { clickCity(seat); },
         [&]() -> const WorldPickSession& { return intrusion->session(); }},
        {"intrusion closed", [&] { intrusion->pickOnMap(0); }, [&] { world.pressClose(); },
         [&]() -> const WorldPickSession& { return intrusion->session(); }},
        {"moving closed", [&] {
             move->showPage(1);
             move->onChooseTargetClicked();
         },
         [&] { world.pressClose(); }, [&]() -> const WorldPickSession& { return move->session(); }},
        {"new capital picked", [&] {
             move->showPage(1);
             move->onChooseTargetClicked();
         },
         [&] { clickCity(city(2)); }, [&]() -> const WorldPickSession& { return move->session(); }},
    };
    for (const Case& c : cases) {
        c.start();
        // Stops the whole test, because finishing a pick that never began would make the later
        // checks meaningless.
        ASSERT_TRUE(c.session().running()) << c.what;
        EXPECT_TRUE(world.shown) << c.what;
        // This guards the check after finish(): if the page had never put its own handlers in,
        // finding the old ones there would prove nothing.
        EXPECT_NE(manager()->getMainCityHandler(), mainHandler) << c.what << ": the page's handlers are in";
        c.finish();
        EXPECT_FALSE(c.session().running()) << c.what;
        expectWorldScreenHandlersBack(c.what);
    }
    // Null because the last sowing-discord case restarted, which dropped both camps, and was
    // closed before another city was clicked.
    EXPECT_EQ(discord->campA(), nullptr);
    // The strike and the intrusion were each picked in one case and closed in the next, so these
    // also show that closing a new choice leaves the earlier pick standing.
    EXPECT_EQ(strike->target(), city(3));
    EXPECT_EQ(intrusion->intruder(), intruder);
    EXPECT_EQ(move->target(), city(2));
    // Ten openings come from nine cases because the restart opens the screen a second time: four
    // for sowing discord (38), two each for the strike and the intrusion (39), two for moving the
    // capital (40).
    EXPECT_EQ(world.modes, (std::vector<int>{38, 38, 38, 38, 39, 39, 39, 39, 40, 40}));
}

TEST_F(WorldOrders, SowingDiscordOffersOnlyOtherCampsAndForecastsTheRelationsItTouches)
{
    CAlienateUI* page = CAlienateUI::getInstance();
    page->showPage(0);
    page->openCampChoice();
    // City 1 is clicked first, while camp A is still open, so an accepted click would show up in
    // campA().
    clickCity(city(1));
    EXPECT_EQ(page->campA(), nullptr) << "the player's own capital is not clickable";
    clickCity(city(3));
    clickCity(city(3));
    EXPECT_EQ(page->campA(), camp(1));
    EXPECT_EQ(page->campB(), nullptr) << "picking camp A again changes nothing";
    EXPECT_FALSE(city(3)->getMapNode()->isTouchEnabled()) << "after camp A its capital is no target";
    clickCity(city(5));
    EXPECT_EQ(page->campB(), camp(2));
    // The world screen is told of the pair too, not just the page.
    EXPECT_EQ(world.second, camp(2));
    world.pressDetail();
    ASSERT_TRUE(clickItem(page->list(), officer(1)));
    ASSERT_EQ(page->agent(), officer(1));

    // A pair at -95 losing 10 ends at -100, not below.
    EXPECT_EQ(CAlienateUI::forecastRelation(-95, 10.f), -100);
    CCampRelationManager::getInstance()->setRelationValue(camp(1), camp(2), -95);
    // The relation was changed behind the page's back, so the agent is chosen again to make the
    // page work out its forecast anew.
    page->onAgentChosen(officer(1));
    // The loss is cut to a whole number before it is subtracted. A loss of 3.9 counts as 3 and
    // shows -98; a loss of 7.8 counts as 7, which would give -102 and is held at -100.
    const int loss = static_cast<int>(alienateRelationLoss(officer(1), camp(1), camp(2)));
    EXPECT_EQ(page->lineText(1), "-95\xE2\x86\x92" + std::to_string(std::max(-100, -95 - loss)));
    EXPECT_TRUE(page->confirmAllowed());

    // The two sums sit on either side of the cost: 499 is one short, and exactly 500 is enough.
    struct Money {
        int money;
        bool allowed;
    };
    // The styles must be loaded before the line is drawn again, or its runs would have no table to
    // take different colours from.
    StyleTables::get().load();
    for (const Money& m : {Money{499, false}, Money{500, true}}) {
        city(1)->setMoney(m.money);
        page->onAgentChosen(officer(1));
        EXPECT_EQ(page->confirmAllowed(), m.allowed) << m.money;
        // Without a frame button both sides are true and the check passes; with one, its enabled
        // state must equal the page's answer.
        EXPECT_EQ(getFrameButton(0) == nullptr || getFrameButton(0)->isEnabled(), m.allowed || !getFrameButton(0))
            << m.money;
        // The money run takes the cost's style (21) exactly when the capital cannot pay.
        const auto& runs = page->line(0)->getRunLabels();
        // The runs are read by index below, so their number is asserted first. Run 2 is the money
        // and run 0 the one whose colour it shares when the sum falls short.
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[2]->getColor() == runs[0]->getColor(), !m.allowed) << m.money;
    }
    // The tables are shared by the whole program, so they are emptied again for the tests that
    // follow.
    StyleTables::get().clear();
}

TEST_F(WorldOrders, SowingDiscordsCaptionsReadTheLanguageTableAndNotTheScreenFile)
{
    struct Caption {
        // An initializer_list does not own its numbers; they live as long as the named array that
        // is filled from the braces below.
        std::initializer_list<int> path;
        std::string text;
    };
    // This has to run before the array is filled, because the expected texts are read at that
    // moment.
    loadElementColumnTable(); // the column captions, which the start-up reads
    const Caption captions[] = {
        {{0, 40}, pagetext::columnCaption(310)}, {{0, 41}, pagetext::columnCaption(298)},
        {{0, 42}, pagetext::columnCaption(297)}, {{0, 43}, pagetext::columnCaption(310)},
        {{0, 44}, pagetext::columnCaption(298)}, {{0, 45}, pagetext::columnCaption(297)},
        {{0, 50}, pagetext::text(8611)},         {{0, 51}, pagetext::text(8612)},
        {{2, 30}, pagetext::text(6671)},         {{2, 31}, pagetext::text(8613)},
    };
    CAlienateUI* page = CAlienateUI::getInstance();
    // Before the page is shown its captions hold what the screen file gives them: nothing.
    for (const Caption& c : captions)
        EXPECT_EQ(page->panelText(c.path), "") << *std::next(c.path.begin());
    page->showPage(0);
    for (const Caption& c : captions) {
        // An empty or missing text on both sides would compare equal, so the expected caption is
        // checked to be a real one first.
        EXPECT_FALSE(c.text.empty() || c.text == kNoText) << *std::next(c.path.begin());
        EXPECT_EQ(page->panelText(c.path), c.text) << *std::next(c.path.begin());
    }
}

TEST_F(WorldOrders, SowingDiscordIsLoggedFromTheConfirmEvenWithoutItsIllustration)
{
    CAlienateUI* page = CAlienateUI::getInstance();
    page->showPage(0);
    page->openCampChoice();
    clickCity(city(3));
    clickCity(city(5));
    world.pressDetail();
    ASSERT_TRUE(clickItem(page->list(), officer(1)));
    // The text is taken before the confirm, which clears the chosen camps that the report is built
    // from.
    const std::string report = page->reportText();
    // With no screen set, no illustration can be shown, so the log line must come from the confirm
    // itself.
    CIllustrationManager::getInstance()->setScreen(nullptr);
    const std::size_t before = CReportLog::getInstance()->lines().size();
    page->confirmPage(0);
    EXPECT_EQ(officer(1)->getWork()->getType(), CAlienateUI::kWorkType);
    EXPECT_EQ(city(1)->getMoney(), 10000 - alienateMoneyCost());
    ASSERT_EQ(CReportLog::getInstance()->lines().size(), before + 1);
    EXPECT_EQ(CReportLog::getInstance()->lines().back().text, report);
    EXPECT_EQ(CReportLog::getInstance()->lines().back().kind, 5);
    EXPECT_EQ(page->campA(), nullptr);
    // The order is taken off the officer so that no running work is left behind.
    officer(1)->getWork()->reset();
}

TEST_F(WorldOrders, TheStrikeTakesThreeHundredFromTheFirstSlotInTheStrikeOrderForPageAndRaidAlike)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> slots; // (army type, soldiers)
        int expected;                           // 0: none
    };
    // The order of the slots decides, not their size: slot 24 holds 900 men, yet slot 30 wins with
    // exactly 300. A slot with 299 is passed over for the next one in the order.
    const Case cases[] = {
        {"10 before 30", {{30, 300}, {10, 300}}, 10},
        {"30 before 24", {{24, 900}, {30, 300}}, 30},
        {"299 does not qualify", {{10, 299}, {24, 300}}, 24},
        {"nothing qualifies", {{10, 299}, {1, 12}}, 0},
        {"slot 1 late in the order", {{19, 400}, {1, 300}}, 1},
    };
    CCity* home = city(1);
    for (const Case& c : cases) {
        // The same city serves all the cases, so soldiers left from the case before could
        // otherwise win the choice.
        for (int slot = 0; slot < CCity::kSlotCount; ++slot)
            home->getArmySlot(slot).setSoldiers(0);
        for (const auto& [slot, soldiers] : c.slots)
            home->getArmySlot(slot).setSoldiers(soldiers);
        CArmyUnit* page = CDestoryCityUI::findStrikeArmy(home);
        // The result is compared as a pointer into the city's own slots, so a copy of the slot
        // would fail. An expected 0 stands for no army and maps to null.
        EXPECT_EQ(page, c.expected ? &home->getArmySlot(c.expected) : nullptr) << c.what;
        EXPECT_EQ(chooseDestroyCityTarget(home), page) << c.what << ": the computer's raid asks the same";
    }
    // The page's figure and the one the work takes are separate constants; if they drifted apart,
    // the panel would promise another force than the one that leaves.
    EXPECT_EQ(CDestoryCityUI::getStrikeSoldiers(), CDestoryCityWork::kTroops);

    // Cancelled before it leaves, the strike gives its 300 back.
    for (int slot = 0; slot < CCity::kSlotCount; ++slot)
        home->getArmySlot(slot).setSoldiers(0);
    home->getArmySlot(10).setSoldiers(1000);
    officer(1)->startDestroyCityWork(city(3), CDestoryCityUI::findStrikeArmy(home));
    // 1000 - 300 = 700; the men leave the slot when the work starts, not when the strike arrives.
    EXPECT_EQ(home->getSlotSoldiers(10), 700);
    officer(1)->getWork()->cancel();
    EXPECT_EQ(home->getSlotSoldiers(10), 1000);
}

TEST_F(WorldOrders, TheStrikePanelPreviewsTheTargetWithTheChanceTheListShows)
{
    city(3)->satrap = officer(3);
    // These 800 men are the second number of the "300/800" checked below.
    city(1)->getArmySlot(10).setSoldiers(800);
    CDestoryCityUI* page = CDestoryCityUI::getInstance();
    page->showPage(0);
    page->chooseTarget(nullptr);
    clickCity(city(3));
    ASSERT_EQ(page->target(), city(3));
    ASSERT_TRUE(clickItem(page->list(), officer(1)));
    ASSERT_EQ(page->general(), officer(1));
    const std::string chance = pagetext::formatPlain("%.1f%%", getDestroyCityChance(officer(1)) * 100.0f);
    EXPECT_EQ(page->lineText(4), chance);
    std::vector<RichTextSegment> row;
    page->getRowTexts(officer(1), 0, row);
    ASSERT_EQ(row.size(), 1u);
    // The row may hold other words around the chance, so it is searched for the figure and not
    // compared whole.
    EXPECT_NE(row[0].text.find(chance), std::string::npos) << "the list shows the same chance";
    // The development previews are the target's own.
    EXPECT_EQ(page->lineText(0), std::to_string(city(3)->getAgriculture()) + "\xE2\x86\x92" +
                                     std::to_string(static_cast<int>(static_cast<float>(city(3)->getAgriculture()) * 0.9f)));
    EXPECT_EQ(page->panelText({0, 26}),
              std::to_string(CCityManager::getInstance()->getDistance(city(3), city(1))));
    // The soldiers the strike takes stand before all those in the slot it takes them from.
    EXPECT_EQ(page->lineText(5), "300/800");
    // A filter change refills the list and keeps the chosen target's name on its button.
    page->refreshList();
    auto* label = dynamic_cast<cocos2d::ui::Text*>(page->targetButton()->getChildByTag(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), city(3)->getName());
}

TEST_F(WorldOrders, TheIntrusionForceChanceAndAnUnfieldedSuccess)
{
    // A seat of id 128 is worth 200,000 a unit: six units make 1,200,000.
    CCity* sacred = addExtraCity(128, 23, 5);
    CCamp* far = CCampManager::getInstance()->createCamp(1002);
    far->active = true;
    far->addCity(sacred);
    // The link is set from both sides: the camp lists the city and the city names its camp.
    sacred->camp = far;
    CIntrusionUI* page = CIntrusionUI::getInstance();
    page->showPage(0);
    EXPECT_EQ(page->rightText({104, 2}), "---");
    EXPECT_FALSE(page->targetButton()->isEnabled()) << "no intruder, no target";
    page->setIntruder(far);
    // Setting the intruder is followed by a refresh, which redraws the force and the unit count.
    page->refresh();
    EXPECT_EQ(page->rightText({104, 2}), "1200000");
    EXPECT_EQ(page->rightText({105, 2}), "6");

    struct Offer {
        const char* what;
        int money, food;
        float expected;
    };
    const float force = 6.f * 200000.f;
    // Money or food can each carry the chance and their shares add up. With a force of 1,200,000,
    // full money is about 795,360 and full food about 3,702,015, so the halves are about 397,680
    // and 1,851,007 and together give 1. The two billions still fit an int and show that the
    // chance stops at 1.
    const Offer offers[] = {
        {"nothing", 0, 0, 0.f},
        {"money and food at their caps", 2000000000, 2000000000, 1.f},
        {"half the money and half the food", static_cast<int>(force * 0.6628f / 2.f),
         static_cast<int>((force * 3.085f + 15.f) / 2.f), 1.f},
    };
    for (const Offer& o : offers)
        EXPECT_NEAR(intrusionChance(far, o.money, o.food, nullptr), o.expected, 1e-4f) << o.what;

    // A seat without a capital is no intruder at all.
    far->capital = nullptr;
    page->refresh();
    EXPECT_EQ(page->rightText({104, 2}), "---");
    EXPECT_FALSE(page->confirmAllowed());
    // The capital is put back so that the camp is whole again for what follows.
    far->capital = sacred;

    // A sure success whose seat fields nobody is told as a failure, and the offer is spent.
    page->setIntruder(intruder);
    page->setTarget(city(3));
    page->setOffer(5000, 0, nullptr);
    page->refresh();
    ASSERT_TRUE(page->confirmAllowed());
    page->confirmPage(0);
    EXPECT_EQ(city(1)->getMoney(), 5000);
    // The expected text is built as markup and the talk is read as plain words, so the tags are
    // stripped before the two are compared.
    EXPECT_EQ(recruittest::talkWords(),
              wordsOf(pagetext::formatTextMarkup(CIntrusionUI::kFailureText, pagetext::cellText(intruder, 285),
                                                 city(3)->getName())));
    EXPECT_EQ(page->intruder(), intruder) << "a failure keeps the intruder and the target";
    // The offer goes back to zero, so confirming again cannot spend the same 5000 a second time.
    EXPECT_EQ(page->money(), 0);
}

TEST_F(WorldOrders, MovingTheCapitalCostsByRoadAndTownsAndRefusesWhatCannotMove)
{
    struct Cost {
        int steps, towns, cost;
    };
    // All three prices fit 50 a step plus 1000 a town: 250 * 50 + 5 * 1000 = 17500, 40 * 50 + 5000
    // = 7000, and 0 + 2 * 1000 = 2000.
    for (const Cost& c : {Cost{250, 5, 17500}, Cost{40, 5, 7000}, Cost{0, 2, 2000}})
        EXPECT_EQ(CMoveCapitalUI::relocationCost(c.steps, c.towns), c.cost) << c.steps << " steps";

    CMoveCapitalUI* page = CMoveCapitalUI::getInstance();
    page->showPage(1);
    ASSERT_FALSE(page->candidates().empty()) << "city 2 lies on the road";
    // Zero means no refusal; any other result is the number of the text that explains it.
    EXPECT_EQ(CMoveCapitalUI::leaderRefusal(camp(0)), 0);

    // One town: refused with 8209.
    camp(0)->removeCity(city(2));
    EXPECT_EQ(CMoveCapitalUI::leaderRefusal(camp(0)), CMoveCapitalUI::kOneTownText);
    page->confirmPage(0);
    EXPECT_EQ(talkShown(), "shown");
    // The talk is hidden so that it cannot be taken for the answer to a later refusal.
    CCommonTalkUI::getInstance()->hide();
    camp(0)->addCity(city(2));

    // No leader: refused, and nothing starts.
    CGeneral* lord = camp(0)->getLeader();
    camp(0)->leader = nullptr;
    EXPECT_EQ(CMoveCapitalUI::leaderRefusal(camp(0)), CMoveCapitalUI::kNoLeaderText);
    page->openForCity(city(2));
    page->confirmPage(0);
    // The question window may never have been created in this run, so a missing one counts as not
    // shown.
    EXPECT_TRUE(CQueryMissionUI::getInstance() == nullptr || !CQueryMissionUI::getInstance()->isVisible());
    camp(0)->leader = lord;
    CCommonTalkUI::getInstance()->hide();

    // A town the road does not reach has no price: nothing is asked.
    page->openForCity(city(4));
    page->confirmPage(0);
    EXPECT_TRUE(CQueryMissionUI::getInstance() == nullptr || !CQueryMissionUI::getInstance()->isVisible());
}

TEST_F(WorldOrders, AtMostAHundredOfTheCapitalsIdleOfficersGoAlong)
{
    std::vector<CGeneral*> many;
    // Ids 200 to 319 make 120 officers, 20 more than may go along, so selecting all the rows must
    // run into the limit.
    for (int id = 200; id < 320; ++id) {
        CGeneral* g = general(id);
        g->setCamp(camp(0));
        city(1)->addOfficer(g);
        many.push_back(g);
    }
    CMoveCapitalUI* page = CMoveCapitalUI::getInstance();
    page->showPage(1);
    page->onChooseOfficersClicked();
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen());
    CGameListVertical3* rows = table->getInnerList();
    for (int i = 0; i < rows->getItemCount(); ++i)
        rows->addToSelection(i);
    table->confirm(false);
    EXPECT_LE(page->chosenOfficers().size(), 100u);
    // An empty choice would pass the limit too, so at least one officer must have been taken.
    EXPECT_GT(page->chosenOfficers().size(), 0u);
    for (CGeneral* g : page->chosenOfficers())
        EXPECT_NE(g, camp(0)->getLeader()) << "the leader moves as the work's performer";
    // The move was never confirmed, so the added officers are all still on the capital's list. The
    // erase relies on that, as erasing at end() is undefined.
    auto& officers = city(1)->getOfficerList();
    for (CGeneral* g : many)
        officers.erase(std::find(officers.begin(), officers.end(), g));
}

TEST_F(WorldOrders, IntelligenceReconfirmsTheOrderAndGivesTheMapBackAfterTwoOpens)
{
    CIntelligenceUI* page = CIntelligenceUI::getInstance();
    ASSERT_NE(page, nullptr);
    // The second open must not mistake the page's own handlers for those of the world screen; if
    // it saved them as the ones to give back, the close below would leave the map with the page.
    page->open();
    page->open();
    EXPECT_NE(manager()->getMainCityHandler(), mainHandler);
    // A click on the borrowed map opens the city's details.
    clickCity(city(3));
    ASSERT_NE(CCityDetailInfoUI::getInstance(), nullptr);
    EXPECT_TRUE(CCityDetailInfoUI::getInstance()->isVisible());
    CCityDetailInfoUI::getInstance()->setVisible(false);

    page->selectGeneral(officer(1));
    page->selectOption(0);
    ASSERT_TRUE(page->confirmAllowed());
    page->confirmPage(0);
    EXPECT_EQ(officer(1)->getWork()->getType(), CIntelligenceUI::kWorkType);
    // The first option costs 100, taken at the confirm: 10000 - 100 = 9900.
    EXPECT_EQ(city(1)->getMoney(), 9900);
    EXPECT_FALSE(page->confirmAllowed()) << "the confirmed choice is the new reference";
    page->selectOption(2);
    ASSERT_TRUE(page->confirmAllowed());
    page->confirmPage(0);
    EXPECT_EQ(officer(1)->getWork()->getMoney(), 300);
    // 9900 + 100 given back - 300 for the new choice = 9700. Without the refund it would be 9600.
    EXPECT_EQ(city(1)->getMoney(), 9700) << "the first month was refunded, not yet under way";

    page->close();
    EXPECT_FALSE(page->isOpen());
    expectWorldScreenHandlersBack("intelligence opened twice");
    // The bar may not have been made for this city at all, so a missing one counts as hidden.
    auto* bar = city(3)->getMapNode()->getChildByTag(99);
    EXPECT_TRUE(bar == nullptr || !bar->isVisible()) << "the intelligence bars are hidden";
    officer(1)->getWork()->reset();

    // Leaving the page for another tab (or the frame's own page) gives the map back as a close does.
    page->showPage(1);
    ASSERT_TRUE(page->isOpen());
    page->hidePage();
    EXPECT_FALSE(page->isOpen());
    expectWorldScreenHandlersBack("intelligence left for another tab");
}

TEST_F(WorldOrders, TheFramesCreateTheFivePagesByKind)
{
    struct Kind {
        int kind;
        cocos2d::Node* page;
    };
    const Kind kinds[] = {{28, CAlienateUI::getInstance()},
                          {31, CDestoryCityUI::getInstance()},
                          {29, CIntrusionUI::getInstance()},
                          {1, CMoveCapitalUI::getInstance()},
                          {9, CIntelligenceUI::getInstance()}};
    for (const Kind& k : kinds) {
        // Both results start as null in each round, so one left from the kind before cannot pass
        // for this one.
        cocos2d::Node* made = nullptr;
        CComboProtocol* pageInterface = nullptr;
        createTabPage(k.kind, made, pageInterface);
        // The page must exist before the two are compared, since two null pointers would be equal.
        ASSERT_NE(k.page, nullptr) << k.kind;
        EXPECT_EQ(made, k.page) << k.kind;
        EXPECT_NE(pageInterface, nullptr) << k.kind;
    }
}

TEST_F(WorldOrders, TheDesksCommandsOpenTheirPagesThroughTheGamesOpener)
{
    pages::setPageOpener(&gamePageOpener());
    // Calls recorded by earlier tests would otherwise fail the check at the end of this one.
    pages::recordingOpener().clear();
    for (const char* name : {"CAlienateUI::open", "CIntelligenceUI::open", "CMoveCapitalUI::open"})
        EXPECT_TRUE(gamePageOpenerHandles(name)) << name;

    // Sowing discord starts straight on the world screen's two-camp choice.
    pages::openPage("CAlienateUI::open");
    EXPECT_TRUE(world.shown) << "the sowing-discord choice is on the world screen";
    world.pressClose();
    expectWorldScreenHandlersBack("sowing discord from the desk");

    // The intelligence order opens with the map inside its page.
    pages::openPage("CIntelligenceUI::open");
    CIntelligenceUI* intelligence = CIntelligenceUI::getInstance();
    EXPECT_TRUE(intelligence->isOpen());
    intelligence->close();
    expectWorldScreenHandlersBack("intelligence from the desk");

    // The desk's moving command passes the town picked on its own map.
    pages::openPage("CMoveCapitalUI::open", {}, {city(2)});
    EXPECT_EQ(CMoveCapitalUI::getInstance()->target(), city(2));

    // A call found here was only noted down by the recording opener and opened no page, so each
    // one fails the test by name.
    for (const pages::PageCall& call : pages::recordingOpener().calls())
        ADD_FAILURE() << "only recorded: " << call.page;
    // The opener is global, so it is taken out again for the tests that follow.
    pages::setPageOpener(nullptr);
    pages::recordingOpener().clear();
}

} // namespace
