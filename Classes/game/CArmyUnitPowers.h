#pragma once

class CArmyUnit;
class CGeneral;

// The army unit's strength figures under a general: the rules' formulas (game/ArmyStrength) and, for the attack,
// the camp module's answer. The vice general does not change defence or destroy power; attack power takes the
// better of the two generals' skills.
float unitDefencePower(const CArmyUnit& unit, const CGeneral* main, const CGeneral* vice);
float unitDestroyPower(const CArmyUnit& unit, const CGeneral* main, const CGeneral* vice);
float unitAttackPower(const CArmyUnit& unit, const CGeneral* main, const CGeneral* vice);
