#pragma once

#include "city/CChosenArmy.h"
#include "general/CArmyUnit.h"

#include <array>
#include <vector>

class CCity;
class CGeneral;
struct TArmyChoice;

// The model behind the dispatch screen's rows: a working copy of the source city's garrison, indexed by army
// type, and the up to six armies drawn from it. Soldiers only move between the two, so the garrison's soldiers
// plus the armies' stay the same through every step; nothing is written back to the city.
class CDispatchComposition {
public:
    static constexpr int kMaxArmies = 6;
    static constexpr int kGarrisonSlots = 32;
    // The soldier input's least value: an army is never formed from fewer.
    static constexpr int kMinSoldiers = 100;

    // Copies garrison slots 1..31 of the city (none without one) and names each by its army type.
    void loadGarrison(CCity* source);
    CArmyUnit& entry(int armyType) { return m_garrison[static_cast<std::size_t>(armyType)]; }
    const CArmyUnit& entry(int armyType) const { return m_garrison[static_cast<std::size_t>(armyType)]; }
    // The entries an army may be formed from: types 1..31 holding at least kMinSoldiers.
    std::vector<CArmyUnit*> offeredEntries();
    int garrisonSoldiers() const;

    std::vector<CChosenArmy>& armies() { return m_armies; }
    const std::vector<CChosenArmy>& armies() const { return m_armies; }
    int count() const { return static_cast<int>(m_armies.size()); }
    bool hasRow(int row) const { return row >= 0 && row < count(); }
    CChosenArmy* army(int row) { return hasRow(row) ? &m_armies[static_cast<std::size_t>(row)] : nullptr; }
    int firstViewFlag() const { return m_armies.empty() ? 0 : m_armies.front().viewFlag; }
    void clearArmies() { m_armies.clear(); }

    // The generals picked for a row: the camp leader picked second becomes the main general. A row past the
    // list appends an army; an existing army keeps its soldiers up to the new main general's limit, or gives
    // them all back when neither general may lead its type. False when nothing was picked.
    bool applyGenerals(int row, CGeneral* first, CGeneral* second, const CGeneral* campLeader);
    // The row's army takes n soldiers of the entry's type (its old soldiers go back first); n is held to what
    // the entry then holds.
    void setUnit(int row, int armyType, int n);
    // The row's army holds n soldiers of its type; n is held to what the entry and the army hold together.
    void setSoldiers(int row, int n);
    // Gives the army's soldiers back and takes it out of the list.
    void remove(int row);
    // Empties the list and forms the camp AI's choices in order, stopping at the first the garrison cannot
    // supply; returns how many were formed.
    int compose(const std::vector<TArmyChoice>& choices);
    // Moves the first army led by his camp's leader to the front; the others keep their order.
    void moveLeaderArmyFirst();

    int soldierTotal() const;
    bool everyArmyHoldsSoldiers() const;
    int countWeaponType(int weaponType) const;
    int countBoatType(int boatType) const;
    // What the weapons and boats of the list cost the source city.
    int equipmentCost(const CCity* source) const;
    // The food the armies eat in a day.
    float dailyFood() const;

    // One weapon's price for the city (its special attribute of kind 31 lowers it).
    static int weaponCost(const CCity* source, int weaponType);
    static int boatCost(int boatType);
    // The two generals may lead the army type (a stored item is handed over when one needs it).
    static bool mayLead(CGeneral* main, CGeneral* vice, int armyType);

private:
    void giveBack(CChosenArmy& army);

    std::array<CArmyUnit, kGarrisonSlots> m_garrison{};
    std::vector<CChosenArmy> m_armies;
};
