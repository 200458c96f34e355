#pragma once

#include <functional>
#include <vector>

// A display mode the game offers: a size in pixels, windowed 1 = window, 0 = full screen.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int windowed = 0;

    bool operator==(const DisplayMode& other) const
    {
        return width == other.width && height == other.height && windowed == other.windowed;
    }
};

// A mode the monitor reports: its size and the bits a pixel takes.
struct MonitorMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};
using DisplayModeSource = std::function<std::vector<MonitorMode>()>;

// Where the monitor's modes come from: the primary display's own (SDL) modes unless a test gives a list.
// Null restores the display's.
void setDisplayModeSource(DisplayModeSource source);

// The mode of "config/gameInfo.json": used whenever the settings' mode is not offered. 1280 x 720 windowed
// until the file says otherwise.
DisplayMode& gameInfoDisplayMode();

// The modes the monitor supports, in the order of the game's candidates; built on first use and kept until the
// process ends.
std::vector<DisplayMode>& displayModes();
// Fills the list from the game's candidates the monitor
// supports at 32 bits per pixel, a window and a full-screen entry per size; nothing when it holds any mode.
void buildDisplayModes();
// The position of the first mode equal in all three values, -1 when none.
int findDisplayMode(int width, int height, int windowed);
// The mode at index, or the game info's mode when index is outside the list (which is built first).
void getDisplayMode(int& width, int& height, int& windowed, int index);
// The mode the window opens in at start-up: the settings' mode when the list holds it, else the game info's.
// The result also becomes the settings' resolution and window flag (in memory only) and displayModeIndex
// its position (-1 when the fallback was taken).
void resolveStartupDisplayMode(int& width, int& height, int& windowed);
