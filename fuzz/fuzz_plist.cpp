#include <climits>
#include <cstddef>
#include <cstdint>

#include "platform/CCFileUtils.h"

// Sprite sheets and other property lists can come from a stage folder; the reader must survive any bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > INT_MAX) {
        return 0;
    }
    auto map = cocos2d::FileUtils::getInstance()->getValueMapFromData(reinterpret_cast<const char*>(data),
                                                                      static_cast<int>(size));
    for (const auto& entry : map) {
        (void)entry.second.getDescription();
    }
    return 0;
}
