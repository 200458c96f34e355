// A rival's march on a city of the player's: the small camp at Gurkmark, against rivals at their richest,
// least peaceful and hardest, sends an officer of the capital to each of its holds on a rival's border by the
// big map's move page, and within months a rival's march lays siege to one of them; the attack alert stops
// the month and asks; its force button opens the troop dispatch, whose close brings the question back; the
// hold sends its force, the formation screen asks how the battle is fought and a click answers it; the viewer
// of the automatic battle comes up by itself, and closed, the day is fought at once and the hold falls. Then
// the player's own siege of a walled city, which lasts: on the big map a click on the fight's versus panel
// opens the viewer again, and its "End fight" takes the fight to the battle map.
#include "BattleMapSteps.h"
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "bigmap/CBattleVersusPanel.h"
#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CBigMapUI.h"
#include "ui/UIListView.h"
#include "bigmap/CWorkDrawerList.h"
#include "common/ReportLog.h"
#include "city/CMilitaryUI.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "game/CAutoBattleUI.h"
#include "game/CTurnBased.h"
#include "gui/military/CAutoBattleMenuUI.h"
#include "autobattle/CAutoBattleCanvas.h"
#include "autobattle/CSpriteManager.h"
#include "gui/military/CTroopsDetailinfoUI.h"
#include "gui/battle/CFightAlertNotifyUI.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/battle/CFormationUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CampaignInPlay.h"

#include "2d/CCNode.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace alertjourney {

// The Saltreach Combine's seat.
constexpr const char* kSmallCampSeat = "Gurkmark";
constexpr int kMonthsToWait = 20;
constexpr int kOfficersSent = 1;

bool alertShown()
{
    CFightAlertNotifyUI* alert = CFightAlertNotifyUI::existing();
    return alert && alert->isVisible();
}

bool formationShown()
{
    return CFormationUI::isShown();
}

bool viewerShown()
{
    const CAutoBattleMenuUI* viewer = CAutoBattleMenuUI::existing();
    return viewer && viewer->isVisible();
}

// The versus panel of a fight the big map shows now, or null.
const CBattleVersusPanel* shownVersusPanel()
{
    CWorkDrawerList* list = CWorkDrawerList::getInstance();
    for (int i = 0; i < list->marchDrawersInUse(); ++i) {
        CBattleWorkGeneralDrawer* drawer = list->marchDrawers()[static_cast<std::size_t>(i)].get();
        if (drawer && drawer->versusPanel().visible())
            return &drawer->versusPanel();
    }
    return nullptr;
}

// After a siege let come in the middle of a month, the rest of the month with any other question let come: the
// next siege's alert, or null when the month ends on the desk.
CFightAlertNotifyUI* nextSiegeThisMonth(journey::Journey& j, const std::string& tag)
{
    CFightAlertNotifyUI* siege = nullptr;
    const auto shown = [] {
        CFightAlertNotifyUI* alert = CFightAlertNotifyUI::existing();
        return alert && alert->isVisible() ? alert : nullptr;
    };
    const bool stopped = journey::runDaysUntil(
        j,
        [&] {
            CFightAlertNotifyUI* alert = shown();
            if (alert && alert->getQueryKind() == 1)
                siege = alert;
            return siege || journey::onTheDesk();
        },
        900.f, tag,
        [&](int&) {
            CFightAlertNotifyUI* alert = shown();
            return alert && j.press(alert->button(CFightAlertNotifyUI::kLetCome), tag + " let it come");
        });
    return stopped ? siege : nullptr;
}

// The walled city of another camp that officers hold with the most soldiers among those bordering one of the
// player's cities (the dispatch offers no other target), or null.
CCity* strongestBorderHold(const CCamp& player)
{
    CCity* best = nullptr;
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id) {
        CCity* city = CCityManager::getInstance()->findCity(id);
        if (!city || !CCamp::isValid(city->getCityOwner()) || city->getCityOwner() == &player ||
            city->getOfficerList().empty() || city->isMinorSite())
            continue;
        const auto& own = player.getCities();
        if (std::none_of(own.begin(), own.end(), [city](const CCity* c) { return c->isNeighbour(city); }))
            continue;
        if (!best || city->getTotalTroops() > best->getTotalTroops())
            best = city;
    }
    return best;
}

// The journeys stand inside their namespace: the steps of other journeys built with them carry the same names.

TEST(Journey, ASiegeOfAHoldAsksThePlayerAndHisFormationAnswersTheBattle)
{
    journey::Journey j("fight_alert");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaignAs(j, kSmallCampSeat, journey::hardestRivals(), "alert"));
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    // A hold without officers lets a march by without a question: one of the capital's goes to each hold on a
    // rival's border that has none (more would make a hold too strong to march on). Which of them a rival
    // marches on is its own choice.
    std::vector<CCity*> holds;
    for (CCity* city : player->getCities())
        if (city != capital && city->getOfficerList().empty() &&
            std::any_of(city->neighbours.begin(), city->neighbours.end(), [player](const CCity* n) {
                return n && CCamp::isValid(n->getCityOwner()) && n->getCityOwner() != player;
            }))
            holds.push_back(city);
    ASSERT_FALSE(holds.empty()) << "no hold of the camp borders a rival";
    for (CCity* hold : holds) {
        const std::vector<CGeneral*> moved =
            journey::moveOfficersOnTheBigMap(j, capital, hold, kOfficersSent, "alert " + std::string(hold->getName()));
        ASSERT_EQ(moved.size(), static_cast<std::size_t>(kOfficersSent));
    }

    // The months until a march lays siege to one of the holds; what passes a city's fields on the way is let come.
    // The player asks the dispatch for a force ("Auto" on its armies tab) and closes it, which brings the question
    // back. A hold whose troops cannot march gives none ("0 / 6" armies): he lets that siege come and waits for
    // the next.
    const int firstMonth = campaignInPlay().getMonthsElapsed();
    const auto isSiege = [](const CFightAlertNotifyUI& alert) { return alert.getQueryKind() == 1; };
    CFightAlertNotifyUI* siege = journey::alertAfterMonths(j, kMonthsToWait, isSiege);
    std::vector<const CCity*> cannotAnswer;
    CWork* march = nullptr;
    CCity* besieged = nullptr;
    while (siege && !march) {
        CCity* city = siege->getCity();
        const std::string tag = std::string("siege of ") + city->getName();
        if (std::find(cannotAnswer.begin(), cannotAnswer.end(), city) == cannotAnswer.end()) {
            ASSERT_TRUE(j.press(siege->button(CFightAlertNotifyUI::kSendForce), tag + " send a force"));
            ASSERT_EQ(j.topScreenName(), "CMilitaryUI");
            ASSERT_TRUE(j.pressText("Armies", tag + " dispatch armies tab"));
            ASSERT_TRUE(j.pressText("Auto", tag + " dispatch armies auto"));
            const bool noForce = j.findText("0 / 6") != nullptr;
            ASSERT_TRUE(j.pressPath("CMilitaryUI/2000/10", tag + " dispatch close"));
            EXPECT_TRUE(alertShown()) << "the alert comes back when the dispatch is closed";
            EXPECT_NE(j.topScreenName(), "CMilitaryUI");
            if (!noForce) {
                march = siege->getFightWork();
                besieged = city;
                break;
            }
            cannotAnswer.push_back(city);
        }
        ASSERT_TRUE(j.press(siege->button(CFightAlertNotifyUI::kLetCome), tag + " let it come"));
        siege = nextSiegeThisMonth(j, tag);
        const int monthsLeft = kMonthsToWait - (campaignInPlay().getMonthsElapsed() - firstMonth);
        if (!siege && monthsLeft > 0)
            siege = journey::alertAfterMonths(j, monthsLeft, isSiege);
    }
    ASSERT_NE(march, nullptr) << "no siege of a hold that can send a force in " << kMonthsToWait << " months";
    EXPECT_NE(std::find(holds.begin(), holds.end(), besieged), holds.end())
        << besieged->getName() << " is not one of the holds the officers went to";
    EXPECT_NE(march->getCamp(), player);

    // The siege at the walls, answered with a force now that the dispatch was opened and closed once; another
    // interception on the way is let come.
    bool sawSiege = false;
    bool sentForce = false;
    for (int question = 0; question < 4 && !sentForce; ++question) {
        ASSERT_TRUE(journey::runDaysUntil(j, [] { return alertShown(); }, 900.f, "alert " + std::to_string(question)))
            << "the march is of type " << march->type << " at (" << march->posx / 36 << ", " << march->posy / 36
            << "), " << besieged->getName() << " at (" << besieged->PosX << ", " << besieged->PosY << ")";
        j.settle();
        CFightAlertNotifyUI* alert = CFightAlertNotifyUI::existing();
        ASSERT_EQ(alert->getCity(), besieged);
        ASSERT_EQ(alert->getFightWork(), march);
        const std::string kind = alert->getQueryKind() == 1 ? "siege" : "interception";
        j.shot("alert " + kind);
        if (alert->getQueryKind() == 0) {
            // Another question may follow at once (the march passing another city's fields).
            ASSERT_TRUE(j.press(alert->button(CFightAlertNotifyUI::kLetCome), "interception let it come"));
            continue;
        }
        sawSiege = true;
        ASSERT_TRUE(j.press(alert->button(CFightAlertNotifyUI::kSendForce), "siege send a force again"));
        ASSERT_TRUE(j.pressText("Armies", "dispatch armies tab"));
        ASSERT_TRUE(j.pressText("Auto", "dispatch armies auto"));
        ASSERT_TRUE(j.pressText("Summary", "dispatch summary"));
        ASSERT_TRUE(j.pressText("Dispatch", "dispatch send"));
        sentForce = true;
    }
    ASSERT_TRUE(sawSiege) << "the march never laid siege";
    ASSERT_TRUE(sentForce);
    EXPECT_FALSE(alertShown()) << "the answer hid the alert";

    // The force meets the march: the formation screen asks, not the quiet automatic answer.
    ASSERT_TRUE(journey::runDaysUntil(j, [] { return formationShown(); }, 600.f, "formation"));
    j.settle();
    CFormationUI* formation = CFormationUI::existing();
    j.shot("formation");
    EXPECT_EQ(j.topScreenName(), "CFormationUI");
    EXPECT_FALSE(formation->playerIsAttacker());
    // The buttons under the grid open the troop details of their side's force over the screen; closed, the
    // screen still asks.
    struct Side {
        const char* caption;
        const CTroops* troops;
    };
    for (const Side& side : {Side{"Attackers", &march->troops}, Side{"Defenders", &formation->playerWork()->troops}}) {
        ASSERT_TRUE(j.pressText(side.caption, std::string("formation ") + side.caption));
        CTroopsDetailinfoUI* details = CTroopsDetailinfoUI::getInstance();
        ASSERT_TRUE(details->isVisible()) << side.caption << " opened no troop details";
        // The city's defenders are shown with the city's stores, so the force is told by its leader and units.
        EXPECT_EQ(details->currentTroops()->getLeader(), side.troops->getLeader()) << side.caption;
        EXPECT_EQ(details->currentTroops()->getSoldierTotal(), side.troops->getSoldierTotal()) << side.caption;
        ASSERT_TRUE(j.press(details->button(4), std::string("troop details close ") + side.caption));
        EXPECT_FALSE(details->isVisible());
        EXPECT_TRUE(formationShown());
    }
    ASSERT_TRUE(j.press(formation->answerButton(CFormationUI::kAutoBattleTag), "formation auto battle"));
    EXPECT_FALSE(formationShown());

    // The automatic battle: its viewer comes up by itself for the player's fight.
    ASSERT_TRUE(journey::runDaysUntil(j, [] { return viewerShown(); }, 120.f, "viewer"));
    CAutoBattleMenuUI* viewer = CAutoBattleMenuUI::existing();
    // The fight's own field stands drawn over the viewer's placeholder.
    ASSERT_NE(viewer->fieldCanvas(), nullptr);
    ASSERT_NE(viewer->fieldCanvas()->field(), nullptr) << "the viewer shows no field";
    EXPECT_FALSE(viewer->fieldCanvas()->field()->sprites().live().empty());
    j.shot("viewer");
    ASSERT_TRUE(j.press(viewer->panel()->getChildByTag(2), "viewer close"));
    EXPECT_FALSE(viewerShown());
    EXPECT_EQ(CAutoBattleUI::getWatchedFightId(), -1);

    // Unwatched, the day is fought at once: the march, four times the hold's garrison, breaks its army; the
    // statement tells of the defeat, and the month ends with the hold in the marching camp's hands, as the
    // report log says.
    ASSERT_TRUE(journey::runDaysUntil(j, journey::statementShown, 60.f, "statement"));
    CBattleStatementUI* statement = CBattleStatementUI::existing();
    j.shot("statement of the defeat");
    EXPECT_EQ(statement->attackerWork(), march);
    CCamp* attacker = march->getCamp();
    ASSERT_TRUE(journey::runDaysUntil(j, journey::onTheDesk, 900.f, "the month's end", [&](int& boxes) {
        if (journey::statementShown())
            return j.press(j.findText("OK", statement), "statement OK " + std::to_string(boxes++));
        return false;
    }));
    EXPECT_EQ(besieged->getCityOwner(), attacker) << besieged->getName() << " held";
    EXPECT_EQ(capital->getCityOwner(), player);
    const std::string taken = journey::fullNameOf(march->getGeneral()) + " took our city of " + besieged->getName();
    const auto& lines = CReportLog::getInstance()->lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const CReportLog::Line& line) { return line.text.find(taken) != std::string::npos; }))
        << "the report log does not tell that " << besieged->getName() << " was taken";
    j.shot("the month after the siege");
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The player's own siege of the strongest walled border city another camp holds, with the ruler's army alone
// from the desk's troop dispatch, cut to the garrison's size (a larger force carries the walls on the first
// day): the viewer of its automatic battle comes up by itself; closed, the fight goes on over the days and a
// click on its versus panel on the big map brings the viewer back, whose "End fight" takes the fight to the
// battle map.
TEST(Journey, ThePlayersSiegeVersusPanelReopensTheViewerWhoseEndFightGoesToTheBattleMap)
{
    journey::Journey j("versus_panel");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaign(j, "versus"));
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    // The ruler's first army marches on the strongest walled hold the dispatch offers (one bordering the
    // player's lands). At his whole command it carries the walls on the day the viewer's close fights, before
    // the big map shows the versus panel; with no more soldiers than the garrison the walls hold for days.
    CCity* target = strongestBorderHold(*player);
    ASSERT_NE(target, nullptr) << "no walled city of another camp bordering the player's lands is held by officers";
    const int thousands = std::clamp(std::min(target->getTotalTroops(), player->getLeader()->getMaxSoldiers()) / 1000,
                                     1, 9);
    CWork* march = journey::dispatchFromTheDesk(j, capital, target, 1, true, thousands);
    ASSERT_NE(march, nullptr);
    ASSERT_TRUE(journey::endTurnFromTheDesk(j, "versus"));
    ASSERT_TRUE(journey::runDaysUntil(j, viewerShown, 900.f, "viewer", [&](int& boxes) {
        if (!formationShown())
            return false;
        return j.press(CFormationUI::existing()->answerButton(CFormationUI::kAutoBattleTag),
                       "formation auto battle " + std::to_string(boxes++));
    }));
    CAutoBattleMenuUI* viewer = CAutoBattleMenuUI::existing();
    j.shot("viewer");
    ASSERT_TRUE(j.press(viewer->panel()->getChildByTag(2), "viewer close"));
    EXPECT_FALSE(viewerShown());
    EXPECT_EQ(CAutoBattleUI::getWatchedFightId(), -1);
    const CBattleVersusPanel* versus = nullptr;
    ASSERT_TRUE(j.runUntil([&] { return (versus = shownVersusPanel()) != nullptr; }, 30.f, 0.1f))
        << "no versus panel on the big map; phase " << CTurnBased::getInstance()->phase << ", day "
        << CTurnBased::getInstance()->day << ", march type " << march->type << ", top " << j.topScreenName();
    const BigMapRect& box = versus->rect();
    float sx = 0, sy = 0;
    // Its left end, clear of the march's own figure in the middle.
    CBigMapDrawer::getInstance()->mapToScreen(box.left + 30, (box.top + box.bottom) / 2, sx, sy);
    // The map counts from the bottom of the window, the mouse from its top.
    const journey::WindowPoint at{static_cast<int>(sx), journey::Journey::kWindowHeight - static_cast<int>(sy)};
    CBigMapDrawer* drawer = CBigMapDrawer::getInstance();
    const int tapsBefore = drawer->taps();
    j.clickAt(at);
    j.settle();
    // Where the panel lies over the march's own spot the map asks which of the two was meant: the panel.
    if (!viewerShown()) {
        ASSERT_TRUE(journey::pressChooserEntry(
            j, [](const BigMapHotspot& hit) { return hit.kind == BigMapHotspot::kVersusPanelSpot; }, "versus"));
    }
    ASSERT_TRUE(j.runUntil([] { return viewerShown(); }, 5.f))
        << "the versus panel at (" << at.x << ", " << at.y << ") opened no viewer; on top " << j.topScreenName()
        << ", watched " << CAutoBattleUI::getWatchedFightId() << ", taps " << drawer->taps() - tapsBefore
        << ", pending " << drawer->pendingAction() << ", hits " << CBigMapHotspots::getInstance()->hits().size()
        << ", kinds " << [] {
               std::string kinds;
               for (const BigMapHotspot& h : CBigMapHotspots::getInstance()->hits())
                   kinds += std::to_string(h.kind) + " ";
               return kinds;
           }();
    j.shot("viewer from the versus panel");
    EXPECT_NE(CAutoBattleUI::getWatchedFightId(), -1);

    // "End fight" on the player's own fight: the automatic battle stops at the close of its day and the fight
    // goes on on the battle map. The click on the map held the days; the viewer closed, the turn button lets
    // them run again.
    viewer = CAutoBattleMenuUI::existing();
    ASSERT_TRUE(viewer->endFightButton()->isVisible()) << "the player's fight offers no end";
    ASSERT_TRUE(j.pressText("End fight", "viewer end fight"));
    EXPECT_FALSE(viewer->endFightButton()->isEnabled()) << "asked once";
    ASSERT_TRUE(j.press(viewer->panel()->getChildByTag(2), "viewer close after end fight"));
    if (CTurnBased::getInstance()->isPaused()) {
        ASSERT_NE(CBigMapUI::existing(), nullptr);
        ASSERT_TRUE(j.press(CBigMapUI::existing()->turnButton(), "big map go on"));
    }
    ASSERT_TRUE(journey::runDaysUntil(j, [] { return journey::openBattle() != nullptr; }, 120.f, "battle map"))
        << "no battle map after the end of the automatic fight; march type " << march->type << ", phase "
        << march->phase << ", watched " << CAutoBattleUI::getWatchedFightId() << ", paused "
        << CTurnBased::getInstance()->isPaused() << ", viewer " << viewerShown() << ", finished "
        << CAutoBattleMenuUI::existing()->isFinished();
    EXPECT_FALSE(viewerShown());
    j.settle(1.f);
    j.shot("battle map after end fight");
    EXPECT_EQ(j.missingTexts(), 0u);
}

} // namespace alertjourney
