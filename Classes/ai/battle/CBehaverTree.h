#pragma once

// One computer unit's turn. A tree type only decides, in Think, by filling the plan (where to move, whom or
// which tile to act on, with which action kind); the base alone carries the plan out in Execute, one state
// machine for every tree type: the move, the special-skill cast and its follow-up attack, the attack, the
// chain attacks of some troops and the two special-skill bonus attacks. The battle AI manager owns the tree
// for the unit's turn and deletes it when Execute answers 3; the actions still running go with it.

#include "ai/battle/TAICanAttackInfo.h"
#include "ai/battle/TAIUnitDecision.h"
#include "common/ITask.h"
#include "map/BattleMapCore.h"
#include "map/IBattleRoundParts.h"

#include <map>
#include <memory>
#include <vector>

class CMapLayer;
struct TBattleSkill;
struct TSpecialSkill;

class CBehaverTree : public ITask {
public:
    // The execution states (the task state word).
    enum EState {
        kStateStart = 0,
        kStateMoving = 22,
        kStateAttackTarget = 23,
        kStateChainAttack = 24,
        kStateAttackTile = 25,
        kStateCastTile = 51,
        kStateCastTarget = 52,
        kStateBonus56 = 53,
        kStateStrike68 = 54,
    };
    // The skill-56 bonus attacks and the skill-68 strikes a turn holds at most each: damage that never
    // defeats would otherwise keep the turn going for ever. No draw is made once the cap is reached.
    static constexpr int kRepeatCap = 10;

    explicit CBehaverTree(int treeType) : m_nTreeType(treeType) {}
    ~CBehaverTree() override = default;
    CBehaverTree(const CBehaverTree&) = delete;
    CBehaverTree& operator=(const CBehaverTree&) = delete;

    // Nothing steps trees through the task manager.
    int Update(float) override
    {
        m_state = 0;
        return TASK_FINISHED;
    }
    // The base only keeps the unit; every tree type fills the plan.
    virtual void Think(CMapSprite* unit) { m_pSprite.Link(unit); }
    virtual void ClearWorkLists();
    // 0 while the turn runs, 3 once it is done. The unit is the tree's own.
    virtual int Execute(CMapSprite* unit, float dt);
    virtual int GetResult() const { return m_result; }

    CMapSprite* Sprite() const { return m_pSprite.Get(); }
    CMapSprite* Target() const { return m_pTarget.Get(); }
    void SetTarget(CMapSprite* unit) { m_pTarget.Link(unit); }
    int ChainCount() const { return m_chainCount; }
    int BonusAttacks() const { return m_bonusAttacks; }
    int Strikes() const { return m_strikes; }

    int m_result = 0;
    int m_nTreeType;
    CMapTile* m_pAttackTitle = nullptr;
    CMapTile* m_pMoveTargetTitle = nullptr;
    int m_nActionKind = 0;
    CMapTile* m_pDeployTitle = nullptr;
    std::vector<CMapTile*> m_lstMoveRange;
    std::vector<CMapSprite*> m_lstAttackable;
    std::vector<TAICanAttackInfo> m_lstOptions;
    const TBattleSkill* m_specialBattleSkill = nullptr;
    std::vector<CMapTile*> m_chainRange;
    std::vector<CMapTile*> m_lstChainTargets;
    std::map<CMapTile*, CMapTile*> m_chainSeen;
    CMapTile* m_bonusTarget = nullptr;
    CMapTile* m_bonusOrigin = nullptr;
    std::vector<CMapTile*> m_bonusRange;
    std::vector<CMapTile*> m_bonusTargets;
    const TSpecialSkill* m_bonusSkill = nullptr;
    // The tile slots of the field and siege trees.
    CMapTile* m_treeTile0 = nullptr;
    CMapTile* m_treeTile1 = nullptr;

protected:
    // A ready decision becomes the plan: target, move tile, kind, the acting unit and the engine's tile.
    void Adopt(const TAIUnitDecision& d);

    CUnitLink m_pSprite;
    CUnitLink m_pTarget;

private:
    // What a step asks of the machine: wait for the next frame, go on at once, or end the turn.
    enum class Next { Wait, Go, Finish };
    Next Start(CMapLayer& layer, CMapSprite& unit);
    Next AfterMove(CMapLayer& layer, CMapSprite& unit);
    Next AttackTile(CMapLayer& layer, CMapSprite& unit);
    Next AttackTarget(CMapLayer& layer, CMapSprite& unit);
    Next CastAt(CMapLayer& layer, CMapSprite& unit, CMapTile* tile, int state);
    Next AfterCast(CMapLayer& layer, CMapSprite& unit);
    Next FollowUps(CMapLayer& layer, CMapSprite& unit);
    Next ChainWalk(CMapLayer& layer, CMapSprite& unit);
    Next AfterChainAttack(CMapLayer& layer, CMapSprite& unit);
    Next Bonus56(CMapLayer& layer, CMapSprite& unit);
    Next Bonus56Draw(CMapLayer& layer, CMapSprite& unit);
    Next AfterBonus56(CMapLayer& layer, CMapSprite& unit);
    Next EndBonus56(CMapLayer& layer, CMapSprite& unit);
    Next Strike68(CMapLayer& layer, CMapSprite& unit);
    Next Strike68Draw(CMapLayer& layer, CMapSprite& unit);
    Next Dispatch(CMapLayer& layer, CMapSprite& unit, float dt);
    // Steps the running action; true once it has answered 3 (it is deleted then).
    bool StepAction(std::unique_ptr<IRoundAction>& action, CMapLayer& layer, float dt);
    // Sets the state and reports that the next step follows in this frame.
    Next Enter(int state);

    std::unique_ptr<IRoundAction> m_moveAction;
    std::unique_ptr<IRoundAction> m_attackAction;
    std::size_t m_chainIndex = 0;
    int m_chainCount = 0;
    CMapTile* m_chainTile = nullptr;
    // The target as it stood when it was attacked: the chain goes by its tile and side after it has fallen.
    CMapTile* m_targetTile = nullptr;
    int m_targetSide = kSideNone;
    int m_bonusAttacks = 0;
    int m_strikes = 0;
};

// The special skill type (ID) of the unit's main general; 0 without one.
int MainSpecialSkillId(const CMapSprite& unit);
// The floating text and battle log line that announce a special skill about to be cast.
void AnnounceSpecialSkill(CMapSprite& unit);
// The record of special skill number n; null outside the table.
const TSpecialSkill* SpecialSkillRecord(int n);
