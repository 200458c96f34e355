#pragma once

#include "bigmap/BigMapQuads.h"

#include <array>

class CBigMapShader;
class CEffectGeometry;

// Eighteen pictures of the map icon atlas at fixed places of the big map, apart from cities and generals.
class CBigMapMarkers {
public:
    static constexpr int kCount = 18;
    static constexpr float kWidth = 55.f;
    static constexpr float kHeight = 95.f;

    static CBigMapMarkers* getInstance();

    // Creates the geometries that are missing and fills all of them.
    void build();
    // The markers in view, with the map icon atlas; returns how many were drawn.
    int draw(CBigMapShader* shader) const;
    void release();

    const CEffectGeometry* geometry(int i) const { return m_geometries[static_cast<std::size_t>(i)]; }
    // The extent of marker i in map pixels, written by build.
    static const BigMapRect& extent(int i);

private:
    CBigMapMarkers() = default;
    std::array<CEffectGeometry*, kCount> m_geometries{};
};
