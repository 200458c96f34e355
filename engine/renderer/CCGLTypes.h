#pragma once

// The few OpenGL scalar types that engine headers mention. They are the same types the GL headers declare,
// so both may be seen by one file; headers stay free of the large generated GL header.
using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;
using GLfloat = float;
using GLboolean = unsigned char;
using GLbitfield = unsigned int;
using GLubyte = unsigned char;
