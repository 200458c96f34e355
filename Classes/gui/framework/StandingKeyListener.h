#pragma once

#include "base/CCEventListenerKeyboard.h"

namespace cocos2d {
class Node;
}

// A keyboard listener of a screen that lives for the whole run. Its owner keeps it retained; a reset of the
// director drops every listener, so the owner attaches it again whenever it may have been dropped.
class StandingKeyListener : public cocos2d::EventListenerKeyboard {
public:
    // Retained once for the caller, who releases it.
    static StandingKeyListener* createRetained();

    // Registers with the node's dispatcher unless it is registered already.
    void attachTo(cocos2d::Node* node);
    // Unregisters and lets the caller's reference go.
    void releaseFrom(cocos2d::Node* node);

private:
    StandingKeyListener() = default;
};
