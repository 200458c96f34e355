#pragma once

// Keeping the pointer inside the game's window while a battle runs full-screen, so a map scrolled by the
// pointer at an edge does not lose it to a second monitor.

namespace platform {

// Confines the pointer to the window's client area; false (and the call recorded) without a window.
bool confineCursorToWindow();
// Lets the pointer leave the window again.
void releaseCursor();
// Whether the game's window has the input focus (false without a window).
bool gameWindowHasFocus();

// Every call since start, so a headless run and its tests can see what was asked.
struct TCursorConfinementCalls {
    int confines = 0;
    int releases = 0;
    bool confined = false;
};
const TCursorConfinementCalls& cursorConfinementCalls();

} // namespace platform
