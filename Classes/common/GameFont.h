#pragma once

#include <string>

// The game's TTF: font3 in Thai, font0 otherwise.
std::string getGameFontPath();
