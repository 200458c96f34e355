#pragma once

#include <string_view>

namespace cocos2d {

// Whether a path taken from a data file stays inside the data folders: not empty, no leading "/", no
// backslash, no NUL and no ".." segment. Screen files and battle maps name their pictures with such paths.
bool isSafeRelativePath(std::string_view path);

} // namespace cocos2d
