// The fire-ship tactic: a burning boat sails from the acting unit along the water toward the target; what it
// runs into burns, and where it stops on open water it stays as a fire ship.

#include "map/BattleSounds.h"
#include "map/CFireBoatSprite.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/IBattleLayer.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/ArchetypeSteps.h"
#include "map/mapsprite/CBoatFire.h"
#include "map/mapsprite/UnitFeedback.h"

using namespace archetype;

namespace {

constexpr int kRamSound = 21;

// The fire boat leaves from the acting unit's own tile.
CFireBoatSprite* SendFireBoat(CMapSprite& unit)
{
    IBattleLayer* layer = CurrentBattleLayer();
    const CMapTile* target = unit.m_actionTargetTile;
    if (layer == nullptr || target == nullptr || unit.m_tile == nullptr)
        return nullptr;
    CFireBoatSprite* boat = CMapObjectPool::getInstance()->acquireFireBoat();
    boat->m_tileManager = layer->GetTileManager();
    boat->Launch(unit.m_column, unit.m_row, target->column, target->row);
    layer->AddEffectSprite(boat, nullptr);
    return boat;
}

// Where the boat stopped: the unit there is struck, an empty tile keeps a fire ship. 0 when nothing is left
// to wait for.
int Landed(CMapSprite& unit, CMapTile* landing)
{
    CMapSprite* struck = landing ? landing->unit : nullptr;
    if (struck == nullptr) {
        CBoatFire::Launch(landing);
        return 0;
    }
    if (IRunningAttack* action = RunningAttack())
        action->SetSecondTarget(struck);
    unit.m_targetUnit = struck;
    struck->TakeDamage(&unit, CalcCommandAmount(&unit, struck), 0);
    unitFeedback()->BattleSound(kRamSound, false);
    if (struck->IsDefeated())
        return 0;
    struck->SetAnimationAction(5);
    return 1;
}

} // namespace

int CMapSprite::StepFireShip(int)
{
    switch (m_step) {
    case 0:
        if (!TrainTactic(40, m_targetUnit))
            return Finish(*this);
        if (NormalSpeed()) {
            SetAnimationAction(4);
            Sleep(*this, 30, 500);
            return 0;
        }
        m_step = 31;
        return 0;
    case 30:
        if (!Awake(*this) || GetAnimationAction() == 4)
            return 0;
        m_step = 31;
        [[fallthrough]];
    case 31:
        unitFeedback()->BattleSound(actionSoundEntry(40), false);
        m_tacticEffect.Link(SendFireBoat(*this));
        m_step = 2;
        return 0;
    case 2: {
        auto* boat = static_cast<CFireBoatSprite*>(m_tacticEffect.Get());
        if (boat && !boat->m_arrived)
            return 0;
        m_tacticEffect.Link(nullptr);
        if (boat == nullptr)
            return Finish(*this);
        boat->Kill();
        if (!Landed(*this, boat->m_lastTile))
            return Finish(*this);
        m_step = 3;
        return 0;
    }
    case 3: {
        CMapSprite* struck = m_targetUnit;
        if (struck && struck->GetAnimationAction() == 5)
            return 0;
        if (struck)
            SetBoatOnFire(*struck);
        return Finish(*this);
    }
    default:
        return Finish(*this);
    }
}
