#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

class CCity;
class CTextBuffer;
class CWork;
class CXMLNode;

// The outward march of a fight work: the tiles to its target, and what the last step found in reach.
// Part of the work's data; how it is built and stepped is the rules' part, in game/works/TroopWalkPath.cpp.
class CTroopsWalkAndCheck {
public:
    using Tile = std::pair<int, int>;

    // What the last step found.
    enum Collision : int {
        kNothing = 0,
        kEnemyCity = 2,
        kEnemyForce = 3,
        kEndOfPath = 4,
        kEnemyForceAtHome = 7, // the force met stands on its own camp's territory
    };

    // Fills the list from the owner's tile to the target city's cell, or to the target tile (x, y) without a
    // city; the list always ends with that tile.
    void compute(CWork* owner, CCity* targetCity, int targetX, int targetY);
    // One day's movement with the search for enemies first: 1 when something happened (see the collision
    // kind), 0 otherwise.
    int step();

    int getCollision() const { return m_collision; }
    CCity* getMetCity() const { return m_metCity; }
    CWork* getMetWork() const { return m_metWork; }
    void setMetWork(CWork* work) { m_metWork = work; }
    int getPause() const { return m_pause; }
    void setPause(int value) { m_pause = value; }
    CWork* getOwner() const { return m_owner; }
    const std::deque<Tile>& getTiles() const { return m_tiles; }

    // Reads a troopswalkandcheck element for owner; false (with a log line) when its tiles do not check out.
    bool load(const CXMLNode& element, CWork* owner);
    void save(CTextBuffer& out) const;

    // An enemy fight work standing within a tile of the owner's position (running ones first), or null.
    static CWork* findEnemyForce(const CWork* owner);
    // An enemy city within a tile of the owner's tile, or within two when it is besieged, or null.
    static CCity* findEnemyCity(const CWork* owner);

private:
    void move();

    CCity* m_metCity = nullptr;
    CWork* m_metWork = nullptr;
    int m_pause = 0;
    CWork* m_owner = nullptr;
    std::deque<Tile> m_tiles; // front first
    int m_collision = kNothing;
    // The last road searched and what it was searched from: a march that resumes where it stood (after a
    // fight, at a besieged city, at the end of its road) takes it again instead of blocking every foreign
    // city's reach on the road and searching anew each day.
    std::vector<std::intptr_t> m_roadInputs;
    std::vector<std::intptr_t> m_askedInputs;
    std::deque<Tile> m_road;
};
