// The open field's tree: stand where the enemies' distance fields score best (closing on hidden enemies and
// on those that threaten the commander), then act from there on the weakest target.
#include "ai/battle/BehaverTrees.h"

#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiTreeSupport.h"
#include "ai/battle/AiUnitSearches.h"
#include "map/CMapTile.h"

void CBehaverTree30::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr)
        return;
    CMapSprite& u = *unit;
    CMapTile* move = OpenOnField(u);
    if (AllEnemiesHidden(unit))
        if (CMapSprite* nearest = NearestUnitInList(unit, m_enemies))
            move = MoveTowardUnit(unit, nearest, m_lstMoveRange);
    if (FindThreatToCommander(*this, unit)) {
        CMapTile* threat = m_treeTile0;
        CMapTile* toward = u.m_category == 3 ? FindTileTwoStepsFrom(threat, m_lstMoveRange, u.m_tile)
                                             : NearestFreeStandTileBetween(threat, m_lstMoveRange, u.m_tile);
        if (toward)
            move = toward;
    }
    m_pMoveTargetTitle = move;
    if (StepsFromMoveTile(u, move, TFieldSteps{}))
        return;
    CMapSprite* target = WeakestTarget(u);
    if (target == nullptr) {
        DecideWithoutTarget(u, move, true, false);
        return;
    }
    AddOptionsOnTarget(u, *target, TTargetRule{});
    FinalChoice(u, TFinalRule{});
}
