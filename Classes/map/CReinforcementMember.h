#pragma once

// A corps member made from an army set-up record: the prepared forces a battle event brings onto the map.
// Its generals are looked up by id in the general table; it belongs to no campaign army, so nothing is
// written back when the battle ends. On the map it loses soldiers, gains wounded and changes morale and energy
// as any unit does.

#include "map/BattleMapCore.h"

#include <algorithm>

class CGeneral;
struct battleArmy;

class CReinforcementMember : public CCorpsMember {
public:
    static constexpr int kExperience = 100;
    static constexpr int kMorale = 100;
    static constexpr int kEnergy = 100;

    explicit CReinforcementMember(const battleArmy& record);

    bool HasMainGeneral() const override { return m_main != nullptr; }
    int MainGeneralId() const override;
    int ViceGeneralId() const override;
    int MainAbility(int index) const override;
    int getBestAbility(int index) const override;
    float MainEquipmentEffect(int kind) const override;
    bool MainHasActiveSpecialAttribute(int attributeId) const override;
    int MainEquipSkillLevel(int) const override { return 0; }
    int MainEquippedItemLevel(int) const override { return 0; }
    int getSoldiers() const override { return m_soldiers; }
    int getWounded() const override { return m_wounded; }
    void addSoldiers(int d) override { m_soldiers = std::max(m_soldiers + d, 0); }
    void addWounded(int n) override { m_wounded = std::max(m_wounded + n, 0); }
    void healWounded(float fraction) override;
    void setMorale(int morale) override;
    void addEnergy(int d) override { m_energy = std::clamp(m_energy + d, 0, 100); }
    int getExperience() const override { return m_experience; }
    int getMorale() const override { return m_morale; }
    int getBoatType() const override { return m_boatType; }
    bool HasCamp() const override;
    bool IsPlayerCamp() const override;
    float TechPlus(int) const override { return 0.0f; }
    int getEnergy() const override { return m_energy; }
    void addMorale(int n) override;
    void resetEnergy() override { m_energy = m_morale; }
    // The event's skill when it gives one, else the main general's own.
    int MainSpecialSkill() const override;
    void SetMainSpecialSkill(int row) override { m_eventSkill = row; }
    int MainSkillLevel(int skill) const override;
    int ViceSkillLevel(int skill) const override;
    int MainSex() const override;
    bool MainCampHasTech(int tech) const override;
    int MainEquippedSetId(int slot) const override;

    // The special skill the main general is given for the event (0 none): 115 for the three guardians, 119
    // for the ten elite captains of the event's roster.
    static int EventSkillOf(int generalId);

    int m_unitId = 0;
    int m_soldiers = 0;
    int m_wounded = 0;
    int m_startSoldiers = 0; // the second soldier field of the army unit
    int m_boatType = 0;
    int m_experience = 0;
    int m_morale = 0;
    int m_energy = 0;
    int m_eventSkill = 0;
    int m_mainId = 0; // the ids the record names, whether or not the general table holds them
    int m_viceId = 0;
    CGeneral* m_main = nullptr;
    CGeneral* m_vice = nullptr;
};
