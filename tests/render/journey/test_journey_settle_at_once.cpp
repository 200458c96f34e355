// A new player's large force against a small garrison, settled at once: from the desk's troop dispatch every
// army of the capital is sent at the nearest city of another camp that holds only a small garrison; the days
// run until the formation screen asks how the fight is fought, "Settle at once" answers, and the fight is
// fought out there and then: the statement tells of the victory, the city is garrisoned and taken, the battle
// report and the report log say so.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "city/CMainUI.h"
#include "common/FormatText.h"
#include "game/BattleReportList.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/battle/CFormationUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace atoncejourney {

// A garrison the capital's first six armies outnumber many times over.
constexpr int kSmallGarrison = 5000;

// The ordinary city of another camp in play nearest to the capital that has officers to send its garrison out
// and a small one; null when none.
CCity* smallGarrisonNearby(const CCity* capital)
{
    CCity* nearest = nullptr;
    for (int id = 1; id <= 107; ++id) {
        CCity* city = CCityManager::getInstance()->findCity(id);
        if (!city || city->isMinorSite() || city->getOfficerCount() == 0 || !CCamp::isValid(city->getCityOwner()) ||
            city->getCityOwner() == capital->getCityOwner() || city->getTotalTroops() > kSmallGarrison)
            continue;
        if (!nearest || journey::squaredDistance(capital, city) < journey::squaredDistance(capital, nearest))
            nearest = city;
    }
    return nearest;
}

bool shows(journey::Journey& j, const cocos2d::Node* root, const std::string& text)
{
    for (const std::string& shown : j.shownTexts(root))
        if (shown == text)
            return true;
    return false;
}

} // namespace atoncejourney

using namespace atoncejourney;

TEST(Journey, ALargeForceSettlesItsFightAtOnceAndTakesTheSmallGarrisonsCity)
{
    journey::Journey j("settle_at_once");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaign(j, "at once"));

    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CCity* target = smallGarrisonNearby(capital);
    ASSERT_NE(target, nullptr) << "no city of another camp with a small garrison";
    const CCamp* owner = target->getCityOwner();
    const int garrison = target->getTotalTroops();

    // The desk's dispatch, the target picked on the map, every army at once, the summary's dispatch.
    CWork* march = journey::dispatchFromTheDesk(j, capital, target);
    ASSERT_NE(march, nullptr);
    const int ours = march->troops.getSoldierTotal();
    ASSERT_GE(ours, 10 * garrison) << "the force does not outnumber " << target->getName() << " by far";

    // The days run until the garrison comes out and the formation screen asks how the fight is fought.
    ASSERT_TRUE(journey::endTurnFromTheDesk(j, "at once"));
    ASSERT_TRUE(journey::runDaysUntil(
        j, [] { return CFormationUI::isShown(); }, 900.f, "formation screen"));
    j.settle();
    CFormationUI* formation = CFormationUI::existing();
    ASSERT_NE(formation, nullptr);
    EXPECT_TRUE(shows(j, formation, std::to_string(ours))) << "the formation screen does not show our soldiers";
    ASSERT_TRUE(j.pressText("Settle at once", "formation settle at once"));
    EXPECT_FALSE(CFormationUI::isShown());

    // Fought out at once: the statement follows, and the battle report holds the two forces and the result.
    ASSERT_TRUE(j.runUntil(journey::statementShown, 10.f)) << "no statement; on top " << j.topScreenName();
    j.settle();
    j.shot("statement");
    const std::size_t reports = battlereports::all().size();
    ASSERT_GE(reports, 1u);
    const TBattleReport& fight = battlereports::all().back();
    EXPECT_EQ(fight.cityId, target->getId());
    EXPECT_EQ(fight.result, 3) << "the large force lost";
    EXPECT_EQ(fight.origin[0], ours);
    EXPECT_GT(fight.origin[1], 0);
    EXPECT_LE(fight.origin[1], garrison);
    const int left = march->troops.getSoldierTotal();
    EXPECT_LT(left, ours) << "the fight cost the victors nothing";
    EXPECT_GT(left, ours / 2) << "the victors lost most of their force";
    CBattleStatementUI* statement = CBattleStatementUI::existing();
    EXPECT_TRUE(shows(j, statement, std::to_string(ours - left))) << "the statement does not show our losses";
    EXPECT_TRUE(shows(j, statement, std::to_string(fight.origin[1]))) << "the statement does not show theirs";

    // The force garrisons the city it took; the month runs to its end.
    ASSERT_TRUE(j.pressText("Garrison", "statement garrison"));
    EXPECT_EQ(target->getCityOwner(), player) << target->getName() << " was not taken";
    const int monthsBefore = campaignInPlay().getMonthsElapsed();
    ASSERT_TRUE(journey::runDaysUntil(
        j,
        [&] {
            const CMainUI* desk = CMainUI::existing();
            return campaignInPlay().getMonthsElapsed() > monthsBefore && CTurnBased::getInstance()->phase == 1 &&
                   desk && desk->isVisible();
        },
        900.f, "next month", [&](int& boxes) { return journey::answerDayStop(j, "month", boxes); }));
    j.settle();
    EXPECT_EQ(target->getCityOwner(), player);
    EXPECT_NE(target->getCityOwner(), owner);
    EXPECT_EQ(battlereports::all().size(), reports) << "the fight was reported once";

    // The new month's report log, closed, and opened again from the desk: it tells of the taking.
    EXPECT_EQ(j.topScreenName(), "CReportLogScreen") << "the report log did not open at the month's start";
    journey::closeTheMonthsReportLog(j, "month's start");
    ASSERT_TRUE(j.pressText("Events", "desk events"));
    ASSERT_TRUE(j.pressText("Report log", "events report log"));
    EXPECT_EQ(j.topScreenName(), "CReportLogScreen");
    char campName[256] = "";
    char line[1024];
    formatText(line, sizeof line, CMainUI::languageText(2214), player->getName(campName, sizeof campName),
               target->getName());
    std::string shown;
    for (const std::string& row : j.shownTexts(j.topScreen()))
        shown += row;
    EXPECT_NE(shown.find(line), std::string::npos) << "the report log does not hold \"" << line << "\"";
    EXPECT_EQ(j.missingTexts(), 0u);
}
