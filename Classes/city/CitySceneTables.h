#pragma once

#include "city/TCitySceneInfoItem.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

// The two small files of the city scene: the walkers (config/world/mainscenenpcinfo.txt) and the name-plate
// positions per city level (config/citymingpai.json). Both are JSON whatever their extension.

inline constexpr const char* kWalkerTableFile = "config/world/mainscenenpcinfo.txt";
inline constexpr const char* kPlatePositionFile = "config/citymingpai.json";

// What reading the walker text came to.
enum class WalkerTableRead {
    Read,      // the map holds the file's walkers
    NotObject, // JSON, but the root is not an object: the map is as it was
    NotJson,   // the text does not parse (a missing file reads as empty text)
};

// Fills the map from the text: the root's first member holds the walker array; a duplicate ID keeps the first.
// A missing or ill-typed integer member reads as 0; a walker whose MissionTalk is not a string, or is longer
// than 31 bytes, is left out with a logged warning.
WalkerTableRead readWalkerTable(std::string_view text, std::map<int, TCitySceneInfoItem>& walkers,
                                std::string* error = nullptr);

struct PlatePoint {
    float x = 0;
    float y = 0;
};

// The positions of one city level's plates, index = point of the key table.
struct PlateMode {
    static constexpr int kPoints = 12;
    bool hasPositions = false;
    std::array<PlatePoint, kPoints> positions{};
};

inline constexpr int kPlateModes = 4;
using PlateModes = std::array<PlateMode, kPlateModes>;

// "x-y": two decimal numbers split at runs of minus signs (leading ones skipped); a missing piece is 0. Only the
// first 511 bytes count.
PlatePoint parsePlatePosition(const char* text);
// Every mode cleared, then those the text has as objects filled. Unparsable text leaves all cleared.
void readPlatePositions(std::string_view text, PlateModes& modes);
// The plate tag a point applies to (the marker holder is the tag + 2000).
int platePointTag(int point);
// Whether the file has a key for the point: the hall's point (11) has none, so its plate is never moved.
bool platePointHasKey(int point);
