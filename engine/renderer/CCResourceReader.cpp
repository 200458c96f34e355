#include "renderer/CCResourceReader.h"

#include <fstream>

namespace cocos2d {

std::string resolveResourcePath(const std::string& name)
{
    return name;
}

bool readResourceFile(const std::string& name, std::vector<unsigned char>& out, std::string* fullPath)
{
    std::string path = resolveResourcePath(name);
    if (fullPath)
        *fullPath = path;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size <= 0)
        return false;
    in.seekg(0, std::ios::beg);
    out.resize(size_t(size));
    in.read(reinterpret_cast<char*>(out.data()), size);
    return bool(in);
}

} // namespace cocos2d
