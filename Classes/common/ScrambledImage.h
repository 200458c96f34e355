#pragma once

#include <sys/types.h>

// The game's picture container: a 16-byte header (marker, body length N, the check word twice, little-endian)
// and a picture file of N bytes scrambled with the data-file key. The engine's image loader opens it only once
// the switch is on; either function installs the container into the loader.

inline constexpr unsigned kScrambledImageMarker = 0x917B53C3u;
inline constexpr unsigned kScrambledImageCheck = 0x3C35B719u;
inline constexpr int kScrambledImageHeader = 16;

// Read by the engine's loading thread, so it is atomic.
void setScrambledImagesEnabled(bool enabled);
bool scrambledImagesEnabled();
// Makes the engine's image loader recognise the container (idempotent; safe to call again).
void installScrambledImageContainer();

// Checks the header of a whole container file and unscrambles its body in place, over the start of the buffer.
// False (buffer unchanged) when the header does not hold or the length is not 16 + N.
bool unscrambleData(unsigned char* data, ssize_t length);
// True for data longer than the header that starts with the marker.
bool isScrambledImage(const unsigned char* data, ssize_t length);
