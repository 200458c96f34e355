#pragma once

#include "render/CResourceObject.h"

#include <vector>

class CEffectShader;

// One vertex of the map's effect geometry: position, colour and texture coordinates, nine floats.
struct TEffectVertex {
    float x = 0, y = 0, z = 0;
    float r = 1, g = 1, b = 1, a = 1;
    float u = 0, v = 0;
};

// A vertex list drawn by the map's effect renderer with an effect shader.
class CEffectGeometry : public CResourceObject {
public:
    enum Primitive { kLineStrip = 0, kTriangles = 1, kTriangleStrip = 2 };

    // Replaces the vertices by count vertices of the array.
    void setVertices(const TEffectVertex* vertices, int count);
    const std::vector<TEffectVertex>& vertices() const { return m_vertices; }

    // Points the shader's position, colour and texture-coordinate inputs at the vertices; nothing when empty.
    void bindAttributes(CEffectShader* shader) const;
    // Draws every vertex as the primitive.
    void draw(int primitive) const;
    void endDraw() const {}

private:
    std::vector<TEffectVertex> m_vertices;
};
