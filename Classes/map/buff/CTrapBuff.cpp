/*
 * Springs an active trap on a unit: logs it by trap kind, deals the loss, then deactivates the
 * buff.
 */
#include "map/CFieldUnits.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/UnitFeedback.h"

void CTrapBuff::TriggerTrap(CMapSprite* unit)
{
    if (unit == nullptr || !IsActive())
        return;
    unitFeedback()->Log(654, unit, nullptr, 0, 729 + m_kind);
    unit->TakeDamage(nullptr, CalcTrapDamage(unit, m_kind), 0);
    Deactivate();
}
