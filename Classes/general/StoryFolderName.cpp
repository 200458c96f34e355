/*
 * Decides by byte checks alone whether a name can serve as one path component.
 */
#include "general/StoryFolderName.h"

namespace {
constexpr std::size_t kMaxFolderName = 128;
}

bool isSingleFolderName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxFolderName || name == "." || name == "..")
        return false;
    // Unsigned, so bytes from 0x80 up are not taken for control bytes.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}
