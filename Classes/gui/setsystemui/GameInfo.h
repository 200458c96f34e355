#pragma once

#include <string>
#include <string_view>

struct DisplayMode;

// "config/gameInfo.json": the window title per language and the fallback display mode (object "GameInfo").
inline constexpr const char* kGameInfoPath = "config/gameInfo.json";
// The title the window has when the file names none for the language.
inline constexpr const char* kProductTitle = "Varkelm Chronicle";

// Reads a gameInfo text: the string member "gameTitle_<language code>" replaces the title, and
// resolutionWidth, resolutionHeight and window set the mode. Members of another type, and a size no window
// can take, keep the values as they were. A text that does not parse changes nothing and logs naming the
// file; false then, with problem (when given) saying what is wrong.
bool parseGameInfo(std::string_view json, const char* languageCode, std::string& title, DisplayMode& mode,
                   std::string* problem = nullptr);
// The shipped file for the current language code, read into the title and the game info's display mode;
// nothing when the file is missing. A file that cannot be read or does not parse stops the program with a
// message naming it and the fault.
void readGameInfo(std::string& title);
