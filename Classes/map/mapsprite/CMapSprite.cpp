/*
 * Numbers units from one shared counter as they are built, and answers questions about a unit's
 * corps through its member pointer, with 0 when it has none.
 */
#include "map/BattleMapCore.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"

#include <algorithm>

namespace {

int g_nextSerial = 0;

} // namespace

int& nextUnitSerial()
{
    return g_nextSerial;
}

void setNextUnitSerial(int serial)
{
    g_nextSerial = serial;
}

CMapSprite::CMapSprite()
{
    m_serial = g_nextSerial++;
    m_unitId = m_serial;
}

// A copy keeps the source's serial and unit id; the counter does not advance.
CMapSprite::CMapSprite(const CMapSprite& other) = default;

CMapSprite::~CMapSprite()
{
    ReleaseLinks();
}

int CMapSprite::MainGeneralId() const
{
    return m_member ? m_member->MainGeneralId() : 0;
}

int CMapSprite::Soldiers() const
{
    return m_member ? m_member->getSoldiers() : 0;
}

int CMapSprite::GetCommandValue() const
{
    return m_member ? std::max(0, m_member->getBestAbility(14)) : 0;
}

int CMapSprite::EffectiveArmyType() const
{
    // Off water, or with no boat type, the land type counts.
    if (m_tile && m_tile->terrain == kTerrainWater && m_boatType > 0)
        return m_boatType;
    return m_armyType;
}

int CCorpsMember::getBestSkillLevel(int skill) const
{
    return std::max(MainSkillLevel(skill), ViceSkillLevel(skill));
}

