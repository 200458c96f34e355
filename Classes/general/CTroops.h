#pragma once

#include "general/CArmyUnit.h"

class CGeneral;

// A marching force: its leader, an adviser, up to six army units (always the first count slots) and the money
// and food carried along. Held and copied whole by value, also into the callbacks that carry it.
class CTroops {
public:
    static constexpr int kMaxArmies = 6;

    // Empties the six units, the count, the leader and the adviser; money and food stay (builders set them after).
    void reset();
    // Copies the unit into the next slot; false (nothing changed) when all six are in use.
    bool addArmy(const CArmyUnit& unit);

    CGeneral* getLeader() const { return leader; }
    CGeneral* getAdviser() const { return adviser; }
    int getCount() const { return count; }
    // count held within 0..6, for loops over the slots in use.
    int usedCount() const;
    // One for each main general and each vice general of the units in use.
    int countGenerals() const;
    int getSoldierTotal() const;
    int getSoldierCount() const { return getSoldierTotal(); }
    int getWoundedTotal() const;
    int countUnitsWithWeapon(int weaponType) const;
    int countUnitsWithBoat(int boatType) const;
    // The generals the leader's work has captured; 0 without a leader.
    int getPrisonerCount() const;

    CGeneral* leader = nullptr;
    CGeneral* adviser = nullptr; // saved as brainman
    CArmyUnit units[kMaxArmies];
    int count = 0;
    int money = 0;
    int food = 0;
};
