#include <cstddef>
#include <cstdint>

#include "audio/AudioDuration.h"

// Sound files can come from a stage folder; the header reader must survive any bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cocos2d::experimental::audioDurationFromBytes(data, size);
    return 0;
}
