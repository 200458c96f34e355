// A ruler who does nothing for half a year keeps his officers: the sample world starts everyone a camp counts on
// above the loyalty at which officers walk out at a month's end, so only the few whom the months wear down (or
// another camp lures away) leave. Run headless over a few seeds, as varkelm-autoplay runs the months.
#include "SampleStageFolder.h"
#include "autoplay/HeadlessCampaign.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/ReportLog.h"
#include "game/TurnAnnouncements.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "launch/GameData.h"
#include "launch/StartupTables.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Below this loyalty an officer may leave his camp at any month's end.
constexpr int kLeavingLoyalty = 60;
// "%s has left our service.", a line of the personnel kind.
constexpr int kLeftServiceText = 8662;
constexpr int kPersonnelReportKind = 2;

class OfficersStay : public ::testing::Test {
protected:
    void start(std::uint32_t seed)
    {
        // The start-up tables are read once per process; a test before this one may have emptied the cities.
        if (startupTablesLoaded() && !CCityManager::getInstance()->findCity(1))
            loadCityTable();
        autoplay::Options options;
        options.stageFolder = sampleStageFolder();
        options.months = 12;
        options.seed = seed;
        options.seedGiven = true;
        std::string error;
        campaign = std::make_unique<autoplay::HeadlessCampaign>();
        ASSERT_TRUE(campaign->start(options, error)) << error;
    }
    void TearDown() override
    {
        campaign.reset();
        // The campaign's NPCs, missions and generals would reach the next test of the process.
        CNpcTaskManager::getInstance()->dropRunningMission();
        CNpcInfoManager::getInstance()->reset();
        CMissionManager::getInstance()->clear();
        resetWorldState();
    }

    std::unique_ptr<autoplay::HeadlessCampaign> campaign;
};

std::vector<CGeneral*> officersOf(CCamp* camp)
{
    std::vector<CGeneral*> officers;
    camp->appendOfficers(officers);
    return officers;
}

} // namespace

// The houses in every capital were once generated with no loyalty at all: five officers of each camp walked out
// in the first two months.
TEST_F(OfficersStay, EveryoneACampCountsOnStartsAboveTheLeavingLine)
{
    start(1);
    int counted = 0;
    for (int id = 0; id < CGeneral::kFirstSystemId; ++id) {
        const CGeneral* g = CGeneralManager::getInstance()->getGeneral(id);
        if (!g || !g->isOnMap() || !CCamp::isValid(g->getCamp()))
            continue;
        const int state = g->getPersonalState();
        if (state != CGeneral::kServing && state != CGeneral::kChild)
            continue;
        ++counted;
        EXPECT_GE(g->getLoyalty(), kLeavingLoyalty) << "general " << id << " in state " << state;
    }
    EXPECT_GT(counted, 100);
}

// Before the houses were given their loyalty, six months took 4, 4 and 5 of the player's 19 officers for these
// seeds; now 1, 0 and 0.
TEST_F(OfficersStay, SixMonthsLeaveThePlayersCampItsOfficers)
{
    constexpr int kMonths = 6;
    constexpr int kMostThatLeave = 2;
    for (std::uint32_t seed : {1u, 7u, 11u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        start(seed);
        CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        ASSERT_NE(player, nullptr);
        const std::vector<CGeneral*> first = officersOf(player);
        ASSERT_GE(first.size(), 8u);
        for (int m = 0; m < kMonths; ++m) {
            autoplay::MonthReport report;
            ASSERT_TRUE(campaign->runMonth(report)) << "month " << m;
        }
        int left = 0;
        for (const CGeneral* g : first)
            if (g->getPersonalState() == CGeneral::kFree)
                ++left;
        EXPECT_LE(left, kMostThatLeave) << "of " << first.size() << " officers";
        EXPECT_GE(officersOf(player).size(), first.size() - kMostThatLeave);
        TearDown();
    }
}

// The player once found an officer gone a month after she walked out, with nothing seen to say so. An officer
// of the player's on the worst terms with the ruler walks out at the month's end: the report log names him with
// the leaving line, filed under the city he left, and the month's end shows the same line.
TEST_F(OfficersStay, AnOfficerWhoWalksOutIsNamedInTheReportLogThatMonth)
{
    start(1);
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(player && player->getLeader());
    CGeneral* leaving = nullptr;
    for (CGeneral* g : officersOf(player))
        if (!leaving && !g->isCampLeader() && !g->isCitySatrap() && !g->isAwayOnWork())
            leaving = g;
    ASSERT_NE(leaving, nullptr) << "the player's camp has no officer free to leave";
    // The worst terms there are: at -1,000 he would still be only likely to go, and whether he went would hang
    // on how the month moved his regard.
    leaving->setRelationWith(player->getLeader(), CGeneral::kMinRelation);
    const CCity* city = leaving->getCity();
    CReportLog::getInstance()->clear();
    announcements::clear();
    autoplay::MonthReport report;
    ASSERT_TRUE(campaign->runMonth(report));
    ASSERT_EQ(leaving->getPersonalState(), CGeneral::kFree);
    char name[128];
    char line[512];
    formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kLeftServiceText),
               leaving->getFullName(name, sizeof name));
    const auto& lines = CReportLog::getInstance()->lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const CReportLog::Line& l) {
        return l.kind == kPersonnelReportKind && l.text == reportLineMarkup(line) && l.city == city;
    })) << line;
    const auto& shown = announcements::shownLog();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const auto& s) { return s.second == line; })) << line;
}
