#pragma once

#include <map>
#include <memory>

class CEffectGeometry;

// The geometries of one scene, by identity. The registry owns them until they are released or it is cleared,
// so that a scene gives back everything it drew with at once when it closes.
class CGeometryRegistry {
public:
    CGeometryRegistry();
    ~CGeometryRegistry();
    CGeometryRegistry(const CGeometryRegistry&) = delete;
    CGeometryRegistry& operator=(const CGeometryRegistry&) = delete;

    // Registers the geometry (the registry takes it).
    CEffectGeometry* add(std::unique_ptr<CEffectGeometry> geometry);
    // Unregisters and deletes a geometry of this registry. A geometry of another registry is a caller's fault
    // that would leak it: asserted in debug builds, logged otherwise, and left where it is. A geometry in no
    // registry (released before, or gone with a clear) is a quiet no-op; the pointer is never read.
    void release(CEffectGeometry* geometry);
    static void release(CGeometryRegistry* registry, CEffectGeometry* geometry);
    // Deletes every geometry and empties the registry.
    void clear();
    // The context hooks of every geometry, in key order.
    void unloadAll();
    void reloadAll();

    std::size_t size() const { return m_geometries.size(); }
    bool holds(const CEffectGeometry* geometry) const;

private:
    std::map<const CEffectGeometry*, std::unique_ptr<CEffectGeometry>> m_geometries;
};

// A new empty geometry registered in the registry (null without one).
CEffectGeometry* createRegisteredGeometry(CGeometryRegistry* registry);
CGeometryRegistry* getBattleMapGeometries();
CGeometryRegistry* getBigMapGeometries();
CGeometryRegistry* getCitySceneGeometries();
CGeometryRegistry* getLeafCardGeometries();
CGeometryRegistry* getAutoBattleGeometries();
