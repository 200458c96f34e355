#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "cocostudio/ScreenFields.h"

namespace cocos2d {
class Node;
}

namespace cocostudio::timeline {
class ActionTimeline;
}

// Reading screen files: JSON text to a node tree and to its animation (the format is in docs/screen-files.md).
namespace cocostudio::screenfile {

// Node nesting (nested screen files included) and node count per load: generous for any screen, small enough
// that a hostile file cannot exhaust the stack or the memory.
constexpr int kMaxDepth = 64;
constexpr int kMaxNodes = 20000;
constexpr int kMaxFrameIndex = 100000;
constexpr int kMaxKeyFrames = 100000;
constexpr size_t kMaxFileBytes = 16u << 20;
constexpr int kFormatVersion = 1;

// The file on disk that holds a screen: a name ending in ".csb" is read from the same path ending in ".json";
// any other name is read as it stands.
std::string screenFilePath(const std::string& screenName);

// The text of a screen file; false (logged, naming the screen) when it is missing, unreadable or too large.
bool readScreenFile(const std::string& screenName, std::string& text);

// Parses and checks the frame of a screen file (a JSON object with the format version); throws
// ScreenFileError.
void parseScreenText(const std::string& text, rapidjson::Document& document);

// Builds node trees, following nested screen files; one loader per createNode call.
class NodeLoader {
public:
    explicit NodeLoader(const std::string& screenName);

    cocos2d::Node* loadRoot(const rapidjson::Document& document);
    cocos2d::Node* readNode(const rapidjson::Value& json);
    // The root of another screen file, running that file's animation paused at frame 0 under the action
    // tag; an empty node when the file does not exist.
    cocos2d::Node* loadNested(const std::string& screenName, int actionTag);

    JsonPath& path() { return _path; }
    // After a failed load: stops the animations already started on nested screens, so the action manager
    // lets go of the half-built tree.
    void abandon();

private:
    void readChildren(cocos2d::Node* node, const Fields& fields);

    std::vector<std::string> _openFiles;
    std::vector<cocos2d::Node*> _animated;
    JsonPath _path;
    int _depth = 0;
    int _nodes = 0;
};

// The animation of a parsed screen file; an empty animation when the file has none. Throws ScreenFileError.
timeline::ActionTimeline* buildTimeline(const rapidjson::Document& document, JsonPath& path);

// Whole loads from text, as CSLoader does them from files: null (logged with the name) on any fault.
cocos2d::Node* nodeFromText(const std::string& text, const std::string& screenName);
timeline::ActionTimeline* timelineFromText(const std::string& text, const std::string& screenName);

} // namespace cocostudio::screenfile
