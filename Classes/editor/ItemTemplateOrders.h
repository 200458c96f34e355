#pragma once

#include <string>

class CGameItem;
class CNewItemTable;
struct TItemTemplate;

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

// A game item's fields the game item editor shows, in the shape of a template (id kept, so a mirror knows its
// item).
TItemTemplate editableFieldsOf(const CGameItem& item);
// The game item editor's edit: writes the editable fields back into the item in play (not its name, type,
// small type, class or unique flag, which that editor never changes), held to what the item readers accept.
void applyItemFields(CGameItem& item, const TItemTemplate& fields);

} // namespace orders
