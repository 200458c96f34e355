#include "renderer/CCTrianglesCommand.h"

namespace cocos2d {

TrianglesCommand::TrianglesCommand()
{
    _type = Type::TRIANGLES_COMMAND;
}

void TrianglesCommand::init(float globalOrder, GLuint textureID, GLProgramState* glProgramState, BlendFunc blendType,
                            const Triangles& triangles, const Mat4& mv, uint32_t flags)
{
    RenderCommand::init(globalOrder, mv, flags);
    _textureID = textureID;
    _glProgramState = glProgramState;
    _blendType = blendType;
    _triangles = triangles;
    // An odd index count cannot be drawn as triangles; drop the tail rather than read past it.
    _triangles.indexCount -= _triangles.indexCount % 3;
}

} // namespace cocos2d
