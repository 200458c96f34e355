#pragma once

#include <gtest/gtest.h>

#include "FormulaFixtures.h"
#include "MapFakes.h"
#include "common/GameRandom.h"
#include "general/CArmyTypeManager.h"
#include "general/CGameItemManager.h"
#include "general/CItemManager.h"
#include "general/CSpecialSkillManager.h"
#include "map/CBattleInputController.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CTileManager.h"
#include "map/IBattleHud.h"
#include "map/IBattleRoundParts.h"
#include "map/ScriptedRoundParts.h"
#include "map/formulacalc1/FormulaTables.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// An action whose every step asks the function; it finishes when the function answers 3.
class LambdaAction : public IRoundAction {
public:
    explicit LambdaAction(std::function<int(CMapLayer*)> step) : m_step(std::move(step)) {}
    int Step(CMapLayer* layer, float) override { return m_step(layer); }

private:
    std::function<int(CMapLayer*)> m_step;
};

// The scripted actions, remembering each one the machine makes; a test may give a kind its own action.
class TracingParts : public CScriptedRoundParts {
public:
    std::unique_ptr<IRoundAction> CreateAction(ERoundAction kind, CMapLayer* layer,
                                               const TRoundActionArgs& args) override
    {
        created.push_back(RoundActionName(kind));
        createdArgs.push_back(args);
        auto custom = custom_.find(kind);
        if (custom != custom_.end())
            return std::make_unique<LambdaAction>(custom->second);
        return CScriptedRoundParts::CreateAction(kind, layer, args);
    }
    void Give(ERoundAction kind, std::function<int(CMapLayer*)> step) { custom_[kind] = std::move(step); }
    int Count(const std::string& name) const
    {
        int n = 0;
        for (const std::string& c : created)
            n += c == name ? 1 : 0;
        return n;
    }

    std::vector<std::string> created;
    std::vector<TRoundActionArgs> createdArgs;

private:
    std::map<ERoundAction, std::function<int(CMapLayer*)>> custom_;
};

class ScriptedWorld : public IBattleRoundWorld {
public:
    int DayOfMonth() const override { return day; }
    bool DecideOnFirstDay() const override { return decide; }
    void ProgramDayStart(int d) override { programDays.push_back(d); }
    void ProgramRoundEnd(int round) override { programRounds.push_back(round); }
    void ApplySiegeDamage(int d, CCity* city, CCombatStatistics*) override { siegeDays.push_back({d, city}); }
    void AddWorkFood(const CMapSprite& unit, int food) override { workFood[unit.MainGeneralId()] += food; }

    int day = 2;
    bool decide = false;
    std::vector<int> programDays;
    std::vector<int> programRounds;
    std::vector<std::pair<int, CCity*>> siegeDays;
    std::map<int, int> workFood;
};

// A bare battle layer (no screen) on a 24 x 24 plain grid with the rounds' seams on test doubles: actions
// finish after one step, the player's phase after one, the campaign's day is 2. Skills come from a table of
// the test's own. Puts back every seam, the tables, the seed and the layer the process had.
class RoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousLayer = CurrentMapLayer();
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        DestroyInputController();
        // Without a display there is no round banner to wait for.
        previousHud = CurrentBattleHud();
        SetCurrentBattleHud(nullptr);
        savedRandom = randomState();
        seedRandom(5601);
        useSkills({});
        tables = {&skills, CItemManager::getInstance(), CArmyTypeManager::getInstance(),
                  CGameItemManager::getInstance()};
        SetBattleFormulaTables(&tables);
        previousParts = setBattleRoundParts(&parts);
        previousPhase = setBattlePlayerPhase(&phase);
        previousWorld = setBattleRoundWorld(&world);
        layer = new CMapLayer;
        grid = new CTileManager(layer);
        ASSERT_TRUE(grid->LoadMapFromText(plainGrid(kBattleMapSide, kBattleMapSide), "24x24", nullptr));
        layer->SetTileManager(grid);
        layer->m_openingPending = 0;
        layer->m_endCallback = [this](int result) { results.push_back(result); };
    }
    void TearDown() override
    {
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        DestroyInputController();
        setBattleRoundParts(previousParts);
        setBattlePlayerPhase(previousPhase);
        setBattleRoundWorld(previousWorld);
        SetBattleFormulaTables(nullptr);
        SetCurrentMapLayer(previousLayer);
        SetCurrentBattleHud(previousHud);
        setFixedRandomSeed(0);
        setRandomState(savedRandom);
    }

public:
    void useSkills(std::initializer_list<SkillRow> rows) { ASSERT_TRUE(skills.loadFromText(specialSkillTable(rows))); }

    // A unit of the side on (column, row) (off the map for column -1), led by a member of its own.
    FakeUnit* addUnit(int side, int armyType = 1, int column = -1, int row = -1, int generalId = 1, int category = 1)
    {
        members.push_back(std::make_unique<FakeMember>());
        members.back()->generalId = generalId;
        auto* unit = new FakeUnit(side, armyType);
        unit->m_category = category;
        unit->m_armyClass = category;
        unit->m_member = members.back().get();
        if (column >= 0)
            placeUnit(*grid, *unit, column, row);
        layer->AddUnitSprite(unit);
        return unit;
    }
    FakeMember& memberOf(const CMapSprite* unit) { return *static_cast<FakeMember*>(unit->m_member); }

    // Steps the machine until it answers 3; the states it was called in.
    std::vector<int> runRound(float dt = 0.6f, int limit = 200)
    {
        std::vector<int> states;
        for (int i = 0; i < limit; ++i) {
            states.push_back(layer->m_roundWords.state);
            if (layer->UpdateBattleRound(dt) == 3)
                return states;
        }
        ADD_FAILURE() << "the round did not end";
        return states;
    }

    IMapLayerQueries* previousLayer = nullptr;
    IBattleRoundParts* previousParts = nullptr;
    IBattlePlayerPhase* previousPhase = nullptr;
    IBattleRoundWorld* previousWorld = nullptr;
    IBattleHud* previousHud = nullptr;
    std::uint32_t savedRandom = 0;
    CSpecialSkillManager skills;
    TBattleFormulaTables tables;
    TracingParts parts;
    CScriptedPlayerPhase phase;
    ScriptedWorld world;
    CMapLayer* layer = nullptr;
    CTileManager* grid = nullptr;
    std::vector<std::unique_ptr<FakeMember>> members;
    std::vector<int> results;
};
