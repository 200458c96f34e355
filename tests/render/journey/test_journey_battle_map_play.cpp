// A field battle played by a person on the battle map, from a new game: the desk's troop dispatch sends the
// capital's force at a neighbour, the days run until the formation screen asks how to fight, and its
// "Battle map" answer opens the field. There the player places his units by hand on the drawn deployment
// tiles, then fights round after round with the mouse alone: he picks a unit, picks the tile it goes to, and
// from the command menu lets it stand by, strike a foe in reach with a basic skill, or use its general's
// special skill; he ends each phase on the end-of-phase prompt or with "End", and the computer's units act in
// theirs. The battle ends, its result panel's button leads back to the big map, and the fight stands in the
// records.
#include "JourneyHarness.h"

#include "BattleMapSteps.h"
#include "CampaignSteps.h"
#include "battlefield/CBattleFieldManager.h"
#include "common/LanguageManager.h"
#include "game/BattleReportList.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "gui/battle/CBattleFieldUI.h"
#include "gui/battle/CFormationUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/duel/CSoloBattleUI.h"
#include "map/CBattleInputController.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/FieldLayoutDeployment.h"
#include "story/CAchievementManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "2d/CCNode.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace fieldjourney {

using Controller = CBattleInputController;
using journey::clickTile;
using journey::enabledEntry;
using journey::fighters;
using journey::logTail;
using journey::menuButton;
using journey::openBattle;
using journey::tileDistance;

struct Tally {
    std::vector<int> duelResults;
    int duels = 0;
    int watched = 0;
    int moves = 0;
    int strikes = 0;
    int skills = 0;
    int enemyPhases = 0;
};

// One unit's turn by the mouse: the unit, the tile it goes to (next to the nearest foe when it can get
// there), then the command: a special skill once, a basic skill on a foe in reach, or stand by.
bool actWithUnit(journey::Journey& j, CMapLayer* layer, CMapSprite* unit, Tally& tally, int turn)
{
    const std::string tag = "round " + std::to_string(layer->m_round) + " unit " + std::to_string(turn);
    if (!clickTile(j, unit->m_tile, tag + " pick"))
        return false;
    if (!j.runUntil([] { return GetInputController()->IsMode(Controller::kPickDestination); }, 5.f)) {
        ADD_FAILURE() << tag << ": the unit was not picked; mode " << GetInputController()->GetMode();
        return false;
    }
    EXPECT_FALSE(layer->m_reachTiles.empty()) << tag << ": no reach drawn";
    const std::vector<CMapSprite*> foes = fighters(layer, kSideSecond);
    const CMapSprite* foe = nullptr;
    for (const CMapSprite* f : foes)
        if (!foe || tileDistance(f->m_tile, unit->m_tile) < tileDistance(foe->m_tile, unit->m_tile))
            foe = f;
    const CMapTile* destination = unit->m_tile;
    int best = foe ? tileDistance(unit->m_tile, foe->m_tile) : INT_MAX;
    for (const CMapTile* tile : layer->m_reachTiles)
        if (foe && (!tile->unit || tile->unit == unit) && tileDistance(tile, foe->m_tile) >= 1 &&
            tileDistance(tile, foe->m_tile) < best) {
            best = tileDistance(tile, foe->m_tile);
            destination = tile;
        }
    const CMapTile* from = unit->m_tile;
    if (!clickTile(j, destination, tag + " destination"))
        return false;
    if (!j.runUntil([] { return GetInputController()->IsMode(Controller::kPickCommand); }, 5.f)) {
        ADD_FAILURE() << tag << ": no command menu; mode " << GetInputController()->GetMode();
        return false;
    }
    // The special skill once in the battle, else a basic attack on a foe in reach, else stand by.
    const CMenuEntry* skill = tally.skills == 0 ? enabledEntry(layer, 1, 1, 20) : nullptr;
    const CMenuEntry* attack = nullptr;
    for (const CMenuEntry& entry : layer->MenuEntries())
        if (!attack && entry.page == 1 && entry.group == 1 && entry.enabled && entry.commandId != 20)
            attack = &entry;
    const CMenuEntry* chosen = skill && !layer->m_actionTargets[20].empty() ? skill : attack ? attack : nullptr;
    if (chosen) {
        const std::string name = chosen->text;
        const int kind = chosen->commandId;
        EXPECT_TRUE(j.press(menuButton(j, layer, "Basic skills"), tag + " basic skills"));
        EXPECT_TRUE(j.press(menuButton(j, layer, name), tag + " " + name));
        if (GetInputController()->IsMode(Controller::kPickTarget)) {
            const std::vector<CMapTile*>& targets = layer->m_actionTargets[static_cast<std::size_t>(kind)];
            const CMapTile* target = nullptr;
            for (const CMapTile* t : targets)
                if (t->unit && t->unit->m_side == kSideSecond)
                    target = t;
            if (target == nullptr && !targets.empty())
                target = targets.front();
            if (target == nullptr) {
                ADD_FAILURE() << tag << ": " << name << " offers no target";
                return false;
            }
            if (!clickTile(j, target, tag + " target", true))
                return false;
        }
        (kind == 20 ? tally.skills : tally.strikes) += 1;
    } else {
        EXPECT_TRUE(j.press(menuButton(j, layer, "Stand by"), tag + " stand by"));
    }
    // The unit walks and acts; the machine asks for the next pick, the end-of-phase prompt or the result. A
    // blow that lands shows its picture, which a click puts away.
    auto over = [&] {
        CMapLayer* now = openBattle();
        return !now || GetInputController()->IsMode(Controller::kPickUnit) || now->m_roundWords.state == 36 ||
               now->m_roundWords.state == TBattleRoundWords::kStateResult;
    };
    // A charge may bring the foe's general to a duel: the player draws his rounds, fights and watches it.
    auto duelShown = [] { return CSoloBattleUI::existing() != nullptr; };
    auto asks = [&j, &duelShown] {
        const std::string top = j.topScreenName();
        return duelShown() || top == "CIllustrationsUI" || top == "CSoloReadyUI" || top == "CQueryMissionUI";
    };
    bool done = false;
    for (int stops = 0; !done && stops < 12; ++stops) {
        done = j.runUntil([&] { return over() || asks(); }, 90.f, 0.1f) && over();
        const std::string top = j.topScreenName();
        if (done || !asks())
            break;
        if (CSoloBattleUI* duel = CSoloBattleUI::existing()) {
            // The duel plays on its screen to its result, whose confirmation hands it back to the battle.
            EXPECT_TRUE(j.runUntil([&] { return duel->resultPanel()->isVisible(); }, 180.f, 0.1f))
                << tag << ": the watched duel did not reach its result";
            ++tally.watched;
            tally.duelResults.push_back(duel->result());
            EXPECT_TRUE(j.press(duel->confirmButton(), tag + " duel result"));
        } else if (top == "CIllustrationsUI") {
            j.pressPath("CIllustrationsUI/backdrop", tag + " blow picture");
        } else if (top == "CSoloReadyUI") {
            ++tally.duels;
            EXPECT_TRUE(j.pressText("Random", tag + " duel random rounds"));
            EXPECT_TRUE(j.pressText("Fight", tag + " duel fight"));
        } else {
            // Asked whether to watch the duel: yes.
            EXPECT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), tag + " watch duel"));
        }
    }
    if (!done)
        if (cocos2d::Image* shot = j.shot(tag + " stuck"))
            shot->release();
    EXPECT_TRUE(done) << tag << ": the action did not finish; mode " << GetInputController()->GetMode() << ", state "
                      << (openBattle() ? openBattle()->m_roundWords.state : -1) << ", on top " << j.topScreenName()
                      << ", unit at " << (unit->m_tile ? unit->m_tile->column : -1) << ","
                      << (unit->m_tile ? unit->m_tile->row : -1) << "\n"
                      << logTail(j, 30);
    if (openBattle() && unit->m_tile && unit->m_tile != from)
        ++tally.moves;
    return done;
}

// Some thirty battle days by the mouse, across a month's turn, take minutes even on a Release build: too long for
// CI's time on two cores under the sanitizers. Run it with --gtest_also_run_disabled_tests.
TEST(Journey, DISABLED_AFieldBattleIsDeployedFoughtAndWonOnTheBattleMapByClicks)
{
    journey::Journey j("field_battle");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaign(j, "field battle"));
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CCity* target = journey::garrisonedNeighbour(capital);
    ASSERT_NE(target, nullptr);
    CWork* march = journey::dispatchFromTheDesk(j, capital, target);
    ASSERT_NE(march, nullptr);
    const std::size_t reportsBefore = battlereports::all().size();
    ASSERT_TRUE(journey::endTurnFromTheDesk(j, "field battle"));

    // The days run until the formation screen asks how the fight is fought; "Battle map" answers.
    const bool asked = journey::runDaysUntil(
        j, [&] { return CFormationUI::isShown() || j.topScreenName() == "CBattleStatementUI" || march->type != 6; },
        900.f, "formation screen");
    if (cocos2d::Image* shot = j.shot("days over"))
        shot->release();
    ASSERT_TRUE(asked && CFormationUI::isShown())
        << "no formation screen; on top " << j.topScreenName() << ", march type " << march->type << ", target "
        << target->getName();
    j.settle();
    ASSERT_TRUE(j.pressText("Battle map", "formation battle map"));
    ASSERT_TRUE(j.runUntil(
        [] {
            CMapLayer* layer = openBattle();
            auto* deployment = layer ? dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout) : nullptr;
            return deployment && deployment->Layout()->IsPromptShown();
        },
        120.f, 0.1f))
        << "no deployment question; on top " << j.topScreenName();
    j.settle(1.f);
    CMapLayer* layer = openBattle();
    auto* deployment = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout);
    ASSERT_NE(deployment, nullptr);
    const CFieldFightLayout* layout = deployment->Layout();

    // "No": he places his units himself, each on a tile of the drawn deployment area.
    ASSERT_TRUE(j.pressText("No", "deployment place them myself"));
    ASSERT_TRUE(GetInputController()->IsMode(Controller::kDeploy));
    ASSERT_FALSE(layer->m_deployTiles[0].empty());
    // Each unit on a free tile of the area that a click reaches, the nearest to the enemy's side first.
    std::vector<CMapTile*> area = layer->m_deployTiles[0];
    std::sort(area.begin(), area.end(), [](const CMapTile* a, const CMapTile* b) { return a->row < b->row; });
    for (std::size_t row = 0, next = 0; row < layout->Rows().size(); ++row) {
        const CMapSprite* unit = layout->Rows()[row].unit;
        while (next < area.size() && (area[next]->unit || !journey::bringIntoView(j, area[next])))
            ++next;
        ASSERT_LT(next, area.size()) << "no free tile to click for row " << row;
        ASSERT_TRUE(clickTile(j, area[next], "place unit " + std::to_string(row), true));
        EXPECT_EQ(area[next]->unit, unit) << "the click did not place row " << row;
        next += 2;
    }
    ASSERT_TRUE(j.runUntil([&] { return layout->IsPromptShown(); }, 5.f));
    ASSERT_TRUE(j.pressText("Yes", "keep this placement"));
    ASSERT_TRUE(j.runUntil(
        [] {
            CMapLayer* now = openBattle();
            return now && !now->m_fieldLayout && GetInputController()->IsMode(Controller::kPickUnit);
        },
        120.f, 0.1f))
        << "the first phase did not begin; mode " << GetInputController()->GetMode();
    layer = openBattle();
    ASSERT_FALSE(fighters(layer, kSideSecond).empty()) << "no enemy on the field";
    // The speed button: the units walk and strike at double pace.
    ASSERT_TRUE(j.press(layer->SpeedButton(), "battle speed"));
    EXPECT_EQ(layer->GetBattleSpeed(), 2);

    // Round after round by the mouse until a side has won.
    constexpr int kDuelAchievement = 144; // the duels fought and watched
    const int duelsBefore = CAchievementManager::getInstance()->achievements[kDuelAchievement].value;
    Tally tally;
    CBattleFieldUI* screen = CBattleFieldUI::getInstance();
    ASSERT_NE(screen, nullptr);
    int lastRound = layer->m_round;
    constexpr int kUnitsADay = 2;
    int actedToday = 0;
    int idleSteps = 0;
    for (int step = 0; step < 400 && openBattle() &&
                       openBattle()->m_roundWords.state != TBattleRoundWords::kStateResult;
         ++step) {
        layer = openBattle();
        if (layer->m_round != lastRound) {
            ++tally.enemyPhases;
            lastRound = layer->m_round;
            actedToday = 0;
        }
        if (layer->m_roundWords.state == 36) {
            cocos2d::Node* choices = layer->m_endPromptNode ? layer->m_endPromptNode->getChildByTag(0) : nullptr;
            ASSERT_NE(choices, nullptr);
            ASSERT_TRUE(j.press(choices->getChildByTag(1), "end of phase yes"));
        } else if (GetInputController()->IsMode(Controller::kPickUnit)) {
            // A few units a day, those nearest the foe: the others keep their ground, and "End" ends the phase.
            CMapSprite* ready = nullptr;
            const std::vector<CMapSprite*> foes = fighters(layer, kSideSecond);
            auto gap = [&](const CMapSprite* unit) {
                int best = INT_MAX;
                for (const CMapSprite* foe : foes)
                    best = std::min(best, tileDistance(unit->m_tile, foe->m_tile));
                return best;
            };
            // Those whose officers have mastered a basic attack go first: the others could only stand by.
            auto striker = [](const CMapSprite* unit) {
                int first = -1;
                int second = -1;
                CMapLayer::AttackKinds(*unit, unit->m_tile, first, second);
                return (first >= 0 && unit->HasStrongAbility(first)) || (second >= 0 && unit->HasStrongAbility(second));
            };
            auto before = [&](const CMapSprite* a, const CMapSprite* b) {
                return striker(a) != striker(b) ? striker(a) : gap(a) < gap(b);
            };
            for (CMapSprite* unit : fighters(layer, kSideFirst))
                if (!unit->m_acted && (!ready || before(unit, ready)))
                    ready = unit;
            if (ready && (actedToday < kUnitsADay || gap(ready) <= 2)) {
                ++actedToday;
                ASSERT_TRUE(actWithUnit(j, layer, ready, tally, step));
            } else if (screen->endPhaseButton && screen->endPhaseButton->isEnabled()) {
                ASSERT_TRUE(j.press(screen->endPhaseButton, "end phase"));
                actedToday = 0;
            }
        }
        // The campaign's own day may stop on a talk box or a question while the battle waits for it.
        if (!openBattle() || openBattle()->m_roundWords.state == TBattleRoundWords::kStateResult)
            break;
        if (idleSteps > 2 && j.topScreenName() == "CAffairsQueryUI") {
            // A new month asks whether the forces still on the field fight on there: they do.
            ASSERT_TRUE(j.pressText("To the battlefield", "the month asks: to the battlefield"));
            idleSteps = 0;
        } else if (idleSteps > 2 && j.topScreenName() == "CMainUI" && CTurnBased::getInstance()->phase == 1) {
            // The new month's turn is the player's first: he ends it on the desk, and the battle goes on.
            ASSERT_TRUE(journey::endTurnFromTheDesk(j, "the month's turn during the battle"));
            idleSteps = 0;
        } else if (idleSteps > 2) {
            int boxes = 0;
            if (!journey::answerDayStop(j, "battle day stop", boxes)) {
                if (cocos2d::Image* shot = j.shot("battle waits"))
                    shot->release();
                FAIL() << "the battle waits; on top " << j.topScreenName() << ", mode "
                       << GetInputController()->GetMode() << ", state " << openBattle()->m_roundWords.state
                       << ", round " << openBattle()->m_round << ", phase " << CTurnBased::getInstance()->phase
                       << ", day " << CTurnBased::getInstance()->day << "\n"
                       << logTail(j, 40);
            }
            idleSteps = 0;
        }
        // The computer's phase, the round's events and the next day run by themselves.
        const int roundBefore = openBattle()->m_round;
        const bool ready = j.runUntil(
            [&] {
                CMapLayer* now = openBattle();
                return !now || now->m_roundWords.state == 36 ||
                       now->m_roundWords.state == TBattleRoundWords::kStateResult ||
                       (GetInputController()->IsMode(Controller::kPickUnit) && now->MayAct());
            },
            60.f, 0.1f);
        idleSteps = ready || (openBattle() && openBattle()->m_round != roundBefore) ? 0 : idleSteps + 1;
    }
    layer = openBattle();
    ASSERT_NE(layer, nullptr) << "the battle closed without its result";
    ASSERT_EQ(layer->m_roundWords.state, TBattleRoundWords::kStateResult) << "the battle did not end";
    EXPECT_GE(tally.enemyPhases, 2) << "fewer than three rounds";
    EXPECT_GE(tally.moves, 1) << "no unit moved";
    EXPECT_GE(tally.strikes + tally.skills, 1) << "no unit struck";
    // A duel a charge brought about was watched to its result, and the game counts it.
    EXPECT_EQ(tally.watched, tally.duels);
    EXPECT_EQ(CAchievementManager::getInstance()->achievements[kDuelAchievement].value, duelsBefore + tally.watched);
    for (int result : tally.duelResults)
        EXPECT_TRUE(result >= 1 && result <= 5) << "a duel without a result: " << result;
    j.settle(1.f);
    if (cocos2d::Image* shot = j.shot("battle result"))
        shot->release();
    cocos2d::Node* panel = screen->ForecastGroup() ? screen->ForecastGroup()->getChildByTag(914) : nullptr;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(j.press(panel->getChildByTag(903), "result panel button"));
    ASSERT_TRUE(journey::runDaysUntil(
        j, [] { return CBattleFieldManager::getCurrent() == nullptr; }, 300.f, "the fight settled"));
    ASSERT_GT(battlereports::all().size(), reportsBefore) << "the fight is not in the battle reports";
    std::string missing;
    for (std::uint32_t id : CLanguageManager::getInstance()->missingTextIds())
        missing += " " + std::to_string(id);
    EXPECT_EQ(j.missingTexts(), 0u) << "texts missing:" << missing;
}

} // namespace fieldjourney
