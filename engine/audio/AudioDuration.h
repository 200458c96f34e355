#pragma once

#include <cstddef>

namespace cocos2d {
namespace experimental {

// Length in seconds of a WAV, Ogg Vorbis or MP3 file held in memory, read from its headers
// without decoding; negative when the bytes are not one of those formats or are too broken to
// tell. Sound files can come from a stage folder, so every length and offset is checked
// against the buffer before use.
float audioDurationFromBytes(const unsigned char* data, size_t size);

} // namespace experimental
} // namespace cocos2d
