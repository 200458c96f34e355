// Two years of a campaign played as a person plays them, through the desk alone: a research started in the
// first month from the events panel, and every month the capital's first idle officer sent to raise men in the
// barracks while recruits and money last; each month ended with the date box. At the end the date on the
// desk, the research finished, the garrison grown by the men raised and the report log's heading of every month
// are checked where the player reads them.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "city/CMainUI.h"
#include "general/CGeneral.h"
#include "general/CWork.h"
#include "gui/buildings/CTechnologyUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/DateLine.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/military/CConscriptionUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CGeneralHead.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kMonths = 24;
constexpr int kConscriptionWork = 5;
// The month's days in frames of a game second: two years in fewer frames than the usual quarter second takes.
constexpr float kDayFrameSeconds = 1.f;

// The events panel's research item, the first technology of the first hall that can be researched now, the
// leader's head and the first two officers of the pick table, the frame's OK: the technology chosen, or 0.
int startResearch(journey::Journey& j)
{
    if (!j.pressText("Events", "events for the research") ||
        !j.pressPath("qingbao_ui2/technology", "research item"))
        return 0;
    CTechnologyUI* page = CTechnologyUI::getInstance();
    if (!(page && page->isVisible())) {
        ADD_FAILURE() << "the research item opened no page; top " << j.topScreenName();
        return 0;
    }
    int chosen = 0;
    for (int id = 1; id <= 81 && chosen == 0; id += 4)
        if (!page->researched(id) && page->prerequisitesMet(id))
            chosen = id;
    if (chosen == 0 || !j.press(page->techButton(chosen), "technology " + std::to_string(chosen)) ||
        !j.press(page->head(0), "research leader head"))
        return 0;
    CGameElementList* table = CGameElementList::getMain();
    if (!(table && table->isOpen()) || table->getInnerList()->getItemCount() < 2) {
        ADD_FAILURE() << "no pick table of two officers for the research";
        return 0;
    }
    for (int i = 0; i < 2; ++i) {
        auto* officer = static_cast<CGeneral*>(table->getInnerList()->getItem(i));
        if (!j.press(j.findText(journey::fullNameOf(officer), table), "research officer " + std::to_string(i)))
            return 0;
    }
    if (!j.press(table->getConfirmButton(), "research pick OK") || !j.press(getFrameButton(0), "research OK"))
        return 0;
    journey::clickThroughIllustration(j);
    journey::backToTheDesk(j, "close the technology page");
    return page->researchRunning() ? chosen : 0;
}

// The barracks plate, its conscription tab, the first officer of the list and the frame's OK: the officer sent,
// or null when the capital has nobody idle, no recruits or no money for it (the page says so and the player
// leaves it).
CGeneral* raiseMen(journey::Journey& j, CCity* capital, int month)
{
    const std::string tag = "month " + std::to_string(month) + " ";
    if (!j.pressPath("plate2000", tag + "barracks plate") || !j.pressText("Conscription", tag + "conscription tab"))
        return nullptr;
    CConscriptionUI* page = CConscriptionUI::getInstance();
    CGeneral* sent = nullptr;
    if (page && page->isVisible() && page->list()->getItemCount() > 0 && capital->getSoldiers() > 0 &&
        capital->getMoney() > 0) {
        auto* officer = static_cast<CGeneral*>(page->list()->getItem(0));
        if (j.press(j.findText(journey::fullNameOf(officer), page->list()), tag + "officer") &&
            j.press(getFrameButton(0), tag + "conscription OK") && officer->getWork()->type == kConscriptionWork)
            sent = officer;
        journey::clickThroughIllustration(j);
    }
    journey::backToTheDesk(j, tag + "leave the barracks");
    return sent;
}

} // namespace

TEST(Journey, TwoYearsOfOrdersFromTheDeskShowInTheRecordsAndTheReportLog)
{
    journey::Journey j("campaign_years");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(camp && camp->getCapital());
    CCity* capital = camp->getCapital();
    const int startYear = campaignInPlay().year;
    const int startMonth = campaignInPlay().month;
    const int garrisonBefore = capital->getTotalTroops();

    const int research = startResearch(j);
    ASSERT_NE(research, 0) << "no research started";
    int raised = 0;
    for (int month = 1; month <= kMonths; ++month) {
        // The month's first page, when one comes, read and clicked away.
        journey::clickThroughIllustration(j);
        ASSERT_EQ(j.topScreenName(), "CMainUI") << "month " << month;
        if (raiseMen(j, capital, month))
            ++raised;
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month " + std::to_string(month), {}, kDayFrameSeconds));
    }
    journey::clickThroughIllustration(j);
    // The new month may open the report log and bring the court's tournament over the desk: the log closed, the
    // tournament left to be decided at once, its last words clicked away, as a player who only wants his desk.
    for (int stop = 0; stop < 8 && j.topScreenName() != "CMainUI"; ++stop) {
        const std::string top = j.topScreenName();
        const std::string tag = "back to the desk " + std::to_string(stop);
        if (top == "CReportLogScreen")
            ASSERT_TRUE(j.pressText("X", tag + " report log"));
        else if (top == "CTournamentEntranceUI")
            ASSERT_TRUE(j.pressText("Decide at once", tag + " tournament"));
        else
            j.clickAt({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2});
        j.settle();
    }
    ASSERT_EQ(j.topScreenName(), "CMainUI") << "after the last month";

    // The date, on the desk as in the records.
    const int months = (campaignInPlay().year - startYear) * 12 + campaignInPlay().month - startMonth;
    EXPECT_EQ(months, kMonths);
    char date[256];
    formatDateLine(campaignInPlay().year, campaignInPlay().month, date, sizeof date);
    EXPECT_EQ(CMainUI::existing()->yearText()->getString(), date);
    // The research is done, as the technology page shows it.
    ASSERT_TRUE(j.pressText("Events", "events at the end"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/technology", "research item at the end"));
    CTechnologyUI* technologies = CTechnologyUI::getInstance();
    ASSERT_TRUE(technologies->isVisible()) << "top " << j.topScreenName();
    EXPECT_TRUE(technologies->researched(research)) << "technology " << research << " after " << kMonths << " months";
    journey::backToTheDesk(j, "close the technology page at the end");
    // Men were raised most months, and the garrison holds them.
    EXPECT_GE(raised, kMonths / 2);
    EXPECT_GT(capital->getTotalTroops(), garrisonBefore);
    EXPECT_EQ(journey::deskPanelNumber(j, "general"), static_cast<long long>(capital->getOfficerList().size()));
    // The report log keeps a heading for every month played.
    for (int later = 1; later <= kMonths; ++later) {
        const int month = (startMonth - 1 + later) % 12 + 1;
        const int year = startYear + (startMonth - 1 + later) / 12;
        EXPECT_EQ(journey::reportLogMonthHeadings(year, month), 1) << "the report log's heading of " << year << "/"
                                                                  << month;
    }
    EXPECT_EQ(j.missingTexts(), 0u);
}
