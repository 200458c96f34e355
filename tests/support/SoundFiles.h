#pragma once

#include <string>
#include <vector>

namespace testing_sound {

// A 16-bit PCM WAV of silence with the given length.
std::vector<unsigned char> makeWav(double seconds, int rate = 8000, int channels = 1);

// Writes bytes to a file; false when it cannot.
bool writeBytes(const std::string& path, const std::vector<unsigned char>& bytes);

// Encodes a WAV of the given length to Ogg Vorbis with oggenc; false when oggenc is not
// installed or fails, so callers can skip their Ogg cases.
bool makeOggFile(const std::string& path, double seconds);

// A folder of its own under the build tree for the running test (named after its suite and
// test, since ctest runs tests side by side), emptied first; ends with '/'.
std::string freshTestFolder();

} // namespace testing_sound
