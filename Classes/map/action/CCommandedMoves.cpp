/*
 * Runs an order as a walk followed by an effect: the first call takes the layer's selected unit
 * and sets up its move, later calls step that move, and the derived class's Carry acts on the unit
 * once it has arrived. Run answers 0 while the walk lasts.
 */
#include "map/action/CCommandedMoves.h"

#include "map/CMapLayer.h"
#include "map/CSpriteMoveAction.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CMarkerBuffs.h"

namespace {

constexpr int kMoveArrived = 7;

} // namespace

int CCommandedMove::Run(CMapLayer* layer, float dt)
{
    if (layer == nullptr)
        return kDone;
    if (m_step == 0) {
        CMapSprite* unit = layer->SelectedUnit();
        if (unit == nullptr)
            return kDone;
        m_unit.Link(unit);
        if (SkipsMoveWhenActed() && unit->m_acted) {
            Carry(*layer, *unit);
            return kDone;
        }
        m_move = std::make_unique<CSpriteMoveAction>();
        // Without a chosen tile the unit's own tile is the destination, so the same arrival check
        // still decides.
        m_move->Setup(unit, m_targetTile ? m_targetTile : unit->m_tile, -1);
        m_step = 2;
    }
    if (m_move && m_move->Step(layer, dt) != kDone)
        return 0;
    m_move.reset();
    // Back to 0 whether or not the unit arrived, so the next call takes up the selection afresh.
    m_step = 0;
    // A move that did not reach its tile carries nothing out.
    CMapSprite* unit = m_unit.Get();
    if (unit && unit->m_moveState == kMoveArrived)
        Carry(*layer, *unit);
    return kDone;
}

void CAppointAction::Carry(CMapLayer& layer, CMapSprite& unit)
{
    if (unit.HasBuff(kBuffAppoint))
        unit.RemoveBuff(kBuffAppoint);
    else
        (new CAppointBuff(layer.GetTileManager()))->Attach(&unit);
}

void CEscapearAction::Carry(CMapLayer& layer, CMapSprite& unit)
{
    unit.RemoveBuff(kBuffAppoint);
    (new CEscapeBuff(layer.GetTileManager()))->Attach(&unit);
}

void CDismountChangeAction::Carry(CMapLayer& layer, CMapSprite& unit)
{
    CMapSprite* dismounting = &unit;
    layer.DismountUnit(dismounting);
}
