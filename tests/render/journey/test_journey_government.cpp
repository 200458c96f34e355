// A player unfolds the capital panel's "More" under the panel, clear of the top buttons, folds it with Escape and
// again with the button, then opens the
// government page from the desk's first function button: its five development cards lie inside the window,
// its tabs hold their names, "Assign" puts officers on the cards and the frame's OK sends those officers to work.
// At the month's end each order has raised its value of the capital: the "More" values show it, and the report
// log, opened from the events panel, tells who developed what.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CGeneral.h"
#include "general/CWork.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/state/CGovernmentAffairsUI.h"
#include "gui/reports/CReportLogScreen.h"
#include "gui/reports/ReportLogPages.h"
#include "gui/widgets/CGeneralHead.h"
#include "common/ReportLog.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

namespace {

bool insideWindow(const cocos2d::Rect& box)
{
    return box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= journey::Journey::kWindowWidth &&
           box.getMaxY() <= journey::Journey::kWindowHeight;
}

// The city value a development order raises, and the text of the "More" values that shows it, by the order's
// work type (agriculture, business, irrigation, safety, defence).
int developedValue(const CCity* city, int order)
{
    const int values[] = {city->getAgriculture(), city->getBusiness(), city->getIrrigation(), city->getSafety(),
                          city->getDefence()};
    return values[order];
}

const char* valueText(int order)
{
    static const char* const texts[] = {"agriculture", "business", "irrigation", "safety", "defence"};
    return texts[order];
}

// The report line of an order's month: "<officer> has developed <city>: <value> toward <new value>, <gain> gained."
constexpr int kDevelopedLine = 1715;
// The line of an idle officer who raised the value by the order's work type on his own: "... +<gain>."
constexpr int kIdleHelpLine = 8359;

// The numbers a report line holds when it is the language text of that id, in their order; empty when the
// line is another.
std::vector<int> toldNumbers(const std::string& line, int textId)
{
    std::string pattern;
    for (const char* c = journey::languageTextOf(textId); *c; ++c) {
        if (c[0] == '%' && c[1] == 's') {
            pattern += ".+";
            ++c;
        } else if (c[0] == '%' && c[1] == 'd') {
            pattern += "(-?[0-9]+)";
            ++c;
        } else {
            if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != ' ')
                pattern += '\\';
            pattern += *c;
        }
    }
    std::smatch found;
    std::vector<int> numbers;
    if (std::regex_match(line, found, std::regex(pattern)))
        for (std::size_t k = 1; k < found.size(); ++k)
            numbers.push_back(std::stoi(found[k].str()));
    return numbers;
}

} // namespace

TEST(Journey, TheMorePanelLeavesTheTopButtonsFreeAndTheGovernmentPageSendsItsOfficers)
{
    journey::Journey j("government");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());

    // "More" unfolds the city's other values under the capital panel: every top button stays in sight and
    // pressable, and Escape folds the values as it closes any other box.
    ASSERT_TRUE(j.pressText("More", "more"));
    cocos2d::Node* values = j.find("CMainUI/otherResNode");
    ASSERT_NE(values, nullptr);
    ASSERT_TRUE(values->isVisible());
    const cocos2d::Rect panelBox = j.windowRect(values);
    EXPECT_TRUE(insideWindow(panelBox));
    for (const char* top : {"Camps", "Pleas", "Details", "Events", "News", "Map", "Items", "Leave"}) {
        cocos2d::Node* button = j.findText(top);
        ASSERT_NE(button, nullptr) << top;
        EXPECT_FALSE(panelBox.intersectsRect(j.windowRect(button))) << "the unfolded values cover " << top;
    }
    j.pressKey(SDLK_ESCAPE, "escape folds more");
    EXPECT_FALSE(values->isVisible());
    ASSERT_TRUE(j.pressText("More", "more again"));
    ASSERT_TRUE(values->isVisible());
    ASSERT_TRUE(j.pressText("More", "fold more"));
    EXPECT_FALSE(values->isVisible());

    // The government page in its frame: every card's head, clear button and level buttons inside the window.
    ASSERT_TRUE(j.pressPath("CMainUI/func_node/290/0", "menu"));
    CGovernmentAffairsUI* page = CGovernmentAffairsUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    // The frame's longest tab name stays on its tab.
    auto* moveTab = dynamic_cast<cocos2d::ui::Text*>(j.findText("Move the capital"));
    ASSERT_NE(moveTab, nullptr);
    ASSERT_NE(moveTab->getParent(), nullptr);
    const cocos2d::Rect tabBox = j.windowRect(moveTab->getParent());
    const cocos2d::Rect captionBox = j.windowRect(moveTab->getVirtualRenderer());
    EXPECT_TRUE(captionBox.getMinX() >= tabBox.getMinX() && captionBox.getMaxX() <= tabBox.getMaxX())
        << "the tab's name runs past its tab";
    for (int order = 0; order < CGovernmentAffairsUI::kOrders; ++order) {
        SCOPED_TRACE("card " + std::to_string(order));
        const AffairsPanel& card = page->panel(order);
        ASSERT_NE(card.head, nullptr);
        EXPECT_TRUE(insideWindow(j.windowRect(card.head)));
        EXPECT_TRUE(insideWindow(j.windowRect(card.clear)));
        for (cocos2d::ui::Button* level : card.levels)
            EXPECT_TRUE(insideWindow(j.windowRect(level)));
    }

    // "Assign" fills the cards with the capital's officers; OK sends them to their orders.
    ASSERT_TRUE(j.pressText("Assign", "assign"));
    std::vector<CGeneral*> assigned;
    for (int order = 0; order < CGovernmentAffairsUI::kOrders; ++order)
        if (CGeneral* officer = page->panel(order).general)
            assigned.push_back(officer);
    ASSERT_FALSE(assigned.empty()) << "Assign put nobody on the cards";
    CCity* capital = assigned.front()->getCity();
    ASSERT_NE(capital, nullptr);
    const int moneyBefore = capital->getEffectiveMoney();
    EXPECT_EQ(journey::deskPanelNumber(j, "money"), moneyBefore);
    ASSERT_TRUE(j.press(getFrameButton(0), "government OK"));
    CIllustrationsUI* announcement = CIllustrationsUI::getInstance();
    // The announcement names two officers and counts them all, the two named among them.
    if (assigned.size() >= 2) {
        const std::string count = "(" + std::to_string(assigned.size()) + " in all)";
        const std::vector<std::string> words = j.shownTexts(announcement);
        EXPECT_TRUE(std::any_of(words.begin(), words.end(),
                                [&count](const std::string& w) { return w.find(count) != std::string::npos; }))
            << "the announcement does not count the " << assigned.size() << " officers";
    }
    for (int clicks = 0; clicks < 5 && announcement->isVisible(); ++clicks) {
        j.clickAt({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2});
        j.runUntil([announcement] { return !announcement->isVisible(); }, 3.f);
    }
    j.settle();
    j.shot("orders given");
    for (CGeneral* officer : assigned) {
        const int type = officer->getWork()->getType();
        EXPECT_TRUE(officer->isBusy() && type >= 0 && type < CGovernmentAffairsUI::kOrders)
            << "an assigned officer is not on a development order";
    }
    // The orders' cost shows on the desk's panel behind the page at once.
    ASSERT_LT(capital->getEffectiveMoney(), moneyBefore) << "the orders cost nothing";
    EXPECT_EQ(journey::deskPanelNumber(j, "money"), capital->getEffectiveMoney());

    // The month's thirty days: on the last each order adds its gain to the capital's value.
    std::vector<int> orders, before;
    for (CGeneral* officer : assigned) {
        orders.push_back(officer->getWork()->getType());
        before.push_back(developedValue(capital, orders.back()));
    }
    const std::size_t linesBefore = CReportLog::getInstance()->lines().size();
    journey::backToTheDesk(j, "close the government page");
    ASSERT_EQ(j.topScreenName(), "CMainUI");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month of the orders"));
    const std::vector<CReportLog::Line>& lines = CReportLog::getInstance()->lines();
    std::vector<std::string> told;
    for (std::size_t i = 0; i < assigned.size(); ++i) {
        const std::string who = journey::fullNameOf(assigned[i]) + " has developed " + capital->getName() + ":";
        SCOPED_TRACE(who);
        EXPECT_GT(developedValue(capital, orders[i]), before[i]) << "the order raised nothing";
        // The month's lines in the order the days' ends wrote them: the capital's idle officers may raise the
        // same value on their own before or after the order, each told in a line of his; the order's line
        // tells the value it found raised by its gain, and all of them together make the value now.
        std::string line;
        int value = before[i];
        for (std::size_t n = linesBefore; n < lines.size(); ++n) {
            const std::string& text = lines[n].text;
            if (const std::vector<int> help = toldNumbers(text, kIdleHelpLine + orders[i]); help.size() == 1) {
                value += help[0];
            } else if (text.rfind(who, 0) == 0) {
                const std::vector<int> order = toldNumbers(text, kDevelopedLine);
                ASSERT_EQ(order.size(), 2u) << text;
                EXPECT_EQ(order[0], value + order[1]) << text;
                value = order[0];
                line = text;
            }
        }
        ASSERT_FALSE(line.empty()) << "the report log does not tell of the order";
        EXPECT_EQ(developedValue(capital, orders[i]), value) << "the month's lines do not add up to the value";
        told.push_back(line);
    }
    // The report log as the player opens it from the events panel: its economy tab shows each line.
    ASSERT_TRUE(j.pressText("Events", "events for the report log"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/report", "report log"));
    CReportLogScreen* log = ReportLogPages::getInstance()->screen();
    ASSERT_TRUE(log && log->isVisible()) << "top " << j.topScreenName();
    constexpr int kEconomyTab = 1;
    ASSERT_TRUE(j.press(log->tabButton(kEconomyTab), "report log economy tab"));
    for (const std::string& line : told)
        EXPECT_NE(j.findText(line, log->page(kEconomyTab)), nullptr)
            << "the economy tab does not show \"" << line << "\"";
    j.shot("the month's development in the report log");
    ASSERT_TRUE(j.pressText("X", "report log closed"));
    // The "More" values under the capital panel show the raised values.
    ASSERT_TRUE(j.pressText("More", "more after the month"));
    for (std::size_t i = 0; i < assigned.size(); ++i) {
        const std::string shown = journey::Journey::textOf(j.find(std::string("CMainUI/") + valueText(orders[i])));
        EXPECT_EQ(shown.rfind(std::to_string(developedValue(capital, orders[i])), 0), 0u)
            << valueText(orders[i]) << " shows " << shown;
    }
    j.shot("the raised values");
    ASSERT_TRUE(j.pressText("More", "fold more after the month"));
    EXPECT_EQ(j.missingTexts(), 0u);
}
