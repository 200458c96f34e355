/*
 * Judges a path by its text alone, one slash-separated segment at a time, without asking the file
 * system.
 */
#include "platform/SafeRelativePath.h"

namespace cocos2d {

bool isSafeRelativePath(std::string_view path)
{
    if (path.empty() || path.front() == '/')
        return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        // Whole segments are compared: "a/../b" fails at its second segment, while "a..b" passes.
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace cocos2d
