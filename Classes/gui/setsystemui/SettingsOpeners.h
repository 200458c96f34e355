#pragma once

#include <functional>
#include <string>
#include <vector>

// What the screens of the new game ask of the settings screen without holding it.

// Opens the settings screen on the new game's tabs (mask 115): a confirm runs onConfirm after the settings
// record took the choices, any other close runs onCancel. False when the screen cannot be built.
bool openNewGameSettings(std::function<void()> onConfirm, std::function<void()> onCancel);

// Opens the settings screen on the tabs of the mask, telling `told` 1 as it opens and 0 as it closes (the battle
// map's menu is busy while it is up). False, and nothing told, when the screen cannot be built.
bool openSettingsTelling(int tabMask, std::function<void(int)> told);

// The twelve language names of the settings screen, in its order; empty when the screen cannot be built.
std::vector<std::string> settingsLanguageNames();
