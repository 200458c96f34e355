/*
 * Keeps a private copy of an army unit and answers the battle's questions from it. Losses and
 * morale change the copy, while the generals are shared by pointer, so their abilities, items and
 * skills are read as they stand at the call. A member starts either as a copy linked to its source
 * or through raise as a fresh unit. Getters that go through a general return a fixed value when he
 * is missing, so callers need no check of their own.
 */
#include "battlefield/CArmyCorpsMember.h"

#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"

#include <algorithm>

CArmyCorpsMember::CArmyCorpsMember()
{
    m_unit.boatType = CArmyUnit::kNoBoat;
    m_weaponType = 0;
}

void CArmyCorpsMember::initFromUnit(CArmyUnit* unit, bool commander)
{
    if (unit == nullptr)
        return;
    m_unit = *unit;
    // Must follow the whole copy, which brought the source's own link along with the other fields.
    m_unit.link = unit;
    m_unit.startSoldiers = unit->soldiers;
    m_armyTypeId = unit->armyType;
    m_weaponType = unit->weaponType;
    m_commander = commander ? 1 : 0;
}

void CArmyCorpsMember::raise(CGeneral* general, int n, int armyType)
{
    // Starting from a new unit sets every field not assigned below back to its default, so nothing
    // of an earlier unit stays behind.
    m_unit = CArmyUnit();
    m_unit.general = general;
    m_unit.armyType = armyType;
    m_unit.soldiers = n;
    m_unit.startSoldiers = n;
    m_unit.exp = kFreshValue;
    m_unit.morale = kFreshValue;
    m_unit.energy = kFreshValue;
    m_armyTypeId = armyType;
    m_newUnitSize = n;
    m_commander = 0;
}

void CArmyCorpsMember::initNewUnit(CGeneral* general, int n, int armyType)
{
    raise(general, n, armyType);
}

void CArmyCorpsMember::initWeaponUnit(int n, int armyType)
{
    raise(CGeneralManager::getInstance()->getPlaceholderGeneral(), n, armyType);
}

void CArmyCorpsMember::takeLosses(int n, float woundedShare)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With 500 soldiers, n = 700 and share 0.25, n becomes 500, 125 are added to the wounded and
    // no soldiers remain.
    n = std::clamp(n, 0, std::max(0, m_unit.soldiers));
    if (n != 1)
        m_unit.wounded += static_cast<int>(static_cast<float>(n) * woundedShare);
    m_unit.soldiers -= n;
}

CGeneral* CArmyCorpsMember::getGeneral(int which) const
{
    if (which == 0)
        return m_unit.general;
    if (which == 1)
        return m_unit.viceGeneral;
    return nullptr;
}

// With a vice general present somebody is always returned, even at ability 0. Without one the
// result can be null, so callers must check it.
CGeneral* CArmyCorpsMember::getAbilityLeader(int ability) const
{
    CGeneral* main = m_unit.general;
    CGeneral* vice = m_unit.viceGeneral;
    if (vice != nullptr) {
        // Ties go to the vice general: the main general leads only where he is plainly better.
        if (main != nullptr && vice->getAbility(ability) < main->getAbility(ability))
            return main;
        return vice;
    }
    return main != nullptr && main->getAbility(ability) > 0 ? main : nullptr;
}

// Differs from getAbilityLeader when one general is missing: a main general with ability 0 is
// still returned, and a vice general alone gives null.
CGeneral* CArmyCorpsMember::getAbilityLeaderOrMain(int ability) const
{
    if (m_unit.general == nullptr || m_unit.viceGeneral == nullptr)
        return m_unit.general;
    return getAbilityLeader(ability);
}

void CArmyCorpsMember::setMorale(int morale)
{
    if (morale >= 0)
        m_unit.morale = morale;
}

int CArmyCorpsMember::MainGeneralId() const
{
    return m_unit.general ? m_unit.general->getId() : 0;
}

int CArmyCorpsMember::ViceGeneralId() const
{
    return m_unit.viceGeneral ? m_unit.viceGeneral->getId() : 0;
}

int CArmyCorpsMember::MainAbility(int index) const
{
    return m_unit.general ? m_unit.general->getAbility(index) : 0;
}

int CArmyCorpsMember::getBestAbility(int index) const
{
    const int vice = m_unit.viceGeneral ? m_unit.viceGeneral->getAbility(index) : 0;
    // The 0 in the list keeps the result from going negative, whatever the two abilities are.
    return std::max({MainAbility(index), vice, 0});
}

float CArmyCorpsMember::MainEquipmentEffect(int kind) const
{
    return m_unit.general ? m_unit.general->getEquipmentEffect(kind) : 0.0f;
}

bool CArmyCorpsMember::MainHasActiveSpecialAttribute(int attributeId) const
{
    return m_unit.general && m_unit.general->hasActiveSpecialAttribute(attributeId);
}

int CArmyCorpsMember::MainEquippedItemLevel(int slot) const
{
    // The slot is checked before the general is asked, so a slot out of range reads as level 0,
    // the same as an empty one.
    const CGameItem* item =
        m_unit.general && slot >= 0 && slot < CGeneral::kEquipSlots ? m_unit.general->getEquippedItem(slot) : nullptr;
    return item ? item->getLevel() : 0;
}

int CArmyCorpsMember::MainSpecialSkill() const
{
    // Values of 0 or less count as no battle skill, so setting 0 brings the general's own skill
    // back.
    if (m_battleSkill > 0)
        return m_battleSkill;
    return m_unit.general ? m_unit.general->specialskill : 0;
}

void CArmyCorpsMember::SetMainSpecialSkill(int row)
{
    // The battle's change lasts for the battle: the general's own record keeps his skill.
    m_battleSkill = row;
}

int CArmyCorpsMember::MainSkillLevel(int skill) const
{
    return m_unit.general ? m_unit.general->getSkillLevelForUse(skill) : 0;
}

int CArmyCorpsMember::ViceSkillLevel(int skill) const
{
    return m_unit.viceGeneral ? m_unit.viceGeneral->getSkillLevelForUse(skill) : 0;
}

int CArmyCorpsMember::MainSex() const
{
    // A missing general reads as 1 here, not as 0 like in the other integer getters.
    return m_unit.general ? m_unit.general->sex : 1;
}

bool CArmyCorpsMember::MainCampHasTech(int tech) const
{
    const CCamp* camp = m_unit.general ? m_unit.general->getCamp() : nullptr;
    // The range check comes before hasTech, so an unknown tech number simply reads as not owned.
    return camp && tech >= 0 && tech < CCamp::kTechCount && camp->hasTech(tech) != 0;
}

int CArmyCorpsMember::MainEquippedSetId(int slot) const
{
    const CGameItem* item =
        m_unit.general && slot >= 0 && slot < CGeneral::kEquipSlots ? m_unit.general->getEquippedItem(slot) : nullptr;
    // Set id 0 stands for an empty slot, a slot out of range and a missing general alike.
    return item ? item->getSetId() : 0;
}

bool CArmyCorpsMember::HasCamp() const
{
    return m_unit.general && m_unit.general->getCamp() != nullptr;
}

bool CArmyCorpsMember::IsPlayerCamp() const
{
    return m_unit.general && m_unit.general->isInPlayerCamp();
}

float CArmyCorpsMember::TechPlus(int type) const
{
    const CCamp* camp = m_unit.general ? m_unit.general->getCamp() : nullptr;
    // Without a camp the bonus is 0, which adds nothing to a sum.
    return camp ? camp->getTechPlus(type) : 0.0f;
}
