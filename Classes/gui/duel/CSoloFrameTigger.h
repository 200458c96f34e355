#pragma once

#include "duel/TSoloSide.h"

#include <string>

namespace cocos2d {
class Node;
class Sprite;
} // namespace cocos2d

class CSoloFrameTigger;

// What renders a duel's frame events: the duel screen.
class ISoloFrameEventSink {
public:
    virtual ~ISoloFrameEventSink() = default;
    virtual void onFrameEvent(CSoloFrameTigger* trigger) = 0;
};

// One queued event of a side's duel timeline, bound to the frame of that side's studio timeline at which it fires.
class CSoloFrameTigger {
public:
    CSoloFrameTigger(const TSoloEvent& event, cocos2d::Node* node, cocos2d::Sprite* sprite, ISoloFrameEventSink* screen,
                     int side);

    // Bound as a frame-end callback of the side's timeline: hands the trigger to the screen.
    void fire();

    int frame;
    int round;
    int kind;
    std::string text;
    int value;
    float a;
    float b;
    int flag;
    cocos2d::Node* node;     // the general's node
    cocos2d::Sprite* sprite; // the general's sprite
    ISoloFrameEventSink* screen;
    int side; // 1 left, 0 right
};
