#pragma once

#include "bigmap/BigMapQuads.h"

#include <utility>
#include <vector>

class CBigMapShader;
class CCity;
class CEffectGeometry;
class CEffectTexture;
class CSpriteRes;
class CWork;

// The overview of the whole map in the window's top-right corner: the map picture, a dot for every city in
// its owner's colour, the player's capital, a dot for every march, the animated marks of fights and of the
// cities a month's disaster struck, and the frame of the part in view. A click or a drag on it moves the view.
// Its space is one eighteenth of a map pixel: 640 x 360 units for the full map, less for a world whose land
// is smaller (it overviews the land only, BigMapView.h).
class CBigMapMiniMap {
public:
    static constexpr float kWidth = 640.f;
    static constexpr float kHeight = 360.f;
    static constexpr float kMapPixelsPerUnit = 18.f;
    static constexpr const char* kDisasterFile = "battlesprite/new_small_0.txt";

    static CBigMapMiniMap* getInstance();

    // Takes the land the drawer shows (the full map without a drawer).
    void init();
    void release();
    // The overview's size in units, right-aligned in the window.
    float width() const { return m_rect.right; }
    float height() const { return m_rect.bottom; }
    void clearFightMarks() { m_fightMarks.clear(); }
    void addFightMark(CEffectGeometry* geometry, CEffectTexture* texture);
    void addDisasterMark(CCity* city);
    void clearDisasterMarks();
    void update(float dt);
    void draw(CBigMapShader* shader) const;
    void refreshViewFrame();

    // Input is taken only while the minimap is loaded and not paused.
    bool takesInput() const { return m_background != nullptr && !m_inputPaused; }
    // A page that borrows the map into a window of its own pauses the corner overview: it is not seen there,
    // and a click on the page's controls above its corner would move the view.
    void setInputPaused(bool paused) { m_inputPaused = paused; }
    // Input; window points with y from the bottom, as the engine's events give them.
    bool contains(float px, float py, float& mx, float& my) const;
    void moveViewTo(float px, float py);
    void touchBegan(float px, float py);
    void touchMoved(float px, float py);
    void touchEnded() { m_dragging = 0; }
    // Mouse events: 1 down, 2 up, 4 move.
    void onMouse(int kind, float px, float py);

    // What the last update built, for the checks.
    const std::vector<TEffectVertex>& cityDots() const { return m_dots; }
    const std::vector<TEffectVertex>& cityShadows() const { return m_shadows; }
    const std::vector<TEffectVertex>& marchDots() const { return m_marchDots; }
    const CEffectGeometry* viewFrame() const { return m_viewFrame; }
    const CEffectGeometry* capitalMarker() const { return m_capital; }
    bool marchesShown() const { return m_marchesShown != 0; }
    bool dragging() const { return m_dragging != 0; }
    int fightMarkCount() const { return static_cast<int>(m_fightMarks.size()); }
    // The cities marked this month, in order.
    std::vector<CCity*> disasterCities() const;
    // The frame each active disaster mark shows, -1 while it has none.
    const std::vector<int>& disasterFrames() const { return m_disasterFrames; }

private:
    struct DisasterMark {
        CEffectGeometry* geometry = nullptr;
        CEffectTexture* texture = nullptr;
        CCity* city = nullptr;
        float clock = 0;
    };

    CBigMapMiniMap() = default;
    void buildCities();
    void buildMarches();
    void stepDisasterMarks(float dt);

    CEffectGeometry* m_background = nullptr;
    bool m_inputPaused = false;
    CEffectGeometry* m_shadowGeometry = nullptr;
    CEffectGeometry* m_dotGeometry = nullptr;
    CEffectGeometry* m_viewFrame = nullptr;
    CEffectGeometry* m_marchGeometry = nullptr;
    CEffectGeometry* m_capital = nullptr;
    CSpriteRes* m_disasterAnimation = nullptr;
    BigMapRect m_rect{0, 0, kWidth, kHeight};
    int m_dragging = 0;
    std::vector<DisasterMark> m_pool;
    int m_nextFree = 0;
    std::vector<std::pair<CEffectGeometry*, CEffectTexture*>> m_fightMarks;
    std::vector<int> m_active; // indexes into the pool
    std::vector<int> m_disasterFrames;
    int m_marchesShown = 1;
    // Kept between frames and grown as needed, so any number of cities and marches fits and a frame with as
    // many as the last allocates nothing.
    std::vector<TEffectVertex> m_shadows, m_dots, m_marchDots;
};
