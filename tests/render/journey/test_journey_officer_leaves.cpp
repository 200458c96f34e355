// An officer who leaves the player's camp, as a player meets it: months are ended from the desk until one walks
// out (others may go with him); the month's end tells of their leaving over the big map, the next month opens
// the report log on a leaving line for each (the summary and the Camps tab), and the desk counts them no more.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "gui/reports/CReportLogScreen.h"
#include "gui/reports/ReportLogPages.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include "ui/UICheckBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// "%s has left our service."
constexpr int kLeftServiceText = 8662;
// "%s and others, %d in all, have left our service."
constexpr int kSeveralLeftText = 5176;
constexpr int kMostMonths = 12;
constexpr int kCampsTab = 2;

std::string leavingLine(const std::string& names)
{
    char line[512];
    formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kLeftServiceText), names.c_str());
    return line;
}

// The month's end tells of everyone who walked out on one page, in the order of their numbers: one or two by
// name, more by the first and the count.
std::string pageLine(std::vector<CGeneral*> left)
{
    std::sort(left.begin(), left.end(), [](const CGeneral* a, const CGeneral* b) { return a->getId() < b->getId(); });
    if (left.size() == 1)
        return leavingLine(journey::fullNameOf(left[0]));
    if (left.size() == 2)
        return leavingLine(journey::fullNameOf(left[0]) + "," + journey::fullNameOf(left[1]));
    char line[512];
    formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kSeveralLeftText),
               journey::fullNameOf(left[0]).c_str(), static_cast<int>(left.size()));
    return line;
}

std::vector<CGeneral*> officersOf(CCamp* camp)
{
    std::vector<CGeneral*> officers;
    camp->appendOfficers(officers);
    return officers;
}

bool newMonth(int monthsBefore)
{
    return campaignInPlay().getMonthsElapsed() > monthsBefore;
}

} // namespace

TEST(Journey, AnOfficerWhoLeavesIsToldAtTheMonthsEndAndInTheNextMonthsReportLog)
{
    journey::Journey j("officer_leaves");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(camp && camp->getCapital());

    std::vector<std::string> linesShown;
    std::vector<CGeneral*> left;
    for (int month = 1; month <= kMostMonths && left.empty(); ++month) {
        const std::string tag = "month " + std::to_string(month);
        const std::vector<CGeneral*> officers = officersOf(camp);
        const int monthsBefore = campaignInPlay().getMonthsElapsed();
        ASSERT_TRUE(journey::endTurnFromTheDesk(j, tag));
        // The days run; every page and box the month shows is read before it is clicked away.
        const auto stopped = [&] {
            const std::string top = j.topScreenName();
            return top == "CCommonTalkUI" || top == "CIllustrationsUI" || top == "CQueryMissionUI" ||
                   top == "CSoloReadyUI";
        };
        const auto arrived = [&] {
            const std::string top = j.topScreenName();
            return newMonth(monthsBefore) && (top == "CMainUI" || top == "CReportLogScreen");
        };
        int boxes = 0;
        for (int stop = 0; stop < 12 && !arrived(); ++stop) {
            j.runUntil([&] { return arrived() || stopped(); }, 900.f, 1.f);
            if (!stopped())
                continue;
            if (j.topScreenName() == "CIllustrationsUI") {
                j.shot(tag + " page " + std::to_string(boxes));
                for (const std::string& text : j.shownTexts(j.topScreen()))
                    linesShown.push_back(text);
            }
            ASSERT_TRUE(journey::answerDayStop(j, tag, boxes)) << "on top " << j.topScreenName();
        }
        ASSERT_TRUE(arrived()) << tag << " did not end; on top " << j.topScreenName();
        j.settle();
        for (CGeneral* g : officers)
            if (g->getPersonalState() == CGeneral::kFree)
                left.push_back(g);
        if (left.empty()) {
            ASSERT_TRUE(journey::closeTheMonthsReportLog(j, tag)) << "on top " << j.topScreenName();
        }
    }
    ASSERT_FALSE(left.empty()) << "no officer left in " << kMostMonths << " months";
    // The month's end showed their leaving on its page.
    const std::string shownLine = pageLine(left);
    EXPECT_NE(std::find(linesShown.begin(), linesShown.end(), shownLine), linesShown.end())
        << "the month's end did not show \"" << shownLine << "\"";

    // The new month opens the report log over the desk, on the month just ended: its summary holds a line for
    // each who left, and so does the Camps tab, where the camp's affairs are kept.
    ASSERT_EQ(j.topScreenName(), "CReportLogScreen") << "the report log did not open at the month's start";
    CReportLogScreen* log = ReportLogPages::getInstance()->screen();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->autoShowBox()->isSelected()) << "the box says the log stays shut while it opens";
    for (const CGeneral* gone : left) {
        const std::string line = leavingLine(journey::fullNameOf(gone));
        EXPECT_NE(j.findText(line, log->page(0)), nullptr) << "the summary in view does not show \"" << line << "\"";
    }
    j.shot("report log summary with the leaving line");
    ASSERT_TRUE(j.press(log->tabButton(kCampsTab), "camps tab"));
    for (const CGeneral* gone : left) {
        const std::string line = leavingLine(journey::fullNameOf(gone));
        EXPECT_NE(j.findText(line, log->page(kCampsTab)), nullptr)
            << "the Camps tab in view does not show \"" << line << "\"";
    }
    ASSERT_TRUE(j.pressText("X", "close the report log"));
    EXPECT_EQ(j.topScreenName(), "CMainUI");

    // They no longer serve the camp, and the desk counts the capital's officers without them.
    const std::vector<CGeneral*> serving = officersOf(camp);
    for (const CGeneral* gone : left)
        EXPECT_EQ(std::count(serving.begin(), serving.end(), gone), 0) << journey::fullNameOf(gone) << " still serves";
    EXPECT_EQ(journey::deskPanelNumber(j, "general"),
              static_cast<long long>(camp->getCapital()->getOfficerList().size()));
    EXPECT_EQ(j.missingTexts(), 0u);
}
