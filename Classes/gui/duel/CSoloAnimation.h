#pragma once

#include "gui/duel/SoloFrameFiles.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class Node;
class Sprite;
class Animate;
} // namespace cocos2d
namespace cocostudio::timeline {
class ActionTimeline;
}

class CSoloFrameTigger;
class ISoloFrameEventSink;
class ITask;
struct TSoloSide;

// A decided duel as it moves on the duel screen: per general a node with a sprite that plays his action pictures
// at 26 frames a second and a studio timeline that walks the node along the round paths and fires a trigger at
// each event's frame. The sheets enter the sprite-frame cache through the loading task and leave it again when
// the animation is destroyed.
class CSoloAnimation {
public:
    struct Side {
        cocos2d::Node* node = nullptr;                            // retained
        cocos2d::Sprite* sprite = nullptr;                        // child of the node
        cocostudio::timeline::ActionTimeline* timeline = nullptr; // retained
        std::vector<SoloFrameRecord> frames;
        int totalFrames = 0;
    };

    CSoloAnimation();
    ~CSoloAnimation();
    CSoloAnimation(const CSoloAnimation&) = delete;
    CSoloAnimation& operator=(const CSoloAnimation&) = delete;

    // Creates both sides and everything they play from the rules' left and right sides.
    void build(ISoloFrameEventSink* screen, const TSoloSide& left, const TSoloSide& right);
    // Collects the sheets of both sides and starts the loading task.
    void startLoading();
    // Puts both generals on the stage at their start points.
    void placeSides(cocos2d::Node* stage);
    // Starts both sides and sets the length.
    void play(cocos2d::Node* stage);
    // The first result trigger (kind 8), or null.
    CSoloFrameTigger* findEndTrigger() const;

    const Side& left() const { return m_left; }
    const Side& right() const { return m_right; }
    const std::vector<CSoloFrameTigger*>& triggers() const { return m_triggers; }
    float length() const { return m_length; }
    // A handle that expires when the animation is destroyed, for the loading task.
    std::weak_ptr<CSoloAnimation> weakHandle() const { return m_self; }

    // Set by the screen between build and startLoading; called by the loading task.
    std::function<void(int index, int total)> progressCallback;
    std::function<void()> completionCallback;
    // Read and advanced by the loading task.
    std::vector<std::string> plistFiles;
    int fileCount = 0;
    int loadedIndex = 0;

private:
    static void createSide(Side& side, int actionTag);
    void addTriggers(Side& side, const TSoloSide& rules, ISoloFrameEventSink* screen, int tableSide, int& key);
    static void addMovement(Side& side, const std::vector<int>& outcomes, int startSide);
    static void loadFrames(Side& side, const std::string& folder, char letter, const std::vector<int>& clips);
    static cocos2d::Animate* makeAnimate(const std::vector<SoloFrameRecord>& frames);
    void placeSide(Side& side, cocos2d::Node* stage, float x, float y);
    static int playSide(Side& side);
    static void releaseSide(Side& side);
    void unloadFrames();

    Side m_left;
    Side m_right;
    std::vector<CSoloFrameTigger*> m_triggers;
    float m_length = 1.0f / 26.0f;
    std::shared_ptr<CSoloAnimation> m_self;
};

// When set, startLoading hands the new task to it (and clears it) instead of adding it to the task manager.
extern std::function<void(ITask*)> soloTaskStartHook;
