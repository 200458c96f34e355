#include <cstddef>
#include <cstdint>
#include <string>

#include "common/SpriteRes.h"

// Animation descriptions can come with content packs: any text gives a description or an empty resource,
// never a fault, and every lookup the drawers make answers within the tables.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CSpriteRes res;
    res.readText(std::string(reinterpret_cast<const char*>(data), size), "fuzz", false);
    for (int action = -1; action <= kSpriteAnimationCount; ++action)
        for (int direction = -1; direction <= 4; ++direction)
            if (const CSpriteSequenceRes* seq = res.sequence(action, direction))
                for (const SpriteFrame& frame : seq->frames)
                    (void)(frame.w + frame.h + seq->width);
    return 0;
}
