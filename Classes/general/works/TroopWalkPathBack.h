#pragma once

#include <deque>
#include <utility>

class CTextBuffer;
class CWork;
class CXMLNode;

// A fight work's walk back to its general's city, two tiles a day along the world road.
// Part of the work's data; how it is built and stepped is the rules' part, in game/works/TroopWalkPathBack.cpp.
class CTroopsWalkBack {
public:
    using Tile = std::pair<int, int>;
    // A route used up short of home is built again at most this often in one day; then the owner is set down
    // at home, so a home no road reaches never holds the day loop.
    static constexpr int kMaxRecomputes = 3;

    // Fills the list from the owner's tile to its general's city cell, which ends it.
    void compute(CWork* owner);
    // Two tiles a call until the last: 0 after a move, 1 when the list was already empty.
    int step();
    // The owner stands within 10 pixels of its general's city cell on both axes (inclusive).
    bool isHome() const;
    // One day of the walk home: 1 once the owner is home, 0 after a move.
    int walkHome();

    const std::deque<Tile>& getTiles() const { return m_tiles; }
    CWork* getOwner() const { return m_owner; }

    // Reads a troopswalkback element for owner; false (with a log line) when it does not check out.
    bool load(const CXMLNode& element, CWork* owner);
    void save(CTextBuffer& out) const;

private:
    CWork* m_owner = nullptr;
    std::deque<Tile> m_tiles; // front first
};
