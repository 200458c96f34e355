#pragma once

#include <string>
#include <vector>

namespace cocos2d {

// Reads a resource file by name for the renderer's loaders (fonts, pictures, sheets): the name is resolved the
// way FileUtils resolves it. `fullPath` receives the resolved path (the name itself when none was found).
bool readResourceFile(const std::string& name, std::vector<unsigned char>& out, std::string* fullPath = nullptr);
// The resolved path of a name, or the name unchanged when nothing matches.
std::string resolveResourcePath(const std::string& name);

} // namespace cocos2d
