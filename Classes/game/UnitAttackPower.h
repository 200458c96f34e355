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
// fight exchange uses too (ai/CampAttackPower). The army unit's attack power asks it; the start-up installs
// the module's answer for the game and the headless campaign, tests put in doubles.
class ICampAttackPower {
public:
    virtual ~ICampAttackPower() = default;
    virtual int attackPower(const TAttackPowerQuery& query) = 0;
};

// The answer installed; with none, a stand-in whose question stops the program with a message.
ICampAttackPower& campAttackPower();
// Installs an answer (null takes it out); returns the previous one. The caller keeps ownership.
ICampAttackPower* setCampAttackPower(ICampAttackPower* answer);
