// The option template of the random temperaments (2 to 5) and of the commander and gate choosers (13, 14),
// and the siege engines' trees (17, 18).
#include "ai/battle/BehaverTrees.h"

#include "ai/battle/AiAttackOptions.h"
#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiUnitDeciders.h"
#include "ai/battle/AiUnitSearches.h"
#include "ai/battle/CBattleGlobal.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"

#include <algorithm>

namespace {

// Picks by the tree's type number. A null result is what sends CTemperamentTree::Think on to
// pickByType.
TAICanAttackInfo* chooseByType(int type, CMapSprite* unit, TOptionList& options)
{
    switch (type) {
    case 2:
        return ChooseOptionHighestMorale(unit, options);
    case 3:
        return ChooseOptionFewestSoldiers(unit, options);
    case 4:
        return ChooseOptionMostSoldiers(unit, options);
    case 5:
        return ChooseOptionLowestMorale(unit, options);
    case 13:
        return ChooseCommanderOption(unit, options);
    // Type 14 has no case of its own and lands here, as would any other number not listed.
    default:
        return ChooseOptionExceptGate(unit, options);
    }
}

// The second choice, made over enemies instead of options. Types 2 to 5 keep the criterion they
// have in chooseByType, so the two switches must stay in step; 13 and 14 have no case here and
// take the nearest enemy.
CMapSprite* pickByType(int type, CMapSprite* unit, const std::vector<CMapSprite*>& enemies)
{
    switch (type) {
    case 2:
        return FindUnitHighestMorale(unit, enemies);
    case 3:
        return FindUnitFewestSoldiers(unit, enemies);
    case 4:
        return FindUnitMostSoldiers(unit, enemies);
    case 5:
        return FindUnitLowestMorale(unit, enemies);
    default:
        return NearestUnitInList(unit, enemies);
    }
}

// The options an engine may take: no special skill, no hidden target.
void keepEngineOptions(TOptionList& options)
{
    options.erase(std::remove_if(options.begin(), options.end(),
                                 [](const TAICanAttackInfo& o) {
                                     const CMapSprite* target = OptionTarget(o);
                                     // An option whose tile is null or empty has no target. The
                                     // null test has to come before HasBuff, and such an option is
                                     // kept unless its kind is 20.
                                     return o.nActionKind == 20 || (target && target->HasBuff(kBuffHidden));
                                 }),
                  options.end());
}

void noPlan(CBehaverTree& tree)
{
    tree.SetTarget(nullptr);
    tree.m_pMoveTargetTitle = nullptr;
    tree.m_nActionKind = -1;
}

} // namespace

void CTemperamentTree::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr)
        return;
    // The order matters: the stand tiles collected here are the input for collecting the options.
    CollectStandTiles(unit, m_lstMoveRange);
    CollectUnitActionOptions(unit, m_lstMoveRange, m_lstOptions);
    if (TAICanAttackInfo* option = chooseByType(m_nTreeType, unit, m_lstOptions)) {
        TakeOption(*this, *option);
    } else {
        // With no option to take, the unit only gets a place to go, a stand tile sought between
        // the picked enemy's tile and its own. The action kind is not written here and stays as
        // the base Think left it.
        m_pTarget.Link(nullptr);
        std::vector<CMapSprite*> enemies;
        CollectEnemies(unit, enemies);
        CMapSprite* picked = pickByType(m_nTreeType, unit, enemies);
        if (picked && picked->m_tile)
            m_pMoveTargetTitle = NearestFreeStandTileBetween(picked->m_tile, m_lstMoveRange, unit->m_tile);
    }
    // A unit on a ladder always climbs, whatever its chooser found.
    CTileManager* tiles = CBattleGlobal::getInstance()->m_tileManager;
    // The limit of 5 leaves types 13 and 14 out. This step runs last because it overwrites the
    // target, kind and tile chosen above; without a tile manager the earlier plan stands.
    if (m_nTreeType <= 5 && unit->HasBuff(kBuffLadder) && tiles) {
        m_pTarget.Link(nullptr);
        m_nActionKind = 0;
        m_pMoveTargetTitle = tiles->FindLinkedTile(unit->m_tile);
    }
}

void CBehaverTree17::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr || CBattleGlobal::getInstance()->m_layer == nullptr ||
        CBattleGlobal::getInstance()->m_tileManager == nullptr)
        return;
    CollectStandTiles(unit, m_lstMoveRange);
    CollectUnitActionOptions(unit, m_lstMoveRange, m_lstOptions);
    // Filtering has to come before the decision, which is handed this same list.
    keepEngineOptions(m_lstOptions);
    TAIUnitDecision d = StartingDecision(unit);
    DecideSiegeEngine(unit, m_lstMoveRange, m_lstOptions, d);
    // This tree names the plain attack for a thrower even without a target (which then does nothing).
    if (unit->m_armyType == 40)
        d.nActionKind = 0;
    Adopt(d);
}

void CBehaverTree18::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr)
        return;
    CollectStandTiles(unit, m_lstMoveRange);
    CollectUnitActionOptions(unit, m_lstMoveRange, m_lstOptions);
    keepEngineOptions(m_lstOptions);
    // The collected lists stay filled; only the plan is emptied.
    noPlan(*this);
}
