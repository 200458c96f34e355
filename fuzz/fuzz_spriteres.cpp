#include <cstddef>
#include <cstdint>
#include <string>

#include "common/SpriteRes.h"

// Frame lists can come with content packs: any text gives a description or a refusal, never a fault, and a
// description answers every lookup the drawers make.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string why;
    auto res = CSpriteRes::parse(std::string(reinterpret_cast<const char*>(data), size), &why);
    if (!res)
        return 0;
    for (int action : {0, 10, 11, 12, 13, -1})
        for (int row = -1; row <= 4; ++row)
            if (const SpriteSequence* seq = res->sequence(action, row))
                for (const SpriteFrame& frame : seq->frames)
                    (void)frame.textureName.size();
    return 0;
}
