#pragma once

// The one object through which every computer-controlled unit takes its turn on the battle map. Asked to run
// a unit, it may first find that the unit's corps breaks and flees (the rout check), then chooses the unit's
// tree type by its command kind, side, battle mode and army type, creates the tree, lets it decide, and steps
// its execution frame by frame until it reports the turn done; then it deletes the tree. It is the battle
// layer's battle AI: told of each battle's set-up and tear-down, and the maker of the round actions that run
// the computer side's units and a side's appointed units.

#include "ai/battle/CBehaverTree.h"
#include "common/ITask.h"
#include "map/BattleMapCore.h"
#include "map/IBattleUnitAi.h"

#include <functional>
#include <memory>

class CMapLayer;

// The command kinds the calling actions derive from a unit's buffs.
enum ECommandKind {
    kCommandInfighting = 1,
    kCommandNormal = 100,
    kCommandEscape = 101,
    kCommandChaos = 102,
    kCommandDeceived = 103,
    kCommandProvoked = 104,
    kCommandPinned = 105,
    kCommandUnused = 106,
    kCommandFrantic = 107,
};

// Makes the tree class of a type (0..38, after the creation rule has mapped unused types).
using BehaverTreeMaker = std::function<std::unique_ptr<CBehaverTree>(int type)>;
// Returns the maker it replaces; an empty one puts the default back (a tree whose unit stands its turn).
BehaverTreeMaker setBehaverTreeMaker(BehaverTreeMaker maker);
// A tree of the type from the installed maker, else the standing one.
std::unique_ptr<CBehaverTree> makeBehaverTree(int type);
// Told of every decision right after the tree has thought, before it is carried out: the battle traces follow
// the AI through it. Returns the observer it replaces; an empty one observes nothing.
using TreeDecisionObserver = std::function<void(const CBehaverTree&)>;
TreeDecisionObserver setTreeDecisionObserver(TreeDecisionObserver observer);
void notifyTreeDecision(const CBehaverTree& tree);

class CBattleAIManager : public ITask, public IBattleUnitAi {
public:
    static constexpr int kTextRout = 8876;

    static CBattleAIManager* getInstance();
    // Lets go of a tree still running, with its actions.
    ~CBattleAIManager() override;

    // Nothing steps the manager through the task manager.
    int Update(float) override
    {
        m_state = 0;
        return TASK_FINISHED;
    }

    // The battle layer's set-up, once it has its tile manager: the battle-wide pointers and state.
    void BindLayer(CMapLayer* layer) override;
    // The battle's tear-down: a tree still running is deleted with its actions and the unit link detached, so
    // the next battle starts clean.
    void Reset() override;
    std::unique_ptr<IRoundAction> CreateTurn(ERoundAction kind, CMapLayer* layer,
                                             const TRoundActionArgs& args) override;

    // 0 while the unit's turn runs (call again next frame), 3 once it is done.
    int RunUnitAI(CMapSprite* unit, int commandKind, float dt);
    // Chooses the type, creates the tree and lets it decide.
    std::unique_ptr<CBehaverTree> ThinkBeaverTree(CMapSprite* unit, int commandKind);
    // The tree type for the unit: the special generals' kinds, the rout check, the kind, side, mode and army.
    int ChooseTreeType(CMapSprite* unit, int commandKind);
    // 1 when the unit's corps has just been routed (every member given the escape buff), else 0.
    int CheckRout(CMapSprite* unit);
    int GetResult() const { return m_result; }
    void LinkUnit(CMapSprite* unit) { m_unitLink.Link(unit); }
    CMapSprite* LinkedUnit() const { return m_unitLink.Get(); }
    // The tree running now (null between turns) and the unit the last finished turn ended with (a dismounted
    // unit is a new one).
    CBehaverTree* CurrentTree() const { return m_tree.get(); }
    CMapSprite* LastUnit() const { return m_lastUnit.Get(); }

private:
    CBattleAIManager() = default;
    void DropTree();

    std::unique_ptr<CBehaverTree> m_tree;
    int m_result = 0;
    CUnitLink m_unitLink;
    CUnitLink m_lastUnit;
};
