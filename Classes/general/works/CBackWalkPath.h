#pragma once

#include <utility>
#include <deque>

class CTextBuffer;
class CWork;
class CXMLNode;

// A work's walk home to its general's present city, two tiles a step.
// Part of the work's data; how it is built and stepped is the rules' part, in game/works/CBackWalkPath.cpp.
class CBackWalkPath {
public:
    using Tile = std::pair<int, int>;

    void build(CWork* work);
    // 0 when the work was moved, 1 when the list was already empty.
    int step();
    // The work stands within 10 pixels (inclusive, both axes) of its general's city.
    bool hasArrived() const;
    bool load(const CXMLNode& element, CWork* owner);
    void save(CTextBuffer& out) const;

    CWork* getWork() const { return m_work; }
    const std::deque<Tile>& getTiles() const { return m_tiles; }

private:
    CWork* m_work = nullptr;
    std::deque<Tile> m_tiles;
};

// Stepping a missing back path reports arrival.
int stepBackPath(CBackWalkPath* path);
