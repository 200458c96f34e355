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

// The camp AI module's attack power of an army unit (its command 10). The camp script installs its answer;
// until it does, defaultAttackPower answers.
class ICampAttackPower {
public:
    virtual ~ICampAttackPower() = default;
    virtual int attackPower(const TAttackPowerQuery& query);
};

// The stand-in answer: the army type's close attack (class 1, 2) or ranged attack (class 3) plus the camp's
// technology bonus of type 7, 11 or 16 by class, times the experience and morale factors, times
// (1 + (leading ability + 2 x skill) / 600), where the leading ability is ability class - 1 and the skill 8, 10
// or 11 by class. 0 for an unknown type.
int defaultAttackPower(const TAttackPowerQuery& query);

ICampAttackPower& campAttackPower();
// Null restores the default; returns the previous answer. The caller keeps ownership.
ICampAttackPower* setCampAttackPower(ICampAttackPower* answer);
