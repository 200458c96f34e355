#pragma once

#include "renderer/CCTrianglesCommand.h"

namespace cocos2d {

// Quads (two triangles each) drawn as triangles; the indices are shared by all quad commands.
class QuadCommand : public TrianglesCommand {
public:
    QuadCommand();

    void init(float globalOrder, GLuint textureID, GLProgramState* glProgramState, BlendFunc blendType,
              V3F_C4B_T2F_Quad* quads, ssize_t quadCount, const Mat4& mv, uint32_t flags);

    const V3F_C4B_T2F_Quad* getQuads() const { return reinterpret_cast<const V3F_C4B_T2F_Quad*>(_triangles.verts); }
    ssize_t getQuadCount() const { return _triangles.vertCount / 4; }
};

} // namespace cocos2d
