#pragma once

#include "general/CTroops.h"

#include <functional>

class CCity;
class CWork;

// A force ordered out of a city, as the player's dispatch and the camps' AI send it.
struct TForceOrder {
    enum class Aim {
        kCity,  // the march on a city
        kForce, // the march against a force that attacks the source
        kFight, // the force that joins a fight
    };
    Aim aim = Aim::kCity;
    CCity* source = nullptr;
    CCity* target = nullptr;    // the city marched on
    CWork* alertWork = nullptr; // the force met or the fight joined
    CTroops troops;             // the leader and the units with their generals
    int equipmentCost = 0;      // paid by the source city as the force leaves
    // The troop builder of the camp AI takes its generals off their works as it picks them: they are not
    // asked again.
    bool generalsFreed = false;
    // Off where the opener of the order starts the march on the city itself, when it is ready.
    bool startsMarch = true;
    // The player's attack on a friendly camp: his officers lose loyalty over an ally and the month's report
    // says what the attack cost.
    bool friendlyCosts = false;
    // The march on a special camp's capital sets that camp's progress back.
    bool specialCapitalSetback = false;
};

// What the attack on the target's camp cost the attacker's leader (all zero when it cost nothing).
struct TForceOutcome {
    bool allied = false;
    int notoriety = 0;
    int prestige = 0;
};

// Carries the order out: the equipment paid, the generals taken off their works, the march started, the force
// handed over, the friendly costs, the declaration of the attack on the target's camp and the setback.
// `handOver` hears the force once it is on its way (the opener's own steps), before the attack is declared.
TForceOutcome sendForce(const TForceOrder& order, const std::function<void(const CTroops&)>& handOver = {});

// The camp AI's march on a city with the force its troop builder composed (the generals already off their
// works, no equipment to pay).
TForceOutcome sendMarch(CCity* source, CCity* target, const CTroops& troops);
