// A new player's first attack: from the desk's troop dispatch, the capital's force is sent at a neighbouring
// city of another camp (or one that no camp holds); the days run on the big map, where the march is drawn
// on every day of its way; it arrives, the fight is settled, its statement's first command answers, and either
// the city is taken or the force comes home with its report.
#include "CampaignSteps.h"
#include "gui/state/CPolicyUI.h"
#include "JourneyHarness.h"

#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapUI.h"
#include "bigmap/CWorkDrawerList.h"
#include "city/CMainUI.h"
#include "common/FormatText.h"
#include "game/BattleReportList.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "gui/battle/CBattleStatementUI.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "launch/CSection.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "2d/CCNode.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace warjourney {

constexpr int kMarchWork = 6;

using journey::statementShown;

int sectionNow()
{
    return currentSection() ? currentSection()->kind : -1;
}

bool reportHolds(const std::string& part)
{
    for (const CReportLog::Line& line : CReportLog::getInstance()->lines())
        if (line.text.find(part) != std::string::npos)
            return true;
    return false;
}

std::string text(int id, const char* a, const char* b)
{
    char line[1024];
    return formatText(line, sizeof line, CMainUI::languageText(id), a, b);
}

// The march drawer bound to the work this frame, or null.
const CBattleWorkGeneralDrawer* drawerOf(const CWork* work)
{
    const CWorkDrawerList* list = CWorkDrawerList::getInstance();
    for (int i = 0; i < list->marchDrawersInUse(); ++i)
        if (list->marchDrawers()[static_cast<std::size_t>(i)]->getWork() == work)
            return list->marchDrawers()[static_cast<std::size_t>(i)].get();
    return nullptr;
}

} // namespace warjourney

using namespace warjourney;

TEST(Journey, AnAttackFromTheTroopDispatchMarchesOnTheBigMapAndEndsWithItsReport)
{
    journey::Journey j("war");
    ASSERT_TRUE(j.started());

    ASSERT_TRUE(j.pressText("New game", "title new game"));
    ASSERT_TRUE(j.chooseSampleScenario(""));
    ASSERT_TRUE(j.runUntil([&] { return j.find("CGameStartUI/3") != nullptr; }, 10.f)) << j.topScreenName();
    j.settle();
    ASSERT_TRUE(j.pressPath("CGameStartUI/3", "opening skip"));
    CTurnBased* turn = CTurnBased::getInstance();
    ASSERT_TRUE(j.runUntil([&] { return warjourney::sectionNow() == CSection::kWorld && turn->phase == 1; }, 20.f));
    j.settle();

    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CCity* target = journey::neighbourTarget(capital);
    ASSERT_NE(target, nullptr) << "the capital has no neighbour of another camp";
    const CCamp* targetOwner = target->getCityOwner();

    // The desk's dispatch button, the target picked on the map, every army at once, the summary's dispatch.
    CWork* work = journey::dispatchFromTheDesk(j, capital, target);
    ASSERT_NE(work, nullptr);
    CGeneral* leader = work->getGeneral();
    ASSERT_NE(leader, nullptr);
    const int soldiers = work->troops.getSoldierTotal();
    EXPECT_GT(soldiers, 0);
    // The desk counts the capital's officers without those who marched out.
    EXPECT_EQ(journey::deskPanelNumber(j, "general"), capital->getOfficerCount());
    char name[128] = "";
    const std::string general = leader->getFullName(name, sizeof name);

    ASSERT_TRUE(j.pressPath("CMainUI/turnbased", "desk date box"));
    j.runUntil([&] { return turn->phase != 1; }, 10.f);
    if (turn->phase == 1) {
        CBigMapUI* map = CBigMapUI::existing();
        ASSERT_TRUE(map && map->turnButton());
        ASSERT_TRUE(j.press(map->turnButton(), "big map turn button"));
        j.runUntil([&] { return turn->phase != 1; }, 10.f);
    }
    ASSERT_NE(turn->phase, 1) << "the player's turn did not end";

    // Day by day until the march is over: on every day it is on its way, its drawer stands in the window
    // with its column drawn.
    const CCamp* before = target->getCityOwner();
    std::set<std::pair<int, int>> shownDays;
    int lastDay = -1;
    // The fight ends on the battle statement: its first command (garrison a taken city, or turn back) answers.
    bool over = false;
    bool answered = false;
    for (int statements = 0; statements < 6 && !over; ++statements) {
        over = j.runUntil(
        [&] {
            const CPolicyUI* policy = CPolicyUI::existingInstance();
            if (work->type != kMarchWork || statementShown() || j.topScreenName() == "CSoloReadyUI" ||
                j.topScreenName() == "CCommonTalkUI" || (policy && policy->isVisible()))
                return true;
            const std::pair<int, int> day{campaignInPlay().month, turn->day};
            if (turn->phase != 3 || day.second == lastDay || work->state == 0)
                return false;
            lastDay = day.second;
            const CBattleWorkGeneralDrawer* drawer = drawerOf(work);
            EXPECT_NE(drawer, nullptr) << "no march drawn on " << day.first << "/" << day.second;
            if (!drawer)
                return false;
            float sx = 0, sy = 0;
            CBigMapDrawer::getInstance()->mapToScreen(work->curposx, work->curposy, sx, sy);
            EXPECT_TRUE(sx >= 0 && sy >= 0 && sx < journey::Journey::kWindowWidth &&
                        sy < journey::Journey::kWindowHeight)
                << "the march stands outside the window on " << day.first << "/" << day.second;
            if (shownDays.insert(day).second) {
                cocos2d::Image* shot = j.shot("march " + std::to_string(day.first) + "-" + std::to_string(day.second));
                if (shot)
                    shot->release();
            }
            return false;
        },
        2400.f, 0.1f);
        int stops = 0;
        if (!statementShown() && work->type == kMarchWork && journey::answerDayStop(j, "march stop", stops)) {
            over = false;
            continue;
        }
        if (!statementShown())
            break;
        over = false;
        j.settle();
        ASSERT_TRUE(j.press(CBattleStatementUI::existing()->slot(0), "statement first command"));
        answered = true;
    }
    over = over || work->type != kMarchWork;
    EXPECT_TRUE(answered) << "the fight did not end on the statement";
    ASSERT_TRUE(over) << "the march did not end; phase " << turn->phase << ", day " << turn->day << ", state "
                      << work->state;
    EXPECT_GE(shownDays.size(), 2u) << "the march was drawn on fewer than two days";
    j.settle();
    j.shot("march over");

    // The outcome as the game tells it: the city taken, or the force back home with its line.
    bool fought = false;
    for (const TBattleReport& fight : battlereports::all())
        fought = fought || fight.cityId == target->getId();
    EXPECT_TRUE(fought) << "no fight at " << target->getName() << " in the battle reports";
    const bool taken = target->getCityOwner() == player && before != player;
    const bool home = reportHolds(text(8601, general.c_str(), capital->getName()));
    EXPECT_TRUE(taken || home) << "neither taken nor home: " << target->getName() << " held by "
                               << (target->getCityOwner() == targetOwner ? "its owner" : "another");
    if (taken) {
        EXPECT_TRUE(reportHolds(target->getName())) << "the taking of " << target->getName() << " is not reported";
    }
    EXPECT_EQ(j.missingTexts(), 0u);
}
