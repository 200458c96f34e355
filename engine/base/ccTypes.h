/*
 * Declares the plain value types that describe colours, vertices, quads and blending. Colours come
 * in a byte form and a float form, with explicit constructors between them so that a change of
 * range or a lost alpha is visible at the call. The vertex structs combine position, colour and
 * texture coordinates, and the triangle and quad structs group those vertices by corner.
 */
#pragma once

#include <cstdint>

#include "math/CCGeometry.h"
#include "math/Vec3.h"
#include "renderer/CCGLTypes.h"

namespace cocos2d {

// Color3B names both types in its constructors before they are defined, so those constructors can
// only be declared here and get their bodies in the source file.
struct Color4B;
struct Color4F;

// RGB colour, 0..255 per channel.
struct Color3B {
    GLubyte r = 0;
    GLubyte g = 0;
    GLubyte b = 0;

    constexpr Color3B() = default;
    constexpr Color3B(GLubyte rr, GLubyte gg, GLubyte bb) : r(rr), g(gg), b(bb) {}
    explicit Color3B(const Color4B& color);
    explicit Color3B(const Color4F& color);

    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    bool equals(const Color3B& o) const { return *this == o; }

    static const Color3B WHITE;
    static const Color3B YELLOW;
    static const Color3B BLUE;
    static const Color3B GREEN;
    static const Color3B RED;
    static const Color3B MAGENTA;
    static const Color3B BLACK;
    static const Color3B ORANGE;
    static const Color3B GRAY;
};

// RGBA colour, 0..255 per channel.
struct Color4B {
    GLubyte r = 0;
    GLubyte g = 0;
    GLubyte b = 0;
    // A default Color4B is transparent black, whereas one built from a Color3B is opaque unless
    // told otherwise.
    GLubyte a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(GLubyte rr, GLubyte gg, GLubyte bb, GLubyte aa) : r(rr), g(gg), b(bb), a(aa) {}
    explicit Color4B(const Color3B& color, GLubyte aa = 255) : r(color.r), g(color.g), b(color.b), a(aa) {}
    explicit Color4B(const Color4F& color);

    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B YELLOW;
    static const Color4B BLUE;
    static const Color4B GREEN;
    static const Color4B RED;
    static const Color4B MAGENTA;
    static const Color4B BLACK;
    static const Color4B ORANGE;
    static const Color4B GRAY;
};

// RGBA colour, 0..1 per channel.
struct Color4F {
    GLfloat r = 0.f;
    GLfloat g = 0.f;
    GLfloat b = 0.f;
    GLfloat a = 0.f;

    constexpr Color4F() = default;
    constexpr Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
    // Dividing by 255.f maps 0 to 0 and 255 to exactly 1; an integer divisor would give 0 for
    // everything below 255.
    explicit Color4F(const Color3B& color, float aa = 1.f)
        : r(color.r / 255.f), g(color.g / 255.f), b(color.b / 255.f), a(aa)
    {
    }
    explicit Color4F(const Color4B& color)
        : r(color.r / 255.f), g(color.g / 255.f), b(color.b / 255.f), a(color.a / 255.f)
    {
    }

    // Compares the floats exactly, so colours that were computed along different paths may differ
    // in the last bits and count as unequal.
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE;
    static const Color4F YELLOW;
    static const Color4F BLUE;
    static const Color4F GREEN;
    static const Color4F RED;
    static const Color4F MAGENTA;
    static const Color4F BLACK;
    static const Color4F ORANGE;
    static const Color4F GRAY;
};

struct Vertex2F {
    GLfloat x = 0.f;
    GLfloat y = 0.f;
};

struct Vertex3F {
    GLfloat x = 0.f;
    GLfloat y = 0.f;
    GLfloat z = 0.f;
};

struct Tex2F {
    GLfloat u = 0.f;
    GLfloat v = 0.f;
    constexpr Tex2F() = default;
    constexpr Tex2F(float uu, float vv) : u(uu), v(vv) {}
};

// Member order is memory order, so code that passes field offsets to GL depends on it. The colour
// takes four bytes here against four floats in V2F_C4F_T2F.
struct V2F_C4B_T2F {
    Vec2 vertices;
    Color4B colors;
    Tex2F texCoords;
};

struct V2F_C4F_T2F {
    Vec2 vertices;
    Color4F colors;
    Tex2F texCoords;
};

struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

struct V2F_C4B_T2F_Triangle {
    V2F_C4B_T2F a;
    V2F_C4B_T2F b;
    V2F_C4B_T2F c;
};

// Goes bottom-left, bottom-right, top-left, top-right, which is not the order of V3F_C4B_T2F_Quad.
// Fill the corners by name: a positional initialiser or a raw copy between the two would mix them
// up.
struct V2F_C4B_T2F_Quad {
    V2F_C4B_T2F bl;
    V2F_C4B_T2F br;
    V2F_C4B_T2F tl;
    V2F_C4B_T2F tr;
};

// Corner order as the quad renderer reads it: top-left, bottom-left, top-right, bottom-right.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

// Texture coordinates alone, in the same corner order as V2F_C4B_T2F_Quad.
struct T2F_Quad {
    Tex2F bl;
    Tex2F br;
    Tex2F tl;
    Tex2F tr;
};

// Source and destination factors of the blend equation (GL enum values).
struct BlendFunc {
    // Neither factor has a default value, so a local BlendFunc declared without an initialiser
    // holds indeterminate values.
    GLenum src;
    GLenum dst;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    // Orders by src and looks at dst only on a tie, a strict ordering that agrees with ==, so a
    // BlendFunc can be a key in a std::map. For example {1, 0} sorts before {1, 0x0303}, and both
    // sort before {0x0302, 1}.
    bool operator<(const BlendFunc& o) const { return src < o.src || (src == o.src && dst < o.dst); }

    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

enum class TextVAlignment { TOP, CENTER, BOTTOM };
enum class TextHAlignment { LEFT, CENTER, RIGHT };

} // namespace cocos2d
