/*
 * Ties units to the links that refer to them. A link enters itself in its unit's m_links, and the
 * unit's destructor clears every link still entered there, so a holder finds null instead of a
 * dead pointer. A unit owns its buffs until RemoveBuff hands them to the pool. The current map
 * layer is one shared pointer, null until set.
 */
#include "map/BattleMapCore.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"

#include <algorithm>

CUnitLink& CUnitLink::operator=(const CUnitLink& other)
{
    if (this != &other)
        Link(other.Get());
    return *this;
}

void CUnitLink::Link(CMapSprite* unit)
{
    if (m_unit == unit)
        return;
    // The old unit must forget this link first; otherwise its destructor would later null a link
    // that already points to another unit.
    if (m_unit) {
        auto& links = m_unit->m_links;
        links.erase(std::remove(links.begin(), links.end(), this), links.end());
    }
    m_unit = unit;
    if (m_unit)
        m_unit->m_links.push_back(this);
}

CMapSprite::~CMapSprite()
{
    for (CUnitLink* link : m_links)
        link->m_unit = nullptr;
    for (CBuffer* buff : m_buffs)
        delete buff;
}

void CMapSprite::AddBuff(CBuffer* buff)
{
    if (buff)
        m_buffs.push_back(buff);
}

int CMapSprite::RemoveBuff(int type)
{
    int removed = 0;
    for (auto it = m_buffs.begin(); it != m_buffs.end();) {
        if ((*it)->m_type != type) {
            ++it;
            continue;
        }
        CBuffer* buff = *it;
        // Taken out of the list before the hand-over, so the destructor cannot delete a buff the
        // pool now holds.
        it = m_buffs.erase(it);
        CMapObjectPool::getInstance()->releaseBuff(buff);
        ++removed;
    }
    return removed;
}

bool CMapSprite::CarriesBuff(int type) const
{
    return std::any_of(m_buffs.begin(), m_buffs.end(), [type](const CBuffer* b) { return b->m_type == type; });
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
    if (m_tile && m_tile->terrain == kTerrainWater && m_boatType > 0)
        return m_boatType;
    return m_armyType;
}

const TBattleSkill* CMapSprite::GetActionSkill(int, const CMapTile*) const
{
    return nullptr;
}

namespace {
IMapLayerQueries* g_currentLayer = nullptr;
}

IMapLayerQueries* CurrentMapLayer()
{
    return g_currentLayer;
}

void SetCurrentMapLayer(IMapLayerQueries* layer)
{
    g_currentLayer = layer;
}
