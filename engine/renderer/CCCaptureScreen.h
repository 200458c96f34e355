#pragma once

#include <functional>
#include <string>

namespace cocos2d {

class Image;

namespace utils {

// At the end of the next drawn frame, reads the frame buffer and writes it as PNG (or JPEG by extension);
// a relative name goes under the writable folder. The callback gets success and the full path.
void captureScreen(const std::function<void(bool, const std::string&)>& afterCaptured, const std::string& filename);

// Reads the current frame buffer into a new picture (top row first); null on the null backend.
Image* captureFrameBuffer();

// Turns RGBA rows read from GL (bottom row first) top row first, in place.
void flipRows(unsigned char* pixels, int width, int height);

} // namespace utils
} // namespace cocos2d
