#pragma once

#include <utility>
#include <deque>

class CCity;
class CTextBuffer;
class CWork;
class CXMLNode;

// A work's walk toward a target city, tile by tile along the world road.
// Part of the work's data; how it is built and stepped is the rules' part, in game/works/CWalkPath.cpp.
class CWalkPath {
public:
    using Tile = std::pair<int, int>;
    // More tiles than any road of the world map holds; a longer saved list is cut here.
    static constexpr int kMaxTiles = 4096;

    // Binds the path to the work and the city and fills the tile list from the work's position.
    void build(CWork* work, CCity* target);
    // 0 when the work was moved onto the next tile, 1 when the list was already empty (arrived).
    int step();
    // Reads a walkdata element for owner. The element must name owner's general and a known city; false
    // (with a log line) when it does not, and the path is then unusable.
    bool load(const CXMLNode& element, CWork* owner);
    void save(CTextBuffer& out) const;

    CWork* getWork() const { return m_work; }
    CCity* getTargetCity() const { return m_target; }
    int getStepMode() const { return m_stepMode; }
    // 1 takes one tile a step, anything else two.
    void setStepMode(int mode) { m_stepMode = mode; }
    const std::deque<Tile>& getTiles() const { return m_tiles; }

private:
    CWork* m_work = nullptr;
    CCity* m_target = nullptr;
    int m_stepMode = 2;
    std::deque<Tile> m_tiles; // front first
};
