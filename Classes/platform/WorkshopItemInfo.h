#pragma once

#include <cstdint>
#include <string>

// A workshop item: the scenario folder inside its content folder, the store's 64-bit id, its title and
// description. The element of the subscribed-item list, and the title and description of an upload.
struct TWorkshopItemInfo {
    std::string contentFolder;
    std::string itemName;
    std::uint64_t publishedFileId = 0;
    std::string title;
    std::string description;
};
