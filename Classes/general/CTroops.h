#pragma once

#include "game/CArmyUnit.h"

class CGeneral;

// A marching force as it leaves a city: its leader, up to six army units, and the money and food carried
// along. Held and copied by value.
class CTroops {
public:
    static constexpr int kMaxArmies = 6;

    // Empties the six units, the count and both generals; money and food stay (builders set them after).
    void reset();
    // Copies the unit into the next slot; false (nothing changed) when all six are in use.
    bool addArmy(const CArmyUnit& unit);

    CGeneral* getLeader() const { return leader; }
    int getCount() const { return count; }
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
    CGeneral* secondGeneral = nullptr;
    CArmyUnit armies[kMaxArmies];
    int count = 0;
    int money = 0;
    int food = 0;
};
