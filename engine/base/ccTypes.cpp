/*
 * Defines the narrowing colour conversions and the named colour and blend constants declared in
 * the header. The colour constructors used for the constants are constexpr and their arguments are
 * literals, so the constants are ready before any dynamic initialisation runs and other static
 * objects can read them.
 */
#include "base/ccTypes.h"

namespace cocos2d {

namespace {
// Blend factors, as the GL headers number them.
constexpr GLenum kZero = 0;
constexpr GLenum kOne = 1;
constexpr GLenum kSrcAlpha = 0x0302;
constexpr GLenum kOneMinusSrcAlpha = 0x0303;

// Clamps to 0..1 and then truncates instead of rounding: 0.5 gives 127.5 and so 127, and only 1 or
// more gives 255.
GLubyte toByte(float v)
{
    if (v <= 0.f) return 0;
    if (v >= 1.f) return 255;
    return static_cast<GLubyte>(v * 255.f);
}
} // namespace

// Alpha is dropped, not multiplied into the channels.
Color3B::Color3B(const Color4B& color) : r(color.r), g(color.g), b(color.b) {}
Color3B::Color3B(const Color4F& color) : r(toByte(color.r)), g(toByte(color.g)), b(toByte(color.b)) {}
Color4B::Color4B(const Color4F& color) : r(toByte(color.r)), g(toByte(color.g)), b(toByte(color.b)), a(toByte(color.a))
{
}

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::MAGENTA(255, 0, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::ORANGE(255, 127, 0);
const Color3B Color3B::GRAY(166, 166, 166);

const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::YELLOW(255, 255, 0, 255);
const Color4B Color4B::GREEN(0, 255, 0, 255);
const Color4B Color4B::BLUE(0, 0, 255, 255);
const Color4B Color4B::RED(255, 0, 0, 255);
const Color4B Color4B::MAGENTA(255, 0, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::ORANGE(255, 127, 0, 255);
const Color4B Color4B::GRAY(166, 166, 166, 255);

const Color4F Color4F::WHITE(1, 1, 1, 1);
const Color4F Color4F::YELLOW(1, 1, 0, 1);
const Color4F Color4F::GREEN(0, 1, 0, 1);
const Color4F Color4F::BLUE(0, 0, 1, 1);
const Color4F Color4F::RED(1, 0, 0, 1);
const Color4F Color4F::MAGENTA(1, 0, 1, 1);
const Color4F Color4F::BLACK(0, 0, 0, 1);
const Color4F Color4F::ORANGE(1, 0.5f, 0, 1);
// Through toByte this becomes 165 (0.65 * 255 = 165.75), one less than the 166 of the byte
// constants, so a converted gray does not compare equal to them.
const Color4F Color4F::GRAY(0.65f, 0.65f, 0.65f, 1);

// Result = source * 1 + destination * 0, so the source simply replaces what is there.
const BlendFunc BlendFunc::DISABLE = {kOne, kZero};
// The source colour is already multiplied by its alpha, so it is taken whole; using kSrcAlpha here
// would darken it twice.
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED = {kOne, kOneMinusSrcAlpha};
// With alpha 0.25 the result is 0.25 * source + 0.75 * destination.
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED = {kSrcAlpha, kOneMinusSrcAlpha};
// The destination is kept in full, so overlapping sources can only brighten it.
const BlendFunc BlendFunc::ADDITIVE = {kSrcAlpha, kOne};

} // namespace cocos2d
