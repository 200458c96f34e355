#pragma once

// Set from the tutorial selection until the tutorial ends or is quit: the main screen steps the tutorial every
// frame, every city's intelligence reads as full, the tutorial's missions count as available and some command
// pages skip their illustration.
inline bool guideRunning = false;
// Set when a tutorial file starts, cleared by its end talk, its quit button and every showing of the title:
// screens keep to the player's pace (no timers closing talks or turning pictures, lists hold still).
inline bool guideMode = false;
