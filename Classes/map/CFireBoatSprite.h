#pragma once

// The fire boat in flight: a burning hulk that sails tile by tile along the water toward a target and plays
// its last sequence where the route ends, on the unit it rams or on open water. Its user adds it to the map
// without an owner, waits for `m_arrived` and then kills it and looks at the unit on `m_lastTile`.

#include "map/CMapEffectSprite.h"

#include <vector>

class CFireBoatSprite : public CMapEffectSprite {
public:
    CFireBoatSprite() : CMapEffectSprite(kEffectFireBoat) {}

    void Reset() override;
    // Plans the route from the one tile toward the other and starts the flight: 1 while there is a leg to
    // sail, 0 when the route is empty (the boat then only plays its last sequence).
    int Launch(int fromColumn, int fromRow, int toColumn, int toRow);
    bool Update(float dt) override;

    // The water tiles of the route toward the goal from the start (excluded): it follows the grid's path over
    // water, may stop where the current changes, and ends on the first tile that holds a unit. Draws the
    // stopping chances with the game generator.
    static std::vector<CMapTile*> PlanRoute(CTileManager* tiles, CMapTile* start, CMapTile* goal);
    // The chance in percent that a route stops on the tile, its current compared with the reference tile's:
    // none for the same direction, 10 for a right angle (an odd sum), 20 for any other change.
    static int StopChance(const CMapTile& reference, const CMapTile& tile);

    std::vector<CMapTile*> m_path; // tiles still to sail, front first
    float m_dirX = 0;
    float m_dirY = 0;
    float m_speed = 100.0f; // pixels a second
    float m_legX = 0;
    float m_legY = 0;
    float m_legDistSq = 0;
    int m_column = 0; // the tile last reached
    int m_row = 0;
    int m_legColumn = 0;
    int m_legRow = 0;
    int m_sailState = 0; // 1 sailing a leg, 7 at the end of the path
    CMapTile* m_lastTile = nullptr;
    int m_arrived = 0; // 1 once the last sequence has played

private:
    int NextLeg();
};
