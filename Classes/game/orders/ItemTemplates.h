#pragma once

#include <string>

class CNewItemTable;

// The player's item templates leave the editor only through this order, so that the item editor, its delete
// and its leaving write the list file the same way.
namespace orders {

struct TItemListSaveOrder {
    const CNewItemTable* table = nullptr;
    std::string path;
};

// Writes the whole table to the order's path; true only when the new file is in place. On failure the old
// file is left whole and why holds the reason.
bool saveItemTemplates(const TItemListSaveOrder& order, std::string* why = nullptr);

} // namespace orders
