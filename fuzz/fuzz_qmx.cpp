#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/ScrambledImage.h"
#include "platform/CCImage.h"

// Container pictures come from stage folders and content packs: any bytes must be refused cleanly or open to a
// body that lies within the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    setScrambledImagesEnabled(true);
    std::vector<unsigned char> bytes(data, data + size);
    unscrambleData(bytes.data(), ssize_t(bytes.size()));
    cocos2d::Image image;
    image.initWithImageData(data, ssize_t(size));
    return 0;
}
