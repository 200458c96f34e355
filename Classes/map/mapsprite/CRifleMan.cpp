// The foot soldiers' own routines: the melee blow, the shout and the choice of the stone throw; the charge is
// in CRifleManCharge.cpp.

#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/ArchetypeSteps.h"
#include "map/mapsprite/UnitFeedback.h"

using namespace archetype;

namespace {

// Kept in m_attackRoutine beside the action kinds, so it must differ from the kinds that
// StepAction handles.
constexpr int kRoutineStone = 23;

} // namespace

void CRifleMan::InitFromMember(CCorpsMember* member, int direction, int column, int row)
{
    CBattleUnit::InitFromMember(member, direction, column, row);
    m_pushTile = nullptr;
}

void CRifleMan::BeginAction(int kind, CMapTile* tile)
{
    CBattleUnit::BeginAction(kind, tile);
    // The routine starts as the action kind; only a plain blow, kind 0, can turn into a stone
    // throw, and m_actionKind itself is not changed by that.
    m_attackRoutine = m_actionKind;
    if (m_attackRoutine == 0 && IsStoneThrow(m_tile, tile))
        m_attackRoutine = kRoutineStone;
}

// Called again until it returns 1: a routine's kDone becomes 1, and anything else means that it is
// still running.
int CRifleMan::StepAction(int argument)
{
    switch (m_attackRoutine) {
    case 0:
        return MeleeAttack() == kDone ? 1 : 0;
    case 1:
        return Charge() == kDone ? 1 : 0;
    case 2:
    case 19:
        return ShortPause() == kDone ? 1 : 0;
    case kRoutineStone:
        return StoneAttack(*this, m_stoneEffect, true) == kDone ? 1 : 0;
    default:
        return CBattleUnit::StepAction(argument);
    }
}

// Picks the routine from the kind passed in, not from m_attackRoutine.
int CRifleMan::StepBoatAction(int kind)
{
    if (kind == 0)
        return MeleeAttack() == kDone ? 1 : 0;
    if (kind == kRoutineStone)
        return StoneAttack(*this, m_stoneEffect, true) == kDone ? 1 : 0;
    return CBattleUnit::StepBoatAction(kind);
}

int CRifleMan::MeleeAttack()
{
    return StepMelee(*this, false);
}

int CRifleMan::ShortPause()
{
    if (m_step == 0) {
        PlayGeneralVoice(86);
        Sleep(*this, 2, 200);
        return 0;
    }
    // Step 2 is the wait begun above; the routine ends once the unit is awake, or at once in any
    // other step.
    return m_step == 2 && !Awake(*this) ? 0 : Finish(*this);
}
