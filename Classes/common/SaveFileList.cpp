/*
 * Filters a folder's listing by name pattern and sorts the result; a folder that cannot be listed
 * gives an empty list.
 */
#include "common/SaveFileList.h"

#include "platform/Platform.h"

#include <algorithm>

std::vector<std::string> listSaveFiles(const std::string& folder)
{
    std::vector<platform::FolderItem> items;
    std::vector<std::string> saves;
    if (!platform::listFolder(folder, items))
        return saves;
    for (const auto& item : items) {
        const std::string& name = item.name;
        // Prefix and extension take seven characters, so "zv_.xml" is left out and "zv_1.xml" is
        // kept.
        if (!item.isDirectory && name.size() > 7 && name.compare(0, 3, "zv_") == 0 &&
            name.compare(name.size() - 4, 4, ".xml") == 0)
            saves.push_back(name);
    }
    std::sort(saves.begin(), saves.end());
    return saves;
}
