#pragma once

class CGeneral;

// One army unit of a force or of a city garrison.
class CArmyUnit {
public:
    static constexpr int kNoBoat = 32;

    // Empties the numbers (soldiers, wounded, experience, morale, energy); type and generals stay.
    void clear();

    CGeneral* getGeneral() const { return general; }
    CGeneral* getViceGeneral() const { return viceGeneral; }
    int getSoldiers() const { return soldiers; }
    int getWounded() const { return wounded; }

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
