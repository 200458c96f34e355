#pragma once

namespace cocos2d {
class Node;
}

// Where the shared pop-ups (option lists, element tables) live: on the shared top layer with the screens, so the
// screen z order puts an open pop-up above them. While that layer is off the stage, the running scene itself.
// A pop-up already on its host is left there; one elsewhere is moved, keeping its listeners.
void attachPopup(cocos2d::Node* popup);
