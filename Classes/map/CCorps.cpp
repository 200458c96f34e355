/*
 * Fills the member behind a machine or siege piece from its corps, and looks its leader up by id
 * at each question.
 */
#include "map/CCorps.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"

void CWeaponMember::initWeaponUnit(int soldiers, int armyType, const CCorps* corps)
{
    m_soldiers = soldiers;
    m_armyTypeId = armyType;
    m_corpsCommander = corps ? corps->getCommander() : nullptr;
    m_hasCamp = corps && corps->m_camp;
}

CGeneral* CWeaponMember::Leader() const
{
    // An id of 0 or below means no leader, and abilities then read 0.
    return m_leaderId > 0 ? CGeneralManager::getInstance()->getGeneral(m_leaderId) : nullptr;
}

int CWeaponMember::MainAbility(int index) const
{
    const CGeneral* leader = Leader();
    return leader ? leader->getAbility(index) : 0;
}
