// The special troops' trees: 33 and 36 decide like the field tree with fewer checks, 34, 37 and 38 close on
// the nearest unit and take a plain, charge or volley option by a draw, 35 holds its tile and casts.
#include "ai/battle/BehaverTrees.h"

#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiTreeSupport.h"
#include "ai/battle/AiUnitSearches.h"
#include "ai/battle/SpecialSkillTiming.h"
#include "common/GameRandom.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"

#include <cstdlib>

namespace {

constexpr int kKindSpecialSkill = 20;
// A unit this large no longer takes the special-skill options of its list.
constexpr int kSkillOptionSoldierLimit = 150000;

// The first option of the first kind of the order that has one.
const TAICanAttackInfo* firstOfKinds(const TOptionList& options, int a, int b, int c)
{
    for (int kind : {a, b, c})
        if (const TAICanAttackInfo* o = FirstOptionOfKind(kind, options))
            return o;
    return nullptr;
}

} // namespace

const TAICanAttackInfo* PickOptionByDraw(float x, const TOptionList& options)
{
    if (x <= 0.1f)
        return firstOfKinds(options, 3, 0, 4);
    return x <= 0.3f ? firstOfKinds(options, 4, 0, 3) : firstOfKinds(options, 0, 4, 3);
}

void CBehaverTree33::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr)
        return;
    TFieldSteps steps;
    steps.dropTileAction = true;
    steps.fireDecision = false;
    steps.hiddenCheck = false;
    steps.layerCheck = false;
    steps.mapException = false;
    steps.successFilter = false;
    TTargetRule rule;
    rule.lastDropA = 17;
    rule.lastDropB = 18;
    TFinalRule final;
    final.askSkillRound = false;
    final.plainChance = 0.7f;
    DecideOnScoredTile(*unit, steps, rule, final);
}

void CBehaverTree36::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr)
        return;
    TFieldSteps steps;
    steps.preActions = false;
    steps.partnerCheck = false;
    steps.hiddenCheck = false;
    steps.mapException = false;
    steps.successFilter = false;
    TTargetRule rule;
    rule.dropDupedKinds = false;
    rule.lastDropA = 17;
    rule.lastDropB = 18;
    TFinalRule final;
    final.askSkillRound = false;
    final.weighsKinds = false;
    DecideOnScoredTile(*unit, steps, rule, final);
}

void CNearestUnitTree::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr)
        return;
    CMapSprite& u = *unit;
    OpenOnField(u);
    // With no unit of another side left there is nothing to close on: the unit stays and does nothing.
    CMapSprite* nearest = NearestEnemyOnMap(unit);
    if (nearest == nullptr || nearest->m_tile == nullptr) {
        m_pMoveTargetTitle = u.m_tile;
        DecideNothing();
        return;
    }
    CMapTile* move = NearestFreeStandTileBetween(nearest->m_tile, m_lstMoveRange, u.m_tile);
    m_pMoveTargetTitle = move;
    KeepOptionsFromTile(move, m_lstOptions);
    if (const TAICanAttackInfo* pick = PickOptionByDraw(randomUnit(), m_lstOptions))
        m_lstChosen.push_back(*pick);
    if (u.Soldiers() < kSkillOptionSoldierLimit)
        if (const TAICanAttackInfo* cast = FirstOptionOfKind(kKindSpecialSkill, m_lstOptions))
            m_lstChosen.push_back(*cast);
    AddSelfCast(u, move, m_nTreeType != 34, false);
    // The volley of tree 34 goes to the farthest of its targets.
    TAICanAttackInfo* chosenVolley = nullptr;
    for (TAICanAttackInfo& o : m_lstChosen)
        if (o.nActionKind == 3 && !chosenVolley)
            chosenVolley = &o;
    int volleys = 0;
    for (const TAICanAttackInfo& o : m_lstOptions)
        volleys += o.nActionKind == 3 ? 1 : 0;
    if (m_nTreeType == 34 && chosenVolley && volleys > 1 && u.m_tile) {
        const TAICanAttackInfo* farthest = nullptr;
        int best = -1;
        for (const TAICanAttackInfo& o : m_lstOptions)
            if (o.nActionKind == 3 && o.pTargetTile && CTileManager::TileDistance(o.pTargetTile, u.m_tile) > best) {
                best = CTileManager::TileDistance(o.pTargetTile, u.m_tile);
                farthest = &o;
            }
        if (farthest)
            *chosenVolley = *farthest;
    }
    TFinalRule final;
    final.askSkillRound = false;
    final.weighsKinds = false;
    FinalChoice(u, final);
}

void CBehaverTree35::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr)
        return;
    CMapTile* own = unit->m_tile;
    m_pMoveTargetTitle = own;
    if (ShouldCastSpecialSkill(*unit)) {
        m_lstChosen.push_back({own, own, kKindSpecialSkill});
        m_pAttackTitle = own;
        m_pTarget.Link(own ? own->unit : nullptr);
        m_nActionKind = kKindSpecialSkill;
        return;
    }
    DecideNothing();
}
