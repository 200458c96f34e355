/*
 * Runs computer units' turns one at a time, holding a single tree between frames. RunUnitAI in
 * state 0 clears the last result and has a tree decide; in state 1 it steps that tree until it
 * reports the end, then keeps its result and unit and deletes it. Trees come from an installable
 * maker, and an installable observer can be told of decisions.
 */
#include "ai/battle/CBattleAIManager.h"

#include <utility>

#include "ai/battle/CBattleGlobal.h"
#include "ai/battle/CBlueSpriteAIAction.h"
#include "ai/battle/CSpriteAppointAction.h"
#include "map/CMapLayer.h"

namespace {

// The least tree: the unit stands its turn. The tree types that decide come with their own makers.
std::unique_ptr<CBehaverTree> standingTree(int type)
{
    return std::make_unique<CBehaverTree>(type);
}

// Built on first use, so a maker can be installed at any point of start-up; it stays empty until
// then, which makeBehaverTree tests for.
BehaverTreeMaker& treeMaker()
{
    static BehaverTreeMaker maker;
    return maker;
}

TreeDecisionObserver& decisionObserver()
{
    static TreeDecisionObserver observer;
    return observer;
}

} // namespace

TreeDecisionObserver setTreeDecisionObserver(TreeDecisionObserver observer)
{
    return std::exchange(decisionObserver(), std::move(observer));
}

void notifyTreeDecision(const CBehaverTree& tree)
{
    if (const TreeDecisionObserver& observer = decisionObserver())
        observer(tree);
}

BehaverTreeMaker setBehaverTreeMaker(BehaverTreeMaker maker)
{
    return std::exchange(treeMaker(), std::move(maker));
}

std::unique_ptr<CBehaverTree> makeBehaverTree(int type)
{
    const BehaverTreeMaker& maker = treeMaker();
    std::unique_ptr<CBehaverTree> tree = maker ? maker(type) : nullptr;
    return tree ? std::move(tree) : standingTree(type);
}

CBattleAIManager* CBattleAIManager::getInstance()
{
    static CBattleAIManager instance;
    return &instance;
}

CBattleAIManager::~CBattleAIManager()
{
    DropTree();
}

void CBattleAIManager::DropTree()
{
    m_tree.reset();
    m_unitLink.Link(nullptr);
    m_lastUnit.Link(nullptr);
    m_state = 0;
}

void CBattleAIManager::BindLayer(CMapLayer* layer)
{
    CBattleGlobal::getInstance()->Bind(layer);
}

void CBattleAIManager::Reset()
{
    DropTree();
    CBattleGlobal::getInstance()->m_rightBound.clear();
    CBattleGlobal::getInstance()->m_leftBound.clear();
    m_result = 0;
}

std::unique_ptr<IRoundAction> CBattleAIManager::CreateTurn(ERoundAction kind, CMapLayer*, const TRoundActionArgs& args)
{
    if (kind == ERoundAction::EnemyAi)
        return std::make_unique<CBlueSpriteAIAction>(*this);
    if (kind == ERoundAction::Appoint)
        return std::make_unique<CSpriteAppointAction>(*this, args.side, false);
    return nullptr;
}

// The unit and the command kind count only on the call that starts a turn; later calls just step
// the tree already held.
int CBattleAIManager::RunUnitAI(CMapSprite* unit, int commandKind, float dt)
{
    if (m_state == 0) {
        if (unit == nullptr)
            return TASK_FINISHED;
        m_result = 0;
        // Cleared before the tree thinks, because a 1 left here makes CBehaverTree::Start walk
        // even to the unit's own tile.
        if (CMapLayer* layer = CBattleGlobal::getInstance()->m_layer)
            layer->m_linkMoveMode = 0;
        m_lastUnit.Link(unit);
        m_tree = ThinkBeaverTree(unit, commandKind);
        m_state = 1;
    }
    if (m_state != 1 || !m_tree) {
        m_state = 0;
        return TASK_FINISHED;
    }
    if (m_tree->Execute(m_tree->Sprite(), dt) != TASK_FINISHED)
        return 0;
    // Both are read before the tree is deleted; its unit may differ from the one passed in, after
    // a dismount.
    m_result = m_tree->GetResult();
    m_lastUnit.Link(m_tree->Sprite());
    m_tree.reset();
    m_state = 0;
    return TASK_FINISHED;
}
