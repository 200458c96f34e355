#pragma once

#include <cstddef>

#include "base/ccTypes.h"
#include "renderer/CCRenderCommand.h"

namespace cocos2d {

class GLProgramState;

// Textured, coloured triangles in node space. Consecutive commands with the same texture, program state and
// blend function are merged into one draw call; the renderer moves their vertices into world space.
class TrianglesCommand : public RenderCommand {
public:
    struct Triangles {
        V3F_C4B_T2F* verts = nullptr;
        unsigned short* indices = nullptr;
        int vertCount = 0;
        int indexCount = 0;
    };

    TrianglesCommand();

    void init(float globalOrder, GLuint textureID, GLProgramState* glProgramState, BlendFunc blendType,
              const Triangles& triangles, const Mat4& mv, uint32_t flags);

    GLuint getTextureID() const { return _textureID; }
    GLProgramState* getGLProgramState() const { return _glProgramState; }
    BlendFunc getBlendType() const { return _blendType; }
    const Triangles& getTriangles() const { return _triangles; }
    const V3F_C4B_T2F* getVertices() const { return _triangles.verts; }
    ssize_t getVertexCount() const { return _triangles.vertCount; }
    const unsigned short* getIndices() const { return _triangles.indices; }
    ssize_t getIndexCount() const { return _triangles.indexCount; }
    // Whether two commands can share one draw call.
    bool sameMaterial(const TrianglesCommand& other) const
    {
        return _textureID == other._textureID && _glProgramState == other._glProgramState &&
               _blendType == other._blendType;
    }

protected:
    GLuint _textureID = 0;
    GLProgramState* _glProgramState = nullptr;
    BlendFunc _blendType = BlendFunc::DISABLE;
    Triangles _triangles;
};

} // namespace cocos2d
