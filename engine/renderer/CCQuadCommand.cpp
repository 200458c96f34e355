#include "renderer/CCQuadCommand.h"

#include <vector>

namespace cocos2d {

namespace {

constexpr size_t kMaxQuads = 16384;

// Indices for quads in the corner order tl, bl, tr, br: triangles (tl, bl, tr) and (tr, bl, br). Made once
// for the most quads a command may hold, so the pointer handed to commands never moves.
unsigned short* sharedIndices()
{
    static const std::vector<unsigned short> indices = [] {
        std::vector<unsigned short> all(kMaxQuads * 6);
        for (size_t q = 0; q < kMaxQuads; ++q) {
            auto base = static_cast<unsigned short>(q * 4);
            unsigned short* i = &all[q * 6];
            i[0] = base;
            i[1] = base + 1;
            i[2] = base + 2;
            i[3] = base + 2;
            i[4] = base + 1;
            i[5] = base + 3;
        }
        return all;
    }();
    return const_cast<unsigned short*>(indices.data());
}

} // namespace

QuadCommand::QuadCommand()
{
    _type = Type::QUAD_COMMAND;
}

void QuadCommand::init(float globalOrder, GLuint textureID, GLProgramState* glProgramState, BlendFunc blendType,
                       V3F_C4B_T2F_Quad* quads, ssize_t quadCount, const Mat4& mv, uint32_t flags)
{
    // Indices are 16-bit, so one command holds at most 16384 quads.
    if (quadCount > ssize_t(kMaxQuads))
        quadCount = ssize_t(kMaxQuads);
    Triangles triangles;
    triangles.verts = reinterpret_cast<V3F_C4B_T2F*>(quads);
    triangles.vertCount = int(quadCount * 4);
    triangles.indices = sharedIndices();
    triangles.indexCount = int(quadCount * 6);
    TrianglesCommand::init(globalOrder, textureID, glProgramState, blendType, triangles, mv, flags);
    _type = Type::QUAD_COMMAND;
}

} // namespace cocos2d
