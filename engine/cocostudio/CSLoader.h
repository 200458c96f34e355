#pragma once

#include <string>

namespace cocostudio::timeline {
class ActionTimeline;
}

namespace cocos2d {

class Node;

// Loads screen files: node trees with their extension data, and their animations. A screen is named as the
// game names it ("res/layers/launch.csb"); the file read is the same path ending in ".json" (see
// docs/screen-files.md). A missing or malformed file is logged with its name and gives null.
class CSLoader {
public:
    static CSLoader* getInstance();
    static void destroyInstance();

    // The tree is autoreleased; a nested screen's own animation already runs on its root, paused at frame 0.
    static Node* createNode(const std::string& filename);
    // A new animation for each call, paused at frame 0 and spanning the whole animation; run it on the node
    // that createNode gave for the same file.
    static cocostudio::timeline::ActionTimeline* createTimeline(const std::string& filename);

private:
    CSLoader() = default;
};

} // namespace cocos2d
