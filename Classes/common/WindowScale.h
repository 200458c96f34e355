#pragma once

#include "math/CCGeometry.h"

// Screens are laid out for a 1920 x 1080 design and drawn at the window's scale of it. The scale is read here,
// below the screens, because the auto-battle canvas beneath them scales its field by it too.
// Both read the window frame size at the moment of the call.

inline constexpr float kDesignWidth = 1920.f;
inline constexpr float kDesignHeight = 1080.f;

void getDesignSize(cocos2d::Size& out);
// fit: the smaller of the two frame/design ratios (the design fits inside); cover: the larger (it covers).
void getWindowScales(float& fit, float& cover);
