#pragma once

class CArmyType;
class CGeneral;

// One body of soldiers of one army type: a slot of a city's garrison, a unit of a marching force or of a battle
// corps. A plain record copied by value; what it does to its own numbers is defined beside it
// (general/CArmyUnit.cpp); its strength figures under a general are the rules' (game/CArmyUnitPowers.h).
class CArmyUnit {
public:
    static constexpr int kNoBoat = 32;
    static constexpr int kMaxExp = 1000;
    static constexpr int kMaxMorale = 120;
    // Training and merging hold morale within this.
    static constexpr int kMaxTrainedMorale = 100;
    // A save admits morale up to this wherever a unit stands (a garrison or a march): some rules raise it past
    // kMaxMorale, and a unit that marched out with it must load back with it.
    static constexpr int kMaxSavedMorale = 1000;
    static constexpr int kMaxEnergy = 100;
    // Soldiers and wounded each, wherever a unit stands: what a city can store. The rules that add to them stop
    // there and a save's readers keep it, so the sums over a garrison or a force stay far inside an int.
    static constexpr int kMaxSoldiers = 99999999;
    static constexpr int kNameSize = 64;

    void addEnergy(int d);
    void addExp(int d);
    void addMorale(int d);
    void addTrainedMorale(int d);
    void addSoldiers(int d);
    // The battle map may take a unit below zero for a moment; nobody else should.
    void addSoldiersUnchecked(int d) { soldiers += d; }
    void addWounded(int d);
    // Empties the numbers (soldiers, wounded, experience, morale, energy); type and generals stay.
    void clear();

    CGeneral* getGeneral() const { return general; }
    void setGeneral(CGeneral* g) { general = g; }
    CGeneral* getViceGeneral() const { return viceGeneral; }
    void setViceGeneral(CGeneral* g) { viceGeneral = g; }
    int getSoldiers() const { return soldiers; }
    void setSoldiers(int n) { soldiers = n; }
    int getWounded() const { return wounded; }
    void setWounded(int n) { wounded = n; }
    void setNoSupply(int flag) { noSupply = flag; }
    bool isNoSupply() const { return noSupply != 0; }
    int getTotalSoldiers() const { return soldiers + wounded; }
    // The army type record of armyType, or null when the table has none.
    const CArmyType* getArmyType() const;

    // (A x A + D x D) x soldiers / 10000 x f, where A and D are the army type's close values for classes 1 and 2,
    // its ranged values for class 3, 0 otherwise; f = max(0.1, 1.3 x sqrt(g / 100) - 0.3) with g the main
    // general's ability (class - 1), and f = 1 without a main general.
    int getStrength() const;
    // Adds a unit of the same army type (another type changes nothing): soldiers and wounded add up, experience
    // and morale become averages weighted by soldiers plus wounded before the merge.
    void merge(const CArmyUnit& other);
    // A unit entering a city slot as by merge; outside the player's cities half of its wounded heal on entry.
    static void mergeAtCity(CArmyUnit& slot, const CArmyUnit& unit, bool intoPlayerCity);
    // Heals trunc(wounded x fraction) and remembers how many in healed.
    void healWounded(float fraction);
    // The battle copy and the work's unit mirror each other while a battle-map fight lasts.
    void refreshFromLink();
    void writeBack();

    int deserters = 0; // lost by desertion on the last day without food; the battle map shows it once
    int healed = 0;
    int noSupply = 0;
    int setupId = 0; // entry of the scripted battle set-up that made the unit, 0 otherwise
    char name[kNameSize] = {};
    int armyType = 0; // army type number (0 is the blank type); also names the garrison slot
    // The camp and city a list shows the unit under; screens stamp them before listing garrison slots (-1 none).
    int campId = -1;
    int cityId = -1;
    int weaponType = 0;
    int boatType = kNoBoat;
    CGeneral* general = nullptr;
    CGeneral* viceGeneral = nullptr;
    int state = 0; // 1 once routed or destroyed in the current fight
    int soldiers = 0;
    int wounded = 0;
    int startSoldiers = 0;
    int exp = 0;
    int morale = 0;
    int energy = 50;
    CArmyUnit* link = nullptr;
    // What the auto-battle screen writes before listing the unit: 1 for a unit of the reinforcements, and 1
    // when its main general does not lead the force it belongs to. They pick the unit's picture in the list.
    int listSide = 0;
    int notLeaderUnit = 0;
};
