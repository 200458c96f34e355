#pragma once

#include <string>

class ISaveSource;

// Slots of the automatic save: 0 when the campaign allows saving, 100 when it does not.
constexpr int kAutoSaveSlot = 0;
constexpr int kHardAutoSaveSlot = 100;

// The file of a slot in the writable folder: zv_auto.xml (0), zv_hard_auto.xml (100), zv_<n>.xml otherwise.
std::string saveFileName(int slot);

// Saves the campaign into the slot's file in the writable folder. Only after the new file is in place is the
// old file deleted, and only when it is a plain file name that names another file than the slot's own
// (overwriting a slot passes the slot's own file). Returns the result of saveGame: 0 on success.
int saveGameToSlot(const ISaveSource& source, const char* oldFileName, int slot);

// The automatic save at the end of the player's turn: slot 0, or slot 100 when the campaign does not allow
// saving. It asks nobody, so a file in the slot's place that does not read as a save (saveFileIsWhole) is first
// moved aside as "<file>.damaged" (then "-2", "-3" ...); when it cannot be, the save is refused as a failed write
// (the write step's code, its box shown) and the file stays.
int autoSaveGame(const ISaveSource& source);
