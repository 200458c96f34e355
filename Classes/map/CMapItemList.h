#pragma once

#include <string>
#include <vector>

// The fixed pictures placed on a battle map, in the order added. The map file's items and set-up's city name
// plate end up here; each names its picture file under "mapitem/".
class CMapItemList {
public:
    struct Entry {
        std::string path; // "mapitem/..." picture file
        int id = 0;
        int ground = 0; // non-zero = drawn with the ground, before the water and the units
        int x = 0;
        int y = 0;
    };

    void AddItem(const std::string& path, int id, int ground, int x, int y);
    const std::vector<Entry>& Items() const { return m_items; }
    void Clear() { m_items.clear(); }

private:
    std::vector<Entry> m_items;
};
