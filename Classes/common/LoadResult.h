#pragma once

// Results of starting a stage, reading a stage for a restore and restoring a save. Each failure has its own
// code, so that the caller shows the error and goes back to the title menu instead of entering a broken world.
enum LoadResult : int {
    kLoadDone = 0,
    kStageMissing = 1,   // no stage.xml in the stage folder, or a name that is not a plain folder name
    kStageBroken = 10,   // stage.xml does not parse, has no root, or gives no camp in play
    kSaveBroken = 20,    // the save text does not parse
    kSaveRefused = 30,   // the save's header was refused: nothing was emptied or read
    kSaveUnreadable = 40, // the save file could not be read
    kSaveGameOver = 50    // the save's player camp has fallen or is not in it: nothing was emptied or read
};
