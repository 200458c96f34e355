#pragma once

#include "UnitActionDoubles.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "map/CAttackFollowUps.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapEffectSprite.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CSpriteAttackAction.h"
#include "map/CTileManager.h"

#include <memory>
#include <string>
#include <vector>

// A troop unit of the archetype whose action may read a battle skill of the test's own.
template <class Base> class TestTroop : public Base {
public:
    using Base::Base;
    const TBattleSkill* GetActionSkill(int kind, const CMapTile* tile) const override
    {
        return record ? record : Base::GetActionSkill(kind, tile);
    }
    const TBattleSkill* record = nullptr;
};

// The follow-ups an attack asked for, in order; each finishes at once.
class RecordingFollowUps : public IAttackFollowUps {
public:
    std::unique_ptr<IRoundAction> CreateViceStrike(CMapSprite* unit) override
    {
        made.push_back("vice");
        return IAttackFollowUps::CreateViceStrike(unit);
    }
    std::unique_ptr<IRoundAction> CreateSniper(int kind, CMapSprite* a, CMapSprite* b) override
    {
        made.push_back("snipe");
        return IAttackFollowUps::CreateSniper(kind, a, b);
    }
    std::unique_ptr<IRoundAction> CreateAddStatus(const TBattleSkill* r, CMapSprite* a, CMapSprite* b) override
    {
        made.push_back("status");
        return IAttackFollowUps::CreateAddStatus(r, a, b);
    }
    std::unique_ptr<IRoundAction> CreateDuel(CMapSprite* a, CMapSprite* b) override
    {
        made.push_back(a ? "duel" : "duel without units");
        return IAttackFollowUps::CreateDuel(a, b);
    }
    std::unique_ptr<IRoundAction> CreateJointAttack(CMapSprite* a, CMapSprite* b) override
    {
        made.push_back("joint");
        return IAttackFollowUps::CreateJointAttack(a, b);
    }
    std::vector<std::string> made;
};

// An illustration screen that shows until the test finishes it.
class HeldIllustrations final : public IIllustrationScreen {
public:
    void present(const TIllustrationEntry& illustration) override
    {
        shown.push_back(illustration.ID);
        finished = false;
    }
    void setFinished(bool value) override { finished = value; }
    bool isFinished() const override { return finished; }
    std::vector<int> shown;
    bool finished = true;
};

// Troop units of the shipped army types on a bare battle map, the attack action run frame by frame as the
// layer runs it (the action, then every unit and effect, then 50 ms of game clock).
class AttackTest : public UnitActionTest {
protected:
    void SetUp() override
    {
        UnitActionTest::SetUp();
        seedRandom(7);
        previousFollowUps = setAttackFollowUps(&followUps);
        CIllustrationManager::getInstance()->setScreen(&screen);
    }
    void TearDown() override
    {
        CIllustrationManager::getInstance()->setScreen(nullptr);
        CIllustrationManager::getInstance()->clearTextCallback();
        setAttackFollowUps(previousFollowUps);
        UnitActionTest::TearDown();
    }
    template <class Base> TestTroop<Base>* troop(int side, int armyType, int column, int row, int soldiers = 5000)
    {
        members.push_back(std::make_unique<FakeMember>());
        FakeMember* member = members.back().get();
        member->generalId = 400 + static_cast<int>(members.size());
        member->m_armyTypeId = armyType;
        member->soldiers = soldiers;
        auto* unit = new TestTroop<Base>(grid);
        unit->m_side = side;
        unit->InitFromMember(member, 0, column, row);
        layer->AddUnitSprite(unit);
        return unit;
    }
    // The attack of the kind at the tile, run to its end; the action's step each frame in trace.
    int attack(CMapSprite* unit, int kind, int column, int row, int frames = 4000)
    {
        CSpriteAttackAction action;
        action.Setup(kind, unit, grid->GetTile(column, row));
        return run(action, frames);
    }
    int run(CSpriteAttackAction& action, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            const int result = action.Step(layer, 0.05f);
            trace.push_back(action.step());
            if (result == IRoundAction::kDone)
                return frame;
            frameOfUnitsAndEffects(0.05f);
            advanceClock(50);
        }
        ADD_FAILURE() << "the attack never ended";
        return frames;
    }
    // Every unit's frame, then every effect's; an ended effect finishes and goes back to the pool.
    void frameOfUnitsAndEffects(float dt)
    {
        for (CMapSprite* unit : std::vector<CMapSprite*>(layer->m_unitSprites))
            unit->Update(dt);
        std::vector<CMapEffectSprite*> effects;
        effects.swap(layer->m_effectSprites);
        for (CMapEffectSprite* effect : effects) {
            if (effect->Update(dt)) {
                layer->m_effectSprites.push_back(effect);
                continue;
            }
            effect->Finish();
            CMapObjectPool::getInstance()->releaseEffectSprite(effect);
        }
    }
    // The losses floated over the unit, in order (positive).
    std::vector<int> lossesOf(const CMapSprite* unit) const
    {
        std::vector<int> out;
        for (const auto& n : feedback.numbers)
            if (n.unit == unit && n.mode != 2)
                out.push_back(-n.value);
        return out;
    }
    static void give(CMapSprite* unit, int skill)
    {
        static_cast<CBattleUnit*>(unit)->m_specialSkillKinds.push_back(skill);
    }
    FakeMember* memberOf(CMapSprite* unit) { return static_cast<FakeMember*>(unit->m_member); }

    RecordingFollowUps followUps;
    IAttackFollowUps* previousFollowUps = nullptr;
    HeldIllustrations screen;
    std::vector<int> trace;
};
