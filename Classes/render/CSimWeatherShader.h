#pragma once

#include "render/CBattleShader.h"

// The card table's weather shader: the battle shader's programs and table under kind 12.
class CSimWeatherShader : public CBattleShader {
public:
    CSimWeatherShader() : CBattleShader(12) {}
};
