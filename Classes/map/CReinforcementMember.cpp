/*
 * Builds a corps member from one army set-up record and answers the battle's questions about it.
 * The constructor copies the record's numbers and turns the two general ids into pointers once;
 * later calls read through those pointers and fall back to a fixed value when a general is null.
 * Soldiers, wounded, morale and energy are kept in the member itself, so battle changes touch no
 * general.
 */
#include "map/CReinforcementMember.h"

#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/ArmySetupFile.h"
#include "world/CCamp.h"

#include <algorithm>

namespace {

CGeneral* generalOf(int id)
{
    // A general the stage never introduced is no general: the member then fights without him.
    return id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
}

} // namespace

CReinforcementMember::CReinforcementMember(const battleArmy& record)
{
    m_unitId = record.id;
    m_weaponType = record.weaponType;
    m_boatType = record.boatType;
    m_experience = kExperience;
    m_armyTypeId = record.armyType;
    m_mainId = record.general1;
    m_viceId = record.general2;
    m_main = generalOf(record.general1);
    m_vice = generalOf(record.general2);
    // Taken from the id, not from m_main, so the event skill stands even when the general table
    // has no such general.
    m_eventSkill = EventSkillOf(record.general1);
    // A negative count in the record becomes 0 soldiers.
    m_soldiers = std::max(record.number, 0);
    m_startSoldiers = m_soldiers;
    m_morale = kMorale;
    m_energy = kEnergy;
}

int CReinforcementMember::EventSkillOf(int generalId)
{
    if (generalId >= 9605 && generalId <= 9607)
        return 115;
    if (generalId >= 9609 && generalId <= 9618)
        return 119;
    // Ids outside both ranges get none, such as 9608, which lies between them.
    return 0;
}

int CReinforcementMember::MainGeneralId() const
{
    return m_main ? m_main->getId() : 0;
}

int CReinforcementMember::ViceGeneralId() const
{
    return m_vice ? m_vice->getId() : 0;
}

int CReinforcementMember::MainAbility(int index) const
{
    return m_main ? m_main->getAbility(index) : 0;
}

int CReinforcementMember::getBestAbility(int index) const
{
    return std::max(MainAbility(index), m_vice ? m_vice->getAbility(index) : 0);
}

float CReinforcementMember::MainEquipmentEffect(int kind) const
{
    return m_main ? m_main->getEquipmentEffect(kind) : 0.0f;
}

bool CReinforcementMember::MainHasActiveSpecialAttribute(int attributeId) const
{
    return m_main && m_main->hasActiveSpecialAttribute(attributeId);
}

bool CReinforcementMember::HasCamp() const
{
    return m_main && m_main->getCamp() != nullptr;
}

bool CReinforcementMember::IsPlayerCamp() const
{
    return m_main && m_main->isInPlayerCamp();
}

void CReinforcementMember::addMorale(int n)
{
    m_morale = std::clamp(m_morale + n, 0, 120);
}

void CReinforcementMember::setMorale(int morale)
{
    // A negative value leaves the morale as it was, whereas addMorale clamps at 0.
    if (morale >= 0)
        m_morale = std::min(morale, 120);
}

void CReinforcementMember::healWounded(float fraction)
{
    if (fraction <= 0.0f || m_wounded <= 0)
        return;
    // The cast rounds down: 7 wounded at 0.5 heal 3, and a single one at 0.5 heals none. The min
    // keeps a fraction above 1 from healing more than there are.
    const int healed = std::min(m_wounded, static_cast<int>(static_cast<float>(m_wounded) * fraction));
    m_wounded -= healed;
    m_soldiers += healed;
}

int CReinforcementMember::MainSpecialSkill() const
{
    // Setting the event skill back to 0 brings the general's own skill back.
    if (m_eventSkill > 0)
        return m_eventSkill;
    return m_main ? m_main->specialskill : 0;
}

int CReinforcementMember::MainSkillLevel(int skill) const
{
    return m_main ? m_main->getSkillLevel(skill) : 0;
}

int CReinforcementMember::ViceSkillLevel(int skill) const
{
    return m_vice ? m_vice->getSkillLevel(skill) : 0;
}

int CReinforcementMember::MainSex() const
{
    return m_main ? m_main->sex : 1;
}

bool CReinforcementMember::MainCampHasTech(int tech) const
{
    const CCamp* camp = m_main ? m_main->getCamp() : nullptr;
    return camp && tech >= 0 && tech < CCamp::kTechCount && camp->hasTech(tech) != 0;
}

int CReinforcementMember::MainEquippedSetId(int slot) const
{
    const CGameItem* item = m_main && slot >= 0 && slot < 6 ? m_main->getEquippedItem(slot) : nullptr;
    return item ? item->getSetId() : 0;
}
