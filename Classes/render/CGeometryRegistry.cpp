#include "render/CGeometryRegistry.h"

#include "render/CEffectGeometry.h"

CGeometryRegistry::CGeometryRegistry() = default;
CGeometryRegistry::~CGeometryRegistry() = default;

CEffectGeometry* CGeometryRegistry::add(std::unique_ptr<CEffectGeometry> geometry)
{
    CEffectGeometry* added = geometry.get();
    added->key = m_nextKey++;
    m_geometries[added->key] = std::move(geometry);
    return added;
}

void CGeometryRegistry::release(CGeometryRegistry* registry, CEffectGeometry* geometry)
{
    if (registry && registry->holds(geometry))
        registry->m_geometries.erase(geometry->key);
}

void CGeometryRegistry::clear()
{
    m_geometries.clear();
}

bool CGeometryRegistry::holds(const CEffectGeometry* geometry) const
{
    if (!geometry)
        return false;
    auto found = m_geometries.find(geometry->key);
    return found != m_geometries.end() && found->second.get() == geometry;
}

CEffectGeometry* createRegisteredGeometry(CGeometryRegistry* registry)
{
    return registry ? registry->add(std::make_unique<CEffectGeometry>()) : nullptr;
}

CGeometryRegistry* getBigMapGeometries()
{
    static CGeometryRegistry registry;
    return &registry;
}

CGeometryRegistry* getBattleMapGeometries()
{
    static CGeometryRegistry registry;
    return &registry;
}
