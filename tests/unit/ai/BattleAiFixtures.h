#pragma once

// The battle AI on a bare 24 x 24 battle layer with real units: the unit actions the AI starts are scripted
// doubles that finish on a counted frame and record what they were asked; the trees are scripted doubles
// that fill a given plan.

#include "../map/BattleLayerFixtures.h"
#include "ai/battle/CBattleAIManager.h"
#include "ai/battle/CBattleGlobal.h"
#include "ai/battle/IBattleAiActions.h"
#include "general/CSpecialSkillManager.h"
#include "map/CMapTile.h"
#include "map/IBattleUnitAi.h"
#include "map/ScriptedRoundParts.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// One action the AI started: what, by whom, with which kind, at which tile.
struct TAiActionCall {
    std::string what; // "move", "attack", "spell"
    CMapSprite* unit = nullptr;
    int kind = 0;
    CMapTile* tile = nullptr;
};

class ScriptedAiActions : public IBattleAiActions {
public:
    // An action that finishes on its frames-th step and then does its effect.
    struct Action : IRoundAction {
        Action(int frames, std::function<void()> effect) : left(frames), effect(std::move(effect)) {}
        int Step(CMapLayer*, float) override
        {
            if (--left > 0)
                return 0;
            if (effect)
                effect();
            effect = nullptr;
            return kDone;
        }
        int left;
        std::function<void()> effect;
    };

    std::unique_ptr<IRoundAction> CreateMove(CMapLayer*, CMapSprite* unit, CMapTile* tile, int kind) override
    {
        calls.push_back({"move", unit, kind, tile});
        return std::make_unique<Action>(moveFrames, [this, unit, tile] {
            if (defeatOnMove)
                static_cast<FakeMember*>(unit->m_member)->soldiers = 0;
            if (!stopShort)
                unit->SetTile(tile->column, tile->row);
        });
    }
    std::unique_ptr<IRoundAction> CreateAttack(CMapLayer*, int kind, CMapSprite* unit, CMapTile* tile) override
    {
        calls.push_back({"attack", unit, kind, tile});
        return std::make_unique<Action>(1, [this, unit, tile] {
            unit->m_hitSucceeded = hits ? 1 : 0;
            if (tile->unit && tile->unit->m_member && damage > 0) {
                auto* member = static_cast<FakeMember*>(tile->unit->m_member);
                member->soldiers = std::max(0, member->soldiers - damage);
            }
        });
    }
    std::unique_ptr<IRoundAction> CreateSpell(CMapLayer*, int kind, CMapSprite* unit, CMapTile* tile) override
    {
        calls.push_back({"spell", unit, kind, tile});
        return std::make_unique<Action>(1, nullptr);
    }
    CMapSprite* PickEngineTarget(CMapLayer*, CMapSprite*) override { return engineTarget; }
    void DeploySiegeEngine(CMapLayer*, CMapSprite*, CMapTile* tile) override { deployed.push_back(tile); }
    void FloatText(CMapSprite& unit, int textId) override { texts.push_back({&unit, textId}); }
    void LogSkillUse(const CMapSprite&, int skill) override { logged.push_back(skill); }
    void LogSpecialSkillUse(const CMapSprite&, int skill) override { logged.push_back(1000 + skill); }
    bool WorkSoldiers(const CMapLayer*, const CMapSprite& unit, int& origin, int& current) const override
    {
        auto it = work.find(&unit);
        if (it == work.end())
            return false;
        origin = it->second.first;
        current = it->second.second;
        return true;
    }
    int CorpsNumber(const CMapLayer*, const CMapSprite& unit) const override
    {
        auto it = corps.find(&unit);
        return it != corps.end() ? it->second : -1;
    }

    std::vector<TAiActionCall> ofWhat(const std::string& what) const
    {
        std::vector<TAiActionCall> out;
        for (const TAiActionCall& c : calls)
            if (c.what == what)
                out.push_back(c);
        return out;
    }

    std::vector<TAiActionCall> calls;
    int moveFrames = 2;
    bool stopShort = false;
    bool defeatOnMove = false;
    bool hits = true;
    int damage = 0;
    CMapSprite* engineTarget = nullptr;
    std::vector<CMapTile*> deployed;
    std::vector<std::pair<CMapSprite*, int>> texts;
    std::vector<int> logged;
    std::map<const CMapSprite*, std::pair<int, int>> work;
    std::map<const CMapSprite*, int> corps;
};

// The units' target lists: given tiles when set, else the default rule.
class AiTestParts : public CScriptedRoundParts {
public:
    void CollectActionTargets(const CMapSprite& unit, int kind, const CMapTile* from,
                              const std::vector<CMapTile*>& range, std::vector<CMapTile*>& out) const override
    {
        if (!useTargets) {
            CScriptedRoundParts::CollectActionTargets(unit, kind, from, range, out);
            return;
        }
        out = targets;
    }
    bool useTargets = false;
    std::vector<CMapTile*> targets;
};

// A tree that fills the plan it is given and records its type and unit.
class ScriptedTree : public CBehaverTree {
public:
    using Plan = std::function<void(CBehaverTree&, CMapSprite*)>;
    ScriptedTree(int type, Plan plan) : CBehaverTree(type), m_plan(std::move(plan)) {}
    void Think(CMapSprite* unit) override
    {
        CBehaverTree::Think(unit);
        // The trees select the unit when they collect its stand tiles: the layer's reachable tiles follow.
        if (CMapLayer* layer = CBattleGlobal::getInstance()->m_layer)
            layer->SelectUnit(unit);
        if (m_plan)
            m_plan(*this, unit);
    }

private:
    Plan m_plan;
};

class BattleAiTest : public BattleLayerTest {
protected:
    void SetUp() override
    {
        BattleLayerTest::SetUp();
        manager()->Reset();
        manager()->BindLayer(layer);
        previousActions = CBattleGlobal::getInstance()->SetActions(&actions);
        previousParts = setBattleRoundParts(&parts);
        previousMaker = setBehaverTreeMaker([this](int type) -> std::unique_ptr<CBehaverTree> {
            made.push_back(type);
            return std::make_unique<ScriptedTree>(type, plan);
        });
    }
    void TearDown() override
    {
        manager()->Reset();
        CBattleGlobal::getInstance()->Bind(nullptr);
        CBattleGlobal::getInstance()->SetActions(previousActions);
        setBattleRoundParts(previousParts);
        setBehaverTreeMaker(previousMaker);
        if (replacedSpecial)
            CSpecialSkillManager::getInstance()->load();
        BattleLayerTest::TearDown();
    }

    static CBattleAIManager* manager() { return CBattleAIManager::getInstance(); }

    // A unit of the side, class and army type on (column, row), with the soldiers.
    CBattleUnit* unitAt(int side, int column, int row, int armyType = 1, int armyClass = 1, int soldiers = 5000,
                        int generalId = 1)
    {
        CBattleUnit* unit = addUnit(side, armyClass, generalId, column, row, armyType);
        unit->m_armyClass = armyClass;
        member(unit)->soldiers = soldiers;
        member(unit)->energy = 100;
        unit->m_movePoints = 8;
        return unit;
    }
    static FakeMember* member(CMapSprite* unit) { return static_cast<FakeMember*>(unit->m_member); }
    CMapTile* tile(int column, int row) const { return grid->GetTile(column, row); }
    static void give(CMapSprite* unit, int buff) { unit->AddBuff(new CBuffer(buff)); }

    // Runs the unit's turn to its end; the frames it took.
    int runTurn(CMapSprite* unit, int kind = kCommandNormal, int frames = 200)
    {
        for (int frame = 1; frame <= frames; ++frame)
            if (manager()->RunUnitAI(unit, kind, 0.1f) == 3)
                return frame;
        return -1;
    }

    // The special-skill table: row n has type n (cost 0, any class) unless a row is given for it.
    void useSkillTable(const std::map<int, std::string>& rows = {}, int count = 130)
    {
        std::string text = "{\"s\": [";
        for (int n = 1; n <= count; ++n) {
            auto it = rows.find(n);
            text += (n > 1 ? "," : "") +
                    (it != rows.end()
                         ? it->second
                         : "{\"ID\": " + std::to_string(n) + ", \"Cost\": 0, \"ArmyClass\": 0, \"SelectTarget\": 0}");
        }
        replacedSpecial = true;
        ASSERT_TRUE(CSpecialSkillManager::getInstance()->loadFromText(text + "]}"));
    }

    ScriptedAiActions actions;
    AiTestParts parts;
    ScriptedTree::Plan plan;
    std::vector<int> made;
    IBattleAiActions* previousActions = nullptr;
    IBattleRoundParts* previousParts = nullptr;
    BehaverTreeMaker previousMaker;
    bool replacedSpecial = false;
};
