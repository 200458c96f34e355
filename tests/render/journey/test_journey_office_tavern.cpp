// The personnel office's Employ and the tavern's banquet, as a new player gives them: the free generals staying
// in the capital are each sought by the officer the page rates best against him, the months end from the desk
// until one of them has joined (an officer of the capital, named in the report log and counted on the desk's
// panel), and once the quarter has brought a banquet the capital's officers are feasted with a dish of the
// storehouse: the report screen plays the evening out and the guests come away closer to the ruler and more loyal,
// as the banquet page's rows then show.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "common/ReportLog.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CWork.h"
#include "gui/buildings/CBanquetReportUI.h"
#include "gui/buildings/CBanquetUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/officers/CEmployGeneralUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using journey::fullNameOf;

namespace {

// Months a recruiter needs at most to walk to a guest of his own capital, wait his days and try.
constexpr int kMonthsToHire = 3;
// The quarter's end brings the camp its banquet.
constexpr int kQuarter = 3;
constexpr int kBanquetGuests = 3;
// The storehouse's dish of the sample camp that makes the finest banquet of the month.
constexpr int kSpicedVenison = 3006;
constexpr int kEmployWork = CEmployGeneralUI::kEmployWork;

bool inCapital(const CCity* capital, const CGeneral* general)
{
    const auto& officers = const_cast<CCity*>(capital)->getOfficerList();
    return std::find(officers.begin(), officers.end(), general) != officers.end();
}

bool reportLogHas(const std::string& a, const std::string& b)
{
    for (const CReportLog::Line& line : CReportLog::getInstance()->lines())
        if (line.text.find(a) != std::string::npos && line.text.find(b) != std::string::npos)
            return true;
    return false;
}

// Every candidate of the Employ page is pressed where his row is drawn, then the officer the page rates best
// against him (the recruiter rows are sorted by their chance, the best first) and the page's OK: the pairs sent.
std::map<CGeneral*, CGeneral*> seekEveryCandidate(journey::Journey& j, const std::string& tag)
{
    std::map<CGeneral*, CGeneral*> sent;
    CEmployGeneralUI* page = CEmployGeneralUI::getInstance();
    for (int round = 0; round < 8 && page->candidateList()->getItemCount() > 0; ++round) {
        auto* candidate = static_cast<CGeneral*>(page->candidateList()->getItem(0));
        if (!j.press(j.findText(fullNameOf(candidate), page->candidateList()), tag + " candidate " + fullNameOf(candidate)))
            break;
        if (page->recruiterList()->getItemCount() == 0)
            break;
        auto* recruiter = static_cast<CGeneral*>(page->recruiterList()->getItem(0));
        if (!j.press(j.findText(fullNameOf(recruiter), page->recruiterList()), tag + " recruiter " + fullNameOf(recruiter)))
            break;
        EXPECT_EQ(page->chosenRecruiter(), recruiter);
        if (!j.press(getFrameButton(0), tag + " employ OK"))
            break;
        journey::clickThroughIllustration(j);
        EXPECT_EQ(recruiter->getWork()->type, kEmployWork) << fullNameOf(recruiter);
        sent[candidate] = recruiter;
    }
    return sent;
}

} // namespace

TEST(Journey, TheOfficesEmployHiresAFreeGeneralAndTheTavernsBanquetWinsTheGuests)
{
    journey::Journey j("office_tavern");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(camp && camp->getCapital());
    CCity* capital = camp->getCapital();
    const long long officersShown = journey::deskPanelNumber(j, "general");
    ASSERT_GE(officersShown, 1);

    ASSERT_TRUE(j.pressPath("plate2009", "personnel office plate"));
    ASSERT_TRUE(j.pressText("Employ", "employ tab"));
    ASSERT_GE(CEmployGeneralUI::getInstance()->candidateList()->getItemCount(), 1)
        << "nobody free stays in the sample capital";
    std::map<CGeneral*, CGeneral*> sought = seekEveryCandidate(j, "first month");
    ASSERT_FALSE(sought.empty());
    journey::backToTheDesk(j, "leave the office");

    // The months end until a sought general serves the camp; a recruiter home again after a refusal tries again.
    CGeneral* hired = nullptr;
    int monthsEnded = 0;
    for (; monthsEnded < kMonthsToHire && hired == nullptr; ++monthsEnded) {
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "employ month " + std::to_string(monthsEnded)));
        for (const auto& [candidate, recruiter] : sought)
            if (candidate->getCamp() == camp)
                hired = candidate;
    }
    ASSERT_NE(hired, nullptr) << "nobody sought joined in " << kMonthsToHire << " months";
    EXPECT_TRUE(inCapital(capital, hired)) << fullNameOf(hired) << " is no officer of the capital";
    EXPECT_TRUE(reportLogHas(fullNameOf(sought[hired]), fullNameOf(hired) + " to join us"))
        << "the report log does not tell of the hire";
    EXPECT_GT(journey::deskPanelNumber(j, "general"), officersShown) << "the desk counts no more officers";
    ASSERT_TRUE(j.pressPath("plate2009", "personnel office after the hire"));
    EXPECT_EQ(j.findText(fullNameOf(hired), CEmployGeneralUI::getInstance()->candidateList()), nullptr)
        << fullNameOf(hired) << " is still offered for employing";
    journey::backToTheDesk(j, "leave the office again");

    for (; monthsEnded < kQuarter; ++monthsEnded)
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month " + std::to_string(monthsEnded)));
    ASSERT_TRUE(j.pressPath("plate2007", "tavern plate"));
    ASSERT_TRUE(j.pressText("Banquet", "banquet tab"));
    CBanquetUI* banquet = CBanquetUI::getInstance();
    ASSERT_TRUE(banquet && banquet->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(journey::Journey::textOf(banquet->counterText()), "1") << "the quarter brought no banquet";
    CGeneralListVertical* guests = banquet->list();
    ASSERT_GE(guests->getItemCount(), kBanquetGuests);
    std::vector<CGeneral*> invited;
    std::map<CGeneral*, std::pair<int, int>> before;
    for (int i = 0; i < kBanquetGuests; ++i) {
        auto* guest = static_cast<CGeneral*>(guests->getItem(i));
        ASSERT_TRUE(j.press(j.findText(fullNameOf(guest), guests), "guest " + fullNameOf(guest)));
        invited.push_back(guest);
        before[guest] = {guest->getRelationWithPlayerLeader(), guest->getLoyalty()};
    }
    ASSERT_TRUE(j.press(banquet->itemButton(), "banquet dish button"));
    CGameElementList* dishes = CGameElementList::getEquipList();
    ASSERT_TRUE(dishes && dishes->isOpen()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(j.findText(journey::itemNameOf(kSpicedVenison), dishes), "dish"));
    EXPECT_FALSE(dishes->isOpen()) << "the dish's row leaves its table open";
    ASSERT_EQ(banquet->banquetItem() ? banquet->banquetItem()->id : 0, kSpicedVenison);
    j.shot("banquet three guests and a dish");
    const int money = capital->getMoney();
    const int dishesStored = camp->getItemCount(kSpicedVenison);
    ASSERT_TRUE(j.press(getFrameButton(0), "banquet OK"));
    CBanquetReportUI* report = CBanquetReportUI::getInstance();
    ASSERT_TRUE(report && report->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(capital->getMoney(), money - 200 * kBanquetGuests);
    EXPECT_EQ(camp->getItemCount(kSpicedVenison), dishesStored - 1);
    ASSERT_TRUE(j.runUntil([&] { return report->isSettled(); }, 30.f)) << "the banquet's evening never ends";
    j.shot("the banquet's evening");
    EXPECT_GE(report->linesWritten(), static_cast<int>(invited.size()) - 1) << "the evening tells no gains";
    for (CGeneral* guest : invited) {
        if (guest == camp->getLeader())
            continue;
        EXPECT_GT(guest->getRelationWithPlayerLeader(), before[guest].first) << fullNameOf(guest);
        EXPECT_GE(guest->getLoyalty(), std::min(before[guest].second + 1, 100)) << fullNameOf(guest);
    }
    j.pressRight({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2}, "banquet report closed");
    EXPECT_EQ(journey::Journey::textOf(banquet->counterText()), "0");
    // The refreshed guest list leaves out whoever got drunk and offers the sober guests again.
    for (CGeneral* guest : invited)
        EXPECT_EQ(j.findText(fullNameOf(guest), guests) != nullptr, guest->getDrunkState() == 0) << fullNameOf(guest);
    journey::backToTheDesk(j, "leave the tavern");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(j.missingTexts(), 0u);
}
