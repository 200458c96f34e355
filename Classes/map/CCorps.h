#pragma once

// A corps as the battle map reads it: its members in the order they joined (the first carries the
// commander mark), the general who commands it, his camp and home city, and the kind of force it is. The
// campaign's battle bridge fills one per front; tests fill them by hand. The corps does not own its members.

#include "map/BattleMapCore.h"

#include <algorithm>
#include <memory>
#include <vector>

class CCamp;
class CCity;
class CGeneral;

class CCorps {
public:
    // The force kind of a corps whose side may buy traps and barricades in a field battle.
    static constexpr int kForceKindSpecial = 3;

    // The campaign's corps own their members and write them back when they go.
    virtual ~CCorps() = default;

    CGeneral* getCommander() const { return m_commander; }
    std::vector<CCorpsMember*> m_members;
    CGeneral* m_commander = nullptr;
    CCamp* m_camp = nullptr;     // decides the technologies of the siege pieces
    CCity* m_homeCity = nullptr; // the home of the units it fields
    int m_forceKind = 0;
    // What the deployment buys with: the corps' purse, and the city of the work that brought it to the
    // battle (a siege defender pays from that city).
    int m_money = 0;
    CCity* m_workCity = nullptr;
};

// The member behind a siege piece (gate, banner, catapult, crossbow battery): troops of one army type,
// commanded by the defending corps' commander, with no general of its own.
class CWeaponMember : public CCorpsMember {
public:
    void initWeaponUnit(int soldiers, int armyType, const CCorps* corps);

    // A called machine fights under its caller's general, his abilities leading it; a siege piece has none.
    bool HasMainGeneral() const override { return Leader() != nullptr; }
    int MainGeneralId() const override { return m_leaderId; }
    int MainAbility(int index) const override;
    int getBestAbility(int index) const override { return MainAbility(index); }
    float MainEquipmentEffect(int) const override { return 0.0f; }
    bool MainHasActiveSpecialAttribute(int) const override { return false; }
    int MainEquipSkillLevel(int) const override { return 0; }
    int MainEquippedItemLevel(int) const override { return 0; }
    int getSoldiers() const override { return m_soldiers; }
    // A piece's losses are its own: a gate that takes blows gives way, a healed engine mends.
    void addSoldiers(int d) override { m_soldiers = std::max(m_soldiers + d, 0); }
    int getWounded() const override { return 0; }
    int getExperience() const override { return m_experience; }
    int getMorale() const override { return m_morale; }
    int getEnergy() const override { return m_energy; }
    int getBoatType() const override { return 0; }
    bool HasCamp() const override { return m_hasCamp; }
    bool IsPlayerCamp() const override { return false; }
    float TechPlus(int) const override { return 0.0f; }

    CGeneral* Leader() const;

    int m_soldiers = 0;
    bool m_hasCamp = false;
    CGeneral* m_corpsCommander = nullptr;
    int m_leaderId = 0; // the general a called weapon answers to; 0 for the pieces of a siege
    // A called machine takes its caller's morale and energy, with the experience of a new unit.
    int m_experience = 0;
    int m_morale = 100;
    int m_energy = 0;
};
