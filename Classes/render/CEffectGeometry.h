#pragma once

#include <cstdint>

#include "render/CResourceObject.h"

#include <vector>

class CEffectShader;

// One vertex of the map's effect geometry: position, colour and texture coordinates, nine floats that GL reads
// straight from the array with a stride of 36 bytes.
struct TEffectVertex {
    float x = 0, y = 0, z = 0;
    float r = 1, g = 1, b = 1, a = 1;
    float u = 0, v = 0;
};
static_assert(sizeof(TEffectVertex) == 36, "GL reads the vertices with a stride of 36 bytes");

// A vertex list drawn in one GL call with an effect shader. The vertices stay in client memory (streamed
// through a buffer object on a core-profile context), so a geometry holds no GL object and survives a context
// change.
class CEffectGeometry : public CResourceObject {
public:
    enum Primitive { kLineStrip = 0, kTriangles = 1, kTriangleStrip = 2 };

    // Replaces the vertices by count vertices of the array; a count of 0 or less empties it. The array keeps
    // its capacity, so a geometry rebuilt every frame allocates only when it grows past its largest size.
    void setVertices(const TEffectVertex* vertices, int count);
    const std::vector<TEffectVertex>& vertices() const { return m_vertices; }
    int vertexCount() const { return m_vertexCount; }
    std::size_t capacity() const { return m_vertices.capacity(); }

    // Points the shader's position, colour and texture-coordinate inputs at the vertices; 1 (and no call)
    // when the geometry is empty, else 0.
    int bindAttributes(const CEffectShader* shader) const;
    // Draws every vertex as the primitive; 1 (and nothing drawn) when empty, else 0.
    int draw(int primitive) const;
    void endDraw() const {}
    // Context hooks of the registry walks: nothing to do for vertices kept in client memory.
    void unload() {}
    void reload() {}

private:
    int m_vertexCount = 0;
    std::vector<TEffectVertex> m_vertices;
};

// The six vertices of a rectangle as two triangles (top-left, top-right, bottom-right, bottom-right,
// bottom-left, top-left) at depth z in one colour, each corner with the matching corner of the texture
// rectangle (uLeft, vTop)-(uRight, vBottom).
struct TEffectQuad {
    float left, top, right, bottom, z;
    float r, g, b, a;
    float uLeft, vTop, uRight, vBottom;
};
void buildEffectQuad(const TEffectQuad& quad, TEffectVertex out[6]);

// An empty geometry outside every registry (the card areas make theirs so); deleteEffectGeometry ignores null.
CEffectGeometry* newEffectGeometry();
void deleteEffectGeometry(CEffectGeometry* geometry);

// While a key is being signed, geometries draw nothing: what each draw would show (its shader's values and its
// vertices) is folded into the key instead, so that a screen drawn with its own GL command can tell whether
// its next frame would be the same picture. Not nested.
void beginEffectSigning(std::uint64_t& key);
void endEffectSigning();
bool effectSigning();
