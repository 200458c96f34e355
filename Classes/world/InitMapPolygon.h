#pragma once

#include <string_view>
#include <vector>

// The outline of every city on the world map picture, from "config/world/cityPosInfo.json": the points a
// click on the picture is tested against.
class InitMapPolygon {
public:
    static constexpr const char* kPath = "config/world/cityPosInfo.json";
    static constexpr int kMaxCityId = 108;

    static InitMapPolygon* getInstance();

    // Reads kPath once per process; later calls return at once.
    void readConfig();
    // Replaces the outlines named in a text. False, with no outline kept, when the text is not JSON; an
    // entry whose id or points are malformed is skipped with a log line.
    bool parse(std::string_view json);
    // The outline of a city as x, y pairs (empty when it has none).
    const std::vector<float>& getPolygon(int cityId) const;

private:
    bool m_read = false;
    std::vector<float> m_polygons[kMaxCityId + 1];
};
