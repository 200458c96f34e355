/*
 * Owns geometries in a map keyed by their own address, so the raw pointer returned by add is also
 * the handle for release. Each registry enters itself in a file-wide list while it lives, and
 * release searches that list to tell a geometry held by another registry from one held nowhere.
 * The scene getters at the end make their registry on the first call and return the same one
 * afterwards.
 */
#include "render/CGeometryRegistry.h"

#include "render/CEffectGeometry.h"

#include "base/CCConsole.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace {

// Every live registry, so that a release into the wrong one can be told from a release of nothing.
std::vector<const CGeometryRegistry*>& liveRegistries()
{
    // Built on first use, so a registry constructed during the static initialization of another
    // source file still finds the list ready.
    static std::vector<const CGeometryRegistry*> registries;
    return registries;
}

} // namespace

CGeometryRegistry::CGeometryRegistry()
{
    liveRegistries().push_back(this);
}

CGeometryRegistry::~CGeometryRegistry()
{
    auto& live = liveRegistries();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

CEffectGeometry* CGeometryRegistry::add(std::unique_ptr<CEffectGeometry> geometry)
{
    // The address is read before the move empties the unique_ptr. A null geometry is not stored
    // and comes back as null.
    CEffectGeometry* added = geometry.get();
    if (added)
        m_geometries[added] = std::move(geometry);
    return added;
}

void CGeometryRegistry::release(CEffectGeometry* geometry)
{
    auto found = m_geometries.find(geometry);
    if (found != m_geometries.end()) {
        m_geometries.erase(found);
        return;
    }
    for (const CGeometryRegistry* other : liveRegistries()) {
        if (other != this && other->holds(geometry)) {
            cocos2d::log("CGeometryRegistry::release: the geometry belongs to another scene's registry");
            assert(!"a geometry released into another scene's registry");
            return;
        }
    }
}

void CGeometryRegistry::release(CGeometryRegistry* registry, CEffectGeometry* geometry)
{
    if (registry)
        registry->release(geometry);
}

void CGeometryRegistry::clear()
{
    m_geometries.clear();
}

void CGeometryRegistry::unloadAll()
{
    // The loop walks the live map, so a geometry's unload must not release that geometry from this
    // registry.
    for (auto& [key, geometry] : m_geometries)
        geometry->unload();
}

void CGeometryRegistry::reloadAll()
{
    for (auto& [key, geometry] : m_geometries)
        geometry->reload();
}

bool CGeometryRegistry::holds(const CEffectGeometry* geometry) const
{
    return geometry && m_geometries.count(geometry) != 0;
}

CEffectGeometry* createRegisteredGeometry(CGeometryRegistry* registry)
{
    return registry ? registry->add(std::make_unique<CEffectGeometry>()) : nullptr;
}

// The registry is made with new and not destroyed at program exit, so a getter still works while
// other static objects are being torn down.
#define VARKELM_SCENE_REGISTRY(getter)                                                                                 \
    CGeometryRegistry* getter()                                                                                        \
    {                                                                                                                  \
        static CGeometryRegistry* registry = new CGeometryRegistry();                                                  \
        return registry;                                                                                               \
    }

VARKELM_SCENE_REGISTRY(getBattleMapGeometries)
VARKELM_SCENE_REGISTRY(getBigMapGeometries)
VARKELM_SCENE_REGISTRY(getCitySceneGeometries)
VARKELM_SCENE_REGISTRY(getLeafCardGeometries)
VARKELM_SCENE_REGISTRY(getAutoBattleGeometries)

#undef VARKELM_SCENE_REGISTRY
