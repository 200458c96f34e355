#pragma once

#include <string>

namespace cocos2d {

// A process that never draws (a headless campaign on the null renderer) needs of the picture files it loads
// only their sizes: with this on, the texture cache reads a picture's stated size instead of decoding it, and
// textures keep no pixels. Off by default; a GL backend always decodes and uploads.
void setPicturesSizedOnly(bool sizedOnly);
bool picturesSizedOnly();

// The width and height a PNG or JPEG file states (its containers opened as for a decode); false when the file
// cannot be read or states no size within the limits a decode allows.
bool readPictureSize(const std::string& path, int& width, int& height);

} // namespace cocos2d
