#pragma once

#include "base/ccTypes.h"
#include "renderer/CCGLTypes.h"

namespace cocos2d {

// Draws coloured 2D vertices from client memory with the program already applied (attributes 0 to 2).
void drawColouredVertices(const V2F_C4B_T2F* vertices, GLsizei count, GLenum mode);

} // namespace cocos2d
