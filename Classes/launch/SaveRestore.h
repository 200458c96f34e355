#pragma once

#include <cstddef>

// Restores the campaign of a save text. The header is checked before anything is emptied: a refused header
// gives kSaveRefused (or kSaveBroken for a text that does not parse) with the world as it was, and so does a
// save whose player's camp has fallen or is not in it (kSaveGameOver: its game is over). Then the world is
// emptied and rebuilt in the fixed order of the save's blocks: kLoadDone, or kStageMissing / kStageBroken when
// the stage cannot be read again.
int restoreSavedGame(const char* text, std::size_t length);
// Reads the save file of that name in the writable folder and restores it; kSaveUnreadable when the file
// cannot be read or the name is not a plain file name.
int loadSavedGame(const char* fileName);

// After a failed start or load: shows the error for the code and names the section to go to (the title menu,
// 5), wherever the load was started. Returns 0 for kLoadDone (nothing shown).
int reportLoadFailure(int code);
