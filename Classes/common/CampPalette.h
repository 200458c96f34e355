#pragma once

#include "base/ccTypes.h"

#include <cstdint>

// The camps' colours, which the records name by index and every flag (screens, the big map, the battle map)
// paints with.
inline constexpr int kCampColourCount = 143;

// Red, green, blue and the dark flag (1: white text reads on it) of a palette index in 0..kCampColourCount-1.
void campPaletteEntry(int index, std::uint8_t out[4]);

// The camp colour of a palette index and a text colour readable on it (white on dark colours, black on light
// ones). Below 0: the colour all zero and white text; past the palette: its last entry. Returns textColour.
cocos2d::Color4B* getCampColors(cocos2d::Color4B* textColour, int colourIndex, cocos2d::Color4B* colour);
