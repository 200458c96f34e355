// A duel brought about on the battle map, by clicks from a new game: two armies of the capital, the leader's
// and one other, meet the defended neighbour's force on the field, the game places the units, and "Appoint" with "End"
// lets the troops fight round after round at the battle's higher speed until a blow of one side challenges the other's
// general. The battle screen steps aside for the duel preparation screen, whose random rounds, "Fight" and the
// question's OK play the duel on the duel screen to its result; its confirmation brings the battle back, and the
// battle log, the units and the generals hold what the duel decided.
#include "JourneyHarness.h"

#include "BattleMapSteps.h"
#include "battlefield/CBattleFieldManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CWork.h"
#include "gui/battle/CBattleFieldUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/duel/CSoloBattleUI.h"
#include "gui/duel/CSoloReadyUI.h"
#include "map/CBattleInputController.h"
#include "map/CMapLayer.h"
#include "story/CAchievementManager.h"

#include "2d/CCNode.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The duels fought and watched: the last step of the series counts every duel (the first is done after one).
constexpr int kDuelAchievement = 148;
constexpr int kMoraleSwing = 20;
// The capital's whole force crushes the neighbour's single unit in a few rounds, too few blows for a duel's
// chance to come; the leader's army and one other keep the fight going long enough for one.
constexpr int kArmiesSent = 2;

std::string nameOf(const CGeneral* general)
{
    char name[256];
    return general ? general->getFullName(name, sizeof name) : "";
}

// The unit on the field one of whose generals is the general.
CMapSprite* unitOf(const CMapLayer* layer, const CGeneral* general)
{
    for (CMapSprite* unit : layer->m_unitSprites)
        if (unit->m_member && general &&
            (unit->m_member->MainGeneralId() == general->getId() ||
             unit->m_member->ViceGeneralId() == general->getId()))
            return unit;
    return nullptr;
}

} // namespace

TEST(Journey, ABlowOnTheBattleMapBringsADuelThatIsWatchedAndDecidesForTheTroops)
{
    journey::Journey j("battle_duel");
    ASSERT_TRUE(j.started());
    CCity* target = nullptr;
    CWork* march = journey::reachTheFirstPhase(j, "duel", target, kArmiesSent);
    ASSERT_NE(march, nullptr);
    CBattleFieldUI* screen = CBattleFieldUI::getInstance();
    ASSERT_NE(screen, nullptr);
    CMapLayer* layer = journey::openBattle();
    ASSERT_NE(layer, nullptr);
    const int duelsBefore = CAchievementManager::getInstance()->achievements[kDuelAchievement].value;

    // The troops fight on their own, round after round, until a blow challenges a general.
    ASSERT_TRUE(j.press(screen->buttonGroup->getChildByTag(12), "appoint"));
    // ... at the battle's higher speed.
    ASSERT_TRUE(j.press(screen->endGroup->getChildByTag(2)->getChildByTag(3), "battle speed"));
    EXPECT_EQ(layer->GetBattleSpeed(), 2);
    const auto duelAsked = [&] { return j.topScreenName() == "CSoloReadyUI"; };
    const auto over = [&] {
        return journey::openBattle() == nullptr || layer->m_roundWords.state == TBattleRoundWords::kStateResult;
    };
    for (int round = 0; round < 30 && !duelAsked() && !over(); ++round) {
        if (screen->endPhaseButton->isEnabled()) {
            ASSERT_TRUE(j.press(screen->endPhaseButton, "end round " + std::to_string(layer->m_round)));
        }
        j.runUntil(
            [&] {
                return duelAsked() || over() ||
                       (GetInputController()->IsMode(CBattleInputController::kPickUnit) &&
                        screen->endPhaseButton->isEnabled());
            },
            90.f, 0.1f);
    }
    ASSERT_TRUE(duelAsked()) << "no duel came before the battle ended; round " << layer->m_round;
    journey::keepShot(j, "duel preparation");
    CSoloReadyUI* ready = CSoloReadyUI::getInstance();
    CGeneral* first = ready->playerGeneral();
    CGeneral* second = ready->opponentGeneral();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->getCamp(), second->getCamp()) << "a duel of the two sides";
    EXPECT_FALSE(screen->isVisible()) << "the battle screen stepped aside";
    CMapSprite* firstUnit = unitOf(layer, first);
    CMapSprite* secondUnit = unitOf(layer, second);
    ASSERT_TRUE(firstUnit && secondUnit);
    EXPECT_EQ(firstUnit->m_side, kSideFirst) << "the player's general stands first";
    const int firstHealth = first->getHealthState();
    const int secondHealth = second->getHealthState();

    // Watched on the duel screen to its result.
    ASSERT_TRUE(j.pressText("Random", "duel random rounds"));
    ASSERT_TRUE(j.pressText("Fight", "duel fight"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "watch the duel"));
    CSoloBattleUI* duel = CSoloBattleUI::existing();
    ASSERT_NE(duel, nullptr);
    ASSERT_TRUE(j.runUntil([&] { return duel->resultPanel()->isVisible(); }, 120.f, 0.1f)) << "the duel plays out";
    journey::keepShot(j, "duel result");
    const int result = duel->result();
    ASSERT_TRUE(j.press(duel->confirmButton(), "confirm the duel"));
    EXPECT_FALSE(ready->isVisible());
    EXPECT_TRUE(screen->isVisible()) << "the battle screen is back";
    EXPECT_EQ(CAchievementManager::getInstance()->achievements[kDuelAchievement].value, duelsBefore + 1)
        << "a watched duel counts";

    // The battle log and the records hold what the duel decided.
    const std::string log = journey::battleLogText();
    EXPECT_NE(log.find(nameOf(first) + " challenges " + nameOf(second) + " to a duel."), std::string::npos) << log;
    const std::string firstTroops = nameOf(CGeneralManager::getInstance()->getGeneral(firstUnit->MainGeneralId()));
    const std::string secondTroops = nameOf(CGeneralManager::getInstance()->getGeneral(secondUnit->MainGeneralId()));
    const std::string gain = " takes heart: morale rises by " + std::to_string(kMoraleSwing) + ".";
    switch (result) {
    case 3:
        EXPECT_NE(log.find(nameOf(first) + " wins the duel."), std::string::npos) << log;
        EXPECT_NE(log.find(firstTroops + gain), std::string::npos) << log;
        break;
    case 1:
        EXPECT_NE(log.find(nameOf(first) + " is beaten in the duel."), std::string::npos) << log;
        EXPECT_NE(log.find(secondTroops + gain), std::string::npos) << log;
        break;
    case 4:
    case 5: {
        const CGeneral* taken = result == 4 ? first : second;
        EXPECT_NE(log.find(nameOf(taken) + " is taken prisoner."), std::string::npos) << log;
        CMapSprite* loser = result == 4 ? firstUnit : secondUnit;
        EXPECT_NE(loser->m_member->MainGeneralId(), taken->getId()) << "the taken general no longer leads";
        break;
    }
    default:
        EXPECT_EQ(log.find(gain), std::string::npos) << "a duel without a winner moves no morale";
        break;
    }
    EXPECT_GE(first->getHealthState(), firstHealth);
    EXPECT_GE(second->getHealthState(), secondHealth);

    // The fight goes on.
    EXPECT_TRUE(j.runUntil(
        [&] {
            return over() || j.topScreenName() == "CSoloReadyUI" ||
                   (GetInputController()->IsMode(CBattleInputController::kPickUnit) &&
                    screen->endPhaseButton->isEnabled());
        },
        90.f, 0.1f));
    EXPECT_EQ(j.missingTexts(), 0u);
}
