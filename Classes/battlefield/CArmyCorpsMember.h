#pragma once

// The battle-side record of one army unit of a campaign force: a copy of the unit that the battle map, its
// units and its AI read and change while the battle lasts, plus the member's own weapon, boat and dismount
// state. The copy's link points back at the work's unit, so the battle's results can be written into it.

#include "general/CArmyUnit.h"
#include "map/BattleMapCore.h"

class CGeneral;

class CArmyCorpsMember : public CCorpsMember {
public:
    static constexpr int kFreshValue = 100; // experience, morale and energy of a unit raised for the battle

    CArmyCorpsMember();

    // Copies the whole unit; the copy links to it and remembers its soldiers at the copy.
    void initFromUnit(CArmyUnit* unit, bool commander);
    // A new unit of n soldiers of the army type led by the general; it belongs to no work.
    void initNewUnit(CGeneral* general, int n, int armyType);
    // The same, led by the substitute general (the battle's weapon and machine units).
    void initWeaponUnit(int n, int armyType);

    // n is held to 0..soldiers; a single soldier lost is never wounded, else trunc(n x share) are.
    void takeLosses(int n, float woundedShare);
    void setDismounted() { m_dismounted = 1; }
    void addExp(int d) { m_unit.addExp(d); }
    // 0 the main general, 1 the vice general, null for any other value.
    CGeneral* getGeneral(int which) const;
    // With a vice general: he leads unless his ability is below the main general's; without: the main general
    // when his ability is above 0, else nobody.
    CGeneral* getAbilityLeader(int ability) const;
    // The main general when either general is missing, else the ability leader.
    CGeneral* getAbilityLeaderOrMain(int ability) const;
    int getTotalSoldiers() const { return m_unit.getTotalSoldiers(); }
    int getExp() const { return m_unit.exp; }
    int getWeaponType() const { return m_weaponType; }
    int getNewUnitSize() const { return m_newUnitSize; }
    int getArmyTypeId() const { return m_unit.armyType; }
    // The unit copy the battle changes; its link names the work's unit (null for a unit raised here).
    CArmyUnit& unit() { return m_unit; }
    const CArmyUnit& unit() const { return m_unit; }

    // What the battle map asks of a member.
    bool HasMainGeneral() const override { return m_unit.general != nullptr; }
    int MainGeneralId() const override;
    int ViceGeneralId() const override;
    void MarkUnitFallen() override { m_unit.state = 1; }
    void addEnergy(int d) override { m_unit.addEnergy(d); }
    // Negative values are ignored.
    void setMorale(int morale) override;
    void addSoldiers(int d) override { m_unit.addSoldiersUnchecked(d); }
    void healWounded(float fraction) override { m_unit.healWounded(fraction); }
    int MainAbility(int index) const override;
    int getBestAbility(int index) const override;
    float MainEquipmentEffect(int kind) const override;
    bool MainHasActiveSpecialAttribute(int attributeId) const override;
    int MainEquipSkillLevel(int) const override { return 0; }
    int MainEquippedItemLevel(int slot) const override;
    int getEnergy() const override { return m_unit.energy; }
    void addMorale(int n) override { m_unit.addMorale(n); }
    // Energy = morale, when the member's battle unit is set up.
    void resetEnergy() override { m_unit.energy = m_unit.morale; }
    int MainSpecialSkill() const override;
    void SetMainSpecialSkill(int row) override;
    int MainSkillLevel(int skill) const override;
    int ViceSkillLevel(int skill) const override;
    int MainSex() const override;
    bool MainCampHasTech(int tech) const override;
    int MainEquippedSetId(int slot) const override;
    // The work's unit the copy was made from: the fight's statistics count its kills and captures by it.
    CArmyUnit* armyUnit() const override { return m_unit.link; }
    int getSoldiers() const override { return m_unit.soldiers; }
    int getWounded() const override { return m_unit.wounded; }
    int getExperience() const override { return m_unit.exp; }
    int getMorale() const override { return m_unit.morale; }
    int getBoatType() const override { return m_unit.boatType; }
    bool HasCamp() const override;
    bool IsPlayerCamp() const override;
    float TechPlus(int type) const override;

private:
    void raise(CGeneral* general, int n, int armyType);

    CArmyUnit m_unit;
    int m_newUnitSize = 0;
    int m_battleSkill = 0; // the skill the battle gave the main general, 0 none
};
