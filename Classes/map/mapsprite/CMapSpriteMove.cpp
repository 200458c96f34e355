// A unit's walk along its path, one tile at a time: each tile it reaches can burn, poison or stop it, and a
// hidden or fogged enemy ahead or beside it ends the walk where it stands.

#include "common/DebugLog.h"
#include "map/BattleMapCore.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/StepToward.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CMarkerBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/UnitFeedback.h"

#include <algorithm>

namespace {

bool IsWaterTile(const CMapTile* tile)
{
    return tile && tile->terrain == kTerrainWater;
}

// Gives -1 for a missing tile, no buff or an inactive one, so callers can compare the result with
// a buff type without checking the tile first.
int BuffTypeOn(const CMapTile* tile)
{
    return tile && tile->buff && tile->buff->IsActive() ? tile->buff->m_type : -1;
}

// An enemy trap (type 6 of another side) on the tile; own traps are passed.
bool EnemyTrapOn(const CMapTile* tile, int side)
{
    if (BuffTypeOn(tile) != kBuffTrap)
        return false;
    const auto* trap = dynamic_cast<const CTrapBuff*>(tile->buff);
    // A trap buff that is not a CTrapBuff has no known owner and counts as an enemy's.
    return trap == nullptr || trap->m_ownerSide != side;
}

bool HiddenEnemyOn(const CMapTile* tile, int side)
{
    const CMapSprite* other = tile ? tile->unit : nullptr;
    return other && other->m_side != side && other->HasBuff(kBuffHidden);
}

} // namespace

// Remembers the starting tile so that MoveStep spares the unit fire and miasma there, then takes
// the first step itself. Without a path, a tile or a tile manager the path is emptied and the
// state goes straight to 7, the value a completed walk also ends with.
void CMapSprite::MoveTo(CMapTile* tile)
{
    m_moveOrigin = m_tile;
    m_moveState = 0;
    debugLog("CMapSprite::MoveTo 0: %d, %d : %d, %d", m_column, m_row, tile ? tile->column : -1, tile ? tile->row : -1);
    if (m_tileManager && tile && m_tileManager->FindPath(this, tile, m_path) > 0) {
        debugLog("CMapSprite::MoveTo 2: %d", static_cast<int>(m_path.size()));
        MoveStep();
        return;
    }
    debugLog("CMapSprite::MoveTo 1 ");
    m_path.clear();
    m_moveState = 7;
}

void CMapSprite::BurnOnTile()
{
    TakeDamage(nullptr, CalcFireHurtValue(this), 0);
    if (m_armyType == 19 && !HasBuff(kBuffFrantic) && !HasSpecialSkill(72))
        (new CFranticbuff(m_tileManager))->Attach(this);
}

// Returns 1 once a new leg is set up and 0 when the walk ends. After a stop m_moveState tells why:
// 2 a hidden enemy, 3 defeat, 4 an enemy trap, 6 a fogged enemy.
int CMapSprite::MoveStep()
{
    // An empty path returns before the tile effects below, so fire, traps and miasma act here only
    // while a further tile remains to be walked.
    if (m_path.empty()) {
        SetAnimationAction(0);
        return 0;
    }
    CMapTile* next = m_path.front();
    // The tile leaves the path before the checks, so after a stop it is found in m_nextTile and no
    // longer in m_path.
    m_path.erase(m_path.begin());
    if (!m_onWater && IsWaterTile(next)) {
        unitFeedback()->StopMoveSound(*this);
        RemoveBuff(kBuffMoveDust);
        LoadSpriteRes(1);
    } else if (m_onWater && next && !IsWaterTile(next)) {
        unitFeedback()->StopMoveSound(*this);
        LoadSpriteRes(0);
    }
    m_nextTile = next;
    CMapTile* here = m_tile;
    const int buff = BuffTypeOn(here);
    // On the call from MoveTo the unit still stands on m_moveOrigin, so it takes no fire or miasma
    // from the tile it sets out from. The trap branch makes no such exception.
    if (buff == kBuffFire && here != m_moveOrigin) {
        // The walker took the fire, so the walker turns frantic: the tile may still name a friend it crosses.
        BurnOnTile();
        if (IsDefeated()) {
            m_moveState = 3;
            return 0;
        }
    } else if (buff == kBuffTrap && EnemyTrapOn(here, m_side)) {
        m_moveState = 4;
        SetAnimationAction(0);
        return 0;
    } else if (buff == kBuffMiasma && here != m_moveOrigin) {
        (new CPoisoningBuff(m_tileManager))->Attach(this);
    }
    // A marsh grounds units once a round through its tile buff, never during a walk.
    if (!HasBuff(kBuffHidden) && here && m_tileManager) {
        // The four orthogonal neighbours of the tile the unit stands on. A walker that is itself
        // hidden skips this search and is stopped only by a hidden enemy on the very tile ahead.
        static const int kNeighbours[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& offset : kNeighbours)
            if (HiddenEnemyOn(m_tileManager->GetTile(here->column + offset[0], here->row + offset[1]), m_side)) {
                m_moveState = 2;
                SetAnimationAction(0);
                return 0;
            }
    }
    if (HiddenEnemyOn(next, m_side)) {
        m_moveState = 2;
        RemoveBuff(kBuffHidden);
        SetAnimationAction(0);
        return 0;
    }
    // The test looks at the tile being left, so a unit walking out of terrain 9 stays hidden for
    // that leg and is revealed at the following step, unless it holds one of the three skills.
    if (HasBuff(kBuffHidden) && here && here->terrain != 9 && !HasSpecialSkill(11) && !HasSpecialSkill(88) &&
        !HasSpecialSkill(62))
        RemoveBuff(kBuffHidden);
    if (next && next->unit && next->unit->m_side != m_side && next->unit->m_inFog) {
        m_moveState = 6;
        SetAnimationAction(0);
        return 0;
    }
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (here && next && layer && layer->GateTile() &&
        ((here->kind == kTileKindOrdinary && next->kind == kTileKindFiltered) ||
         (here->kind == kTileKindFiltered && next->kind == kTileKindOrdinary))) {
        unitFeedback()->BattleSound(64, false);
        unitFeedback()->OpenGate();
    }
    // A tile is noted as the unit leaves it, and once even if the path crosses it again.
    if (here && std::find(m_visitedTiles.begin(), m_visitedTiles.end(), here) == m_visitedTiles.end())
        m_visitedTiles.push_back(here);
    m_stepColumn = next ? next->column : m_column;
    m_stepRow = next ? next->row : m_row;
    m_stepX = next ? next->centerX : m_x;
    m_stepY = next ? next->centerY : m_y;
    const TStepToward leg = StepToward(m_x, m_y, m_stepX, m_stepY);
    m_stepDistSq = leg.distSq;
    m_stepDirX = leg.dirX;
    m_stepDirY = leg.dirY;
    m_moveState = 1;
    SetAnimationAction(HasBuff(kBuffDefend) ? 21 : 1);
    FaceTile(m_stepColumn, m_stepRow);
    return 1;
}

// Arrival is noticed when the squared distance stops shrinking, so no tolerance is needed. With 10
// to go and 4 covered per call, it runs 100, 36, 4 and then 4 again after overshooting by 2; that
// is not less, so the tile counts as reached.
void CMapSprite::AdvanceWalk(float dt)
{
    m_x += m_walkSpeed * m_stepDirX * dt;
    m_y += m_walkSpeed * m_stepDirY * dt;
    const float dx = m_stepX - m_x;
    const float dy = m_stepY - m_y;
    const float d = dx * dx + dy * dy;
    if (d < m_stepDistSq) {
        m_stepDistSq = d;
        return;
    }
    SetTile(m_stepColumn, m_stepRow);
    // Set before MoveStep, which overwrites it when the walk goes on or is stopped; with an empty
    // path the 7 stays.
    m_moveState = 7;
    MoveStep();
}

void CMapSprite::PlayGeneralVoice(int voice)
{
    if (const int id = MainGeneralId(); id > 0)
        unitFeedback()->Voice(id, voice);
}

void CMapSprite::ShowSpeechBubble(int textId)
{
    unitFeedback()->SpeechBubble(*this, textId);
}
