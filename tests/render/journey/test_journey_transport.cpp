// A transport as a player sends it: the market's plate opens its frame, the transport tab its page; a city
// the capital reaches is the target, the escort is chosen where he is drawn, money is loaded and the frame's
// OK sends him off. Every step keeps its screenshot.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "common/ReportLog.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/military/CTransportUI.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabFrameMenus.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using journey::fullNameOf;

TEST(Journey, TheMarketsTransportTabSendsAnEscortWithMoneyToAnotherCity)
{
    journey::Journey j("transport");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(camp && camp->getCapital());
    CCity* capital = camp->getCapital();
    std::vector<CCity*> targets;
    CTransportUI::collectTargets(targets, capital);
    ASSERT_FALSE(targets.empty()) << "the sample capital reaches no city of its camp";
    CCity* target = targets.front();

    ASSERT_TRUE(j.pressPath("plate2010", "market plate"));
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_TRUE(frame && frame->isVisible()) << "top " << j.topScreenName();
    CTransportUI* page = CTransportUI::getInstance();
    ASSERT_NE(page, nullptr);
    for (int tab = 1; tab < 8 && !page->isVisible(); ++tab)
        if (cocos2d::ui::CheckBox* box = frame->tab(tab); box && box->isVisible() && box->isEnabled())
            j.press(box, "tab " + std::to_string(tab));
    ASSERT_TRUE(page->isVisible()) << "no tab of the market frame opens the transport page";
    EXPECT_NE(j.findText(capital->getName(), page), nullptr) << "the source city is not drawn";

    // The target: the page's target button opens the city table, whose every tab carries its caption; the
    // target's row is chosen where it is drawn and the table's OK hands it over.
    ASSERT_TRUE(j.press(page->targetButton(), "target button"));
    CGameElementList* table = CGameElementList::getCityList();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    for (int tab = 0; tab < CGameElementList::kTabCount; ++tab)
        if (cocos2d::ui::CheckBox* box = table->getTab(tab); box && box->isVisible()) {
            const std::vector<std::string> shown = j.shownTexts(box);
            EXPECT_TRUE(!shown.empty() && !shown.front().empty()) << "tab " << tab << " has no caption";
        }
    ASSERT_TRUE(j.press(j.findText(target->getName(), table->getInnerList()), "target row"));
    j.shot("city table with the target chosen");
    ASSERT_TRUE(j.press(table->getConfirmButton(), "city table OK"));
    ASSERT_EQ(page->targetCity(), target);
    EXPECT_EQ(page->sourceCity(), capital);
    EXPECT_NE(j.findText(target->getName(), page), nullptr) << "the target is not drawn";
    // The money arrives within the month (checked below), and the page says so in the singular.
    EXPECT_NE(j.findText("1 month", page), nullptr) << "the route's months do not read \"1 month\"";

    CGeneralListVertical* officers = page->list();
    ASSERT_GE(officers->getItemCount(), 1) << "the sample capital has no idle officer";
    auto* escort = static_cast<CGeneral*>(officers->getItem(0));
    ASSERT_TRUE(j.press(j.findText(fullNameOf(escort), officers), "escort " + fullNameOf(escort)));
    ASSERT_EQ(page->escort(), escort);
    // The money button beside the target's opens the number pad, where 5,000 is typed.
    ASSERT_TRUE(j.press(page->targetButton()->getParent()->getChildByTag(2), "money button"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/5", "pad 5"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/1000", "pad x1000"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/10004", "pad OK"));
    // He is to stay where he brings the money.
    ASSERT_TRUE(j.pressPath("CTransportUI/returnHolder/99", "stay box"));
    j.shot("escort and money loaded");
    const int money = capital->money;
    ASSERT_TRUE(j.press(getFrameButton(0), "transport OK"));
    EXPECT_EQ(escort->getWork()->type, 11) << fullNameOf(escort);
    EXPECT_EQ(capital->money, money - 5000);
    journey::clickThroughIllustration(j);
    j.shot("escort sent");

    // The month's days carry the money to the target: the report log tells of the arrival and what came of
    // the 5,000, and the escort stays in the target.
    journey::backToTheDesk(j, "leave the market");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month of the transport"));
    const std::string arrival = std::string(" reached ") + target->getName();
    std::string report;
    for (const CReportLog::Line& line : CReportLog::getInstance()->lines())
        if (line.text.find(arrival) != std::string::npos && line.text.find(fullNameOf(escort)) != std::string::npos)
            report = line.text;
    ASSERT_FALSE(report.empty()) << "the report log tells of no arrival at " << target->getName();
    EXPECT_NE(report.find("money +"), std::string::npos) << report;
    EXPECT_NE(escort->getWork()->type, 11) << fullNameOf(escort) << " is still on the road";
    EXPECT_EQ(escort->getCity(), target) << fullNameOf(escort) << " is in " << escort->getCity()->getName();
    EXPECT_EQ(j.missingTexts(), 0u);
}
