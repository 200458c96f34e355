#pragma once

#include "math/Mat4.h"
#include "render/CEffectGeometry.h"

#include <array>
#include <string>

// What the two city-scene drawers share: where their pictures lie, the season's tint and the quads they draw.

// The folder of the city-scene pictures, found through the data search paths.
const char* citySceneFolder();
// The campaign's upgraded city pictures are on (content switch 4) and the settings ask for them.
bool upgradedCityPicturesOn();
// The landscape's file name for a surface and season; a surface outside 0 to 9 reads as 0, a season outside
// 0 to 3 as 0.
const char* landscapeName(int surface, int season);
// The landscape picture to load, falling back to the surface-0 picture when the file does not exist.
std::string landscapePath(int surface, int season);

struct CityPicturePaths {
    std::string picture;
    std::string mask;
};
// The city picture and its mask for a level and season (summer shows the spring picture), falling back to the
// level-0, season-0 pair when the picture does not exist; the scrambled pictures when upgraded ones are on.
CityPicturePaths cityPicturePaths(int level, int season);
// The colour the season's pictures are drawn with: summer brightened by 1.2.
std::array<float, 4> seasonTint(int season);

inline constexpr float kSceneWidth = 1920.f;
inline constexpr float kSceneHeight = 1080.f;
// The landscape quad (whole picture) and the city quad (the top-left 1920 x 1080 of a 2048-square picture).
std::array<TEffectVertex, 4> landscapeQuad();
std::array<TEffectVertex, 4> cityQuad();
// The quads' 1920 x 1080 space (origin top left) in the window, for a drawer drawn with this transform.
cocos2d::Mat4 citySceneProjection(const cocos2d::Mat4& transform, float windowWidth, float windowHeight);
