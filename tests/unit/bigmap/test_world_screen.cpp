/*
 * Exercises the world screen, its option boxes, city panels, message log and campaign clock by
 * calling the screen's handlers directly and reading its widgets back. The screen is a singleton
 * that the fixture fetches before each test and destroys after it, so no open box or marker
 * carries over. Display and filter choices go from a box into the screen only when the box is
 * confirmed. Campaign date, city and NPC records live outside the screen, so tests that change
 * them put the old values back. The clock is watched through a recording set of parts registered
 * in place of the real ones.
 */
#include "BigMapScreenFixture.h"

#include "gui/framework/CPublicLayer.h"
#include "bigmap/CWorldDetailInfo.h"
#include "bigmap/CWorldMessageInfo.h"
#include "bigmap/CWorldUI_0.h"
#include "bigmap/WorldClock.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/guide/GuideHelp.h"
#include "gui/widgets/RichLogLines.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "world/CCity.h"
#include "world/WorldNotices.h"

#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace cocos2d;

// Expected captions come from the same text table by id, so the checks do not depend on the
// wording.
const char* text(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// Records what each tick of the clock steps, in order, with its time.
struct RecordingClock final : IWorldClockParts {
    void stepMainScreen(float dt) override { calls.emplace_back("main", dt); }
    // With a result of 0 the tick goes on to the missions and the NPC tasks.
    int stepTurn(float dt) override
    {
        calls.emplace_back("turn", dt);
        return 0;
    }
    void stepMissions(float dt) override { calls.emplace_back("missions", dt); }
    void stepNpcTasks(float dt) override { calls.emplace_back("npcs", dt); }
    std::vector<std::pair<std::string, float>> calls;
};

class WorldScreenTest : public BigMapScreenTest {
protected:
    void SetUp() override
    {
        BigMapScreenTest::SetUp();
        world = CWorldUI_0::getInstance();
        ASSERT_NE(world, nullptr);
    }
    void TearDown() override
    {
        // The registered parts are a local variable of the test and are already gone here, so the
        // clock has to let go of them before anything else runs.
        worldclock::setParts(nullptr);
        CWorldUI_0::destroyInstance();
        BigMapScreenTest::TearDown();
    }

    // The options the screen has applied, row by row, as opposed to the checks in an open box.
    std::vector<bool> rows() const
    {
        std::vector<bool> on;
        for (int row = 0; row < CWorldUI_0::kOptionRows; ++row)
            on.push_back(world->isOptionOn(row));
        return on;
    }
    // The check marks in the open box. Tag 7 stands for row 0 and tag 15 for row 8, so the list
    // compares directly with rows(); a missing check reads as off.
    std::vector<bool> boxChecks() const
    {
        std::vector<bool> on;
        for (int tag = 7; tag <= 15; ++tag) {
            ui::CheckBox* check = world->selectBoxCheck(tag);
            on.push_back(check && check->isSelected());
        }
        return on;
    }
    // Counts back from the newest line, 0 being the last one. A line consists of differently
    // styled runs, which are joined to get its text.
    std::string lastLogLine(int fromEnd = 0) const
    {
        const RichLogLines& lines = screen->worldMessages()->textView()->lines();
        // Fewer lines than asked for gives a marker text, so a comparison fails instead of reading
        // before the first line.
        if (lines.lineCount() <= fromEnd)
            return "<none>";
        std::string out;
        for (const RichLogRun& run : lines.lines()[lines.lineCount() - 1 - fromEnd])
            out += run.style.text;
        return out;
    }
    int logLines() const { return screen->worldMessages()->textView()->lines().lineCount(); }

    CWorldUI_0* world = nullptr;
};

} // namespace

TEST_F(WorldScreenTest, TheConfirmButtonFollowsTheMode)
{
    struct Case {
        int mode;
        bool visible;
        const char* caption;
    };
    const Case cases[] = {{34, true, text(676)}, {35, true, text(1026)}, {36, false, nullptr}, {64, false, nullptr}};
    for (const Case& c : cases) {
        // Enabled beforehand, so the disabled button found below must be the work of show().
        world->setConfirmEnabled(true);
        world->show(c.mode);
        ui::Button* confirm = world->confirmButton();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->isVisible(), c.visible) << c.mode;
        if (c.visible) {
            EXPECT_FALSE(confirm->isEnabled()) << c.mode;
            EXPECT_EQ(confirm->getTitleText(), c.caption) << c.mode;
        }
        EXPECT_TRUE(world->isVisible());
        ASSERT_NE(topOpenScreen(), nullptr);
        EXPECT_EQ(topOpenScreen()->screen, world);
        // Closes before the next mode, so each case starts from a hidden screen.
        world->close();
        EXPECT_FALSE(world->isVisible());
    }
}

TEST_F(WorldScreenTest, TheDisplayPresetsSetTheChecksAndTheCityMode)
{
    struct Case {
        int check;
        std::vector<bool> rows;
        int mode;
    };
    // Checks 7, 8 and 9 exclude one another and each brings its own set of further rows. Check 8,
    // for example, turns on rows 1, 3, 6 and 7 and leads to city mode 2.
    const Case cases[] = {
        {7, {true, false, false, true, false, false, false, true, false}, 1},
        {8, {false, true, false, true, false, false, true, true, false}, 2},
        {9, {false, false, true, true, false, false, true, true, false}, 3},
    };
    for (const Case& c : cases) {
        world->clearSelection();
        world->openDisplayBox();
        ASSERT_NE(world->selectBox(), nullptr);
        // The handler is called without a real click, so it has to set the check marks itself.
        world->onDisplayCheckClicked(world->selectBoxCheck(c.check));
        EXPECT_EQ(boxChecks(), c.rows) << c.check;
        // Leaving by button 1 applies the checks: the box is gone, and its marks are now the
        // screen's options.
        world->closeDisplayBox(world->selectBoxButton(1));
        EXPECT_EQ(world->selectBox(), nullptr);
        EXPECT_EQ(rows(), c.rows) << c.check;
        EXPECT_EQ(world->cityDisplayMode(), c.mode) << c.check;
    }
}

TEST_F(WorldScreenTest, ARightClickClosesAnOpenBoxWithoutApplyingIt)
{
    world->clearSelection();
    const std::vector<bool> before = rows();
    world->show(34);
    world->openDisplayBox();
    // Changes the marks in the box only; closing it by right click must leave the options as they
    // were recorded above.
    world->onDisplayCheckClicked(world->selectBoxCheck(9));
    world->onMouseRightUp(nullptr, 1);
    EXPECT_EQ(world->selectBox(), nullptr);
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(world->isVisible()) << "the box took the click, not the screen";
    // Without a box the right click is the close button's.
    int closes = 0;
    // Replaces what the close button does by a counter. The flag for a running handler must be up
    // inside the call and down again after it.
    world->setCloseDelegate(new galehold::CFunctionDelegate<Ref*>([&](Ref*) {
        ++closes;
        EXPECT_TRUE(world->isHandlingButton());
    }));
    world->onMouseRightUp(nullptr, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(world->isHandlingButton());
    // The counter did not close the screen, so the test does.
    world->close();
}

TEST_F(WorldScreenTest, TheNpcFilterMarksNoCityInTheFirstMonth)
{
    // The date belongs to the campaign in play, which other tests share, and is put back at the
    // end.
    const int savedYear = campaignInPlay().year, savedMonth = campaignInPlay().month;
    CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(0);
    ASSERT_NE(npc, nullptr);
    // A copy of the whole record, since both the general and the city are overwritten.
    const CNpcInfo saved = *npc;
    npc->generalId = general(60)->getId();
    npc->city = city(2);
    // Goes the whole way through the box each time, because the markers change only when the
    // filter is confirmed.
    auto filter = [&] {
        world->openFilterBox(1);
        world->onFilterCheckClicked(world->selectBoxCheck(7)); // group 100: records 0..6
        world->onFilterConfirm();
        return world->markedCities();
    };
    campaignInPlay().year = campaignInPlay().campaignStartYear;
    // Start year and month 1 together make the first month. One month later the same NPC in the
    // same city is marked.
    campaignInPlay().month = 1;
    EXPECT_TRUE(filter().empty());
    campaignInPlay().month = 2;
    EXPECT_EQ(filter(), std::vector<CCity*>{city(2)});
    *npc = saved;
    campaignInPlay().year = savedYear;
    campaignInPlay().month = savedMonth;
}

TEST_F(WorldScreenTest, AFilterConfirmedWithNothingChosenLeavesTheMarkers)
{
    city(3)->disaster[10] = 1;
    world->applyFilter(0); // code 0: disaster kind 10
    EXPECT_EQ(world->markedCities(), std::vector<CCity*>{city(3)});
    // Box 2 is confirmed without a tick. It closes, but the marker from the disaster filter stays,
    // unlike with the unknown code 50 below, which clears it.
    world->openFilterBox(2);
    world->onFilterConfirm();
    EXPECT_EQ(world->selectBox(), nullptr);
    EXPECT_EQ(world->markedCities(), std::vector<CCity*>{city(3)});
    world->applyFilter(50); // no such filter: the markers are cleared
    EXPECT_TRUE(world->markedCities().empty());
    city(3)->disaster[10] = 0;
}

TEST_F(WorldScreenTest, APairWithAMissingCityShowsDashesAndNoDetail)
{
    // The last argument picks the captions: 0 gives texts 8397 and 8398, while 1 starts with 8435.
    world->showCityPair(city(1), nullptr, 0);
    EXPECT_TRUE(world->selectionPanel()->isVisible());
    EXPECT_EQ(world->pairValue(0)->getString(), city(1)->getName());
    EXPECT_EQ(world->pairValue(1)->getString(), "---");
    EXPECT_EQ(world->pairCaption(0)->getString(), text(8397));
    EXPECT_EQ(world->pairCaption(1)->getString(), text(8398));
    // Details need both cities; the button comes back as soon as the pair is complete.
    EXPECT_FALSE(world->detailButton()->isEnabled());
    world->showCityPair(city(1), city(2), 1);
    EXPECT_TRUE(world->detailButton()->isEnabled());
    EXPECT_EQ(world->pairCaption(0)->getString(), text(8435));
    // A caption id of 0 shows dashes instead of a text.
    world->setPairCaptions(0, 8478);
    EXPECT_EQ(world->pairCaption(0)->getString(), "---");
    EXPECT_EQ(world->pairCaption(1)->getString(), text(8478));
}

TEST_F(WorldScreenTest, TheDetailPanelStaysEmptyWithoutABaseCity)
{
    CWorldDetailInfo* info = world->detailInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->panel(), nullptr);
    // Slots without a text widget are skipped, so a panel with gaps can still count as empty.
    auto allEmpty = [&] {
        for (int i = 0; i < CWorldDetailInfo::kTextCount; ++i)
            if (info->text(i) && !info->text(i)->getString().empty())
                return false;
        return true;
    };
    info->showCity(city(1));
    EXPECT_EQ(info->text(0)->getString(), city(1)->getName());
    EXPECT_FALSE(info->text(2)->getString().empty()) << "people";
    info->showCity(nullptr);
    EXPECT_TRUE(allEmpty());
    // Fills the panel again, so the emptiness after the next call comes from that call and not
    // from the null city before.
    info->showCity(city(1));
    info->showCity(addExtraCity(108, 3, 3));
    EXPECT_TRUE(allEmpty());
}

TEST_F(WorldScreenTest, EachMonthStartHeadsTheWorldLog)
{
    CTurnBased* turn = CTurnBased::getInstance();
    // A second delegate with the same target and method serves only for the lookup. The list must
    // therefore compare by content, not by address, and the test keeps ownership of this one.
    std::unique_ptr<galehold::IDelegate1<CCamp*>> listener(galehold::newDelegate(world, &CWorldUI_0::onMonthStart));
    EXPECT_TRUE(turn->computerTurnsBeginListeners.contains(listener.get()));
    const int savedMonth = campaignInPlay().month;
    campaignInPlay().month = 3;
    const int before = logLines();
    world->onMonthStart(nullptr);
    // The heading takes two lines, the date first and the announcement after it, so the date is
    // one line back from the end.
    EXPECT_EQ(logLines(), before + 2);
    EXPECT_EQ(lastLogLine(1), "Year " + std::to_string(campaignInPlay().year) + ", " + text(143));
    EXPECT_EQ(lastLogLine(0), "The camps set out their plans.");
    campaignInPlay().month = savedMonth;
}

TEST_F(WorldScreenTest, ALeadersCaptureReachesTheLogAndLeavesTheNoticesEmpty)
{
    EXPECT_EQ(world->getParent(), CPublicLayer::getInstance());
    CWorldNotices* notices = CWorldNotices::getInstance();
    notices->worldMessages.clear();
    char line[256];
    formatText(line, sizeof line, text(2203), "Ravenhold", "Aldric");
    notices->addWorldMessage(2203, line);
    const int before = logLines();
    // A step of no time is enough: the update empties the notices into the log whatever time has
    // passed.
    world->update(0);
    EXPECT_TRUE(notices->worldMessages.empty());
    ASSERT_GT(logLines(), before);
    // A long line may wrap onto rows of its own: read all the new ones.
    std::string shown;
    // Reads the new rows from the oldest to the newest. With two new rows the index runs 1, 0,
    // which joins a wrapped line in its reading order.
    for (int row = logLines() - before - 1; row >= 0; --row)
        shown += lastLogLine(row);
    EXPECT_EQ(shown, line);
}

TEST_F(WorldScreenTest, TheClockStepsTheCampaignInOrderShownOrHidden)
{
    RecordingClock clock;
    worldclock::setParts(&clock);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // A new screen schedules its clock: the first frame after only starts the count.
    CWorldUI_0::destroyInstance();
    // The pointer from the set-up died with the old screen and has to be fetched anew.
    world = CWorldUI_0::getInstance();
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(world->isVisible());
    // Half a second is far more than a tick, yet nothing runs, since the scheduler uses the first
    // update of a new timer only to start counting.
    scheduler->update(0.5f);
    EXPECT_TRUE(clock.calls.empty());
    scheduler->update(0.05f);
    EXPECT_TRUE(clock.calls.empty());
    // 0.05 and 0.06 add up to 0.11, which completes the first tick; 0.05 alone did not.
    scheduler->update(0.06f);
    const std::vector<std::string> order = {"main", "turn", "missions", "npcs"};
    ASSERT_EQ(clock.calls.size(), 4u);
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(clock.calls[i].first, order[i]);
        // The small allowance covers rounding in the summed float times.
        EXPECT_GE(clock.calls[i].second, CWorldUI_0::kTickSeconds - 1e-6f);
        EXPECT_EQ(clock.calls[i].second, clock.calls[0].second) << "one time for all four";
    }
    world->show(36);
    clock.calls.clear();
    scheduler->update(0.1f);
    EXPECT_EQ(clock.calls.size(), 4u) << "shown, the clock runs on";
    world->close();
    // Stops the clock explicitly, because closing the screen only hides it and the clock also runs
    // while hidden.
    CWorldUI_0::stopWorldTick(world);
    clock.calls.clear();
    scheduler->update(0.2f);
    EXPECT_TRUE(clock.calls.empty());
}

TEST_F(WorldScreenTest, ReturnToCityActsOnlyInsideAButtonHandler)
{
    world->show(34);
    EXPECT_TRUE(world->isHandlingButton()) << "up from the set-up on";
    // The first button press is over: the flag is down.
    world->onCloseButton(nullptr);
    EXPECT_FALSE(world->isHandlingButton());
    world->returnToCity(city(1));
    EXPECT_TRUE(world->isVisible()) << "outside a handler nothing happens";
    // From inside the delegate the flag is up, so the same call now closes the screen.
    world->setCloseDelegate(new galehold::CFunctionDelegate<Ref*>([&](Ref*) { world->returnToCity(city(1)); }));
    world->onCloseButton(nullptr);
    EXPECT_FALSE(world->isVisible());
}

TEST_F(WorldScreenTest, TheFiveHundredAndFirstLineDropsTheFirst)
{
    screen->clearWorldMessages();
    // The loop includes its upper bound and so writes 501 lines, numbered 0 to 500, into a log
    // that holds 500.
    for (int i = 0; i <= CWorldMessageInfo::kMaxLines; ++i)
        CWorldUI_0::addWorldMessage(("<codelist><code>line " + std::to_string(i) + "</code></codelist>").c_str());
    ASSERT_EQ(logLines(), CWorldMessageInfo::kMaxLines);
    EXPECT_EQ(lastLogLine(CWorldMessageInfo::kMaxLines - 1), "line 1");
    EXPECT_EQ(lastLogLine(), "line 500");
    screen->clearWorldMessages();
}

namespace {

// Searches the node itself, then its children depth first, and returns the first match. A null
// node gives null, so a failed search can be asserted on by the caller.
cocos2d::Node* findByTag(cocos2d::Node* node, int tag)
{
    if (node == nullptr)
        return nullptr;
    if (node->getTag() == tag)
        return node;
    for (cocos2d::Node* child : node->getChildren())
        if (cocos2d::Node* found = findByTag(child, tag))
            return found;
    return nullptr;
}

// Converts two opposite corners to world space, which takes in the position and scale of the
// parents, so nodes from different parents can be compared. It fits upright nodes, not rotated
// ones.
cocos2d::Rect windowBox(const cocos2d::Node* node)
{
    const cocos2d::Vec2 low = node->convertToWorldSpace(cocos2d::Vec2(0, 0));
    const cocos2d::Vec2 high = node->convertToWorldSpace(cocos2d::Vec2(node->getContentSize().width,
                                                                       node->getContentSize().height));
    return cocos2d::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

} // namespace

// The help button keeps every page's top right corner; the map's own top buttons stand clear of it, so the
// "Close" title is read whole and a press on it closes the map rather than asking for the guide.
TEST_F(WorldScreenTest, TheHelpButtonCoversNoneOfTheTopButtons)
{
    // The screen is opened first, so the buttons are measured as they stand while it is in use.
    world->show(34);
    cocos2d::Node* help = findByTag(world, kHelpButtonTag);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(world->closeButton(), nullptr);
    const cocos2d::Rect helpBox = windowBox(help);
    for (cocos2d::Node* button : {static_cast<cocos2d::Node*>(world->closeButton()), findByTag(world, 198),
                                  findByTag(world, 199)}) {
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(windowBox(button).intersectsRect(helpBox)) << button->getName();
    }
    world->close();
}
