#pragma once

class CGeneral;

// What one round of a duel reads of a general: abilities 8, 9, 10, 11 and 15, the solo type, the levels of the
// weapon (slot 1) and armour (slot 3), equipment effects 109..117 (fractions), anger, duel health and the
// result of the last escape roll.
struct DuelFighter {
    int ability8 = 0;
    int ability9 = 0;
    int ability10 = 0;
    int ability11 = 0;
    int ability15 = 0;
    int soloType = 0;
    int weaponLevel = 0;
    int armourLevel = 0;
    float effect[9] = {}; // effect kinds 109..117
    int anger = 0;
    int health = 100;
    int escaped = 1;

    float effectOf(int kind) const { return kind >= 109 && kind <= 117 ? effect[kind - 109] : 0.0f; }
};

// Fills a fighter from a general's effective abilities, solo type and equipment effects; the levels of his
// weapon and armour come from the installed gear reader (0 while none is installed).
DuelFighter duelFighterOf(const CGeneral* general);
using DuelGearReader = void (*)(const CGeneral* general, DuelFighter& fighter);
void setDuelGearReader(DuelGearReader reader);

// One round: the damage each side takes at each of the seven beats. moveA and moveB may be rewritten (a flee
// becomes fled or caught). Draws from the game generator in a fixed order: two critical rolls, then six hit
// factors.
void resolveDuelRound(const DuelFighter& a, const DuelFighter& b, int& moveA, int& moveB, int damageToFirst[7],
                      int damageToSecond[7]);
