// The pinned unit: it never leaves its tile. The special generals wait out their phases, the placed engines
// leave their aim to the execution, every other unit acts from where it stands.
#include "ai/battle/BehaverTrees.h"

#include "ai/battle/AiAttackOptions.h"
#include "ai/battle/AiUnitSearches.h"
#include "ai/battle/CBattleGlobal.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"

namespace {

// The special battle's generals wait until their leader's troops have shrunk or the battle has moved on.
bool waitsOutPhase(const CMapLayer& layer, int generalId)
{
    const int round = layer.m_round;
    const int leaderSoldiers = layer.m_unit9597Soldiers;
    if (generalId == 9598 || generalId == 9599)
        return leaderSoldiers >= 350000 || round == 1;
    if (generalId == 9600 || generalId == 9601)
        return leaderSoldiers >= 250000 || round == 1;
    if (generalId == 9597 || generalId == 9604)
        return round <= 5;
    if (generalId == 9602 || generalId == 9603)
        return !(round > 1 && layer.m_activityStage != 0);
    return false;
}

} // namespace

void CBehaverTree12::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    const CMapLayer* layer = CBattleGlobal::getInstance()->m_layer;
    if (unit == nullptr || layer == nullptr)
        return;
    CMapSprite& u = *unit;
    CMapTile* own = u.m_tile;
    m_pMoveTargetTitle = own;
    if (waitsOutPhase(*layer, u.MainGeneralId())) {
        DecideNothing();
        return;
    }
    const int mode = layer->SiegeRole(u.m_side);
    if ((u.m_armyType == 40 && mode == 1) || ((u.m_armyType == 37 || u.m_armyType == 41) && mode == 2)) {
        m_pTarget.Link(nullptr);
        m_nActionKind = 0;
        return;
    }
    m_allies.clear();
    CollectAllies(unit, m_allies);
    m_lstMoveRange.clear();
    CollectUnitActionOptions(unit, std::vector<CMapTile*>{own}, m_lstOptions);
    TFieldSteps steps;
    steps.mapException = false;
    if (StepsFromMoveTile(u, own, steps))
        return;
    CMapSprite* target = WeakestTarget(u);
    if (target == nullptr) {
        DecideWithoutTarget(u, own, false, false);
        return;
    }
    TTargetRule rule;
    rule.lastDropA = 17;
    rule.lastDropB = 17;
    rule.literalKind15 = true;
    AddOptionsOnTarget(u, *target, rule);
    TFinalRule final;
    final.askSkillRound = false;
    FinalChoice(u, final);
}
