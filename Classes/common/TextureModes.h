#pragma once

// The sampling modes a picture is asked for from the texture caches (common/EffectTextureCache.h), by their
// GL values, so callers need no GL header.
namespace texturemode {

inline constexpr unsigned kNearest = 0x2600;
inline constexpr unsigned kClampToEdge = 0x812F;
inline constexpr unsigned kRepeat = 0x2901;

} // namespace texturemode
