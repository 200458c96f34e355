// The battle map in the headless campaign on the sample world: a force of the player's meets a computer
// force, the player takes the fight to the battle map, plays it through the input controller and wins when
// the enemy commander falls; the corps go back into the works, the fight is settled and reported. The first
// battle outlasts a month (both camps are asked whether it goes on, the computer has no opinion, and the
// battle is left and entered again through the loading screens); a second battle follows in the same run.
// With the installed battle units, a player who seeks the fight strikes through the attack action, whose
// blows take their time and cost the struck unit soldiers.
#include "../../launch/BattleScripts.h"
#include "SampleStageFolder.h"
#include "BattleFront.h"
#include "../FightWorkFixture.h"
#include "BuildPaths.h"

#include "autoplay/HeadlessCampaign.h"
#include "ai/battle/CBattleAIManager.h"
#include "battlefield/CArmyCorps.h"
#include "battlefield/CBattleFieldInfoManager.h"
#include "battlefield/CBattleFieldManager.h"
#include "gui/framework/CPublicLayer.h"
#include "common/GlobalNode.h"
#include "common/SoundManager.h"
#include "game/BattleReportList.h"
#include "game/CCampTurnController.h"
#include "general/works/CFightWorkData.h"
#include "game/CManualAffairs.h"
#include "game/CTurnBased.h"
#include "bigmap/CWorldUI_0.h"
#include "bigmap/WorldClock.h"
#include "map/IBattleUnitAi.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/battle/CBattlefieldLoading.h"
#include "launch/GameData.h"
#include "launch/StartupTables.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CTileManager.h"
#include "map/CMapTile.h"
#include "map/CBattleInputController.h"
#include "map/CSpriteAttackAction.h"
#include "map/CUnitRoundParts.h"
#include "gui/battle/CBattleFieldUI.h"
#include "story/CNpcTaskManager.h"
#include "map/FieldLayoutDeployment.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "base/CCDirector.h"
#include "base/CCScheduler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <functional>
#include <string>

namespace {

// The campaign's part of the clock (turn, missions, NPC tasks) at the test's own pace; the desk plays no part.
void stepCampaign(float dt)
{
    IWorldClockParts* parts = worldclock::parts();
    parts->stepTurn(dt);
    parts->stepMissions(dt);
    parts->stepNpcTasks(dt);
}

// The player takes his fights to the battle map and wants a long battle to go on.
class BattleMapScreens : public InstantScreens {
public:
    BattleMapScreens()
    {
        formationAnswer = 12;
        statement = 8;
    }
    void affairsQuery(std::function<void(int)> onAnswer) override
    {
        ++continueQuestions;
        onAnswer(1);
    }
    void formation(CWork* a, CWork* b, int v, std::function<void(int)> onAnswer) override
    {
        ++formations;
        InstantScreens::formation(a, b, v, std::move(onAnswer));
    }
    int continueQuestions = 0;
    int formations = 0;
};

using battlefront::findFront;
using battlefront::idleOfficer;
using battlefront::startForces;

// Once both have set out, they stand next to each other on the battlefield.
void meetOnField(CGeneral* own, CGeneral* enemy)
{
    ASSERT_TRUE(battlefront::meetOnField(own, enemy));
}

// The battle units' own parts, counting the attack actions they make and those that ran to their end, with
// the soldiers the attacked units lost.
class CountingUnitParts : public CUnitRoundParts {
public:
    class Counted : public IRoundAction {
    public:
        Counted(std::unique_ptr<IRoundAction> inner, CountingUnitParts& parts, CMapSprite* target)
            : m_inner(std::move(inner)), m_parts(parts), m_target(target),
              m_before(target && target->m_member ? target->Soldiers() : 0)
        {
        }
        int Step(CMapLayer* layer, float dt) override
        {
            const int result = m_inner->Step(layer, dt);
            if (result == kDone) {
                ++m_parts.finished;
                if (CMapSprite* target = m_target.Get(); target && target->m_member)
                    m_parts.lost += m_before - target->Soldiers();
            }
            return result;
        }

    private:
        std::unique_ptr<IRoundAction> m_inner;
        CountingUnitParts& m_parts;
        CUnitLink m_target;
        int m_before;
    };
    std::unique_ptr<IRoundAction> CreateAction(ERoundAction kind, CMapLayer* layer,
                                               const TRoundActionArgs& args) override
    {
        std::unique_ptr<IRoundAction> action = CUnitRoundParts::CreateAction(kind, layer, args);
        moves += kind == ERoundAction::UnitMove ? 1 : 0;
        if (kind != ERoundAction::UnitAttack || dynamic_cast<CSpriteAttackAction*>(action.get()) == nullptr)
            return action;
        ++made;
        return std::make_unique<Counted>(std::move(action), *this, args.tile ? args.tile->unit : nullptr);
    }
    int made = 0;
    int moves = 0;
    int finished = 0;
    int lost = 0;
};

// The player's side as a player who seeks the fight: each unit walks as near to the nearest enemy as its
// reach allows and attacks when the menu offers it, else stands by.
class AttackingPlayer {
public:
    void Step(CMapLayer* layer)
    {
        CBattleInputController* controller = GetInputController();
        const int state = layer->m_roundWords.state;
        if (state < 11 || state > 15 || state == 14)
            return;
        if (controller->IsMode(CBattleInputController::kPickUnit)) {
            for (CMapSprite* candidate : layer->m_unitSprites)
                if (candidate->m_side == kSideFirst && !candidate->m_acted && candidate->m_tile &&
                    IsCombatCategory(candidate->m_armyClass)) {
                    faceTheEnemy(layer, *candidate);
                    m_refused = false;
                    tap(candidate->m_tile);
                    return;
                }
            layer->RequestPhaseEnd();
        } else if (controller->IsMode(CBattleInputController::kPickDestination)) {
            CMapSprite* unit = layer->SelectedUnit();
            CMapTile* chosen = nullptr;
            int best = 1 << 20;
            for (CMapTile* tile : layer->m_reachTiles)
                if ((tile->unit == nullptr || tile->unit == unit) && layer->ResolveMoveTarget(unit, tile) == tile)
                    if (const int d = enemyDistance(layer, tile); d < best) {
                        best = d;
                        chosen = tile;
                    }
            m_destination = chosen ? chosen : unit->m_tile;

            m_refused = false;
            if (chosen)
                tap(chosen);
            else
                controller->SetCommand(0);
        } else if (controller->IsMode(CBattleInputController::kPickCommand)) {
            const CMenuEntry* attack = nullptr;
            const CMenuEntry* standBy = nullptr;
            for (const CMenuEntry& entry : layer->MenuEntries())
                if (entry.page == 0 && entry.group == 0 && entry.variant == 0) {
                    if (entry.commandId == 1 && entry.enabled && !m_refused && m_destination &&
                        enemyDistance(layer, m_destination) == 1)
                        attack = &entry;
                    if (entry.commandId == 0)
                        standBy = &entry;
                }
            if (attack || standBy)
                layer->OnMenuEntryClicked(static_cast<int>((attack ? attack : standBy)->position));
        } else if (controller->IsMode(CBattleInputController::kPickTarget)) {
            // The enemy next to the unit is the target, as a tap on it picks it.
            for (CMapSprite* enemy : layer->m_unitSprites)
                if (!m_refused && enemy->m_side == kSideSecond && enemy->m_tile && m_destination &&
                    CTileManager::TileDistance(enemy->m_tile, m_destination) == 1) {
                    m_refused = true; // a refused pick comes back here: then the unit stands by
                    layer->m_targetTile = enemy->m_tile;
                    layer->m_targetUnit = enemy;
                    return;
                }
            controller->SetCommand(CBattleInputController::kCommandCancel);
        }
    }

private:
    // The forces are deployed far apart: the test brings the unit next to the nearest enemy once.
    void faceTheEnemy(CMapLayer* layer, CMapSprite& unit)
    {
        if (m_placed || enemyDistance(layer, unit.m_tile) <= 1)
            return;
        for (CMapSprite* enemy : layer->m_unitSprites)
            if (enemy->m_side == kSideSecond && enemy->m_tile && IsCombatCategory(enemy->m_armyClass))
                for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (CMapTile* next = layer->GetTileManager()->GetTile(enemy->m_column + dc, enemy->m_row + dr);
                        next && !next->unit && !next->block && next->terrain <= 4) {
                        unit.SetTile(next->column, next->row);
                        m_placed = true;
                        return;
                    }
    }
    bool m_placed = false;
    CMapTile* m_destination = nullptr;
    bool m_refused = false;
    static int enemyDistance(const CMapLayer* layer, const CMapTile* tile)
    {
        int best = 1 << 20;
        for (const CMapSprite* unit : layer->m_unitSprites)
            if (unit->m_side == kSideSecond && unit->m_tile)
                best = std::min(best, CTileManager::TileDistance(tile, unit->m_tile));
        return best;
    }
    static void tap(const CMapTile* tile)
    {
        const TScreenPoint p = MapToScreen(tile->centerX, tile->centerY);
        GetInputController()->OnMapTap(static_cast<float>(p.x), static_cast<float>(p.y));
    }
};

// What one battle looked like from outside.
struct TBattleSeen {
    bool opened = false;
    bool settled = false;
    int months = 0; // month changes while the battle ran
    bool leftAndEntered = false;
    int playerAnswer = 0; // the two continue answers
    int computerAnswer = 0;
    int roundsAfterMonth = 0;
    int commander = 0; // the player's corps' commander
    int copyExp = -1;  // the player's leading unit copy's experience, raised by the test during the battle
    CWork* playerWork = nullptr;
};

class BattleMapCampaign : public ::testing::Test {
protected:
    // The player hands his units to the battle AI; if the battle still runs in this round, the enemy commander
    // falls (0 never).
    bool appointAll = false;
    int decisiveRound = 0;

    void SetUp() override
    {
        if (startupTablesLoaded())
            loadCityTable();
        campaign = std::make_unique<autoplay::HeadlessCampaign>();
        autoplay::Options options;
        options.stageFolder = sampleStageFolder();
        options.months = 3;
        options.seed = 11;
        options.seedGiven = true;
        std::string error;
        ASSERT_TRUE(campaign->start(options, error)) << error;
        // The test paces the campaign itself, faster than the battle map's frames (stepCampaign below).
        campaign->stopClock();
        CWorldUI_0::stopWorldTick(CWorldUI_0::getInstance());
        player = CCampManager::getInstance()->getPlayerCamp();
        ASSERT_NE(player, nullptr);
        // The player decides his own camp's questions; the test ends his turns.
        campTurnController(player).init(player, true);
        turnservices::setScreens(&screens);
        previousParts = nullptr;
        // The screens' shared layer runs as the world scene would run it: the battle map's schedule and the
        // screens' actions go on.
        CPublicLayer* screensLayer = CPublicLayer::getInstance();
        if (!screensLayer->isRunning()) {
            screensLayer->onEnter();
            enteredScreens = true;
        }
        battlereports::clear();
    }
    void TearDown() override
    {
        if (enteredScreens)
            CPublicLayer::getInstance()->onExit();
        setBattleRoundParts(previousParts);
        if (previousAi)
            setBattleUnitAi(previousAi);
        turnservices::setScreens(nullptr);
        campaign.reset();
        // The last battle's layer and pool go, as at the end of a battle section.
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        if (CBattleFieldUI* screen = CBattleFieldUI::getInstance())
            screen->resultDelegate = nullptr;
        // The battles' sounds would hold the audio engine's voices for the next test.
        SoundManager::getInstance()->stopAllSounds();
        // The campaign's running NPC mission would reach the next test's turn.
        CNpcTaskManager::getInstance()->dropRunningMission();
        // System units stay in play from test to test: a visitor still on his way would walk into the next.
        auto& slots = CGeneralManager::getInstance()->getSlots();
        for (std::size_t id = CGeneral::kFirstSystemId; id < slots.size(); ++id)
            if (CGeneral* g = slots[id]; g && !g->getWork()->isIdle())
                g->getWork()->setType(CWork::kIdle);
        campaignInPlay().works.clear();
    }

    // Frames of the campaign (the scheduler runs the battle map) until the battle is settled (or enough).
    TBattleSeen playBattle(CGeneral* own, CGeneral* enemyOf, int maxFrames, const std::function<bool()>& enough = {})
    {
        TBattleSeen seen;
        battlescripts::TappingPlayer tapper;
        CTurnBased* turn = CTurnBased::getInstance();
        cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
        CMapLayer* running = nullptr;
        int month = campaignInPlay().month;
        int roundAtMonth = -1;
        bool placed = false;
        for (int frame = 0; frame < maxFrames && !seen.settled && !(enough && enough()); ++frame) {
            CGlobalNode::getInstance()->update(CTurnBased::kBaseSpeed);
            if (turn->m_state == 1)
                if (CManualAffairs* affairs = CManualAffairs::getCurrent())
                    affairs->done = 1; // the player ends his turn
            if (!placed && own->getWork()->getPhase() == CFightWork::kMarching &&
                enemyOf->getWork()->getPhase() == CFightWork::kMarching) {
                meetOnField(own, enemyOf);
                placed = true;
            }
            CMapLayer* layer = CMapLayer::GetCurrent();
            if (layer && layer != running && CBattleFieldManager::getCurrent()) {
                running = layer;
                seen.opened = true;
                const CArmyCorps* corps = CBattleFieldManager::getCurrent()->firstCorps();
                seen.commander = corps && corps->getCommander() ? corps->getCommander()->getId() : 0;
                seen.playerWork = corps ? corps->work() : nullptr;
                if (CArmyCorpsMember* member = corps ? corps->member(0) : nullptr) {
                    member->unit().exp += 7;
                    seen.copyExp = member->unit().exp;
                }
            }
            // The player hands his units to the battle AI as soon as they stand on the field.
            if (appointAll && layer && layer == running && !layer->m_fieldLayout) {
                for (CMapSprite* unit : layer->UnitSprites())
                    if (unit->m_side == kSideFirst && IsCombatCategory(unit->m_category) &&
                        !unit->CarriesBuff(kBuffAppoint))
                        unit->AddBuff(new CBuffer(kBuffAppoint));
                if (layer->m_round == decisiveRound)
                    if (CMapSprite* commander = layer->FindUnitByGeneral(enemyOf->getId()))
                        layer->RemoveUnit(commander);
            }
            scheduler->update(0.1f);
            stepCampaign(CTurnBased::kBaseSpeed);
            layer = CMapLayer::GetCurrent();
            const bool battleOn = seen.opened && CBattleFieldManager::getCurrent() != nullptr;
            if (battleOn && layer) {
                if (auto* deployment = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout))
                    deployment->Layout()->OnPromptButton(1);
                if (seekingPlayer)
                    seekingPlayer->Step(layer);
                else
                    tapper.Step(layer);
                if (layer->m_roundWords.state == 36) // the end-of-phase prompt
                    layer->m_promptAnswer = 1;       // yes, the phase is over
                if (layer->m_roundWords.state == 8)
                    layer->m_endRequested = 1; // the player leaves the result picture
            }
            if (battleOn && campaignInPlay().month != month) {
                month = campaignInPlay().month;
                ++seen.months;
                roundAtMonth = layer ? layer->m_round : -1;
            }
            if (battleOn && (turn->m_state == 42 || turn->m_state == 43)) {
                CBattlefieldLoading* loading = CBattlefieldLoading::getInstance();
                seen.leftAndEntered = loading && loading->isVisible();
                if (campaignInPlay().battleWork) {
                    const TFightData* d = CFightWork::data(*campaignInPlay().battleWork);
                    const bool playerAttacks = campaignInPlay().battleWork->getCamp() == player;
                    seen.playerAnswer = playerAttacks ? d->notifyresult0 : d->notifyresult1;
                    seen.computerAnswer = playerAttacks ? d->notifyresult1 : d->notifyresult0;
                }
            }
            if (battleOn && layer && roundAtMonth >= 0 && turn->m_state != 42 && turn->m_state != 43)
                seen.roundsAfterMonth = layer->m_round - roundAtMonth;
            seen.settled = seen.opened && !campaignInPlay().battleWork && CBattleFieldManager::getCurrent() == nullptr;
        }
        return seen;
    }

    std::unique_ptr<autoplay::HeadlessCampaign> campaign;
    BattleMapScreens screens;
    CCamp* player = nullptr;
    IBattleRoundParts* previousParts = nullptr;
    IBattleUnitAi* previousAi = nullptr;
    bool enteredScreens = false;
    AttackingPlayer* seekingPlayer = nullptr; // plays the player's side instead of the tapper when set
};

TEST_F(BattleMapCampaign, AForceMeetingAComputerForceFightsOnTheBattleMapAcrossAMonthAndAgain)
{
    CCity* own = nullptr;
    CCity* enemy = nullptr;
    ASSERT_TRUE(findFront(own, enemy));
    own->subcampid = 1; // the player rules the city himself: he is asked
    CGeneral* ours = idleOfficer(own);
    CGeneral* theirs = idleOfficer(enemy);
    // The enemy commander falls in the 33rd round: the battle outlasts the month it began in.
    battlescripts::ScriptedBattle longBattle(33, 0);
    previousParts = setBattleRoundParts(&longBattle);
    // The script plays the computer's turn itself: the battle AI stands aside.
    previousAi = setBattleUnitAi(nullptr);
    startForces(ours, theirs);

    const TBattleSeen first = playBattle(ours, theirs, 40000);
    ASSERT_TRUE(first.opened) << "no battle map was opened";
    ASSERT_TRUE(first.settled) << "the battle did not end";
    EXPECT_EQ(first.commander, ours->getId());
    EXPECT_GE(first.months, 1) << "the battle stayed within one month";
    EXPECT_GE(screens.continueQuestions, 1) << "the player was not asked whether the battle goes on";
    EXPECT_EQ(first.playerAnswer, 1);
    EXPECT_EQ(first.computerAnswer, 1000) << "the computer has no opinion";
    EXPECT_TRUE(first.leftAndEntered) << "no loading screen between the battle map and the big map";
    EXPECT_GT(first.roundsAfterMonth, 0) << "the battle did not go on after the month start";
    // The corps went back into the works: no link is left and the battle's change is in the work's unit.
    ASSERT_EQ(first.playerWork, ours->getWork());
    for (const CArmyUnit& unit : ours->getWork()->troops.units)
        EXPECT_EQ(unit.link, nullptr);
    EXPECT_GE(ours->getWork()->troops.units[0].exp, first.copyExp) << "the battle's copy was not written back";
    ASSERT_FALSE(battlereports::all().empty()) << "the fight's statistics did not reach the report list";
    const TBattleReport& report = battlereports::all().back();
    EXPECT_TRUE(report.attackerGeneral == ours->getId() || report.defenderGeneral == ours->getId());
    EXPECT_TRUE(report.attackerGeneral == theirs->getId() || report.defenderGeneral == theirs->getId());
    const bool weAttacked = report.attackerGeneral == ours->getId();
    EXPECT_EQ(report.result, weAttacked ? 3 : 2) << "the player's side won";
    EXPECT_EQ(report.origin[weAttacked ? 0 : 1], 3000);

    // A second battle in the same run, once both generals are home again.
    const std::size_t reportsBefore = battlereports::all().size();
    for (int frame = 0; frame < 20000 && !(ours->isIdle() && theirs->isIdle()); ++frame) {
        CGlobalNode::getInstance()->update(CTurnBased::kBaseSpeed);
        if (CTurnBased::getInstance()->m_state == 1)
            if (CManualAffairs* affairs = CManualAffairs::getCurrent())
                affairs->done = 1;
        stepCampaign(CTurnBased::kBaseSpeed);
    }
    ASSERT_TRUE(ours->isIdle() && theirs->isIdle()) << "the generals did not come home";
    CGeneral* ours2 = ours;
    CGeneral* theirs2 = theirs;
    battlescripts::ScriptedBattle shortBattle(3, 0);
    setBattleRoundParts(&shortBattle);
    startForces(ours2, theirs2);
    const TBattleSeen second = playBattle(ours2, theirs2, 20000);
    EXPECT_TRUE(second.opened);
    EXPECT_TRUE(second.settled);
    EXPECT_EQ(second.commander, ours2->getId());
    EXPECT_GT(battlereports::all().size(), reportsBefore);
}

TEST_F(BattleMapCampaign, AttacksOnTheBattleMapRunTheirBlowsToTheEndAndCostSoldiers)
{
    CCity* own = nullptr;
    CCity* enemy = nullptr;
    ASSERT_TRUE(findFront(own, enemy));
    own->subcampid = 1;
    CGeneral* ours = idleOfficer(own);
    CGeneral* theirs = idleOfficer(enemy);
    // The installed battle units and battle AI fight; only the counting is added.
    CountingUnitParts parts;
    previousParts = setBattleRoundParts(&parts);
    AttackingPlayer seeker;
    seekingPlayer = &seeker;
    startForces(ours, theirs);
    const TBattleSeen seen = playBattle(ours, theirs, 30000, [&parts] { return parts.finished >= 2; });
    ASSERT_TRUE(seen.opened) << "no battle map was opened";
    EXPECT_GE(parts.finished, 2) << parts.made << " attacks begun, " << parts.moves << " moves";
    EXPECT_GT(parts.lost, 0) << "the blows cost the attacked units no soldiers";
}

TEST_F(BattleMapCampaign, WithHisUnitsAppointedThePlayerWatchesTheTreesFightTheBattleToItsEnd)
{
    CCity* own = nullptr;
    CCity* enemy = nullptr;
    ASSERT_TRUE(findFront(own, enemy));
    own->subcampid = 1;
    CGeneral* ours = idleOfficer(own);
    CGeneral* theirs = idleOfficer(enemy);
    // The two units fight it out on the trees (whether they meet depends on where the campaign placed them); a
    // battle still running in round 40 ends with the enemy commander's fall, so that the test's length stays
    // bounded. Striking between their casts, they may settle it before a month's turn could ask whether it goes on.
    appointAll = true;
    decisiveRound = 40;
    int decisions[2] = {}; // by side
    int fieldTrees = 0;
    TreeDecisionObserver previousObserver = setTreeDecisionObserver([&](const CBehaverTree& tree) {
        if (const CMapSprite* unit = tree.Sprite(); unit && (unit->m_side == 0 || unit->m_side == 1))
            ++decisions[unit->m_side];
        fieldTrees += tree.m_nTreeType == 30 ? 1 : 0;
    });
    startForces(ours, theirs);
    const TBattleSeen seen = playBattle(ours, theirs, 40000);
    setTreeDecisionObserver(previousObserver);
    ASSERT_TRUE(seen.opened) << "no battle map was opened";
    EXPECT_TRUE(seen.settled) << "the battle did not end";
    EXPECT_GT(decisions[kSideFirst], 0) << "the player's appointed units";
    EXPECT_GT(decisions[kSideSecond], 0) << "the computer's units";
    EXPECT_GT(fieldTrees, 0) << "the open field's tree";
    EXPECT_EQ(CBattleAIManager::getInstance()->CurrentTree(), nullptr) << "no turn is left hanging";
}

} // namespace
