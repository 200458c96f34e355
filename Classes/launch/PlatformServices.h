#pragma once

// Connects the platform to the game's own screens: the full-screen input boxes open the in-game input
// screens, and the play-time dialogues ask in the game's query box and code pad. Start-up calls it once
// the platform runs; it installs installPlatformLinks too.
void installPlatformServices();

// What the platform reaches of the game without a screen: its language number is the settings record's, and
// its input boxes take the game's captions and, in a window, run the common text dialogs. Tests that ask the
// platform for either install it alone.
void installPlatformLinks();
