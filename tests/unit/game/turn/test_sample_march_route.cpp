// A march across the sample world, stepped by the headless campaign's turn loop: Nysford's force sent at
// Saevmere, two fields west, with Murkhold of another camp on the straight road between them. The road leads
// around Murkhold, so the march meets only the city it was sent at and does not take Murkhold on its way; a
// force that does not take it comes home, and its return is in the report log.
#include "SampleStageFolder.h"
#include "BorderMarch.h"

#include "autoplay/HeadlessCampaign.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/BattleReportList.h"
#include "general/CWork.h"
#include "general/works/TroopWalkPath.h"
#include "common/ReportLog.h"
#include "launch/GameData.h"
#include "launch/StartupTables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kReturnedText = 8601;

CCity* cityNamed(const std::string& name)
{
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
        if (CCity* city = CCityManager::getInstance()->findCity(id); city && city->getName() && name == city->getName())
            return city;
    return nullptr;
}

bool withinOneTile(const CCity* city, int x, int y)
{
    return std::abs(city->PosX - x) <= 1 && std::abs(city->PosY - y) <= 1;
}

} // namespace

TEST(SampleMarchRoute, AMarchGoesAroundACityOfAnotherCampOnItsRoadAndMeetsOnlyItsTarget)
{
    if (startupTablesLoaded())
        loadCityTable();
    battlereports::clear();
    autoplay::HeadlessCampaign campaign;
    autoplay::Options options;
    options.stageFolder = sampleStageFolder();
    options.months = 3;
    options.seed = 11;
    options.seedGiven = true;
    std::string error;
    ASSERT_TRUE(campaign.start(options, error)) << error;

    CCity* home = cityNamed("Nysford");
    CCity* between = cityNamed("Murkhold");
    CCity* target = cityNamed("Saevmere");
    ASSERT_TRUE(home && between && target);
    const CCamp* marching = home->getCityOwner();
    const CCamp* betweenOwner = between->getCityOwner();
    ASSERT_NE(betweenOwner, marching);
    ASSERT_NE(target->getCityOwner(), marching);

    CGeneral* marcher = bordermarch::sendMarch(home, target, 8000, 3000);
    ASSERT_NE(marcher, nullptr);
    CWork* work = marcher->getWork();
    ASSERT_EQ(work->type, 6);

    // The road of the march as it leaves: never within reach of Murkhold, ending at Saevmere.
    CTroopsWalkAndCheck path;
    path.compute(work, target, 0, 0);
    ASSERT_FALSE(path.getTiles().empty());
    EXPECT_EQ(path.getTiles().back(), std::make_pair(target->PosX, target->PosY));
    for (const auto& [x, y] : path.getTiles())
        EXPECT_FALSE(withinOneTile(between, x, y)) << "the road passes Murkhold at " << x << ", " << y;

    autoplay::MonthReport report;
    for (int month = 0; month < 3 && work->type == 6 && campaign.runMonth(report); ++month) {
    }
    EXPECT_EQ(between->getCityOwner(), betweenOwner) << "Murkhold was taken on the way";
    bool foughtAtTarget = target->getCityOwner() == marching;
    for (const TBattleReport& fight : battlereports::all())
        foughtAtTarget = foughtAtTarget || fight.cityId == target->getId();
    EXPECT_TRUE(foughtAtTarget) << "the march never reached Saevmere";
    // Beaten or sent home, the force is back in Nysford, and the report log says so.
    if (target->getCityOwner() != marching) {
        EXPECT_NE(work->type, 6) << "the force is still out";
        char name[128] = "";
        char line[1024];
        formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kReturnedText),
                   marcher->getFullName(name, sizeof name), home->getName());
        bool reported = false;
        for (const CReportLog::Line& l : CReportLog::getInstance()->lines())
            reported = reported || l.text == line;
        EXPECT_TRUE(reported) << "no line \"" << line << "\"";
    }
}
