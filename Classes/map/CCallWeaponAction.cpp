/*
 * Walks the selected unit to the placement tile through an owned move action, then has it call its
 * machine; the caller repeats Step until it returns kDone.
 */
#include "map/CCallWeaponAction.h"

#include "map/CMapLayer.h"
#include "map/CSpriteMoveAction.h"
#include "map/mapsprite/UnitFeedback.h"

namespace {

constexpr int kSoundPlaced = 20;
constexpr int kArrived = 7;

} // namespace

CCallWeaponAction::CCallWeaponAction() = default;
CCallWeaponAction::~CCallWeaponAction() = default;

int CCallWeaponAction::Step(CMapLayer* layer, float dt)
{
    switch (m_step) {
    case 0:
        m_moveAction = std::make_unique<CSpriteMoveAction>();
        m_moveAction->Setup(layer ? layer->SelectedUnit() : nullptr, m_placeTile, -1);
        m_step = 2;
        return 0;
    case 2: {
        if (m_moveAction->Step(layer, dt) != kDone)
            return 0;
        m_moveAction.reset();
        // The selection is read again here, because it may have changed or gone during the walk.
        CMapSprite* unit = layer ? layer->SelectedUnit() : nullptr;
        if (unit && unit->m_moveState == kArrived) {
            unitFeedback()->BattleSound(kSoundPlaced, false);
            unit->CallWeapon();
        }
        // Back at step 0, the same action can run again with a new walk.
        m_step = 0;
        return kDone;
    }
    default:
        m_step = 0;
        return kDone;
    }
}
