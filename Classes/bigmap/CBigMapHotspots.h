#pragma once

#include <vector>

class CBigMapSprite;
class CEffectGeometry;

// One clickable rectangle of the big map, registered by a sprite for the current frame.
struct BigMapHotspot {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0; // map pixels, x0 <= x1, y0 <= y1
    // What a tap on the spot opens.
    enum Kind { kSpriteSpot = 0, kVersusPanelSpot = 1 };
    int kind = kSpriteSpot; // the sprite itself, or the versus panel of a fight
    CBigMapSprite* sprite = nullptr;
    int skipHover = 0; // 1 for a city's body area, which hovering passes over
};

// The clickable rectangles of the big map: the sprites register them every frame, a tap finds the sprites
// under the pointer. A tap is judged against the list of the last completed frame.
class CBigMapHotspots {
public:
    static CBigMapHotspots* getInstance();

    void addRegion(const BigMapHotspot& record);
    void clearRegions();
    // The first region under the window point (y from the top) that hovering does not skip.
    void hoverTest(float sx, float sy);
    // Every region under the point whose sprite is present and not a refugee, handed to the screen's chooser.
    void collectHits(float sx, float sy);
    // Acts on one hit: the popup menu of the sprite, or the versus panel of a fight.
    void selectHit(const BigMapHotspot& record);

    void createOutlineGeometry();
    // Gives the outline geometry back, empties the lists and forgets the selected and hovered sprites.
    void release();

    const std::vector<BigMapHotspot>& regions() const { return m_regions; }
    const std::vector<BigMapHotspot>& hits() const { return m_hits; }
    CBigMapSprite* selected() const { return m_selected; }
    void forgetSelected() { m_selected = nullptr; }
    // The menu bar's menus are for no hit: the back button then closes them.
    void clearHits() { m_hits.clear(); }
    CBigMapSprite* hovered() const { return m_hovered; }
    int hoveredKind() const { return m_hoveredKind; }

private:
    CBigMapHotspots();

    CBigMapSprite* m_selected = nullptr;
    std::vector<BigMapHotspot> m_regions;
    CBigMapSprite* m_hovered = nullptr;
    int m_hoveredKind = -1;
    std::vector<BigMapHotspot> m_hits;
    CEffectGeometry* m_outline = nullptr;
};
