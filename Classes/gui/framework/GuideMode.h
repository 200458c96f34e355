#pragma once

// Set by the tutorial guide screens while a guided tutorial runs.
inline bool guideModeActive = false;
