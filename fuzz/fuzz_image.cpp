#include <cstddef>
#include <cstdint>

#include "platform/CCImage.h"
#include "renderer/CCTexture2D.h"

// Pictures come from stage folders and content packs: decoding any bytes must fail cleanly or give a picture
// whose size and data agree.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cocos2d::Image image;
    if (image.initWithImageData(data, ssize_t(size))) {
        cocos2d::Texture2D texture;
        texture.initWithImage(&image);
    }
    return 0;
}
