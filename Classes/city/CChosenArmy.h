#pragma once

#include "general/CArmyUnit.h"

class CGeneral;

// One army of the force being composed on the dispatch screen: its two generals, the soldiers it takes from
// the working garrison, and the weapon and boat it carries. The list order is the row order.
struct CChosenArmy {
    static constexpr int kNoWeapon = 0;

    CGeneral* general = nullptr; // never null in a listed army
    CGeneral* viceGeneral = nullptr;
    // A copy of the garrison entry of its army type with its own soldiers; type 0 until a type is chosen.
    CArmyUnit unit;
    int weaponType = kNoWeapon;        // 0, or army type 38, 39 or 40
    int boatType = CArmyUnit::kNoBoat; // 32, or army type 33, 34 or 35
    int viewFlag = 0;                  // 0 the row shows abilities, 1 the combat values
    int reserve = 0;
};
