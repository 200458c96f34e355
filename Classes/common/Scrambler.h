#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The data-file scrambler: byte i is XORed with key byte i mod 100. The key is 99 ASCII letters and their NUL
// (so every 100th byte stays as it is). It is read once from the string member "scrambleKey" of
// config/gameInfo.json when that holds exactly 99 ASCII letters, else it is the built-in default; the
// sample-data generator reads the same setting, so the shipped scrambled files stay readable.

inline constexpr std::size_t kScrambleKeySize = 100;
inline constexpr const char* kScrambleKeySetting = "scrambleKey";

// The built-in key letters (99 ASCII letters), the default of the setting.
const char* defaultScrambleKeyLetters();
// The key letters a config/gameInfo.json text names, or the default when it names none or an unusable one.
std::string scrambleKeyFromGameInfo(std::string_view gameInfoJson);
// The key in use: kScrambleKeySize bytes, the last one 0.
const unsigned char* scrambleKey();
// Scrambles (or, being its own inverse, unscrambles) count bytes in place; returns 0.
int scrambleBuffer(void* bytes, std::size_t count);
