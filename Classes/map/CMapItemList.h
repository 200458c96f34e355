#pragma once

#include <string>
#include <vector>

class CEffectGeometry;
class CEffectShader;
struct CMapItemPicture;

// The fixed pictures placed on a battle map, in the order added. The map file's items and set-up's city name
// plate end up here; each names its picture file under "mapitem/". Ground items draw before the water and
// the units, the others after the units.
class CMapItemList {
public:
    struct Entry {
        std::string path; // "mapitem/..." picture file
        int id = 0;
        int ground = 0; // non-zero = drawn with the ground, before the water and the units
        int x = 0;
        int y = 0;
        CMapItemPicture* picture = nullptr;  // shared through the picture cache
        CEffectGeometry* geometry = nullptr; // null while the picture has no frame
    };

    CMapItemList() = default;
    ~CMapItemList();
    CMapItemList(const CMapItemList&) = delete;
    CMapItemList& operator=(const CMapItemList&) = delete;

    // Records the item; its picture and quad are made by BuildQuads, once the texture cache may be used.
    void AddItem(const std::string& path, int id, int ground, int x, int y);
    // Takes each item's picture from the cache and builds its quad (items that have one keep it).
    void BuildQuads();
    void DrawGroundItems(CEffectShader* shader) const;
    void DrawUpperItems(CEffectShader* shader) const;
    const std::vector<Entry>& Items() const { return m_items; }
    // Releases the quads and forgets the items.
    void Clear();

private:
    void DrawItems(CEffectShader* shader, bool ground) const;

    std::vector<Entry> m_items;
};
