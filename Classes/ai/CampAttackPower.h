#pragma once

// What the camp AI module's attack-power command is given for one army unit.
struct TAttackPowerQuery {
    int exp = 0;
    int morale = 0;
    int armyType = 0;
    int campId = 0;
    int ability0 = 0;
    int ability1 = 0;
    int ability2 = 0;
    // The better of main and vice general, not below 0.
    int ability8 = 0;
    int ability10 = 0;
    int ability11 = 0;
};

// The camp AI module's attack power of an army unit (its command 10): the module's own formula, which the
// fight exchange uses too; tests put in doubles.
class ICampAttackPower {
public:
    virtual ~ICampAttackPower() = default;
    virtual int attackPower(const TAttackPowerQuery& query);
};

// The module's formula: the class's attack base with the camp's technology bonuses, times the experience and
// morale factors, through the leadership curve of the class's two abilities; truncated. 0 for a type the
// table lacks or of no fighting class.
int moduleAttackPower(const TAttackPowerQuery& query);

ICampAttackPower& campAttackPower();
// Null restores the module's formula; returns the previous answer. The caller keeps ownership.
ICampAttackPower* setCampAttackPower(ICampAttackPower* answer);
