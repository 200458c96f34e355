// A wandering fighter in one of the player's cities calls out an officer: the month's days stop on the
// challenge, the talk box's close opens the duel preparation screen, its random fill and "Fight" ask whether to
// watch, and the watched duel plays on the duel screen until its result panel, whose confirmation settles the
// challenge and counts the duel for the achievements.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/duel/CSoloBattleUI.h"
#include "gui/duel/CSoloReadyUI.h"
#include "story/CAchievementManager.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "ui/UIButton.h"
#include "ui/UILayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace duejourney {

constexpr int kChallengerSlot = 28;
constexpr int kChallengeTask = 56;
constexpr int kDuelAchievement = 144;

// An officer of one of the player's cities who is not the leader, with his city.
std::pair<CGeneral*, CCity*> challengedOfficer(CCamp* player)
{
    for (int id = 1; id <= 107; ++id) {
        CCity* city = CCityManager::getInstance()->findCity(id);
        if (!CCity::isValid(city) || city->getCityOwner() != player)
            continue;
        for (CGeneral* g : city->getOfficerList())
            if (g && !g->isCampLeader() && !g->isBusy())
                return {g, city};
    }
    return {nullptr, nullptr};
}

// A general of another camp to play the wandering fighter.
CGeneral* fighterOfAnotherCamp(CCamp* player)
{
    for (int id = 1; id <= 107; ++id) {
        CCity* city = CCityManager::getInstance()->findCity(id);
        if (!CCity::isValid(city) || city->getCityOwner() == player)
            continue;
        for (CGeneral* g : city->getOfficerList())
            if (g && !g->isCampLeader())
                return g;
    }
    return nullptr;
}

} // namespace duejourney

using namespace duejourney;

TEST(Journey, AnNpcChallengeOpensTheDuelPreparationAndAWatchedDuelEndsOnItsResult)
{
    journey::Journey j("duel");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaign(j, "duel"));
    ASSERT_EQ(theSetInfo().functionMode, 1) << "a new game's settings fight duels by the player's hand";

    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    const std::pair<CGeneral*, CCity*> officer = challengedOfficer(player);
    CGeneral* challenged = officer.first;
    CCity* city = officer.second;
    ASSERT_NE(challenged, nullptr);
    CGeneral* fighter = fighterOfAnotherCamp(player);
    ASSERT_NE(fighter, nullptr);
    // The wandering fighter in the player's city, calling the officer out.
    CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(kChallengerSlot);
    ASSERT_NE(npc, nullptr);
    auto stage = [&] {
        npc->currentTask = kChallengeTask;
        npc->city = city;
        npc->generalId = fighter->getId();
        npc->challengeTarget = challenged->getId();
    };
    stage();
    const int duelsBefore = CAchievementManager::getInstance()->achievements[kDuelAchievement].value;

    ASSERT_TRUE(journey::endTurnFromTheDesk(j, "duel"));
    CSoloReadyUI* ready = nullptr;
    int boxes = 0;
    for (float spent = 0; spent < 400.f && ready == nullptr; spent += 2.f) {
        stage();
        const std::string top = j.topScreenName();
        if (top == "CSoloReadyUI") {
            ready = CSoloReadyUI::getInstance();
            break;
        }
        if (top == "CCommonTalkUI") {
            j.press(CCommonTalkUI::getInstance()->backdrop(), "talk box " + std::to_string(boxes++));
            continue;
        }
        if (top == "CIllustrationsUI") {
            j.pressPath("CIllustrationsUI/backdrop", "page " + std::to_string(boxes++));
            continue;
        }
        j.runUntil([&] { return j.topScreenName() != top; }, 2.f, 0.1f);
    }
    ASSERT_NE(ready, nullptr) << "on top " << j.topScreenName() << ", day " << CTurnBased::getInstance()->day;
    EXPECT_EQ(ready->playerGeneral(), challenged);
    EXPECT_EQ(ready->opponentGeneral(), fighter);
    EXPECT_FALSE(ready->confirmButton()->isEnabled()) << "no round holds a move yet";

    ASSERT_TRUE(j.pressText("Random", "random rounds"));
    EXPECT_TRUE(ready->confirmButton()->isEnabled());
    ASSERT_TRUE(j.pressText("Fight", "fight"));
    EXPECT_EQ(j.topScreenName(), "CQueryMissionUI") << "functionMode 1 asks whether to watch";
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "watch"));

    CSoloBattleUI* screen = CSoloBattleUI::existing();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(j.runUntil([&] { return screen->resultPanel()->isVisible(); }, 120.f, 0.1f))
        << "the duel plays to its result";
    j.shot("result");
    EXPECT_FALSE(screen->firedTriggers().empty());
    EXPECT_EQ(CAchievementManager::getInstance()->achievements[kDuelAchievement].value, duelsBefore + 1)
        << "a watched duel counts";
    ASSERT_TRUE(j.press(screen->confirmButton(), "confirm the result"));
    EXPECT_EQ(CSoloBattleUI::existing(), nullptr);
    EXPECT_FALSE(ready->isVisible());
}
