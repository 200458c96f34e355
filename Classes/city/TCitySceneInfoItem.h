#pragma once

#include <cstddef>

namespace cocos2d {
class Node;
}
namespace cocostudio::timeline {
class ActionTimeline;
}

// One walker of the city scene: a figure of the scene file (tagged with its ID) that plays its animation,
// vanishes and comes back after a drawn pause, or plays for ever; a click may start a mission script.
struct TCitySceneInfoItem {
    static constexpr std::size_t kTalkSize = 32;

    int ID = 0;
    // The mission script a click starts; a first character "?" means the walker has none.
    char MissionTalk[kTalkSize] = {};
    // Read and kept; the scene does not consult it.
    int CityType = 0;
    int Loop = 0;
    int TimeMin = 0;
    int TimeMax = 0;
    int GeneralID = 0;
    // Pointers into the scene tree of the last build; never retained, cleared at every build.
    cocos2d::Node* node = nullptr;
    cocostudio::timeline::ActionTimeline* timeline = nullptr;
    cocos2d::Node* sprite = nullptr;
    // Seconds until the walker shows again; -1 until a first appearance has ended.
    float wait = -1;

    // The end of a non-looping walker's appearance: a pause drawn by the cosmetic generator, the figure hidden.
    void onCycleEnd();
};
