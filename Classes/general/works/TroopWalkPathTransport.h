#pragma once

#include <deque>
#include <utility>

class CCity;
class CTextBuffer;
class CWork;
class CXMLNode;

// The march of a transport: the tiles to its target city, watching for an enemy fight work on its own
// position.
// Part of the work's data; how it is built and stepped is the rules' part, in game/works/TroopWalkPathTransport.cpp.
class CTransportWalk {
public:
    using Tile = std::pair<int, int>;

    enum Collision : int {
        kNothing = 0,
        kEnemyForce = 3,
        kAtHome = 4,    // the list is used up at the owner's own city
        kElsewhere = 5, // the list is used up anywhere else
    };

    // Fills the list from the owner's tile to the target city's cell, which ends it.
    void compute(CWork* owner, CCity* targetCity);
    // One day's movement: 1 when something happened (see the collision kind), 0 otherwise.
    int step();

    int getCollision() const { return m_collision; }
    CWork* getMetWork() const { return m_metWork; }
    int getPause() const { return m_pause; }
    void setPause(int value) { m_pause = value; }
    CWork* getOwner() const { return m_owner; }
    const std::deque<Tile>& getTiles() const { return m_tiles; }

    // Reads a transportwork element for owner; false (with a log line) when its tiles do not check out.
    bool load(const CXMLNode& element, CWork* owner);
    void save(CTextBuffer& out) const;

private:
    CWork* findEnemyOnPosition() const;

    CWork* m_metWork = nullptr;
    int m_pause = 0;
    CWork* m_owner = nullptr;
    std::deque<Tile> m_tiles; // front first
    int m_collision = kNothing;
};
