#pragma once

#include <cstdint>
#include <map>
#include <memory>

class CEffectGeometry;

// The geometries of one map's effect renderer, by key. The registry owns them until they are released.
class CGeometryRegistry {
public:
    CGeometryRegistry();
    ~CGeometryRegistry();
    CGeometryRegistry(const CGeometryRegistry&) = delete;
    CGeometryRegistry& operator=(const CGeometryRegistry&) = delete;

    // Registers the geometry (the registry takes it) and writes its key.
    CEffectGeometry* add(std::unique_ptr<CEffectGeometry> geometry);
    // Unregisters and deletes the geometry; nothing for one the registry does not hold.
    static void release(CGeometryRegistry* registry, CEffectGeometry* geometry);
    // Deletes every geometry; pointers handed out before are dangling afterwards.
    void clear();
    std::size_t size() const { return m_geometries.size(); }
    bool holds(const CEffectGeometry* geometry) const;

private:
    std::map<std::int32_t, std::unique_ptr<CEffectGeometry>> m_geometries;
    std::int32_t m_nextKey = 1;
};

// A new empty geometry registered in the registry.
CEffectGeometry* createRegisteredGeometry(CGeometryRegistry* registry);
CGeometryRegistry* getBigMapGeometries();
CGeometryRegistry* getBattleMapGeometries();
