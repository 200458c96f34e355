/*
 * Resolves a resource name to a path through FileUtils and loads that file's bytes into a vector.
 */
#include "renderer/CCResourceReader.h"

#include <cstring>

#include "base/CCData.h"
#include "platform/CCFileUtils.h"

namespace cocos2d {

std::string resolveResourcePath(const std::string& name)
{
    if (name.empty())
        return name;
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    return path.empty() ? name : path;
}

bool readResourceFile(const std::string& name, std::vector<unsigned char>& out, std::string* fullPath)
{
    std::string path = resolveResourcePath(name);
    // Set before the read, so the caller has the path even when false is returned; `out` is
    // untouched in that case.
    if (fullPath)
        *fullPath = path;
    Data data = FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull())
        return false;
    out.resize(size_t(data.getSize()));
    memcpy(out.data(), data.getBytes(), out.size());
    return true;
}

} // namespace cocos2d
