#pragma once

// Connects the platform to the game's own screens: the full-screen input boxes open the in-game input
// screens, and the play-time dialogues ask in the game's query box and code pad. Start-up calls it once
// the platform runs.
void installPlatformServices();
