#pragma once

#include "duel/DuelDraws.h"

class CGeneral;

// Whether a general leads a camp, which decides what his capture counts as.
enum class DuelCampRole { None, Member, Leader };

// What a duel reads of a general: abilities 8 to 12 and 15, the solo type, the levels of the weapon (slot 1),
// horse (slot 2) and armour (slot 3), equipment effects 109..117 (fractions), his weapon kinds, id and place
// in his camp; and what changes while it runs: anger, duel health and the result of the last escape roll.
struct DuelFighter {
    int ability8 = 0;
    int ability9 = 0;
    int ability10 = 0;
    int ability11 = 0;
    int ability12 = 0;
    int ability15 = 0;
    int soloType = 0;
    int weaponLevel = 0;
    int horseLevel = 0;
    int armourLevel = 0;
    int mainWeaponType = 0;
    int subWeaponType = 0;
    int id = 0;
    DuelCampRole campRole = DuelCampRole::None;
    float effect[9] = {}; // effect kinds 109..117
    int anger = 0;
    int health = 100;
    int escaped = 1;

    float effectOf(int kind) const { return kind >= 109 && kind <= 117 ? effect[kind - 109] : 0.0f; }
};

// Fills a fighter from a general's effective abilities, solo type, weapon kinds, camp and equipment effects;
// the levels of his weapon, horse and armour come from the installed gear reader (0 while none is installed).
DuelFighter duelFighterOf(const CGeneral* general);
using DuelGearReader = void (*)(const CGeneral* general, DuelFighter& fighter);
void setDuelGearReader(DuelGearReader reader);

// One round: the damage each side takes at each of the seven beats. moveA and moveB may be rewritten (a flee
// becomes fled, 8, or caught, 9). Draws in a fixed order: two critical rolls, A then B, then six hit factors
// (main A, main B, technique A, technique B, pursuit A, pursuit B).
void resolveDuelRound(const DuelFighter& a, const DuelFighter& b, int& moveA, int& moveB, int damageToFirst[7],
                      int damageToSecond[7], DuelDraws& draws = gameDuelDraws());

// The move against move multiplier: rows the attacker's move, columns the defender's; 0 outside the table.
float duelMultiplier(int attacker, int defender);
