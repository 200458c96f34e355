#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GuiFixture.h"
#include "gui/framework/CPublicLayer.h"
#include "common/ReportLog.h"
#include "gui/pages/PageOpener.h"
#include "gui/reports/ReportLogPages.h"
#include "gui/reports/CReportLogScreen.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

using namespace cocos2d;

namespace {

std::string markup(const std::string& text)
{
    return "<codelist><code>" + text + "</code></codelist>";
}

// The text of every row of a tab, runs joined.
std::vector<std::string> rows(const RichLogLines& log)
{
    std::vector<std::string> out;
    for (const RichLogLine& line : log.lines()) {
        std::string text;
        for (const RichLogRun& run : line)
            text += run.style.text;
        out.push_back(text);
    }
    return out;
}

// The text the log shows for a language text given as markup.
std::string shown(int textId)
{
    RichLogLines log;
    log.wrapWidth = 100000.f;
    log.appendMarkup(CLanguageManager::getInstance()->getText(textId));
    return rows(log).empty() ? std::string("(dropped)") : rows(log)[0];
}

class ReportLogTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        reset();
    }
    void TearDown() override
    {
        if (pages()->screen() != nullptr)
            pages()->screen()->hideScreen();
        reset();
        GuiTest::TearDown();
    }
    static void reset()
    {
        pages(); // the screens' tabs, as the start-up installs them
        reportLogEnabled = true;
        report()->clearAll();
        report()->autoShow = true;
    }
    static CReportLog* report() { return CReportLog::getInstance(); }
    static ReportLogPages* pages() { return ReportLogPages::getInstance(); }
};

TEST_F(ReportLogTest, KindLinesShowAtOnceAndReachTheSummaryUnderTheirHeadingsAtMonthEnd)
{
    report()->addReport(nullptr, 2, markup("harvest in").c_str(), false);
    report()->addReport(nullptr, 5, markup("spy caught").c_str(), false);
    report()->addReport(nullptr, 2, markup("walls mended").c_str(), false);
    EXPECT_EQ(rows(pages()->tab(2)), (std::vector<std::string>{"harvest in", "walls mended"}));
    EXPECT_EQ(rows(pages()->tab(5)), (std::vector<std::string>{"spy caught"}));
    EXPECT_TRUE(rows(pages()->tab(0)).empty());
    EXPECT_FALSE(pages()->hasSummaryLines());

    report()->flushSummary();
    const std::vector<std::string> summary = {shown(8429), "harvest in", "walls mended",
                                              shown(8432), "spy caught", shown(1740)};
    EXPECT_EQ(rows(pages()->tab(0)), summary);
    EXPECT_NE(shown(8429), "(dropped)");
    for (int tab = 1; tab < CReportLog::kTabCount; ++tab)
        EXPECT_EQ(rows(pages()->tab(tab)).back(), shown(1740)) << tab;
    for (int kind = 0; kind < CReportLog::kTabCount; ++kind)
        EXPECT_TRUE(report()->pending(kind).empty());
    EXPECT_TRUE(pages()->hasSummaryLines());
}

TEST_F(ReportLogTest, AnImmediateLineShowsInTheSummaryOnceOnly)
{
    report()->addReport(nullptr, 6, markup("a comet").c_str(), true);
    EXPECT_EQ(rows(pages()->tab(0)), (std::vector<std::string>{"a comet"}));
    EXPECT_EQ(rows(pages()->tab(6)), (std::vector<std::string>{"a comet"}));
    report()->flushSummary();
    EXPECT_EQ(rows(pages()->tab(0)), (std::vector<std::string>{"a comet", shown(1740)}));
}

TEST_F(ReportLogTest, EachTabKeepsItsLast500Lines)
{
    for (int i = 0; i <= 500; ++i)
        report()->addReport(nullptr, 3, markup("line " + std::to_string(i)).c_str(), false);
    const std::vector<std::string> tab = rows(pages()->tab(3));
    ASSERT_EQ(tab.size(), 500u);
    EXPECT_EQ(tab.front(), "line 1");
    EXPECT_EQ(tab.back(), "line 500");
}

TEST_F(ReportLogTest, TheRecordOfLinesKeepsTheLatestThousandsNotTheWholeCampaign)
{
    // A kind outside the tabs reaches the record alone: years of a campaign's lines.
    for (int i = 0; i < 10000; ++i)
        report()->addReport(nullptr, -1, ("line " + std::to_string(i)).c_str(), false);
    const auto& lines = report()->lines();
    EXPECT_GE(lines.size(), 2000u);
    EXPECT_LE(lines.size(), 4000u);
    EXPECT_EQ(lines.back().text, "line 9999");
    EXPECT_EQ(lines.front().text, "line " + std::to_string(10000 - lines.size()));
}

TEST_F(ReportLogTest, MonthHeaderGoesToEveryTabWithTheMonthsName)
{
    report()->addMonthHeader(190, 3);
    const std::string header = rows(pages()->tab(0)).at(0);
    EXPECT_NE(header.find("190"), std::string::npos);
    EXPECT_NE(header.find(CLanguageManager::getInstance()->getText(143)), std::string::npos);
    for (int tab = 0; tab < CReportLog::kTabCount; ++tab)
        EXPECT_EQ(rows(pages()->tab(tab)), (std::vector<std::string>{header})) << tab;
}

TEST_F(ReportLogTest, WhileSwitchedOffNothingIsWrittenButClearAllStillClears)
{
    report()->addReport(nullptr, 1, markup("before").c_str(), false);
    reportLogEnabled = false;
    report()->addReport(nullptr, 1, markup("lost").c_str(), true);
    report()->addMonthHeader(190, 4);
    EXPECT_EQ(rows(pages()->tab(1)), (std::vector<std::string>{"before"}));
    EXPECT_TRUE(rows(pages()->tab(0)).empty());
    report()->clearAll();
    EXPECT_TRUE(rows(pages()->tab(1)).empty());
    EXPECT_TRUE(report()->pending(1).empty());
    EXPECT_TRUE(report()->lines().empty());
}

TEST_F(ReportLogTest, TextThatIsNotMarkupShowsAsItsOwnWordsMarkupCharactersAndAll)
{
    report()->addReport(nullptr, 4, "plain words", false);
    report()->addReport(nullptr, 4, "a < b & c", false);
    EXPECT_EQ(rows(pages()->tab(4)), (std::vector<std::string>{"plain words", "a < b & c"}));
    EXPECT_EQ(report()->lines().at(0).text, "plain words");
    report()->flushSummary();
    EXPECT_EQ(rows(pages()->tab(0)),
              (std::vector<std::string>{shown(8431), "plain words", "a < b & c", shown(1740)}));
}

TEST_F(ReportLogTest, TheScreenShowsTheTabsRowsAndClosesOnTheRightButton)
{
    CPublicLayer::getInstance()->moveToScene(scene);
    report()->addReport(nullptr, 2, markup("before the screen").c_str(), false);
    pages()->show(-1);
    CReportLogScreen* screen = pages()->screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    ASSERT_NE(topOpenScreen(), nullptr);
    EXPECT_EQ(topOpenScreen()->screen, screen);
    EXPECT_TRUE(screen->tabButton(0)->isSelected());
    EXPECT_TRUE(screen->page(0)->isVisible());
    EXPECT_FALSE(screen->page(2)->isVisible());

    report()->addReport(nullptr, 2, markup("after").c_str(), false);
    EXPECT_EQ(rows(screen->log(2)->lines()), (std::vector<std::string>{"before the screen", "after"}));
    screen->onTabClicked(screen->tabButton(2));
    EXPECT_TRUE(screen->tabButton(2)->isSelected());
    EXPECT_FALSE(screen->tabButton(0)->isSelected());
    EXPECT_TRUE(screen->page(2)->isVisible());
    EXPECT_FALSE(screen->log(2)->visibleRowLabels().empty());

    // The box's state is read before it toggles: clicking an unticked box turns auto-show on.
    screen->autoShowBox()->setSelected(true);
    screen->onAutoShowClicked(screen->autoShowBox());
    EXPECT_FALSE(report()->autoShow);

    screen->onMouseRightUp(nullptr, 1);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(openScreenCount(), 0);
    EXPECT_EQ(pages()->closeMode(), -1);
}

// The box says whether the log opens at a month's start each time it is shown; a click turns that over.
TEST_F(ReportLogTest, TheAutoShowBoxShowsWhetherTheLogOpensAtAMonthsStart)
{
    CPublicLayer::getInstance()->moveToScene(scene);
    for (bool autoShow : {true, false}) {
        report()->autoShow = autoShow;
        pages()->show(-1);
        CReportLogScreen* screen = pages()->screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->autoShowBox()->isSelected(), autoShow);
        screen->onAutoShowClicked(screen->autoShowBox());
        EXPECT_EQ(report()->autoShow, !autoShow);
        screen->hideScreen();
    }
}

// The horse show's month: the log shows with close mode 2, and its close puts the main screen's question.
TEST_F(ReportLogTest, ClosingTheLogOfAHorseShowMonthAsksTheHorseShowQuestion)
{
    CPublicLayer::getInstance()->moveToScene(scene);
    pages::recordingOpener().clear();
    pages()->show(2);
    EXPECT_EQ(pages()->closeMode(), 2);
    pages()->close();
    EXPECT_EQ(pages()->closeMode(), -1);
    const std::vector<pages::PageCall>& calls = pages::recordingOpener().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().page, "CMainUI::askOpenHorseShow");
}

} // namespace

// The corner flag is the white mask picture: it shows in the player's camp colour, and not at all while no camp
// is led, rather than as a bare white square.
TEST_F(ReportLogTest, TheCornerFlagCarriesThePlayersCampColour)
{
    CPublicLayer::getInstance()->moveToScene(scene);
    CCampManager* camps = CCampManager::getInstance();
    pages()->show(-1);
    ASSERT_NE(pages()->screen(), nullptr);
    ASSERT_NE(pages()->screen()->ornament(), nullptr);
    if (camps->getPlayerCamp() == nullptr) {
        EXPECT_FALSE(pages()->screen()->ornament()->isVisible());
    }
    pages()->screen()->hideScreen();

    CCamp* camp = camps->createCamp(71);
    ASSERT_NE(camp, nullptr);
    camp->color = 3;
    camp->active = true;
    camps->registerCamp(camp);
    camps->setPlayerCamp(71, false);
    ASSERT_EQ(camps->getPlayerCamp(), camp);
    std::uint8_t colour[4] = {};
    camp->getColor(colour);
    pages()->show(-1);
    // The renderer draws the picture: its colour is the one seen.
    const Color3B shown = pages()->screen()->ornament()->getVirtualRenderer()->getColor();
    EXPECT_TRUE(pages()->screen()->ornament()->isVisible());
    EXPECT_EQ(shown, Color3B(colour[0], colour[1], colour[2]));
    EXPECT_NE(shown, Color3B::WHITE);
    camps->clearAll();
}
