#pragma once

#include <string>
#include <string_view>

// The window title and the default display mode of "config/gameInfo.json" (object "GameInfo").
struct TGameInfo {
    std::string title = "Varkelm Chronicle";
    int width = 1280;
    int height = 720;
    int windowFlag = 1; // 1 windowed, 0 full screen
};

inline constexpr const char* kGameInfoPath = "config/gameInfo.json";

// Reads a gameInfo text into info: the member "gameTitle_<language code>" replaces the title when it is a
// string, and resolutionWidth, resolutionHeight and window set the default mode. A text that does not parse
// leaves info as it was (and logs); false then, with problem (when given) saying what is wrong.
bool parseGameInfo(std::string_view json, const char* languageCode, TGameInfo& info, std::string* problem = nullptr);
// The shipped file's values for the current language code; a file that cannot be read or parsed stops the
// program with a message naming it and the fault.
TGameInfo readGameInfo();

// The mode the window opens in: the settings record's resolution and window flag when they are set and sane,
// else the defaults of the game info.
void getStartDisplayMode(const TGameInfo& info, int& width, int& height, int& windowFlag);
