#include "platform/Platform.h"

#include <filesystem>
#include <system_error>

namespace platform {

bool listFolder(const std::string& path, std::vector<FolderItem>& items)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(fs::path(path), ec);
    if (ec) {
        return false;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) {
            break;
        }
        FolderItem item;
        item.name = it->path().filename().string();
        std::error_code typeError;
        item.isDirectory = it->is_directory(typeError);
        items.push_back(std::move(item));
    }
    return true;
}

} // namespace platform
