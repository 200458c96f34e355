// A new player takes the small Saltreach Combine between two strong neighbours and, on the new game's
// difficulty page, gives the rival realms the most money and food to start with, the fewest months of
// peace, and the most marches out and the hardest attacks (the harder the page scores the game, the more
// often a rival picks one of the player's cities over a free one). Within a few months a neighbour marches
// on one of his cities; the attack alert asks, and its "Abandon" gives the city up: a governor and the
// realm's ruler would lose prestige (this city has none, so nobody does), its officers would leave for the
// capital, and the march takes the city without a fight.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CGeneral.h"
#include "general/CWork.h"
#include "gui/battle/CFightAlertNotifyUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace abandonjourney {

// The Saltreach Combine's seat: the camp is picked on the camp selection's map by a click on it.
constexpr const char* kSmallCampSeat = "Gurkmark";
constexpr int kMonthsToWait = 12;

bool alertShown()
{
    const CFightAlertNotifyUI* alert = CFightAlertNotifyUI::existing();
    return alert && alert->isVisible();
}

} // namespace abandonjourney

using namespace abandonjourney;

TEST(Journey, AnAttackAlertsAbandonGivesACityOtherThanTheCapitalUpToTheMarch)
{
    journey::Journey j("abandon_city");
    ASSERT_TRUE(j.started());

    // ---- the new game: the small camp, and rivals that are rich, keep no peace and march out hard
    ASSERT_TRUE(journey::startSampleCampaignAs(j, kSmallCampSeat, journey::hardestRivals(), "abandon"));
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);

    // ---- the months until a neighbour's march on a city other than the capital is announced
    CFightAlertNotifyUI* alert =
        journey::alertAfterMonths(j, kMonthsToWait, [capital](const CFightAlertNotifyUI& shown) {
            return shown.getCity() != capital && shown.getQueryKind() == 0;
        });
    ASSERT_NE(alert, nullptr) << "no march on a city of the player's but the capital in " << kMonthsToWait
                              << " months";
    j.settle();
    j.shot("alert");
    CCity* city = alert->getCity();
    CWork* march = alert->getFightWork();
    ASSERT_NE(march, nullptr);
    CCamp* attacker = march->getCamp();
    EXPECT_EQ(city->getCityOwner(), player);
    EXPECT_NE(attacker, player);
    ASSERT_TRUE(alert->button(CFightAlertNotifyUI::kAbandon)->isVisible()) << "no abandon for " << city->getName();
    CGeneral* satrap = city->getSatrap();
    CGeneral* leader = player->getLeader();
    ASSERT_NE(leader, nullptr);
    const int satrapPrestige = satrap ? satrap->getPrestige() : 0;
    const int leaderPrestige = leader->getPrestige();
    const std::vector<CGeneral*> officers = city->getOfficerList();
    CGeneral* marcher = march->getGeneral();

    // ---- abandoned: a governor pays 200 prestige and the ruler 100, a city without one costs nobody any;
    // the officers leave for the capital
    ASSERT_TRUE(j.press(alert->button(CFightAlertNotifyUI::kAbandon), "abandon"));
    EXPECT_FALSE(alertShown());
    if (satrap) {
        EXPECT_EQ(satrap->getPrestige(), std::max(0, satrapPrestige - 200)) << "the governor's prestige";
        if (leader != satrap) {
            EXPECT_EQ(leader->getPrestige(), std::max(0, leaderPrestige - 100)) << "the ruler's prestige";
        }
    } else {
        EXPECT_EQ(leader->getPrestige(), leaderPrestige) << city->getName() << " had no governor";
    }
    for (CGeneral* g : officers)
        if (g != leader) {
            EXPECT_EQ(g->getWork()->getTargetCity(), capital)
                << journey::fullNameOf(g) << " does not leave for " << capital->getName();
        }

    // ---- the march goes on and takes the city without a fight; its general holds it
    ASSERT_TRUE(journey::runDaysUntil(j, [&] { return city->getCityOwner() == attacker; }, 900.f, "city taken",
                                      [&](int&) {
                                          if (!alertShown())
                                              return false;
                                          return j.press(CFightAlertNotifyUI::existing()->button(
                                                             CFightAlertNotifyUI::kLetCome),
                                                         "let it come");
                                      }));
    j.settle();
    j.shot("city taken");
    EXPECT_EQ(marcher->getCity(), city) << journey::fullNameOf(marcher) << " does not hold " << city->getName();
    EXPECT_EQ(capital->getCityOwner(), player);
    for (CGeneral* g : officers)
        if (g != leader) {
            EXPECT_EQ(g->getCamp(), player) << journey::fullNameOf(g) << " stayed with the city";
        }
    EXPECT_EQ(j.missingTexts(), 0u);
}
