#pragma once

class CCity;
class CGeneral;

// One army unit of a force or of a city garrison.
class CArmyUnit {
public:
    static constexpr int kNoBoat = 32;

    // Empties the numbers (soldiers, wounded, experience, morale, energy); type and generals stay.
    void clear();
    // Adds a unit of the same army type: soldiers and wounded add up, experience and morale become averages
    // weighted by soldiers plus wounded.
    void merge(const CArmyUnit& other);
    // A force's unit joins a city's garrison slot as by merge; outside the player's cities half of its
    // wounded are healed on the way in.
    static void mergeAtCity(CArmyUnit& slot, const CArmyUnit& unit, const CCity* city);

    // (A x A + D x D) x soldiers / 10000 x f, where A and D are the army type's close values for classes 1 and 2,
    // its ranged values for class 3, 0 otherwise; f = max(0.1, 1.3 x sqrt(g / 100) - 0.3) with g the main
    // general's ability (class - 1), the ability that leads that class, and f = 1 without a main general.
    int getStrength() const;

    CGeneral* getGeneral() const { return general; }
    CGeneral* getViceGeneral() const { return viceGeneral; }
    int getSoldiers() const { return soldiers; }
    int getWounded() const { return wounded; }
    int getTotalSoldiers() const { return soldiers + wounded; }

    int armyType = 0; // also names the garrison slot the unit came from
    CGeneral* general = nullptr;
    CGeneral* viceGeneral = nullptr;
    int soldiers = 0;
    int wounded = 0;
    int experience = 0;
    int morale = 0;
    int energy = 50;
    int weaponType = 0;
    int boatType = kNoBoat;
};
