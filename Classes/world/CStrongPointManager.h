#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace cocos2d {
class Node;
}

// A named place of the strategic map that is not a city: its picture on the world map and its name.
class CStrongPoint {
public:
    virtual ~CStrongPoint() = default;
    // The language text of the name.
    const char* getName() const;

    cocos2d::Node* picture = nullptr;
    int id = 0;         // the row's place in the table, from 1
    int nameTextId = 0; // 0 when the row names none
};

// The strong points of "config/world/battlefield.txt": entry 0 of the list is always empty, entry k the point
// of id k.
class CStrongPointManager {
public:
    static constexpr const char* kPath = "config/world/battlefield.txt";
    // Far more places than a map holds; a broken table cannot grow the list beyond it.
    static constexpr std::size_t kMaxPoints = 10000;

    // Created and loaded on first use; a missing or unparsable table ends the program with the load error.
    static CStrongPointManager* getInstance();
    static void release();

    virtual ~CStrongPointManager() = default;

    // Replaces the list from a table text. False (and an empty list) when it is not JSON; a root that is not
    // an object gives an empty list, not even the empty entry.
    bool parse(std::string_view text);
    // The entry of that index, null for 0 and past the end.
    CStrongPoint* getItem(std::size_t index) const;
    std::size_t size() const { return m_points.size(); }
    // Each point's picture is the child tagged with its id of the map's node 2; null unbinds every point.
    void bindPictures(cocos2d::Node* mapRoot);
    void setVisible(bool visible);

private:
    std::vector<std::unique_ptr<CStrongPoint>> m_points;
};
