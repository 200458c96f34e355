#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "bigmap/BigMapQuads.h"

class CBigMapShader;
class CCity;
class CMapCitySprite;

// The sprites of every city, and each frame the ones in view ordered for drawing by (y, x).
class CMapCitySpriteList {
public:
    static constexpr int kLastCityIndex = 130;

    static CMapCitySpriteList* getInstance();

    // One sprite for each city of table index 1..130 that exists, in that order.
    void createAll();
    void update(float dt);
    // Takes the sprites in view as the ones drawn, without refreshing them: a view moved between frame updates
    // draws the towns it brings in at once.
    void cull();
    void draw(CBigMapShader* shader) const;
    // The first sprite in city order whose body area holds the point, edges included.
    CMapCitySprite* findAt(float x, float y) const;
    void releaseAll();
    // Every sprite takes its city's picture, place and name again (the month end; a sprite out of view is
    // otherwise refreshed only when it comes into view).
    void refreshAll();
    // The parts of the window that the controls shown over the map take, as shares of its width and height (y
    // downwards), asked for at every frame: a plate that would lie under one stands left of it while the view
    // has it there.
    using ControlAreas = std::function<std::vector<BigMapRect>()>;
    void setControlAreas(ControlAreas areas) { m_controlAreas = std::move(areas); }
    std::vector<BigMapRect> controlAreas() const
    {
        return m_controlAreas ? m_controlAreas() : std::vector<BigMapRect>();
    }
    // The marks of the month's struck cities; nothing for a city without a sprite.
    void markCity(const CCity* city);
    void clearMarks();

    const std::vector<CMapCitySprite*>& sprites() const { return m_sprites; }
    int drawnCount() const { return static_cast<int>(m_drawMap.size()); }
    // The sprites in view this frame, in the order they are drawn.
    std::vector<const CMapCitySprite*> drawnSprites() const
    {
        std::vector<const CMapCitySprite*> drawn;
        for (const auto& entry : m_drawMap)
            drawn.push_back(entry.second);
        return drawn;
    }

private:
    CMapCitySpriteList() = default;
    // The sprites in view become the drawn ones, in the city order refreshed first when asked.
    void collectInView(float dt, bool refresh);
    // Stands each plate aside from the pictures of the towns around it.
    void placePlates();
    // Puts the plates of the sprites in view at their places, or left of the controls over the map (given as
    // shares of the window) that would cover them.
    void standClearOfControls(const std::vector<std::size_t>& inView, const std::vector<BigMapRect>& shares);

    std::vector<CMapCitySprite*> m_sprites;
    // Each sprite's plate place among the towns (shift, lift), in sprite order.
    std::vector<std::pair<float, float>> m_places;
    // How many status icons each sprite had when the plates were placed.
    std::vector<std::size_t> m_placedIcons;
    ControlAreas m_controlAreas;
    std::map<std::pair<float, float>, CMapCitySprite*> m_drawMap;
};
